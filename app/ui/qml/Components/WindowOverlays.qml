import QtQuick
import QtQuick.Controls
import Style 1.0
import "../Controls2"

// What the window shows over every page and no first frame shows: the
// messages, the busy overlay, the captcha and the sheets every page shares.
// The window makes it after its first frame, or when first needed.
Item {
    id: root

    // The start page, which the busy overlay blurs behind itself.
    property Item page
    property int snackbarBottomOffset: 0
    property real windowHeight: 0

    readonly property alias notificationSnackbar: notificationSnackbar
    readonly property alias errorSnackbar: errorSnackbar
    readonly property alias busyOverlay: busyOverlay
    readonly property alias captchaDialog: captchaDialog
    readonly property alias passphraseDrawer: passphraseDrawer
    readonly property alias questionDrawer: questionDrawer
    readonly property alias subscriptionExpiredDrawer: subscriptionExpiredDrawer

    // The error that stays until the user closes it (PageController's
    // lasting message): an error shown over it gives way to it again when
    // closed, and a notification is drawn over it for its time.
    property string lastingMessage: ""

    function showLasting(message) {
        if (lastingMessage !== "" && lastingMessage !== message)
            message = lastingMessage + "\n" + message
        lastingMessage = message
        notificationSnackbar.close()
        errorSnackbar.show(message)
    }

    SnackbarType {
        id: notificationSnackbar

        objectName: "notificationSnackbar"
        duration: 3000
        bottomOffset: root.snackbarBottomOffset
    }

    SnackbarType {
        id: errorSnackbar

        objectName: "errorSnackbar"
        duration: 0
        closable: true
        closePolicy: Popup.CloseOnEscape
        bottomOffset: root.snackbarBottomOffset
        // Nothing but the user closes this one (its button, Escape, a swipe).
        onAboutToHide: {
            if (errorSnackbar.text === root.lastingMessage)
                root.lastingMessage = ""
        }
        onClosed: {
            if (root.lastingMessage !== "")
                errorSnackbar.show(root.lastingMessage)
        }
    }

    LoadingOverlayType {
        id: busyOverlay

        objectName: "busyOverlay"
        z: 1
        // Held only while shown: an effect source left on the start page
        // crashes Qt when the window is torn down.
        blurSource: visible ? root.page : null
    }

    CaptchaDialogType {
        id: captchaDialog

        objectName: "captchaDialog"
        onCaptchaSolved: (captchaId, solution) => {
            PageController.showBusyIndicator(true)
            Qt.callLater(function () {
                SubscriptionUiController.onCaptchaSolved(captchaId, solution)
            })
        }
        onRefreshCaptchaRequested: SubscriptionUiController.onRefreshCaptchaRequested()
    }

    PassphraseDrawer {
        id: passphraseDrawer

        objectName: "passphraseDrawer"
        expandedHeight: root.windowHeight * 0.35 + PageController.safeAreaBottomMargin + PageController.imeHeight
        onAboutToShow: PageController.showBusyIndicator(false)
        onAnswered: passphrase => {
            if (passphrase !== "")
                PageController.showBusyIndicator(true)
            PageController.passphraseRequestDrawerClosed(passphrase)
        }
    }

    QuestionDrawer {
        id: questionDrawer

        objectName: "questionDrawer"
    }

    SubscriptionExpiredDrawer {
        id: subscriptionExpiredDrawer

        objectName: "subscriptionExpiredDrawer"
    }
}
