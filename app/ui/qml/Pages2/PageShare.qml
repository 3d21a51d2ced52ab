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

// The share tab: a configuration for one user of an own server, the users
// already issued, or full access to the server.
PageType {
    id: root

    enum ConfigType {
        CorvaneConnection,
        OpenVpn,
        WireGuard,
        Cwg,
        Xray
    }

    // Per format: the list text, the save-dialog caption, the extension and
    // the suggested file name.
    readonly property var formats: [
        { "type": PageShare.ConfigType.CorvaneConnection, "text": qsTr("For the VadevodIVE app"),
          "caption": qsTr("Save VadevodIVE config"), "extension": ".vpn", "fileName": "corvane_config" },
        { "type": PageShare.ConfigType.OpenVpn, "text": qsTr("OpenVPN native format"),
          "caption": qsTr("Save OpenVPN config"), "extension": ".ovpn", "fileName": "corvane_for_openvpn" },
        { "type": PageShare.ConfigType.WireGuard, "text": qsTr("WireGuard native format"),
          "caption": qsTr("Save WireGuard config"), "extension": ".conf", "fileName": "corvane_for_wireguard" },
        { "type": PageShare.ConfigType.Cwg, "text": qsTr("CorvaneWG native format"),
          "caption": qsTr("Save CorvaneWG config"), "extension": ".conf", "fileName": "corvane_for_cwg" },
        { "type": PageShare.ConfigType.Xray, "text": qsTr("XRay native format"),
          "caption": qsTr("Save XRay config"), "extension": ".json", "fileName": "corvane_for_xray" }
    ]

    property var formatList: [formats[PageShare.ConfigType.CorvaneConnection]]
    property int formatIndex: 0
    property bool isUsersView: false
    // A revocation runs on the pool until its answer comes back; the rows it
    // was asked by may be stale until then.
    property bool isRevoking: false

    readonly property string serverName: serverSelector.text

    // The native format that the container has, besides the app's own key.
    function updateFormats() {
        const container = ServersUiController.processedContainerIndex
        const list = [formats[PageShare.ConfigType.CorvaneConnection]]
        if (container === ContainerProps.containerFromString("corvane-openvpn"))
            list.push(formats[PageShare.ConfigType.OpenVpn])
        else if (container === ContainerProps.containerFromString("corvane-wireguard"))
            list.push(formats[PageShare.ConfigType.WireGuard])
        else if (container === ContainerProps.containerFromString("corvane-cwg")
                 || container === ContainerProps.containerFromString("corvane-cwg2"))
            list.push(formats[PageShare.ConfigType.Cwg])
        else if (container === ContainerProps.containerFromString("corvane-xray"))
            list.push(formats[PageShare.ConfigType.Xray])
        formatList = list
        if (formatIndex >= list.length)
            formatIndex = 0
    }

    function selectServer(proxyRow) {
        if (proxyRow < 0 || proxyRow >= writableServers.count) {
            serverSelector.text = ""
            return
        }
        serverSelector.text = writableServers.get(proxyRow, "name")
        ServersUiController.setProcessedServerId(writableServers.get(proxyRow, "serverId"))
        selectDefaultContainer()
    }

    function selectDefaultContainer() {
        const preferred = ServersUiController.serverDefaultContainer(ServersUiController.processedServerId)
        let row = shareableContainers.mapFromSource(preferred)
        if (row < 0)
            row = 0
        selectContainer(row)
    }

    function selectContainer(proxyRow) {
        if (proxyRow < 0 || proxyRow >= shareableContainers.count) {
            protocolSelector.text = ""
            formatList = [formats[PageShare.ConfigType.CorvaneConnection]]
            formatIndex = 0
            return
        }
        protocolSelector.text = shareableContainers.get(proxyRow, "name")
        ServersUiController.processedContainerIndex = shareableContainers.mapToSource(proxyRow)
        updateFormats()
        if (isUsersView)
            reloadUsers()
    }

    function reloadUsers() {
        ExportController.updateClientManagementModel(ServersUiController.processedServerId,
                                                     ServersUiController.processedContainerIndex)
    }

    function share() {
        if (userNameField.text === "") {
            userNameField.errorText = qsTr("The field can't be empty")
            return
        }
        ExportController.generateConfig(formatList[formatIndex].type)
    }

    function revoke(row, clientName, clientId) {
        if (isRevoking)
            return
        const serverId = ServersUiController.processedServerId
        const container = ServersUiController.processedContainerIndex
        if (ConnectionController.isRevokeBlockedDuringActiveConnection(serverId, container, clientId)) {
            PageController.showNotificationMessage("Unable to revoke current config during active connection")
            return
        }
        Dialogs.askQuestion(qsTr("Revoke the config for a user - %1?").arg(clientName),
                            qsTr("The user will no longer be able to connect to your server."),
                            qsTr("Continue"), qsTr("Cancel"), function () {
                                if (root.isRevoking)
                                    return
                                clientInfoSheet.close()
                                root.isRevoking = true
                                PageController.showBusyIndicator(true)
                                ExportController.revokeConfig(row, serverId, container)
                            }, function () {})
    }

    // The filter stands still while a rename runs, so the row it names does
    // not move under it.
    property bool isFilterFrozen: false

    function rename(row, newName) {
        isFilterFrozen = true
        ExportController.renameClient(row, newName, ServersUiController.processedServerId,
                                      ServersUiController.processedContainerIndex)
        Qt.callLater(function () {
            root.isFilterFrozen = false
        })
        clientInfoSheet.clientName = newName
    }

    // The page that handles the export's errors is the one in front: the
    // result page above this one reports its own.
    readonly property bool isInFront: StackView.status === StackView.Active

    property string searchText: ""

    function handleExportError(error) {
        if (!isInFront)
            return
        if (isRevoking) {
            isRevoking = false
            PageController.showBusyIndicator(false)
        }
        PageController.showErrorMessage(error)
    }

    Component.onCompleted: {
        let row = 0
        for (let i = 0; i < writableServers.count; ++i) {
            if (writableServers.get(i, "serverId") === ServersUiController.defaultServerId) {
                row = i
                break
            }
        }
        selectServer(row)
    }

    Connections {
        target: ExportController

        function onGenerateConfig(type) {
            const format = root.formats[type]
            const serverId = ServersUiController.processedServerId
            const container = ServersUiController.processedContainerIndex
            const name = userNameField.text
            PageController.showBusyIndicator(true)
            switch (type) {
            case PageShare.ConfigType.CorvaneConnection:
                ExportController.generateConnectionConfig(serverId, container, name)
                break
            case PageShare.ConfigType.OpenVpn:
                ExportController.generateOpenVpnConfig(serverId, name)
                break
            case PageShare.ConfigType.WireGuard:
                ExportController.generateWireGuardConfig(serverId, name)
                break
            case PageShare.ConfigType.Cwg:
                ExportController.generateCwgConfig(serverId, container, name)
                break
            case PageShare.ConfigType.Xray:
                ExportController.generateXrayConfig(serverId, name)
                break
            }
            PageController.showBusyIndicator(false)
            PageController.goToShareConnectionPage(qsTr("Connection to %1").arg(root.serverName),
                                                   qsTr("File with connection settings to %1").arg(root.serverName),
                                                   format.caption, format.extension, format.fileName)
        }

        function onExportErrorOccurred(error) {
            root.handleExportError(error)
        }

        // Shown by the window with both keys; the revocation has ended.
        function onServerKeyChanged(serverId) {
            if (root.isRevoking) {
                root.isRevoking = false
                PageController.showBusyIndicator(false)
            }
        }

        function onRevokeConfigFinished() {
            root.isRevoking = false
            PageController.showBusyIndicator(false)
            PageController.showNotificationMessage(qsTr("Config revoked"))
        }
    }

    SortFilterProxyModel {
        id: writableServers

        sourceModel: ServersModel
        filters: [
            ValueFilter {
                roleName: "hasWriteAccess"
                value: true
            },
            ValueFilter {
                roleName: "hasInstalledContainers"
                value: true
            }
        ]
    }

    SortFilterProxyModel {
        id: shareableContainers

        sourceModel: ContainersModel
        filters: [
            ValueFilter {
                roleName: "isInstalled"
                value: true
            },
            ValueFilter {
                roleName: "isShareable"
                value: true
            },
            ValueFilter {
                roleName: "isSupported"
                value: true
            }
        ]
    }

    SortFilterProxyModel {
        id: clients

        sourceModel: ClientManagementModel
        dynamicSortFilter: !root.isFilterFrozen
        filters: [
            RegExpFilter {
                id: clientsFilter

                roleName: "clientName"
                enabled: root.searchText !== ""
                // Typed text is matched as it stands: "(" is a bracket, not a group.
                pattern: root.searchText.replace(/[.*+?^${}()|[\]\\\/]/g, "\\$&")
                caseSensitivity: Qt.CaseInsensitive
            }
        ]
    }

    RowLayout {
        id: topBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 16 + PageController.safeAreaTopMargin
        anchors.leftMargin: 16
        anchors.rightMargin: 8

        H1TextType {
            Layout.fillWidth: true
            text: qsTr("Share VPN Access")
        }

        IconButtonType {
            objectName: "shareOverflowButton"
            imageSource: "qrc:/images/controls/more-vertical.svg"
            accessibleName: qsTr("More")
            onClicked: fullAccessSheet.open()
        }
    }

    SegmentedControlType {
        id: viewSelector

        objectName: "shareViewSelector"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        model: [qsTr("Connection"), qsTr("Users")]
        onActivated: index => {
            root.isUsersView = index === 1
            if (root.isUsersView)
                root.reloadUsers()
        }
    }

    FlickableType {
        id: connectionView

        anchors.top: viewSelector.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: 16
        visible: !root.isUsersView
        contentHeight: connectionColumn.implicitHeight + 32

        ColumnLayout {
            id: connectionColumn

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 16

            BodyTextType {
                Layout.fillWidth: true
                color: CorvaneStyle.color.textTertiary
                text: qsTr("Share VPN access without the ability to manage the server")
            }

            TextFieldType {
                id: userNameField

                objectName: "shareUserNameField"
                Layout.fillWidth: true
                headerText: qsTr("User name")
                text: qsTr("New client")
                textField.maximumLength: 20
                checkEmptyText: true
            }

            DropDownType {
                id: serverSelector

                objectName: "shareServerSelector"
                Layout.fillWidth: true
                descriptionText: qsTr("Server")
                headerText: qsTr("Server")
                listView: Component {
                    ColumnLayout {
                        spacing: 0

                        Repeater {
                            model: writableServers

                            SelectableListItemType {
                                required property int index
                                required property string name

                                objectName: "shareServerRow" + index
                                Layout.fillWidth: true
                                text: name
                                checked: serverSelector.text === name
                                onClicked: {
                                    root.selectServer(index)
                                    serverSelector.close()
                                }
                            }
                        }
                    }
                }
            }

            DropDownType {
                id: protocolSelector

                objectName: "shareProtocolSelector"
                Layout.fillWidth: true
                descriptionText: qsTr("Protocol")
                headerText: qsTr("Protocol")
                enabled: shareableContainers.count > 0
                listView: Component {
                    ColumnLayout {
                        spacing: 0

                        Repeater {
                            model: shareableContainers

                            SelectableListItemType {
                                required property int index
                                required property string name
                                required property int dockerContainer

                                objectName: "shareProtocolRow" + dockerContainer
                                Layout.fillWidth: true
                                text: name
                                checked: ServersUiController.processedContainerIndex === dockerContainer
                                onClicked: {
                                    root.selectContainer(index)
                                    protocolSelector.close()
                                }
                            }
                        }
                    }
                }
            }

            DropDownType {
                id: formatSelector

                objectName: "shareFormatSelector"
                Layout.fillWidth: true
                descriptionText: qsTr("Connection format")
                headerText: qsTr("Connection format")
                enabled: root.formatList.length > 1
                text: root.formatList[root.formatIndex] ? root.formatList[root.formatIndex].text : ""
                listView: Component {
                    ColumnLayout {
                        spacing: 0

                        Repeater {
                            model: root.formatList

                            SelectableListItemType {
                                required property int index
                                required property var modelData

                                objectName: "shareFormatRow" + modelData.type
                                Layout.fillWidth: true
                                text: modelData.text
                                checked: root.formatIndex === index
                                onClicked: {
                                    root.formatIndex = index
                                    formatSelector.close()
                                }
                            }
                        }
                    }
                }
            }

            ButtonType {
                objectName: "shareButton"
                Layout.fillWidth: true
                enabled: shareableContainers.count > 0 && root.fieldsAcceptable
                text: qsTr("Share")
                leftImageSource: "qrc:/images/controls/share-2.svg"
                onClicked: root.share()
            }
        }
    }

    ColumnLayout {
        id: usersView

        anchors.top: viewSelector.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: 16
        visible: root.isUsersView
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            visible: !searchField.visible

            H2TextType {
                Layout.fillWidth: true
                text: qsTr("Users")
            }

            IconButtonType {
                objectName: "usersSearchButton"
                imageSource: "qrc:/images/controls/search.svg"
                accessibleName: qsTr("Search")
                onClicked: {
                    searchField.visible = true
                    searchField.forceActiveFocus()
                }
            }
        }

        SearchFieldType {
            id: searchField

            objectName: "usersSearchField"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: false
            onTextChanged: root.searchText = text
            onActiveFocusChanged: {
                if (!activeFocus && text === "")
                    visible = false
            }
            Keys.onEscapePressed: {
                text = ""
                visible = false
            }
        }

        ListViewType {
            id: usersList

            objectName: "usersList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: clients

            delegate: ListItemType {
                required property int index
                required property string clientId
                required property string clientName
                required property string creationDate
                required property string latestHandshake
                required property string dataReceived
                required property string dataSent
                required property string allowedIps

                objectName: "userRow" + index
                width: usersList.width
                text: clientName
                subtitle: creationDate !== "" ? qsTr("Creation date: %1").arg(creationDate) : ""
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: {
                    clientInfoSheet.sourceRow = clients.mapToSource(index)
                    clientInfoSheet.clientId = clientId
                    clientInfoSheet.clientName = clientName
                    clientInfoSheet.creationDate = creationDate
                    clientInfoSheet.latestHandshake = latestHandshake
                    clientInfoSheet.dataReceived = dataReceived
                    clientInfoSheet.dataSent = dataSent
                    clientInfoSheet.allowedIps = allowedIps
                    clientInfoSheet.open()
                }
            }
        }
    }

    ShareClientInfoSheet {
        id: clientInfoSheet

        property int sourceRow: -1
        property string clientId

        objectName: "clientInfoSheet"
        onRenameRequested: newName => root.rename(sourceRow, newName)
        onRevokeRequested: root.revoke(sourceRow, clientName, clientId)
    }

    SheetType {
        id: fullAccessSheet

        objectName: "fullAccessSheet"

        ColumnLayout {
            width: parent ? parent.width : 0
            spacing: 8

            HeaderType {
                objectName: "fullAccessSheetHeader"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                headerText: qsTr("Share full access to the server and VPN")
                descriptionText: qsTr("Use for your own devices, or share with those you trust to manage the server.")
            }

            ListItemType {
                objectName: "fullAccessShareRow"
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                text: qsTr("Share")
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: {
                    fullAccessSheet.close()
                    PageController.goToPage(PageEnum.PageShareFullAccess)
                }
            }
        }
    }
}
