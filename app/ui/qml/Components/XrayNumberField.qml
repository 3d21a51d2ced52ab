import QtQuick
import "../Controls2"

// A number field of the Xray pages: every keystroke reaches the model, and a
// finished edit is clamped into the field's range (text that is no number is
// dropped).
TextFieldType {
    id: root

    property string value
    property double minimum: 0
    property double maximum: 2147483647
    // What the keystrokes may form; the default is plain digits.
    property var pattern: /[0-9]*/
    property int maxLength: 10

    signal edited(string text)
    signal finished(string text)

    text: value
    onValueChanged: if (text !== value) text = value

    textField.maximumLength: maxLength
    textField.inputMethodHints: Qt.ImhFormattedNumbersOnly
    textField.validator: RegularExpressionValidator {
        regularExpression: root.pattern
    }
    textField.onTextEdited: root.edited(text)
    textField.onEditingFinished: {
        if (text === "") {
            root.finished(text)
            return
        }
        const number = Number(text)
        let result = ""
        if (text !== "-" && !isNaN(number))
            result = String(Math.min(Math.max(Math.trunc(number), minimum), maximum))
        if (result !== text)
            text = result
        root.finished(result)
    }
}
