import QtQuick
import QtQuick.Layouts
import "../Controls2"

// A name field of the Xray pages (letters, digits, "_" and "-"), trimmed
// when the edit is finished.
TextFieldType {
    id: root

    property string value

    signal store(string text)

    Layout.fillWidth: true
    text: value
    onValueChanged: if (text !== value) text = value
    textField.validator: RegularExpressionValidator {
        regularExpression: /[A-Za-z0-9_\-]*/
    }
    textField.onTextEdited: root.store(text)
    textField.onEditingFinished: {
        const trimmed = text.trim()
        if (trimmed !== text)
            text = trimmed
        root.store(trimmed)
    }
}
