import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// Full administrative access to one server, as a key for the app.
PageType {
    id: root

    property string headerText
    property string configContentHeaderText

    function selectServer(proxyRow) {
        if (proxyRow < 0 || proxyRow >= writableServers.count)
            return
        const name = writableServers.get(proxyRow, "name")
        serverSelector.text = name
        ServersUiController.setProcessedServerId(writableServers.get(proxyRow, "serverId"))
        headerText = qsTr("Accessing %1").arg(name)
        configContentHeaderText = qsTr("File with accessing settings to %1").arg(name)
    }

    Component.onCompleted: {
        let row = 0
        for (let i = 0; i < writableServers.count; ++i) {
            if (writableServers.get(i, "serverId") === ServersUiController.defaultServerId) {
                row = i
                break
            }
        }
        selectServer(row)
    }

    SortFilterProxyModel {
        id: writableServers

        sourceModel: ServersModel
        filters: [
            ValueFilter {
                roleName: "hasWriteAccess"
                value: true
            }
        ]
    }

    BackButtonType {
        id: backButton

        objectName: "fullAccessBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 16 + PageController.safeAreaTopMargin
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 16

            HeaderType {
                objectName: "fullAccessHeader"
                Layout.fillWidth: true
                headerText: qsTr("Full access to the server and VPN")
                descriptionText: qsTr("We recommend that you use full access to the server only for your own additional devices.\n")
                                 + qsTr("If you share full access with other people, they can remove and add protocols and services to the server, which will cause the VPN to work incorrectly for all users. ")
            }

            DropDownType {
                id: serverSelector

                objectName: "fullAccessServerSelector"
                Layout.fillWidth: true
                descriptionText: qsTr("Server")
                headerText: qsTr("Server")
                listView: Component {
                    ColumnLayout {
                        spacing: 0

                        Repeater {
                            model: writableServers

                            SelectableListItemType {
                                required property int index
                                required property string name

                                objectName: "fullAccessServerRow" + index
                                Layout.fillWidth: true
                                text: name
                                checked: serverSelector.text === name
                                onClicked: {
                                    root.selectServer(index)
                                    serverSelector.close()
                                }
                            }
                        }
                    }
                }
            }

            ButtonType {
                objectName: "fullAccessShareButton"
                Layout.fillWidth: true
                enabled: writableServers.count > 0
                text: qsTr("Share")
                leftImageSource: "qrc:/images/controls/share-2.svg"
                onClicked: {
                    PageController.showBusyIndicator(true)
                    ExportController.generateFullAccessConfig(ServersUiController.processedServerId)
                    PageController.showBusyIndicator(false)
                    PageController.goToShareConnectionPage(root.headerText, root.configContentHeaderText, "",
                                                           ".vpn", "corvane_config")
                }
            }
        }
    }
}
