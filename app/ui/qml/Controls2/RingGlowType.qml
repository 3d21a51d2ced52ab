import QtQuick
import Style 1.0

// A glowing ring round a circular item, such as the connect button.
RoundedGlowType {
    id: root

    property bool active: true

    glowRadius: 24
    spread: 0.2
    color: CorvaneStyle.color.shadowGlow
    cornerRadius: width / 2 + glowRadius
    opacity: active ? 1 : 0

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }
}
