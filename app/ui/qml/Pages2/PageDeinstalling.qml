import QtQuick
import QtQuick.Layouts
import "../Controls2"

// Shown while protocols are removed from a server.
PageType {
    id: root

    // "%1" takes the name of the server being worked on.
    property string headerText: qsTr("Removing services from %1")
    property string progressText: qsTr("Usually it takes no more than 5 minutes")

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: root.headerText.arg(ServersUiController.serverName(ServersUiController.processedServerId))
            descriptionText: root.progressText
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
