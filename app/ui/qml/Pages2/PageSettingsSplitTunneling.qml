import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The sites that go through the tunnel, or around it.
PageType {
    id: root

    readonly property string sitesFilter: qsTr("Sites files (*.json)")
    // False when the page opened under a running tunnel or for a server that
    // splits on its own side; the back button stays usable.
    property bool isEditable: true

    // Decided once, when the page opens: the list must not change under a
    // running tunnel, nor for a server that splits on its own side.
    Component.onCompleted: {
        if (GC.isTunnelUpOrStarting) {
            PageController.showNotificationMessage(qsTr("Cannot change split tunneling settings during active connection"))
            root.isEditable = false
        } else if (ServersUiController.isDefaultServerDefaultContainerHasSplitTunneling) {
            PageController.showNotificationMessage(qsTr("Default server does not support split tunneling function"))
            root.isEditable = false
        }
    }

    function importSites(replaceExisting) {
        const path = SystemController.getFileName(qsTr("Open sites file"), sitesFilter)
        if (path === "")
            return
        PageController.showBusyIndicator(true)
        IpSplitTunnelingController.importSites(path, replaceExisting)
        PageController.showBusyIndicator(false)
    }

    function exportSites() {
        const path = SystemController.getFileName(qsTr("Save sites"), sitesFilter,
                                                  SystemController.defaultSaveFolder()
                                                  + "/corvane_sites", true, ".json")
        if (path === "")
            return
        PageController.showBusyIndicator(true)
        IpSplitTunnelingController.exportSites(path)
        PageController.showBusyIndicator(false)
    }

    Connections {
        target: IpSplitTunnelingController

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
            objectName: "splitTunnelingBackButton"
            Layout.topMargin: 8
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        HeaderType {
            objectName: "splitTunnelingHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            headerText: qsTr("Split tunneling")
        }

        SwitchRowType {
            id: splitTunnelingRow

            objectName: "splitTunnelingSwitchRow"
            enabled: root.isEditable
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTr("Split tunneling")
            checked: IpSplitTunnelingController.isSplitTunnelingEnabled
            onToggled: {
                if (checked !== IpSplitTunnelingController.isSplitTunnelingEnabled)
                    IpSplitTunnelingController.toggleSplitTunneling(checked)
                checked = Qt.binding(function () {
                    return IpSplitTunnelingController.isSplitTunnelingEnabled
                })
            }
        }

        SegmentedControlType {
            id: routeModeSelector

            objectName: "routeModeSelector"
            enabled: root.isEditable
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            model: [qsTr("Via VPN"), qsTr("Directly")]
            currentIndex: IpSplitTunnelingController.routeMode === 2 ? 1 : 0
            onActivated: index => {
                const mode = index === 1 ? 2 : 1
                if (IpSplitTunnelingController.routeMode !== mode)
                    IpSplitTunnelingController.routeMode = mode
                currentIndex = Qt.binding(function () {
                    return IpSplitTunnelingController.routeMode === 2 ? 1 : 0
                })
            }
        }

        CaptionTextType {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            color: CorvaneStyle.color.textTertiary
            text: routeModeSelector.currentIndex === 1 ? qsTr("Addresses from the list should not be accessed via VPN")
                                                       : qsTr("Only the sites listed here will be accessed through the VPN")
        }

        ListViewType {
            id: sitesList

            objectName: "sitesList"
            enabled: root.isEditable
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: SortFilterProxyModel {
                id: sitesProxy

                objectName: "sitesProxy"
                sourceModel: IpSplitTunnelingModel
                filters: AnyOf {
                    RegExpFilter {
                        roleName: "url"
                        pattern: addSitePanel.literalPattern
                        caseSensitivity: Qt.CaseInsensitive
                    }
                    RegExpFilter {
                        roleName: "ip"
                        pattern: addSitePanel.literalPattern
                        caseSensitivity: Qt.CaseInsensitive
                    }
                }
            }

            delegate: ListItemType {
                id: siteRow

                required property int index
                required property string url
                required property string ip

                objectName: "siteRow" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                interactive: false
                text: url
                subtitle: ip
                trailingContent: Component {
                    IconButtonType {
                        objectName: "siteRemoveButton" + siteRow.index
                        imageSource: "qrc:/images/controls/trash.svg"
                        accessibleName: qsTr("Remove %1").arg(siteRow.url)
                        onClicked: {
                            const sourceRow = sitesProxy.mapToSource(siteRow.index)
                            Dialogs.askQuestion(qsTr("Remove %1?").arg(siteRow.url), "", qsTr("Continue"),
                                                qsTr("Cancel"), function () {
                                                    IpSplitTunnelingController.removeSite(sourceRow)
                                                }, function () {})
                        }
                    }
                }
            }
        }

        AddSitePanel {
            id: addSitePanel

            objectName: "addSitePanel"
            enabled: root.isEditable
            Layout.fillWidth: true
            placeholderText: qsTr("website or IP")
            moreButtonAccessibleName: qsTr("Additional options")
            onAddClicked: text => IpSplitTunnelingController.addSite(text)
            onMoreClicked: sitesMenu.openAbove(addSitePanel.moreButton)
        }
    }

    PopupMenuType {
        id: sitesMenu

        objectName: "sitesMenu"

        PopupMenuItemType {
            objectName: "importSitesAddItem"
            text: qsTr("Add imported sites to existing ones")
            onClicked: {
                sitesMenu.close()
                root.importSites(false)
            }
        }

        PopupMenuItemType {
            objectName: "importSitesReplaceItem"
            text: qsTr("Replace site list")
            onClicked: {
                sitesMenu.close()
                root.importSites(true)
            }
        }

        PopupMenuItemType {
            objectName: "exportSitesItem"
            text: qsTr("Save site list")
            onClicked: {
                sitesMenu.close()
                root.exportSites()
            }
        }

        PopupMenuSeparatorType {}

        PopupMenuItemType {
            objectName: "clearSitesItem"
            destructive: true
            text: qsTr("Clear site list")
            onClicked: {
                sitesMenu.close()
                Dialogs.askQuestion(qsTr("Clear site list?"), qsTr("All sites will be removed from list."),
                                    qsTr("Continue"), qsTr("Cancel"), function () {
                                        IpSplitTunnelingController.removeSites()
                                    }, function () {})
            }
        }
    }
}
