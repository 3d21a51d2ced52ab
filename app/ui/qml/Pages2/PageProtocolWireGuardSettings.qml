import QtQuick
import QtQuick.Layouts
import ProtocolEnum 1.0
import "../Controls2"
import "../Components"

// The WireGuard container on the server: every configuration issued from it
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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BackButtonType {
            objectName: "wireGuardSettingsBack"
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
                    objectName: "wireGuardSettingsHeader"
                    Layout.fillWidth: true
                    headerText: qsTr("WG settings")
                }

                TextFieldType {
                    id: subnetField

                    objectName: "wireGuardSubnetAddress"
                    Layout.fillWidth: true
                    headerText: qsTr("VPN address subnet")
                    checkEmptyText: true
                    text: WireGuardConfigModel.subnetAddress
                    textField.onTextEdited: WireGuardConfigModel.subnetAddress = textField.text
                    textField.onActiveFocusChanged: if (textField.activeFocus) pageScroller.scrollToItem(subnetField)
                }

                TextFieldType {
                    id: portField

                    objectName: "wireGuardPort"
                    Layout.fillWidth: true
                    headerText: qsTr("Port")
                    checkEmptyText: true
                    text: WireGuardConfigModel.port
                    fieldError: WireGuardConfigModel.fieldErrors.port ?? ""
                    invalidText: qsTr("Port must be between 1 and 65535")
                    textField.maximumLength: 5
                    textField.validator: IntValidator {
                        bottom: 1
                        top: 65535
                    }
                    textField.onTextEdited: WireGuardConfigModel.port = textField.text
                    textField.onActiveFocusChanged: if (textField.activeFocus) pageScroller.scrollToItem(portField)
                }

                CascadeSettings {
                    objectName: "wireGuardCascade"
                    Layout.fillWidth: true
                    warningVisible: true
                    scroller: pageScroller
                    endpoint: WireGuardConfigModel.cascadeEndpoint
                    port: WireGuardConfigModel.cascadePort
                    endpointError: WireGuardConfigModel.fieldErrors.cascadeEndpoint ?? ""
                    portError: WireGuardConfigModel.fieldErrors.cascadePort ?? ""
                    endpointAsciiForm: WireGuardConfigModel.asciiForms.cascadeEndpoint ?? ""
                    endpointPlaceholder: ServersUiController.serverHostName(ServersUiController.processedServerId)
                    portPlaceholder: WireGuardConfigModel.port
                    onEndpointEdited: text => WireGuardConfigModel.cascadeEndpoint = text
                    onPortEdited: text => WireGuardConfigModel.cascadePort = text
                }

                ButtonType {
                    objectName: "wireGuardSaveButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    enabled: root.hasWriteAccess && root.fieldsAcceptable
                    text: qsTr("Save")
                    onClicked: saveStep.saveServer(ProtocolEnum.WireGuard)
                }
            }
        }
    }
}
