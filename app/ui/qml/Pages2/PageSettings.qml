import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The settings tab.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Settings")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
