import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ContainersModelFilters 1.0
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// The home page's sheets: the servers, the protocols of the default server,
// the hosted service's protocols and split tunnelling. No first frame shows
// them: the page makes them after the window's first frame, or when one is
// first opened.
Item {
    id: root

    // The home page, whose state and actions the sheets show and use.
    property Item page

    readonly property alias serversSheet: serversSheet
    readonly property alias protocolsSheet: protocolsSheet
    readonly property alias apiProtocolDrawer: apiProtocolDrawer
    readonly property alias splitTunnelingDrawer: splitTunnelingDrawer

    // The protocols the default server offers: all of them to its
    // administrator, the connectable ones to others.
    function updateContainersFilters() {
        containersList.proxyModel.filters = ServersUiController.isServerHasWriteAccess(ServersUiController.defaultServerId)
                ? ContainersModelFilters.getWriteAccessProtocolsListFilters()
                : ContainersModelFilters.getReadAccessProtocolsListFilters()
    }

    SheetType {
        id: serversSheet

        objectName: "homeServersSheet"
        expandedHeight: root.page.height * 0.9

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
                protocolSelectionVisible: root.page.isApiProtocolSelectionVisible
                protocolSelectable: root.page.apiAvailableProtocols.length > 1
                protocolText: root.page.apiProtocolText
                onServerInfoRequested: {
                    serversSheet.close()
                    root.page.openServerInfo()
                }
                onProtocolSelectionRequested: root.page.openProtocolSelection()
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
                    root.page.openServerInfoOf(serverId)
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
                model: root.page.apiAvailableProtocols

                RadioItemType {
                    required property int index
                    required property string modelData

                    objectName: "homeApiProtocolItem" + index
                    Layout.fillWidth: true
                    text: root.page.protocolDisplayName(modelData)
                    focusPolicy: Qt.StrongFocus
                    checkable: false
                    checked: modelData === root.page.apiCurrentProtocol
                    onClicked: {
                        checked = Qt.binding(() => modelData === root.page.apiCurrentProtocol)
                        root.page.chooseApiProtocol(modelData)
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
