import QtQuick
import Style 1.0

// The ring a focusable control draws while it has visual focus. It fills its
// parent (the control or its background) and watches `target` for the focus.
Item {
    id: root

    property Item target: parent
    property int radius: 16
    property bool accent: false

    anchors.fill: parent
    anchors.margins: -3
    visible: target !== null && target.visualFocus === true

    Rectangle {
        anchors.fill: parent
        radius: root.radius + 3
        color: "transparent"
        border.width: 2
        border.color: root.accent ? CorvaneStyle.color.borderAccent : CorvaneStyle.color.borderFocus
    }
}
