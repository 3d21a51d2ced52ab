import QtQuick

// Two lists of eight rows each, made in order: one vertical, one horizontal.
Window {
    width: 800
    height: 600
    visible: true

    ListView {
        objectName: "vertical"
        width: 200
        height: 400
        model: 8
        delegate: Rectangle {
            required property int index
            objectName: "v" + index
            width: 200
            height: 30
            activeFocusOnTab: true
        }
    }

    ListView {
        objectName: "horizontal"
        y: 450
        width: 800
        height: 40
        orientation: ListView.Horizontal
        model: 8
        delegate: Rectangle {
            required property int index
            objectName: "h" + index
            width: 60
            height: 40
            activeFocusOnTab: true
        }
    }
}
