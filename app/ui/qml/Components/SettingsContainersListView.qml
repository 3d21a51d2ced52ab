import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"

// The containers of the processed server as a list (the server page's
// Protocols and Services tabs). A click makes the row's container the
// processed one and opens the page that looks after it.
ListViewType {
    id: root

    // Tried in order; the first rule whose test holds for a row decides what
    // is loaded first and which page opens. The imported-configuration rule
    // is for VPN containers only. A container outside every list (the
    // Shadowsocks one) falls to the last rule, never to a protocol page.
    readonly property var routes: [{
            "test": row => !row.isInstalled,
            "page": PageEnum.PageSetupWizardProtocolSettings
        }, {
            "test": row => row.isVpnContainer && row.isThirdPartyConfig,
            "prepare": "protocols",
            "page": PageEnum.PageProtocolRaw
        }, {
            "test": row => row.isIpsec,
            "prepare": "protocols",
            "page": PageEnum.PageProtocolRaw
        }, {
            "test": row => row.isDns,
            "page": PageEnum.PageServiceDnsSettings
        }, {
            "test": row => row.isMtProxy,
            "prepare": "mtProxy",
            "page": PageEnum.PageServiceMtProxySettings,
            "immediate": true
        }, {
            "test": row => row.isTelemt,
            "prepare": "telemt",
            "page": PageEnum.PageServiceTelemtSettings,
            "immediate": true
        }, {
            "test": row => row.isTProxy,
            "prepare": "tProxy",
            "page": PageEnum.PageServiceTProxySettings,
            "immediate": true
        }, {
            "test": row => true,
            "prepare": "protocols",
            "page": PageEnum.PageSettingsServerProtocol
        }]

    function routeFor(row) {
        for (let i = 0; i < routes.length; ++i) {
            if (routes[i].test(row))
                return routes[i]
        }
        return routes[routes.length - 1]
    }

    // `row` holds the row's roles; `container` is its row in ContainersModel,
    // which is the container's value.
    function openContainer(container, row) {
        ServersUiController.processedContainerIndex = container
        const route = routeFor(row)
        switch (route.prepare) {
        case "protocols":
            InstallController.updateProtocols(ServersUiController.processedServerId, container)
            break
        case "mtProxy":
            MtProxyConfigModel.updateModel(row.config)
            break
        case "telemt":
            TelemtConfigModel.updateModel(row.config)
            break
        case "tProxy":
            TProxyConfigModel.updateModel(row.config)
            break
        }
        PageController.goToPage(route.page, !route.immediate)
    }

    delegate: ListItemType {
        id: rowItem

        required property int index
        required property string name
        required property string description
        required property string containerString
        required property var config
        required property bool isInstalled
        required property bool isThirdPartyConfig
        required property bool isVpnContainer
        required property bool isIpsec
        required property bool isDns
        required property bool isMtProxy
        required property bool isTelemt
        required property bool isTProxy

        readonly property int container: root.model ? root.model.mapToSource(index) : -1
        readonly property bool isOutdatedCwg: isInstalled && ServersUiController.isContainerOutdatedCwg(container)

        objectName: "containerRow-" + containerString
        width: ListView.view ? ListView.view.width : implicitWidth
        text: name
        subtitle: description
        maximumLineCount: 4
        trailingIconSource: isInstalled ? "qrc:/images/controls/chevron-right.svg" : "qrc:/images/controls/download.svg"
        trailingContent: isOutdatedCwg ? warningIcon : null

        onClicked: root.openContainer(container, {
                                          "isInstalled": isInstalled,
                                          "isThirdPartyConfig": isThirdPartyConfig,
                                          "isVpnContainer": isVpnContainer,
                                          "isIpsec": isIpsec,
                                          "isDns": isDns,
                                          "isMtProxy": isMtProxy,
                                          "isTelemt": isTelemt,
                                          "isTProxy": isTProxy,
                                          "config": config
                                      })
    }

    Component {
        id: warningIcon

        Item {
            implicitWidth: 24
            implicitHeight: 24

            Image {
                id: alertImage

                anchors.fill: parent
                source: "qrc:/images/controls/alert-circle.svg"
                sourceSize: Qt.size(24, 24)
                visible: false
            }

            TintedImageType {
                anchors.fill: alertImage
                source: alertImage
                color: CorvaneStyle.color.statusWarning
            }
        }
    }
}
