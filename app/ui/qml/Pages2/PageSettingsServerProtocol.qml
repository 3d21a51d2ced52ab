import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import ProtocolEnum 1.0
import SortFilterProxyModel 0.2
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The page of one installed container of the processed server: its
// protocol's connection and server settings, clearing this device's profile
// and removing the container from the server.
PageType {
    id: root

    readonly property string serverId: ServersUiController.processedServerId
    readonly property int containerIndex: ServersUiController.processedContainerIndex
    readonly property string containerName: ContainersModel.getProcessedContainerName()
    readonly property bool isUnsupported: containerRow.count > 0 && containerRow.get(0, "isUnsupportedContainer") === true
    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()
    readonly property bool isOutdatedCwg: ServersUiController.isProcessedContainerOutdatedCwg()

    // The tunnel runs, or is being set up, with this kind of container as the
    // default server's default: whichever server this page shows, its
    // profile stays until the tunnel is down.
    function isContainerKindInUse() {
        return GC.isTunnelUpOrStarting
                && ServersUiController.serverDefaultContainer(ServersUiController.defaultServerId) === root.containerIndex
    }

    // The processed container's row, for what the list knows of it.
    SortFilterProxyModel {
        id: containerRow

        sourceModel: ContainersModel
        filters: ValueFilter {
            roleName: "dockerContainer"
            value: ServersUiController.processedContainerIndex
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8

        BackButtonType {
            objectName: "containerBack"
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        FlickableType {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight

            ColumnLayout {
                id: content

                width: parent.width
                spacing: 0

                HeaderType {
                    objectName: "containerHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 16
                    headerText: qsTr("%1 settings").arg(root.containerName)
                    descriptionText: root.isUnsupported ? qsTr("This protocol is no longer supported.") : ""
                }

                Rectangle {
                    objectName: "outdatedCwgWarning"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 16
                    visible: root.isOutdatedCwg
                    implicitHeight: warningText.implicitHeight + 24
                    radius: 12
                    color: CorvaneStyle.color.bgSurface
                    border.color: CorvaneStyle.color.statusWarning

                    SmallTextType {
                        id: warningText

                        anchors.fill: parent
                        anchors.margins: 12
                        color: CorvaneStyle.color.statusWarning
                        text: qsTr("CorvaneWG 2.0 is outdated and does not include the latest security improvements, but it will continue to work. Moving to CorvaneWG 3.1 by deploying a new container on the server is recommended for stronger protocol security")
                    }
                }

                Repeater {
                    objectName: "protocolEntries"
                    model: root.isUnsupported ? 0 : ProtocolsModel

                    ColumnLayout {
                        id: protocolEntry

                        required property string protocolName
                        required property int protocolIndex
                        required property bool isClientProtocolExists
                        required property int clientProtocolPage
                        required property int serverProtocolPage
                        required property bool isWireGuard
                        required property bool isCwg
                        required property bool isXray

                        Layout.fillWidth: true
                        spacing: 0

                        ListItemType {
                            objectName: "connectionSettingsButton"
                            Layout.fillWidth: true
                            visible: protocolEntry.isWireGuard || protocolEntry.isCwg
                            text: qsTr("%1 connection settings").arg(protocolEntry.protocolName)
                            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                            onClicked: {
                                if (!protocolEntry.isClientProtocolExists) {
                                    PageController.showNotificationMessage(qsTr("Click the \"connect\" button to create a connection configuration"))
                                    return
                                }
                                InstallController.openClientSettings(root.serverId, root.containerIndex,
                                                                     protocolEntry.protocolIndex)
                                PageController.goToPage(protocolEntry.clientProtocolPage)
                            }
                        }

                        // The Shadowsocks container has no settings page of
                        // its own: it gets no entry rather than another
                        // protocol's page.
                        ListItemType {
                            objectName: "serverSettingsButton"
                            Layout.fillWidth: true
                            visible: (root.hasWriteAccess || protocolEntry.isXray)
                                     && protocolEntry.protocolIndex !== ProtocolEnum.SSXray
                            text: qsTr("%1 server settings").arg(protocolEntry.protocolName)
                            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                            onClicked: {
                                InstallController.openServerSettings(root.serverId, root.containerIndex,
                                                                     protocolEntry.protocolIndex)
                                PageController.goToPage(protocolEntry.serverProtocolPage)
                            }
                        }
                    }
                }

                ListItemType {
                    objectName: "clearProfileButton"
                    Layout.fillWidth: true
                    visible: !root.isUnsupported && root.hasWriteAccess
                             && !ContainersModel.isServiceContainer(root.containerIndex)
                    text: qsTr("Clear profile")
                    onClicked: Dialogs.askQuestion(qsTr("Clear %1 profile?").arg(root.containerName),
                                                   qsTr("The connection configuration will be deleted for this device only"),
                                                   qsTr("Continue"), qsTr("Cancel"), function () {
                                                       if (root.isContainerKindInUse()) {
                                                           PageController.showNotificationMessage(
                                                                       qsTr("Unable to clear %1 profile while there is an active connection").arg(root.containerName))
                                                           return
                                                       }
                                                       PageController.showBusyIndicator(true)
                                                       InstallController.clearCachedProfile(root.serverId, root.containerIndex)
                                                       PageController.showBusyIndicator(false)
                                                   }, null)
                }

                ListItemType {
                    objectName: "removeContainerButton"
                    Layout.fillWidth: true
                    visible: root.hasWriteAccess
                    destructive: true
                    showSeparator: false
                    text: qsTr("Remove %1").arg(root.containerName)
                    onClicked: Dialogs.askQuestion(qsTr("Remove %1 from server?").arg(root.containerName),
                                                   qsTr("All users with whom you shared a connection will no longer be able to connect to it."),
                                                   qsTr("Continue"), qsTr("Cancel"), function () {
                                                       if (ServersUiController.isDefaultServerCurrentlyProcessed()
                                                               && root.isContainerKindInUse()) {
                                                           PageController.showNotificationMessage(qsTr("Cannot remove active container"))
                                                           return
                                                       }
                                                       PageController.goToPage(PageEnum.PageDeinstalling)
                                                       InstallController.removeContainer(root.serverId, root.containerIndex)
                                                   }, null)
                }
            }
        }
    }
}
