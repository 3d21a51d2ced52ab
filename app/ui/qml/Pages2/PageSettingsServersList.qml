import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"

// The stored servers; a row opens that server's settings.
PageType {
    id: root

    initialFocusItem: serversList

    // The services installed on the server, then where it is: the hosted
    // service's own description, or the host an own server is reached at.
    function subtitleOf(index, serverId, hostName, serverDescription) {
        let text = ""
        const services = ServersUiController.getAllInstalledServicesName(index)
        for (let i = 0; i < services.length; ++i)
            text += services[i] + " · "
        return text + (ServersUiController.isServerFromApi(serverId) ? serverDescription : hostName)
    }

    function openServer(serverId) {
        ServersUiController.setProcessedServerId(serverId)
        if (ServersUiController.isServerFromApi(serverId)) {
            PageController.showBusyIndicator(true)
            const loaded = SubscriptionUiController.getAccountInfo(serverId, false)
            PageController.showBusyIndicator(false)
            // Without the account there is nothing to show; the start page
            // reports why.
            if (loaded)
                PageController.goToPage(PageEnum.PageSettingsApiServerInfo)
        } else {
            PageController.goToPage(PageEnum.PageSettingsServerInfo)
        }
    }

    NavigationBarType {
        id: navigationBar

        objectName: "serversListNavigationBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        backButtonVisible: true
    }

    ListViewType {
        id: serversList

        objectName: "serversList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: navigationBar.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        activeFocusOnTab: true
        model: ServersModel

        header: HeaderType {
            objectName: "serversListHeader"
            width: serversList.width
            height: implicitHeight + 16
            headerText: qsTr("Servers")
        }

        delegate: ListItemType {
            id: serverRow

            required property int index
            required property string serverId
            required property string name
            required property string hostName
            required property string serverDescription
            // Asked again on every reset of the list, like the other texts.
            readonly property bool outdated: ServersUiController.serverHasOutdatedCwgContainer(serverId)

            objectName: "serverRow" + index
            width: ListView.view.width
            text: name
            subtitle: root.subtitleOf(index, serverId, hostName, serverDescription)
            trailingContent: outdated ? outdatedIcon : null
            onClicked: root.openServer(serverId)

            Component {
                id: outdatedIcon

                IconImage {
                    objectName: "serverRowOutdated"
                    source: "qrc:/images/controls/alert-circle.svg"
                    sourceSize: Qt.size(24, 24)
                    color: CorvaneStyle.color.statusWarning
                }
            }
        }
    }
}
