import QtQuick
import QtQuick.Layouts
import "../Controls2"

// One stored server and what it holds.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Server")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
