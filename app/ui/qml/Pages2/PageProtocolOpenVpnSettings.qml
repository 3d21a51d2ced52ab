import QtQuick
import QtQuick.Layouts
import ProtocolEnum 1.0
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The OpenVPN container on the server: every configuration issued from it
// follows.
PageType {
    id: root

    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    ProtocolSaveStep {
        id: saveStep
    }

    SmartScroll {
        id: pageScroller

        flickable: scrollArea
    }

    ListModel {
        id: hashOptions

        ListElement { name: "SHA512" }
        ListElement { name: "SHA384" }
        ListElement { name: "SHA256" }
        ListElement { name: "SHA3-512" }
        ListElement { name: "SHA3-384" }
        ListElement { name: "SHA3-256" }
        ListElement { name: "whirlpool" }
        ListElement { name: "BLAKE2b512" }
        ListElement { name: "BLAKE2s256" }
        ListElement { name: "SHA1" }
    }

    ListModel {
        id: cipherOptions

        ListElement { name: "AES-256-GCM" }
        ListElement { name: "AES-192-GCM" }
        ListElement { name: "AES-128-GCM" }
        ListElement { name: "AES-256-CBC" }
        ListElement { name: "AES-192-CBC" }
        ListElement { name: "AES-128-CBC" }
        ListElement { name: "ChaCha20-Poly1305" }
        ListElement { name: "ARIA-256-CBC" }
        ListElement { name: "CAMELLIA-256-CBC" }
        ListElement { name: "none" }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BackButtonType {
            objectName: "openVpnSettingsBack"
            Layout.topMargin: 8
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        FlickableType {
            id: scrollArea

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 32

            ColumnLayout {
                id: content

                x: 16
                width: scrollArea.width - 32
                spacing: 16
                enabled: root.hasWriteAccess

                HeaderType {
                    objectName: "openVpnSettingsHeader"
                    Layout.fillWidth: true
                    headerText: qsTr("OpenVPN Settings")
                }

                TextFieldType {
                    id: subnetField

                    objectName: "openVpnSubnetAddress"
                    Layout.fillWidth: true
                    headerText: qsTr("VPN address subnet")
                    checkEmptyText: true
                    text: OpenVpnConfigModel.subnetAddress
                    textField.onTextEdited: OpenVpnConfigModel.subnetAddress = textField.text
                    textField.onActiveFocusChanged: if (textField.activeFocus) pageScroller.scrollToItem(subnetField)
                }

                BodyTextType {
                    Layout.fillWidth: true
                    text: qsTr("Network protocol")
                }

                SegmentedControlType {
                    objectName: "openVpnTransport"
                    Layout.fillWidth: true
                    enabled: OpenVpnConfigModel.isTransportProtoEditable
                    opacity: enabled ? 1 : 0.4
                    model: [qsTr("UDP"), qsTr("TCP")]
                    currentIndex: OpenVpnConfigModel.transportProto === "tcp" ? 1 : 0
                    onActivated: index => OpenVpnConfigModel.transportProto = index === 1 ? "tcp" : "udp"
                }

                TextFieldType {
                    id: portField

                    objectName: "openVpnPort"
                    Layout.fillWidth: true
                    headerText: qsTr("Port")
                    checkEmptyText: true
                    text: OpenVpnConfigModel.port
                    fieldError: OpenVpnConfigModel.fieldErrors.port ?? ""
                    invalidText: qsTr("Port must be between 1 and 65535")
                    textField.maximumLength: 5
                    textField.validator: IntValidator {
                        bottom: 1
                        top: 65535
                    }
                    textField.onTextEdited: OpenVpnConfigModel.port = textField.text
                    textField.onActiveFocusChanged: if (textField.activeFocus) pageScroller.scrollToItem(portField)
                }

                SwitchRowType {
                    objectName: "openVpnAutoNegotiate"
                    Layout.fillWidth: true
                    text: qsTr("Auto-negotiate encryption")
                    checked: OpenVpnConfigModel.autoNegotiateEncryprion
                    onToggled: OpenVpnConfigModel.autoNegotiateEncryprion = checked
                }

                DropDownType {
                    id: hashDropDown

                    objectName: "openVpnHash"
                    Layout.fillWidth: true
                    enabled: !OpenVpnConfigModel.autoNegotiateEncryprion
                    descriptionText: qsTr("Hash")
                    headerText: qsTr("Hash")
                    text: OpenVpnConfigModel.hash
                    listView: RadioListType {
                        objectName: "openVpnHashList"
                        model: hashOptions
                        currentValue: OpenVpnConfigModel.hash
                        onActivated: index => {
                            OpenVpnConfigModel.hash = hashOptions.get(index).name
                            hashDropDown.close()
                        }
                    }
                }

                DropDownType {
                    id: cipherDropDown

                    objectName: "openVpnCipher"
                    Layout.fillWidth: true
                    enabled: !OpenVpnConfigModel.autoNegotiateEncryprion
                    descriptionText: qsTr("Cipher")
                    headerText: qsTr("Cipher")
                    text: OpenVpnConfigModel.cipher
                    listView: RadioListType {
                        objectName: "openVpnCipherList"
                        model: cipherOptions
                        currentValue: OpenVpnConfigModel.cipher
                        onActivated: index => {
                            OpenVpnConfigModel.cipher = cipherOptions.get(index).name
                            cipherDropDown.close()
                        }
                    }
                }

                CheckBoxType {
                    objectName: "openVpnTlsAuth"
                    Layout.fillWidth: true
                    text: qsTr("TLS auth")
                    checked: OpenVpnConfigModel.tlsAuth
                    onCheckedChanged: if (checked !== OpenVpnConfigModel.tlsAuth) OpenVpnConfigModel.tlsAuth = checked
                }

                CheckBoxType {
                    objectName: "openVpnBlockDns"
                    Layout.fillWidth: true
                    text: qsTr("Block DNS requests outside of VPN")
                    checked: OpenVpnConfigModel.blockDns
                    onCheckedChanged: if (checked !== OpenVpnConfigModel.blockDns) OpenVpnConfigModel.blockDns = checked
                }

                SwitchRowType {
                    id: clientCommandsSwitch

                    objectName: "openVpnClientCommands"
                    Layout.fillWidth: true
                    text: qsTr("Additional client configuration commands")
                    Component.onCompleted: checked = OpenVpnConfigModel.additionalClientCommands !== ""
                    onToggled: if (!checked) OpenVpnConfigModel.additionalClientCommands = ""
                }

                TextAreaType {
                    objectName: "openVpnClientCommandsText"
                    Layout.fillWidth: true
                    visible: clientCommandsSwitch.checked
                    placeholderText: qsTr("Commands:")
                    textAreaText: OpenVpnConfigModel.additionalClientCommands
                    textArea.onTextChanged: if (textArea.text !== OpenVpnConfigModel.additionalClientCommands) OpenVpnConfigModel.additionalClientCommands = textArea.text
                }

                SwitchRowType {
                    id: serverCommandsSwitch

                    objectName: "openVpnServerCommands"
                    Layout.fillWidth: true
                    text: qsTr("Additional server configuration commands")
                    Component.onCompleted: checked = OpenVpnConfigModel.additionalServerCommands !== ""
                    onToggled: if (!checked) OpenVpnConfigModel.additionalServerCommands = ""
                }

                TextAreaType {
                    objectName: "openVpnServerCommandsText"
                    Layout.fillWidth: true
                    visible: serverCommandsSwitch.checked
                    placeholderText: qsTr("Commands:")
                    textAreaText: OpenVpnConfigModel.additionalServerCommands
                    textArea.onTextChanged: if (textArea.text !== OpenVpnConfigModel.additionalServerCommands) OpenVpnConfigModel.additionalServerCommands = textArea.text
                }

                ButtonType {
                    objectName: "openVpnSaveButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    enabled: root.hasWriteAccess && root.fieldsAcceptable
                    text: qsTr("Save")
                    onClicked: saveStep.saveServer(ProtocolEnum.OpenVpn)
                }
            }
        }
    }
}
