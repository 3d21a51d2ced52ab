import QtQuick
import QtQuick.Layouts
import "../Controls2"

// One shared connection: its texts come from whoever opened the page.
PageType {
    id: root

    property string headerText
    property string configContentHeaderText
    property string configCaption
    property string configExtension
    property string configFileName

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        HeaderType {
            Layout.fillWidth: true
            headerText: root.headerText
            descriptionText: root.configCaption
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
