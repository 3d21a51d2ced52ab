import QtQuick
import QtQuick.Controls
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"

// The page under every other: it owns the page stack and the tab bar, and
// turns the controllers' navigation requests into stack operations. A tab
// always replaces the whole stack; other pages are pushed above the tab's.
PageType {
    id: root

    objectName: "pageStart"

    property bool isControlsDisabled: false
    property bool isTabBarDisabled: false
    property bool isTabBarShown: true
    readonly property int tabBarHeight: tabBar.visible ? tabBar.implicitHeight : 0
    readonly property string currentPagePath: stackView.currentItem ? stackView.currentItem.objectName : ""
    readonly property alias pageStack: stackView
    readonly property alias tabBar: tabBar

    // A message that Escape closes before it goes back a page: the window's
    // error message, which stays until the user closes it.
    property Popup escapeClosesFirst: null

    // Re-read on every reset of the servers list: the last server the user
    // administers may just have gone.
    property bool isShareTabShown: false

    function pagePath(page) {
        return PageController.getPagePath(page)
    }

    function isCurrentPage(page) {
        return currentPagePath === pagePath(page)
    }

    function pushPage(page, slide, pageProperties) {
        const path = pagePath(page)
        const properties = Object.assign({}, pageProperties)
        properties.objectName = path
        stackView.push(path, properties, slide ? StackView.PushTransition : StackView.Immediate)
    }

    function goToTabBarPage(page) {
        const path = pagePath(page)
        stackView.clear(StackView.Immediate)
        stackView.push(path, {
                           "objectName": path
                       }, StackView.Immediate)
    }

    function selectTab(index) {
        tabBar.setCurrentIndex(index)
    }

    function showHome() {
        if (PageController.isStartPageVisible()) {
            isTabBarShown = false
            goToTabBarPage(PageEnum.PageSetupWizardStart)
        } else {
            isTabBarShown = true
            selectTab(0)
            goToTabBarPage(PageEnum.PageHome)
            ServersUiController.setProcessedServerId(ServersUiController.defaultServerId)
        }
    }

    function closeCurrentPage() {
        if (stackView.depth <= 1) {
            PageController.hideWindow()
            return
        }
        stackView.pop()
    }

    function updateShareTab() {
        isShareTabShown = ServersUiController.hasServerWithWriteAccess() && !SettingsController.isOnTv()
    }

    // After a server is removed: home when none is left, else the list of
    // servers above the home tab.
    function showAfterServerRemoval(message) {
        if (PageController.isStartPageVisible()) {
            PageController.goToPageHome()
        } else {
            PageController.goToStartPage()
            PageController.goToPage(PageEnum.PageSettingsServersList)
        }
        PageController.showNotificationMessage(message)
    }

    Component.onCompleted: {
        updateShareTab()
        if (PageController.isStartPageVisible()) {
            isTabBarShown = false
            pushPage(PageEnum.PageSetupWizardStart, false, {})
        } else {
            isTabBarShown = true
            pushPage(PageEnum.PageHome, false, {})
            ServersUiController.setProcessedServerId(ServersUiController.defaultServerId)
        }
    }

    Connections {
        target: PageController

        function onGoToPageHome() {
            root.showHome()
        }

        function onGoToPageSettings() {
            root.selectTab(2)
            root.goToTabBarPage(PageEnum.PageSettings)
        }

        function onGoToPageViewConfig() {
            root.pushPage(PageEnum.PageSetupWizardViewConfig, true, {})
        }

        function onGoToPageSettingsBackup() {
            PageController.goToPage(PageEnum.PageSettingsBackup)
        }

        function onGoToShareConnectionPage(headerText, configContentHeaderText, configCaption, configExtension,
                                           configFileName) {
            root.pushPage(PageEnum.PageShareConnection, true, {
                              "headerText": headerText,
                              "configContentHeaderText": configContentHeaderText,
                              "configCaption": configCaption,
                              "configExtension": configExtension,
                              "configFileName": configFileName
                          })
        }

        function onGoToPage(page, slide, pageProperties) {
            root.pushPage(page, slide, pageProperties)
        }

        function onGoToStartPage() {
            while (stackView.depth > 1)
                stackView.pop(StackView.Immediate)
        }

        function onClosePage() {
            root.closeCurrentPage()
        }

        function onDisableControls(disabled) {
            root.isControlsDisabled = disabled
        }

        function onDisableTabBar(disabled) {
            root.isTabBarDisabled = disabled
        }

        function onEscapePressed() {
            if (root.isControlsDisabled || root.isTabBarDisabled)
                return
            if (root.escapeClosesFirst && root.escapeClosesFirst.opened) {
                root.escapeClosesFirst.close()
                return
            }
            if (root.isCurrentPage(PageEnum.PageShare) || root.isCurrentPage(PageEnum.PageSettings)
                    || root.isCurrentPage(PageEnum.PageSetupWizardConfigSource))
                PageController.goToPageHome()
            else
                PageController.closePage()
        }
    }

    Connections {
        target: ConnectionController

        function onNoInstalledContainers() {
            PageController.setTriggeredByConnectButton(true)
            ServersUiController.setProcessedServerId(ServersUiController.defaultServerId)
            PageController.goToPage(PageEnum.PageSetupWizardEasy)
        }
    }

    Connections {
        target: InstallController

        function onInstallationErrorOccurred(error) {
            root.showInstallationError(error)
        }

        function onWrongInstallationUser(message) {
            root.showInstallationError(message)
        }

        function onSettingsRefused(message) {
            root.showInstallationError(message)
        }

        function onInstallationFailedWithDetail(message) {
            root.showInstallationError(message)
        }

        // Whichever page met it: both keys, and the way to forget the saved
        // one after a rebuild. The sheet shows text: the code's help link
        // stays with the error message alone.
        function onServerKeyChanged(message, canForget) {
            if (!canForget) {
                root.showInstallationError(message)
                return
            }
            PageController.showBusyIndicator(false)
            if (root.isCurrentPage(PageEnum.PageSetupWizardInstalling) || root.isCurrentPage(PageEnum.PageDeinstalling))
                PageController.closePage()
            Dialogs.askQuestion(qsTr("Do you want to forget the saved server key?"),
                                message.replace(/^<a href="[^"]*">([^<>]*)<\/a>/, "$1"),
                                qsTr("Forget"), qsTr("Cancel"), function () {
                                    const done = InstallController.forgetRefusedServerKey()
                                    if (done !== "")
                                        PageController.showNotificationMessage(done)
                                }, null)
        }

        function onUpdateContainerFinished(message, closePage) {
            PageController.showNotificationMessage(message)
            if (closePage)
                PageController.closePage()
        }

        function onCachedProfileCleared(message) {
            PageController.showNotificationMessage(message)
        }

        function onRemoveServerFinished(message) {
            root.showAfterServerRemoval(message)
        }

        function onRemoveAllContainersFinished(message) {
            if (root.isCurrentPage(PageEnum.PageDeinstalling))
                PageController.closePage()
            PageController.showNotificationMessage(message)
        }

        function onRemoveContainerFinished(message) {
            if (root.isCurrentPage(PageEnum.PageDeinstalling))
                PageController.closePage()
            PageController.closePage()
            PageController.showNotificationMessage(message)
        }
    }

    // An installation or removal that failed leaves its progress page.
    function showInstallationError(error) {
        PageController.showBusyIndicator(false)
        PageController.showErrorMessage(error)
        if (isCurrentPage(PageEnum.PageSetupWizardInstalling) || isCurrentPage(PageEnum.PageDeinstalling))
            PageController.closePage()
    }

    Connections {
        target: ImportController

        function onImportErrorOccurred(error, goToPageHome) {
            // A reader that said why (the line at fault) is shown with its reason.
            if (ImportController.importErrorText !== "")
                PageController.showErrorMessage(ImportController.importErrorText)
            else
                PageController.showErrorMessage(error)
        }

        function onRestoreAppConfig(data) {
            // Hidden again when the restore ends (below): it runs on a worker.
            PageController.showBusyIndicator(true)
            SettingsController.restoreAppConfigFromData(data)
        }
    }

    Connections {
        target: SettingsController

        function onChangeSettingsFinished(message) {
            PageController.showNotificationMessage(message)
        }

        function onSaveFailed(message) {
            PageController.showErrorMessage(message)
        }

        function onLoggingDisableByWatcher() {
            PageController.showNotificationMessage(qsTr("Logging was disabled after 14 days, log files were deleted"))
        }

        function onRestoreBackupFinished() {
            PageController.showNotificationMessage(qsTr("Settings restored from backup file"))
            PageController.goToPageHome()
        }

        // Every restore ends here, restored or refused.
        function onRestoreEnded() {
            PageController.showBusyIndicator(false)
        }

        function onLoggingStateChanged() {
            if (SettingsController.isLoggingEnabled)
                PageController.showNotificationMessage(
                            qsTr("Logging is enabled. It switches itself off after 14 days, and all log files are then deleted."))
        }
    }

    Connections {
        target: SubscriptionUiController

        function onApiConfigRemoved(message) {
            PageController.showNotificationMessage(message)
        }

        function onApiServerRemoved(message) {
            root.showAfterServerRemoval(message)
        }

        function onInstallServerFromApiFinished(message) {
            PageController.goToPageHome()
            PageController.showNotificationMessage(message)
        }

        function onChangeApiCountryFinished(message) {
            PageController.goToPageHome()
            PageController.showNotificationMessage(message)
        }

        function onReloadServerFromApiFinished(message) {
            PageController.goToPageHome()
            PageController.showNotificationMessage(message)
        }

        function onBackgroundPurchaseCompleted(message) {
            if (!root.isTabBarShown)
                PageController.goToPageHome()
            PageController.showNotificationMessage(message)
        }
    }

    Connections {
        target: ServersUiController

        function onErrorOccurred(errorMessage) {
            PageController.showErrorMessage(errorMessage)
        }

        function onFinished(message) {
            PageController.showNotificationMessage(message)
        }
    }

    Connections {
        target: ServersModel

        function onModelReset() {
            root.updateShareTab()
        }

        // One server's change moves one row, not the whole list.
        function onDataChanged() {
            root.updateShareTab()
        }

        function onRowsInserted() {
            root.updateShareTab()
        }

        function onRowsRemoved() {
            root.updateShareTab()
        }
    }

    StackViewType {
        id: stackView

        objectName: "pageStackView"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: tabBar.visible ? tabBar.top : parent.bottom
        enabled: !root.isControlsDisabled
    }

    TabBarType {
        id: tabBar

        objectName: "tabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: PageController.imeHeight
        bottomSafeArea: PageController.safeAreaBottomMargin
        height: visible ? implicitHeight : 0
        visible: root.isTabBarShown && stackView.depth <= 1
                 && !(stackView.currentItem && stackView.currentItem.isTabBarHidden)
        enabled: !root.isControlsDisabled && !root.isTabBarDisabled

        TabBarButtonType {
            objectName: "homeTabButton"
            accessibleName: qsTr("Home")
            imageSource: "qrc:/images/controls/home.svg"
            onClicked: {
                root.goToTabBarPage(PageEnum.PageHome)
                ServersUiController.setProcessedServerId(ServersUiController.defaultServerId)
            }
        }

        TabBarButtonType {
            objectName: "shareTabButton"
            accessibleName: qsTr("Share")
            imageSource: "qrc:/images/controls/share-2.svg"
            visible: root.isShareTabShown
            width: visible ? implicitWidth : 0
            onClicked: root.goToTabBarPage(PageEnum.PageShare)
        }

        TabBarButtonType {
            objectName: "settingsTabButton"
            accessibleName: qsTr("Settings")
            imageSource: "qrc:/images/controls/settings.svg"
            // The news switch has no change signal of its own: it is read
            // again whenever the stack changes, which leaving its page does.
            showBadge: {
                stackView.currentItem
                return ServersUiController.hasServersFromGatewayApi && NewsModel.hasUnread
                        && SettingsController.isNewsNotificationsEnabled()
            }
            onClicked: root.goToTabBarPage(PageEnum.PageSettings)
        }

        TabBarButtonType {
            objectName: "addTabButton"
            accessibleName: qsTr("Add")
            imageSource: "qrc:/images/controls/plus.svg"
            onClicked: root.goToTabBarPage(PageEnum.PageSetupWizardConfigSource)
        }
    }
}
