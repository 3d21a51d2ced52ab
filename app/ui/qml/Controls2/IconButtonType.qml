import QtQuick
import QtQuick.Controls
import Style 1.0

Button {
    id: root

    enum Size { Small, Regular }

    property int size: IconButtonType.Size.Regular
    property bool filled: false
    property string imageSource
    // Icon-only: the page gives the accessible text, which falls back to `text`.
    property string accessibleName: text

    readonly property int boxSize: size === IconButtonType.Size.Small ? 36 : 48
    readonly property int iconSize: size === IconButtonType.Size.Small ? 20 : 24

    implicitWidth: boxSize
    implicitHeight: boxSize
    padding: 0
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    display: AbstractButton.IconOnly
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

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
        radius: 16
        color: root.filled ? CorvaneStyle.color.bgSurfaceAlt : CorvaneStyle.color.transparent

        ListItemStateLayerType {
            anchors.fill: parent
            radius: parent.radius
            hovered: root.hovered
            pressed: root.down
        }

        FocusRingType {
            target: root
        }
    }

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            source: root.imageSource
            mirror: LayoutMirroring.enabled && CorvaneStyle.pointsAlongLine(source)
            sourceSize: Qt.size(root.iconSize, root.iconSize)
        }
    }
}
