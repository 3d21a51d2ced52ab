import QtQuick
import QtQuick.Layouts
import Style 1.0

// A rounded group of rows.
Rectangle {
    id: root

    default property alias rows: column.data

    implicitWidth: 320
    implicitHeight: column.implicitHeight
    radius: 16
    color: CorvaneStyle.color.bgSurface
    border.color: CorvaneStyle.color.borderFaint
    clip: true

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0
    }
}
