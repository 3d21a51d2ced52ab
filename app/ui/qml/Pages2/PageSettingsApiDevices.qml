import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The devices linked to the subscription; each can be unlinked from here.
PageType {
    id: root

    readonly property string serverId: ServersUiController.processedServerId

    initialFocusItem: backButton.button

    // This device's row unlinks the configuration a tunnel or the proxy uses.
    function unlink(isCurrentDevice, supportTag, countryCode) {
        if (isCurrentDevice && ServersUiController.defaultServerId === serverId && GC.isTunnelUpOrStarting) {
            PageController.showNotificationMessage(qsTr("Cannot unlink device during active connection"))
            return
        }
        if (isCurrentDevice && LocalProxyController.isEnabled && LocalProxyController.ownerId === serverId) {
            PageController.showNotificationMessage(qsTr("Cannot unlink device while local proxy is running"))
            return
        }
        Dialogs.askQuestion(qsTr("Are you sure you want to unlink this device?"),
                            // %1 is the button's own label, translated once.
                            qsTr("This will unlink the device from your subscription. You can reconnect it anytime by pressing \"%1\" in subscription settings on device.").arg(qsTr("Reload API config")),
                            qsTr("Continue"), qsTr("Cancel"), function () {
                                // One turn later, so the question sheet is gone first.
                                Qt.callLater(function () {
                                    PageController.showBusyIndicator(true)
                                    if (SubscriptionUiController.deactivateExternalDevice(root.serverId, supportTag, countryCode))
                                        SubscriptionUiController.getAccountInfo(root.serverId, true)
                                    PageController.showBusyIndicator(false)
                                })
                            }, null)
    }

    BackButtonType {
        id: backButton

        objectName: "backButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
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
            anchors.margins: 16
            spacing: 16

            HeaderType {
                objectName: "devicesHeader"
                Layout.fillWidth: true
                headerText: qsTr("Active Devices")
                descriptionText: qsTr("Manage currently connected devices")
            }

            CaptionTextType {
                Layout.fillWidth: true
                text: qsTr("You can find the identifier on the Support tab or, for older versions of the app, by tapping '+' and then the three dots at the top of the page.")
            }

            ListGroupType {
                Layout.fillWidth: true

                Repeater {
                    model: ApiDevicesModel

                    delegate: ListItemType {
                        required property int index
                        required property var model

                        objectName: "deviceRow" + index
                        Layout.fillWidth: true
                        maximumLineCount: 3
                        text: model.osVersion + (model.isCurrentDevice ? qsTr(" (current device)") : "")
                        subtitle: qsTr("Support tag: ") + "\n" + model.supportTag + "\n" + qsTr("Last updated: ")
                                  + model.lastUpdate
                        trailingIconSource: "qrc:/images/controls/trash.svg"
                        onClicked: root.unlink(model.isCurrentDevice, model.supportTag, model.countryCode)
                    }
                }
            }
        }
    }
}
