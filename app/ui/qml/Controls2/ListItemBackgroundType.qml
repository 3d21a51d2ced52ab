import QtQuick
import Style 1.0

// Background of a list row: the state layer and the separator below it.
Item {
    id: root

    property bool hovered: false
    property bool pressed: false
    property bool showSeparator: true
    property color separatorColor: CorvaneStyle.color.borderFaint
    property int separatorLeftMargin: 16

    ListItemStateLayerType {
        anchors.fill: parent
        hovered: root.hovered
        pressed: root.pressed
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: root.separatorLeftMargin
        height: 1
        visible: root.showSeparator
        color: root.separatorColor
    }
}
