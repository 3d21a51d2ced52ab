import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

Button {
    id: root

    enum Variant { Primary, Secondary, Destructive, Text, Tonal, Surface }
    enum Size { Large, Medium, Small }

    property int variant: ButtonType.Variant.Primary
    property int size: ButtonType.Size.Large
    property bool destructive: false
    property bool loading: false
    property string leftImageSource
    property string rightImageSource

    readonly property bool isText: variant === ButtonType.Variant.Text
    readonly property bool outlined: variant === ButtonType.Variant.Secondary || variant === ButtonType.Variant.Destructive
    readonly property int iconSize: size === ButtonType.Size.Small || (size === ButtonType.Size.Medium && isText) ? 20 : 24
    readonly property color fillColor: {
        switch (variant) {
        case ButtonType.Variant.Primary:
            return down ? CorvaneStyle.color.bgActionPress : hovered ? CorvaneStyle.color.bgActionHover : CorvaneStyle.color.bgAction
        case ButtonType.Variant.Tonal:
            return CorvaneStyle.color.bgSurfaceAlt
        case ButtonType.Variant.Text:
            return CorvaneStyle.color.transparent
        default:
            return down ? CorvaneStyle.color.bgPanel : hovered ? CorvaneStyle.color.bgSurfaceAlt : CorvaneStyle.color.bgSurface
        }
    }
    readonly property color labelColor: {
        switch (variant) {
        case ButtonType.Variant.Primary:
            return CorvaneStyle.color.textInverted
        case ButtonType.Variant.Destructive:
            return CorvaneStyle.color.statusDestructive
        case ButtonType.Variant.Text:
            return destructive ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.textAccent
        default:
            return destructive ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.textSecondary
        }
    }

    implicitHeight: [48, 40, 36][size]
    implicitWidth: Math.max(implicitHeight, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: size === ButtonType.Size.Large ? 24 : 16
    hoverEnabled: true
    // A loading button stays at full strength: it is busy, not unavailable.
    opacity: enabled || loading ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: text

    Keys.onReturnPressed: event => root.activateFromKeys(event)
    Keys.onEnterPressed: event => root.activateFromKeys(event)

    function activateFromKeys(event) {
        event.accepted = true
        if (!event.isAutoRepeat && enabled && !loading)
            clicked()
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: root.isText ? 16 : [16, 14, 12][root.size]
        color: root.fillColor
        border.width: root.outlined ? 1 : 0
        border.color: root.down || root.loading ? CorvaneStyle.color.borderBold : CorvaneStyle.color.borderSoft

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }

        // A large primary button, while pressed, sits 2 pixels inside a thin outline.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            visible: root.variant === ButtonType.Variant.Primary && root.size === ButtonType.Size.Large && root.down
            radius: parent.radius + 3
            color: "transparent"
            border.width: 1
            border.color: CorvaneStyle.color.borderEmphasis
        }

        ListItemStateLayerType {
            anchors.fill: parent
            radius: parent.radius
            visible: root.isText || root.variant === ButtonType.Variant.Tonal
            hovered: root.hovered
            pressed: root.down
        }

        FocusRingType {
            target: root
            radius: parent.radius
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            LoaderRingType {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.loading
                size: root.iconSize
                arcColor: root.labelColor
                running: root.loading
            }

            Image {
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.loading && root.leftImageSource !== ""
                source: root.leftImageSource
                mirror: LayoutMirroring.enabled && CorvaneStyle.pointsAlongLine(source)
                sourceSize: Qt.size(root.iconSize, root.iconSize)
            }

            ButtonTextType {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: root.labelColor
                font.weight: root.isText ? 400 : 600
                wrapMode: Text.NoWrap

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
                sourceSize: Qt.size(root.iconSize, root.iconSize)
            }
        }
    }
}
