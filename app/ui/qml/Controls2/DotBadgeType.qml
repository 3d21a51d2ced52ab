import QtQuick
import Style 1.0

// A 16 × 16 dot marking something new.
Item {
    id: root

    property color color: CorvaneStyle.color.accentLight

    implicitWidth: 16
    implicitHeight: 16

    Rectangle {
        anchors.centerIn: parent
        width: 8
        height: 8
        radius: 4
        color: root.color
    }
}
