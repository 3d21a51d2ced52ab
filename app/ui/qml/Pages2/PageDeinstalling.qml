import QtQuick
import QtQuick.Layouts
import "../Controls2"

// Shown while protocols are removed from a server.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Removing")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
