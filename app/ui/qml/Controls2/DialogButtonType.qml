import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

// A text button of alert dialogs.
AbstractButton {
    id: root

    property color textColor: CorvaneStyle.color.textSecondary
    property bool emphasized: false

    implicitHeight: 48
    implicitWidth: label.implicitWidth + 32
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: text

    Keys.onReturnPressed: event => activateFromKeys(event)
    Keys.onEnterPressed: event => activateFromKeys(event)

    function activateFromKeys(event) {
        event.accepted = true
        if (!event.isAutoRepeat && enabled)
            clicked()
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: ListItemStateLayerType {
        radius: 16
        hovered: root.hovered
        pressed: root.down

        FocusRingType {
            target: root
        }
    }

    contentItem: ButtonTextType {
        id: label

        text: root.text
        color: root.textColor
        font.weight: root.emphasized ? 600 : 400
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }
}
