import QtQuick
import Style 1.0

// The ring a focusable control draws while it has visual focus. It fills its
// parent (the control or its background) and watches `target` for the focus.
Item {
    id: root

    // Controls report `visualFocus`; text inputs only their focus reason.
    property var target: parent
    property int radius: 16
    property bool accent: false
    readonly property bool keyboardFocus: {
        if (!target)
            return false
        if (target.visualFocus !== undefined)
            return target.visualFocus
        return target.activeFocus && (target.focusReason === Qt.TabFocusReason
                                      || target.focusReason === Qt.BacktabFocusReason
                                      || target.focusReason === Qt.ShortcutFocusReason)
    }

    anchors.fill: parent
    anchors.margins: -3
    visible: keyboardFocus

    Rectangle {
        anchors.fill: parent
        radius: root.radius + 3
        color: "transparent"
        border.width: 2
        border.color: root.accent ? CorvaneStyle.color.borderAccent : CorvaneStyle.color.borderFocus
    }
}
