import QtQuick
import QtQuick.Controls
import Style 1.0

// A small menu next to the control that opened it.
Popup {
    id: root

    default property alias menuData: column.data
    property Item anchorItem
    property bool openedFromKeyboard: false

    // The widest item's natural width: the menu widens to it, up to the
    // window, and an item still too long wraps rather than losing words.
    readonly property real widestItem: {
        let widest = 0
        for (let i = 0; i < column.children.length; ++i) {
            const item = column.children[i]
            if (item.visible)
                widest = Math.max(widest, item.implicitWidth)
        }
        return widest
    }

    parent: Overlay.overlay
    width: Math.min(Math.max(301, widestItem + leftPadding + rightPadding), (parent ? parent.width : 380) - 32)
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

    // Where the anchor stands in the overlay, taken when the menu opens; the
    // menu's place follows its size, which its items settle once shown.
    property real anchorRight: 0
    property real anchorTop: 0
    property real anchorBottom: 0
    property bool placedAbove: false

    x: Math.max(16, Math.min(anchorRight - width, (parent ? parent.width : width + 32) - width - 16))
    y: placedAbove ? anchorTop - implicitHeight - 4 : anchorBottom + 4

    function place(anchor, above) {
        anchorItem = anchor
        // Keyboard users get the focus back where they were when the menu goes.
        openedFromKeyboard = anchor !== null && anchor.visualFocus === true
        const pos = anchor.mapToItem(parent, 0, 0)
        anchorRight = pos.x + anchor.width
        anchorTop = pos.y
        anchorBottom = pos.y + anchor.height
        placedAbove = above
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
