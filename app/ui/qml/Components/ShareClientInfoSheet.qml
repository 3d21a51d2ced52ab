import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// One issued user of the shared container: what the server knows of it, and
// its rename and revoke. The texts belong to the share page's translations.
SheetType {
    id: root

    property string clientName
    property string creationDate
    property string latestHandshake
    property string dataReceived
    property string dataSent
    property string allowedIps

    signal renameRequested(string newName)
    signal revokeRequested

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 8

        H2TextType {
            objectName: "clientInfoName"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.clientName
        }

        Repeater {
            model: [
                { "text": qsTranslate("PageShare", "Creation date: %1"), "value": root.creationDate, "lines": 2 },
                { "text": qsTranslate("PageShare", "Latest handshake: %1"), "value": root.latestHandshake, "lines": 2 },
                { "text": qsTranslate("PageShare", "Data received: %1"), "value": root.dataReceived, "lines": 2 },
                { "text": qsTranslate("PageShare", "Data sent: %1"), "value": root.dataSent, "lines": 2 },
                { "text": qsTranslate("PageShare", "Allowed IPs: %1"), "value": root.allowedIps, "lines": 0 }
            ]

            BodyTextType {
                required property var modelData

                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: modelData.value !== ""
                color: CorvaneStyle.color.textSecondary
                maximumLineCount: modelData.lines > 0 ? modelData.lines : 1000
                elide: modelData.lines > 0 ? Text.ElideRight : Text.ElideNone
                wrapMode: Text.Wrap
                text: modelData.text.arg(modelData.value)
            }
        }

        ButtonType {
            objectName: "clientRenameButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            variant: ButtonType.Variant.Secondary
            text: qsTranslate("PageShare", "Rename")
            onClicked: {
                nameField.text = root.clientName
                renameSheet.open()
            }
        }

        ButtonType {
            objectName: "clientRevokeButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            variant: ButtonType.Variant.Destructive
            text: qsTranslate("PageShare", "Revoke")
            onClicked: root.revokeRequested()
        }
    }

    SheetType {
        id: renameSheet

        objectName: "clientRenameSheet"

        ColumnLayout {
            width: parent ? parent.width : 0
            spacing: 16

            TextFieldType {
                id: nameField

                objectName: "clientNameField"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                headerText: qsTranslate("PageShare", "Client name")
                textField.maximumLength: 20
                checkEmptyText: true
            }

            ButtonType {
                objectName: "clientNameSaveButton"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                text: qsTranslate("PageShare", "Save")
                onClicked: {
                    if (nameField.text === "") {
                        nameField.errorText = qsTranslate("PageShare", "The field can't be empty")
                        return
                    }
                    if (nameField.text !== root.clientName)
                        root.renameRequested(nameField.text)
                    renameSheet.close()
                }
            }
        }
    }
}
