import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// A container the program cannot edit: its configuration is shown as it is.
PageType {
    id: root

    readonly property string containerName: ContainersModel.getProcessedContainerName()

    // A removal reshapes the tunnel when it runs on this very container.
    function isProcessedContainerInUse() {
        return ServersUiController.processedServerId === ServersUiController.defaultServerId
                && GC.isTunnelUpOrStarting
                && ServersUiController.serverDefaultContainer(ServersUiController.defaultServerId)
                === ServersUiController.processedContainerIndex
    }

    function askRemove() {
        Dialogs.askQuestion(qsTr("Remove %1 from server?").arg(root.containerName),
                            qsTr("All users with whom you shared a connection with will no longer be able to connect to it."),
                            qsTr("Continue"), qsTr("Cancel"), function () {
                                if (root.isProcessedContainerInUse()) {
                                    PageController.showNotificationMessage(qsTr("Cannot remove active container"))
                                    return
                                }
                                PageController.goToPage(PageEnum.PageDeinstalling)
                                InstallController.removeContainer(ServersUiController.processedServerId,
                                                                  ServersUiController.processedContainerIndex)
                            }, function () {})
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BackButtonType {
            objectName: "rawSettingsBack"
            Layout.topMargin: 8
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        HeaderType {
            objectName: "rawSettingsHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            headerText: qsTr("%1 settings").arg(root.containerName)
        }

        ListViewType {
            id: protocolList

            objectName: "rawProtocolList"
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            model: ProtocolsModel

            delegate: ListItemType {
                required property int index
                required property string protocolName
                required property string rawConfig

                objectName: "rawShowOptions" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                text: qsTr("Show connection options")
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: {
                    optionsSheet.protocolName = protocolName
                    optionsSheet.rawConfig = rawConfig
                    optionsSheet.open()
                }
            }
        }

        ListItemType {
            objectName: "rawRemoveContainer"
            Layout.fillWidth: true
            visible: ServersUiController.isProcessedServerHasWriteAccess()
            destructive: true
            text: qsTr("Remove %1").arg(root.containerName)
            onClicked: root.askRemove()
        }

        Item {
            Layout.fillHeight: true
        }
    }

    SheetType {
        id: optionsSheet

        objectName: "rawOptionsSheet"
        property string protocolName
        property string rawConfig

        expandedHeight: root.Window.window ? root.Window.window.height * 0.9 : 600

        ColumnLayout {
            width: parent ? parent.width : 0
            spacing: 8

            BackButtonType {
                objectName: "rawOptionsBack"
                Layout.leftMargin: 8
                backButtonFunction: function () {
                    optionsSheet.close()
                }
            }

            H2TextType {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: qsTr("Connection options %1").arg(optionsSheet.protocolName)
            }

            // Read-only: edits here would never be stored, so none are taken.
            TextAreaType {
                objectName: "rawOptionsText"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                textAreaText: optionsSheet.rawConfig
                textArea.readOnly: true
                textArea.selectByMouse: true
            }
        }
    }
}
