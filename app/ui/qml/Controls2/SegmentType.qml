import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

// One choice of a segmented control.
RadioButton {
    id: root

    enum Size { Large, Medium, Small }

    property int size: SegmentType.Size.Large

    implicitHeight: [48, 40, 30][size]
    implicitWidth: label.implicitWidth + 32
    padding: 0
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.RadioButton
    Accessible.name: text

    Keys.onReturnPressed: event => activateFromKeys(event)
    Keys.onEnterPressed: event => activateFromKeys(event)

    function activateFromKeys(event) {
        event.accepted = true
        if (!event.isAutoRepeat && enabled) {
            checked = true
            clicked()
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    indicator: null

    background: Rectangle {
        radius: root.size === SegmentType.Size.Small ? 10 : 14
        color: root.checked ? CorvaneStyle.color.bgPanel : CorvaneStyle.color.transparent

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }

        FocusRingType {
            target: root
            radius: parent.radius
        }
    }

    contentItem: SmallTextType {
        id: label

        text: root.text
        color: root.checked ? CorvaneStyle.color.textPrimary : CorvaneStyle.color.textTertiary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }
}
