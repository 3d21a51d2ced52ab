import QtQuick
import QtQuick.Dialogs

// The window's file dialog as the main window declares it: the controller
// finds it by name and hears back through fileDialogClosed.
Window {
    width: 800
    height: 600
    visible: true

    FileDialog {
        objectName: "mainFileDialog"

        property bool isSaveMode: false

        fileMode: isSaveMode ? FileDialog.SaveFile : FileDialog.OpenFile
        onAccepted: SystemController.fileDialogClosed(true)
        onRejected: SystemController.fileDialogClosed(false)
    }
}
