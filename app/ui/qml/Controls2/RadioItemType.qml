import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0

RadioDelegate {
    id: root

    property string subtitle
    property color subtitleColor: CorvaneStyle.color.textTertiary
    property string flagCode
    property int maximumLineCount: 2
    property bool locked: false
    property bool showSeparator: true
    property Component trailingContent

    implicitWidth: 320
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 16
    verticalPadding: 12
    hoverEnabled: true
    // In the Tab chain like every other row: a choice must be reachable
    // without a mouse (a delegate takes no focus by default).
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.description: locked ? qsTr("Available in Premium") : subtitle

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

        Image {
            visible: root.flagCode !== ""
            source: root.flagCode !== "" ? "qrc:/countriesFlags/images/flagKit/" + root.flagCode + ".svg" : ""
            sourceSize: Qt.size(24, 24)
        }

        ListItemLabelType {
            Layout.fillWidth: true
            title: root.text
            subtitle: root.subtitle
            subtitleColor: root.subtitleColor
            maximumLineCount: root.maximumLineCount
        }

        Image {
            visible: root.locked
            source: "qrc:/images/controls/lock.svg"
            sourceSize: Qt.size(20, 20)
        }

        Loader {
            active: root.trailingContent !== null
            sourceComponent: root.trailingContent
        }

        RadioIndicatorType {
            checked: root.checked
        }
    }
}
