import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

// One plan to choose on the purchase page.
AbstractButton {
    id: root

    property string subtitle
    property string trailingText
    property string badgeText

    implicitWidth: 320
    implicitHeight: Math.max(72, implicitContentHeight + topPadding + bottomPadding)
    padding: 12
    checkable: true
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.description: subtitle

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

    background: Rectangle {
        radius: 16
        color: root.checked ? CorvaneStyle.color.bgSelected : CorvaneStyle.color.bgSurface
        border.width: root.checked ? 2 : 1
        border.color: root.checked ? CorvaneStyle.color.borderAccent : CorvaneStyle.color.borderSoft

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }

        FocusRingType {
            target: root
        }
    }

    contentItem: RowLayout {
        id: layout

        spacing: 12

        RadioIndicatorType {
            checked: root.checked
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                spacing: 8

                ButtonTextType {
                    text: root.text
                    color: CorvaneStyle.color.textPrimary
                }

                RecommendationBadgeType {
                    visible: root.badgeText !== ""
                    text: root.badgeText
                }
            }

            SmallTextType {
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
            }
        }

        ButtonTextType {
            visible: root.trailingText !== ""
            text: root.trailingText
            color: CorvaneStyle.color.textPrimary
            wrapMode: Text.NoWrap
        }
    }
}
