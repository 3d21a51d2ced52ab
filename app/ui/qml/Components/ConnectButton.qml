import QtQuick
import QtQuick.Controls
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// The round button in the middle of the home page. Its text is the
// connection state; while a connection is being made or changed the ring
// shrinks to an arc and spins.
Button {
    id: root

    readonly property bool inProgress: ConnectionController.isConnectionInProgress
    readonly property bool active: ConnectionController.isConnected && !inProgress
    // What the ring shows, read by the tests and by the drawing below.
    readonly property real arcStartDegrees: 100
    readonly property real arcSweepDegrees: inProgress ? 160 : 360
    readonly property int glowMargin: 24
    readonly property bool spinning: spinAnimator.running
    // The face and the label as drawn now. The face stays dark in every state
    // (the pointer rests on the button after a click), so the light or accent
    // label keeps its contrast; the tests read both through these functions.
    readonly property color faceColor: faceColorFor(down, hovered)
    readonly property color labelColor: labelColorFor(active)

    function faceColorFor(isDown, isHovered) {
        return isDown ? CorvaneStyle.color.bgSheet
                      : isHovered ? CorvaneStyle.color.bgSurfaceAlt : CorvaneStyle.color.bgSurface
    }

    function labelColorFor(isActive) {
        return isActive ? CorvaneStyle.color.accentDefault : CorvaneStyle.color.textPrimary
    }

    implicitWidth: 190
    implicitHeight: 190
    padding: 0
    hoverEnabled: true
    text: ConnectionController.connectionStateText
    Accessible.role: Accessible.Button
    Accessible.name: text

    Keys.onReturnPressed: event => activate(event)
    Keys.onEnterPressed: event => activate(event)

    function activate(event) {
        event.accepted = true
        if (!event.isAutoRepeat)
            clicked()
    }

    onClicked: ConnectionController.connectButtonClicked()

    Connections {
        target: ConnectionController

        function onPreparingConfig() {
            PageController.showNotificationMessage(qsTr("Unable to disconnect during configuration preparation"))
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Item {
        // The glow shows only while connected: it is made after the window's
        // first frame, or at once when the button starts connected, so that
        // the first frame loads no effects module for it.
        Loader {
            readonly property bool wanted: root.active
                                           || (root.Window.window !== null && root.Window.window.firstFrameDrawn !== false)

            function make() {
                if (wanted && !item)
                    setSource(Qt.resolvedUrl("../Controls2/RingGlowType.qml"), {
                                  "active": root.active
                              })
            }

            anchors.fill: parent
            onWantedChanged: make()
            Component.onCompleted: make()
            onLoaded: item.active = Qt.binding(() => root.active)
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.faceColor

            FocusRingType {
                target: root
                radius: width / 2
            }
        }

        Canvas {
            id: ring

            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                const stroke = 4
                const r = (width - stroke) / 2
                const start = root.arcStartDegrees * Math.PI / 180
                ctx.reset()
                ctx.lineWidth = stroke
                ctx.lineCap = "round"
                ctx.strokeStyle = root.active || root.inProgress ? CorvaneStyle.color.accentDefault
                                                                 : CorvaneStyle.color.borderMedium
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, start, start + root.arcSweepDegrees * Math.PI / 180)
                ctx.stroke()
            }

            RotationAnimator on rotation {
                id: spinAnimator

                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: root.inProgress
            }
        }
    }

    contentItem: H3TextType {
        text: root.text
        font.pixelSize: 20
        font.weight: 700
        baseLineHeight: 30
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.labelColor
    }

    onInProgressChanged: {
        if (!inProgress)
            ring.rotation = 0
        ring.requestPaint()
    }
    onActiveChanged: ring.requestPaint()
}
