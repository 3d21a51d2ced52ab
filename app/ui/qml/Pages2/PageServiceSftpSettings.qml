import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The SFTP store of the processed server: its access data, and mounting its
// folder on this computer.
PageType {
    id: root

    // What to install before mounting; Linux mounts with the desktop's own
    // sshfs and needs no steps.
    readonly property string mountSteps: {
        if (Qt.platform.os === "windows")
            return qsTr("In order to mount remote SFTP folder as local drive, perform following steps: <br>")
                    + qsTr("1. Install the latest version of WinFsp.<br>2. Install the latest version of SSHFS-Win.")
        if (Qt.platform.os === "osx")
            return qsTr("In order to mount remote SFTP folder as local drive, perform following steps: <br>")
                    + qsTr("1. Install the latest version of macFUSE.<br>2. Install the latest version of SSHFS.")
        return ""
    }

    // This page's mount is running: the key question it raises is its own.
    property bool mounting: false

    function mount() {
        PageController.showBusyIndicator(true)
        root.mounting = true
        InstallController.mountSftpDrive(ServersUiController.processedServerId, SftpConfigModel.port,
                                         SftpConfigModel.password, SftpConfigModel.username)
        root.mounting = false
        PageController.showBusyIndicator(false)
    }

    Connections {
        target: InstallController

        // The first mount of this store: its SSH key is asked for as a new
        // server's is, and the mount goes on only once it was trusted.
        function onServerKeyConfirmationRequested(fingerprint, keyType, keyFile) {
            if (!root.mounting)
                return
            Dialogs.askServerKey(fingerprint, keyType, keyFile, function () {
                InstallController.confirmServerKey(fingerprint)
                root.mount()
            }, function () {
                PageController.showErrorMessage(qsTr("The folder was not mounted: the server's key was not trusted."))
            })
        }

        function onUpdateContainerFinished() {
            PageController.showNotificationMessage(qsTr("Settings updated successfully"))
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8

        BackButtonType {
            objectName: "sftpBack"
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        FlickableType {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight

            ColumnLayout {
                id: content

                objectName: "sftpContent"
                width: parent.width
                spacing: 16
                enabled: ServersUiController.isProcessedServerHasWriteAccess()

                HeaderType {
                    objectName: "sftpHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    headerText: qsTr("SFTP settings")
                }

                ServiceAccessRows {
                    objectName: "sftpAccessRows"
                    Layout.fillWidth: true
                    host: ServersUiController.serverHostName(ServersUiController.processedServerId)
                    port: SftpConfigModel.port
                    username: SftpConfigModel.username
                    password: SftpConfigModel.password
                }

                ButtonType {
                    objectName: "sftpMountButton"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    visible: !GC.isMobile()
                    variant: ButtonType.Variant.Secondary
                    text: qsTr("Mount folder on device")
                    onClicked: root.mount()
                }

                BodyTextType {
                    objectName: "sftpMountSteps"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    visible: text !== ""
                    textFormat: Text.StyledText
                    text: root.mountSteps
                }

                LinkButtonType {
                    objectName: "sftpInstructionsLink"
                    // Not in a build that set no address for the instructions.
                    visible: LanguageUiController.getSftpInstructionsUrl() !== ""
                    Layout.leftMargin: 16
                    Layout.bottomMargin: 24
                    text: qsTr("Detailed instructions")
                    onClicked: GC.openLink(LanguageUiController.getSftpInstructionsUrl())
                }
            }
        }
    }
}
