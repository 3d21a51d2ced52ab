import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

Control {
    id: root

    enum Variant { Neutral, Success, Warning, Destructive, Recommendation }

    property int variant: StatusBadgeType.Variant.Neutral
    property bool dot: false
    property string text
    readonly property color tone: [CorvaneStyle.color.borderMedium, CorvaneStyle.color.statusSuccess,
        CorvaneStyle.color.statusWarning, CorvaneStyle.color.statusDestructive,
        CorvaneStyle.color.promoRecommendation][variant]

    horizontalPadding: 8
    verticalPadding: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    background: Rectangle {
        radius: height / 2
        color: "transparent"
        border.color: root.tone
    }

    contentItem: Row {
        spacing: 6

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.dot
            width: 6
            height: 6
            radius: 3
            color: root.tone
        }

        CaptionTextType {
            text: root.text
            color: root.variant === StatusBadgeType.Variant.Neutral ? CorvaneStyle.color.textSecondary : root.tone
            wrapMode: Text.NoWrap
        }
    }
}
