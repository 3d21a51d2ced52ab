import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "TextTypes"

// A short message at the bottom of the window, with an optional action.
Popup {
    id: root

    property string text
    property string actionText
    property bool closable: false
    // 0: stays until closed.
    property int duration: 4000
    property int bottomOffset: 0
    property real swipeX: 0
    property real swipeY: 0
    readonly property Item overlayItem: Overlay.overlay
    readonly property int keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0

    signal actionTriggered

    function show(message, action) {
        text = message
        actionText = action !== undefined ? action : ""
        swipeX = 0
        swipeY = 0
        open()
        restartTimer()
    }

    function restartTimer() {
        if (duration > 0)
            hideTimer.restart()
        else
            hideTimer.stop()
    }

    // The message is shown as rich text for the program's own error link
    // alone (its words are the translated "ErrorCode: N"): everything else
    // (server, service and country names, file and host names, a reader's
    // reason among it) arrives as text and is escaped here, once, so that it
    // shows as the characters it holds. Line breaks become breaks.
    function richText(message) {
        const ownLink = /^<a href="troubleshooting\/error-codes\/#error-\d+-\w+">[^<>"]+<\/a>\. /
        const found = message.match(ownLink)
        const head = found ? found[0] : ""
        const rest = message.substring(head.length).replace(/&/g, "&amp;").replace(/</g, "&lt;")
                            .replace(/>/g, "&gt;").replace(/"/g, "&quot;")
        return head + rest.replace(/\r?\n/g, "<br>")
    }

    parent: Overlay.overlay
    width: Math.min(520, (parent ? parent.width : 380) - 32)
    // Never taller than the room above its offset: a popup that does not fit
    // is placed again and again and holds the window.
    height: Math.min(implicitHeight, parent ? parent.height - 32 - bottomOffset - keyboardHeight
                                            : implicitHeight)
    x: (parent ? (parent.width - width) / 2 : 0) + swipeX
    y: parent ? parent.height - height - 16 - bottomOffset - keyboardHeight : 0
    padding: 12
    leftPadding: 16
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose

    onOpened: restartTimer()
    onClosed: hideTimer.stop()
    onDurationChanged: if (opened) restartTimer()

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 150
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 150
        }
    }

    Timer {
        id: hideTimer

        interval: root.duration
        onTriggered: root.close()
    }

    Behavior on swipeX {
        enabled: !swipeArea.pressed
        NumberAnimation {
            duration: 150
        }
    }

    Behavior on swipeY {
        enabled: !swipeArea.pressed
        NumberAnimation {
            duration: 150
        }
    }

    // A downward swipe moves the drawing, not the popup: moving the popup
    // past the window's bottom edge would make Qt push it back up.
    background: Rectangle {
        radius: 16
        color: CorvaneStyle.color.bgSurfaceInverse
        transform: Translate {
            y: root.swipeY
        }
    }

    contentItem: RowLayout {
        spacing: 12
        transform: Translate {
            y: root.swipeY
        }

        // A message taller than the room the window leaves (a service's log
        // lines) scrolls inside the popup, which keeps its place.
        Flickable {
            id: messageView

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: message.height
            implicitHeight: message.height
            contentWidth: width
            contentHeight: message.height
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            SmallTextType {
                id: message

                objectName: root.objectName !== "" ? root.objectName + "Text" : ""
                width: messageView.width
                // Rich text can lay out taller than its fixed line heights add up
                // to (Burmese marks above and below): the box holds what is drawn.
                height: Math.max(implicitHeight, contentHeight)
                text: root.richText(root.text)
                // Styled rather than rich: the link and line breaks are all it
                // holds, and Qt reports styled lines, so a Burmese message is
                // fitted to end its lines between syllables and never inside a
                // number or an address.
                textFormat: Text.StyledText
                // A long token (a key, a path) breaks where it must rather than
                // running under the button beside it.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: CorvaneStyle.color.textInverted
                linkColor: CorvaneStyle.color.textInfoInverse
                Accessible.role: Accessible.AlertMessage
                onLinkActivated: link => {
                    if (typeof LanguageUiController !== "undefined" && LanguageUiController)
                        GC.openLink(LanguageUiController.getCurrentDocsUrl(link))
                }
            }
        }

        ButtonType {
            objectName: root.objectName !== "" ? root.objectName + "Action" : ""
            visible: text !== ""
            variant: ButtonType.Variant.Text
            size: ButtonType.Size.Small
            text: root.actionText !== "" ? root.actionText : root.closable ? qsTr("Close") : ""
            onClicked: {
                if (root.actionText !== "")
                    root.actionTriggered()
                root.close()
            }
        }
    }

    // Swiped away sideways (over 60 px) or down (over 40 px) it goes; a
    // shorter swipe springs back and the message gets its full time again.
    MouseArea {
        id: swipeArea

        property point start
        property bool moved: false

        parent: root.background
        anchors.fill: parent
        onPressed: mouse => {
            start = mapToItem(null, mouse.x, mouse.y)
            moved = false
            hideTimer.stop()
        }
        onPositionChanged: mouse => {
            const p = mapToItem(null, mouse.x, mouse.y)
            root.swipeX = p.x - start.x
            root.swipeY = Math.max(0, p.y - start.y)
            if (Math.abs(root.swipeX) > 4 || root.swipeY > 4)
                moved = true
        }
        onReleased: {
            if (Math.abs(root.swipeX) > 60 || root.swipeY > 40) {
                root.close()
            } else if (!moved && !root.closable) {
                root.close()
            } else {
                root.swipeX = 0
                root.swipeY = 0
                root.restartTimer()
            }
        }
    }
}
