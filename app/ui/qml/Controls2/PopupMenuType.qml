import QtQuick
import QtQuick.Controls
import Style 1.0

// A small menu next to the control that opened it.
Popup {
    id: root

    default property alias menuData: column.data
    property Item anchorItem
    property bool openedFromKeyboard: false

    parent: Overlay.overlay
    width: Math.min(301, (parent ? parent.width : 380) - 32)
    padding: 4
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 150
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 150
        }
    }

    function place(anchor, above) {
        anchorItem = anchor
        // Keyboard users get the focus back where they were when the menu goes.
        openedFromKeyboard = anchor !== null && anchor.visualFocus === true
        const pos = anchor.mapToItem(parent, 0, 0)
        const maxX = parent.width - width - 16
        x = Math.max(16, Math.min(pos.x + anchor.width - width, maxX))
        y = above ? pos.y - implicitHeight - 4 : pos.y + anchor.height + 4
        open()
    }

    function openAbove(anchor) {
        place(anchor, true)
    }

    function openBelow(anchor) {
        place(anchor, false)
    }

    onOpened: {
        for (let i = 0; i < column.children.length; ++i) {
            const item = column.children[i]
            if (item.activeFocusOnTab && item.enabled && item.visible) {
                item.forceActiveFocus(Qt.TabFocusReason)
                break
            }
        }
    }

    onClosed: {
        if (openedFromKeyboard && anchorItem)
            anchorItem.forceActiveFocus(Qt.TabFocusReason)
        openedFromKeyboard = false
    }

    background: Rectangle {
        radius: 16
        color: CorvaneStyle.color.bgSheet
        border.color: CorvaneStyle.color.borderSoft
    }

    contentItem: Column {
        id: column

        width: root.availableWidth
    }
}
