import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import "../Config"
import "../Controls2"
import "../Components"

// The options of the program as a whole.
PageType {
    id: root

    // A switch only writes when the user really changed the value: a setter
    // may do more than store (autostart writes a desktop entry).
    // A change the settings store refuses is told by the controller; the
    // switch then shows the stored value again.
    function applySwitch(switchRow, storedValue, setter) {
        if (switchRow.checked !== storedValue())
            setter(switchRow.checked)
        switchRow.checked = storedValue()
    }

    BackButtonType {
        id: backButton

        objectName: "applicationBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        objectName: "applicationFlickable"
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

            HeaderType {
                objectName: "applicationHeader"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 8
                headerText: qsTr("Application")
            }

            SwitchRowType {
                id: autoStartRow

                objectName: "autoStartRow"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: qsTr("Auto start")
                descriptionText: qsTr("Launch the application every time the device is starts")
                checked: SettingsController.autoStartEnabled
                onToggled: {
                    root.applySwitch(autoStartRow, () => SettingsController.autoStartEnabled, SettingsController.toggleAutoStart)
                    checked = Qt.binding(function () {
                        return SettingsController.autoStartEnabled
                    })
                }
            }

            SwitchRowType {
                id: autoConnectRow

                objectName: "autoConnectRow"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: qsTr("Auto connect")
                descriptionText: qsTr("Connect to VPN on app start")
                Component.onCompleted: checked = SettingsController.isAutoConnectEnabled()
                onToggled: root.applySwitch(autoConnectRow, () => SettingsController.isAutoConnectEnabled(),
                                            SettingsController.toggleAutoConnect)
            }

            SwitchRowType {
                id: startMinimizedRow

                objectName: "startMinimizedRow"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: qsTr("Start minimized")
                descriptionText: qsTr("Launch application minimized (works with autostart option turned on)")
                enabled: SettingsController.autoStartEnabled
                checked: SettingsController.autoStartEnabled && SettingsController.startMinimized
                onToggled: {
                    root.applySwitch(startMinimizedRow, () => SettingsController.startMinimized,
                                     SettingsController.toggleStartMinimized)
                    checked = Qt.binding(function () {
                        return SettingsController.autoStartEnabled && SettingsController.startMinimized
                    })
                }
            }

            SwitchRowType {
                id: newsNotificationRow

                objectName: "newsNotificationRow"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: ServersUiController.hasServersFromGatewayApi
                text: qsTr("News Notification")
                descriptionText: qsTr("Show a notification icon for unread news")
                Component.onCompleted: checked = SettingsController.isNewsNotificationsEnabled()
                onToggled: root.applySwitch(newsNotificationRow, () => SettingsController.isNewsNotificationsEnabled(),
                                            SettingsController.toggleNewsNotificationsEnabled)
            }

            SwitchRowType {
                id: autoUpdateRow

                objectName: "autoUpdateCheckRow"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: qsTr("Check for updates automatically")
                descriptionText: qsTr("Check for a new app version at startup")
                Component.onCompleted: checked = SettingsController.isAutoUpdateCheckEnabled()
                onToggled: root.applySwitch(autoUpdateRow, () => SettingsController.isAutoUpdateCheckEnabled(),
                                            SettingsController.toggleAutoUpdateCheckEnabled)
            }

            ListItemType {
                objectName: "languageRow"
                Layout.fillWidth: true
                text: qsTr("Language")
                subtitle: LanguageUiController.currentLanguageName
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: languageDrawer.open()
            }

            ListItemType {
                objectName: "loggingRow"
                Layout.fillWidth: true
                text: qsTr("Logging")
                subtitle: SettingsController.isLoggingEnabled ? qsTr("Enabled") : qsTr("Disabled")
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsLogging)
            }

            ListItemType {
                objectName: "resetSettingsRow"
                Layout.fillWidth: true
                destructive: true
                showSeparator: false
                text: qsTr("Reset settings and remove all data from the application")
                onClicked: root.askToReset()
            }
        }
    }

    // Every server goes with the reset, the one a tunnel runs through
    // included, whichever server the pages were showing: refused while any
    // tunnel is up or starting.
    function askToReset() {
        Dialogs.askQuestion(qsTr("Reset settings and remove all data from the application?"),
                            qsTr("All settings will be reset to default. All installed VadevodIVE services will still remain on the server."),
                            qsTr("Continue"), qsTr("Cancel"), function () {
                                if (GC.isTunnelUpOrStarting) {
                                    PageController.showNotificationMessage(
                                                qsTr("Cannot reset settings during active connection"))
                                    return
                                }
                                if (SettingsController.clearSettings())
                                    PageController.goToPageHome()
                            }, function () {})
    }

    SelectLanguageDrawer {
        id: languageDrawer

        objectName: "languageDrawer"
        parent: root
    }
}
