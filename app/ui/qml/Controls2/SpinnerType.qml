import QtQuick
import QtQuick.Controls
import Style 1.0

// Eight spokes whose brightness steps round every 125 ms.
BusyIndicator {
    id: root

    enum Size { Small, Regular, Medium, Large }

    property int size: SpinnerType.Size.Regular
    readonly property int boxSize: [16, 24, 32, 44][size]
    property color color: CorvaneStyle.color.iconDefault
    property int step: 0

    implicitWidth: boxSize
    implicitHeight: boxSize
    padding: 0
    running: true

    Timer {
        interval: 125
        repeat: true
        running: root.running && root.visible
        onTriggered: root.step = (root.step + 1) % 8
    }

    contentItem: Item {
        Repeater {
            model: 8

            Rectangle {
                required property int index

                x: (root.boxSize - width) / 2
                y: 0
                width: Math.max(2, root.boxSize / 10)
                height: root.boxSize / 4
                radius: width / 2
                color: root.color
                opacity: 0.2 + 0.8 * ((index - root.step + 8) % 8) / 7
                transform: Rotation {
                    origin.x: width / 2
                    origin.y: root.boxSize / 2
                    angle: index * 45
                }
            }
        }
    }
}
