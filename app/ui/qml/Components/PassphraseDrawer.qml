import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// Asks for the passphrase of an SSH private key while a check waits for it.
// Every opening answers exactly once: Save passes the field, any other way
// of closing passes an empty text, which the waiting check takes as "none".
SheetType {
    id: root

    property bool saved: false
    readonly property alias field: passphraseField

    signal answered(string passphrase)

    onAboutToShow: {
        saved = false
        passphraseField.text = ""
    }
    onOpened: passphraseField.textField.forceActiveFocus()
    onClosed: {
        const passphrase = saved ? passphraseField.text : ""
        saved = false
        answered(passphrase)
        passphraseField.text = ""
    }

    ColumnLayout {
        width: parent.width
        spacing: 16

        TextFieldType {
            id: passphraseField

            objectName: "passphraseField"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            headerText: qsTr("Private key passphrase")
            passwordToggle: true
        }

        ButtonType {
            objectName: "passphraseSaveButton"
            Layout.fillWidth: true
            enabled: root.fieldsAcceptable
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 24
            variant: ButtonType.Variant.Secondary
            text: qsTr("Save")
            onClicked: {
                root.saved = true
                root.close()
            }
        }
    }
}
