import QtQuick
import QtQuick.Layouts
import "../Controls2"

// A protocol about to be installed.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Protocol settings")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
