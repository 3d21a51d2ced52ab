import QtQuick
import QtQuick.Controls
import Style 1.0

// A bottom sheet over the whole window. It slides up to open and down to
// close; the dimming behind it follows the slide.
Popup {
    id: root

    default property alias sheetData: contentColumn.data
    property real expandedHeight: overlayItem ? overlayItem.height * 0.9 : 600
    property bool showGrabber: true
    property int grabberTopMargin: 8
    property color defaultColor: CorvaneStyle.color.bgSurfaceAlt
    property color borderColor: CorvaneStyle.color.borderFaint
    // 0 when fully open, the sheet's height when out of sight.
    property real offset: height
    // Placed in the window's coordinates, whichever item declared the sheet.
    readonly property Item overlayItem: parent ? parent.Overlay.overlay : null
    // The fields in the sheet belong to the page that declared it, so that
    // page's rule covers them and the sheet's own buttons can wait for it.
    readonly property Item page: {
        for (let item = parent; item; item = item.parent) {
            if (typeof item.registerField === "function")
                return item
        }
        return null
    }
    readonly property bool fieldsAcceptable: page ? page.fieldsAcceptable : true
    readonly property real openY: overlayItem ? overlayItem.height - height : 0
    readonly property real shown: height > 0 ? Math.max(0, Math.min(1, 1 - offset / height)) : 0
    property bool dragging: false
    property bool reopenWithParent: false

    x: parent && overlayItem ? parent.mapFromItem(overlayItem, 0, 0).x : 0
    y: parent && overlayItem ? parent.mapFromItem(overlayItem, 0, openY + offset).y : 0
    width: overlayItem ? overlayItem.width : 380
    height: Math.min(expandedHeight, contentColumn.implicitHeight + topPadding + bottomPadding)
    modal: true
    focus: true
    padding: 0
    topPadding: showGrabber ? grabberTopMargin + 5 + 8 : 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // Held from here on by value: a sheet whose content grows while it is
    // open (an error under a field) stays where it is instead of following
    // its new height out of sight.
    onAboutToShow: {
        if (!dragging)
            offset = height
    }

    Overlay.modal: Rectangle {
        color: CorvaneStyle.color.bgOverlay
        opacity: root.shown
    }

    // A sheet dragged open follows the pointer alone: it opens at once, with
    // no slide of its own that would pull it away from the pointer.
    enter: dragging ? null : slideIn

    readonly property Transition slideIn: Transition {
        NumberAnimation {
            property: "offset"
            from: root.height
            to: 0
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "offset"
            to: root.height
            duration: 200
            easing.type: Easing.InCubic
        }
    }

    Behavior on offset {
        enabled: !root.dragging && root.opened
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    // Another item drags the sheet open (a swipe from below, say).
    function beginDrag() {
        dragging = true
        offset = height
        open()
    }

    function dragTo(y) {
        offset = Math.max(0, Math.min(height, y - openY))
    }

    function endDrag() {
        dragging = false
        if (offset < height * 2 / 3)
            offset = 0
        else
            close()
    }

    Connections {
        target: Qt.application

        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationHidden || Qt.application.state === Qt.ApplicationSuspended)
                root.close()
        }
    }

    // The sheet belongs to the page that opened it: it goes away with that
    // page and comes back with it.
    Connections {
        target: root.parent

        function onVisibleChanged() {
            if (!root.parent.visible && (root.opened || root.visible)) {
                root.reopenWithParent = true
                root.close()
            } else if (root.parent.visible && root.reopenWithParent) {
                root.reopenWithParent = false
                root.open()
            }
        }
    }

    background: Rectangle {
        color: root.defaultColor
        radius: 16
        border.color: root.borderColor

        // Squares off the bottom corners, which sit on the window's edge.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 1
            anchors.rightMargin: 1
            height: 16
            color: parent.color
        }
    }

    contentItem: Item {
        MouseArea {
            id: grabArea

            property real startY: 0

            objectName: root.objectName !== "" ? root.objectName + "GrabArea" : ""
            anchors.left: parent.left
            anchors.right: parent.right
            y: -root.topPadding
            height: root.topPadding + 8
            cursorShape: Qt.SizeVerCursor
            preventStealing: true
            onPressed: mouse => {
                startY = mapToItem(null, mouse.x, mouse.y).y
                root.dragging = true
            }
            onPositionChanged: mouse => {
                root.offset = Math.max(0, mapToItem(null, mouse.x, mouse.y).y - startY)
            }
            onReleased: {
                root.dragging = false
                // Let go below the open position: the user pushed it away.
                if (root.offset > 4)
                    root.close()
                else
                    root.offset = 0
            }

            SheetGrabberType {
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.grabberTopMargin
                visible: root.showGrabber
            }
        }

        FlickableType {
            id: flick

            anchors.fill: parent
            contentHeight: contentColumn.implicitHeight

            Column {
                id: contentColumn

                // A sheet opened from another sheet reaches the page through it.
                readonly property bool fieldsAcceptable: root.fieldsAcceptable

                function registerField(field) {
                    if (root.page)
                        root.page.registerField(field)
                }

                function unregisterField(field) {
                    if (root.page)
                        root.page.unregisterField(field)
                }

                width: flick.width
            }
        }
    }
}
