import QtQuick
import QtQuick.Layouts
import Style 1.0

// The bottom area of a page, holding its main buttons.
Rectangle {
    id: root

    property bool filled: true
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitWidth: 380
    implicitHeight: column.implicitHeight + 32
    color: filled ? CorvaneStyle.color.bgBase : "transparent"

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
    }
}
