import QtQuick
import QtQuick.Controls

// A list of choices over a model with the role `name`.
ListViewType {
    id: root

    property int selectedIndex: 0
    property string selectedText
    // When set, the row of that name is the checked one.
    property string currentValue

    signal activated(int index)

    function select(index) {
        selectedIndex = index
        activated(index)
    }

    implicitWidth: 320
    implicitHeight: contentHeight

    ButtonGroup {
        id: group
    }

    delegate: RadioItemType {
        required property int index
        required property string name

        objectName: root.objectName !== "" ? root.objectName + "Row" + index : ""
        width: ListView.view ? ListView.view.width : implicitWidth
        text: name
        ButtonGroup.group: group
        showSeparator: index < root.count - 1
        checked: root.currentValue !== "" ? name === root.currentValue : index === root.selectedIndex
        onCheckedChanged: if (checked) root.selectedText = name
        onClicked: root.select(index)
    }
}
