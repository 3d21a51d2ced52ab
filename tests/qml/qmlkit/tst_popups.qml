import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/ui/qml/Controls2"

// Popups, pages and the stack: fade times, the dialog's focus, the menu
// giving the focus back to its anchor after a keyboard opening.
// TestCase itself is never shown: the controls go on a visible stage.
Item {
    id: stage

    width: 400
    height: 600

    TestCase {
        id: testCase

        name: "Popups"
        width: 400
        height: 600
        when: windowShown

        Component {
            id: alertComponent

            AlertDialogType {
                headerText: "Remove?"
                confirmButtonText: "Remove"
            }
        }

        Component {
            id: menuScene

            Item {
                property alias anchor: anchor
                property alias menu: menu
                property alias first: first

                anchors.fill: parent

                ButtonType {
                    id: anchor

                    x: 300
                    y: 100
                    text: "More"
                }

                PopupMenuType {
                    id: menu

                    PopupMenuItemType { id: first; text: "Rename" }
                    PopupMenuSeparatorType {}
                    PopupMenuItemType { text: "Remove"; destructive: true }
                }
            }
        }

        Component {
            id: longMenuScene

            Item {
                property alias anchor: anchor
                property alias menu: menu
                property alias item: item
                property string itemText

                anchors.fill: parent

                ButtonType {
                    id: anchor

                    x: 300
                    y: 500
                    text: "More"
                }

                PopupMenuType {
                    id: menu

                    PopupMenuItemType { id: item; text: itemText }
                    PopupMenuItemType { text: "Remove"; destructive: true }
                }
            }
        }

        Component {
            id: stackComponent

            StackViewType {
                width: 300
                height: 300
            }
        }

        Component {
            id: pageComponent

            PageType {
                property alias field: field

                initialFocusItem: field

                TextField {
                    id: field
                }
            }
        }

        SignalSpy { id: confirmedSpy; signalName: "confirmed" }

        // The fades run over time: right after open() the popup is still
        // coming in, and right after a push the stack is still busy.
        function test_fades() {
            const alert = createTemporaryObject(alertComponent, stage)
            alert.open()
            verify(alert.opacity < 1)
            verify(!alert.opened)
            tryVerify(() => alert.opened && alert.opacity === 1)
            const stack = createTemporaryObject(stackComponent, stage)
            stack.push(pageComponent.createObject(null))
            stack.push(pageComponent.createObject(null))
            verify(stack.busy)
            tryVerify(() => !stack.busy)
            compare(stack.currentItem.opacity, 1)
        }

        function test_alertDialog() {
            const alert = createTemporaryObject(alertComponent, stage)
            confirmedSpy.target = alert
            alert.open()
            tryVerify(() => alert.opened)
            compare(alert.cancelButtonText, "Cancel")
            // The harmless choice has the focus: Return cancels.
            keyClick(Qt.Key_Return)
            tryVerify(() => !alert.visible)
            compare(confirmedSpy.count, 0)
            alert.open()
            tryVerify(() => alert.opened)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Return)
            tryVerify(() => !alert.visible)
            compare(confirmedSpy.count, 1)
        }

        // The menu widens to its longest item, up to the window less 16
        // pixels a side; an item still longer wraps and is never elided; the
        // menu opened above a low anchor stays in the window as it grows.
        function test_menuFitsItsItems_data() {
            return [
                { tag: "short", text: "Rename", widens: false, wraps: false },
                { tag: "longer than the window", text: "Add the imported addresses to the existing ones and keep every one of them", widens: true, wraps: true }
            ]
        }

        function test_menuFitsItsItems(data) {
            const scene = createTemporaryObject(longMenuScene, stage, { itemText: data.text })
            scene.menu.openAbove(scene.anchor)
            tryVerify(() => scene.menu.opened)
            compare(scene.menu.width, data.widens ? stage.width - 32 : 301)
            verify(scene.menu.x >= 16)
            verify(scene.menu.x + scene.menu.width <= stage.width - 16)
            compare(scene.item.height > 44, data.wraps)
            compare(scene.item.contentItem.children[1].truncated, false)
            compare(scene.menu.y + scene.menu.implicitHeight, scene.anchor.y - 4)
            scene.menu.close()
            tryVerify(() => !scene.menu.visible)
        }

        function test_menuReturnsFocusToItsAnchor_data() {
            return [
                { tag: "keyboard", reason: Qt.TabFocusReason, returns: true },
                { tag: "mouse", reason: Qt.MouseFocusReason, returns: false }
            ]
        }

        function test_menuReturnsFocusToItsAnchor(data) {
            const scene = createTemporaryObject(menuScene, stage)
            scene.anchor.forceActiveFocus(data.reason)
            scene.menu.openBelow(scene.anchor)
            tryVerify(() => scene.menu.opened)
            // Below the anchor, 4 pixels down, kept 16 from the window's edges.
            compare(scene.menu.y, scene.anchor.y + scene.anchor.height + 4)
            verify(scene.menu.x >= 16)
            verify(scene.menu.x + scene.menu.width <= stage.width - 16)
            verify(scene.first.activeFocus, "the first row takes the focus")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !scene.menu.visible)
            compare(scene.anchor.activeFocus, data.returns)
        }

        function test_menuWidth() {
            const scene = createTemporaryObject(menuScene, stage)
            compare(scene.menu.width, Math.min(301, stage.width - 32))
        }

        function test_pageFocusOnActivation() {
            const stack = createTemporaryObject(stackComponent, stage)
            const page = pageComponent.createObject(null)
            stack.push(page)
            tryVerify(() => page.field.activeFocus, 2000)
        }
    }
}
