import QtQuick

// A settings row with a switch at its end.
Item {
    id: root

    property string text
    property string descriptionText
    property alias checked: switchItem.checked
    property alias switcher: switchItem

    signal toggled

    implicitWidth: 320
    implicitHeight: Math.max(56, switchItem.implicitHeight + 16)
    opacity: enabled ? 1 : 0.4

    SwitchType {
        id: switchItem

        objectName: root.objectName !== "" ? root.objectName + "Switch" : ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        descriptionText: root.descriptionText
        onToggled: root.toggled()
    }
}
