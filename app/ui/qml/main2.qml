import QtQuick
import QtQuick.Controls
import WindowFileDialog 1.0
import QtQuick.Window
import Style 1.0
import "Config"
import "Pages2"

// The application window: the start page with its stack and tab bar, and the
// overlays every page shares (messages, the busy overlay, the sheets, the
// captcha and the one file dialog). It starts hidden: the program shows it
// once start-up is done, unless the user asked to start minimised.
ApplicationWindow {
    id: root

    objectName: "mainWindow"
    visible: false
    width: GC.screenWidth
    height: GC.screenHeight
    minimumWidth: GC.isDesktop() ? 360 : 0
    minimumHeight: GC.isDesktop() ? 640 : 0
    maximumWidth: 600
    maximumHeight: 800
    title: "VadevodIVE"
    color: CorvaneStyle.color.bgBase

    // A language read from right to left mirrors the whole window: its
    // pages, sheets and menus.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property alias pageStart: pageStart
    readonly property int snackbarBottomOffset: Math.max(PageController.safeAreaBottomMargin,
                                                         pageStart.tabBarHeight - 4)

    // A close only hides the window; the program goes on in the tray.
    onClosing: close => {
        close.accepted = false
        PageController.closeWindow()
    }

    // The shared overlays, made now if they are not yet (see overlays).
    function overlay() {
        if (!overlays.item) {
            // Completes a load under way at once, or makes one at once.
            overlays.asynchronous = false
            overlays.active = true
        }
        return overlays.item
    }

    function showBusy(visible) {
        if (visible)
            overlay().busyOverlay.open()
        else if (overlays.item)
            overlays.item.busyOverlay.close()
        PageController.disableControls(visible)
    }

    // The sheet closes before an answer's function runs, so a function that
    // asks the next question finds the sheet free.
    function askQuestion(headerText, descriptionText, yesButtonText, noButtonText, yesButtonFunction,
                         noButtonFunction) {
        const questionDrawer = overlay().questionDrawer
        questionDrawer.headerText = headerText
        questionDrawer.descriptionText = descriptionText
        questionDrawer.yesButtonText = yesButtonText
        questionDrawer.noButtonText = noButtonText
        questionDrawer.yesButtonFunction = function () {
            questionDrawer.close()
            if (typeof yesButtonFunction === "function")
                yesButtonFunction()
        }
        questionDrawer.noButtonFunction = function () {
            questionDrawer.close()
            if (typeof noButtonFunction === "function")
                noButtonFunction()
        }
        questionDrawer.open()
    }

    function askToRemoveUnsupportedServer() {
        askQuestion(qsTr("This subscription format is no longer supported"),
                    qsTr("This legacy Corvane subscription type can no longer be used to connect in this application version.\nRemove the server from the app to continue."),
                    qsTr("Continue"), qsTr("Cancel"), function () {
                        if (ConnectionController.isConnected) {
                            PageController.showNotificationMessage(qsTr("Cannot remove server during active connection"))
                            return
                        }
                        PageController.showBusyIndicator(true)
                        InstallController.removeServer(ServersUiController.defaultServerId)
                        PageController.showBusyIndicator(false)
                    }, null)
    }

    Connections {
        target: PageController

        function onRaiseMainWindow() {
            root.show()
            root.raise()
            root.requestActivate()
        }

        function onHideMainWindow() {
            root.hide()
        }

        function onShowErrorMessage(errorMessage) {
            const shared = root.overlay()
            shared.notificationSnackbar.close()
            shared.errorSnackbar.show(errorMessage)
        }

        function onShowLastingMessage(message) {
            root.overlay().showLasting(message)
        }

        function onShowNotificationMessage(message) {
            root.overlay().notificationSnackbar.show(message)
        }

        function onShowPassphraseRequestDrawer() {
            root.overlay().passphraseDrawer.open()
        }

        function onShowBusyIndicator(visible) {
            root.showBusy(visible)
        }

        function onUnsupportedConnectDrawerRequested() {
            root.askToRemoveUnsupportedServer()
        }
    }

    Connections {
        target: Dialogs

        function onQuestionRequested(headerText, descriptionText, yesButtonText, noButtonText, yesButtonFunction,
                                     noButtonFunction) {
            root.askQuestion(headerText, descriptionText, yesButtonText, noButtonText, yesButtonFunction,
                             noButtonFunction)
        }
    }

    Connections {
        target: SubscriptionUiController

        // The message itself reaches the error snackbar through the page
        // controller; here the captcha's wait ends.
        function onErrorOccurred(error) {
            if (overlays.item && overlays.item.captchaDialog.opened)
                PageController.showBusyIndicator(false)
        }

        function onSubscriptionExpiredOnServer() {
            root.overlay().subscriptionExpiredDrawer.open()
        }

        function onCaptchaRequired(captchaId, captchaImageBase64, hint) {
            const captchaDialog = root.overlay().captchaDialog
            if (captchaDialog.opened)
                PageController.showBusyIndicator(false)
            captchaDialog.captchaId = captchaId
            captchaDialog.captchaImageBase64 = captchaImageBase64
            if (hint !== "")
                captchaDialog.hint = hint
            captchaDialog.open()
        }

        function onCaptchaFlowDismissRequested() {
            PageController.showBusyIndicator(false)
            if (overlays.item)
                overlays.item.captchaDialog.close()
        }

        function onRenewalLinkReceived(url) {
            GC.openLink(url)
        }
    }

    PageStart {
        id: pageStart

        anchors.fill: parent
        escapeClosesFirst: overlays.item ? overlays.item.errorSnackbar : null
        // See warmingUp: that frame draws the page as a fade does.
        opacity: root.warmingUp ? 0.999 : 1
    }

    // Set by the program once the window's first frame is on screen, and
    // once the frame after it is.
    property bool firstFrameDrawn: false
    property bool warmUpDrawn: false
    // The frame right after the first also draws, unseen, what later pages
    // and the busy overlay draw (DrawingWarmUpType) and the start page at a
    // fade's opacity: a software renderer then compiles its ways of drawing
    // as the window appears, not at the user's first page change or wait,
    // and the first frame itself is not held up by it.
    readonly property bool warmingUp: visible && firstFrameDrawn && !warmUpDrawn

    Loader {
        // Only while shown: an effect source on the start page must not
        // outlive a window that no longer draws (see WindowOverlays).
        active: root.warmingUp
        source: Qt.resolvedUrl("Controls2/DrawingWarmUpType.qml")
        onLoaded: {
            item.objectName = "drawingWarmUp"
            item.backdropSource = pageStart
        }
    }

    // What no first frame shows, made bit by bit once the first frame is on
    // screen, or at once when something needs it first (overlay()). Named by
    // its address, not its type, so that loading this file does not load its
    // types too.
    Loader {
        id: overlays

        anchors.fill: parent
        asynchronous: true
        active: root.firstFrameDrawn
        source: Qt.resolvedUrl("Components/WindowOverlays.qml")
        onLoaded: {
            item.page = pageStart
            item.snackbarBottomOffset = Qt.binding(() => root.snackbarBottomOffset)
            item.windowHeight = Qt.binding(() => root.height)
        }
    }

    // Qt's file dialog in a window of its own: Qt Quick's would be drawn
    // inside this narrow window, cut off.
    WindowFileDialog {
        id: mainFileDialog

        objectName: "mainFileDialog"

        onAccepted: SystemController.fileDialogClosed(true)
        onRejected: SystemController.fileDialogClosed(false)
    }
}
