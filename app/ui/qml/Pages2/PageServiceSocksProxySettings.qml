import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import ProtocolEnum 1.0
import "../Config"
import "../Controls2"
import "../Components"

// The SOCKS5 proxy of the processed server: its access data, and a sheet
// that changes port, user name and password on the server.
PageType {
    id: root

    // The model's values when the sheet opened; a sheet closed without the
    // change button puts them back.
    property string savedPort
    property string savedUsername
    property string savedPassword
    // The change button closes the sheet first and sends once it is closed,
    // so the sheet is not brought back when this page shows again.
    property bool isUpdatePending: false

    function showSaved() {
        Socks5ProxyConfigModel.port = savedPort
        Socks5ProxyConfigModel.username = savedUsername
        Socks5ProxyConfigModel.password = savedPassword
        portField.text = savedPort
        usernameField.text = savedUsername
        passwordField.text = savedPassword
    }

    function changeSettings() {
        const port = Socks5ProxyConfigModel.port.trim()
        const username = Socks5ProxyConfigModel.username.trim()
        const password = Socks5ProxyConfigModel.password.trim()
        Socks5ProxyConfigModel.port = port
        Socks5ProxyConfigModel.username = username
        Socks5ProxyConfigModel.password = password

        if (!portField.textField.acceptableInput) {
            portField.errorText = qsTr("The port must be in the range of 1 to 65535")
            return
        }
        if (username !== "" && password === "") {
            passwordField.errorText = qsTr("Password cannot be empty")
            return
        }
        if (username === "" && password !== "") {
            usernameField.errorText = qsTr("Username cannot be empty")
            return
        }
        savedPort = port
        savedUsername = username
        savedPassword = password
        isUpdatePending = true
        settingsSheet.close()
    }

    Connections {
        target: InstallController

        function onUpdateContainerFinished() {
            PageController.showNotificationMessage(qsTr("Settings updated successfully"))
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8

        BackButtonType {
            objectName: "socksBack"
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        FlickableType {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight

            ColumnLayout {
                id: content

                width: parent.width
                spacing: 16

                HeaderType {
                    objectName: "socksHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    headerText: qsTr("SOCKS5 settings")
                }

                ServiceAccessRows {
                    objectName: "socksAccessRows"
                    Layout.fillWidth: true
                    host: ServersUiController.serverHostName(ServersUiController.processedServerId)
                    port: Socks5ProxyConfigModel.port
                    username: Socks5ProxyConfigModel.username
                    password: Socks5ProxyConfigModel.password
                }
            }
        }

        ButtonType {
            objectName: "socksOpenSettingsButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 24
            text: qsTr("Change connection settings")
            onClicked: settingsSheet.open()
        }
    }

    SheetType {
        id: settingsSheet

        objectName: "socksSettingsSheet"

        onAboutToShow: {
            root.savedPort = Socks5ProxyConfigModel.port
            root.savedUsername = Socks5ProxyConfigModel.username
            root.savedPassword = Socks5ProxyConfigModel.password
            portField.text = root.savedPort
            usernameField.text = root.savedUsername
            passwordField.text = root.savedPassword
        }

        onClosed: {
            root.showSaved()
            if (!root.isUpdatePending)
                return
            root.isUpdatePending = false
            PageController.goToPage(PageEnum.PageSetupWizardInstalling)
            InstallController.updateServerConfig(ServersUiController.processedServerId,
                                                 ServersUiController.processedContainerIndex,
                                                 ProtocolEnum.Socks5Proxy)
        }

        ColumnLayout {
            width: parent.width
            spacing: 16

            HeaderType {
                objectName: "socksSheetHeader"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                headerText: qsTr("SOCKS5 settings")
            }

            TextFieldType {
                id: portField

                objectName: "socksPortField"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                headerText: qsTr("Port")
                invalidText: qsTr("Port must be between 1 and 65535")
                textField.maximumLength: 5
                textField.validator: IntValidator {
                    bottom: 1
                    top: 65535
                }

                Connections {
                    target: portField.textField

                    function onTextEdited() {
                        Socks5ProxyConfigModel.port = portField.text
                    }

                    function onEditingFinished() {
                        portField.text = portField.text.trim()
                        Socks5ProxyConfigModel.port = portField.text
                    }
                }
            }

            TextFieldType {
                id: usernameField

                objectName: "socksUsernameField"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                headerText: qsTr("Username")
                placeholderText: qsTr("username")
                textField.maximumLength: 32

                Connections {
                    target: usernameField.textField

                    function onTextEdited() {
                        Socks5ProxyConfigModel.username = usernameField.text
                    }

                    function onEditingFinished() {
                        usernameField.text = usernameField.text.trim()
                        Socks5ProxyConfigModel.username = usernameField.text
                    }
                }
            }

            TextFieldType {
                id: passwordField

                objectName: "socksPasswordField"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                headerText: qsTr("Password")
                placeholderText: qsTr("password")
                passwordToggle: true
                textField.maximumLength: 32

                Connections {
                    target: passwordField.textField

                    function onTextEdited() {
                        Socks5ProxyConfigModel.password = passwordField.text
                    }

                    function onEditingFinished() {
                        passwordField.text = passwordField.text.trim()
                        Socks5ProxyConfigModel.password = passwordField.text
                    }
                }
            }

            ButtonType {
                objectName: "socksChangeSettingsButton"
                Layout.fillWidth: true
                enabled: settingsSheet.fieldsAcceptable
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 24
                text: qsTr("Change connection settings")
                onClicked: root.changeSettings()
            }
        }
    }
}
