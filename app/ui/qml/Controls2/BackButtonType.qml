import QtQuick

Item {
    id: root

    property string backButtonImage: "qrc:/images/controls/arrow-left.svg"
    property var backButtonFunction
    property alias button: button
    property string accessibleName: qsTr("Back")

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    IconButtonType {
        id: button

        objectName: root.objectName !== "" ? root.objectName + "Button" : ""
        anchors.fill: parent
        imageSource: root.backButtonImage
        accessibleName: root.accessibleName
        onClicked: {
            if (typeof root.backButtonFunction === "function")
                root.backButtonFunction()
        }
    }
}
