import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/ui/qml/Config"
import "qrc:/ui/qml/Controls2"

// The input controls' own rules: empty-field errors, the one rule of every
// field and its page, the range row, the text area's limit, and the list
// rows' choices and descriptions.
Item {
    id: stage

    width: 420
    height: 600

    TestCase {
        id: testCase

        name: "Inputs"
        when: windowShown

        Component { id: textField; TextFieldType { headerText: "Name"; width: 300 } }
        Component { id: otherField; TextField { y: 200 } }
        Component {
            id: mtuField

            TextFieldType {
                width: 300
                invalidText: "MTU must be between 576 and 65535"
                textField.validator: IntValidator { bottom: 576; top: 65535 }
            }
        }
        Component {
            id: page

            PageType {
                width: 400
                height: 400

                property alias first: first
                property alias second: second

                Column {
                    TextFieldType { id: first; width: 300; checkEmptyText: true; text: "a" }
                    TextFieldType {
                        id: second
                        width: 300
                        textField.validator: IntValidator { bottom: 1; top: 65535 }
                    }
                }
            }
        }
        Component { id: lateField; TextFieldType { width: 300 } }
        Component { id: minMax; MinMaxRowType { width: 400; minLimit: 0; maxLimit: 65535 } }
        Component { id: textArea; TextAreaType { width: 300 } }
        Component { id: radioItem; RadioItemType { text: "Frankfurt" } }
        Component { id: listItem; ListItemType { text: "Streaming"; subtitle: "Netflix" } }
        Component {
            id: radioList

            RadioListType {
                width: 300
                model: ListModel {
                    ListElement { name: "Amsterdam" }
                    ListElement { name: "Berlin" }
                    ListElement { name: "Helsinki" }
                }
            }
        }

        SignalSpy { id: minSpy; signalName: "minChanged" }
        SignalSpy { id: maxSpy; signalName: "maxChanged" }
        SignalSpy { id: activatedSpy; signalName: "activated" }

        function test_emptyFieldError() {
            const field = createTemporaryObject(textField, stage, { checkEmptyText: true })
            const other = createTemporaryObject(otherField, stage)
            field.textField.forceActiveFocus()
            compare(field.errorText, "The field can't be empty")
            field.errorText = ""
            other.forceActiveFocus()
            compare(field.errorText, "The field can't be empty")
            field.textField.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(field.text, "a")
            compare(field.errorText, "")
            // A field that is not empty raises nothing on focus changes.
            other.forceActiveFocus()
            compare(field.errorText, "")
        }

        // One rule: the editor's verdict first, then the validator's; a text
        // the validator does not call acceptable shows invalidText at once.
        function test_oneRuleForEveryField_data() {
            return [
                { tag: "below the range", text: "50", fieldError: "", shown: "MTU must be between 576 and 65535" },
                { tag: "one below", text: "575", fieldError: "", shown: "MTU must be between 576 and 65535" },
                { tag: "zero", text: "0", fieldError: "", shown: "MTU must be between 576 and 65535" },
                { tag: "in range", text: "1400", fieldError: "", shown: "" },
                { tag: "the editor refuses", text: "1400", fieldError: "Not on this server", shown: "Not on this server" },
                { tag: "empty, optional", text: "", fieldError: "", shown: "" }
            ]
        }

        function test_oneRuleForEveryField(data) {
            const field = createTemporaryObject(mtuField, stage, { fieldError: data.fieldError })
            field.textField.forceActiveFocus()
            for (const ch of data.text)
                keyClick(ch)
            compare(field.text, data.text)
            compare(field.shownError, data.shown)
            compare(field.acceptable, data.shown === "")
            compare(field.blocking, data.shown !== "")
        }

        function test_emptyRequiredFieldSpeaksOnceLeft() {
            const field = createTemporaryObject(textField, stage, { checkEmptyText: true })
            const other = createTemporaryObject(otherField, stage)
            verify(!field.acceptable)
            compare(field.shownError, "")
            field.textField.forceActiveFocus()
            other.forceActiveFocus()
            compare(field.shownError, "The field can't be empty")
        }

        // The page waits for every visible, enabled field; a hidden or
        // disabled one, or one gone, does not hold it.
        function test_pageWaitsForEveryField() {
            const p = createTemporaryObject(page, stage)
            compare(p.fields.length, 2)
            verify(p.fieldsAcceptable)
            p.second.text = "0"
            verify(!p.fieldsAcceptable)
            p.second.visible = false
            verify(p.fieldsAcceptable)
            p.second.visible = true
            p.second.enabled = false
            verify(p.fieldsAcceptable)
            p.second.enabled = true
            p.second.text = "443"
            verify(p.fieldsAcceptable)
            p.first.text = ""
            verify(!p.fieldsAcceptable)
            p.first.text = "b"
            const late = createTemporaryObject(lateField, p, { fieldError: "No" })
            compare(p.fields.length, 3)
            verify(!p.fieldsAcceptable)
            late.destroy()
            tryVerify(() => p.fields.length === 2)
            verify(p.fieldsAcceptable)
        }

        function test_fieldWithoutCheckStaysQuiet() {
            const field = createTemporaryObject(textField, stage)
            const other = createTemporaryObject(otherField, stage)
            field.textField.forceActiveFocus()
            other.forceActiveFocus()
            compare(field.errorText, "")
        }

        function test_fieldHeightsAndHints() {
            const field = createTemporaryObject(textField, stage)
            compare(field.fieldHeight, 64)
            field.headerText = ""
            compare(field.fieldHeight, 56)
            verify(field.textField.inputMethodHints & Qt.ImhSensitiveData)
            verify(field.textField.inputMethodHints & Qt.ImhNoPredictiveText)
            verify(field.textField.inputMethodHints & Qt.ImhNoAutoUppercase)
        }

        function test_passwordToggle() {
            const field = createTemporaryObject(textField, stage, { passwordToggle: true, text: "secret" })
            compare(field.textField.echoMode, TextInput.Password)
            field.passwordRevealed = true
            compare(field.textField.echoMode, TextInput.Normal)
        }

        function test_enterCallsTheButton() {
            let calls = 0
            const field = createTemporaryObject(textField, stage, {
                buttonText: "Go", rightButtonClickedOnEnter: true, clickedFunc: function () { ++calls }
            })
            field.textField.forceActiveFocus()
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(calls, 2)
        }

        function typeInto(field, text) {
            field.textField.forceActiveFocus()
            field.textField.selectAll()
            for (const c of text)
                keyClick(c)
        }

        function test_minAboveMaxRaisesMax() {
            const row = createTemporaryObject(minMax, stage)
            maxSpy.target = row
            maxSpy.clear()
            typeInto(row.minField, "5")
            typeInto(row.maxField, "3")
            compare(row.maxValue, "3")
            // Leaving the max field lifts it to the minimum.
            row.minField.textField.forceActiveFocus()
            compare(row.maxField.text, "5")
            compare(row.maxValue, "5")
            compare(maxSpy.signalArguments[maxSpy.count - 1][0], "5")
        }

        function test_minAboveMaxReportsMax() {
            const row = createTemporaryObject(minMax, stage, { maxValue: "10" })
            maxSpy.target = row
            maxSpy.clear()
            typeInto(row.minField, "20")
            row.maxField.textField.forceActiveFocus()
            compare(row.maxValue, "20")
            compare(maxSpy.signalArguments[maxSpy.count - 1][0], "20")
        }

        function test_typingAboveTheLimitIsRefused() {
            const row = createTemporaryObject(minMax, stage)
            minSpy.target = row
            minSpy.clear()
            typeInto(row.minField, "6553")
            compare(minSpy.count, 4)
            keyClick(Qt.Key_9)
            compare(row.minField.text, "6553")
            compare(minSpy.count, 4)
            keyClick(Qt.Key_A)
            compare(row.minField.text, "6553")
        }

        function test_clampOnLeaving() {
            const row = createTemporaryObject(minMax, stage, { minLimit: 10 })
            typeInto(row.minField, "3")
            row.maxField.textField.forceActiveFocus()
            compare(row.minValue, "10")
            compare(row.helperText, "10–65535")
            // Empty stays empty.
            row.minField.textField.forceActiveFocus()
            row.minField.textField.clear()
            row.maxField.textField.forceActiveFocus()
            compare(row.minField.text, "")
        }

        function test_helperTextWithoutMinimum() {
            const row = createTemporaryObject(minMax, stage)
            compare(row.helperText, "≤ 65535")
        }

        function editMenuOf(control) {
            for (let i = 0; i < control.resources.length; ++i) {
                if (control.resources[i].menuComponent !== undefined)
                    return control.resources[i]
            }
            return null
        }

        // The edit menu is made at the first right-click, then kept; its
        // entries follow the text and the selection.
        function test_editMenuMadeAtTheFirstRightClick() {
            const field = createTemporaryObject(textField, stage, { text: "Berlin" })
            const edit = editMenuOf(field)
            verify(edit)
            compare(edit.menu, null)

            mouseClick(field.textField, 5, 5, Qt.RightButton)
            verify(edit.menu)
            tryVerify(() => edit.menu.opened)
            const first = edit.menu
            compare(first.count, 4)
            verify(!first.itemAt(0).enabled) // Cut: nothing selected
            verify(first.itemAt(3).enabled) // Select all
            first.itemAt(3).triggered()
            compare(field.textField.selectedText, "Berlin")
            first.close()
            tryVerify(() => !first.visible)

            mouseClick(field.textField, 5, 5, Qt.RightButton)
            compare(edit.menu, first)
            tryVerify(() => first.opened)
            verify(first.itemAt(0).enabled)
            verify(first.itemAt(1).enabled)
            first.close()
            tryVerify(() => !first.visible)
        }

        function test_textAreaPasteIsCut() {
            const area = createTemporaryObject(textArea, stage, { maximumLength: 10 })
            GC.copyToClipBoard("ABCDEFGHIJKLMNO")
            area.textArea.forceActiveFocus()
            area.textArea.paste()
            compare(area.textAreaText, "ABCDEFGHIJ")
            verify(area.atLimit)
            // The border turns red, animated.
            tryVerify(() => Qt.colorEqual(area.border.color, "#F87171"))
            area.textArea.remove(0, 5)
            verify(!area.atLimit)
        }

        function test_textAreaWithoutLimit() {
            const area = createTemporaryObject(textArea, stage)
            GC.copyToClipBoard("ABCDEFGHIJKLMNO")
            area.textArea.forceActiveFocus()
            area.textArea.paste()
            compare(area.textAreaText, "ABCDEFGHIJKLMNO")
        }

        function test_lockedRowsSayPremium_data() {
            return [
                { tag: "radio", component: radioItem },
                { tag: "list", component: listItem }
            ]
        }

        function test_lockedRowsSayPremium(data) {
            const row = createTemporaryObject(data.component, stage)
            verify(row.Accessible.description !== "Available in Premium")
            row.locked = true
            compare(row.Accessible.description, "Available in Premium")
        }

        function test_radioList() {
            const list = createTemporaryObject(radioList, stage, { selectedIndex: 1 })
            activatedSpy.target = list
            tryVerify(() => list.count === 3)
            compare(list.selectedText, "Berlin")
            list.currentValue = "Helsinki"
            compare(list.selectedText, "Helsinki")
            list.select(0)
            compare(list.selectedIndex, 0)
            compare(activatedSpy.count, 1)
            compare(activatedSpy.signalArguments[0][0], 0)
            // The list is short: it does not scroll.
            verify(!list.interactive)
        }
    }
}
