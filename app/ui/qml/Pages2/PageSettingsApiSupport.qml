import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The support contacts of the hosted service.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Support")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
