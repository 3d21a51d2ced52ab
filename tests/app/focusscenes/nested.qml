import QtQuick

// A page that scrolls, holding a list that scrolls: 2000 pixels of page with
// a 200-pixel list at 1000 whose rows are 40 pixels tall.
Window {
    width: 400
    height: 300
    visible: true

    Flickable {
        objectName: "page"
        anchors.fill: parent
        contentHeight: 2000

        Rectangle {
            objectName: "pageTop"
            width: 100
            height: 40
            activeFocusOnTab: true
        }

        Flickable {
            objectName: "inner"
            y: 1000
            width: parent.width
            height: 200
            contentHeight: column.height
            clip: true

            Column {
                id: column
                Repeater {
                    model: 50
                    Rectangle {
                        required property int index
                        objectName: "row" + index
                        width: 400
                        height: 40
                        activeFocusOnTab: true
                    }
                }
            }
        }
    }
}
