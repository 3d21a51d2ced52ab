import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The home tab: the connect button, the pills around it and, at the bottom,
// the default server, which pulls up into the list of all servers.
PageType {
    id: root

    // Filled only for a default server of the hosted service.
    property var apiAvailableProtocols: []
    property string apiCurrentProtocol
    readonly property bool isApiProtocolSelectionVisible: ServersUiController.isDefaultServerFromApi
                                                          && apiAvailableProtocols.length > 0
    readonly property bool isOutdatedCwgWarningVisible: ServersUiController.defaultServerHasOutdatedCwgContainer
    // With one protocol on offer its own name shows, whatever is stored.
    readonly property string apiProtocolText: protocolDisplayName(apiAvailableProtocols.length === 1
                                                                  ? apiAvailableProtocols[0] : apiCurrentProtocol)
    // Null until made (see sheetsLoader); the page itself asks sheets().
    readonly property Popup serversSheet: sheetsLoader.item ? sheetsLoader.item.serversSheet : null
    readonly property Popup protocolsSheet: sheetsLoader.item ? sheetsLoader.item.protocolsSheet : null
    readonly property Popup apiProtocolDrawer: sheetsLoader.item ? sheetsLoader.item.apiProtocolDrawer : null
    readonly property Popup splitTunnelingDrawer: sheetsLoader.item ? sheetsLoader.item.splitTunnelingDrawer : null

    // The page's sheets, made now if they are not yet.
    function sheets() {
        if (!sheetsLoader.item) {
            // Made at once. A load under way is begun anew rather than
            // completed: a loader made synchronous while its types are still
            // coming loads them again without what setSource() gave it (the
            // page), and the sheets would be made without their page.
            sheetsLoader.source = ""
            sheetsLoader.asynchronous = false
            loadSheets()
        }
        return sheetsLoader.item
    }

    function protocolDisplayName(key) {
        if (key === undefined || key === null)
            return ""
        if (key === "cwg")
            return "CorvaneWG"
        if (key === "vless")
            return "VLESS"
        return String(key)
    }

    function updateApiProtocolState() {
        const id = ServersUiController.defaultServerId
        if (ServersUiController.isDefaultServerFromApi) {
            apiAvailableProtocols = SubscriptionUiController.availableProtocols(id)
            apiCurrentProtocol = SubscriptionUiController.currentProtocol(id)
        } else {
            apiAvailableProtocols = []
            apiCurrentProtocol = ""
        }
    }

    function updateContainersFilters() {
        if (sheetsLoader.item)
            sheetsLoader.item.updateContainersFilters()
    }

    function openServerInfo() {
        openServerInfoOf(ServersUiController.defaultServerId)
    }

    function openServerInfoOf(serverId) {
        ServersUiController.setProcessedServerId(serverId)
        if (ServersUiController.isServerFromApi(serverId)) {
            if (ServersUiController.isServerCountrySelectionAvailable(serverId)) {
                PageController.goToPage(PageEnum.PageSettingsApiAvailableCountries)
                return
            }
            PageController.showBusyIndicator(true)
            const loaded = SubscriptionUiController.getAccountInfo(serverId, false)
            PageController.showBusyIndicator(false)
            if (loaded)
                PageController.goToPage(PageEnum.PageSettingsApiServerInfo)
            return
        }
        PageController.goToPage(PageEnum.PageSettingsServerInfo)
    }

    // What refuses a change of the protocol the tunnel runs on.
    function protocolChangeRefusal() {
        if (ConnectionController.isConnectionInProgress)
            return qsTr("Unable change protocol while trying to make an active connection")
        if (ConnectionController.isConnected)
            return qsTr("Cannot change protocol during active connection")
        return ""
    }

    function openProtocolSelection() {
        const refusal = protocolChangeRefusal()
        if (refusal !== "") {
            PageController.showNotificationMessage(refusal)
            return
        }
        sheets().apiProtocolDrawer.open()
    }

    function chooseApiProtocol(protocol) {
        if (protocol === apiCurrentProtocol) {
            sheets().apiProtocolDrawer.close()
            return
        }
        const refusal = protocolChangeRefusal()
        if (refusal !== "") {
            PageController.showNotificationMessage(refusal)
            return
        }
        const serverId = ServersUiController.defaultServerId
        const previous = apiCurrentProtocol
        PageController.showBusyIndicator(true)
        ServersUiController.setProcessedServerId(serverId)
        SubscriptionUiController.setCurrentProtocol(serverId, protocol)
        if (!SubscriptionUiController.updateServiceFromGateway(serverId, "", "", true))
            SubscriptionUiController.setCurrentProtocol(serverId, previous)
        PageController.showBusyIndicator(false)
        updateApiProtocolState()
        sheets().apiProtocolDrawer.close()
    }

    Component.onCompleted: {
        updateApiProtocolState()
        if (sheetsWanted)
            loadSheets()
    }

    Connections {
        target: ServersUiController

        function onDefaultServerIdChanged() {
            root.updateApiProtocolState()
            root.updateContainersFilters()
        }
    }

    Connections {
        target: PageController

        function onRestorePageHomeState(isContainerInstalled) {
            const sheets = root.sheets()
            sheets.serversSheet.open()
            if (isContainerInstalled)
                sheets.protocolsSheet.open()
        }
    }

    ColumnLayout {
        id: mainColumn

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        anchors.topMargin: PageController.safeAreaTopMargin + 16
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 16
        spacing: 8

        HomeInfoButton {
            objectName: "homeLoggingButton"
            Layout.alignment: Qt.AlignHCenter
            visible: SettingsController.isLoggingEnabled
            text: qsTr("Logging enabled")
            smallText: true
            onClicked: PageController.goToPage(PageEnum.PageSettingsLogging)
        }

        HomeInfoButton {
            objectName: "homeDevGatewayButton"
            Layout.alignment: Qt.AlignHCenter
            visible: SettingsController.isDevModeEnabled && SettingsController.isDevGatewayEnv
            text: qsTr("Dev gateway enabled")
            smallText: true
            onClicked: PageController.goToPage(PageEnum.PageDevMenu)
        }

        Item {
            id: connectArea

            objectName: "homeConnectArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 140
            Layout.topMargin: 16
            Layout.bottomMargin: 28

            ConnectButton {
                id: connectButton

                objectName: "connectButton"
                anchors.centerIn: parent
                width: Math.min(190, connectArea.width, connectArea.height)
                height: width
            }
        }

        HomeInfoButton {
            objectName: "homeSplitTunnelingButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: mainColumn.width
            // The last word is the state: a long language wraps, never cuts it.
            maximumLineCount: 2
            text: IpSplitTunnelingController.isSplitTunnelingEnabled || AppSplitTunnelingController.isSplitTunnelingEnabled
                  || ServersUiController.isDefaultServerDefaultContainerHasSplitTunneling
                  ? qsTr("Split tunneling enabled") : qsTr("Split tunneling disabled")
            leftImageSource: "qrc:/images/controls/split-tunneling.svg"
            rightImageSource: "qrc:/images/controls/chevron-down.svg"
            onClicked: root.sheets().splitTunnelingDrawer.open()
        }

        // Made only while the gateway asks for the banner.
        Loader {
            Layout.fillWidth: true
            active: ServersUiController.isAdVisible
            visible: active
            sourceComponent: PromoBanner {
                objectName: "homePromoBanner"
                text: ServersUiController.adHeader
                subtitle: ServersUiController.adDescription
                // The address comes from the gateway: it leaves the program only
                // through the link check.
                onClicked: GC.openLink(ServersUiController.serverAdEndpoint(ServersUiController.defaultServerId))
            }
        }
    }

    Rectangle {
        id: bottomBar

        objectName: "homeBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: collapsedSummary.implicitHeight + 40
        radius: 16
        color: CorvaneStyle.color.bgPanel
        border.color: CorvaneStyle.color.borderFaint

        // Squares off the bottom corners, which sit on the tab bar.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            color: parent.color
        }

        SheetGrabberType {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 8
        }

        // A click opens the servers sheet; a press that moves up drags it
        // open with the pointer.
        MouseArea {
            id: barArea

            property real startY: 0
            property bool dragging: false

            objectName: "homeBottomBarArea"
            anchors.fill: parent
            preventStealing: true
            cursorShape: Qt.PointingHandCursor
            onPressed: mouse => {
                startY = mapToItem(null, mouse.x, mouse.y).y
                dragging = false
            }
            onPositionChanged: mouse => {
                const y = mapToItem(null, mouse.x, mouse.y).y
                if (!dragging && startY - y > Qt.styleHints.startDragDistance) {
                    dragging = true
                    root.sheets().serversSheet.beginDrag()
                }
                if (dragging)
                    root.serversSheet.dragTo(y)
            }
            onReleased: {
                if (dragging) {
                    dragging = false
                    root.serversSheet.endDrag()
                }
            }
            onCanceled: {
                if (dragging) {
                    dragging = false
                    root.serversSheet.endDrag()
                }
            }
            onClicked: {
                const sheet = root.sheets().serversSheet
                if (!sheet.opened)
                    sheet.open()
            }
        }

        HomeServerSummary {
            id: collapsedSummary

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 24
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            namePrefix: "homeCollapsedSummary"
            pressed: barArea.pressed
            outdatedWarningVisible: root.isOutdatedCwgWarningVisible
            protocolSelectionVisible: root.isApiProtocolSelectionVisible
            protocolSelectable: root.apiAvailableProtocols.length > 1
            protocolText: root.apiProtocolText
            onExpandRequested: root.sheets().serversSheet.open()
            onServerInfoRequested: root.openServerInfo()
            onProtocolSelectionRequested: root.openProtocolSelection()
        }
    }

    // The sheets, which no first frame shows: made bit by bit once the
    // window's first frame is on screen, or at once when first opened
    // (sheets()). A window that tells no such frame has them made at once.
    // Named by its address, not its type, so that loading the page does not
    // load the sheets' types too.
    readonly property bool sheetsWanted: {
        const window = root.Window.window
        return window !== null && window.firstFrameDrawn !== false
    }

    onSheetsWantedChanged: {
        if (sheetsWanted && sheetsLoader.source.toString() === "")
            loadSheets()
    }

    function loadSheets() {
        sheetsLoader.setSource(Qt.resolvedUrl("../Components/HomeSheets.qml"), {
                                   "page": root
                               })
    }

    Loader {
        id: sheetsLoader

        asynchronous: true
        onLoaded: root.updateContainersFilters()
    }
}
