import QtQuick
import QtQuick.Controls
import "../Controls2"

// Every stored server, the default one checked. A server can be chosen
// unless a tunnel is up: switching then would leave the old tunnel running
// under the new server's name.
ListViewType {
    id: root

    signal serverInfoRequested(string serverId)

    model: ServersModel
    clip: true
    reuseItems: true

    delegate: ServerListItem {
        required property int index
        required property string name
        required property string serverId
        required property string serverDescription
        required property bool isDefault
        required property bool isServerFromGatewayApi
        required property bool isSubscriptionExpired
        required property bool isSubscriptionExpiringSoon

        objectName: "serverListItem" + index
        width: ListView.view ? ListView.view.width : 0
        text: name
        descriptionText: serverDescription
        checkable: false
        checked: isDefault
        subscriptionExpired: isServerFromGatewayApi && isSubscriptionExpired
        subscriptionExpiringSoon: isServerFromGatewayApi && isSubscriptionExpiringSoon
        outdatedWarning: ServersUiController.serverHasOutdatedCwgContainer(serverId)

        onClicked: {
            // The keyboard's choice sets the check itself; the model decides.
            checked = Qt.binding(() => isDefault)
            // The tunnel goes to the default server: it cannot change under
            // an attempt that is starting or stopping either.
            if (ConnectionController.isConnected || ConnectionController.isConnectionInProgress) {
                PageController.showNotificationMessage(ConnectionController.isConnectionInProgress
                    ? qsTr("Unable change server while trying to make an active connection")
                    : qsTr("Unable change server while there is an active connection"))
                return
            }
            ServersUiController.setDefaultServerAtIndex(index)
        }
        onSettingsRequested: root.serverInfoRequested(serverId)
    }
}
