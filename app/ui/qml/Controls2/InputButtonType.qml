import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

// The button attached to the end of a text field.
Button {
    id: root

    property bool joined: false
    property string imageSource

    implicitHeight: 56
    implicitWidth: Math.max(83, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: 16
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

    background: Rectangle {
        radius: root.joined ? 0 : 16
        color: root.down ? CorvaneStyle.color.bgPanel : root.hovered ? CorvaneStyle.color.bgSurfaceAlt : CorvaneStyle.color.bgField
        border.color: CorvaneStyle.color.borderField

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

    contentItem: Item {
        implicitWidth: root.imageSource !== "" ? 24 : label.implicitWidth
        implicitHeight: 24

        Image {
            anchors.centerIn: parent
            visible: root.imageSource !== ""
            source: root.imageSource
            mirror: LayoutMirroring.enabled && CorvaneStyle.pointsAlongLine(source)
            sourceSize: Qt.size(24, 24)
        }

        ButtonTextType {
            id: label

            anchors.centerIn: parent
            visible: root.imageSource === ""
            text: root.text
            wrapMode: Text.NoWrap
        }
    }
}
