import QtQuick
import Style 1.0

// The soft light round a selected card.
RoundedGlowType {
    id: root

    property bool selected: true
    property real radius: 16

    glowRadius: 12
    spread: 0.1
    color: CorvaneStyle.color.accentDefault
    cornerRadius: radius + glowRadius
    opacity: selected ? 0.5 : 0

    Behavior on opacity {
        NumberAnimation {
            duration: 150
        }
    }
}
