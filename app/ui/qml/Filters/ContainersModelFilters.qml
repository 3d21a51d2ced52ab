pragma Singleton

import QtQuick
import SortFilterProxyModel 0.2

// The filter lists the pages put over ContainersModel: the write-access lists
// for servers the user administers, the read-access lists for servers that
// only gave the user a connection.
QtObject {
    id: root

    readonly property ValueFilter vpnContainerFilter: ValueFilter {
        roleName: "isVpnContainer"
        value: true
    }

    readonly property ValueFilter serviceContainerFilter: ValueFilter {
        roleName: "isServiceContainer"
        value: true
    }

    readonly property ValueFilter installedFilter: ValueFilter {
        roleName: "isInstalled"
        value: true
    }

    readonly property ValueFilter installationAllowedFilter: ValueFilter {
        roleName: "isInstallationAllowed"
        value: true
    }

    readonly property AnyOf installedOrAllowedFilter: AnyOf {
        ValueFilter {
            roleName: "isInstalled"
            value: true
        }
        ValueFilter {
            roleName: "isInstallationAllowed"
            value: true
        }
    }

    function getWriteAccessProtocolsListFilters() {
        return [vpnContainerFilter, installedOrAllowedFilter]
    }

    function getReadAccessProtocolsListFilters() {
        return [vpnContainerFilter, installedFilter]
    }

    function getWriteAccessServicesListFilters() {
        return [serviceContainerFilter]
    }

    function getReadAccessServicesListFilters() {
        return [serviceContainerFilter, installedFilter]
    }
}
