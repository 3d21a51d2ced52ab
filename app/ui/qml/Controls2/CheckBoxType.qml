import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

CheckBox {
    id: root

    property string descriptionText

    implicitWidth: 320
    implicitHeight: Math.max(40, labels.implicitHeight)
    padding: 0
    spacing: 8
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.description: descriptionText

    Keys.onReturnPressed: event => activateFromKeys(event)
    Keys.onEnterPressed: event => activateFromKeys(event)

    // Enter and Return toggle once per press; a held key does not flicker it.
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

    indicator: Item {
        implicitWidth: 40
        implicitHeight: 40
        // Laid out from right to left, the box stands at the right.
        x: root.mirrored ? root.width - width - root.rightPadding : root.leftPadding
        y: (root.height - height) / 2

        ListItemStateLayerType {
            anchors.fill: parent
            radius: 12
            hovered: root.hovered
            pressed: root.down
        }

        Rectangle {
            anchors.centerIn: parent
            width: 20
            height: 20
            radius: 5
            color: root.checked ? CorvaneStyle.color.accentLight : CorvaneStyle.color.transparent
            border.width: 2
            border.color: root.checked ? CorvaneStyle.color.accentLight : CorvaneStyle.color.borderBold

            Behavior on color {
                ColorAnimation {
                    duration: 150
                }
            }

            Image {
                anchors.centerIn: parent
                visible: root.checked
                source: "qrc:/images/controls/check.svg"
                sourceSize: Qt.size(16, 16)
            }
        }

        FocusRingType {
            target: root
            radius: 12
        }
    }

    contentItem: ColumnLayout {
        id: labels

        spacing: 2

        BodyTextType {
            Layout.fillWidth: true
            Layout.leftMargin: root.indicator.width + root.spacing
            text: root.text
        }

        SmallTextType {
            Layout.fillWidth: true
            Layout.leftMargin: root.indicator.width + root.spacing
            visible: root.descriptionText !== ""
            text: root.descriptionText
        }
    }
}
