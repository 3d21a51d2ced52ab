pragma Singleton

import QtQuick

// Sizes and helpers shared by every page.
Item {
    id: root

    readonly property int screenWidth: 380
    readonly property int screenHeight: 680
    readonly property int defaultMargin: 20

    // A tunnel is up or being set up: pages refuse the changes that would
    // reshape it (protocol settings, kill switch, split tunnelling, restore,
    // reset, removal) while this holds.
    readonly property bool isTunnelUpOrStarting: typeof ConnectionController !== "undefined" && ConnectionController
                                                 ? ConnectionController.isConnected
                                                   || ConnectionController.isConnectionInProgress
                                                 : false

    function isDesktop() {
        return Qt.platform.os === "windows" || Qt.platform.os === "linux" || Qt.platform.os === "osx"
    }

    function isMobile() {
        return !isDesktop()
    }

    // QML has no clipboard of its own: a hidden editor, made for the copy,
    // copies for us, and goes with its text afterwards so the copied value
    // does not linger here.
    function copyToClipBoard(text) {
        const editor = clipboardEditor.createObject(root, {
                                                        "text": text
                                                    })
        editor.selectAll()
        editor.copy()
        editor.text = ""
        editor.destroy()
    }

    // Every link the kit shows leaves the program here. Link texts come from
    // gateway answers and translations, so only https pages and plain e-mail
    // addresses are opened: through the program's link opener when the
    // engine has one, else by the same rule here.
    function openLink(address) {
        if (typeof LinkOpener !== "undefined" && LinkOpener)
            return LinkOpener.open(address)
        const url = String(address).trim()
        if (!/^https:\/\/[^\s\/?#@]+([\/?#][^\s]*)?$/i.test(url) && !/^mailto:[^\s?&@]+@[^\s?&@]+$/i.test(url))
            return false
        Qt.openUrlExternally(url)
        return true
    }

    Component {
        id: clipboardEditor

        TextEdit {
            visible: false
        }
    }
}
