import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The own server's address and login.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Server connection")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
