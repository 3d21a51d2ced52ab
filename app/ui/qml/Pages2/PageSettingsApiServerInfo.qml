import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The hosted service's information.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Service information")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
