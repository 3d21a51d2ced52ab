import QtQuick
import QtQuick.Controls
import Style 1.0

ScrollBar {
    id: root

    implicitWidth: 6
    padding: 1
    policy: size < 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff

    contentItem: Rectangle {
        implicitWidth: 4
        radius: 2
        color: root.pressed ? CorvaneStyle.color.borderBold : CorvaneStyle.color.borderMedium
        opacity: root.active ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 150
            }
        }
    }
}
