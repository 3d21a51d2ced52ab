import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

TabButton {
    id: root

    enum Size { Large, Medium }

    property int size: TabButtonType.Size.Large

    // The padding gives way when a row of tabs is narrower than their texts
    // (long words of some languages), so the text keeps its room.
    readonly property int nominalPadding: size === TabButtonType.Size.Large ? 24 : 10

    implicitHeight: size === TabButtonType.Size.Large ? 48 : 36
    implicitWidth: label.implicitWidth + 2 * nominalPadding
    horizontalPadding: Math.max(4, Math.min(nominalPadding, Math.floor((width - label.implicitWidth) / 2)))
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.PageTab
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

    background: Item {
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: root.checked ? CorvaneStyle.color.accentLight : CorvaneStyle.color.transparent

            Behavior on color {
                ColorAnimation {
                    duration: 150
                }
            }
        }

        FocusRingType {
            target: root
            radius: 8
        }
    }

    contentItem: ButtonTextType {
        id: label

        text: root.text
        color: root.checked ? CorvaneStyle.color.textPrimary : CorvaneStyle.color.textTertiary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }
}
