import QtQuick
import QtQuick.Layouts
import "../Controls2"

// A configuration about to be imported.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Connection to import")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
