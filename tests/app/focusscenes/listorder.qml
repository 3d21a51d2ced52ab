import QtQuick
import QtQuick.Controls

// A list whose rows are made out of order: rows inserted at the top are
// stacked after the ones made first, though they show above them.
Window {
    width: 400
    height: 600
    visible: true

    function insertAtTop() {
        rows.insert(0, { name: "b" })
        rows.insert(0, { name: "a" })
    }

    Column {
        anchors.fill: parent

        Button {
            objectName: "before"
            text: "Before"
        }

        ListView {
            objectName: "list"
            width: parent.width
            height: 300
            model: ListModel {
                id: rows
                ListElement { name: "c" }
                ListElement { name: "d" }
                ListElement { name: "e" }
            }
            delegate: Rectangle {
                required property string name
                objectName: "row-" + name
                width: ListView.view.width
                height: 40
                activeFocusOnTab: true
            }
        }

        Button {
            objectName: "after"
            text: "After"
        }
    }
}
