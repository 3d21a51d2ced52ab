import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import "../Config"
import "../Controls2"

// The server page's Management tab: actions on the whole processed server.
// Each one that would disturb the running tunnel is refused here, before
// anything is sent.
PageType {
    id: root

    property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    readonly property string serverId: ServersUiController.processedServerId

    // The tunnel runs, or is being set up, through the server on this page.
    function isServerInUse() {
        return ServersUiController.isDefaultServerCurrentlyProcessed() && GC.isTunnelUpOrStarting
    }

    function rebootServer() {
        // Only a tunnel that is up stands in the way of a reboot.
        if (ServersUiController.isDefaultServerCurrentlyProcessed() && ConnectionController.isConnected) {
            PageController.showNotificationMessage(qsTr("Cannot reboot server during active connection"))
            return
        }
        PageController.showBusyIndicator(true)
        InstallController.rebootServer(root.serverId)
        PageController.showBusyIndicator(false)
    }

    Connections {
        target: ServersUiController

        function onProcessedServerIdChanged() {
            root.hasWriteAccess = ServersUiController.isProcessedServerHasWriteAccess()
        }
    }

    Connections {
        target: InstallController

        function onScanServerFinished(isInstalledContainerFound) {
            PageController.showNotificationMessage(isInstalledContainerFound
                                                   ? qsTr("All installed containers have been added to the application")
                                                   : qsTr("No new installed containers found"))
        }

        function onRebootServerFinished(finishedMessage) {
            PageController.showNotificationMessage(finishedMessage)
        }

        function onForgetServerKeyFinished(finishedMessage) {
            PageController.showNotificationMessage(finishedMessage)
        }

        function onUpdateServerPackagesFinished(finishedMessage) {
            PageController.closePage()
            Dialogs.askQuestion(finishedMessage,
                                qsTr("Some updates, such as a new kernel, take effect only after a reboot. Do you want to reboot the server now?"),
                                qsTr("Reboot"), qsTr("Not now"), function () {
                                    root.rebootServer()
                                }, null)
        }
    }

    Connections {
        target: SettingsController

        function onChangeSettingsFinished(finishedMessage) {
            PageController.showNotificationMessage(finishedMessage)
        }
    }

    FlickableType {
        anchors.fill: parent
        contentHeight: entries.implicitHeight

        ColumnLayout {
            id: entries

            width: parent.width
            spacing: 0

            ListItemType {
                objectName: "scanServerButton"
                Layout.fillWidth: true
                visible: root.hasWriteAccess
                text: qsTr("Check the server for previously installed Corvane services")
                subtitle: qsTr("Add them to the application if they were not displayed")
                onClicked: {
                    PageController.showBusyIndicator(true)
                    InstallController.scanServerForInstalledContainers(root.serverId)
                    PageController.showBusyIndicator(false)
                }
            }

            ListItemType {
                objectName: "updateServerPackagesButton"
                Layout.fillWidth: true
                visible: root.hasWriteAccess
                destructive: true
                text: qsTr("Update server packages")
                subtitle: qsTr("Install system updates with the distribution's package manager")
                onClicked: Dialogs.askQuestion(qsTr("Do you want to update packages on the server?"),
                                               qsTr("The update may take several minutes. Corvane services on the server may restart briefly. The server will not be rebooted."),
                                               qsTr("Continue"), qsTr("Cancel"), function () {
                                                   PageController.goToPage(PageEnum.PageDeinstalling, true, {
                                                                               "headerText": qsTr("Updating packages on %1"),
                                                                               "progressText": qsTr("It may take several minutes")
                                                                           })
                                                   InstallController.updateServerPackages(root.serverId)
                                               }, null)
            }

            ListItemType {
                objectName: "rebootServerButton"
                Layout.fillWidth: true
                visible: root.hasWriteAccess
                destructive: true
                text: qsTr("Reboot server")
                onClicked: Dialogs.askQuestion(qsTr("Do you want to reboot the server?"),
                                               qsTr("The reboot process may take approximately 30 seconds. Are you sure you wish to proceed?"),
                                               qsTr("Continue"), qsTr("Cancel"), function () {
                                                   root.rebootServer()
                                               }, null)
            }

            ListItemType {
                objectName: "removeServerButton"
                Layout.fillWidth: true
                destructive: true
                text: qsTr("Remove server from application")
                onClicked: Dialogs.askQuestion(qsTr("Do you want to remove the server from application?"),
                                               qsTr("All installed VadevodIVE services will still remain on the server."),
                                               qsTr("Continue"), qsTr("Cancel"), function () {
                                                   if (root.isServerInUse()) {
                                                       PageController.showNotificationMessage(qsTr("Cannot remove server during active connection"))
                                                       return
                                                   }
                                                   PageController.showBusyIndicator(true)
                                                   InstallController.removeServer(root.serverId)
                                                   PageController.showBusyIndicator(false)
                                               }, null)
            }

            ListItemType {
                objectName: "clearServerButton"
                Layout.fillWidth: true
                visible: root.hasWriteAccess
                destructive: true
                text: qsTr("Clear server from Corvane software")
                onClicked: Dialogs.askQuestion(qsTr("Do you want to clear server from Corvane software?"),
                                               qsTr("All users whom you shared a connection with will no longer be able to connect to it."),
                                               qsTr("Continue"), qsTr("Cancel"), function () {
                                                   if (root.isServerInUse()) {
                                                       PageController.showNotificationMessage(qsTr("Cannot clear server from Corvane software during active connection"))
                                                       return
                                                   }
                                                   PageController.goToPage(PageEnum.PageDeinstalling)
                                                   InstallController.removeAllContainers(root.serverId)
                                               }, null)
            }

            ListItemType {
                objectName: "forgetServerKeyButton"
                Layout.fillWidth: true
                visible: root.hasWriteAccess
                destructive: true
                showSeparator: false
                text: qsTr("Forget the saved server key")
                subtitle: qsTr("Only after the server was rebuilt or its SSH key was replaced")
                onClicked: Dialogs.askQuestion(qsTr("Do you want to forget the saved server key?"),
                                               qsTr("The key the server shows at the next connection will be trusted and saved. Do this only if you know why the server's key changed."),
                                               qsTr("Forget"), qsTr("Cancel"), function () {
                                                   InstallController.forgetServerKey(root.serverId)
                                               }, null)
            }
        }
    }
}
