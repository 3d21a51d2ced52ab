import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// Where to turn when an update will not install: the chat, the e-mail and
// the website with the manual download.
SheetType {
    id: root

    // The build's own addresses; a row whose address the build leaves out is
    // not shown.
    readonly property string telegramUrl: SettingsController.getContactAddress("supportBot")
    readonly property string supportEmail: SettingsController.getContactAddress("email")
    readonly property string siteUrl: LanguageUiController.getCurrentSiteUrl("")
    // The site's host alone, as people write it.
    readonly property string siteName: siteUrl.replace(/^https?:\/\//, "").split(/[\/?#]/)[0]

    ColumnLayout {
        width: parent.width
        spacing: 8

        HeaderType {
            objectName: "updateSupportHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            headerText: qsTr("Support")
            descriptionText: qsTr("If the update won't install, message us")
        }

        ListItemType {
            objectName: "updateSupportTelegram"
            Layout.fillWidth: true
            visible: root.telegramUrl !== ""
            text: qsTr("Telegram")
            subtitle: qsTr("We'll reply in chat")
            leadingIconSource: "qrc:/images/controls/telegram.svg"
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            onClicked: GC.openLink(root.telegramUrl)
        }

        ListItemType {
            objectName: "updateSupportEmail"
            Layout.fillWidth: true
            visible: root.supportEmail !== ""
            text: root.supportEmail
            subtitle: qsTr("Support email")
            leadingIconSource: "qrc:/images/controls/mail.svg"
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            onClicked: GC.openLink("mailto:" + root.supportEmail)
        }

        ListItemType {
            objectName: "updateSupportWebsite"
            Layout.fillWidth: true
            visible: root.siteUrl !== ""
            Layout.bottomMargin: 24
            text: root.siteName
            subtitle: qsTr("Download the update manually")
            leadingIconSource: "qrc:/images/controls/corvane.svg"
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            showSeparator: false
            onClicked: GC.openLink(root.siteUrl)
        }
    }
}
