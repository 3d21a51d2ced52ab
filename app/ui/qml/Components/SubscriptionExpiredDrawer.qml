import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// Tells that the default server's subscription has run out, with a way to
// renew it where the service offers one, and the way to support.
SheetType {
    id: root

    property bool isRenewalAvailable: false
    property string serverId

    onAboutToShow: {
        serverId = ServersUiController.defaultServerId
        isRenewalAvailable = ServersUiController.isServerRenewalAvailable(serverId)
                && !ApiAccountInfoModel.data("isInAppPurchase")
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        H2TextType {
            objectName: "subscriptionExpiredHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTr("%1 subscription has expired").arg(ServersUiController.serverName(root.serverId))
        }

        BodyTextType {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.isRenewalAvailable
            text: qsTr("Renew to continue using VPN")
            color: CorvaneStyle.color.textSecondary
        }

        ButtonType {
            objectName: "subscriptionRenewButton"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.isRenewalAvailable
            text: qsTr("Renew")
            onClicked: SubscriptionUiController.getRenewalLink(root.serverId)
        }

        ButtonType {
            objectName: "subscriptionSupportButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 24
            variant: ButtonType.Variant.Text
            size: ButtonType.Size.Medium
            text: qsTr("Support")
            onClicked: {
                PageController.showBusyIndicator(true)
                const ok = SubscriptionUiController.getAccountInfo(root.serverId, false)
                PageController.showBusyIndicator(false)
                if (ok) {
                    root.close()
                    PageController.goToPage(PageEnum.PageSettingsApiSupport)
                }
            }
        }
    }
}
