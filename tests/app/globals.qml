import QtQuick
import QtQuick.Window

// Loaded by tst_qmlglobals in place of the main window: reports every global
// name the pages address and every module the program registers.
Window {
    id: root
    width: 100
    height: 100
    visible: true

    function report(kind, name, ok) {
        console.log("CHECK " + kind + " " + name + " " + (ok ? "yes" : "no"))
    }

    function tryImport(module, body) {
        try {
            var object = Qt.createQmlObject("import QtQml 2.15\nimport " + module + " 1.0\n" + body, root, module)
            object.destroy()
            return true
        } catch (error) {
            return false
        }
    }

    Component.onCompleted: {
        report("global", "Debug", typeof Debug !== "undefined" && Debug !== null)
        report("global", "IsMacOsNeBuild", typeof IsMacOsNeBuild !== "undefined" && IsMacOsNeBuild !== null)
        report("global", "IsPlayBuild", typeof IsPlayBuild !== "undefined" && IsPlayBuild !== null)
        report("global", "ContainersModel", typeof ContainersModel !== "undefined" && ContainersModel !== null)
        report("global", "DefaultServerContainersModel", typeof DefaultServerContainersModel !== "undefined" && DefaultServerContainersModel !== null)
        report("global", "ServersModel", typeof ServersModel !== "undefined" && ServersModel !== null)
        report("global", "LanguageModel", typeof LanguageModel !== "undefined" && LanguageModel !== null)
        report("global", "IpSplitTunnelingModel", typeof IpSplitTunnelingModel !== "undefined" && IpSplitTunnelingModel !== null)
        report("global", "AllowedDnsModel", typeof AllowedDnsModel !== "undefined" && AllowedDnsModel !== null)
        report("global", "AppSplitTunnelingModel", typeof AppSplitTunnelingModel !== "undefined" && AppSplitTunnelingModel !== null)
        report("global", "ProtocolsModel", typeof ProtocolsModel !== "undefined" && ProtocolsModel !== null)
        report("global", "OpenVpnConfigModel", typeof OpenVpnConfigModel !== "undefined" && OpenVpnConfigModel !== null)
        report("global", "WireGuardConfigModel", typeof WireGuardConfigModel !== "undefined" && WireGuardConfigModel !== null)
        report("global", "CwgConfigModel", typeof CwgConfigModel !== "undefined" && CwgConfigModel !== null)
        report("global", "XrayConfigModel", typeof XrayConfigModel !== "undefined" && XrayConfigModel !== null)
        report("global", "XrayConfigSnapshotsModel", typeof XrayConfigSnapshotsModel !== "undefined" && XrayConfigSnapshotsModel !== null)
        report("global", "TorConfigModel", typeof TorConfigModel !== "undefined" && TorConfigModel !== null)
        report("global", "SftpConfigModel", typeof SftpConfigModel !== "undefined" && SftpConfigModel !== null)
        report("global", "Socks5ProxyConfigModel", typeof Socks5ProxyConfigModel !== "undefined" && Socks5ProxyConfigModel !== null)
        report("global", "MtProxyConfigModel", typeof MtProxyConfigModel !== "undefined" && MtProxyConfigModel !== null)
        report("global", "TelemtConfigModel", typeof TelemtConfigModel !== "undefined" && TelemtConfigModel !== null)
        report("global", "TProxyConfigModel", typeof TProxyConfigModel !== "undefined" && TProxyConfigModel !== null)
        report("global", "ClientManagementModel", typeof ClientManagementModel !== "undefined" && ClientManagementModel !== null)
        report("global", "ApiServicesModel", typeof ApiServicesModel !== "undefined" && ApiServicesModel !== null)
        report("global", "ApiCountryModel", typeof ApiCountryModel !== "undefined" && ApiCountryModel !== null)
        report("global", "ApiCountryListModel", typeof ApiCountryListModel !== "undefined" && ApiCountryListModel !== null)
        report("global", "ApiConfigsCountryListModel", typeof ApiConfigsCountryListModel !== "undefined" && ApiConfigsCountryListModel !== null)
        report("global", "ApiSubscriptionPlansModel", typeof ApiSubscriptionPlansModel !== "undefined" && ApiSubscriptionPlansModel !== null)
        report("global", "ApiBenefitsModel", typeof ApiBenefitsModel !== "undefined" && ApiBenefitsModel !== null)
        report("global", "ApiAccountInfoModel", typeof ApiAccountInfoModel !== "undefined" && ApiAccountInfoModel !== null)
        report("global", "ApiDevicesModel", typeof ApiDevicesModel !== "undefined" && ApiDevicesModel !== null)
        report("global", "NewsModel", typeof NewsModel !== "undefined" && NewsModel !== null)
        report("global", "ConnectionController", typeof ConnectionController !== "undefined" && ConnectionController !== null)
        report("global", "InstallController", typeof InstallController !== "undefined" && InstallController !== null)
        report("global", "ImportController", typeof ImportController !== "undefined" && ImportController !== null)
        report("global", "ExportController", typeof ExportController !== "undefined" && ExportController !== null)
        report("global", "LanguageUiController", typeof LanguageUiController !== "undefined" && LanguageUiController !== null)
        report("global", "SettingsController", typeof SettingsController !== "undefined" && SettingsController !== null)
        report("global", "LocalProxyController", typeof LocalProxyController !== "undefined" && LocalProxyController !== null)
        report("global", "LogsController", typeof LogsController !== "undefined" && LogsController !== null)
        report("global", "PageController", typeof PageController !== "undefined" && PageController !== null)
        report("global", "ServersUiController", typeof ServersUiController !== "undefined" && ServersUiController !== null)
        report("global", "IpSplitTunnelingController", typeof IpSplitTunnelingController !== "undefined" && IpSplitTunnelingController !== null)
        report("global", "AllowedDnsController", typeof AllowedDnsController !== "undefined" && AllowedDnsController !== null)
        report("global", "AppSplitTunnelingController", typeof AppSplitTunnelingController !== "undefined" && AppSplitTunnelingController !== null)
        report("global", "SystemController", typeof SystemController !== "undefined" && SystemController !== null)
        report("global", "NetworkReachabilityController", typeof NetworkReachabilityController !== "undefined" && NetworkReachabilityController !== null)
        report("global", "NetworkReachability", typeof NetworkReachability !== "undefined" && NetworkReachability !== null)
        report("global", "ServicesCatalogUiController", typeof ServicesCatalogUiController !== "undefined" && ServicesCatalogUiController !== null)
        report("global", "SubscriptionUiController", typeof SubscriptionUiController !== "undefined" && SubscriptionUiController !== null)
        report("global", "ApiNewsController", typeof ApiNewsController !== "undefined" && ApiNewsController !== null)
        report("global", "UpdateController", typeof UpdateController !== "undefined" && UpdateController !== null)
        report("module", "QRCodeReader", tryImport("QRCodeReader", "QRCodeReader {}"))
        report("module", "ContainerProps", tryImport("ContainerProps", "QtObject {}"))
        report("module", "ProtocolProps", tryImport("ProtocolProps", "QtObject {}"))
        report("module", "ContainersModelFilters", tryImport("ContainersModelFilters", "QtObject {}"))
        report("module", "InstalledAppsModel", tryImport("InstalledAppsModel", "InstalledAppsModel {}"))
        report("module", "MtProxyConfig", tryImport("MtProxyConfig", "PublicHostInputValidator {}"))
        report("module", "TelemtConfig", tryImport("TelemtConfig", "PublicHostInputValidator {}"))
        report("module", "ProtocolEnum", tryImport("ProtocolEnum", "QtObject {}"))
        report("module", "ConnectionState", tryImport("ConnectionState", "QtObject {}"))
        report("module", "PageEnum", tryImport("PageEnum", "QtObject {}"))
        report("module", "UpdateState", tryImport("UpdateState", "QtObject {}"))
        // The program's own modules: the pages' sort-and-filter proxy (0.2)
        // and the link opener.
        report("module", "SortFilterProxyModel", (function() {
            try {
                Qt.createQmlObject("import QtQml 2.15\nimport SortFilterProxyModel 0.2\n"
                                   + "SortFilterProxyModel {\n filters: [ValueFilter {}, RegExpFilter {}, AnyOf {}]\n sorters: RoleSorter {}\n}",
                                   root, "sortfiltercheck.qml").destroy()
                return true
            } catch (error) {
                console.log("CHECK-ERROR SortFilterProxyModel " + error.message)
                return false
            }
        })())
        report("module", "LinkOpener", tryImport("LinkOpener", "QtObject {}"))
        console.log("CHECK done")
    }
}
