import QtQuick
import Style 1.0

Item {
    width: parent ? parent.width : implicitWidth
    implicitWidth: 240
    implicitHeight: 9

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: CorvaneStyle.color.borderFaint
    }
}
