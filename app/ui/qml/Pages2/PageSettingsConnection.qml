import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import "../Config"
import "../Controls2"

// The settings that shape the tunnel.
PageType {
    id: root

    BackButtonType {
        id: backButton

        objectName: "connectionBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        objectName: "connectionFlickable"
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 8

            HeaderType {
                objectName: "connectionHeader"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 8
                headerText: qsTr("Connection")
            }

            SwitchRowType {
                id: corvaneDnsRow

                objectName: "corvaneDnsRow"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: qsTr("Use CorvaneDNS")
                descriptionText: qsTr("If CorvaneDNS is installed on the server")
                Component.onCompleted: checked = SettingsController.isCorvaneDnsEnabled()
                onToggled: {
                    if (checked !== SettingsController.isCorvaneDnsEnabled())
                        SettingsController.toggleCorvaneDns(checked)
                    // A change the store refused shows the stored value again.
                    checked = SettingsController.isCorvaneDnsEnabled()
                }
            }

            ListItemType {
                objectName: "dnsServersRow"
                Layout.fillWidth: true
                text: qsTr("DNS servers")
                subtitle: qsTr("When CorvaneDNS is not used or installed")
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsDns)
            }

            ListItemType {
                objectName: "splitTunnelingRow"
                Layout.fillWidth: true
                text: qsTr("Site-based split tunneling")
                subtitle: qsTr("Allows you to select which sites you want to access through the VPN")
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsSplitTunneling)
            }

            ListItemType {
                objectName: "killSwitchRow"
                Layout.fillWidth: true
                visible: GC.isDesktop()
                showSeparator: false
                text: qsTr("KillSwitch")
                subtitle: qsTr("Blocks network connections without VPN")
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsKillSwitch)
            }
        }
    }
}
