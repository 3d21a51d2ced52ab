import QtQuick
import QtQuick.Layouts
import ProtocolEnum 1.0
import "../Controls2"
import "../Components"

// The CWG container on the server: every configuration issued from it follows.
PageType {
    id: root

    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    // Which fields a container of each version shows: "all", "v2" (version 2
    // and later) or "v3".
    readonly property var parameterFields: [
        { key: "serverJunkPacketCount", header: qsTr("Jc - Junk packet count"), shown: "all", range: false },
        { key: "serverJunkPacketMinSize", header: qsTr("Jmin - Junk packet minimum size"), shown: "all", range: false },
        { key: "serverJunkPacketMaxSize", header: qsTr("Jmax - Junk packet maximum size"), shown: "all", range: false },
        { key: "serverInitPacketJunkSize", header: qsTr("S1 - Init packet junk size"), shown: "all", range: false },
        { key: "serverResponsePacketJunkSize", header: qsTr("S2 - Response packet junk size"), shown: "all", range: false },
        { key: "serverCookieReplyPacketJunkSize", header: qsTr("S3 - Cookie reply packet junk size"), shown: "v2", range: false },
        { key: "serverTransportPacketJunkSize", header: qsTr("S4 - Transport packet junk size"), shown: "v2", range: false },
        { key: "serverInitPacketMagicHeader", header: qsTr("H1 - Init packet magic header"), shown: "all", range: true },
        { key: "serverResponsePacketMagicHeader", header: qsTr("H2 - Response packet magic header"), shown: "all", range: true },
        { key: "serverUnderloadPacketMagicHeader", header: qsTr("H3 - Underload packet magic header"), shown: "all", range: true },
        { key: "serverTransportPacketMagicHeader", header: qsTr("H4 - Transport packet magic header"), shown: "all", range: true },
        { key: "serverSpecialJunk1", header: qsTr("I1 - Special junk 1"), shown: "all", range: false },
        { key: "serverSpecialJunk2", header: qsTr("I2 - Special junk 2"), shown: "all", range: false },
        { key: "serverSpecialJunk3", header: qsTr("I3 - Special junk 3"), shown: "all", range: false },
        { key: "serverSpecialJunk4", header: qsTr("I4 - Special junk 4"), shown: "all", range: false },
        { key: "serverSpecialJunk5", header: qsTr("I5 - Special junk 5"), shown: "all", range: false }
    ]
    readonly property var versionThreeFields: [
        { key: "serverContentPaddingAddition", header: qsTr("ContentPaddingAddition - Content padding addition") },
        { key: "serverRekeyAfterTime", header: qsTr("RekeyAfterTime - Rekey after time") },
        { key: "serverRekeyTimeout", header: qsTr("RekeyTimeout - Rekey timeout") },
        { key: "serverRejectAfterTime", header: qsTr("RejectAfterTime - Reject after time") },
        { key: "serverKeepaliveTimeout", header: qsTr("KeepaliveTimeout - Keepalive timeout") },
        { key: "serverMaxHandshakeAttempts", header: qsTr("MaxHandshakeAttempts - Max handshake attempts") }
    ]

    function isShown(shown) {
        if (shown === "v2")
            return CwgConfigModel.isCwg2
        if (shown === "v3")
            return CwgConfigModel.isCwg3
        return true
    }

    function sizeOf(text) {
        const value = parseInt(text, 10)
        return isNaN(value) ? 0 : value
    }

    function save() {
        if (root.hasWriteAccess) {
            // Headers that differ only in blanks are the same header.
            if (CwgConfigModel.isHeadersEqual(CwgConfigModel.serverUnderloadPacketMagicHeader.trim(),
                                              CwgConfigModel.serverTransportPacketMagicHeader.trim(),
                                              CwgConfigModel.serverResponsePacketMagicHeader.trim(),
                                              CwgConfigModel.serverInitPacketMagicHeader.trim())) {
                PageController.showErrorMessage(qsTr("The values of the H1-H4 fields must be unique"))
                return
            }
            if (CwgConfigModel.isPacketSizeEqual(sizeOf(CwgConfigModel.serverInitPacketJunkSize),
                                                 sizeOf(CwgConfigModel.serverResponsePacketJunkSize),
                                                 sizeOf(CwgConfigModel.serverCookieReplyPacketJunkSize),
                                                 sizeOf(CwgConfigModel.serverTransportPacketJunkSize))) {
                PageController.showErrorMessage(qsTr("The value of the field S1 + message initiation size (148) must not equal S2 + message response size (92) + S3 + cookie reply size (64) + S4 + transport packet size (32)"))
                return
            }
        }
        saveStep.saveServer(ProtocolEnum.Cwg)
    }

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
            objectName: "cwgSettingsBack"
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
                    objectName: "cwgSettingsHeader"
                    Layout.fillWidth: true
                    headerText: qsTr("CorvaneWG settings")
                }

                TextFieldType {
                    id: subnetField

                    objectName: "cwgSubnetAddress"
                    Layout.fillWidth: true
                    enabled: root.hasWriteAccess
                    headerText: qsTr("VPN address subnet")
                    checkEmptyText: true
                    text: CwgConfigModel.subnetAddress
                    textField.onTextEdited: CwgConfigModel.subnetAddress = textField.text
                }

                TextFieldType {
                    id: portField

                    objectName: "cwgPort"
                    Layout.fillWidth: true
                    enabled: root.hasWriteAccess
                    headerText: qsTr("Port")
                    checkEmptyText: true
                    text: CwgConfigModel.port
                    fieldError: CwgConfigModel.fieldErrors.port ?? ""
                    invalidText: qsTr("Port must be between 1 and 65535")
                    textField.maximumLength: 5
                    textField.validator: IntValidator {
                        bottom: 1
                        top: 65535
                    }
                    textField.onTextEdited: CwgConfigModel.port = textField.text
                }

                Repeater {
                    id: parameterRepeater

                    model: root.parameterFields

                    CwgTextField {
                        required property var modelData

                        objectName: "cwg_" + modelData.key
                        Layout.fillWidth: true
                        visible: root.isShown(modelData.shown)
                        headerText: modelData.header
                        rangeValidation: modelData.range
                        scroller: pageScroller
                        text: CwgConfigModel[modelData.key]
                        onEdited: text => CwgConfigModel[modelData.key] = text
                    }
                }

                CheckBoxType {
                    objectName: "cwg_serverHeaderProtectionEnabled"
                    Layout.fillWidth: true
                    visible: CwgConfigModel.isCwg3
                    text: qsTr("HeaderProtectionKey")
                    checked: CwgConfigModel.serverHeaderProtectionEnabled
                    onCheckedChanged: if (checked !== CwgConfigModel.serverHeaderProtectionEnabled) CwgConfigModel.serverHeaderProtectionEnabled = checked
                }

                Repeater {
                    model: root.versionThreeFields

                    CwgTextField {
                        required property var modelData

                        objectName: "cwg_" + modelData.key
                        Layout.fillWidth: true
                        visible: CwgConfigModel.isCwg3
                        headerText: modelData.header
                        rangeValidation: true
                        scroller: pageScroller
                        text: CwgConfigModel[modelData.key]
                        onEdited: text => CwgConfigModel[modelData.key] = text
                    }
                }

                CheckBoxType {
                    objectName: "cwg_serverRandomTrailers"
                    Layout.fillWidth: true
                    visible: CwgConfigModel.isCwg3
                    text: qsTr("RandomTrailers")
                    checked: CwgConfigModel.serverRandomTrailers
                    onCheckedChanged: if (checked !== CwgConfigModel.serverRandomTrailers) CwgConfigModel.serverRandomTrailers = checked
                }

                CheckBoxType {
                    objectName: "cwg_serverDisableCookies"
                    Layout.fillWidth: true
                    visible: CwgConfigModel.isCwg3
                    text: qsTr("DisableCookies")
                    checked: CwgConfigModel.serverDisableCookies
                    onCheckedChanged: if (checked !== CwgConfigModel.serverDisableCookies) CwgConfigModel.serverDisableCookies = checked
                }

                CascadeSettings {
                    objectName: "cwgCascade"
                    Layout.fillWidth: true
                    enabled: root.hasWriteAccess
                    warningVisible: true
                    scroller: pageScroller
                    endpoint: CwgConfigModel.cascadeEndpoint
                    port: CwgConfigModel.cascadePort
                    endpointError: CwgConfigModel.fieldErrors.cascadeEndpoint ?? ""
                    portError: CwgConfigModel.fieldErrors.cascadePort ?? ""
                    endpointAsciiForm: CwgConfigModel.asciiForms.cascadeEndpoint ?? ""
                    endpointPlaceholder: ServersUiController.serverHostName(ServersUiController.processedServerId)
                    portPlaceholder: CwgConfigModel.port
                    onEndpointEdited: text => CwgConfigModel.cascadeEndpoint = text
                    onPortEdited: text => CwgConfigModel.cascadePort = text
                }

                ButtonType {
                    objectName: "cwgSaveButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    enabled: root.fieldsAcceptable
                    text: qsTr("Save")
                    onClicked: root.save()
                }
            }
        }
    }
}
