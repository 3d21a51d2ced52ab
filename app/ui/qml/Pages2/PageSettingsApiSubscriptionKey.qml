import QtCore
import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The service's key for other devices: copied, saved as a file, shown as
// text or as a QR code.
PageType {
    id: root

    property string serverName
    readonly property string serverId: ServersUiController.processedServerId

    initialFocusItem: backButton.button

    Component.onCompleted: {
        serverName = ServersUiController.serverName(serverId)
        prepareKey()
    }

    function prepareKey() {
        PageController.showBusyIndicator(true)
        SubscriptionUiController.prepareVpnKeyExport(serverId)
        PageController.showBusyIndicator(false)
    }

    function documentsFolder() {
        return SystemController.defaultSaveFolder()
    }

    // "My  Home server" becomes "my_home_server_key".
    function keyFileBase() {
        return serverName.toLowerCase().replace(/\s+/g, "_") + "_key"
    }

    function saveKey() {
        let fileName = ""
        if (GC.isMobile()) {
            fileName = keyFileBase() + ".vpn"
        } else {
            fileName = SystemController.getFileName(qsTr("Save VadevodIVE config"), qsTr("Config files (*.vpn)"),
                                                    documentsFolder() + "/" + keyFileBase(), true, ".vpn")
        }
        if (fileName === "")
            return
        PageController.showBusyIndicator(true)
        const saved = SubscriptionUiController.exportVpnKey(serverId, fileName)
        PageController.showBusyIndicator(false)
        if (saved)
            PageController.showNotificationMessage(qsTr("Config file saved"))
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
            spacing: 12

            HeaderType {
                objectName: "keyHeader"
                Layout.fillWidth: true
                headerText: qsTr("%1 connection key").arg(root.serverName)
            }

            ButtonType {
                objectName: "copyKeyButton"
                Layout.fillWidth: true
                text: qsTr("Copy key")
                leftImageSource: "qrc:/images/controls/copy.svg"
                onClicked: {
                    SubscriptionUiController.copyVpnKeyToClipboard()
                    PageController.showNotificationMessage(qsTr("Copied"))
                }
            }

            ButtonType {
                objectName: "saveKeyButton"
                Layout.fillWidth: true
                variant: ButtonType.Variant.Secondary
                text: qsTr("Save key as a file")
                leftImageSource: "qrc:/images/controls/download.svg"
                onClicked: root.saveKey()
            }

            ButtonType {
                objectName: "showKeyButton"
                Layout.fillWidth: true
                variant: ButtonType.Variant.Secondary
                text: qsTr("Show key text")
                onClicked: {
                    root.prepareKey()
                    keySheet.headerText = qsTr("%1 Subscription key").arg(root.serverName)
                    keySheet.configText = SubscriptionUiController.vpnKey
                    keySheet.open()
                }
            }

            Rectangle {
                objectName: "qrCard"
                Layout.fillWidth: true
                Layout.maximumWidth: 360
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                Layout.preferredHeight: qrColumn.implicitHeight + 32
                visible: SubscriptionUiController.qrCodesCount > 0
                radius: 16
                color: CorvaneStyle.color.bgSurface

                ColumnLayout {
                    id: qrColumn

                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 12

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: qrImage.size + 16
                        Layout.preferredHeight: qrImage.size + 16
                        color: CorvaneStyle.color.bgStaticWhite
                        radius: 8

                        QrCodeImageType {
                            id: qrImage

                            objectName: "qrImage"
                            anchors.centerIn: parent
                            size: Math.min(240, qrColumn.width - 16)
                            source: SubscriptionUiController.qrCodesCount > 0 ? SubscriptionUiController.qrCodes[0] : ""
                        }
                    }

                    CaptionTextType {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("To read the QR code in the Corvane app, tap + in the main menu → 'QR code'")
                    }
                }
            }
        }
    }

    ConfigContentSheet {
        id: keySheet

        objectName: "keyContentSheet"
    }
}
