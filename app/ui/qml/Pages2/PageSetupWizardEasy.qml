import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The quick choice of a protocol for a new server.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Choose a protocol")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
