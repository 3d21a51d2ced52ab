import QtQuick
import Qt5Compat.GraphicalEffects

// Blurs what lies behind this item (part of `sourceItem`) and tints it.
Item {
    id: root

    property Item sourceItem
    property real blurRadius: 32
    property color tintColor: "transparent"
    property real radius: 16

    ShaderEffectSource {
        id: behind

        anchors.fill: parent
        visible: false
        sourceItem: root.sourceItem
        sourceRect: root.sourceItem ? root.mapToItem(root.sourceItem, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
        live: true
    }

    FastBlur {
        id: blur

        anchors.fill: parent
        visible: false
        source: behind
        radius: root.blurRadius
    }

    Rectangle {
        id: mask

        anchors.fill: parent
        visible: false
        radius: root.radius
    }

    OpacityMask {
        anchors.fill: parent
        visible: root.sourceItem !== null
        source: blur
        maskSource: mask
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.tintColor
    }
}
