import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCore
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The result of an export: save it, copy it, read it, or show its QR images.
// A failed export still lands here, with nothing to show.
PageType {
    id: root

    property string headerText
    property string configContentHeaderText
    property string configCaption: qsTr("Save VadevodIVE config")
    property string configExtension: ".vpn"
    property string configFileName: "corvane_config"
    property bool isSelfHostedConfig: true

    readonly property string configText: isSelfHostedConfig ? ExportController.config : SubscriptionUiController.vpnKey
    readonly property var qrCodes: isSelfHostedConfig ? ExportController.qrCodes : SubscriptionUiController.qrCodes
    readonly property int qrCodesCount: isSelfHostedConfig ? ExportController.qrCodesCount
                                                           : SubscriptionUiController.qrCodesCount
    readonly property bool isMessagingProxyLink: configText.startsWith("tg://") || configText.startsWith("https://t.me/")
    property int qrCodeIndex: 0

    // Errors of a save made here are shown here; the page below stays quiet
    // while this one is in front.
    readonly property bool isInFront: StackView.status === StackView.Active

    function saveConfig() {
        const documents = SystemController.defaultSaveFolder()
        const fileName = SystemController.getFileName(configCaption, qsTr("Config files (*") + configExtension + ")",
                                                      documents + "/" + configFileName, true, configExtension)
        if (fileName === "")
            return
        // A saved file opens its folder; a failed one reports the error.
        PageController.showBusyIndicator(true)
        ExportController.exportConfig(fileName)
        PageController.showBusyIndicator(false)
    }

    function handleExportError(error) {
        if (isInFront)
            PageController.showErrorMessage(error)
    }

    Connections {
        target: ExportController

        function onExportErrorOccurred(error) {
            root.handleExportError(error)
        }
    }

    Timer {
        objectName: "qrCodeTimer"
        interval: 1000
        repeat: true
        running: qrCard.visible && root.qrCodesCount > 1
        onTriggered: root.qrCodeIndex = (root.qrCodeIndex + 1) % root.qrCodesCount
    }

    onQrCodesCountChanged: qrCodeIndex = 0

    BackButtonType {
        id: backButton

        objectName: "shareConnectionBackButton"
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
                objectName: "shareConnectionHeader"
                Layout.fillWidth: true
                headerText: root.headerText
            }

            ButtonType {
                objectName: "shareConnectionSaveButton"
                Layout.fillWidth: true
                text: qsTr("Share")
                leftImageSource: "qrc:/images/controls/share-2.svg"
                onClicked: root.saveConfig()
            }

            ButtonType {
                objectName: "shareConnectionCopyButton"
                Layout.fillWidth: true
                variant: ButtonType.Variant.Secondary
                text: qsTr("Copy")
                leftImageSource: "qrc:/images/controls/copy.svg"
                onClicked: {
                    GC.copyToClipBoard(root.configText)
                    PageController.showNotificationMessage(qsTr("Copied"))
                }
            }

            ButtonType {
                objectName: "shareConnectionCopyStringButton"
                Layout.fillWidth: true
                visible: root.isSelfHostedConfig && ExportController.nativeConfigString !== ""
                variant: ButtonType.Variant.Secondary
                text: qsTr("Copy config string")
                leftImageSource: "qrc:/images/controls/copy.svg"
                onClicked: {
                    GC.copyToClipBoard(ExportController.nativeConfigString)
                    PageController.showNotificationMessage(qsTr("Copied"))
                }
            }

            // What the config string leaves out of the connection's settings.
            CaptionTextType {
                objectName: "shareConnectionStringNotice"
                Layout.fillWidth: true
                visible: root.isSelfHostedConfig && ExportController.nativeConfigString !== ""
                         && ExportController.nativeConfigNotice !== ""
                textFormat: Text.PlainText
                text: ExportController.nativeConfigNotice
            }

            ButtonType {
                objectName: "showConnectionSettingsButton"
                Layout.fillWidth: true
                visible: root.isSelfHostedConfig
                variant: ButtonType.Variant.Text
                text: qsTr("Show connection settings")
                onClicked: configContentSheet.open()
            }

            QrCodeCard {
                id: qrCard

                objectName: "qrCodeCard"
                Layout.fillWidth: true
                Layout.maximumWidth: 358
                Layout.preferredHeight: width - 10
                Layout.alignment: Qt.AlignHCenter
                visible: root.qrCodesCount > 0
                source: visible ? root.qrCodes[Math.min(root.qrCodeIndex, root.qrCodesCount - 1)] : ""
            }

            CaptionTextType {
                objectName: "qrCodeHint"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: qrCard.visible && !root.isMessagingProxyLink
                color: CorvaneStyle.color.textTertiary
                text: qsTr("To read the QR code in the Corvane app, tap + in the main menu → 'QR code'")
            }

            CaptionTextType {
                objectName: "qrCodeTooLargeWarning"
                Layout.fillWidth: true
                visible: root.isSelfHostedConfig && root.configExtension === ".conf" && root.configText !== ""
                         && root.qrCodesCount === 0
                color: CorvaneStyle.color.statusWarning
                text: qsTr("This config is too large for a QR code. Share the file or copy the connection settings instead.")
            }
        }
    }

    ConfigContentSheet {
        id: configContentSheet

        objectName: "configContentSheet"
        headerText: root.configContentHeaderText
        configText: root.configText
    }
}
