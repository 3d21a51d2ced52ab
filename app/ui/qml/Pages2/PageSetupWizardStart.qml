import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The first page while no server is stored.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("VadevodIVE")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
