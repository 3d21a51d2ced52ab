import QtQuick
import QtQuick.Layouts
import "../Controls2"

// Settings of the container to install.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: qsTr("Installing")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
