import QtQuick
import QtQuick.Layouts
import ProtocolEnum 1.0
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// This device's WireGuard configuration; needs no write access to the server.
PageType {
    id: root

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
            objectName: "wireGuardClientBack"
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

                HeaderType {
                    objectName: "wireGuardClientHeader"
                    Layout.fillWidth: true
                    headerText: qsTr("WG settings")
                }

                TextFieldType {
                    id: mtuField

                    objectName: "wireGuardClientMtu"
                    Layout.fillWidth: true
                    headerText: qsTr("MTU")
                    checkEmptyText: true
                    text: WireGuardConfigModel.clientMtu
                    fieldError: WireGuardConfigModel.fieldErrors.clientMtu ?? ""
                    invalidText: qsTr("MTU must be between 576 and 65535")
                    textField.validator: IntValidator {
                        bottom: 576
                        top: 65535
                    }
                    textField.onTextEdited: WireGuardConfigModel.clientMtu = textField.text
                    textField.onActiveFocusChanged: if (textField.activeFocus) pageScroller.scrollToItem(mtuField)
                }

                CascadeSettings {
                    objectName: "wireGuardClientCascade"
                    Layout.fillWidth: true
                    scroller: pageScroller
                    endpoint: WireGuardConfigModel.clientCascadeEndpoint
                    port: WireGuardConfigModel.clientCascadePort
                    endpointError: WireGuardConfigModel.fieldErrors.clientCascadeEndpoint ?? ""
                    portError: WireGuardConfigModel.fieldErrors.clientCascadePort ?? ""
                    endpointAsciiForm: WireGuardConfigModel.asciiForms.clientCascadeEndpoint ?? ""
                    endpointPlaceholder: WireGuardConfigModel.clientHostName
                    portPlaceholder: WireGuardConfigModel.clientPort
                    onEndpointEdited: text => WireGuardConfigModel.clientCascadeEndpoint = text
                    onPortEdited: text => WireGuardConfigModel.clientCascadePort = text
                }

                H2TextType {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    text: qsTr("Server settings")
                }

                TextFieldType {
                    objectName: "wireGuardClientServerPort"
                    Layout.fillWidth: true
                    enabled: false
                    headerText: qsTr("Port")
                    text: WireGuardConfigModel.port
                }

                ButtonType {
                    objectName: "wireGuardClientSaveButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    enabled: root.fieldsAcceptable
                    text: qsTr("Save")
                    onClicked: saveStep.saveClient(ProtocolEnum.WireGuard)
                }
            }
        }
    }
}
