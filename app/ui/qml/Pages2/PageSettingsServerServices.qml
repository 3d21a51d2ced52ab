import QtQuick
import SortFilterProxyModel 0.2
import ContainersModelFilters 1.0
import "../Controls2"
import "../Components"

// The server page's Services tab: the service containers of the processed
// server, installed ones first. A server the user only connects to lists
// what is installed.
PageType {
    id: root

    readonly property int count: servicesProxy.count

    function applyFilters() {
        servicesProxy.filters = ServersUiController.isProcessedServerHasWriteAccess()
                ? ContainersModelFilters.getWriteAccessServicesListFilters()
                : ContainersModelFilters.getReadAccessServicesListFilters()
    }

    Component.onCompleted: applyFilters()

    Connections {
        target: ServersUiController

        function onProcessedServerIdChanged() {
            root.applyFilters()
        }
    }

    SortFilterProxyModel {
        id: servicesProxy

        sourceModel: ContainersModel
        sorters: RoleSorter {
            roleName: "isInstalled"
            sortOrder: Qt.DescendingOrder
        }
    }

    SettingsContainersListView {
        objectName: "serverServicesList"
        anchors.fill: parent
        model: servicesProxy
    }
}
