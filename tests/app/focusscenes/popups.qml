import QtQuick
import QtQuick.Controls

// A page with a popup and a bottom sheet over it.
ApplicationWindow {
    width: 400
    height: 600
    visible: true

    Column {
        Button {
            objectName: "pageFirst"
            text: "First"
        }
        TextField {
            objectName: "pageField"
        }
        Button {
            objectName: "pageLast"
            text: "Last"
        }
    }

    Popup {
        objectName: "popup"
        width: 300
        height: 200
        Column {
            TextField {
                objectName: "popupField"
            }
            Button {
                objectName: "popupButton"
                text: "OK"
            }
        }
    }

    Drawer {
        objectName: "sheet"
        edge: Qt.BottomEdge
        width: parent.width
        height: 300
        Column {
            TextField {
                objectName: "sheetField"
            }
            Button {
                objectName: "sheetButton"
                text: "Save"
            }
        }
    }
}
