import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import "../Config"
import "../Controls2"

// The own DNS service of the processed server: what it is, and its removal.
PageType {
    id: root

    readonly property string containerName: ContainersModel.getProcessedContainerName()

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8

        BackButtonType {
            objectName: "dnsBack"
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        FlickableType {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight

            ColumnLayout {
                id: content

                width: parent.width
                spacing: 16

                HeaderType {
                    objectName: "dnsHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    headerText: "CorvaneDNS"
                    descriptionText: qsTr("A DNS service is installed on your server, and it is only accessible via VPN.") + " "
                                     + qsTr("The DNS address is the same as the address of your server. You can configure DNS in the settings, under the connections tab.")
                }

                ListItemType {
                    objectName: "removeDnsButton"
                    Layout.fillWidth: true
                    destructive: true
                    showSeparator: false
                    text: qsTr("Remove %1").arg(root.containerName)
                    onClicked: Dialogs.askQuestion(qsTr("Remove %1 from server?").arg(root.containerName), "",
                                                   qsTr("Continue"), qsTr("Cancel"), function () {
                                                       // Refused only while the running tunnel
                                                       // resolves through this very service.
                                                       if (ServersUiController.isDefaultServerCurrentlyProcessed()
                                                               && GC.isTunnelUpOrStarting
                                                               && SettingsController.isCorvaneDnsEnabled()) {
                                                           PageController.showNotificationMessage(qsTr("Cannot remove CorvaneDNS from running server"))
                                                           return
                                                       }
                                                       PageController.goToPage(PageEnum.PageDeinstalling)
                                                       InstallController.removeContainer(ServersUiController.processedServerId,
                                                                                         ServersUiController.processedContainerIndex)
                                                   }, null)
                }
            }
        }
    }
}
