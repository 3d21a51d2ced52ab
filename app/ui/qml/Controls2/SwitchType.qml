import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

Switch {
    id: root

    property string descriptionText

    implicitHeight: Math.max(30, labels.implicitHeight)
    padding: 0
    spacing: 12
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.description: descriptionText

    Keys.onReturnPressed: event => activateFromKeys(event)
    Keys.onEnterPressed: event => activateFromKeys(event)

    function activateFromKeys(event) {
        event.accepted = true
        if (!event.isAutoRepeat && enabled) {
            toggle()
            toggled()
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    indicator: Rectangle {
        implicitWidth: 50
        implicitHeight: 30
        // Laid out from right to left, the switch stands at the left and
        // its knob moves leftwards to on.
        x: root.mirrored ? root.leftPadding : root.width - width - root.rightPadding
        y: (root.height - height) / 2
        radius: 15
        color: root.checked ? CorvaneStyle.color.accentDefault : CorvaneStyle.color.bgControlTrack
        border.color: root.checked ? CorvaneStyle.color.accentDefault : CorvaneStyle.color.borderMedium

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }

        Rectangle {
            x: root.checked !== root.mirrored ? parent.width - width - 4 : 4
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: root.checked ? CorvaneStyle.color.bgStaticWhite : CorvaneStyle.color.iconSecondary

            Behavior on x {
                NumberAnimation {
                    duration: 150
                }
            }
        }

        FocusRingType {
            target: root
            radius: 15
        }
    }

    contentItem: ColumnLayout {
        id: labels

        spacing: 2

        BodyTextType {
            Layout.fillWidth: true
            Layout.rightMargin: root.indicator.width + root.spacing
            visible: text !== ""
            text: root.text
        }

        SmallTextType {
            Layout.fillWidth: true
            Layout.rightMargin: root.indicator.width + root.spacing
            visible: text !== ""
            text: root.descriptionText
        }
    }
}
