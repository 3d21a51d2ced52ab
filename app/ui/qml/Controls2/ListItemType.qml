import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0

ItemDelegate {
    id: root

    property string overline
    property string subtitle
    property color subtitleColor: destructive ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.textTertiary
    property string leadingIconSource
    property string trailingIconSource
    property string flagCode
    property int maximumLineCount: 2
    property bool destructive: false
    property bool locked: false
    property bool showSeparator: true
    property bool interactive: true
    property bool dense: false
    property int textFormat: Text.PlainText
    property color separatorColor: CorvaneStyle.color.borderFaint
    property int leadingSlotWidth: 24
    property bool showIconBadge: false
    property Component trailingContent

    implicitWidth: 320
    implicitHeight: Math.max(dense ? 48 : 56, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 16
    verticalPadding: dense ? 8 : 12
    hoverEnabled: interactive
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    opacity: enabled ? 1 : 0.4
    Accessible.role: interactive ? Accessible.Button : Accessible.StaticText
    Accessible.name: text
    Accessible.description: locked ? qsTr("Available in Premium") : subtitle

    Keys.onReturnPressed: event => activateFromKeys(event)
    Keys.onEnterPressed: event => activateFromKeys(event)

    function activateFromKeys(event) {
        event.accepted = true
        if (!event.isAutoRepeat && enabled && interactive)
            clicked()
    }

    HoverHandler {
        enabled: root.interactive
        cursorShape: Qt.PointingHandCursor
    }

    background: ListItemBackgroundType {
        hovered: root.interactive && root.hovered
        pressed: root.interactive && root.down
        showSeparator: root.showSeparator
        separatorColor: root.separatorColor

        FocusRingType {
            target: root
            radius: 12
        }
    }

    contentItem: RowLayout {
        spacing: 12

        Item {
            Layout.preferredWidth: root.leadingSlotWidth
            Layout.preferredHeight: 24
            visible: root.leadingIconSource !== "" || root.flagCode !== ""

            Image {
                anchors.centerIn: parent
                source: root.flagCode !== "" ? "qrc:/countriesFlags/images/flagKit/" + root.flagCode + ".svg" : root.leadingIconSource
                mirror: LayoutMirroring.enabled && CorvaneStyle.pointsAlongLine(source)
                sourceSize: Qt.size(24, 24)
            }

            DotBadgeType {
                visible: root.showIconBadge
                x: parent.width - 10
                y: -6
            }
        }

        ListItemLabelType {
            Layout.fillWidth: true
            overline: root.overline
            title: root.text
            subtitle: root.subtitle
            titleColor: root.destructive ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.textPrimary
            subtitleColor: root.subtitleColor
            maximumLineCount: root.maximumLineCount
            dense: root.dense
            titleTextFormat: root.textFormat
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

        Image {
            visible: root.trailingIconSource !== ""
            source: root.trailingIconSource
            mirror: LayoutMirroring.enabled && CorvaneStyle.pointsAlongLine(source)
            sourceSize: Qt.size(24, 24)
        }
    }
}
