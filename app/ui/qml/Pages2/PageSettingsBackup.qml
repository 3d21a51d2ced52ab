import QtQuick
import QtQuick.Layouts
import "../Controls2"

// Saving and restoring the settings.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Backup")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
