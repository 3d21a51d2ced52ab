import QtQuick
import QtQuick.Layouts
import QtCore
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"

// Logging: the recording switch, the two logs with their sizes, saving both
// as one archive and clearing them.
PageType {
    id: root

    // Only an export this page started gets this page's messages.
    property bool exportPending: false

    initialFocusItem: loggingSwitch.switcher

    function saveAllLogs() {
        const name = LogsController.defaultFileName("all")
        let fileName = name
        if (GC.isDesktop()) {
            const folder = SystemController.defaultSaveFolder()
            fileName = SystemController.getFileName(qsTr("Save"), qsTr("Archive files (*.zip)"),
                                                    folder + "/" + name, true, ".zip")
        }
        if (fileName === "")
            return
        root.exportPending = true
        LogsController.saveAll(fileName)
    }

    function clearAllLogs() {
        Dialogs.askQuestion(qsTr("Clear all logs?"),
                            qsTr("App and tunnel logs will be deleted from the device and can't be restored"),
                            qsTr("Clear"), qsTr("Cancel"), function () {
                                PageController.showBusyIndicator(true)
                                SettingsController.clearLogs()
                                LogsController.refreshSizes()
                                PageController.showBusyIndicator(false)
                                PageController.showNotificationMessage(qsTr("Logs have been cleaned up"))
                            }, function () {})
    }

    function openViewer(stream) {
        LogsController.viewerStream = stream
        PageController.goToPage(PageEnum.PageSettingsLogViewer)
    }

    Component.onCompleted: LogsController.refreshSizes()
    onVisibleChanged: {
        if (visible)
            LogsController.refreshSizes()
    }

    Connections {
        target: LogsController

        function onBusyChanged() {
            PageController.showBusyIndicator(LogsController.busy)
        }

        function onExportFinished(success, cancelled) {
            if (!root.exportPending)
                return
            root.exportPending = false
            if (success)
                PageController.showNotificationMessage(qsTr("Logs file saved"))
            else if (!cancelled)
                PageController.showNotificationMessage(qsTr("Failed to save logs. Try again later"))
        }
    }

    NavigationBarType {
        id: navigationBar

        objectName: "loggingNavigationBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        backButtonVisible: true
    }

    FlickableType {
        id: flickable

        objectName: "loggingFlickable"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: navigationBar.bottom
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            y: 8
            spacing: 16

            HeaderType {
                Layout.fillWidth: true
                objectName: "loggingHeader"
                headerText: qsTr("Logging")
                descriptionText: qsTr("Logs help support figure out what's wrong")
            }

            ListGroupType {
                Layout.fillWidth: true

                SwitchRowType {
                    id: loggingSwitch

                    objectName: "loggingSwitchRow"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    text: qsTr("Record logs")
                    descriptionText: qsTr("Recording turns off after 14 days and logs are deleted")
                    checked: SettingsController.isLoggingEnabled
                    onToggled: {
                        if (SettingsController.isLoggingEnabled !== checked)
                            SettingsController.isLoggingEnabled = checked
                        // A change the store refused shows the stored value again.
                        checked = Qt.binding(() => SettingsController.isLoggingEnabled)
                    }
                }
            }

            SectionHeaderType {
                objectName: "logsSectionHeader"
                Layout.fillWidth: true
                headerText: qsTr("Logs")
            }

            ListGroupType {
                Layout.fillWidth: true

                ListItemType {
                    objectName: "tunnelLogRow"
                    Layout.fillWidth: true
                    text: qsTr("Tunnel")
                    subtitle: qsTr("Connection events") + " · " + LogsController.tunnelLogSize
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    onClicked: root.openViewer("tunnel")
                }

                ListItemType {
                    objectName: "appLogRow"
                    Layout.fillWidth: true
                    text: qsTr("Application")
                    subtitle: qsTr("App events") + " · " + LogsController.appLogSize
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    showSeparator: false
                    onClicked: root.openViewer("app")
                }
            }

            ListGroupType {
                Layout.fillWidth: true

                ListItemType {
                    objectName: "saveAllLogsRow"
                    Layout.fillWidth: true
                    enabled: LogsController.hasLogs
                    text: qsTr("Save all logs")
                    subtitle: qsTr(".zip archive with both logs")
                    leadingIconSource: "qrc:/images/controls/download.svg"
                    onClicked: root.saveAllLogs()
                }

                ListItemType {
                    objectName: "clearAllLogsRow"
                    Layout.fillWidth: true
                    enabled: LogsController.hasLogs
                    destructive: true
                    text: qsTr("Clear all logs")
                    leadingIconSource: "qrc:/images/controls/trash.svg"
                    showSeparator: false
                    onClicked: root.clearAllLogs()
                }
            }
        }
    }
}
