import QtQuick
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

// What a list shows when it has nothing to show.
Item {
    id: root

    property string iconSource: "qrc:/images/controls/search.svg"
    property color iconColor: CorvaneStyle.color.iconSecondary
    property string title
    property string description
    property list<Item> actions

    implicitWidth: 340
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 56
            height: 56
            radius: 28
            color: CorvaneStyle.color.bgSurfaceAlt
            border.color: root.iconColor

            Image {
                anchors.centerIn: parent
                source: root.iconSource
                sourceSize: Qt.size(24, 24)
            }
        }

        H3TextType {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            text: root.title
        }

        SmallTextType {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            text: root.description
        }

        Column {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            children: root.actions
        }
    }
}
