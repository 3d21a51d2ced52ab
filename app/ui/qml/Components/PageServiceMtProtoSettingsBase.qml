import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The settings page of an MTProto proxy container, shared by MTProxy and
// Telemt: it asks the server for the container's live state when shown,
// starts and stops it, shows the connection links and applies edits in place,
// rolling the editor back when the server refuses.
PageType {
    id: root

    property var configModel
    property int protocol
    property bool isTelemt: false
    property string pageTitle
    property string readMoreUrl
    property string noInternetText
    property string startedText
    property string stoppedText
    property string deployFirstText
    property string connectionLinkText
    property string deleteText
    property string enableText
    property string enableToEditText
    property string newSecretSavedText
    property string natSwitchText
    property string natSwitchDescriptionText
    property string natExternalIpHeaderText
    property string natExternalIpErrorText
    property string productName

    readonly property string webHost: "https://t.me"
    readonly property string docsUrl: "https://core.telegram.org/proxy"
    readonly property string botHandle: "@MTProxybot"
    readonly property string lockedText: qsTr("Settings locked: connection timed out (error code %1). Re-open the page to retry.")

    // 0 not deployed, 1 running, 2 stopped, 3 error.
    property int containerStatus: 1
    property int statusErrorCode: 0
    property bool isCheckingStatus: false
    property bool isFetchingSecret: false
    property bool isUpdating: false
    property bool diagLoading: false
    property bool remoteOperationBusy: false
    readonly property bool pageBusy: isCheckingStatus || isFetchingSecret || isUpdating || diagLoading || remoteOperationBusy
    readonly property bool fieldsEditable: configModel.isEnabled && containerStatus === 1 && !pageBusy
    readonly property bool networkBlocked: !NetworkReachability.hasInternetAccess
    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    // What the server is known to run.
    property string savedTransportMode: ""
    property string savedTlsDomain: ""
    property string savedPublicHost: ""
    property int secretView: 0
    property var persistedAdditionalSecrets: []

    // Taken from the loaded editor, so that an error before any save puts
    // back what the server runs rather than empty values.
    property bool rollbackEnabled: true
    property int rollbackStatus: 1
    property string rollbackPort: ""
    property string rollbackTag: ""
    property string rollbackPublicHost: ""
    property string rollbackTransportMode: ""
    property string rollbackTlsDomain: ""
    property string rollbackWorkersMode: ""
    property string rollbackWorkers: ""
    property bool rollbackNatEnabled: false
    property string rollbackNatInternalIp: ""
    property string rollbackNatExternalIp: ""
    property string rollbackSecret: ""
    property bool pendingUpdateAfterEnable: false

    property bool created: false
    property bool wasShown: false
    property bool refreshScheduled: false
    property bool overlayRequested: false

    property bool portReachable: false
    property bool upstreamReachable: false
    property int clientsConnected: -1
    property string lastConfigRefresh: ""
    property string statsEndpoint: ""

    readonly property string baseSecret: configModel.secret
    readonly property string activeSecret: secretForView(baseSecret, secretView)
    readonly property string effectiveHost: savedPublicHost !== "" ? savedPublicHost : ServersUiController.serverHostName(ServersUiController.processedServerId)

    function hexOf(text) {
        let out = ""
        for (let i = 0; i < text.length; ++i) {
            const h = text.charCodeAt(i).toString(16)
            out += h.length < 2 ? "0" + h : h
        }
        return out
    }

    function secretForView(base, view) {
        if (base === "")
            return ""
        if (view === 1)
            return "ee" + base + hexOf(savedTlsDomain !== "" ? savedTlsDomain : configModel.defaultTlsDomain())
        return "dd" + base
    }

    function webLink(secret) {
        return webHost + "/proxy?server=" + effectiveHost + "&port=" + configModel.port + "&secret=" + secret
    }

    function appLink(secret) {
        return "tg://proxy?server=" + effectiveHost + "&port=" + configModel.port + "&secret=" + secret
    }

    function readSavedValues() {
        savedTransportMode = configModel.getTransportMode()
        savedTlsDomain = configModel.getTlsDomain()
        savedPublicHost = configModel.getPublicHost()
        if (savedTransportMode === "faketls")
            secretView = 1
        else if (savedTransportMode !== "")
            secretView = 0
    }

    function fillFields() {
        publicHostField.text = configModel.getPublicHost()
        portField.text = configModel.port === configModel.defaultPort() ? "" : configModel.port
        tagField.text = configModel.tag
        const domain = configModel.tlsDomain
        domainField.text = domain === "" || domain === configModel.defaultTlsDomain() ? "" : domain
        workersField.text = configModel.workers
        internalIpField.text = configModel.natInternalIp
        externalIpField.text = configModel.natExternalIp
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
        diagLoading = false
        statusErrorCode = 0
        PageController.disableControls(false)
        if (overlayRequested) {
            overlayRequested = false
            PageController.showBusyIndicator(false)
        }
    }

    function scheduleUpdate() {
        Qt.callLater(function() {
            InstallController.updateServerConfig(ServersUiController.processedServerId, ServersUiController.processedContainerIndex, root.protocol, false)
        })
    }

    function recordSaveRollback() {
        rollbackPort = configModel.port
        rollbackTag = configModel.tag
        rollbackPublicHost = configModel.getPublicHost()
        rollbackTransportMode = configModel.getTransportMode()
        rollbackTlsDomain = configModel.getTlsDomain()
        rollbackWorkersMode = configModel.workersMode
        rollbackWorkers = configModel.workers
        rollbackNatEnabled = configModel.natEnabled
        rollbackNatInternalIp = configModel.natInternalIp
        rollbackNatExternalIp = configModel.natExternalIp
        rollbackSecret = configModel.secret
    }

    function rollBack() {
        configModel.setEnabled(rollbackEnabled)
        configModel.setPort(rollbackPort)
        configModel.setTag(rollbackTag)
        configModel.setPublicHost(rollbackPublicHost)
        configModel.setTransportMode(rollbackTransportMode)
        configModel.setTlsDomain(rollbackTlsDomain)
        configModel.setWorkersMode(rollbackWorkersMode)
        configModel.setWorkers(rollbackWorkers)
        configModel.setNatEnabled(rollbackNatEnabled)
        configModel.setNatInternalIp(rollbackNatInternalIp)
        configModel.setNatExternalIp(rollbackNatExternalIp)
        if (rollbackSecret !== "")
            configModel.setSecret(rollbackSecret)
    }

    function ipTypingWrong(text) {
        if (text === "")
            return false
        const groups = text.split(".")
        if (groups.length > 4)
            return true
        for (let i = 0; i < groups.length; ++i) {
            if (groups[i].length > 3)
                return true
        }
        if (groups.length === 4 && groups[3] !== "")
            return !configModel.isValidOptionalIpv4(text)
        return false
    }

    function save() {
        if (networkBlocked) {
            PageController.showErrorMessage(noInternetText)
            return
        }
        portField.errorText = ""
        publicHostField.errorText = ""
        tagField.errorText = ""
        domainField.errorText = ""
        internalIpField.errorText = ""
        externalIpField.errorText = ""
        const portValue = portField.text !== "" ? portField.text : configModel.defaultPort()
        let lines = []
        if (configModel.portError(portField.text) !== "") {
            portField.errorText = configModel.portError(portField.text)
            lines.push("- " + portField.errorText)
        }
        if (!configModel.isValidPublicHost(publicHostField.text)) {
            publicHostField.errorText = configModel.publicHostError(publicHostField.text)
            lines.push("- " + publicHostField.errorText)
        }
        const tag = configModel.sanitizeMtProxyTagFieldText(tagField.text)
        tagField.text = tag
        if (!configModel.isValidMtProxyTag(tag)) {
            tagField.errorText = qsTr("Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F), or leave empty.")
            lines.push("- " + tagField.errorText)
        }
        const domain = domainField.text !== "" ? domainField.text : configModel.defaultTlsDomain()
        if (!configModel.isValidFakeTlsDomain(domain)) {
            domainField.errorText = qsTr("Enter a valid domain name")
            lines.push("- " + domainField.errorText)
        }
        if (!isTelemt && !configModel.isValidOptionalIpv4(internalIpField.text)) {
            internalIpField.errorText = qsTr("Enter a valid IPv4 address")
            lines.push("- " + qsTr("NAT internal IP: enter a valid IPv4 address"))
        }
        if (!configModel.isValidOptionalIpv4(externalIpField.text)) {
            externalIpField.errorText = qsTr("Enter a valid IPv4 address")
            lines.push("- " + natExternalIpErrorText)
        }
        if (lines.length > 0) {
            PageController.showErrorMessage(lines.join("\n"))
            return
        }
        recordSaveRollback()
        const mode = configModel.transportMode
        configModel.setPort(portValue)
        configModel.setTag(tag)
        configModel.setPublicHost(publicHostField.text)
        configModel.setTransportMode(mode)
        configModel.setTlsDomain(domain)
        if (!isTelemt) {
            if (mode === configModel.transportModeFakeTLS()) {
                configModel.workers = "0"
            } else {
                configModel.setWorkersMode(configModel.workersMode)
                configModel.setWorkers(configModel.workers)
            }
        }
        configModel.setNatEnabled(configModel.natEnabled)
        if (!isTelemt)
            configModel.setNatInternalIp(internalIpField.text)
        configModel.setNatExternalIp(externalIpField.text)
        isUpdating = true
        scheduleUpdate()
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

    function openQr(link) {
        ExportController.generateQrFromStringRaw(link)
        PageController.goToShareConnectionPage(qsTr("Telegram connection link"), connectionLinkText, "", "", "")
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
        fillFields()
        readSavedValues()
        recordSaveRollback()
        rollbackSecret = ""
        Qt.callLater(function() {
            root.created = true
            root.persistedAdditionalSecrets = root.configModel.additionalSecretsList()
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
        root.rollBack()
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
            root.configModel.validateAndSetSecret(secret)
        }

        function onContainerDiagnosticsRefreshed(portReachable, upstreamReachable, clientsConnected, lastConfigRefresh, statsEndpoint) {
            root.diagLoading = false
            if (!root.visible)
                return
            root.portReachable = portReachable
            root.upstreamReachable = upstreamReachable
            root.clientsConnected = clientsConnected
            root.lastConfigRefresh = lastConfigRefresh
            root.statsEndpoint = statsEndpoint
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
            PageController.showNotificationMessage(enabled ? root.startedText : root.stoppedText)
        }

        function onUpdateContainerFinished(message, closePage) {
            root.isUpdating = false
            if (!root.visible)
                return
            root.containerStatus = 1
            root.readSavedValues()
            root.persistedAdditionalSecrets = root.configModel.additionalSecretsList()
            root.fillFields()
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
            objectName: "mtProtoBackButton"
            Layout.topMargin: 16
        }

        H1TextType {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: root.pageTitle
        }

        LinkButtonType {
            objectName: "mtProtoReadMoreButton"
            Layout.leftMargin: 16
            text: qsTr("Read more about this settings")
            onClicked: GC.openLink(root.readMoreUrl)
        }

        CaptionTextType {
            objectName: "mtProtoNoInternetText"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.networkBlocked
            text: root.noInternetText
            color: CorvaneStyle.color.statusDestructive
        }

        TabsType {
            id: tabs

            objectName: "mtProtoTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            enabled: !root.pageBusy

            TabButtonType {
                objectName: "mtProtoConnectionTab"
                text: qsTr("Connection")
            }
            TabButtonType {
                objectName: "mtProtoSettingsTab"
                text: qsTr("Settings")
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            enabled: !root.pageBusy

            FlickableType {
                objectName: "mtProtoConnectionFlickable"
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
                        text: qsTr("Use Telegram connection link")
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        BodyTextType {
                            objectName: "mtProtoWebLink"
                            Layout.fillWidth: true
                            wrapMode: Text.WrapAnywhere
                            text: root.baseSecret !== "" ? root.webLink(root.activeSecret) : root.deployFirstText
                        }
                        IconButtonType {
                            objectName: "mtProtoWebLinkCopyButton"
                            visible: root.baseSecret !== ""
                            imageSource: "qrc:/images/controls/copy.svg"
                            accessibleName: qsTr("Copy")
                            onClicked: {
                                GC.copyToClipBoard(root.webLink(root.activeSecret))
                                PageController.showNotificationMessage(qsTr("Copied"))
                            }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        visible: root.baseSecret !== ""
                        BodyTextType {
                            objectName: "mtProtoAppLink"
                            Layout.fillWidth: true
                            wrapMode: Text.WrapAnywhere
                            text: root.appLink(root.activeSecret)
                        }
                        ButtonType {
                            objectName: "mtProtoQrButton"
                            variant: ButtonType.Variant.Secondary
                            size: ButtonType.Size.Small
                            text: qsTr("QR")
                            onClicked: root.openQr(root.appLink(root.activeSecret))
                        }
                        IconButtonType {
                            objectName: "mtProtoAppLinkCopyButton"
                            imageSource: "qrc:/images/controls/copy.svg"
                            accessibleName: qsTr("Copy")
                            onClicked: {
                                GC.copyToClipBoard(root.appLink(root.activeSecret))
                                PageController.showNotificationMessage(qsTr("Copied"))
                            }
                        }
                    }

                    BodyTextType {
                        Layout.fillWidth: true
                        text: qsTr("Or enter the proxy details manually.")
                    }

                    CopyableValueRow {
                        objectName: "mtProtoHostRow"
                        Layout.fillWidth: true
                        label: qsTr("Host")
                        value: root.effectiveHost
                        copiedText: qsTr("Copied")
                    }
                    CopyableValueRow {
                        objectName: "mtProtoPortRow"
                        Layout.fillWidth: true
                        label: qsTr("Port")
                        value: root.configModel.port
                        copiedText: qsTr("Copied")
                    }
                    CopyableValueRow {
                        objectName: "mtProtoSecretRow"
                        Layout.fillWidth: true
                        label: qsTr("Secret")
                        value: root.activeSecret
                        copiedText: qsTr("Copied")
                    }

                    LinkButtonType {
                        objectName: "mtProtoHowToButton"
                        text: qsTr("How to do it")
                        onClicked: GC.openLink(root.docsUrl)
                    }

                    ButtonType {
                        objectName: "mtProtoDeleteButton"
                        Layout.fillWidth: true
                        visible: root.hasWriteAccess
                        destructive: true
                        text: root.deleteText
                        onClicked: Dialogs.askQuestion(qsTr("Remove %1 from server?").arg(root.productName),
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
                objectName: "mtProtoSettingsFlickable"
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
                        objectName: "mtProtoEnableSwitch"
                        Layout.fillWidth: true
                        text: root.enableText
                        checked: root.configModel.isEnabled
                        enabled: root.containerStatus !== 0 && root.containerStatus !== 3 && !root.pageBusy && !root.networkBlocked
                        onToggled: {
                            root.toggleEnabled(checked)
                            checked = Qt.binding(function() { return root.configModel.isEnabled })
                        }
                    }

                    CaptionTextType {
                        objectName: "mtProtoLockNote"
                        Layout.fillWidth: true
                        visible: !root.fieldsEditable && !root.pageBusy
                        color: CorvaneStyle.color.textSecondary
                        text: root.containerStatus === 1 || root.containerStatus === 2
                              ? root.enableToEditText
                              : root.statusErrorCode !== 0 ? root.lockedText.arg(root.statusErrorCode)
                                                           : qsTr("Cannot reach the server — settings are unavailable")
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            CaptionTextType {
                                text: qsTr("Base secret")
                                color: CorvaneStyle.color.textSecondary
                            }
                            BodyTextType {
                                objectName: "mtProtoBaseSecret"
                                Layout.fillWidth: true
                                wrapMode: Text.WrapAnywhere
                                text: root.activeSecret !== "" ? root.activeSecret : qsTr("Not generated")
                            }
                        }
                        IconButtonType {
                            objectName: "mtProtoRegenerateButton"
                            visible: root.hasWriteAccess
                            enabled: root.fieldsEditable
                            imageSource: "qrc:/images/controls/refresh.svg"
                            accessibleName: qsTr("Generate new secret")
                            onClicked: {
                                const shown = root.configModel.secret
                                Dialogs.askQuestion(qsTr("Generate new secret?"),
                                                    qsTr("All existing connection links will stop working. Users will need new links."),
                                                    qsTr("Generate"), qsTr("Cancel"),
                                                    function() {
                                                        root.rollbackSecret = shown
                                                        if (root.containerStatus === 1) {
                                                            root.isUpdating = true
                                                            root.configModel.generateSecret()
                                                            root.scheduleUpdate()
                                                        } else {
                                                            root.configModel.generateSecret()
                                                            PageController.showNotificationMessage(root.newSecretSavedText)
                                                        }
                                                    }, function() {})
                            }
                        }
                    }

                    TextFieldType {
                        id: publicHostField

                        objectName: "mtProtoPublicHostField"
                        Layout.fillWidth: true
                        enabled: root.fieldsEditable
                        headerText: qsTr("Public host / IP")
                        placeholderText: ServersUiController.serverHostName(ServersUiController.processedServerId)
                        // Taken as typed: the editor says what is wrong, and an
                        // internationalised name shows the ASCII form the links
                        // will carry before it is saved.
                        readonly property string asciiForm: root.configModel.publicHostAsciiForm(text)
                        fieldError: root.configModel.publicHostError(text)
                        helperText: text === "" ? qsTr("Leave empty to use server IP automatically")
                                                : asciiForm !== "" ? qsTr("Will be saved as %1").arg(asciiForm)
                                                : text !== placeholderText ? qsTr("⚠ This overrides the server IP in connection links. Make sure this host/domain points to your server.") : ""
                        textField.onEditingFinished: {
                            if (fieldError === "" && textField.text !== root.configModel.getPublicHost())
                                root.configModel.publicHost = textField.text
                        }
                    }

                    TextFieldType {
                        id: portField

                        objectName: "mtProtoPortField"
                        Layout.fillWidth: true
                        enabled: root.fieldsEditable
                        headerText: qsTr("Server port")
                        placeholderText: root.configModel.defaultPort()
                        fieldError: root.configModel.portError(text)
                        textField.maximumLength: 5
                        helperText: root.configModel.transportMode === "faketls" && text !== "" && text !== "443"
                                    ? qsTr("FakeTLS may not work on ports other than 443") : ""
                        textField.onTextChanged: {
                            const clean = root.configModel.sanitizePortFieldText(textField.text)
                            if (clean !== textField.text) {
                                textField.text = clean
                                textField.cursorPosition = clean.length
                            }
                        }
                    }

                    CaptionTextType {
                        Layout.fillWidth: true
                        color: CorvaneStyle.color.textSecondary
                        text: qsTr("Choose the promoted channel with %1; the tag is the 32 hexadecimal characters from the bot's message, or empty.").arg(root.botHandle)
                    }

                    TextFieldType {
                        id: tagField

                        objectName: "mtProtoTagField"
                        Layout.fillWidth: true
                        enabled: root.fieldsEditable
                        headerText: qsTr("Promoted channel tag (optional)")
                        placeholderText: qsTr("32 hex characters from %1").arg(root.botHandle)
                        textField.maximumLength: root.configModel.mtProxyBotTagHexLength()
                        textField.onTextChanged: {
                            const clean = root.configModel.sanitizeMtProxyTagFieldText(textField.text)
                            if (clean !== textField.text)
                                textField.text = clean
                        }
                        textField.onTextEdited: {
                            const t = textField.text
                            if (t !== "" && !root.configModel.isMtProxyTagTypingIncomplete(t) && !root.configModel.isValidMtProxyTag(t))
                                errorText = qsTr("Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F).")
                        }
                        textField.onEditingFinished: {
                            const clean = root.configModel.sanitizeMtProxyTagFieldText(textField.text.trim())
                            textField.text = clean
                            if (!root.configModel.isValidMtProxyTag(clean))
                                errorText = qsTr("Proxy tag must be exactly 32 hexadecimal characters (0-9, A-F). Leave empty if unused.")
                            else if (clean !== root.configModel.tag)
                                root.configModel.tag = clean
                        }
                    }

                    RowLayout {
                        CaptionTextType {
                            text: qsTr("Get a tag from")
                            color: CorvaneStyle.color.textSecondary
                        }
                        LinkButtonType {
                            objectName: "mtProtoBotLinkButton"
                            text: root.botHandle
                            onClicked: GC.openLink(root.webHost + "/" + root.botHandle.substring(1))
                        }
                    }

                    DropDownType {
                        id: modeDropDown

                        objectName: "mtProtoTransportModeDropDown"
                        Layout.fillWidth: true
                        enabled: root.fieldsEditable
                        descriptionText: qsTr("Transport mode")
                        headerText: qsTr("Transport mode")
                        text: root.configModel.transportMode === "faketls" ? qsTr("FakeTLS") : qsTr("Standard MTProto")
                        drawerHeight: (Window.window ? Window.window.height : 680) * 0.4
                        listView: ColumnLayout {
                            Repeater {
                                model: [ { label: qsTr("Standard MTProto"), mode: "standard", view: 0 },
                                         { label: qsTr("FakeTLS"), mode: "faketls", view: 1 } ]
                                delegate: ButtonType {
                                    required property var modelData
                                    objectName: "mtProtoMode_" + modelData.mode
                                    Layout.fillWidth: true
                                    variant: ButtonType.Variant.Secondary
                                    text: modelData.label
                                    rightImageSource: (root.configModel.transportMode === "faketls") === (modelData.mode === "faketls")
                                                      ? "qrc:/images/controls/check.svg" : ""
                                    onClicked: {
                                        root.configModel.transportMode = modelData.mode
                                        root.secretView = modelData.view
                                        modeDropDown.close()
                                    }
                                }
                            }
                        }
                    }

                    TextFieldType {
                        id: domainField

                        objectName: "mtProtoTlsDomainField"
                        Layout.fillWidth: true
                        visible: root.configModel.transportMode === "faketls"
                        enabled: root.fieldsEditable
                        headerText: qsTr("FakeTLS domain")
                        placeholderText: root.rollbackTlsDomain
                        textField.validator: RegularExpressionValidator {
                            regularExpression: /[A-Za-z0-9.\-]*/
                        }
                        helperText: qsTr("The domain is encoded into the FakeTLS client secret (ee + base_secret + hex(domain)). It must support HTTPS / TLS 1.3.")
                        textField.onTextEdited: {
                            const t = textField.text
                            if (t !== "" && !root.configModel.isFakeTlsDomainTypingIncomplete(t) && !root.configModel.isValidFakeTlsDomain(t))
                                errorText = qsTr("Enter a valid domain name")
                        }
                        textField.onEditingFinished: {
                            const t = textField.text.trim()
                            textField.text = t
                            const domain = t !== "" ? t : root.configModel.defaultTlsDomain()
                            if (!root.configModel.isValidFakeTlsDomain(domain))
                                errorText = qsTr("Enter a valid domain name")
                            else if (domain !== root.configModel.tlsDomain)
                                root.configModel.tlsDomain = domain
                        }
                    }

                    CaptionTextType {
                        Layout.fillWidth: true
                        visible: domainField.visible
                        color: CorvaneStyle.color.textSecondary
                        text: qsTr("⚠ Changing the domain will invalidate all previously issued FakeTLS connection links.")
                    }

                    LinkButtonType {
                        id: advancedButton

                        property bool expanded: false

                        objectName: "mtProtoAdvancedButton"
                        text: qsTr("Advanced")
                        rightImageSource: expanded ? "qrc:/images/controls/chevron-up.svg" : "qrc:/images/controls/chevron-down.svg"
                        onClicked: expanded = !expanded
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: advancedButton.expanded
                        spacing: 12

                        BodyTextType {
                            text: qsTr("Additional secrets")
                        }
                        CaptionTextType {
                            Layout.fillWidth: true
                            color: CorvaneStyle.color.textSecondary
                            text: qsTr("Add extra secrets to allow gradual migration without disconnecting existing users.")
                        }

                        Repeater {
                            model: root.configModel.additionalSecrets
                            delegate: ColumnLayout {
                                id: secretRow

                                required property int index
                                required property string modelData
                                readonly property string viewSecret: root.secretForView(modelData, root.secretView)
                                readonly property bool persisted: root.persistedAdditionalSecrets.indexOf(modelData) >= 0
                                property bool expanded: false

                                Layout.fillWidth: true
                                onPersistedChanged: if (!persisted) expanded = false

                                RowLayout {
                                    Layout.fillWidth: true
                                    BodyTextType {
                                        Layout.fillWidth: true
                                        elide: Text.ElideMiddle
                                        wrapMode: Text.NoWrap
                                        text: secretRow.viewSecret
                                    }
                                    IconButtonType {
                                        objectName: "mtProtoAdditionalSecretDelete" + secretRow.index
                                        enabled: root.fieldsEditable
                                        imageSource: "qrc:/images/controls/trash.svg"
                                        accessibleName: qsTr("Delete")
                                        onClicked: root.configModel.removeAdditionalSecret(secretRow.index)
                                    }
                                    IconButtonType {
                                        objectName: "mtProtoAdditionalSecretExpand" + secretRow.index
                                        visible: secretRow.persisted
                                        imageSource: secretRow.expanded ? "qrc:/images/controls/chevron-up.svg" : "qrc:/images/controls/chevron-down.svg"
                                        accessibleName: qsTr("Use Telegram connection link")
                                        onClicked: secretRow.expanded = !secretRow.expanded
                                    }
                                }

                                ColumnLayout {
                                    Layout.fillWidth: true
                                    visible: secretRow.expanded
                                    BodyTextType {
                                        text: qsTr("Use Telegram connection link")
                                    }
                                    CopyableValueRow {
                                        objectName: "mtProtoAdditionalWebLink" + secretRow.index
                                        Layout.fillWidth: true
                                        label: qsTr("Web link")
                                        value: root.webLink(secretRow.viewSecret)
                                        copiedText: qsTr("Copied")
                                    }
                                    CopyableValueRow {
                                        objectName: "mtProtoAdditionalAppLink" + secretRow.index
                                        Layout.fillWidth: true
                                        label: qsTr("App link")
                                        value: root.appLink(secretRow.viewSecret)
                                        copiedText: qsTr("Copied")
                                    }
                                    ButtonType {
                                        objectName: "mtProtoAdditionalQrButton" + secretRow.index
                                        variant: ButtonType.Variant.Secondary
                                        size: ButtonType.Size.Small
                                        text: qsTr("QR")
                                        onClicked: root.openQr(root.appLink(secretRow.viewSecret))
                                    }
                                }
                            }
                        }

                        ButtonType {
                            objectName: "mtProtoAddSecretButton"
                            Layout.fillWidth: true
                            enabled: root.fieldsEditable
                            variant: ButtonType.Variant.Secondary
                            text: qsTr("Add additional secret")
                            onClicked: root.configModel.addAdditionalSecret()
                        }

                        BodyTextType {
                            visible: !root.isTelemt
                            text: qsTr("Worker mode")
                        }
                        SegmentedControlType {
                            objectName: "mtProtoWorkersModeControl"
                            Layout.fillWidth: true
                            visible: !root.isTelemt && root.configModel.transportMode !== "faketls"
                            enabled: root.fieldsEditable
                            model: [qsTr("Auto"), qsTr("Manual")]
                            currentIndex: root.configModel.workersMode === "manual" ? 1 : 0
                            onActivated: index => root.configModel.workersMode = index === 1 ? "manual" : "auto"
                        }
                        CaptionTextType {
                            Layout.fillWidth: true
                            visible: !root.isTelemt && root.configModel.transportMode === "faketls"
                            color: CorvaneStyle.color.textSecondary
                            text: qsTr("Workers are set to 0 automatically for FakeTLS mode.")
                        }
                        TextFieldType {
                            id: workersField

                            objectName: "mtProtoWorkersField"
                            Layout.fillWidth: true
                            visible: !root.isTelemt && root.configModel.transportMode !== "faketls" && root.configModel.workersMode === "manual"
                            enabled: root.fieldsEditable
                            headerText: qsTr("Workers count")
                            placeholderText: "2"
                            textField.maximumLength: 2
                            textField.validator: RegularExpressionValidator {
                                regularExpression: /[0-9]*/
                            }
                            function clamp(t) {
                                if (t === "")
                                    return t
                                return String(Math.min(parseInt(t, 10), root.configModel.maxWorkers()))
                            }
                            textField.onTextEdited: {
                                const c = clamp(textField.text)
                                if (c !== textField.text)
                                    textField.text = c
                                root.configModel.workers = textField.text
                            }
                            textField.onEditingFinished: {
                                textField.text = clamp(textField.text)
                                root.configModel.workers = textField.text
                            }
                        }

                        SwitchRowType {
                            objectName: "mtProtoNatSwitch"
                            Layout.fillWidth: true
                            enabled: root.fieldsEditable
                            text: root.natSwitchText
                            descriptionText: root.natSwitchDescriptionText
                            checked: root.configModel.natEnabled
                            onToggled: {
                                root.configModel.natEnabled = checked
                                checked = Qt.binding(function() { return root.configModel.natEnabled })
                            }
                        }

                        TextFieldType {
                            id: internalIpField

                            objectName: "mtProtoInternalIpField"
                            Layout.fillWidth: true
                            visible: !root.isTelemt && root.configModel.natEnabled
                            enabled: root.fieldsEditable
                            headerText: qsTr("Internal IP")
                            placeholderText: "172.17.0.2"
                            textField.maximumLength: 15
                            textField.validator: RegularExpressionValidator {
                                regularExpression: /[0-9.]*/
                            }
                            textField.onTextEdited: if (root.ipTypingWrong(textField.text)) errorText = qsTr("Enter a valid IPv4 address")
                            textField.onEditingFinished: {
                                const t = textField.text.trim()
                                if (!root.configModel.isValidOptionalIpv4(t))
                                    errorText = qsTr("Enter a valid IPv4 address")
                                else if (t !== root.configModel.natInternalIp)
                                    root.configModel.natInternalIp = t
                            }
                        }

                        TextFieldType {
                            id: externalIpField

                            objectName: "mtProtoExternalIpField"
                            Layout.fillWidth: true
                            visible: root.configModel.natEnabled
                            enabled: root.fieldsEditable
                            headerText: root.natExternalIpHeaderText
                            placeholderText: "1.2.3.4"
                            textField.maximumLength: 15
                            textField.validator: RegularExpressionValidator {
                                regularExpression: /[0-9.]*/
                            }
                            textField.onTextEdited: if (root.ipTypingWrong(textField.text)) errorText = qsTr("Enter a valid IPv4 address")
                            textField.onEditingFinished: {
                                const t = textField.text.trim()
                                if (!root.configModel.isValidOptionalIpv4(t))
                                    errorText = qsTr("Enter a valid IPv4 address")
                                else if (t !== root.configModel.natExternalIp)
                                    root.configModel.natExternalIp = t
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: root.containerStatus === 1
                        spacing: 8

                        RowLayout {
                            Layout.fillWidth: true
                            H3TextType {
                                Layout.fillWidth: true
                                text: qsTr("Diagnostics")
                            }
                            IconButtonType {
                                objectName: "mtProtoDiagnosticsRefreshButton"
                                enabled: !root.diagLoading
                                imageSource: "qrc:/images/controls/refresh.svg"
                                accessibleName: qsTr("Refresh diagnostics")
                                onClicked: {
                                    root.diagLoading = true
                                    InstallController.refreshContainerDiagnostics(ServersUiController.processedServerId, ServersUiController.processedContainerIndex, parseInt(root.configModel.port, 10))
                                }
                            }
                        }

                        Repeater {
                            model: [
                                { name: "PortReachable", label: qsTr("Public port reachable"), value: root.clientsConnected < 0 ? "—" : root.portReachable ? qsTr("Yes") : qsTr("No") },
                                { name: "UpstreamReachable", label: qsTr("Telegram upstream reachable"), value: root.clientsConnected < 0 ? "—" : root.upstreamReachable ? qsTr("Yes") : qsTr("No") },
                                { name: "ClientsConnected", label: qsTr("Clients connected"), value: root.clientsConnected < 0 ? "—" : String(root.clientsConnected) },
                                { name: "LastConfigRefresh", label: qsTr("Last config refresh"), value: root.lastConfigRefresh !== "" ? root.lastConfigRefresh : "—" }
                            ]
                            delegate: RowLayout {
                                required property var modelData
                                Layout.fillWidth: true
                                BodyTextType {
                                    Layout.fillWidth: true
                                    text: modelData.label
                                }
                                BodyTextType {
                                    objectName: "mtProtoDiag" + modelData.name
                                    text: modelData.value
                                }
                            }
                        }

                        CopyableValueRow {
                            objectName: "mtProtoStatsEndpointRow"
                            Layout.fillWidth: true
                            visible: root.statsEndpoint !== ""
                            label: qsTr("Stats endpoint")
                            value: root.statsEndpoint
                            copiedText: qsTr("Copied")
                        }

                        CaptionTextType {
                            objectName: "mtProtoDiagHint"
                            Layout.fillWidth: true
                            visible: root.clientsConnected < 0
                            color: CorvaneStyle.color.textSecondary
                            text: root.diagLoading ? qsTr("Refreshing…") : qsTr("Tap ↻ to refresh diagnostics")
                        }
                    }

                    ButtonType {
                        objectName: "mtProtoSaveButton"
                        Layout.fillWidth: true
                        visible: root.hasWriteAccess
                        enabled: root.fieldsEditable && !root.networkBlocked && root.fieldsAcceptable
                        text: qsTr("Save")
                        onClicked: root.save()
                    }

                    CaptionTextType {
                        Layout.fillWidth: true
                        color: CorvaneStyle.color.textSecondary
                        text: qsTr("If you change the settings, the proxy connection link will change. The old link will stop working.")
                    }
                }
            }
        }
    }
}
