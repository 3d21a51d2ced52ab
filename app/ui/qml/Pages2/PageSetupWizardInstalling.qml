import QtQuick
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import PageEnum 1.0
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// Shown while a container is installed: the bar moves on its own timer, so
// the page keeps animating while the installation waits in its nested loop.
// The outcome decides where the user goes next.
PageType {
    id: root

    readonly property string defaultProgressText: qsTr("Usually it takes no more than 5 minutes")
    property bool isTimerRunning: true
    property string progressBarText: defaultProgressText
    property bool isCancelButtonVisible: false
    property int installingContainerIndex: -1

    isTabBarHidden: true

    Component.onCompleted: {
        installingContainerIndex = ServersUiController.processedContainerIndex
        PageController.disableTabBar(true)
    }
    Component.onDestruction: PageController.disableTabBar(false)

    Connections {
        target: InstallController

        function onInstallContainerFinished(finishedMessage, isServiceInstall) {
            // Taken first: the page leaves its stack with the first close.
            const stack = root.stackView
            PageController.closePage()
            PageController.closePage()
            const current = stack && stack.currentItem ? stack.currentItem.objectName : ""
            if (current === PageController.getPagePath(PageEnum.PageHome))
                PageController.restorePageHomeState(true)
            else if (current === PageController.getPagePath(PageEnum.PageSetupWizardProtocols))
                PageController.goToPage(PageEnum.PageHome)
            PageController.showNotificationMessage(finishedMessage)
        }

        function onInstallServerFinished(finishedMessage) {
            PageController.goToPageHome()
            PageController.showNotificationMessage(finishedMessage)
        }

        function onServerAlreadyExists(serverIndex) {
            PageController.goToStartPage()
            ServersUiController.setProcessedServerId(ServersUiController.getServerId(serverIndex))
            PageController.goToPage(PageEnum.PageSettingsServerInfo, false)
            PageController.showErrorMessage(qsTr("The server has already been added to the application"))
        }

        function onServerIsBusy(isBusy) {
            root.isCancelButtonVisible = isBusy
            root.isTimerRunning = !isBusy
            // One message, so each language can order the whole of it.
            root.progressBarText = isBusy ? qsTr("Corvane has detected that your server is currently busy installing other software. Corvane installation will pause until the server finishes installing other software")
                                          : root.defaultProgressText
        }
    }

    SortFilterProxyModel {
        id: installingContainer

        sourceModel: ContainersModel
        filters: [
            ValueFilter {
                roleName: "dockerContainer"
                value: root.installingContainerIndex
            }
        ]
    }

    Timer {
        objectName: "installingProgressTimer"
        interval: 300
        repeat: true
        running: root.isTimerRunning
        onTriggered: progressBar.value = Math.min(1, progressBar.value + 0.003)
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        anchors.topMargin: 16 + PageController.safeAreaTopMargin + 48
        spacing: 16

        HeaderType {
            objectName: "installingHeader"
            Layout.fillWidth: true
            headerText: qsTr("Installing")
            descriptionText: installingContainer.count > 0 ? installingContainer.get(0, "name") : ""
        }

        ProgressBarType {
            id: progressBar

            objectName: "installingProgressBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            value: 0
        }

        BodyTextType {
            objectName: "installingProgressText"
            Layout.fillWidth: true
            color: CorvaneStyle.color.textTertiary
            text: root.progressBarText
        }

        ButtonType {
            objectName: "cancelInstallationButton"
            Layout.fillWidth: true
            visible: root.isCancelButtonVisible
            variant: ButtonType.Variant.Secondary
            text: qsTr("Cancel installation")
            onClicked: {
                InstallController.cancelInstallation()
                PageController.showBusyIndicator(true)
            }
        }
    }
}
