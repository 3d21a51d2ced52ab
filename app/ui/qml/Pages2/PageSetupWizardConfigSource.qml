import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCore
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// Where a new connection comes from: a key, a file, a backup, the hosted
// service or the user's own server. With no server stored it is the start
// page and offers a little more.
PageType {
    id: root

    // No server is stored: the page stands where the home tab would.
    property bool isStartPage: PageController.isStartPageVisible()
    // A backup is being restored: nothing else may start meanwhile.
    property bool isRestoring: false

    initialFocusItem: keyField.textField

    Connections {
        target: ServersModel

        function onModelReset() {
            root.isStartPage = PageController.isStartPageVisible()
        }

        // One server's change moves one row, not the whole list.
        function onDataChanged() {
            root.isStartPage = PageController.isStartPageVisible()
        }

        function onRowsInserted() {
            root.isStartPage = PageController.isStartPageVisible()
        }

        function onRowsRemoved() {
            root.isStartPage = PageController.isStartPageVisible()
        }
    }

    // This page asked for the recognition that is running.
    property bool isExtracting: false

    function continueWithKey() {
        if (isExtracting)
            return
        isExtracting = true
        PageController.showBusyIndicator(true)
        ImportController.extractConfigFromDataInBackground(keyField.text)
    }

    Connections {
        target: ImportController

        function onExtractionEnded(recognised) {
            if (!root.isExtracting)
                return
            root.isExtracting = false
            PageController.showBusyIndicator(false)
            if (recognised)
                PageController.goToPage(PageEnum.PageSetupWizardViewConfig)
        }
    }

    function openHostedService() {
        PageController.showBusyIndicator(true)
        const filled = SubscriptionUiController.fillAvailableServices()
        PageController.showBusyIndicator(false)
        if (filled)
            PageController.goToPage(PageEnum.PageSetupWizardApiServicesList)
    }

    function restoreFromBackup() {
        const path = SystemController.getFileName(qsTr("Open backup file"), qsTr("Backup files (*.backup)"))
        if (path === "")
            return
        isRestoring = true
        // Read and checked on a worker; the start page hides the overlay when it ends.
        PageController.showBusyIndicator(true)
        SettingsController.restoreAppConfig(path)
    }

    Connections {
        target: SettingsController

        function onRestoreEnded() {
            root.isRestoring = false
        }
    }

    function openConfigFile() {
        const path = SystemController.getFileName(qsTr("Open config file"),
                                                  qsTr("Config files (*.vpn *.ovpn *.conf *.json)"))
        if (path === "" || isExtracting)
            return
        isExtracting = true
        PageController.showBusyIndicator(true)
        ImportController.extractConfigFromFileInBackground(path)
    }

    function exportClientLogs() {
        const folder = SystemController.defaultSaveFolder()
        const path = SystemController.getFileName(qsTr("Save"), qsTr("Logs files (*.log)"), folder + "/VadevodIVE",
                                                  true, ".log")
        if (path === "")
            return
        // A failed write is reported by the settings controller's own error.
        if (SettingsController.exportLogsFile(path))
            PageController.showNotificationMessage(qsTr("Logs file saved"))
    }

    FlickableType {
        id: flick

        anchors.fill: parent
        contentHeight: column.implicitHeight + column.anchors.topMargin + 32

        ColumnLayout {
            id: column

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: PageController.safeAreaTopMargin + 8
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 16

            RowLayout {
                Layout.fillWidth: true

                BackButtonType {
                    objectName: "configSourceBackButton"
                    visible: !root.isStartPage && root.stackView !== null && root.stackView.depth > 1
                    backButtonFunction: () => PageController.closePage()
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                }

                IconButtonType {
                    objectName: "configSourceSettingsButton"
                    imageSource: "qrc:/images/controls/more-vertical.svg"
                    accessibleName: qsTr("Settings")
                    onClicked: settingsSheet.open()
                }
            }

            HeaderType {

                objectName: "configSourceHeader"
                Layout.fillWidth: true
                headerText: qsTr("Connection")
                descriptionText: qsTr("Insert the key, add a configuration file or scan the QR-code")
            }

            TextFieldType {
                id: keyField

                objectName: "configSourceKeyField"
                Layout.fillWidth: true
                headerText: qsTr("Insert key")
                clearable: true
                buttonText: text === "" ? qsTr("Insert") : ""
                clickedFunc: () => keyField.textField.paste()
            }

            ButtonType {
                objectName: "configSourceContinueButton"
                Layout.fillWidth: true
                visible: keyField.text !== ""
                enabled: !root.isRestoring
                text: qsTr("Continue")
                onClicked: root.continueWithKey()
            }

            CaptionTextType {
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTr("Other connection options")
            }

            BasicCardType {
                objectName: "configSourceHostedCard"
                Layout.fillWidth: true
                enabled: !root.isRestoring
                text: qsTr("VPN by Corvane")
                subtitle: qsTr("The easiest way to connect to the VPN")
                badgeText: qsTr("Recommended")
                onClicked: root.openHostedService()
            }

            BasicCardType {
                objectName: "configSourceSelfHostedCard"
                Layout.fillWidth: true
                enabled: !root.isRestoring
                text: qsTr("Self-hosted VPN")
                subtitle: qsTr("Configure Corvane VPN on your own server")
                onClicked: PageController.goToPage(PageEnum.PageSetupWizardCredentials)
            }

            BasicCardType {
                objectName: "configSourceRestoreCard"
                Layout.fillWidth: true
                visible: root.isStartPage
                enabled: !root.isRestoring
                text: qsTr("Restore from backup")
                onClicked: root.restoreFromBackup()
            }

            BasicCardType {
                objectName: "configSourceFileCard"
                Layout.fillWidth: true
                enabled: !root.isRestoring
                text: qsTr("File with connection settings")
                onClicked: root.openConfigFile()
            }

            BasicCardType {
                objectName: "configSourceQrCard"
                Layout.fillWidth: true
                visible: SettingsController.isCameraPresent()
                enabled: !root.isRestoring
                text: qsTr("QR code")
                onClicked: PageController.goToPage(PageEnum.PageSetupWizardQrReader)
            }

            BasicCardType {
                objectName: "configSourceNothingCard"
                Layout.fillWidth: true
                // It sends the user to the website: not in a build without one.
                visible: root.isStartPage && LanguageUiController.getCurrentSiteUrl() !== ""
                enabled: !root.isRestoring
                text: qsTr("I have nothing")
                onClicked: GC.openLink(LanguageUiController.getCurrentSiteUrl())
            }

            LinkButtonType {
                objectName: "configSourceSiteLink"
                Layout.alignment: Qt.AlignHCenter
                visible: LanguageUiController.getCurrentSiteUrl() !== ""
                text: qsTr("Site Corvane")
                onClicked: GC.openLink(LanguageUiController.getCurrentSiteUrl())
            }
        }
    }

    SheetType {
        id: settingsSheet

        objectName: "configSourceSettingsSheet"

        ColumnLayout {
            width: parent.width
            spacing: 0

            HeaderType {

                objectName: "configSourceSettingsHeader"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 8
                headerText: qsTr("Settings")
            }

            SwitchRowType {
                objectName: "configSourceLoggingSwitch"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: root.isStartPage
                text: qsTr("Enable logs")
                checked: SettingsController.isLoggingEnabled
                onToggled: {
                    SettingsController.isLoggingEnabled = switcher.checked
                    switcher.checked = Qt.binding(() => SettingsController.isLoggingEnabled)
                }
            }

            ListItemType {
                objectName: "configSourceExportLogsItem"
                Layout.fillWidth: true
                visible: root.isStartPage
                text: qsTr("Export client logs")
                trailingIconSource: "qrc:/images/controls/download.svg"
                onClicked: root.exportClientLogs()
            }

            ListItemType {
                id: supportTag

                objectName: "configSourceSupportTagItem"
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                text: qsTr("Support tag")
                subtitle: SettingsController.getInstallationUuid()
                trailingIconSource: "qrc:/images/controls/copy.svg"
                onClicked: {
                    GC.copyToClipBoard(subtitle)
                    PageController.showNotificationMessage(qsTr("Copied"))
                }
            }
        }
    }
}
