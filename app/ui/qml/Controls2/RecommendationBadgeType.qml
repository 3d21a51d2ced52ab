import QtQuick
import Style 1.0
import "TextTypes"

Rectangle {
    id: root

    property string text

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    radius: 11
    color: CorvaneStyle.color.promoOverlay
    border.color: CorvaneStyle.color.promoRecommendation
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    CaptionTextType {
        id: label

        anchors.centerIn: parent
        text: root.text
        color: CorvaneStyle.color.promoRecommendation
        wrapMode: Text.NoWrap
    }
}
