import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The TProxy service of a server.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("TProxy settings")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
