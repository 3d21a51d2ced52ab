import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

AbstractButton {
    id: root

    property bool destructive: false
    property string imageSource

    width: parent ? parent.width : implicitWidth
    implicitWidth: Math.max(240, implicitContentWidth + leftPadding + rightPadding)
    // A label too long for the window takes a second line.
    implicitHeight: Math.max(44, implicitContentHeight + 16)
    horizontalPadding: 12
    hoverEnabled: true
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.MenuItem
    Accessible.name: text

    KeyNavigation.down: nextItemInFocusChain(true)
    KeyNavigation.up: nextItemInFocusChain(false)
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
        radius: 12
        hovered: root.hovered
        pressed: root.down

        FocusRingType {
            target: root
            radius: 12
        }
    }

    contentItem: RowLayout {
        spacing: 12

        Image {
            visible: root.imageSource !== ""
            source: root.imageSource
            mirror: LayoutMirroring.enabled && CorvaneStyle.pointsAlongLine(source)
            sourceSize: Qt.size(20, 20)
        }

        BodyTextType {
            Layout.fillWidth: true
            text: root.text
            color: root.destructive ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.textPrimary
            wrapMode: Text.Wrap
        }
    }
}
