import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import Style 1.0
import "../Controls2"

// What split tunnelling is on for the default server, with the way to its
// settings.
SheetType {
    id: root

    ColumnLayout {
        width: parent.width
        spacing: 0

        HeaderType {

            objectName: "homeSplitTunnelingHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            headerText: qsTr("Split tunneling")
            descriptionText: qsTr("Allows you to connect to some sites or applications through a VPN connection and bypass others")
        }

        ListItemType {
            objectName: "homeSplitTunnelingServerItem"
            Layout.fillWidth: true
            visible: ServersUiController.isDefaultServerDefaultContainerHasSplitTunneling
            text: qsTr("Split tunneling on the server")
            subtitle: qsTr("Enabled \nCan't be disabled for current server")
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            onClicked: root.openSettings()
        }

        ListItemType {
            objectName: "homeSplitTunnelingSitesItem"
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            text: qsTr("Site-based split tunneling")
            subtitle: IpSplitTunnelingController.isSplitTunnelingEnabled ? qsTr("Enabled") : qsTr("Disabled")
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            onClicked: root.openSettings()
        }
    }

    function openSettings() {
        close()
        PageController.goToPage(PageEnum.PageSettingsSplitTunneling)
    }
}
