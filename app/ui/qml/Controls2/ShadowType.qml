import QtQuick
import Style 1.0

// A soft drop shadow under a rounded item; placed behind it.
RoundedGlowType {
    id: root

    property Item target: parent
    property real blur: 16
    property real horizontalOffset: 0
    property real verticalOffset: 4

    x: (target ? (target === parent ? 0 : target.x) : 0) + horizontalOffset
    y: (target ? (target === parent ? 0 : target.y) : 0) + verticalOffset
    width: target ? target.width : 0
    height: target ? target.height : 0
    z: -1
    glowRadius: blur
    spread: 0
    color: CorvaneStyle.color.shadowLayer2
    cornerRadius: glowRadius + (target && target.radius !== undefined ? target.radius : 0)
}
