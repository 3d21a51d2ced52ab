import QtQuick
import QtQuick.Layouts
import ProtocolEnum 1.0
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// This device's CWG configuration; the server's part is shown read-only.
PageType {
    id: root

    readonly property var junkFields: [
        { key: "clientJunkPacketCount", header: qsTr("Jc - Junk packet count"), range: false },
        { key: "clientJunkPacketMinSize", header: qsTr("Jmin - Junk packet minimum size"), range: false },
        { key: "clientJunkPacketMaxSize", header: qsTr("Jmax - Junk packet maximum size"), range: false },
        { key: "clientSpecialJunk1", header: qsTr("I1 - First special junk packet"), range: false },
        { key: "clientSpecialJunk2", header: qsTr("I2 - Second special junk packet"), range: false },
        { key: "clientSpecialJunk3", header: qsTr("I3 - Third special junk packet"), range: false },
        { key: "clientSpecialJunk4", header: qsTr("I4 - Fourth special junk packet"), range: false },
        { key: "clientSpecialJunk5", header: qsTr("I5 - Fifth special junk packet"), range: false }
    ]
    readonly property var versionThreeFields: [
        { key: "clientContentPaddingAddition", header: qsTr("ContentPaddingAddition - Content padding addition") },
        { key: "clientRekeyAfterTime", header: qsTr("RekeyAfterTime - Rekey after time") },
        { key: "clientRekeyTimeout", header: qsTr("RekeyTimeout - Rekey timeout") },
        { key: "clientRejectAfterTime", header: qsTr("RejectAfterTime - Reject after time") },
        { key: "clientKeepaliveTimeout", header: qsTr("KeepaliveTimeout - Keepalive timeout") },
        { key: "clientMaxHandshakeAttempts", header: qsTr("MaxHandshakeAttempts - Max handshake attempts") }
    ]
    readonly property var serverFields: [
        { key: "port", header: qsTr("Port"), shown: "all" },
        { key: "serverInitPacketJunkSize", header: qsTr("S1 - Init packet junk size"), shown: "all" },
        { key: "serverResponsePacketJunkSize", header: qsTr("S2 - Response packet junk size"), shown: "all" },
        { key: "serverCookieReplyPacketJunkSize", header: qsTr("S3 - Cookie Reply packet junk size"), shown: "v2" },
        { key: "serverTransportPacketJunkSize", header: qsTr("S4 - Transport packet junk size"), shown: "v2" },
        { key: "serverInitPacketMagicHeader", header: qsTr("H1 - Init packet magic header"), shown: "all" },
        { key: "serverResponsePacketMagicHeader", header: qsTr("H2 - Response packet magic header"), shown: "all" },
        { key: "serverUnderloadPacketMagicHeader", header: qsTr("H3 - Underload packet magic header"), shown: "all" },
        { key: "serverTransportPacketMagicHeader", header: qsTr("H4 - Transport packet magic header"), shown: "all" }
    ]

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
            objectName: "cwgClientBack"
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
                    objectName: "cwgClientHeader"
                    Layout.fillWidth: true
                    headerText: qsTr("CorvaneWG settings")
                }

                TextFieldType {
                    id: mtuField

                    objectName: "cwgClientMtu"
                    Layout.fillWidth: true
                    headerText: qsTr("MTU")
                    checkEmptyText: true
                    text: CwgConfigModel.clientMtu
                    fieldError: CwgConfigModel.fieldErrors.clientMtu ?? ""
                    invalidText: qsTr("MTU must be between 576 and 65535")
                    textField.validator: IntValidator {
                        bottom: 576
                        top: 65535
                    }
                    textField.onTextEdited: CwgConfigModel.clientMtu = textField.text
                    textField.onActiveFocusChanged: if (textField.activeFocus) pageScroller.scrollToItem(mtuField)
                }

                Repeater {
                    model: root.junkFields

                    CwgTextField {
                        required property var modelData

                        objectName: "cwgClient_" + modelData.key
                        Layout.fillWidth: true
                        headerText: modelData.header
                        scroller: pageScroller
                        text: CwgConfigModel[modelData.key]
                        onEdited: text => CwgConfigModel[modelData.key] = text
                    }
                }

                CheckBoxType {
                    objectName: "cwgClient_clientHeaderProtectionEnabled"
                    Layout.fillWidth: true
                    enabled: false
                    text: qsTr("HeaderProtectionKey")
                    checked: CwgConfigModel.clientHeaderProtectionEnabled
                }

                Repeater {
                    model: root.versionThreeFields

                    CwgTextField {
                        required property var modelData

                        objectName: "cwgClient_" + modelData.key
                        Layout.fillWidth: true
                        headerText: modelData.header
                        rangeValidation: true
                        scroller: pageScroller
                        text: CwgConfigModel[modelData.key]
                        onEdited: text => CwgConfigModel[modelData.key] = text
                    }
                }

                CheckBoxType {
                    objectName: "cwgClient_clientRandomTrailers"
                    Layout.fillWidth: true
                    enabled: false
                    text: qsTr("RandomTrailers")
                    checked: CwgConfigModel.clientRandomTrailers
                }

                CheckBoxType {
                    objectName: "cwgClient_clientDisableCookies"
                    Layout.fillWidth: true
                    text: qsTr("DisableCookies")
                    checked: CwgConfigModel.clientDisableCookies
                    onCheckedChanged: if (checked !== CwgConfigModel.clientDisableCookies) CwgConfigModel.clientDisableCookies = checked
                }

                CascadeSettings {
                    objectName: "cwgClientCascade"
                    Layout.fillWidth: true
                    scroller: pageScroller
                    endpoint: CwgConfigModel.clientCascadeEndpoint
                    port: CwgConfigModel.clientCascadePort
                    endpointError: CwgConfigModel.fieldErrors.clientCascadeEndpoint ?? ""
                    portError: CwgConfigModel.fieldErrors.clientCascadePort ?? ""
                    endpointAsciiForm: CwgConfigModel.asciiForms.clientCascadeEndpoint ?? ""
                    endpointPlaceholder: CwgConfigModel.clientHostName
                    portPlaceholder: CwgConfigModel.clientPort
                    onEndpointEdited: text => CwgConfigModel.clientCascadeEndpoint = text
                    onPortEdited: text => CwgConfigModel.clientCascadePort = text
                }

                H2TextType {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    text: qsTr("Server settings")
                }

                Repeater {
                    model: root.serverFields

                    TextFieldType {
                        required property var modelData

                        objectName: "cwgClientServer_" + modelData.key
                        Layout.fillWidth: true
                        enabled: false
                        visible: modelData.shown === "all" || CwgConfigModel.isCwg2
                        headerText: modelData.header
                        text: CwgConfigModel[modelData.key]
                    }
                }

                ButtonType {
                    objectName: "cwgClientSaveButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    enabled: root.fieldsAcceptable
                    text: qsTr("Save")
                    onClicked: saveStep.saveClient(ProtocolEnum.Cwg)
                }
            }
        }
    }

}
