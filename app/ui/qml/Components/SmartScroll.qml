import QtQuick

// Keeps a focused field above an on-screen keyboard. On the desktop the
// keyboard height stays 0 and nothing ever scrolls.
QtObject {
    id: root

    property Flickable flickable
    property Item pendingItem: null

    function scrollToItem(item) {
        pendingItem = item
        timer.restart()
    }

    function imeHeight() {
        return typeof PageController !== "undefined" && PageController ? PageController.imeHeight : 0
    }

    // The keyboard settles over several frames: wait for it before measuring.
    property Timer timer: Timer {
        interval: 100
        repeat: false
        onTriggered: {
            const keyboard = root.imeHeight()
            if (keyboard <= 0 || !root.flickable || !root.pendingItem)
                return
            const bottomMargin = PageController.safeAreaBottomMargin
            const visibleHeight = root.flickable.height - keyboard - bottomMargin
            const top = root.pendingItem.mapToItem(root.flickable.contentItem, 0, 0).y
            const wanted = top - visibleHeight / 4
            const highest = Math.max(0, root.flickable.contentHeight - root.flickable.height)
            root.flickable.contentY = Math.max(0, Math.min(wanted, highest))
            root.pendingItem = null
        }
    }

    property Connections keyboardWatch: Connections {
        target: typeof PageController !== "undefined" ? PageController : null

        function onImeHeightChanged(height) {
            if (height > 0 && root.pendingItem)
                root.timer.restart()
        }
    }
}
