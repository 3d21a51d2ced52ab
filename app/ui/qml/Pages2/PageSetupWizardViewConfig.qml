import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// A recognised configuration, shown before it is stored.
PageType {
    id: root

    // Read when the page opens: the controller forgets it when the page goes.
    property string configFileName: ImportController.getConfigFileName()
    property bool showContent: false

    initialFocusItem: connectButton

    // The pending file name belongs to this preview only.
    Component.onDestruction: {
        if (typeof ImportController !== "undefined" && ImportController)
            ImportController.clearConfigFileName()
    }

    Connections {
        target: ImportController

        function onImportFinished() {
            PageController.showBusyIndicator(false)
            PageController.goToPageHome()
        }

        function onImportErrorOccurred(error, goToPageHome) {
            PageController.showBusyIndicator(false)
            if (goToPageHome)
                PageController.goToStartPage()
            else
                PageController.closePage()
        }
    }

    function connect() {
        if (obfuscationBox.visible && obfuscationBox.checked)
            ImportController.processNativeWireGuardConfig()
        PageController.showBusyIndicator(true)
        ImportController.importConfig()
    }

    FlickableType {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: connectButton.top
        anchors.bottomMargin: 16
        contentHeight: column.implicitHeight + column.anchors.topMargin + 16

        ColumnLayout {
            id: column

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: PageController.safeAreaTopMargin + 8
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 16

            BackButtonType {
                objectName: "viewConfigBackButton"
                backButtonFunction: () => PageController.closePage()
            }

            HeaderType {

                objectName: "viewConfigHeader"
                Layout.fillWidth: true
                headerText: qsTr("New connection")
            }

            RowLayout {
                objectName: "viewConfigFileRow"
                Layout.fillWidth: true
                visible: root.configFileName !== ""
                spacing: 8

                Image {
                    source: "qrc:/images/controls/app.svg"
                    sourceSize: Qt.size(24, 24)
                }

                BodyTextType {
                    Layout.fillWidth: true
                    text: root.configFileName
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    color: CorvaneStyle.color.textPrimary
                }
            }

            ButtonType {
                objectName: "viewConfigContentButton"
                variant: ButtonType.Variant.Text
                size: ButtonType.Size.Medium
                text: root.showContent ? qsTr("Collapse content") : qsTr("Show content")
                onClicked: root.showContent = !root.showContent
            }

            Rectangle {
                objectName: "viewConfigContent"
                Layout.fillWidth: true
                Layout.preferredHeight: contentText.implicitHeight + 32
                visible: root.showContent
                radius: 16
                color: CorvaneStyle.color.bgSurface

                SmallTextType {
                    id: contentText

                    anchors.fill: parent
                    anchors.margins: 16
                    text: root.showContent ? ImportController.getConfig() : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                }
            }

            CheckBoxType {
                id: obfuscationBox

                objectName: "viewConfigObfuscationBox"
                Layout.fillWidth: true
                visible: ImportController.isNativeWireGuardConfig
                text: qsTr("Enable WireGuard obfuscation. It may be useful if WireGuard is blocked on your provider.")
            }

            NotificationType {
                objectName: "viewConfigMaliciousWarning"
                Layout.fillWidth: true
                visible: ImportController.maliciousWarningText !== ""
                variant: NotificationType.Variant.Error
                textFormat: Text.RichText
                text: ImportController.maliciousWarningText
            }

            NotificationType {
                objectName: "viewConfigImportNotice"
                Layout.fillWidth: true
                visible: ImportController.importNotice !== ""
                variant: NotificationType.Variant.Warning
                textFormat: Text.PlainText
                text: ImportController.importNotice
            }

            NotificationType {
                Layout.fillWidth: true
                variant: NotificationType.Variant.Warning
                text: qsTr("Use connection codes only from sources you trust. Codes from public sources may have been created to intercept your data.")
            }
        }
    }

    ButtonType {
        id: connectButton

        objectName: "viewConfigConnectButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        anchors.bottomMargin: 32
        text: qsTr("Connect")
        onClicked: root.connect()
    }
}
