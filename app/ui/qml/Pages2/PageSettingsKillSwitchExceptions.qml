import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import "../Config"
import "../Controls2"
import "../Components"

// The DNS servers that stay reachable while the kill switch blocks traffic.
PageType {
    id: root

    readonly property string addressFilter: qsTr("Address files (*.json)")

    function importAddresses(replaceExisting) {
        const path = SystemController.getFileName(qsTr("Open address file"), addressFilter)
        if (path === "")
            return
        PageController.showBusyIndicator(true)
        AllowedDnsController.importDns(path, replaceExisting)
        PageController.showBusyIndicator(false)
    }

    function exportAddresses() {
        const path = SystemController.getFileName(qsTr("Save addresses"), addressFilter,
                                                  SystemController.defaultSaveFolder()
                                                  + "/corvane_killswitch_exceptions", true, ".json")
        if (path === "")
            return
        PageController.showBusyIndicator(true)
        AllowedDnsController.exportDns(path)
        PageController.showBusyIndicator(false)
    }

    Connections {
        target: AllowedDnsController

        function onFinished(message) {
            PageController.showNotificationMessage(message)
        }

        function onErrorOccurred(errorMessage) {
            PageController.showErrorMessage(errorMessage)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        BackButtonType {
            objectName: "dnsExceptionsBackButton"
            Layout.topMargin: 8
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        HeaderType {
            objectName: "dnsExceptionsHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            headerText: qsTr("DNS Exceptions")
            descriptionText: qsTr("DNS servers listed here will remain accessible when KillSwitch is active")
        }

        ListViewType {
            objectName: "dnsExceptionsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: SortFilterProxyModel {
                id: addressesProxy

                objectName: "dnsExceptionsProxy"
                sourceModel: AllowedDnsModel
                filters: RegExpFilter {
                    roleName: "ip"
                    pattern: addressPanel.literalPattern
                    caseSensitivity: Qt.CaseInsensitive
                }
            }

            delegate: ListItemType {
                id: addressRow

                required property int index
                required property string ip

                objectName: "dnsExceptionRow" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                interactive: false
                text: ip
                trailingContent: Component {
                    IconButtonType {
                        objectName: "dnsExceptionRemoveButton" + addressRow.index
                        imageSource: "qrc:/images/controls/trash.svg"
                        accessibleName: qsTr("Delete %1").arg(addressRow.ip)
                        onClicked: {
                            const sourceRow = addressesProxy.mapToSource(addressRow.index)
                            Dialogs.askQuestion(qsTr("Delete %1?").arg(addressRow.ip), "", qsTr("Continue"),
                                                qsTr("Cancel"), function () {
                                                    AllowedDnsController.removeDns(sourceRow)
                                                }, function () {})
                        }
                    }
                }
            }
        }

        AddSitePanel {
            id: addressPanel

            objectName: "dnsExceptionsPanel"
            Layout.fillWidth: true
            placeholderText: qsTr("IPv4 address")
            moreButtonAccessibleName: qsTr("Import / Export addresses")
            onAddClicked: text => AllowedDnsController.addDns(text)
            onMoreClicked: addressesMenu.openAbove(addressPanel.moreButton)
        }
    }

    PopupMenuType {
        id: addressesMenu

        objectName: "dnsExceptionsMenu"

        PopupMenuItemType {
            objectName: "importAddressesAddItem"
            text: qsTr("Add imported addresses to existing ones")
            onClicked: {
                addressesMenu.close()
                root.importAddresses(false)
            }
        }

        PopupMenuItemType {
            objectName: "importAddressesReplaceItem"
            text: qsTr("Replace address list")
            onClicked: {
                addressesMenu.close()
                root.importAddresses(true)
            }
        }

        PopupMenuItemType {
            objectName: "exportAddressesItem"
            text: qsTr("Save address list")
            onClicked: {
                addressesMenu.close()
                root.exportAddresses()
            }
        }
    }
}
