import QtQuick
import PageEnum 1.0
import "../Config"

// The save step shared by the protocol settings pages: ask, refuse while the
// tunnel runs on the processed container, then hand the editor to the
// installation controller.
QtObject {
    function isProcessedContainerInUse() {
        return GC.isTunnelUpOrStarting
                && ServersUiController.serverDefaultContainer(ServersUiController.defaultServerId)
                === ServersUiController.processedContainerIndex
    }

    function refuseWhileInUse() {
        if (!isProcessedContainerInUse())
            return false
        PageController.showNotificationMessage(qsTr("Unable change settings while there is an active connection"))
        return true
    }

    // A server save rebuilds the container: it runs under the installing page.
    function saveServer(protocol) {
        Dialogs.askQuestion(qsTr("Save settings?"),
                            qsTr("All users with whom you shared a connection with will no longer be able to connect to it."),
                            qsTr("Continue"), qsTr("Cancel"), function () {
                                if (refuseWhileInUse())
                                    return
                                PageController.goToPage(PageEnum.PageSetupWizardInstalling)
                                InstallController.updateServerConfig(ServersUiController.processedServerId,
                                                                     ServersUiController.processedContainerIndex,
                                                                     protocol)
                            }, function () {})
    }

    // A client save touches only this device's configuration.
    function saveClient(protocol) {
        Dialogs.askQuestion(qsTr("Save settings?"), qsTr("Only the settings for this device will be changed"),
                            qsTr("Continue"), qsTr("Cancel"), function () {
                                if (refuseWhileInUse())
                                    return
                                InstallController.updateClientConfig(ServersUiController.processedServerId,
                                                                     ServersUiController.processedContainerIndex,
                                                                     protocol)
                            }, function () {})
    }
}
