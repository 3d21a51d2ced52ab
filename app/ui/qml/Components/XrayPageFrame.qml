import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The frame of every Xray page: back button, scrolling content under a
// title, and the page's own "Save" below it, always in reach.
ColumnLayout {
    id: root

    default property alias content: contentColumn.data
    property string title
    property string actionButtonImage
    property alias saveButton: saveButton
    property alias flickable: flickable
    property string pendingPort: ""
    property bool portRequired: false
    property string namePrefix

    signal actionClicked

    anchors.fill: parent
    spacing: 0

    BackButtonType {
        objectName: root.namePrefix + "Back"
        Layout.topMargin: 8
        Layout.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        id: flickable

        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: contentColumn.implicitHeight + 16

        ColumnLayout {
            id: contentColumn

            x: 16
            width: flickable.width - 32
            spacing: 12

            HeaderType {
                objectName: root.namePrefix + "Header"
                Layout.fillWidth: true
                headerText: root.title
                actionButtonImage: root.actionButtonImage
                onActionClicked: root.actionClicked()
            }
        }
    }

    XraySaveButton {
        id: saveButton

        objectName: root.namePrefix + "SaveButton"
        Layout.fillWidth: true
        Layout.margins: 16
        pendingPort: root.pendingPort
        portRequired: root.portRequired
    }
}
