import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The share tab.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Share")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
