import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

AbstractButton {
    id: root

    enum Size { Small, Medium }

    property int size: LinkButtonType.Size.Medium
    property bool colored: true
    property string leftImageSource
    property string rightImageSource

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(24, row.implicitHeight)
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Link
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

    FocusRingType {
        target: root
        radius: 8
    }

    contentItem: Row {
        id: row

        spacing: 4

        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.leftImageSource !== ""
            source: root.leftImageSource
            mirror: LayoutMirroring.enabled && CorvaneStyle.pointsAlongLine(source)
            sourceSize: Qt.size(16, 16)
        }

        BodyTextType {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            wrapMode: Text.NoWrap
            font.pixelSize: root.size === LinkButtonType.Size.Small ? 14 : 16
            font.underline: root.hovered
            color: root.colored ? CorvaneStyle.color.textAccent : CorvaneStyle.color.textSecondary

            Behavior on color {
                ColorAnimation {
                    duration: 150
                }
            }
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.rightImageSource !== ""
            source: root.rightImageSource
            mirror: LayoutMirroring.enabled && CorvaneStyle.pointsAlongLine(source)
            sourceSize: Qt.size(16, 16)
        }
    }
}
