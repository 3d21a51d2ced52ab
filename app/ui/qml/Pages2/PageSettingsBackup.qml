import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// Saving the settings to a backup file and restoring them from one.
PageType {
    id: root

    // Set from the user's yes until the restore has ended, so a second
    // restore cannot start meanwhile.
    property bool isRestoring: false

    readonly property string backupFilter: qsTr("Backup files (*.backup)")

    Connections {
        target: SettingsController

        function onRestoreEnded() {
            root.isRestoring = false
        }
    }

    function makeBackup() {
        const path = SystemController.getFileName(qsTr("Save backup file"), backupFilter,
                                                  SystemController.defaultSaveFolder() + "/VadevodIVE",
                                                  true, ".backup")
        if (path === "")
            return
        PageController.showBusyIndicator(true)
        const saved = SettingsController.backupAppConfig(path)
        PageController.showBusyIndicator(false)
        // A failed write is reported by the settings controller's own error;
        // saying "saved" beside it would be a lie.
        if (saved)
            PageController.showNotificationMessage(qsTr("Backup file saved"))
    }

    function chooseBackupToRestore() {
        if (isRestoring)
            return
        const path = SystemController.getFileName(qsTr("Open backup file"), backupFilter)
        if (path !== "")
            askToRestore(path)
    }

    function askToRestore(path) {
        Dialogs.askQuestion(qsTr("Import settings from a backup file?"), qsTr("All current settings will be reset"),
                            qsTr("Continue"), qsTr("Cancel"), function () {
                                if (GC.isTunnelUpOrStarting) {
                                    PageController.showNotificationMessage(
                                                qsTr("Cannot restore backup settings during active connection"))
                                    return
                                }
                                if (root.isRestoring)
                                    return
                                root.isRestoring = true
                                PageController.showBusyIndicator(true)
                                // Read and checked on a worker; the start page hides the
                                // overlay when it ends.
                                SettingsController.restoreAppConfig(path)
                            }, function () {})
    }

    BackButtonType {
        id: backButton

        objectName: "backupBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        objectName: "backupFlickable"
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
                objectName: "backupHeader"
                Layout.fillWidth: true
                headerText: qsTr("Back up your configuration")
                descriptionText: qsTr("You can save your settings to a backup file to restore them the next time you install the application.")
            }

            BodyTextType {
                Layout.fillWidth: true
                text: qsTr("The backup will contain your passwords and private keys for all servers added to VadevodIVE. Keep this information in a secure place.")
                color: CorvaneStyle.color.statusWarning
            }

            ButtonType {
                objectName: "makeBackupButton"
                Layout.fillWidth: true
                text: qsTr("Make a backup")
                onClicked: root.makeBackup()
            }

            ButtonType {
                objectName: "restoreBackupButton"
                Layout.fillWidth: true
                variant: ButtonType.Variant.Secondary
                enabled: !root.isRestoring
                text: qsTr("Restore from backup")
                onClicked: root.chooseBackupToRestore()
            }
        }
    }
}
