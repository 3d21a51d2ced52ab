import QtQuick
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

Item {
    id: root

    enum Level { Title, Section }

    property int level: SectionHeaderType.Level.Section
    property string headerText
    property string descriptionText
    property string actionButtonImage

    signal actionClicked

    implicitWidth: 340
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4

        RowLayout {
            Layout.fillWidth: true

            Loader {
                Layout.fillWidth: true
                sourceComponent: root.level === SectionHeaderType.Level.Title ? titleText : sectionText
            }

            IconButtonType {
                objectName: root.objectName !== "" ? root.objectName + "Action" : ""
                visible: root.actionButtonImage !== ""
                size: IconButtonType.Size.Small
                imageSource: root.actionButtonImage
                accessibleName: root.headerText
                onClicked: root.actionClicked()
            }
        }

        SmallTextType {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.descriptionText
        }
    }

    Component {
        id: titleText

        H2TextType {
            text: root.headerText
            Accessible.role: Accessible.Heading
        }
    }

    Component {
        id: sectionText

        CaptionTextType {
            text: root.headerText
            font.weight: 600
            font.capitalization: Font.AllUppercase
            Accessible.role: Accessible.Heading
        }
    }
}
