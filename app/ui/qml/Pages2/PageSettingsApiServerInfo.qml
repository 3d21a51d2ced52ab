import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import SortFilterProxyModel 0.2
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// One stored service of the hosted VPN service: its subscription, what can be
// reached from it, and the actions that replace or remove its configuration.
PageType {
    id: root

    property string serverName
    property bool isSubscriptionExpired: false
    property bool isSubscriptionExpiringSoon: false
    property bool isSubscriptionRenewalAvailable: false
    property bool isInAppPurchase: false
    property bool isVisibleForCorvaneFree: false
    property string serviceDescription
    property string subscriptionStatus
    property string endDate
    property string connectedDevices

    readonly property string serverId: ServersUiController.processedServerId
    readonly property bool isNoteShown: isSubscriptionExpired || isSubscriptionExpiringSoon
    readonly property bool canRenew: isSubscriptionRenewalAvailable && !isInAppPurchase
    readonly property bool isProxyOwnedHere: LocalProxyController.isEnabled && LocalProxyController.ownerId === serverId
    // A tunnel that is up or being set up uses this service's configuration.
    readonly property bool isServiceInUse: ServersUiController.defaultServerId === serverId && GC.isTunnelUpOrStarting

    initialFocusItem: backButton.button

    function readServer() {
        serverName = serverProxy.count > 0 ? serverProxy.get(0, "name") : ""
    }

    function readAccount() {
        isSubscriptionExpired = ApiAccountInfoModel.data("isSubscriptionExpired") === true
        isSubscriptionExpiringSoon = ApiAccountInfoModel.data("isSubscriptionExpiringSoon") === true
        isSubscriptionRenewalAvailable = ApiAccountInfoModel.data("isSubscriptionRenewalAvailable") === true
        isInAppPurchase = ApiAccountInfoModel.data("isInAppPurchase") === true
        isVisibleForCorvaneFree = ApiAccountInfoModel.data("isComponentVisible") === true
        serviceDescription = ApiAccountInfoModel.data("serviceDescription") || ""
        subscriptionStatus = ApiAccountInfoModel.data("subscriptionStatus") || ""
        endDate = ApiAccountInfoModel.data("endDate") || ""
        connectedDevices = ApiAccountInfoModel.data("connectedDevices") || ""
    }

    function localProxySubtitle() {
        if (!LocalProxyController.isEnabled)
            return qsTr("Off")
        if (LocalProxyController.ownerId !== serverId)
            return qsTr("In use by another server")
        return qsTr("Running: 127.0.0.1:%1").arg(LocalProxyController.activePort > 0 ? LocalProxyController.activePort
                                                                                   : LocalProxyController.port)
    }

    function renew() {
        SubscriptionUiController.getRenewalLink(serverId)
    }

    function reloadConfig() {
        Dialogs.askQuestion(qsTr("Reload API config?"), "", qsTr("Continue"), qsTr("Cancel"), function () {
            if (root.isServiceInUse) {
                PageController.showNotificationMessage(qsTr("Cannot reload API config during active connection"))
                return
            }
            PageController.showBusyIndicator(true)
            SubscriptionUiController.updateServiceFromGateway(root.serverId, "", "", true)
            PageController.showBusyIndicator(false)
        }, null)
    }

    function unlinkDevice() {
        Dialogs.askQuestion(qsTr("Are you sure you want to unlink this device?"),
                            // %1 is the button's own label, translated once.
                            qsTr("This will unlink the device from your subscription. You can reconnect it anytime by pressing \"%1\" in subscription settings on device.").arg(qsTr("Reload API config")),
                            qsTr("Continue"), qsTr("Cancel"), function () {
                                if (root.isServiceInUse) {
                                    PageController.showNotificationMessage(qsTr("Cannot unlink device during active connection"))
                                    return
                                }
                                if (root.isProxyOwnedHere) {
                                    PageController.showNotificationMessage(qsTr("Cannot unlink device while local proxy is running"))
                                    return
                                }
                                PageController.showBusyIndicator(true)
                                if (SubscriptionUiController.deactivateDevice(root.serverId))
                                    SubscriptionUiController.getAccountInfo(root.serverId, true)
                                PageController.showBusyIndicator(false)
                            }, null)
    }

    function removeService() {
        Dialogs.askQuestion(qsTr("Remove from application?"), "", qsTr("Continue"), qsTr("Cancel"), function () {
            if (root.isServiceInUse) {
                PageController.showNotificationMessage(qsTr("Cannot remove server during active connection"))
                return
            }
            if (root.isProxyOwnedHere) {
                PageController.showNotificationMessage(qsTr("Cannot remove server while local proxy is running"))
                return
            }
            PageController.showBusyIndicator(true)
            SubscriptionUiController.removeServer(root.serverId)
            PageController.showBusyIndicator(false)
        }, null)
    }

    Component.onCompleted: {
        readServer()
        readAccount()
    }

    SortFilterProxyModel {
        id: serverProxy

        sourceModel: ServersModel
        filters: ValueFilter {
            roleName: "serverId"
            value: ServersUiController.processedServerId
        }
    }

    Connections {
        target: ServersUiController

        function onProcessedServerIdChanged() {
            root.readServer()
        }
    }

    Connections {
        target: ServersModel

        function onModelReset() {
            root.readServer()
        }

        // One server's change moves one row, not the whole list.
        function onDataChanged() {
            root.readServer()
        }

        function onRowsInserted() {
            root.readServer()
        }

        function onRowsRemoved() {
            root.readServer()
        }
    }

    Connections {
        target: ApiAccountInfoModel

        function onModelReset() {
            root.readAccount()
        }
    }

    BackButtonType {
        id: backButton

        objectName: "backButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            spacing: 8

            HeaderType {
                objectName: "serviceHeader"
                Layout.fillWidth: true
                headerText: root.serverName
                descriptionText: root.serviceDescription
                actionButtonImage: "qrc:/images/controls/edit-3.svg"
                onActionClicked: {
                    renameDrawer.serverNameText = root.serverName
                    renameDrawer.open()
                }
            }

            BodyTextType {
                objectName: "subscriptionNote"
                Layout.fillWidth: true
                visible: root.isNoteShown
                text: root.isSubscriptionExpired ? qsTr("Subscription expired") : qsTr("Subscription expiring soon")
                color: root.isSubscriptionExpired ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.textAccent
            }

            ButtonType {
                objectName: "renewButton"
                Layout.fillWidth: true
                visible: root.isNoteShown && root.canRenew
                text: qsTr("Renew subscription")
                onClicked: root.renew()
            }

            ListItemType {
                objectName: "subscriptionStatusRow"
                Layout.fillWidth: true
                visible: root.subscriptionStatus !== ""
                interactive: false
                overline: qsTr("Subscription Status")
                text: root.subscriptionStatus
                // The status comes coloured by the account model.
                textFormat: Text.StyledText
            }

            ListItemType {
                objectName: "validUntilRow"
                Layout.fillWidth: true
                visible: root.endDate !== ""
                interactive: false
                overline: qsTr("Valid Until")
                text: root.endDate
            }

            ListItemType {
                objectName: "activeConnectionsRow"
                Layout.fillWidth: true
                visible: root.connectedDevices !== ""
                interactive: false
                overline: qsTr("Active Connections")
                text: root.connectedDevices
            }

            ButtonType {
                objectName: "renewTextButton"
                Layout.fillWidth: true
                visible: !root.isNoteShown && root.canRenew
                variant: ButtonType.Variant.Text
                text: qsTr("Renew subscription")
                onClicked: root.renew()
            }

            NotificationType {
                objectName: "expiredConfigsWarning"
                Layout.fillWidth: true
                visible: ApiCountryModel.hasExpiredWorkerConfigs
                variant: NotificationType.Variant.Warning
                text: qsTr("Configurations have been updated for some countries. Download and install the updated configuration files")
            }

            ListGroupType {
                Layout.fillWidth: true
                Layout.topMargin: 8

                ListItemType {
                    objectName: "localProxyRow"
                    Layout.fillWidth: true
                    visible: LocalProxyController.isSupported && ServersUiController.processedServerIsPremium
                    text: qsTr("Local proxy")
                    subtitle: root.localProxySubtitle()
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    onClicked: PageController.goToPage(PageEnum.PageSettingsLocalProxy)
                }

                ListItemType {
                    objectName: "subscriptionKeyRow"
                    Layout.fillWidth: true
                    visible: root.isVisibleForCorvaneFree
                    text: qsTr("Subscription Key")
                    subtitle: qsTr("For connecting on other devices")
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    onClicked: {
                        PageController.goToPage(PageEnum.PageSettingsApiSubscriptionKey)
                        PageController.showBusyIndicator(true)
                        SubscriptionUiController.prepareVpnKeyExport(root.serverId)
                        PageController.showBusyIndicator(false)
                    }
                }

                ListItemType {
                    objectName: "configurationFilesRow"
                    Layout.fillWidth: true
                    visible: root.isVisibleForCorvaneFree
                    text: qsTr("Configuration Files")
                    subtitle: qsTr("Manage configuration files")
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    onClicked: {
                        PageController.showBusyIndicator(true)
                        SubscriptionUiController.updateApiCountryModel(root.serverId)
                        PageController.showBusyIndicator(false)
                        PageController.goToPage(PageEnum.PageSettingsApiNativeConfigs)
                    }
                }

                ListItemType {
                    objectName: "activeDevicesRow"
                    Layout.fillWidth: true
                    visible: root.isVisibleForCorvaneFree
                    text: qsTr("Active Devices")
                    subtitle: qsTr("Manage currently connected devices")
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    onClicked: {
                        SubscriptionUiController.updateApiDevicesModel()
                        PageController.goToPage(PageEnum.PageSettingsApiDevices)
                    }
                }

                ListItemType {
                    objectName: "supportRow"
                    Layout.fillWidth: true
                    text: qsTr("Support")
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    onClicked: PageController.goToPage(PageEnum.PageSettingsApiSupport)
                }

                ListItemType {
                    objectName: "instructionsRow"
                    Layout.fillWidth: true
                    // The guides are pages of the documentation site: none
                    // in a build that set no address for it.
                    visible: root.isVisibleForCorvaneFree && LanguageUiController.getCurrentDocsUrl() !== ""
                    showSeparator: false
                    text: qsTr("How to connect on another device")
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    onClicked: PageController.goToPage(PageEnum.PageSettingsApiInstructions)
                }
            }

            ButtonType {
                objectName: "reloadButton"
                Layout.fillWidth: true
                Layout.topMargin: 16
                variant: ButtonType.Variant.Text
                destructive: true
                text: qsTr("Reload API config")
                onClicked: root.reloadConfig()
            }

            ButtonType {
                objectName: "unlinkButton"
                Layout.fillWidth: true
                visible: root.isVisibleForCorvaneFree
                variant: ButtonType.Variant.Text
                destructive: true
                text: qsTr("Unlink this device")
                onClicked: root.unlinkDevice()
            }

            ButtonType {
                objectName: "removeButton"
                Layout.fillWidth: true
                variant: ButtonType.Variant.Text
                destructive: true
                text: qsTr("Remove from application")
                onClicked: root.removeService()
            }
        }
    }

    RenameServerDrawer {
        id: renameDrawer

        objectName: "renameServerDrawer"
    }
}
