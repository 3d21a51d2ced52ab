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

    // The text fields on the page (each registers itself); a save or apply
    // button binds its enabled state to fieldsAcceptable, so no field can be
    // forgotten.
    property var fields: []
    readonly property bool fieldsAcceptable: {
        for (const field of fields) {
            if (field && field.blocking)
                return false
        }
        return true
    }

    function registerField(field) {
        fields = fields.concat([field])
    }

    function unregisterField(field) {
        fields = fields.filter(other => other !== field)
    }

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
