pragma Singleton

import QtQuick

// The filters the pages put over ContainersModel. Their lists fill once the
// SortFilterProxyModel module exists.
QtObject {
    readonly property var defaultAppsFilters: []
    readonly property var servicesFilters: []
    readonly property var protocolsFilters: []
}
