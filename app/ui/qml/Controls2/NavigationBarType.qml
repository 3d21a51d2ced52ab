import QtQuick
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

// The top bar of a page. It stays pinned while the page under it scrolls.
Item {
    id: root

    property string title
    property string description
    property bool backButtonVisible: false
    property string backButtonImage: "qrc:/images/controls/arrow-left.svg"
    property list<Item> actions
    property int topSafeArea: 0

    signal backClicked

    implicitWidth: 380
    implicitHeight: 56 + topSafeArea + (description !== "" ? descriptionText.implicitHeight + 4 : 0)
    z: 1

    onBackClicked: {
        if (typeof PageController !== "undefined" && PageController)
            PageController.closePage()
    }

    Rectangle {
        anchors.fill: parent
        color: CorvaneStyle.color.bgBase
    }

    RowLayout {
        id: bar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.topSafeArea
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        height: 56
        spacing: 4

        BackButtonType {
            objectName: root.objectName !== "" ? root.objectName + "Back" : ""
            visible: root.backButtonVisible
            backButtonImage: root.backButtonImage
            backButtonFunction: function () {
                root.backClicked()
            }
        }

        H3TextType {
            Layout.fillWidth: true
            Layout.leftMargin: root.backButtonVisible ? 0 : 12
            text: root.title
            font.weight: 600
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.Heading
        }

        Row {
            id: actionRow

            spacing: 4
            children: root.actions
        }
    }

    SmallTextType {
        id: descriptionText

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        visible: root.description !== ""
        text: root.description
    }
}
