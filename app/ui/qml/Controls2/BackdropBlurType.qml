import QtQuick

// Blurs what lies behind this item (part of `sourceItem`) and tints it.
Item {
    id: root

    property Item sourceItem
    // How much smaller the texture behind is drawn: the strength of the blur.
    property real downscale: 10
    property color tintColor: "transparent"
    property real radius: 16

    // The part behind, drawn from a texture a tenth of its size and scaled up
    // smoothly: a blur that needs no shader of its own, so the first showing
    // compiles nothing (on a software renderer that cost a quarter second).
    ShaderEffectSource {
        id: blur

        anchors.fill: parent
        visible: false
        sourceItem: root.sourceItem
        sourceRect: root.sourceItem ? root.mapToItem(root.sourceItem, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
        textureSize: Qt.size(Math.max(1, Math.ceil(width / root.downscale)),
                             Math.max(1, Math.ceil(height / root.downscale)))
        smooth: true
        live: true
    }

    Rectangle {
        id: mask

        anchors.fill: parent
        visible: false
        radius: root.radius
    }

    ShaderEffectSource {
        id: maskTexture

        anchors.fill: parent
        visible: false
        sourceItem: mask
    }

    // The blurred part within the rounded corners.
    ShaderEffect {
        readonly property Item source: blur
        readonly property Item maskSource: maskTexture

        anchors.fill: parent
        visible: root.sourceItem !== null
        fragmentShader: "qrc:/shaders/mask.frag.qsb"
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.tintColor
    }
}
