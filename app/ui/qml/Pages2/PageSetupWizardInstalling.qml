import QtQuick
import QtQuick.Layouts
import "../Controls2"

// Shown while a server or a protocol is installed.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Installing")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
