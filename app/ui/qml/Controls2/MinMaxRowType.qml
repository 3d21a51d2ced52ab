import QtQuick
import QtQuick.Layouts

// Two number fields for a range, kept inside the limits and in order.
Item {
    id: root

    property string minValue
    property string maxValue
    property double minLimit: 0
    property double maxLimit: 2147483647
    property string minPlaceholder
    property string maxPlaceholder
    property string helperText: minLimit > 0 ? minLimit + "–" + maxLimit : "≤ " + maxLimit
    property alias minField: minInput
    property alias maxField: maxInput

    signal minChanged(string val)
    signal maxChanged(string val)

    implicitWidth: 320
    implicitHeight: row.implicitHeight

    onMinValueChanged: if (minInput.text !== minValue) minInput.text = minValue
    onMaxValueChanged: if (maxInput.text !== maxValue) maxInput.text = maxValue

    function clamp(text) {
        return String(Math.min(Math.max(Number(text), minLimit), maxLimit))
    }

    // The bound the other side is held to: its text, else its placeholder.
    function effective(text, placeholder) {
        const value = text !== "" ? text : placeholder
        return /^[0-9]+$/.test(value) ? Number(value) : NaN
    }

    function typed(input, lastValid, report) {
        if (input.text !== "" && Number(input.text) > maxLimit) {
            input.text = lastValid
            return lastValid
        }
        report(input.text)
        return input.text
    }

    function setMin(text) {
        minValue = text
        minChanged(text)
    }

    function setMax(text) {
        maxValue = text
        maxChanged(text)
    }

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        TextFieldType {
            id: minInput

            property string lastValid: root.minValue

            objectName: root.objectName !== "" ? root.objectName + "Min" : ""
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            headerText: qsTr("Min")
            placeholderText: root.minPlaceholder
            helperText: root.helperText
            text: root.minValue
            textField.maximumLength: 10
            textField.inputMethodHints: Qt.ImhDigitsOnly
            textField.validator: RegularExpressionValidator {
                regularExpression: /[0-9]*/
            }
            textField.onTextEdited: lastValid = root.typed(textField, lastValid, root.setMin)
            textField.onEditingFinished: {
                if (text === "")
                    return
                const value = root.clamp(text)
                if (value !== text || value !== root.minValue) {
                    text = value
                    lastValid = value
                    root.setMin(value)
                }
                const max = root.effective(maxInput.text, root.maxPlaceholder)
                if (!isNaN(max) && Number(value) > max) {
                    maxInput.text = value
                    maxInput.lastValid = value
                    root.setMax(value)
                }
            }
        }

        TextFieldType {
            id: maxInput

            property string lastValid: root.maxValue

            objectName: root.objectName !== "" ? root.objectName + "Max" : ""
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            headerText: qsTr("Max")
            placeholderText: root.maxPlaceholder
            text: root.maxValue
            textField.maximumLength: 10
            textField.inputMethodHints: Qt.ImhDigitsOnly
            textField.validator: RegularExpressionValidator {
                regularExpression: /[0-9]*/
            }
            textField.onTextEdited: lastValid = root.typed(textField, lastValid, root.setMax)
            textField.onEditingFinished: {
                if (text === "")
                    return
                let value = root.clamp(text)
                const min = root.effective(minInput.text, root.minPlaceholder)
                if (!isNaN(min) && Number(value) < min)
                    value = String(min)
                if (value !== text || value !== root.maxValue) {
                    text = value
                    lastValid = value
                    root.setMax(value)
                }
            }
        }
    }
}
