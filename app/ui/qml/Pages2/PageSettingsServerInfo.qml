import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The page of one stored server that the user looks after: its name and
// host, a rename sheet, and the Protocols, Services and Management tabs. It
// keeps no data of its own: the server is the servers controller's processed
// one.
PageType {
    id: root

    // The tab constants, which are also the index of each tab's content.
    readonly property int protocolsTab: 0
    readonly property int servicesTab: 1
    readonly property int managementTab: 2

    property int currentTab: protocolsTab
    property string serverName: ""
    property string hostLine: ""

    // Tabs offered, in order: a list tab only when its list has rows.
    readonly property var availableTabs: {
        const tabs = []
        if (protocolsTabPage.count > 0)
            tabs.push(protocolsTab)
        if (servicesTabPage.count > 0)
            tabs.push(servicesTab)
        tabs.push(managementTab)
        return tabs
    }

    readonly property var tabTitles: [qsTr("Protocols"), qsTr("Services"), qsTr("Management")]
    readonly property var tabNames: ["serverProtocolsTabButton", "serverServicesTabButton", "serverManagementTabButton"]

    function readServerRow() {
        if (serverProxy.count === 0) {
            serverName = ""
            hostLine = ""
            return
        }
        serverName = serverProxy.get(0, "name")
        const host = serverProxy.get(0, "hostName")
        hostLine = ServersUiController.isProcessedServerHasWriteAccess()
                ? serverProxy.get(0, "credentialsLogin") + " · " + host : host
    }

    Component.onCompleted: readServerRow()

    Connections {
        target: ServersUiController

        function onProcessedServerIdChanged() {
            root.readServerRow()
        }
    }

    Connections {
        target: ServersModel

        function onModelReset() {
            root.readServerRow()
        }

        // One server's change moves one row, not the whole list.
        function onDataChanged() {
            root.readServerRow()
        }

        function onRowsInserted() {
            root.readServerRow()
        }

        function onRowsRemoved() {
            root.readServerRow()
        }
    }

    Connections {
        target: PageController

        function onGoToPageSettingsServerServices() {
            root.currentTab = root.servicesTab
        }
    }

    SortFilterProxyModel {
        id: serverProxy

        sourceModel: ServersModel
        filters: ValueFilter {
            roleName: "serverId"
            value: ServersUiController.processedServerId
        }
        Component.onCompleted: root.readServerRow()
        onCountChanged: root.readServerRow()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8

        BackButtonType {
            objectName: "serverInfoBack"
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        HeaderType {
            objectName: "serverInfoHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            headerText: root.serverName
            descriptionText: root.hostLine
            actionButtonImage: "qrc:/images/controls/edit-3.svg"
            onActionClicked: {
                serverNameField.text = root.serverName
                renameSheet.open()
            }
        }

        RowLayout {
            objectName: "serverTabBar"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 0

            Repeater {
                model: root.availableTabs

                TabButtonType {
                    id: tabButton

                    required property int modelData

                    objectName: root.tabNames[modelData]
                    Layout.fillWidth: true
                    checkable: false
                    autoExclusive: false
                    text: root.tabTitles[modelData]
                    onClicked: root.currentTab = modelData

                    // Kept even after a key press has set the button by hand.
                    Binding {
                        target: tabButton
                        property: "checked"
                        value: root.currentTab === tabButton.modelData
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.currentTab

            PageSettingsServerProtocols {
                id: protocolsTabPage

                objectName: "serverProtocolsTab"
                focusOnActivation: false
            }

            PageSettingsServerServices {
                id: servicesTabPage

                objectName: "serverServicesTab"
                focusOnActivation: false
            }

            PageSettingsServerData {
                objectName: "serverManagementTab"
                focusOnActivation: false
            }
        }
    }

    SheetType {
        id: renameSheet

        objectName: "renameServerSheet"

        ColumnLayout {
            width: parent.width
            spacing: 16

            TextFieldType {
                id: serverNameField

                objectName: "serverNameField"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                headerText: qsTr("Server name")
                checkEmptyText: true
                textField.maximumLength: 30
            }

            ButtonType {
                objectName: "serverNameSaveButton"
                Layout.fillWidth: true
                enabled: renameSheet.fieldsAcceptable
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 24
                text: qsTr("Save")
                onClicked: {
                    const name = serverNameField.text
                    if (name === "") {
                        serverNameField.checkEmpty()
                        return
                    }
                    if (name !== root.serverName)
                        ServersUiController.editServerName(ServersUiController.processedServerId, name)
                    renameSheet.close()
                }
            }
        }
    }
}
