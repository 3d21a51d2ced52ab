import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Controls2"

// Developer settings: the gateway a development build talks to.
PageType {
    id: root

    function reloadFields() {
        endpointField.text = SettingsController.devGatewayEndpoint
        proxyStoragesField.text = SettingsController.devGatewayProxyStorages
        publicKeyField.text = SettingsController.devGatewayPublicKey
    }

    Component.onCompleted: reloadFields()

    BackButtonType {
        id: backButton

        objectName: "devMenuBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        objectName: "devMenuFlickable"
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 16

            HeaderType {
                objectName: "devMenuHeader"
                Layout.fillWidth: true
                headerText: "Dev menu"
            }

            TextFieldType {
                id: endpointField

                objectName: "devGatewayEndpointField"
                Layout.fillWidth: true
                headerText: qsTr("Gateway endpoint")
            }

            TextFieldType {
                id: proxyStoragesField

                objectName: "devGatewayProxyStoragesField"
                Layout.fillWidth: true
                headerText: qsTr("Gateway proxy storages")
            }

            TextFieldType {
                id: publicKeyField

                objectName: "devGatewayPublicKeyField"
                Layout.fillWidth: true
                headerText: qsTr("Gateway public key")
            }

            ButtonType {
                objectName: "devMenuSaveButton"
                Layout.fillWidth: true
                enabled: root.fieldsAcceptable
                text: qsTr("Save")
                onClicked: {
                    const saved = SettingsController.saveDevGatewayConfig(endpointField.text.trim(),
                                                                          proxyStoragesField.text.trim(),
                                                                          publicKeyField.text.trim())
                    root.reloadFields()
                    if (saved)
                        PageController.showNotificationMessage(qsTr("Settings saved"))
                }
            }

            SwitchRowType {
                objectName: "devGatewayEnvRow"
                Layout.fillWidth: true
                text: qsTr("Dev gateway environment")
                checked: SettingsController.isDevGatewayEnv
                onToggled: {
                    SettingsController.isDevGatewayEnv = checked
                    // A change the store refused shows the stored value again.
                    checked = Qt.binding(() => SettingsController.isDevGatewayEnv)
                }
            }
        }
    }
}
