import QtQuick
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

ColumnLayout {
    id: root

    property string iconSource
    property string title
    property var items: []

    spacing: 8
    visible: items.length > 0

    RowLayout {
        spacing: 8

        Image {
            source: root.iconSource
            sourceSize: Qt.size(20, 20)
        }

        ButtonTextType {
            text: root.title
            color: CorvaneStyle.color.textPrimary
            Accessible.role: Accessible.Heading
        }
    }

    Repeater {
        model: root.items

        BodyTextType {
            required property var modelData

            Layout.fillWidth: true
            Layout.leftMargin: 28
            text: "• " + modelData
        }
    }
}
