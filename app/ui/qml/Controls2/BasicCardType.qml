import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "TextTypes"

AbstractButton {
    id: root

    property string subtitle
    property string footnote
    property string badgeText
    property string errorText
    property bool muted: false

    implicitWidth: 340
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 16
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: subtitle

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
        color: CorvaneStyle.color.bgSurface
        border.color: root.errorText !== "" ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.borderFaint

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

    contentItem: ColumnLayout {
        spacing: 4

        RowLayout {
            Layout.fillWidth: true

            ButtonTextType {
                Layout.fillWidth: true
                text: root.text
                color: root.muted ? CorvaneStyle.color.textTertiary : CorvaneStyle.color.textPrimary
                onLinkActivated: link => GC.openLink(link)
            }

            StatusBadgeType {
                visible: root.badgeText !== ""
                text: root.badgeText
            }
        }

        SmallTextType {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.subtitle
            textFormat: Text.StyledText
            onLinkActivated: link => GC.openLink(link)
        }

        CaptionTextType {
            Layout.fillWidth: true
            visible: text !== ""
            // The footnote is the gateway's price label: shown as written.
            text: root.footnote
            textFormat: Text.PlainText
        }

        CaptionTextType {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.errorText
            color: CorvaneStyle.color.statusDestructive
        }
    }
}
