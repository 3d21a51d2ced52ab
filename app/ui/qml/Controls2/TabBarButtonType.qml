import QtQuick
import QtQuick.Controls
import Style 1.0

// An icon tab of the bottom tab bar.
TabButton {
    id: root

    property string imageSource
    property bool showBadge: false
    property string accessibleName: text

    implicitWidth: 44
    implicitHeight: 44
    padding: 0
    hoverEnabled: true
    display: AbstractButton.IconOnly
    Accessible.role: Accessible.PageTab
    Accessible.name: accessibleName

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
        FocusRingType {
            target: root
            radius: 12
        }
    }

    contentItem: Item {
        Rectangle {
            id: tint

            anchors.centerIn: parent
            width: 24
            height: 24
            radius: 12
            color: root.checked ? CorvaneStyle.color.accentLight : CorvaneStyle.color.iconDefault
            opacity: 0

            Behavior on color {
                ColorAnimation {
                    duration: 150
                }
            }
        }

        Image {
            anchors.centerIn: parent
            source: root.imageSource
            sourceSize: Qt.size(24, 24)
            opacity: root.checked ? 1 : 0.8
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: 14
            width: 4
            height: 4
            radius: 2
            visible: root.checked
            color: tint.color
        }

        DotBadgeType {
            visible: root.showBadge
            x: parent.width / 2 + 4
            y: parent.height / 2 - 16
            color: CorvaneStyle.color.accentLight
        }
    }
}
