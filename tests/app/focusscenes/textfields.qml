import QtQuick
import QtQuick.Controls

// Text controls between buttons: which arrow keys move the focus.
Window {
    width: 400
    height: 600
    visible: true

    Column {
        Button {
            objectName: "above"
            text: "Above"
        }
        TextField {
            objectName: "line"
            text: "single line"
        }
        TextArea {
            objectName: "editable"
            text: "first line\nsecond line"
        }
        TextArea {
            objectName: "readOnly"
            text: "first line\nsecond line"
            readOnly: true
        }
        Button {
            objectName: "below"
            text: "Below"
        }
    }
}
