import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import ProtocolEnum 1.0
import Style 1.0
import "../Config"
import "../Components"
import "../Controls2"
import "../Controls2/TextTypes"

// The TProxy container: the live-state cycle of the MTProto proxy pages with
// a host name and an ACME e-mail in place of their fields.
PageType {
    id: root

    readonly property var configModel: TProxyConfigModel
    readonly property string webHost: "https://t.me"
    readonly property string projectUrl: "https://github.com/tproxy/tproxy"
    readonly property string lockedText: qsTr("Settings locked: connection timed out (error code %1). Re-open the page to retry.")

    property int containerStatus: 1
    property int statusErrorCode: 0
    property bool isCheckingStatus: false
    property bool isFetchingSecret: false
    property bool isUpdating: false
    property bool remoteOperationBusy: false
    readonly property bool pageBusy: isCheckingStatus || isFetchingSecret || isUpdating || remoteOperationBusy
    readonly property bool fieldsEditable: configModel.isEnabled && containerStatus === 1 && !pageBusy
    readonly property bool networkBlocked: !NetworkReachability.hasInternetAccess
    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    property string savedHostname: ""
    property string savedCarrierMode: configModel.carrierModeHttps()
    property string savedWorkers: configModel.defaultWorkers()

    // From the loaded editor, so that an error before any save puts back
    // what the server runs rather than empty values.
    property bool rollbackEnabled: true
    property int rollbackStatus: 1
    property string rollbackHostname: ""
    property string rollbackAcmeEmail: ""
    property string rollbackSecret: ""
    property bool pendingUpdateAfterEnable: false

    property bool created: false
    property bool wasShown: false
    property bool refreshScheduled: false
    property bool overlayRequested: false

    readonly property string linkHost: savedHostname !== "" ? savedHostname : configModel.hostname
    readonly property bool linkKnown: linkHost !== "" && configModel.secret !== ""
    readonly property string webLink: configModel.tmeLink !== "" ? configModel.tmeLink
                                      : linkKnown ? webHost + "/webproxy?server=" + linkHost + "&secret=" + configModel.secret : ""
    readonly property string appLink: configModel.tgLink !== "" ? configModel.tgLink
                                      : linkKnown ? "tg://webproxy?server=" + linkHost + "&secret=" + configModel.secret : ""

    function readSavedValues() {
        savedHostname = configModel.getHostname()
        savedCarrierMode = configModel.getCarrierMode()
        savedWorkers = configModel.getWorkers()
    }

    function updateOverlay() {
        if (!wasShown)
            return
        if (overlayRequested !== pageBusy) {
            overlayRequested = pageBusy
            PageController.showBusyIndicator(pageBusy)
        }
        if (visible)
            PageController.disableControls(pageBusy)
    }

    function scheduleStatusRefresh() {
        if (refreshScheduled)
            return
        refreshScheduled = true
        Qt.callLater(runStatusRefresh)
    }

    function runStatusRefresh() {
        if (!refreshScheduled)
            return
        refreshScheduled = false
        if (networkBlocked) {
            isCheckingStatus = false
            return
        }
        isCheckingStatus = true
        InstallController.refreshContainerStatus(ServersUiController.processedServerId, ServersUiController.processedContainerIndex)
    }

    function pageShown() {
        if (wasShown)
            return
        wasShown = true
        PageController.disableControls(pageBusy)
        if (!networkBlocked)
            isCheckingStatus = true
        updateOverlay()
        scheduleStatusRefresh()
    }

    function pageHidden() {
        wasShown = false
        refreshScheduled = false
        isCheckingStatus = false
        isFetchingSecret = false
        statusErrorCode = 0
        PageController.disableControls(false)
        if (overlayRequested) {
            overlayRequested = false
            PageController.showBusyIndicator(false)
        }
    }

    function scheduleUpdate() {
        Qt.callLater(function() {
            InstallController.updateServerConfig(ServersUiController.processedServerId, ServersUiController.processedContainerIndex, ProtocolEnum.TProxy, false)
        })
    }

    function toggleEnabled(enabled) {
        if (enabled === configModel.isEnabled)
            return
        rollbackEnabled = configModel.isEnabled
        rollbackStatus = containerStatus
        rollbackSecret = configModel.secret
        configModel.setEnabled(enabled)
        isUpdating = true
        pendingUpdateAfterEnable = enabled
        InstallController.setContainerEnabled(ServersUiController.processedServerId, ServersUiController.processedContainerIndex, enabled)
    }

    function save() {
        if (networkBlocked) {
            PageController.showErrorMessage(qsTr("No internet connection. Connect to the internet to change TProxy settings."))
            return
        }
        emailField.text = configModel.sanitizeAcmeEmailFieldText(emailField.text)
        let ok = true
        if (!configModel.isValidHostname(hostnameField.text)) {
            hostnameField.errorText = configModel.hostnameError(hostnameField.text)
            ok = false
        }
        if (!configModel.isValidAcmeEmail(emailField.text)) {
            emailField.errorText = qsTr("Enter a valid email for the TLS certificate")
            ok = false
        }
        if (!ok)
            return
        rollbackHostname = configModel.getHostname()
        rollbackAcmeEmail = configModel.getAcmeEmail()
        rollbackSecret = configModel.secret
        configModel.setHostname(hostnameField.text)
        configModel.setAcmeEmail(emailField.text)
        configModel.setPort(configModel.defaultPort())
        configModel.setHttpPort(configModel.defaultHttpPort())
        configModel.setWorkers(configModel.sanitizeWorkersFieldText(workersField.text))
        isUpdating = true
        scheduleUpdate()
    }

    onPageBusyChanged: updateOverlay()
    onVisibleChanged: {
        if (!created)
            return
        if (visible)
            pageShown()
        else
            pageHidden()
    }

    // A page dropped with the whole stack gets no visibility change: it must
    // not leave the overlay or the navigation lock behind.
    Component.onDestruction: {
        if (wasShown)
            pageHidden()
    }

    Component.onCompleted: {
        readSavedValues()
        rollbackHostname = configModel.getHostname()
        rollbackAcmeEmail = configModel.getAcmeEmail()
        Qt.callLater(function() {
            root.created = true
            if (root.visible)
                root.pageShown()
        })
    }

    // What the page showed before the step that failed.
    function restoreAfterFailure() {
        root.isUpdating = false
        root.isFetchingSecret = false
        root.pendingUpdateAfterEnable = false
        if (!root.visible)
            return
        root.containerStatus = root.rollbackStatus
        root.configModel.setEnabled(root.rollbackEnabled)
        root.configModel.setHostname(root.rollbackHostname)
        root.configModel.setAcmeEmail(root.rollbackAcmeEmail)
        root.configModel.setCarrierMode(root.savedCarrierMode)
        root.configModel.setWorkers(root.savedWorkers)
        if (root.rollbackSecret !== "")
            root.configModel.setSecret(root.rollbackSecret)
    }

    Connections {
        target: NetworkReachability
        function onHasInternetAccessChanged() {
            if (root.visible && !root.networkBlocked)
                root.scheduleStatusRefresh()
        }
    }

    Connections {
        target: InstallController

        function onContainerStatusRefreshed(status, errorCode) {
            if (!root.visible) {
                root.isCheckingStatus = false
                return
            }
            root.containerStatus = status
            root.statusErrorCode = errorCode
            if (status === 3 && errorCode !== 0)
                PageController.showNotificationMessage(root.lockedText.arg(errorCode))
            root.readSavedValues()
            if (status === 1) {
                root.configModel.setEnabled(true)
                root.isFetchingSecret = true
                root.isCheckingStatus = false
                InstallController.fetchContainerSecret(ServersUiController.processedServerId, ServersUiController.processedContainerIndex)
            } else {
                root.isCheckingStatus = false
                root.isFetchingSecret = false
                if (status === 2)
                    root.configModel.setEnabled(false)
            }
        }

        function onContainerSecretFetched(secret) {
            root.isFetchingSecret = false
            if (!root.visible)
                return
            if (secret !== "")
                root.configModel.validateAndSetSecret(secret)
        }

        function onSetContainerEnabledFinished(enabled) {
            if (!root.visible) {
                root.isUpdating = false
                root.pendingUpdateAfterEnable = false
                return
            }
            if (enabled && root.pendingUpdateAfterEnable) {
                root.pendingUpdateAfterEnable = false
                root.scheduleUpdate()
                return
            }
            root.isUpdating = false
            root.containerStatus = enabled ? 1 : 2
            PageController.showNotificationMessage(enabled ? qsTr("TProxy started") : qsTr("TProxy stopped"))
        }

        function onUpdateContainerFinished(message, closePage) {
            root.isUpdating = false
            if (!root.visible)
                return
            root.containerStatus = 1
            root.readSavedValues()
            PageController.showNotificationMessage(message)
        }

        function onInstallationErrorOccurred(errorCode) {
            root.restoreAfterFailure()
        }

        // A service that did not start is reported with its log lines.
        function onInstallationFailedWithDetail(message) {
            root.restoreAfterFailure()
        }

        function onServerIsBusy(busy) {
            root.remoteOperationBusy = busy
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BackButtonType {
            objectName: "tProxyBackButton"
            Layout.topMargin: 16
        }

        H1TextType {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTr("TProxy settings")
        }

        LinkButtonType {
            objectName: "tProxyReadMoreButton"
            Layout.leftMargin: 16
            text: qsTr("Read more about Telegram WEB proxy")
            onClicked: GC.openLink(root.projectUrl)
        }

        CaptionTextType {
            objectName: "tProxyNoInternetText"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.networkBlocked
            text: qsTr("No internet connection. Connect to the internet to change TProxy settings.")
            color: CorvaneStyle.color.statusDestructive
        }

        TabsType {
            id: tabs

            objectName: "tProxyTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            enabled: !root.pageBusy

            TabButtonType {
                objectName: "tProxyConnectionTab"
                text: qsTr("Connection")
            }
            TabButtonType {
                objectName: "tProxySettingsTab"
                text: qsTr("Settings")
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            enabled: !root.pageBusy

            FlickableType {
                objectName: "tProxyConnectionFlickable"
                contentHeight: connectionColumn.implicitHeight + 32
                clip: true

                ColumnLayout {
                    id: connectionColumn

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 16
                    y: 16
                    spacing: 12

                    BodyTextType {
                        Layout.fillWidth: true
                        text: qsTr("Use Telegram WEB proxy link")
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        BodyTextType {
                            objectName: "tProxyWebLink"
                            Layout.fillWidth: true
                            wrapMode: Text.WrapAnywhere
                            text: root.configModel.secret !== "" ? root.webLink : qsTr("Set a hostname first")
                        }
                        IconButtonType {
                            objectName: "tProxyWebLinkCopyButton"
                            visible: root.configModel.secret !== ""
                            imageSource: "qrc:/images/controls/copy.svg"
                            accessibleName: qsTr("Copy")
                            onClicked: {
                                GC.copyToClipBoard(root.webLink)
                                PageController.showNotificationMessage(qsTr("Copied"))
                            }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        visible: root.configModel.secret !== ""
                        BodyTextType {
                            objectName: "tProxyAppLink"
                            Layout.fillWidth: true
                            wrapMode: Text.WrapAnywhere
                            text: root.appLink
                        }
                        ButtonType {
                            objectName: "tProxyQrButton"
                            variant: ButtonType.Variant.Secondary
                            size: ButtonType.Size.Small
                            text: qsTr("QR")
                            onClicked: {
                                ExportController.generateQrFromStringRaw(root.appLink)
                                PageController.goToShareConnectionPage(qsTr("Telegram connection link"), qsTr("TProxy WEB proxy link"), "", "", "")
                            }
                        }
                        IconButtonType {
                            objectName: "tProxyAppLinkCopyButton"
                            imageSource: "qrc:/images/controls/copy.svg"
                            accessibleName: qsTr("Copy")
                            onClicked: {
                                GC.copyToClipBoard(root.appLink)
                                PageController.showNotificationMessage(qsTr("Copied"))
                            }
                        }
                    }

                    BodyTextType {
                        Layout.fillWidth: true
                        text: qsTr("Or enter the proxy details manually.")
                    }

                    CopyableValueRow {
                        objectName: "tProxyHostRow"
                        Layout.fillWidth: true
                        visible: root.configModel.secret !== ""
                        label: qsTr("Host")
                        value: root.linkHost
                        copiedText: qsTr("Copied")
                    }
                    CopyableValueRow {
                        objectName: "tProxySecretRow"
                        Layout.fillWidth: true
                        visible: root.configModel.secret !== ""
                        label: qsTr("Secret")
                        value: root.configModel.secret
                        copiedText: qsTr("Copied")
                    }

                    LinkButtonType {
                        objectName: "tProxyHowToButton"
                        text: qsTr("How to do it")
                        onClicked: GC.openLink(root.projectUrl)
                    }

                    CaptionTextType {
                        Layout.fillWidth: true
                        color: CorvaneStyle.color.textSecondary
                        text: qsTr("Needs a WEB-capable Telegram client (Desktop proof of concept). Classic MTProxy links will not work.")
                    }

                    ButtonType {
                        objectName: "tProxyDeleteButton"
                        Layout.fillWidth: true
                        visible: root.hasWriteAccess
                        destructive: true
                        text: qsTr("Delete TProxy")
                        onClicked: Dialogs.askQuestion(qsTr("Remove %1 from server?").arg("TProxy"),
                                                       qsTr("The proxy will be stopped and all users will lose access."),
                                                       qsTr("Continue"), qsTr("Cancel"),
                                                       function() {
                                                           PageController.goToPage(PageEnum.PageDeinstalling)
                                                           InstallController.removeContainer(ServersUiController.processedServerId, ServersUiController.processedContainerIndex)
                                                       }, function() {})
                    }
                }
            }

            FlickableType {
                objectName: "tProxySettingsFlickable"
                contentHeight: settingsColumn.implicitHeight + 32
                clip: true

                ColumnLayout {
                    id: settingsColumn

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 16
                    y: 16
                    spacing: 12

                    SwitchRowType {
                        objectName: "tProxyEnableSwitch"
                        Layout.fillWidth: true
                        text: qsTr("Enable TProxy")
                        checked: root.configModel.isEnabled
                        enabled: root.containerStatus !== 0 && root.containerStatus !== 3 && !root.pageBusy && !root.networkBlocked
                        onToggled: {
                            root.toggleEnabled(checked)
                            checked = Qt.binding(function() { return root.configModel.isEnabled })
                        }
                    }

                    CaptionTextType {
                        objectName: "tProxyLockNote"
                        Layout.fillWidth: true
                        visible: !root.fieldsEditable && !root.pageBusy
                        color: CorvaneStyle.color.textSecondary
                        text: root.containerStatus === 1 || root.containerStatus === 2
                              ? qsTr("Enable TProxy to edit settings")
                              : root.statusErrorCode !== 0 ? root.lockedText.arg(root.statusErrorCode)
                                                           : qsTr("Cannot reach the server — settings are unavailable")
                    }

                    TextFieldType {
                        id: hostnameField

                        objectName: "tProxyHostnameField"
                        Layout.fillWidth: true
                        enabled: root.fieldsEditable
                        headerText: qsTr("Hostname")
                        placeholderText: "proxy.example.com"
                        text: root.configModel.hostname
                        // Taken as typed: the editor says what is wrong, and an
                        // internationalised name shows the ASCII form the
                        // certificate will be issued for before it is saved.
                        readonly property string asciiForm: root.configModel.hostnameAsciiForm(text)
                        fieldError: root.configModel.hostnameError(text)
                        helperText: asciiForm !== "" ? qsTr("Will be saved as %1").arg(asciiForm)
                                                     : qsTr("Required. Point a DNS A record at this server. Do not put a CDN in front.")
                        textField.onEditingFinished: {
                            if (fieldError === "")
                                root.configModel.setHostname(textField.text)
                        }
                    }

                    TextFieldType {
                        id: emailField

                        objectName: "tProxyEmailField"
                        Layout.fillWidth: true
                        enabled: root.fieldsEditable
                        headerText: qsTr("ACME email")
                        placeholderText: "admin@example.com"
                        text: root.configModel.acmeEmail
                        helperText: qsTr("Used by Caddy to issue a Let's Encrypt certificate.")
                        textField.onTextEdited: {
                            const clean = root.configModel.sanitizeAcmeEmailFieldText(textField.text)
                            if (clean !== textField.text) {
                                textField.text = clean
                                textField.cursorPosition = clean.length
                            }
                            if (!root.configModel.isAcmeEmailTypingIncomplete(clean) && !root.configModel.isValidAcmeEmail(clean))
                                errorText = qsTr("Enter a valid email for the TLS certificate")
                        }
                        textField.onEditingFinished: {
                            const clean = root.configModel.sanitizeAcmeEmailFieldText(textField.text)
                            textField.text = clean
                            if (!root.configModel.isValidAcmeEmail(clean))
                                errorText = qsTr("Enter a valid email for the TLS certificate")
                            else
                                root.configModel.setAcmeEmail(clean)
                        }
                    }

                    DropDownType {
                        id: carrierDropDown

                        objectName: "tProxyCarrierModeDropDown"
                        Layout.fillWidth: true
                        enabled: root.fieldsEditable
                        descriptionText: qsTr("Carrier mode")
                        headerText: qsTr("Carrier mode")
                        text: root.configModel.carrierModeLabel(root.configModel.carrierMode)
                        drawerHeight: (Window.window ? Window.window.height : 680) * 0.45
                        listView: ColumnLayout {
                            Repeater {
                                model: ["https", "https-lanes", "websocket", "websocket-lanes"]
                                delegate: ButtonType {
                                    required property string modelData
                                    objectName: "tProxyCarrier_" + modelData
                                    Layout.fillWidth: true
                                    variant: ButtonType.Variant.Secondary
                                    text: root.configModel.carrierModeLabel(modelData)
                                    rightImageSource: root.configModel.carrierMode === modelData ? "qrc:/images/controls/check.svg" : ""
                                    onClicked: {
                                        root.configModel.setCarrierMode(modelData)
                                        carrierDropDown.close()
                                    }
                                }
                            }
                        }
                    }

                    TextFieldType {
                        id: workersField

                        objectName: "tProxyWorkersField"
                        Layout.fillWidth: true
                        enabled: root.fieldsEditable
                        headerText: qsTr("MTProxy workers")
                        placeholderText: root.configModel.defaultWorkers()
                        text: root.configModel.workers
                        textField.maximumLength: 2
                        textField.validator: RegularExpressionValidator {
                            regularExpression: /[0-9]*/
                        }
                        textField.onTextEdited: {
                            if (textField.text === "")
                                return
                            const n = Math.max(1, Math.min(parseInt(textField.text, 10), root.configModel.maxWorkers()))
                            if (String(n) !== textField.text)
                                textField.text = String(n)
                        }
                        textField.onEditingFinished: {
                            textField.text = root.configModel.sanitizeWorkersFieldText(textField.text)
                            root.configModel.setWorkers(textField.text)
                        }
                    }

                    ButtonType {
                        objectName: "tProxySaveButton"
                        Layout.fillWidth: true
                        visible: root.hasWriteAccess
                        enabled: root.fieldsEditable && !root.networkBlocked && root.fieldsAcceptable
                        text: qsTr("Save")
                        onClicked: root.save()
                    }
                }
            }
        }
    }
}
