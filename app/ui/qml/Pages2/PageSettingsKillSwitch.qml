import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// Whether traffic may leave outside the tunnel when it drops.
PageType {
    id: root

    BackButtonType {
        id: backButton

        objectName: "killSwitchBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        objectName: "killSwitchFlickable"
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
                objectName: "killSwitchHeader"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                headerText: qsTr("KillSwitch")
            }

            SwitchRowType {
                id: killSwitchRow

                objectName: "killSwitchSwitchRow"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: GC.isDesktop()
                enabled: !GC.isTunnelUpOrStarting
                text: qsTr("KillSwitch")
                checked: SettingsController.isKillSwitchEnabled
                onToggled: {
                    // The tunnel may have come up since the row was drawn.
                    if (GC.isTunnelUpOrStarting) {
                        PageController.showNotificationMessage(
                                    qsTr("KillSwitch settings cannot be changed during an active connection"))
                    } else if (checked !== SettingsController.isKillSwitchEnabled) {
                        SettingsController.isKillSwitchEnabled = checked
                    }
                    checked = Qt.binding(function () {
                        return SettingsController.isKillSwitchEnabled
                    })
                }
            }

            BodyTextType {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                color: CorvaneStyle.color.textTertiary
                text: qsTr("Enable to ensure network traffic goes through a secure VPN tunnel, preventing accidental exposure of your IP and DNS queries if the connection drops")
            }

            RadioItemType {
                objectName: "softKillSwitchRow"
                Layout.fillWidth: true
                enabled: SettingsController.isKillSwitchEnabled && !GC.isTunnelUpOrStarting
                text: qsTr("Soft KillSwitch")
                subtitle: qsTr("Internet access is blocked if the VPN disconnects unexpectedly")
                checked: !SettingsController.strictKillSwitchEnabled
                onClicked: {
                    if (SettingsController.strictKillSwitchEnabled)
                        SettingsController.strictKillSwitchEnabled = false
                    checked = Qt.binding(function () {
                        return !SettingsController.strictKillSwitchEnabled
                    })
                }
            }

            ListItemType {
                objectName: "dnsExceptionsRow"
                Layout.fillWidth: true
                showSeparator: false
                text: qsTr("DNS Exceptions")
                subtitle: qsTr("DNS servers listed here will remain accessible when KillSwitch is active.")
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageSettingsKillSwitchExceptions)
            }
        }
    }
}
