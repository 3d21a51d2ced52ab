import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The applications that go through the tunnel, or around it. Applications
// are added on other platforms only; here the list can be read and trimmed.
PageType {
    id: root

    // False when the page opened under a running tunnel; the back button
    // stays usable.
    property bool isEditable: true

    Component.onCompleted: {
        if (GC.isTunnelUpOrStarting) {
            PageController.showNotificationMessage(qsTr("Cannot change split tunneling settings during active connection"))
            root.isEditable = false
        }
    }

    Connections {
        target: AppSplitTunnelingController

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
            objectName: "appSplitTunnelingBackButton"
            Layout.topMargin: 8
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        HeaderType {
            objectName: "appSplitTunnelingHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            headerText: qsTr("App split tunneling")
        }

        SwitchRowType {
            id: appSplitTunnelingRow

            objectName: "appSplitTunnelingSwitchRow"
            enabled: root.isEditable
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTr("App split tunneling")
            checked: AppSplitTunnelingController.isSplitTunnelingEnabled
            onToggled: {
                if (checked !== AppSplitTunnelingController.isSplitTunnelingEnabled)
                    AppSplitTunnelingController.toggleSplitTunneling(checked)
                checked = Qt.binding(function () {
                    return AppSplitTunnelingController.isSplitTunnelingEnabled
                })
            }
        }

        SegmentedControlType {
            id: appRouteModeSelector

            objectName: "appRouteModeSelector"
            // Shown for what it says; the mode is chosen on other platforms.
            enabled: false
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            model: [qsTr("Via VPN"), qsTr("Directly")]
            currentIndex: AppSplitTunnelingController.routeMode === 2 ? 1 : 0
        }

        CaptionTextType {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            color: CorvaneStyle.color.textTertiary
            text: appRouteModeSelector.currentIndex === 1 ? qsTr("Apps from the list should not have access via VPN")
                                                          : qsTr("Only the apps from the list should have access via VPN")
        }

        ListViewType {
            objectName: "appsList"
            enabled: root.isEditable
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: SortFilterProxyModel {
                id: appsProxy

                objectName: "appsProxy"
                sourceModel: AppSplitTunnelingModel
                filters: RegExpFilter {
                    roleName: "appPath"
                    pattern: appPanel.literalPattern
                    caseSensitivity: Qt.CaseInsensitive
                }
                sorters: RoleSorter {
                    roleName: "appPath"
                }
            }

            delegate: ListItemType {
                id: appRow

                required property int index
                required property string appPath

                objectName: "appRow" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                interactive: false
                text: appPath
                trailingContent: Component {
                    IconButtonType {
                        objectName: "appRemoveButton" + appRow.index
                        imageSource: "qrc:/images/controls/trash.svg"
                        accessibleName: qsTr("Remove %1").arg(appRow.appPath)
                        onClicked: {
                            const sourceRow = appsProxy.mapToSource(appRow.index)
                            Dialogs.askQuestion(qsTr("Remove %1?").arg(appRow.appPath), "", qsTr("Continue"),
                                                qsTr("Cancel"), function () {
                                                    AppSplitTunnelingController.removeApp(sourceRow)
                                                }, function () {})
                        }
                    }
                }
            }
        }

        AddSitePanel {
            id: appPanel

            objectName: "appSplitTunnelingPanel"
            enabled: root.isEditable
            Layout.fillWidth: true
            placeholderText: qsTr("application name")
            moreButtonVisible: false
        }
    }
}
