import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

Button {
    id: root

    implicitHeight: 34
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    horizontalPadding: 12
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: text

    Keys.onReturnPressed: event => activateFromKeys(event)
    Keys.onEnterPressed: event => activateFromKeys(event)

    function activateFromKeys(event) {
        event.accepted = true
        if (!event.isAutoRepeat && enabled) {
            if (checkable)
                toggle()
            clicked()
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: 17
        color: root.checked ? CorvaneStyle.color.bgSelected : CorvaneStyle.color.transparent
        border.color: root.checked ? CorvaneStyle.color.borderAccent : CorvaneStyle.color.borderSoft

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }

        ListItemStateLayerType {
            anchors.fill: parent
            radius: parent.radius
            hovered: root.hovered
            pressed: root.down
        }

        FocusRingType {
            target: root
            radius: 17
        }
    }

    contentItem: SmallTextType {
        text: root.text
        color: root.checked ? CorvaneStyle.color.textAccent : CorvaneStyle.color.textSecondary
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
    }
}
