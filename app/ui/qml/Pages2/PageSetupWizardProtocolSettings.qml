import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import PageEnum 1.0
import ContainerProps 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The settings of the container about to be installed: transport and port,
// or, for the TLS proxy, its host name and certificate e-mail.
PageType {
    id: root

    property Item settingsItem: null

    SortFilterProxyModel {
        id: processedContainer

        sourceModel: ContainersModel
        filters: [
            ValueFilter {
                roleName: "isCurrentlyProcessed"
                value: true
            }
        ]
    }

    BackButtonType {
        id: backButton

        objectName: "protocolSettingsBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 16 + PageController.safeAreaTopMargin
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentHeight: content.implicitHeight + 16

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            spacing: 16

            Repeater {
                model: processedContainer

                ColumnLayout {
                    id: settingsBlock

                    required property int dockerContainer
                    required property string name
                    required property string description
                    required property string detailedDescription
                    required property bool isTProxy

                    readonly property int protocol: ContainerProps.defaultProtocol(dockerContainer)

                    Layout.fillWidth: true
                    spacing: 16

                    function fieldCheck(field, sanitize, isIncomplete, isValid, message) {
                        const cleaned = sanitize(field.text)
                        if (cleaned !== field.text) {
                            field.text = cleaned
                            field.textField.cursorPosition = cleaned.length
                        }
                        if (isIncomplete(field.text))
                            field.errorText = ""
                        else
                            field.errorText = isValid(field.text) ? "" : message
                    }

                    function install() {
                        if (isTProxy) {
                            hostnameField.errorText = ""
                            emailField.errorText = ""
                            emailField.text = TProxyConfigModel.sanitizeAcmeEmailFieldText(emailField.text)
                            if (!TProxyConfigModel.isValidHostname(hostnameField.text))
                                hostnameField.errorText = TProxyConfigModel.hostnameError(hostnameField.text)
                            if (!TProxyConfigModel.isValidAcmeEmail(emailField.text))
                                emailField.errorText = qsTr("Enter a valid email for the TLS certificate")
                            if (hostnameField.errorText !== "" || emailField.errorText !== "")
                                return
                            // The proxy always takes its own ports, whatever the hidden field held.
                            portField.text = TProxyConfigModel.defaultPort()
                            TProxyConfigModel.setHostname(hostnameField.text)
                            TProxyConfigModel.setAcmeEmail(emailField.text)
                            TProxyConfigModel.setPort(TProxyConfigModel.defaultPort())
                            TProxyConfigModel.setHttpPort(TProxyConfigModel.defaultHttpPort())
                        } else if (!portField.textField.acceptableInput) {
                            const type = ContainerProps.containerTypeToString(dockerContainer)
                            if (type !== "torwebsite" && type !== "ikev2") {
                                portField.errorText = qsTr("The port must be in the range of 1 to 65535")
                                return
                            }
                        }
                        PageController.goToPage(PageEnum.PageSetupWizardInstalling)
                        InstallController.install(dockerContainer, portField.text === "" ? 0 : parseInt(portField.text),
                                                  transportSelector.currentIndex, ServersUiController.processedServerId)
                    }

                    Component.onCompleted: {
                        if (InstallController.defaultPort(protocol) < 0)
                            portField.visible = false
                        else
                            portField.text = InstallController.getPortForInstall(protocol)
                        transportSelector.currentIndex = InstallController.defaultTransportProto(protocol)
                        portField.enabled = InstallController.defaultPortChangeable(protocol)
                        const transportChangeable = InstallController.defaultTransportProtoChangeable(protocol)
                        transportCaption.visible = transportChangeable
                        transportSelector.visible = transportChangeable
                        if (isTProxy)
                            portField.visible = false
                        root.settingsItem = settingsBlock
                    }
                    Component.onDestruction: {
                        if (root.settingsItem === settingsBlock)
                            root.settingsItem = null
                    }

                    HeaderType {
                        objectName: "protocolSettingsHeader"
                        Layout.fillWidth: true
                        headerText: qsTr("Installing %1").arg(settingsBlock.name)
                        descriptionText: settingsBlock.description
                    }

                    LinkButtonType {
                        objectName: "moreDetailedButton"
                        text: qsTr("More detailed")
                        onClicked: detailsSheet.open()
                    }

                    CaptionTextType {
                        id: transportCaption

                        text: qsTr("Network protocol")
                    }

                    TransportProtoSelector {
                        id: transportSelector

                        objectName: "transportSelector"
                        Layout.fillWidth: true
                    }

                    TextFieldType {
                        id: portField

                        objectName: "portField"
                        Layout.fillWidth: true
                        headerText: qsTr("Port")
                        invalidText: qsTr("Port must be between 1 and 65535")
                        textField.maximumLength: 5
                        textField.validator: IntValidator {
                            bottom: 1
                            top: 65535
                        }
                    }

                    TextFieldType {
                        id: hostnameField

                        objectName: "hostnameField"
                        Layout.fillWidth: true
                        visible: settingsBlock.isTProxy
                        headerText: qsTr("Hostname")
                        placeholderText: "vpn.example.com"
                        // Taken as typed; an internationalised name shows the
                        // ASCII form the certificate will be issued for.
                        fieldError: TProxyConfigModel.hostnameError(text)
                        helperText: TProxyConfigModel.hostnameAsciiForm(text) !== ""
                                    ? qsTr("Will be saved as %1").arg(TProxyConfigModel.hostnameAsciiForm(text)) : ""
                    }

                    TextFieldType {
                        id: emailField

                        objectName: "acmeEmailField"
                        Layout.fillWidth: true
                        visible: settingsBlock.isTProxy
                        headerText: qsTr("ACME email")
                        placeholderText: "admin@example.com"
                        textField.onTextEdited: settingsBlock.fieldCheck(emailField,
                                                                         TProxyConfigModel.sanitizeAcmeEmailFieldText,
                                                                         TProxyConfigModel.isAcmeEmailTypingIncomplete,
                                                                         TProxyConfigModel.isValidAcmeEmail,
                                                                         qsTr("Enter a valid email for the TLS certificate"))
                    }

                    CaptionTextType {
                        Layout.fillWidth: true
                        visible: settingsBlock.isTProxy
                        color: CorvaneStyle.color.textAccent
                        text: qsTr("Needs a DNS A record and free, internet-reachable ports 443 (HTTPS) and 80 (ACME). If either port is busy or blocked, the proxy will not work. Classic Telegram MTProxy links will not work.")
                    }

                    SheetType {
                        id: detailsSheet

                        objectName: "detailsSheet"
                        expandedHeight: root.height * 0.9

                        ColumnLayout {
                            width: parent ? parent.width : 0
                            spacing: 16

                            BackButtonType {
                                objectName: "detailsBackButton"
                                Layout.leftMargin: 8
                                accessibleName: qsTr("Back")
                                backButtonImage: "qrc:/images/controls/arrow-left.svg"
                                backButtonFunction: function () {
                                    detailsSheet.close()
                                }
                            }

                            H2TextType {
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                text: settingsBlock.name
                            }

                            BodyTextType {
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                Layout.rightMargin: 16
                                textFormat: Text.MarkdownText
                                text: settingsBlock.detailedDescription
                            }

                            ButtonType {
                                objectName: "detailsCloseButton"
                                Layout.fillWidth: true
                                Layout.margins: 16
                                text: qsTr("Close")
                                onClicked: detailsSheet.close()
                            }
                        }
                    }
                }
            }
        }
    }

    BottomBarType {
        id: bottomBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ButtonType {
            objectName: "installButton"
            Layout.fillWidth: true
            enabled: root.settingsItem !== null && root.fieldsAcceptable
            text: qsTr("Install")
            onClicked: root.settingsItem.install()
        }
    }
}
