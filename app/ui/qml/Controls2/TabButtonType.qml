import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

TabButton {
    id: root

    enum Size { Large, Medium }

    property int size: TabButtonType.Size.Large

    implicitHeight: size === TabButtonType.Size.Large ? 48 : 36
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    horizontalPadding: size === TabButtonType.Size.Large ? 24 : 10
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
