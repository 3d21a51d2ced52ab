import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The support contacts of the hosted service, from its account data, and the
// tag by which support finds this installation.
PageType {
    id: root

    readonly property string messagingHandle: ApiAccountInfoModel.getTelegramBotLink()
    readonly property string messagingUrl: LanguageUiController.getMessagingUrl(messagingHandle)
    readonly property string email: ApiAccountInfoModel.getEmailLink()
    readonly property string billingEmail: ApiAccountInfoModel.getBillingEmailLink()
    readonly property string fullSiteUrl: ApiAccountInfoModel.getFullSiteLink()

    initialFocusItem: backButton.button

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
            spacing: 16

            HeaderType {
                objectName: "supportHeader"
                Layout.fillWidth: true
                headerText: qsTr("Support")
                descriptionText: qsTr("Our technical support specialists are available to assist you at any time")
            }

            ListGroupType {
                Layout.fillWidth: true

                // A handle that could reshape the address leaves the row disabled.
                ListItemType {
                    objectName: "messagingRow"
                    Layout.fillWidth: true
                    enabled: root.messagingUrl !== ""
                    text: qsTr("Telegram")
                    subtitle: "@" + root.messagingHandle
                    trailingIconSource: "qrc:/images/controls/external-link.svg"
                    onClicked: GC.openLink(root.messagingUrl)
                }

                ListItemType {
                    objectName: "emailRow"
                    Layout.fillWidth: true
                    text: qsTr("Email")
                    subtitle: root.email
                    trailingIconSource: "qrc:/images/controls/external-link.svg"
                    onClicked: GC.openLink("mailto:" + root.email)
                }

                ListItemType {
                    objectName: "billingEmailRow"
                    Layout.fillWidth: true
                    text: qsTr("Email Billing & Orders")
                    subtitle: root.billingEmail
                    trailingIconSource: "qrc:/images/controls/external-link.svg"
                    onClicked: GC.openLink("mailto:" + root.billingEmail)
                }

                ListItemType {
                    objectName: "websiteRow"
                    Layout.fillWidth: true
                    visible: root.fullSiteUrl !== ""
                    showSeparator: false
                    text: qsTr("Website")
                    subtitle: ApiAccountInfoModel.getSiteLink()
                    trailingIconSource: "qrc:/images/controls/external-link.svg"
                    onClicked: GC.openLink(root.fullSiteUrl)
                }
            }

            ListItemType {
                objectName: "supportTagRow"
                Layout.fillWidth: true
                overline: qsTr("Support tag")
                text: SettingsController.getInstallationUuid()
                trailingIconSource: "qrc:/images/controls/copy.svg"
                onClicked: {
                    GC.copyToClipBoard(text)
                    PageController.showNotificationMessage(qsTr("Copied"))
                }
            }
        }
    }
}
