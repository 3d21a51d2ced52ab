import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "TextTypes"

Item {
    id: root

    property string headerText
    property int headerTextFormat: Text.PlainText
    property int headerHorizontalAlignment: Text.AlignLeft
    property string descriptionText
    property string descriptionLinkText
    property string descriptionLinkUrl
    property string actionButtonImage
    property bool showSwitcher: false
    property alias switcher: switcherItem

    signal actionClicked
    signal switcherToggled(bool checked)

    implicitWidth: 340
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            H1TextType {
                Layout.fillWidth: true
                text: root.headerText
                textFormat: root.headerTextFormat
                horizontalAlignment: root.headerHorizontalAlignment
                Accessible.role: Accessible.Heading
            }

            IconButtonType {
                objectName: root.objectName !== "" ? root.objectName + "Action" : ""
                visible: root.actionButtonImage !== ""
                imageSource: root.actionButtonImage
                accessibleName: root.headerText
                onClicked: root.actionClicked()
            }

            SwitchType {
                id: switcherItem

                objectName: root.objectName !== "" ? root.objectName + "Switch" : ""
                visible: root.showSwitcher
                Accessible.name: root.headerText
                onToggled: root.switcherToggled(checked)
            }
        }

        BodyTextType {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.descriptionText
            color: CorvaneStyle.color.textTertiary
        }

        LinkButtonType {
            objectName: root.objectName !== "" ? root.objectName + "Link" : ""
            visible: root.descriptionLinkText !== ""
            text: root.descriptionLinkText
            onClicked: GC.openLink(root.descriptionLinkUrl)
        }
    }
}
