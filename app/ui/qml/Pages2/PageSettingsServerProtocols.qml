import QtQuick
import SortFilterProxyModel 0.2
import ContainersModelFilters 1.0
import "../Controls2"
import "../Components"

// The server page's Protocols tab: the VPN containers of the processed
// server, installed ones first. A server the user only connects to lists
// what is installed; one the user administers also what can be installed.
PageType {
    id: root

    readonly property int count: protocolsProxy.count

    function applyFilters() {
        protocolsProxy.filters = ServersUiController.isProcessedServerHasWriteAccess()
                ? ContainersModelFilters.getWriteAccessProtocolsListFilters()
                : ContainersModelFilters.getReadAccessProtocolsListFilters()
    }

    Component.onCompleted: applyFilters()

    Connections {
        target: ServersUiController

        function onProcessedServerIdChanged() {
            root.applyFilters()
        }
    }

    SortFilterProxyModel {
        id: protocolsProxy

        sourceModel: ContainersModel
        sorters: [
            RoleSorter {
                roleName: "isInstalled"
                sortOrder: Qt.DescendingOrder
            },
            RoleSorter {
                roleName: "installPageOrder"
                sortOrder: Qt.AscendingOrder
            }
        ]
    }

    SettingsContainersListView {
        objectName: "serverProtocolsList"
        anchors.fill: parent
        model: protocolsProxy
    }
}
