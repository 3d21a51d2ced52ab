import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The raw configuration of an imported or IPsec container.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Configuration")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
