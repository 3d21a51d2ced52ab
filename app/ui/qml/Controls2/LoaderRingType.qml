import QtQuick
import Style 1.0

// A spinning arc on a faint track: one turn per 900 ms while running.
Item {
    id: root

    property int size: 24
    property real strokeWidth: 2
    property color trackColor: CorvaneStyle.color.borderSoft
    property color arcColor: CorvaneStyle.color.iconDefault
    property bool running: true

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation

    Canvas {
        id: canvas

        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            const r = (width - root.strokeWidth) / 2
            ctx.reset()
            ctx.lineWidth = root.strokeWidth
            ctx.lineCap = "round"
            ctx.strokeStyle = root.trackColor
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.strokeStyle = root.arcColor
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, -Math.PI / 2, Math.PI / 3)
            ctx.stroke()
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.running && root.visible
        }
    }

    onTrackColorChanged: canvas.requestPaint()
    onArcColorChanged: canvas.requestPaint()
}
