import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0

// A row that is chosen rather than opened: a check mark shows the choice.
RadioDelegate {
    id: root

    property string subtitle
    property bool showSeparator: true

    implicitWidth: 320
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 16
    verticalPadding: 12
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

    indicator: null

    background: ListItemBackgroundType {
        hovered: root.hovered
        pressed: root.down
        showSeparator: root.showSeparator

        FocusRingType {
            target: root
            radius: 12
        }
    }

    contentItem: RowLayout {
        spacing: 12

        ListItemLabelType {
            Layout.fillWidth: true
            title: root.text
            subtitle: root.subtitle
        }

        Image {
            visible: root.checked
            source: "qrc:/images/controls/check.svg"
            sourceSize: Qt.size(24, 24)
        }
    }
}
