import QtQuick
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

// The texts of a list row: overline, title and subtitle.
ColumnLayout {
    id: root

    property string overline
    property string title
    property string subtitle
    property color overlineColor: CorvaneStyle.color.textTertiary
    property color titleColor: CorvaneStyle.color.textPrimary
    property color subtitleColor: CorvaneStyle.color.textTertiary
    property int maximumLineCount: 2
    property int subtitleLineHeight: 18
    property real textOpacity: 1
    property bool dense: false
    // Plain unless the title is the program's own styled text.
    property int titleTextFormat: Text.PlainText

    spacing: dense ? 0 : 2

    CaptionTextType {
        Layout.fillWidth: true
        visible: root.overline !== ""
        text: root.overline
        color: root.overlineColor
        opacity: root.textOpacity
    }

    BodyTextType {
        Layout.fillWidth: true
        visible: root.title !== ""
        text: root.title
        textFormat: root.titleTextFormat
        color: root.titleColor
        opacity: root.textOpacity
        maximumLineCount: root.maximumLineCount
        elide: Text.ElideRight
    }

    SmallTextType {
        Layout.fillWidth: true
        visible: root.subtitle !== ""
        text: root.subtitle
        color: root.subtitleColor
        opacity: root.textOpacity
        baseLineHeight: root.subtitleLineHeight
        maximumLineCount: root.maximumLineCount
        elide: Text.ElideRight
    }
}
