import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import ProtocolEnum 1.0
import "../Controls2"
import "../Config"

// The "Save" of every Xray page: one save step over the shared editor, so an
// edit made on any page is applied from any page.
ButtonType {
    id: root

    // The main page's port field text; empty means the model's own port.
    property string pendingPort: ""
    property bool portRequired: false
    property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    // The page it saves from: nothing is saved while one of its fields is
    // not acceptable.
    property Item page: null

    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (typeof item.registerField === "function") {
                page = item
                break
            }
        }
    }

    visible: hasWriteAccess
    enabled: XrayConfigModel.hasUnsavedChanges && (!portRequired || pendingPort !== "")
             && (page === null || page.fieldsAcceptable)
    text: qsTr("Save")

    onClicked: {
        // The field being edited finishes its edit before anything is read.
        forceActiveFocus()
        const errors = XrayConfigModel.validationErrors()
        if (errors.length > 0) {
            PageController.showErrorMessage(errors.join("\n"))
            return
        }
        const port = root.pendingPort
        Dialogs.askQuestion(qsTr("Save settings?"), XrayConfigModel.saveDescription(port), qsTr("Continue"),
                            qsTr("Cancel"), function () {
                                root.apply(port)
                            }, function () {})
    }

    function apply(port) {
        const processedContainer = ServersUiController.processedContainerIndex
        if (GC.isTunnelUpOrStarting
                && ServersUiController.serverDefaultContainer(ServersUiController.getDefaultServerId())
                === processedContainer) {
            PageController.showNotificationMessage(qsTr("Unable change settings while there is an active connection"))
            return
        }
        const touches = XrayConfigModel.pendingChangeTouchesServer(port)
        if (touches)
            PageController.goToPage(PageEnum.PageSetupWizardInstalling)
        InstallController.updateServerConfig(ServersUiController.processedServerId, processedContainer,
                                             ProtocolEnum.Xray, touches)
    }
}
