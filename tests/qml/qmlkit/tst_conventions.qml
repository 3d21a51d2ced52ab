import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/ui/qml/Controls2"

// The rules every control of the kit keeps: disabled at 0.4, a focus ring on
// visual focus, Enter and Return click (once per press), the pointing hand,
// and its visible text as its accessible name.
// TestCase itself is never shown: the controls go on a visible stage.
Item {
    id: stage

    width: 400
    height: 600

    TestCase {
        id: testCase

        name: "Conventions"
        width: 400
        height: 600
        when: windowShown

        Component { id: button; ButtonType { text: "Connect" } }
        Component { id: textButton; ButtonType { text: "Skip"; variant: ButtonType.Variant.Text } }
        Component { id: iconButton; IconButtonType { accessibleName: "Settings"; imageSource: "qrc:/images/controls/settings.svg" } }
        Component { id: inputButton; InputButtonType { text: "Paste" } }
        Component { id: linkButton; LinkButtonType { text: "Learn more" } }
        Component { id: chip; ChipType { text: "Fastest" } }
        Component { id: dialogButton; DialogButtonType { text: "Later" } }
        Component { id: tabButton; TabButtonType { text: "Servers" } }
        Component { id: tabBarButton; TabBarButtonType { accessibleName: "Home"; imageSource: "qrc:/images/controls/home.svg" } }
        Component { id: segment; SegmentType { text: "Auto" } }
        Component { id: purchase; PurchaseOptionType { text: "12 months" } }
        Component { id: listItem; ListItemType { text: "Servers" } }
        Component { id: radioItem; RadioItemType { text: "Berlin" } }
        Component { id: selectable; SelectableListItemType { text: "WireGuard" } }
        Component { id: card; BasicCardType { text: "Free plan" } }
        Component { id: dropDown; DropDownType { text: "WireGuard" } }
        Component { id: menuItem; PopupMenuItemType { text: "Rename" } }
        Component { id: checkBox; CheckBoxType { text: "Kill switch" } }
        Component { id: switcher; SwitchType { text: "Autostart" } }
        Component { id: textField; TextFieldType { headerText: "Address" } }
        Component { id: textArea; TextAreaType { placeholderText: "Key" } }
        Component { id: searchField; SearchFieldType {} }

        SignalSpy { id: clickSpy; signalName: "clicked" }
        SignalSpy { id: toggleSpy; signalName: "toggled" }

        function findChild(item, test) {
            if (test(item))
                return item
            // `data` holds the handlers as well as the child items.
            const children = item.data !== undefined ? item.data : []
            for (let i = 0; i < children.length; ++i) {
                const found = findChild(children[i], test)
                if (found)
                    return found
            }
            if (item.background) {
                const found = findChild(item.background, test)
                if (found)
                    return found
            }
            return null
        }

        function isFocusRing(item) {
            return item.hasOwnProperty("accent") && item.hasOwnProperty("target") && item.hasOwnProperty("radius")
        }

        function clickables_data() {
            return [
                { tag: "ButtonType", component: button, name: "Connect" },
                { tag: "ButtonType text", component: textButton, name: "Skip" },
                { tag: "IconButtonType", component: iconButton, name: "Settings" },
                { tag: "InputButtonType", component: inputButton, name: "Paste" },
                { tag: "LinkButtonType", component: linkButton, name: "Learn more" },
                { tag: "ChipType", component: chip, name: "Fastest" },
                { tag: "DialogButtonType", component: dialogButton, name: "Later" },
                { tag: "TabButtonType", component: tabButton, name: "Servers" },
                { tag: "TabBarButtonType", component: tabBarButton, name: "Home" },
                { tag: "SegmentType", component: segment, name: "Auto" },
                { tag: "PurchaseOptionType", component: purchase, name: "12 months" },
                { tag: "ListItemType", component: listItem, name: "Servers" },
                { tag: "RadioItemType", component: radioItem, name: "Berlin" },
                { tag: "SelectableListItemType", component: selectable, name: "WireGuard" },
                { tag: "BasicCardType", component: card, name: "Free plan" },
                { tag: "DropDownType", component: dropDown, name: "WireGuard" },
                { tag: "PopupMenuItemType", component: menuItem, name: "Rename" }
            ]
        }

        function test_enterAndReturnClick_data() {
            return clickables_data()
        }

        function test_enterAndReturnClick(data) {
            const control = createTemporaryObject(data.component, stage)
            verify(control)
            clickSpy.target = control
            clickSpy.clear()
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.activeFocus)
            keyClick(Qt.Key_Return)
            compare(clickSpy.count, 1)
            if (control.sheet) {
                // The drop-down's sheet took the focus; it goes away first.
                control.close()
                tryVerify(() => !control.sheet.visible)
                control.forceActiveFocus(Qt.TabFocusReason)
            }
            keyClick(Qt.Key_Enter)
            compare(clickSpy.count, 2)
            if (data.component === dropDown)
                control.close()
        }

        function test_focusRingAndCursor_data() {
            return clickables_data().concat([
                { tag: "CheckBoxType", component: checkBox, name: "Kill switch" },
                { tag: "SwitchType", component: switcher, name: "Autostart" }
            ])
        }

        function test_focusRingAndCursor(data) {
            const control = createTemporaryObject(data.component, stage)
            verify(control)
            compare(control.Accessible.name, data.name)
            const ring = findChild(control, isFocusRing)
            verify(ring, "no focus ring")
            verify(!ring.visible)
            control.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => ring.visible, 1000, "the ring shows on keyboard focus")
            // A mouse click gives focus without the ring.
            control.focus = false
            control.forceActiveFocus(Qt.MouseFocusReason)
            verify(!ring.visible)
            const hover = findChild(control, item => item.cursorShape !== undefined && item.cursorShape === Qt.PointingHandCursor)
            verify(hover, "no pointing hand")
        }

        function test_togglesOnEnter_data() {
            return [
                { tag: "CheckBoxType", component: checkBox },
                { tag: "SwitchType", component: switcher }
            ]
        }

        function test_togglesOnEnter(data) {
            const control = createTemporaryObject(data.component, stage)
            toggleSpy.target = control
            toggleSpy.clear()
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            verify(control.checked)
            compare(toggleSpy.count, 1)
            keyClick(Qt.Key_Enter)
            verify(!control.checked)
            compare(toggleSpy.count, 2)
        }

        function test_disabledOpacity_data() {
            return [
                { tag: "ButtonType", component: button },
                { tag: "IconButtonType", component: iconButton },
                { tag: "DropDownType", component: dropDown },
                { tag: "TextFieldType", component: textField },
                { tag: "TextAreaType", component: textArea },
                { tag: "SearchFieldType", component: searchField },
                { tag: "CheckBoxType", component: checkBox },
                { tag: "SwitchType", component: switcher }
            ]
        }

        function test_disabledOpacity(data) {
            const control = createTemporaryObject(data.component, stage)
            compare(control.opacity, 1)
            control.enabled = false
            compare(control.opacity, 0.4)
        }

        function test_loadingButtonKeepsFullOpacity() {
            const control = createTemporaryObject(button, stage, { loading: true, enabled: false })
            compare(control.opacity, 1)
            clickSpy.target = control
            clickSpy.clear()
            control.enabled = true
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(clickSpy.count, 0)
        }

        function test_buttonSizes_data() {
            return [
                { tag: "large", size: ButtonType.Size.Large, height: 48, radius: 16 },
                { tag: "medium", size: ButtonType.Size.Medium, height: 40, radius: 14 },
                { tag: "small", size: ButtonType.Size.Small, height: 36, radius: 12 }
            ]
        }

        function test_buttonSizes(data) {
            const control = createTemporaryObject(button, stage, { size: data.size })
            compare(control.height, data.height)
            compare(control.background.radius, data.radius)
            const text = createTemporaryObject(textButton, stage, { size: data.size })
            compare(text.background.radius, 16)
        }

        function test_primaryColours() {
            const control = createTemporaryObject(button, stage)
            verify(Qt.colorEqual(control.fillColor, "#E4E4E7"))
            verify(Qt.colorEqual(control.labelColor, "#09090B"))
            const text = createTemporaryObject(textButton, stage, { destructive: true })
            verify(Qt.colorEqual(text.labelColor, "#F87171"))
        }
    }
}
