import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// A card that advertises something the service offers.
AbstractButton {
    id: root

    property string subtitle
    property bool critical: false

    implicitWidth: 340
    implicitHeight: contentRow.implicitHeight + topPadding + bottomPadding
    padding: 16
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: subtitle

    Keys.onReturnPressed: event => activate(event)
    Keys.onEnterPressed: event => activate(event)

    function activate(event) {
        event.accepted = true
        if (!event.isAutoRepeat && enabled)
            clicked()
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: 16
        color: root.critical ? CorvaneStyle.color.promoPinkDeep : CorvaneStyle.color.bgSurface
        border.color: root.critical ? CorvaneStyle.color.promoPink : CorvaneStyle.color.borderFaint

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

    contentItem: RowLayout {
        id: contentRow

        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            ButtonTextType {
                Layout.fillWidth: true
                text: root.text
                color: root.critical ? CorvaneStyle.color.textStaticWhite : CorvaneStyle.color.textPrimary
            }

            SmallTextType {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.subtitle
                color: root.critical ? CorvaneStyle.color.textStaticWhite : CorvaneStyle.color.textTertiary
            }
        }

        Image {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            source: "qrc:/images/controls/chevron-right.svg"
            mirror: LayoutMirroring.enabled && CorvaneStyle.pointsAlongLine(source)
            sourceSize: Qt.size(24, 24)
        }
    }
}
