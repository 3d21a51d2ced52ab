import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// Who makes the program, how to reach them, and which version this is.
PageType {
    id: root

    // Clicks on the version text; the twelfth opens developer mode.
    property int versionClicks: 0
    // The addresses the build sets; a row whose address it leaves out is not
    // shown.
    readonly property string chatGroupAddress: SettingsController.getContactAddress("chatGroup")
    readonly property string supportBotAddress: SettingsController.getContactAddress("supportBot")
    readonly property string emailAddress: SettingsController.getContactAddress("email")
    readonly property string sourceCodeAddress: SettingsController.getContactAddress("sourceCode")
    // Whether the build sets a website; the link itself is made at the click,
    // for the language then (Russian takes the mirror).
    readonly property string siteAddress: LanguageUiController.getCurrentSiteUrl()

    function clickVersion() {
        if (versionClicks > 10) {
            SettingsController.enableDevMode()
            return
        }
        ++versionClicks
    }

    Connections {
        target: UpdateController

        function onUpdateNotFound() {
            PageController.showNotificationMessage(qsTr("You have the latest version of VadevodIVE"))
        }

        function onUpdateCheckFailed() {
            PageController.showNotificationMessage(qsTr("Failed to check for updates"))
        }

        function onUpdateCheckUnavailable(message) {
            PageController.showNotificationMessage(message)
        }
    }

    BackButtonType {
        id: backButton

        objectName: "aboutBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        objectName: "aboutFlickable"
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 8

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 153
                Layout.preferredHeight: 131
                source: "qrc:/images/corvaneLogo.svg"
                sourceSize: Qt.size(153, 131)
            }

            H2TextType {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Support Corvane")
            }

            BodyTextType {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                horizontalAlignment: Text.AlignHCenter
                color: CorvaneStyle.color.textTertiary
                text: qsTr("Corvane is a free and open-source application. You can support the developers if you like it.")
            }

            H3TextType {
                objectName: "aboutContactsHeader"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.topMargin: 16
                visible: root.chatGroupAddress !== "" || root.supportBotAddress !== ""
                         || root.emailAddress !== "" || root.sourceCodeAddress !== "" || root.siteAddress !== ""
                text: qsTr("Contacts")
            }

            ListItemType {
                objectName: "contactChatGroupRow"
                Layout.fillWidth: true
                visible: root.chatGroupAddress !== ""
                text: qsTr("Telegram group")
                subtitle: qsTr("To discuss features")
                leadingIconSource: "qrc:/images/controls/telegram.svg"
                onClicked: GC.openLink(root.chatGroupAddress)
            }

            ListItemType {
                objectName: "contactSupportBotRow"
                Layout.fillWidth: true
                visible: root.supportBotAddress !== ""
                text: qsTr("Support bot")
                subtitle: qsTr("For help with the application")
                leadingIconSource: "qrc:/images/controls/headphones.svg"
                onClicked: GC.openLink(root.supportBotAddress)
            }

            ListItemType {
                objectName: "contactEmailRow"
                Layout.fillWidth: true
                visible: root.emailAddress !== ""
                text: root.emailAddress
                subtitle: qsTr("For reviews and bug reports")
                leadingIconSource: "qrc:/images/controls/mail.svg"
                onClicked: GC.openLink("mailto:" + root.emailAddress)
            }

            ListItemType {
                objectName: "contactSourceCodeRow"
                Layout.fillWidth: true
                visible: root.sourceCodeAddress !== ""
                text: qsTr("GitHub")
                subtitle: qsTr("Discover the source code")
                leadingIconSource: "qrc:/images/controls/globe-2.svg"
                showSeparator: root.siteAddress !== ""
                onClicked: GC.openLink(root.sourceCodeAddress)
            }

            ListItemType {
                objectName: "contactWebsiteRow"
                Layout.fillWidth: true
                visible: root.siteAddress !== ""
                text: qsTr("Website")
                subtitle: qsTr("Visit official website")
                leadingIconSource: "qrc:/images/controls/globe-2.svg"
                showSeparator: false
                onClicked: GC.openLink(LanguageUiController.getCurrentSiteUrl())
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                spacing: 4

                LinkButtonType {
                    objectName: "versionText"
                    colored: false
                    text: SettingsController.getAppVersion()
                    onClicked: root.clickVersion()
                }

                IconButtonType {
                    objectName: "copyVersionButton"
                    size: IconButtonType.Size.Small
                    imageSource: "qrc:/images/controls/copy.svg"
                    accessibleName: qsTr("Copy version")
                    onClicked: {
                        GC.copyToClipBoard(SettingsController.getAppVersion())
                        PageController.showNotificationMessage(qsTr("Copied"))
                    }
                }
            }

            ButtonType {
                objectName: "checkForUpdatesButton"
                Layout.alignment: Qt.AlignHCenter
                variant: ButtonType.Variant.Text
                enabled: !UpdateController.isCheckRunning
                text: UpdateController.isCheckRunning ? qsTr("Checking...") : qsTr("Check for updates")
                onClicked: UpdateController.checkForUpdates()
            }

            ButtonType {
                objectName: "privacyPolicyButton"
                Layout.alignment: Qt.AlignHCenter
                variant: ButtonType.Variant.Text
                visible: root.siteAddress !== ""
                text: qsTr("Privacy Policy")
                onClicked: GC.openLink(LanguageUiController.getCurrentSiteUrl("policy"))
            }
        }
    }
}
