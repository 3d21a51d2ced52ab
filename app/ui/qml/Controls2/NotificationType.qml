import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "TextTypes"

Control {
    id: root

    enum Variant { Info, Warning, Error }

    property int variant: NotificationType.Variant.Info
    property bool compact: false
    property string text
    property int textFormat: Text.StyledText
    readonly property color tone: [CorvaneStyle.color.promoUpdate, CorvaneStyle.color.statusWarning,
        CorvaneStyle.color.statusDestructive][variant]

    padding: compact ? 8 : 16
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    background: Rectangle {
        radius: root.compact ? 12 : 16
        color: CorvaneStyle.color.bgSurfaceAlt
        border.color: root.tone
    }

    contentItem: RowLayout {
        spacing: 12

        Image {
            Layout.alignment: Qt.AlignTop
            source: "qrc:/images/controls/" + ["info.svg", "alert-triangle.svg", "alert-circle.svg"][root.variant]
            sourceSize: Qt.size(20, 20)
        }

        SmallTextType {
            Layout.fillWidth: true
            text: root.text
            textFormat: root.textFormat
            color: CorvaneStyle.color.textSecondary
            onLinkActivated: link => GC.openLink(link)

            HoverHandler {
                cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }
}
