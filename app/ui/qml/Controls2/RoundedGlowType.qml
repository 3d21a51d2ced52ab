import QtQuick

// A soft glow of `color` over a rounded box the item's size, reaching
// `glowRadius` beyond its edges. `cornerRadius` rounds the glow's outer edge
// (the box's own corners are that less `glowRadius`), and `spread` (0 to 1)
// is how much of the glow's reach stays solid before it fades.
Item {
    id: root

    property real glowRadius: 0
    property real spread: 0
    property color color: "white"
    property real cornerRadius: glowRadius

    ShaderEffect {
        readonly property size effectSize: Qt.size(width, height)
        readonly property size boxHalfSize: Qt.size(root.width / 2, root.height / 2)
        readonly property real boxRadius: Math.max(0, Math.min(root.cornerRadius - root.glowRadius,
                                                               Math.min(root.width, root.height) / 2))
        readonly property real glowRadius: Math.max(root.glowRadius, 0.5)
        readonly property real spread: Math.max(0, Math.min(root.spread, 0.99))
        readonly property color color: root.color

        x: -root.glowRadius
        y: -root.glowRadius
        width: root.width + 2 * root.glowRadius
        height: root.height + 2 * root.glowRadius
        fragmentShader: "qrc:/shaders/roundedglow.frag.qsb"
    }
}
