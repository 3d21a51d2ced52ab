import QtQuick
import QtQuick.Controls

// The edit menu of a text control, opened by a right-click. The menu is made
// at the first right-click, not with the control: a page of many fields
// would otherwise make a menu for each, and each would ask the display
// whether there is anything to paste.
QtObject {
    id: root

    property Item textObj
    property Menu menu: null

    readonly property Component menuComponent: Component {
        Menu {
            parent: root.textObj ? root.textObj.Window.contentItem : null
            objectName: root.textObj && root.textObj.objectName !== "" ? root.textObj.objectName + "ContextMenu" : ""
            modal: true
            // The blocker keeps a click elsewhere from reaching the page while the menu is open.
            Overlay.modal: Rectangle {
                color: "transparent"
            }

            MenuItem {
                text: qsTr("C&ut")
                enabled: root.textObj !== null && root.textObj.selectedText.length > 0 && !root.textObj.readOnly
                onTriggered: root.textObj.cut()
            }
            MenuItem {
                text: qsTr("&Copy")
                enabled: root.textObj !== null && root.textObj.selectedText.length > 0
                onTriggered: root.textObj.copy()
            }
            MenuItem {
                text: qsTr("&Paste")
                enabled: root.textObj !== null && root.textObj.canPaste
                onTriggered: root.textObj.paste()
            }
            MenuItem {
                text: qsTr("&SelectAll")
                enabled: root.textObj !== null && root.textObj.length > 0
                onTriggered: root.textObj.selectAll()
            }
        }
    }

    function popup() {
        if (!menu)
            menu = menuComponent.createObject(root)
        menu.popup()
    }
}
