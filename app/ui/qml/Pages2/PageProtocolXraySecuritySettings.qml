import QtQuick
import QtQuick.Layouts
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The Xray security: none, TLS or REALITY, with their fields.
PageType {
    id: root

    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    XrayLabels {
        id: labels
    }

    XrayPageFrame {
        namePrefix: "xraySecurity"
        title: qsTr("Security")

        ColumnLayout {
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            spacing: 12

            Repeater {
                model: [{ "word": "none", "label": qsTr("None") }, { "word": "tls", "label": qsTr("TLS") },
                    { "word": "reality", "label": qsTr("Reality") }]

                RadioItemType {
                    required property var modelData

                    objectName: "xraySecurity_" + modelData.word
                    Layout.fillWidth: true
                    text: modelData.label
                    enabled: modelData.word !== "reality" || labels.realityAllowed
                    checked: labels.effectiveSecurity === modelData.word
                    onClicked: {
                        if (XrayConfigModel.security !== modelData.word)
                            XrayConfigModel.security = modelData.word
                        checked = Qt.binding(() => labels.effectiveSecurity === modelData.word)
                    }
                }
            }

            CaptionTextType {
                objectName: "xraySecurityRealityNote"
                Layout.fillWidth: true
                visible: !labels.realityAllowed
                text: qsTr("REALITY is not supported with the mKCP transport. Use None or TLS.")
            }

            XrayOptionDropDown {
                objectName: "xraySecurityAlpn"
                Layout.fillWidth: true
                visible: labels.effectiveSecurity === "tls"
                descriptionText: qsTr("ALPN")
                options: XrayConfigModel.alpnOptions()
                value: XrayConfigModel.alpn
                onChosen: text => XrayConfigModel.alpn = text
            }

            XrayOptionDropDown {
                objectName: "xraySecurityFingerprint"
                Layout.fillWidth: true
                visible: (labels.effectiveSecurity === "tls" && XrayConfigModel.transport !== "mkcp")
                         || labels.effectiveSecurity === "reality"
                descriptionText: qsTr("Fingerprint")
                options: XrayConfigModel.fingerprintOptions()
                value: XrayConfigModel.fingerprint
                onChosen: text => XrayConfigModel.fingerprint = text
            }

            TextFieldType {
                objectName: "xraySecuritySni"
                Layout.fillWidth: true
                visible: labels.effectiveSecurity === "tls" || labels.effectiveSecurity === "reality"
                headerText: qsTr("Server Name (SNI)")
                text: XrayConfigModel.sni
                fieldError: XrayConfigModel.isValidSni(text) ? "" : qsTr("Enter a valid IP address or domain name")
                textField.validator: RegularExpressionValidator {
                    regularExpression: /[A-Za-z0-9._\-]*/
                }
                textField.onTextEdited: {
                    errorText = ""
                    XrayConfigModel.sni = text
                }
                textField.onEditingFinished: {
                    const sni = text.trim()
                    text = sni
                    XrayConfigModel.sni = sni
                    errorText = XrayConfigModel.isValidSni(sni) ? "" : qsTr("Enter a valid IP address or domain name")
                }
            }
        }
    }
}
