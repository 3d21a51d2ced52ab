import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The add tab: where a new connection comes from.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Add a connection")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
