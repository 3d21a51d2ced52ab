import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// A labelled value that the user can copy with one tap.
Item {
    id: root

    property string label
    property string value
    property string copiedText
    property bool showSeparator: true

    implicitWidth: 320
    implicitHeight: Math.max(72, content.implicitHeight + 16)

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            CaptionTextType {
                Layout.fillWidth: true
                text: root.label
                color: CorvaneStyle.color.textSecondary
            }

            BodyTextType {
                objectName: root.objectName !== "" ? root.objectName + "Value" : ""
                Layout.fillWidth: true
                text: root.value
                wrapMode: Text.WrapAnywhere
            }
        }

        IconButtonType {
            objectName: root.objectName !== "" ? root.objectName + "CopyButton" : ""
            imageSource: "qrc:/images/controls/copy.svg"
            accessibleName: root.label
            onClicked: {
                GC.copyToClipBoard(root.value)
                if (root.copiedText !== "")
                    PageController.showNotificationMessage(root.copiedText)
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        visible: root.showSeparator
        color: CorvaneStyle.color.borderFaint
    }
}
