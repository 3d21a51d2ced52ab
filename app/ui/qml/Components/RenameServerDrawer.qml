import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// Renames the processed server.
SheetType {
    id: root

    property string serverNameText

    expandedHeight: 300

    onAboutToShow: nameField.text = serverNameText

    ColumnLayout {
        width: parent.width
        spacing: 16

        TextFieldType {
            id: nameField

            objectName: "serverNameField"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            headerText: qsTr("Server name")
            checkEmptyText: true
            textField.maximumLength: 30
        }

        ButtonType {
            objectName: "saveServerNameButton"
            Layout.fillWidth: true
            enabled: root.fieldsAcceptable
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 24
            text: qsTr("Save")
            onClicked: {
                if (nameField.text === "") {
                    nameField.checkEmpty()
                    return
                }
                if (nameField.text !== root.serverNameText)
                    ServersUiController.editServerName(ServersUiController.processedServerId, nameField.text)
                root.close()
            }
        }
    }
}
