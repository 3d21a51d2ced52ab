import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The home tab.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Home")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
