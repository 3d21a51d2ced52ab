import QtQuick
import "../Controls2"

// One parameter of a CWG container. In range mode the value is a number or a
// range "a-b"; an empty value is never an error.
TextFieldType {
    id: root

    property bool rangeValidation: false
    property SmartScroll scroller

    signal edited(string text)

    checkEmptyText: false
    invalidText: qsTr("Enter a number or a range such as 100-200")
    textField.validator: rangeValidation ? rangeValidator : null

    RegularExpressionValidator {
        id: rangeValidator

        regularExpression: /^\d*(-\d*)?$/
    }

    Connections {
        target: root.textField

        function onTextEdited() {
            root.edited(root.textField.text)
        }

        function onEditingFinished() {
            let value = root.textField.text
            if (root.rangeValidation)
                value = value.replace(/^-+|-+$/g, "")
            root.edited(value)
            if (root.textField.text !== value)
                root.textField.text = value
        }

        function onActiveFocusChanged() {
            if (root.textField.activeFocus && root.scroller)
                root.scroller.scrollToItem(root)
        }
    }
}
