import QtQuick
import QtQuick.Controls
import QtQuick.Window

// The application window. It starts hidden: the program shows it once start-up
// is done, unless the user asked to start minimised.
ApplicationWindow {
    id: root

    objectName: "mainWindow"
    visible: false
    width: 380
    height: 680
    minimumWidth: 360
    minimumHeight: 600
    title: "VadevodIVE"

    // A second start, the tray and the start-up decision reach the window
    // through the page controller.
    Connections {
        target: PageController

        function onRaiseMainWindow() {
            root.show()
            root.raise()
            root.requestActivate()
        }

        function onHideMainWindow() {
            root.hide()
        }
    }
}
