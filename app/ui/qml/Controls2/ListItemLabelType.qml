import QtQuick
import Style 1.0
import "TextTypes"

// The texts of a list row: overline, title and subtitle, stacked by a
// positioner rather than a layout. A row's width often comes late (a list
// makes its first row before it has its own width); a title that wraps to
// one line again then changes height within the row's layout pass, which a
// layout nested in that row does not redo here, and the subtitle stayed where
// the longer title had put it, over the next row. A positioner places its
// texts again whenever one changes height.
Item {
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

    implicitWidth: Math.max(overlineText.visible ? overlineText.implicitWidth : 0,
                            titleText.visible ? titleText.implicitWidth : 0,
                            subtitleText.visible ? subtitleText.implicitWidth : 0)
    implicitHeight: column.height

    Column {
        id: column

        width: parent.width
        spacing: root.dense ? 0 : 2

        CaptionTextType {
            id: overlineText

            width: parent.width
            visible: root.overline !== ""
            text: root.overline
            color: root.overlineColor
            opacity: root.textOpacity
        }

        BodyTextType {
            id: titleText

            width: parent.width
            visible: root.title !== ""
            text: root.title
            textFormat: root.titleTextFormat
            color: root.titleColor
            opacity: root.textOpacity
            maximumLineCount: root.maximumLineCount
            elide: Text.ElideRight
        }

        SmallTextType {
            id: subtitleText

            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            color: root.subtitleColor
            opacity: root.textOpacity
            baseLineHeight: root.subtitleLineHeight
            maximumLineCount: root.maximumLineCount
            elide: Text.ElideRight
        }
    }
}
