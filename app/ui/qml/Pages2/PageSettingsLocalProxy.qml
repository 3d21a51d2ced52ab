import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The local proxy of a premium service: on or off, and the port it listens
// on. Only one of the VPN and the proxy runs at a time.
PageType {
    id: root

    readonly property int lowestPort: 1024
    readonly property int highestPort: 65535
    readonly property string serverId: ServersUiController.processedServerId
    readonly property bool isEnabledHere: LocalProxyController.isEnabled && LocalProxyController.ownerId === serverId
    readonly property bool isOwnedByOther: LocalProxyController.isEnabled && LocalProxyController.ownerId !== ""
                                           && LocalProxyController.ownerId !== serverId
    readonly property string ownerName: isOwnedByOther ? ServersUiController.serverName(LocalProxyController.ownerId) : ""

    // An enable that waits for the tunnel to close.
    property string pendingServerId
    property int pendingPort: 0
    property bool closedTunnel: false
    property int requestedPort: 0
    // Set when the settings store refuses what this page asked for.
    property bool refused: false

    initialFocusItem: backButton.button

    Component.onCompleted: syncPortField()

    function syncPortField() {
        if (portField.textField.activeFocus)
            return
        if (isEnabledHere && LocalProxyController.activePort > 0)
            portField.text = String(LocalProxyController.activePort)
        else if (LocalProxyController.isPortUserDefined())
            portField.text = String(LocalProxyController.port)
        else
            portField.text = ""
    }

    // The first failure as a text; empty when the port will do.
    function portError(text) {
        if (text === "")
            return qsTr("Port is required")
        const port = Number(text)
        if (!Number.isInteger(port) || port < lowestPort || port > highestPort)
            return qsTr("Port must be between %1 and %2").arg(lowestPort).arg(highestPort)
        const isOwnActivePort = isEnabledHere && port === LocalProxyController.activePort
        if (!isOwnActivePort && LocalProxyController.isPortBusy(port))
            return qsTr("Port %1 is already in use on this device. Choose a different one").arg(port)
        return ""
    }

    function savePort() {
        const error = portError(portField.text)
        if (error !== "") {
            portField.errorText = error
            return
        }
        const port = Number(portField.text)
        // The range is checked above: a refusal is the settings store's,
        // told by the controller, and the field shows the stored port again.
        if (!LocalProxyController.setPort(port)) {
            portField.textField.focus = false
            syncPortField()
            return
        }
        PageController.showNotificationMessage(qsTr("Port saved: %1").arg(port))
        portField.textField.focus = false
        syncPortField()
    }

    function switchOn() {
        if (!ServersUiController.processedServerIsPremium) {
            PageController.showNotificationMessage(qsTr("Local proxy is available only for Corvane Premium"))
            return
        }
        const tunnelUp = GC.isTunnelUpOrStarting
        const id = serverId !== "" ? serverId : ServersUiController.defaultServerId
        if (id === "") {
            PageController.showNotificationMessage(qsTr("Unable to determine the current server"))
            return
        }
        if (LocalProxyController.isEnabled && LocalProxyController.ownerId !== id) {
            PageController.showNotificationMessage(qsTr("Local proxy is already enabled for another server"))
            return
        }
        let port = 0
        if (portField.text !== "") {
            const error = portError(portField.text)
            if (error !== "") {
                portField.errorText = error
                return
            }
            port = Number(portField.text)
            if (!LocalProxyController.setPort(port)) {
                syncPortField()
                return
            }
        } else {
            port = LocalProxyController.port
            if (port < lowestPort || port > highestPort) {
                portField.errorText = qsTr("Port must be between %1 and %2").arg(lowestPort).arg(highestPort)
                return
            }
            if (LocalProxyController.isPortUserDefined() && LocalProxyController.isPortBusy(port)) {
                portField.errorText = qsTr("Port %1 is already in use on this device. Choose a different one").arg(port)
                return
            }
        }
        portField.errorText = ""
        if (tunnelUp) {
            pendingServerId = id
            pendingPort = port
            ConnectionController.closeConnection()
            runPendingEnable()
            return
        }
        enableProxy(id, port, false)
    }

    // Runs once the tunnel is neither up nor being set up.
    function runPendingEnable() {
        if (pendingServerId === "" || ConnectionController.isConnected || ConnectionController.isConnectionInProgress)
            return
        const id = pendingServerId
        const port = pendingPort
        pendingServerId = ""
        pendingPort = 0
        enableProxy(id, port, true)
    }

    function enableProxy(id, port, tunnelClosed) {
        refused = false
        if (!LocalProxyController.enable(id, port)) {
            // The store's refusal is told by the controller.
            if (refused)
                return
            PageController.showNotificationMessage(qsTr("Failed to enable local proxy. Check the port (%1-%2)")
                                                   .arg(lowestPort).arg(highestPort))
            return
        }
        requestedPort = port
        closedTunnel = tunnelClosed
        reportTimer.restart()
    }

    function switchOff() {
        reportTimer.stop()
        pendingServerId = ""
        pendingPort = 0
        LocalProxyController.disable()
        PageController.showNotificationMessage(qsTr("Local proxy stopped"))
    }

    function learnMorePath() {
        return LanguageUiController.currentLanguageName === "Русский" ? "ru/documentation/instructions/local-proxy"
                                                                     : "documentation/instructions/local-proxy"
    }

    Timer {
        id: reportTimer

        interval: 250
        onTriggered: {
            if (!LocalProxyController.isEnabled)
                return
            const active = LocalProxyController.activePort
            if (active !== root.requestedPort)
                PageController.showNotificationMessage(qsTr("Port %1 is in use — selected free port %2")
                                                       .arg(root.requestedPort).arg(active))
            else if (root.closedTunnel)
                PageController.showNotificationMessage(qsTr("VPN off. Local proxy running: 127.0.0.1:%1").arg(active))
            else
                PageController.showNotificationMessage(qsTr("Local proxy running: 127.0.0.1:%1").arg(active))
        }
    }

    Connections {
        target: LocalProxyController

        function onStateChanged() {
            root.syncPortField()
        }

        function onErrorOccurred(message) {
            root.refused = true
            PageController.showErrorMessage(message)
        }

        function onStartFailed(message) {
            reportTimer.stop()
            root.pendingServerId = ""
            root.pendingPort = 0
            PageController.showNotificationMessage(message)
        }
    }

    Connections {
        target: ConnectionController

        function onConnectionStateChanged() {
            root.runPendingEnable()
        }
    }

    Connections {
        target: ServersUiController

        function onProcessedServerIdChanged() {
            root.syncPortField()
        }
    }

    BackButtonType {
        id: backButton

        objectName: "backButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            spacing: 16

            HeaderType {
                objectName: "localProxyHeader"
                Layout.fillWidth: true
                headerText: qsTr("Local proxy")
            }

            SwitchRowType {
                id: proxySwitch

                objectName: "localProxySwitchRow"
                Layout.fillWidth: true
                visible: GC.isDesktop() && ServersUiController.processedServerIsPremium
                enabled: !root.isOwnedByOther
                text: qsTr("Local proxy")
                checked: root.isEnabledHere
                onToggled: {
                    if (checked)
                        root.switchOn()
                    else
                        root.switchOff()
                    checked = Qt.binding(function () {
                        return root.isEnabledHere
                    })
                }
            }

            BodyTextType {
                Layout.fillWidth: true
                color: CorvaneStyle.color.textTertiary
                text: qsTr("Some applications, a browser extension for instance, can use the premium service through this proxy instead of the VPN. Only one of VPN and local proxy can be active at a time.")
            }

            NotificationType {
                objectName: "ownedByOtherWarning"
                Layout.fillWidth: true
                visible: root.isOwnedByOther
                variant: NotificationType.Variant.Warning
                // The owner's name is the user's or the gateway's text.
                textFormat: Text.PlainText
                text: qsTr("Local proxy is already running for \"%1\". Turn it off there to use it with this server").arg(root.ownerName)
            }

            LinkButtonType {
                objectName: "learnMoreLink"
                // Not in a build that set no documentation site.
                visible: LanguageUiController.getCurrentDocsUrl() !== ""
                text: qsTr("Learn more")
                onClicked: GC.openLink(LanguageUiController.getCurrentDocsUrl(root.learnMorePath()))
            }

            TextFieldType {
                id: portField

                objectName: "portField"
                Layout.fillWidth: true
                headerText: qsTr("Address and port")
                placeholderText: String(LocalProxyController.port)
                textField.leftPadding: 16 + prefixText.implicitWidth
                textField.validator: RegularExpressionValidator {
                    regularExpression: /^[0-9]{0,5}$/
                }
                textField.inputMethodHints: Qt.ImhDigitsOnly
                trailingIconSource: root.isEnabledHere ? "qrc:/images/controls/copy.svg" : ""
                onTrailingClicked: {
                    const port = LocalProxyController.activePort > 0 ? LocalProxyController.activePort : LocalProxyController.port
                    GC.copyToClipBoard("127.0.0.1:" + port)
                    PageController.showNotificationMessage(qsTr("Copied: 127.0.0.1:%1").arg(port))
                }

                BodyTextType {
                    id: prefixText

                    parent: portField.textField
                    x: 16
                    anchors.baseline: parent.baseline
                    wrapMode: Text.NoWrap
                    color: CorvaneStyle.color.textTertiary
                    text: "127.0.0.1:"
                }
            }

            ButtonType {
                objectName: "savePortButton"
                Layout.fillWidth: true
                enabled: root.fieldsAcceptable
                text: qsTr("Save")
                onClicked: root.savePort()
            }
        }
    }
}
