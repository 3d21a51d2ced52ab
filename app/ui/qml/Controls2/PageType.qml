import QtQuick
import QtQuick.Controls
import Style 1.0

// The base of every page. A focus scope, so the stack handing the focus to
// the page reaches the item the page chose.
FocusScope {
    id: root

    property StackView stackView: StackView.view
    property bool focusOnActivation: true
    property Item initialFocusItem: root
    property bool isTabBarHidden: false

    // An open popup keeps its focus: the page behind it does not take it away.
    function focusIsInPopup() {
        const overlay = root.Overlay.overlay
        let item = root.Window.activeFocusItem
        while (item) {
            if (item.parent === overlay)
                return true
            item = item.parent
        }
        return false
    }

    function takeInitialFocus() {
        if (focusOnActivation && initialFocusItem && !focusIsInPopup())
            initialFocusItem.forceActiveFocus()
    }

    StackView.onActivated: takeInitialFocus()

    Rectangle {
        anchors.fill: parent
        z: -1
        color: CorvaneStyle.color.bgBase
    }
}
