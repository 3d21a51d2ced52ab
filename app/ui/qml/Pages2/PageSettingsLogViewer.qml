import QtQuick
import QtQuick.Controls
import QtCore
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// One log's end, read-only, following the client log while it grows.
PageType {
    id: root

    // Fixed when the page opens: the logging page chose it.
    property string stream: LogsController.viewerStream
    readonly property bool isApp: stream === "app"
    property bool loading: false
    property bool exportPending: false
    readonly property bool hasText: logText.length > 0

    initialFocusItem: exportButton

    function reload() {
        loading = true
        LogsController.load(stream)
    }

    function isAtBottom() {
        return logFlickable.contentY + logFlickable.height >= logFlickable.contentHeight - 4
    }

    function scrollToBottom() {
        logFlickable.contentY = Math.max(0, logFlickable.contentHeight - logFlickable.height)
    }

    function exportLog() {
        if (Qt.platform.os === "android") {
            LogsController.shareStream(stream)
            return
        }
        const name = LogsController.defaultFileName(stream)
        const folder = SystemController.defaultSaveFolder()
        const fileName = SystemController.getFileName(qsTr("Save"), qsTr("Logs files (*.log)"),
                                                      folder + "/" + name, true, ".log")
        if (fileName === "")
            return
        exportPending = true
        LogsController.exportStream(stream, fileName)
    }

    Component.onCompleted: {
        stream = LogsController.viewerStream
        reload()
        if (isApp)
            LogsController.startLiveTail()
    }
    // Removal, not destruction, which comes later and could stop the tail of
    // a viewer opened again meanwhile.
    StackView.onRemoved: LogsController.stopLiveTail()

    Connections {
        target: LogsController

        function onStreamLoaded(stream, text) {
            if (stream !== root.stream)
                return
            logText.text = text
            root.loading = false
            Qt.callLater(root.scrollToBottom)
        }

        function onAppended(text) {
            if (!root.isApp || root.loading)
                return
            const follow = root.isAtBottom()
            logText.insert(logText.length, text)
            if (follow)
                Qt.callLater(root.scrollToBottom)
        }

        function onReloadRequired() {
            root.reload()
        }

        function onExportFinished(success, cancelled) {
            if (!root.exportPending)
                return
            root.exportPending = false
            if (success) {
                if (GC.isDesktop())
                    PageController.showNotificationMessage(qsTr("Logs file saved"))
            } else if (!cancelled) {
                PageController.showNotificationMessage(qsTr("Failed to save logs. Try again later"))
            }
        }
    }

    NavigationBarType {
        id: navigationBar

        objectName: "logViewerNavigationBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        backButtonVisible: true
        title: root.isApp ? qsTr("Application") : qsTr("Tunnel")
        actions: [
            IconButtonType {
                id: exportButton

                objectName: "logViewerExportButton"
                imageSource: "qrc:/images/controls/download.svg"
                accessibleName: qsTr("Save")
                enabled: root.hasText && !root.loading
                onClicked: root.exportLog()
            },
            IconButtonType {
                id: menuButton

                objectName: "logViewerMenuButton"
                imageSource: "qrc:/images/controls/more-vertical.svg"
                accessibleName: qsTr("More")
                onClicked: viewerMenu.openBelow(menuButton)
            }
        ]
    }

    PopupMenuType {
        id: viewerMenu

        objectName: "logViewerMenu"

        PopupMenuItemType {
            objectName: "logViewerRefresh"
            text: qsTr("Refresh")
            imageSource: "qrc:/images/controls/refresh.svg"
            enabled: !root.loading
            onClicked: {
                viewerMenu.close()
                root.reload()
            }
        }

        PopupMenuItemType {
            objectName: "logViewerCopy"
            text: qsTr("Copy")
            imageSource: "qrc:/images/controls/copy.svg"
            enabled: root.hasText
            onClicked: {
                viewerMenu.close()
                LogsController.copyLoaded()
                PageController.showNotificationMessage(qsTr("Copied"))
            }
        }
    }

    Rectangle {
        id: card

        objectName: "logViewerCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: navigationBar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 16
        radius: 16
        color: CorvaneStyle.color.bgSurface
        border.color: CorvaneStyle.color.borderFaint
        visible: root.hasText

        Flickable {
            id: logFlickable

            objectName: "logViewerFlickable"
            anchors.fill: parent
            anchors.margins: 16
            clip: true
            contentWidth: width
            contentHeight: logText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBarType {}

            // Selectable, so a line can be picked out with the mouse; a plain
            // text type cannot be selected.
            TextEdit {
                id: logText

                objectName: "logViewerText"
                width: logFlickable.width
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font.family: "monospace"
                font.pixelSize: 12
                color: CorvaneStyle.color.textSecondary
                selectionColor: CorvaneStyle.color.borderMedium
                selectedTextColor: CorvaneStyle.color.textPrimary
                activeFocusOnPress: false
            }
        }
    }

    SpinnerType {
        objectName: "logViewerSpinner"
        anchors.centerIn: parent
        visible: root.loading
        running: root.loading
    }

    BodyTextType {
        objectName: "logViewerEmpty"
        anchors.centerIn: parent
        visible: !root.loading && !root.hasText
        text: qsTr("No logs yet")
        color: CorvaneStyle.color.textTertiary
    }
}
