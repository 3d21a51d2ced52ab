import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import "../Config"
import "../Controls2"

// The settings tab: one row per group of settings.
PageType {
    id: root

    // The news switch has no change signal of its own: it is read again
    // whenever this page is shown, which leaving the news list does.
    property bool newsNotificationsEnabled: SettingsController.isNewsNotificationsEnabled()

    StackView.onActivating: newsNotificationsEnabled = SettingsController.isNewsNotificationsEnabled()

    Connections {
        target: ApiNewsController

        function onFetchNewsFinished() {
            PageController.showBusyIndicator(false)
        }

        function onErrorOccurred(errorCode, showError) {
            if (!showError)
                return
            PageController.showErrorMessage(errorCode)
            if (PageController.getPagePath(PageEnum.PageSettingsNewsNotifications)
                    === (root.stackView && root.stackView.currentItem ? root.stackView.currentItem.objectName : ""))
                PageController.closePage()
            PageController.showBusyIndicator(false)
        }
    }

    FlickableType {
        id: flickable

        objectName: "settingsFlickable"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 16
            spacing: 0

            HeaderType {
                objectName: "settingsHeader"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                headerText: qsTr("Settings")
            }

            ListItemType {
                objectName: "settingsServersRow"
                Layout.fillWidth: true
                text: qsTr("Servers")
                leadingIconSource: "qrc:/images/controls/globe-2.svg"
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsServersList)
            }

            ListItemType {
                objectName: "settingsConnectionRow"
                Layout.fillWidth: true
                text: qsTr("Connection")
                leadingIconSource: "qrc:/images/controls/lock.svg"
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsConnection)
            }

            ListItemType {
                objectName: "settingsApplicationRow"
                Layout.fillWidth: true
                text: qsTr("Application")
                leadingIconSource: "qrc:/images/controls/app.svg"
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsApplication)
            }

            ListItemType {
                objectName: "settingsNewsRow"
                Layout.fillWidth: true
                visible: ServersUiController.hasServersFromGatewayApi
                text: qsTr("News & Notifications")
                leadingIconSource: "qrc:/images/controls/mail.svg"
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                showIconBadge: NewsModel.hasUnread && root.newsNotificationsEnabled
                onClicked: {
                    PageController.showBusyIndicator(true)
                    ApiNewsController.fetchNews(true)
                    PageController.goToPage(PageEnum.PageSettingsNewsNotifications)
                }
            }

            ListItemType {
                objectName: "settingsBackupRow"
                Layout.fillWidth: true
                text: qsTr("Backup")
                leadingIconSource: "qrc:/images/controls/download.svg"
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsBackup)
            }

            ListItemType {
                objectName: "settingsAboutRow"
                Layout.fillWidth: true
                text: qsTr("About VadevodIVE")
                leadingIconSource: "qrc:/images/controls/info.svg"
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsAbout)
            }

            ListItemType {
                objectName: "settingsDevConsoleRow"
                Layout.fillWidth: true
                visible: SettingsController.isDevModeEnabled
                text: qsTr("Dev console")
                leadingIconSource: "qrc:/images/controls/settings.svg"
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageDevMenu)
            }

            ListItemType {
                objectName: "settingsCloseApplicationRow"
                Layout.fillWidth: true
                visible: GC.isDesktop()
                text: qsTr("Close application")
                leadingIconSource: "qrc:/images/controls/close.svg"
                showSeparator: false
                onClicked: PageController.closeApplication()
            }
        }
    }
}
