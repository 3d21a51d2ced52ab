import QtQuick
import Style 1.0

Item {
    id: root

    property bool checked: false

    implicitWidth: 24
    implicitHeight: 24

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: root.checked ? CorvaneStyle.color.accentLight : CorvaneStyle.color.borderBold

        Behavior on border.color {
            ColorAnimation {
                duration: 150
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            visible: root.checked
            color: CorvaneStyle.color.accentLight
        }
    }
}
