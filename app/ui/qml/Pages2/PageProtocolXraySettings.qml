import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import ProtocolEnum 1.0
import "../Controls2"
import "../Components"
import "../Config"

// The Xray container's server settings: the port and one entry per group.
// Stays under the sub-pages, so it also answers the server's key question
// for a save made on one of them.
PageType {
    id: root

    property string portText: XrayConfigModel.port
    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    focusOnActivation: false

    XrayLabels {
        id: labels
    }

    Connections {
        target: InstallController

        function onXrayKeyMigrationNeedsConfirm(message) {
            PageController.showBusyIndicator(false)
            Dialogs.askQuestion(qsTr("Recreate XRay with new keys?"), message, qsTr("Continue"), qsTr("Cancel"),
                                function () {
                                    InstallController.updateServerConfig(ServersUiController.processedServerId,
                                                                         ServersUiController.processedContainerIndex,
                                                                         ProtocolEnum.Xray, true, true)
                                }, function () {
                                    // The installing page has no way back of its own: the
                                    // user returns here with the edits still pending.
                                    const view = root.stackView
                                    if (view && view.currentItem && view.currentItem.objectName
                                            === "qrc:/ui/qml/Pages2/PageSetupWizardInstalling.qml")
                                        PageController.closePage()
                                })
        }
    }

    XrayPageFrame {
        id: frame

        namePrefix: "xraySettings"
        title: qsTr("XRay VLESS settings")
        actionButtonImage: root.hasWriteAccess ? "qrc:/images/controls/more-vertical.svg" : ""
        pendingPort: root.portText
        portRequired: true
        onActionClicked: PageController.goToPage(PageEnum.PageProtocolXraySnapshots)

        LinkButtonType {
            objectName: "xraySettingsMoreLink"
            text: qsTr("More about settings")
            onClicked: GC.openLink("https://xtls.github.io/en/config/")
        }

        TextFieldType {
            id: portField

            objectName: "xraySettingsPortField"
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            headerText: qsTr("Port")
            placeholderText: XrayConfigModel.portDefault()
            checkEmptyText: true
            text: root.portText
            fieldError: text === "" ? "" : XrayConfigModel.portError(text)
            invalidText: qsTr("Port must be between 1 and 65535")
            textField.maximumLength: 5
            textField.inputMethodHints: Qt.ImhDigitsOnly
            textField.validator: RegularExpressionValidator {
                regularExpression: /^$|^([0-9]{1,4}|[0-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])$/
            }
            textField.onActiveFocusChanged: {
                if (textField.activeFocus && text === "" && XrayConfigModel.port !== "")
                    text = XrayConfigModel.port
            }
            textField.onTextEdited: {
                errorText = ""
                root.portText = text
                XrayConfigModel.port = text
            }
            textField.onEditingFinished: {
                if (text === "") {
                    checkEmpty()
                    return
                }
                const number = parseInt(text, 10)
                const port = String(isNaN(number) ? 1 : Math.min(Math.max(number, 1), 65535))
                text = port
                root.portText = port
                if (XrayConfigModel.port !== port)
                    XrayConfigModel.port = port
            }

            Connections {
                target: XrayConfigModel

                function onChanged() {
                    if (portField.textField.activeFocus || portField.text === XrayConfigModel.port)
                        return
                    root.portText = XrayConfigModel.port
                    portField.text = XrayConfigModel.port
                }
            }
        }

        ListItemType {
            objectName: "xraySettingsTransportItem"
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            text: qsTr("Transport")
            subtitle: labels.transportText
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            onClicked: PageController.goToPage(PageEnum.PageProtocolXrayTransportSettings)
        }

        ListItemType {
            objectName: "xraySettingsSecurityItem"
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            text: qsTr("Security")
            subtitle: labels.securityText
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            onClicked: PageController.goToPage(PageEnum.PageProtocolXraySecuritySettings)
        }

        ListItemType {
            objectName: "xraySettingsFlowItem"
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            text: qsTr("Flow")
            subtitle: labels.flowText
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            onClicked: PageController.goToPage(PageEnum.PageProtocolXrayFlowSettings)
        }

        ButtonType {
            objectName: "xraySettingsResetButton"
            Layout.fillWidth: true
            visible: root.hasWriteAccess
            variant: ButtonType.Variant.Destructive
            destructive: true
            text: qsTr("Reset settings")
            onClicked: Dialogs.askQuestion(qsTr("Reset settings?"), qsTr("All XRay settings will be restored to defaults."),
                                           qsTr("Reset"), qsTr("Cancel"), function () {
                                               PageController.showNotificationMessage(
                                                   qsTr("Settings were reset to defaults. Tap Save to apply them on the server."))
                                               XrayConfigModel.resetToDefaults()
                                           }, function () {})
        }
    }
}
