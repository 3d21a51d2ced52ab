import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ContainersModelFilters 1.0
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
        if (sheetsLoader.status !== Loader.Ready) {
            sheetsLoader.asynchronous = false
            sheetsLoader.active = true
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
        if (!sheetsLoader.item)
            return
        sheetsLoader.item.containersList.proxyModel.filters = ServersUiController.isServerHasWriteAccess(ServersUiController.defaultServerId)
                ? ContainersModelFilters.getWriteAccessProtocolsListFilters()
                : ContainersModelFilters.getReadAccessProtocolsListFilters()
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
        updateContainersFilters()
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
            text: IpSplitTunnelingController.isSplitTunnelingEnabled || AppSplitTunnelingController.isSplitTunnelingEnabled
                  || ServersUiController.isDefaultServerDefaultContainerHasSplitTunneling
                  ? qsTr("Split tunneling enabled") : qsTr("Split tunneling disabled")
            leftImageSource: "qrc:/images/controls/split-tunneling.svg"
            rightImageSource: "qrc:/images/controls/chevron-down.svg"
            onClicked: root.sheets().splitTunnelingDrawer.open()
        }

        PromoBanner {
            objectName: "homePromoBanner"
            Layout.fillWidth: true
            visible: ServersUiController.isAdVisible
            text: ServersUiController.adHeader
            subtitle: ServersUiController.adDescription
            // The address comes from the gateway: it leaves the program only
            // through the link check.
            onClicked: GC.openLink(ServersUiController.serverAdEndpoint(ServersUiController.defaultServerId))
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
    // (sheets()). A window that tells no first frame has them made at once.
    Loader {
        id: sheetsLoader

        asynchronous: true
        active: {
            const window = root.Window.window
            return window !== null && window.firstFrameDrawn !== false
        }
        onLoaded: root.updateContainersFilters()
        sourceComponent: Item {
            readonly property alias serversSheet: serversSheet
            readonly property alias protocolsSheet: protocolsSheet
            readonly property alias apiProtocolDrawer: apiProtocolDrawer
            readonly property alias splitTunnelingDrawer: splitTunnelingDrawer
            readonly property alias containersList: containersList

            SheetType {
                id: serversSheet

                objectName: "homeServersSheet"
                expandedHeight: root.height * 0.9

                ColumnLayout {
                    id: serversColumn

                    // As tall as the sheet may be; the list takes what is left and
                    // scrolls within.
                    width: parent.width
                    height: serversSheet.expandedHeight - serversSheet.topPadding - serversSheet.bottomPadding
                    spacing: 8

                    HomeServerSummary {
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        namePrefix: "homeServersSheetSummary"
                        expanded: true
                        protocolSelectionVisible: root.isApiProtocolSelectionVisible
                        protocolSelectable: root.apiAvailableProtocols.length > 1
                        protocolText: root.apiProtocolText
                        onServerInfoRequested: {
                            serversSheet.close()
                            root.openServerInfo()
                        }
                        onProtocolSelectionRequested: root.openProtocolSelection()
                    }

                    ButtonType {
                        objectName: "homeContainerButton"
                        Layout.leftMargin: 16
                        visible: !ServersUiController.isDefaultServerFromApi
                        variant: ButtonType.Variant.Tonal
                        size: ButtonType.Size.Small
                        text: ServersUiController.defaultServerDefaultContainerName
                        rightImageSource: "qrc:/images/controls/chevron-down.svg"
                        onClicked: protocolsSheet.open()
                    }

                    CaptionTextType {
                        id: serversCaption

                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.topMargin: 8
                        text: qsTr("Servers")
                    }

                    ServersListView {
                        id: serversList

                        objectName: "homeServersList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        onServerInfoRequested: serverId => {
                            serversSheet.close()
                            root.openServerInfoOf(serverId)
                        }
                    }
                }
            }

            SheetType {
                id: protocolsSheet

                objectName: "homeProtocolsSheet"

                ColumnLayout {
                    width: parent.width
                    height: protocolsSheet.expandedHeight - protocolsSheet.topPadding - protocolsSheet.bottomPadding
                    spacing: 8

                    BackButtonType {
                        objectName: "homeProtocolsBackButton"
                        Layout.leftMargin: 8
                        backButtonFunction: () => protocolsSheet.close()
                    }

                    HeaderType {

                        objectName: "homeProtocolsHeader"
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        headerText: qsTr("VPN protocol")
                        descriptionText: qsTr("Select an installed protocol or add a new one")
                    }

                    HomeContainersListView {
                        id: containersList

                        objectName: "homeContainersList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }

            SheetType {
                id: apiProtocolDrawer

                objectName: "homeApiProtocolDrawer"

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    HeaderType {

                        objectName: "homeApiProtocolHeader"
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        Layout.bottomMargin: 8
                        headerText: qsTr("VPN protocol")
                    }

                    Repeater {
                        model: root.apiAvailableProtocols

                        RadioItemType {
                            required property int index
                            required property string modelData

                            objectName: "homeApiProtocolItem" + index
                            Layout.fillWidth: true
                            text: root.protocolDisplayName(modelData)
                            focusPolicy: Qt.StrongFocus
                            checkable: false
                            checked: modelData === root.apiCurrentProtocol
                            onClicked: {
                                checked = Qt.binding(() => modelData === root.apiCurrentProtocol)
                                root.chooseApiProtocol(modelData)
                            }
                        }
                    }

                    Item {
                        Layout.preferredHeight: 16
                    }
                }
            }

            HomeSplitTunnelingDrawer {
                id: splitTunnelingDrawer

                objectName: "homeSplitTunnelingDrawer"
            }
        }
    }
}
