import QtQuick
import Style 1.0

// The faint layer a row or text button shows under the pointer and while pressed.
Rectangle {
    id: root

    property bool hovered: false
    property bool pressed: false
    property bool accent: false

    color: pressed ? CorvaneStyle.color.bgStateLayerPressed
                   : hovered ? (accent ? CorvaneStyle.color.bgStateLayerAccent : CorvaneStyle.color.bgStateLayer)
                             : CorvaneStyle.color.transparent

    Behavior on color {
        ColorAnimation {
            duration: 150
        }
    }
}
