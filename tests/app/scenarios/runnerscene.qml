import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs

// The scenario runner's own scene: a field, buttons, the window's file dialog
// under its name (as the application window will declare it), problems to
// plant on request, and a corner of items without names.
ApplicationWindow {
    id: root

    objectName: "runnerWindow"
    width: 360
    height: 480
    visible: false

    // 1: a ReferenceError, 2: a TypeError, 3: a console warning.
    property int plant: 0
    property var planted: plant === 1 ? missingName.value : plant === 2 ? root.nothing.value : 0
    property int clicks: 0
    property bool saveMode: true
    property string proposedFile: ""
    property string chosenFile: "(not asked)"

    onPlantChanged: {
        if (plant === 3)
            console.warn("planted warning")
    }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Rectangle {
            width: parent.width
            height: 48
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#1b4f72" }
                GradientStop { position: 1.0; color: "#f5b041" }
            }
        }

        Label {
            objectName: "title"
            text: "Scenario " + root.clicks
            font.pixelSize: 20
        }

        TextField {
            objectName: "nameField"
            width: parent.width
            placeholderText: "Name"
        }

        Button {
            objectName: "countButton"
            text: "Count"
            onClicked: root.clicks++
        }

        Button {
            objectName: "chooseFileButton"
            text: "Choose a file"
            onClicked: root.chosenFile = SystemController.getFileName(
                           "Save", "Text files (*.txt)", root.proposedFile, root.saveMode, ".txt")
        }

        Button {
            objectName: "hiddenButton"
            visible: false
            text: "Hidden"
        }

        Item {
            objectName: "unnamedCorner"
            width: parent.width
            height: 40

            Row {
                Button { objectName: "namedButton"; text: "Named" }
                Button { text: "Orphan" }
                MouseArea { width: 20; height: 20 }
                Rectangle {
                    width: 20
                    height: 20
                    TapHandler { }
                }
                Flickable { width: 20; height: 20 }
                Text { text: "plain" }
            }
        }
    }

    FileDialog {
        objectName: "mainFileDialog"

        property bool isSaveMode: false

        fileMode: isSaveMode ? FileDialog.SaveFile : FileDialog.OpenFile
        onAccepted: SystemController.fileDialogClosed(true)
        onRejected: SystemController.fileDialogClosed(false)
    }
}
