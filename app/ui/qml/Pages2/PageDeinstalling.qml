import QtQuick
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// Shown while containers are removed from a server or its packages are
// updated; the start page closes it when the work ends.
PageType {
    id: root

    property string headerText: qsTr("Removing services from %1")
    property string progressText: qsTr("Usually it takes no more than 5 minutes")

    isTabBarHidden: true

    Component.onCompleted: PageController.disableTabBar(true)
    Component.onDestruction: PageController.disableTabBar(false)

    SortFilterProxyModel {
        id: processedServer

        sourceModel: ServersModel
        filters: [
            ValueFilter {
                roleName: "serverId"
                value: ServersUiController.processedServerId
            }
        ]
    }

    Timer {
        interval: 300
        repeat: true
        running: true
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
            objectName: "deinstallingHeader"
            Layout.fillWidth: true
            headerText: root.headerText.arg(processedServer.count > 0 ? processedServer.get(0, "name") : "")
        }

        ProgressBarType {
            id: progressBar

            objectName: "deinstallingProgressBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            value: 0
        }

        BodyTextType {
            Layout.fillWidth: true
            color: CorvaneStyle.color.textTertiary
            text: root.progressText
        }
    }
}
