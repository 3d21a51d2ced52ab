import QtQuick
import "../Controls2"

// A drop-down over one of the editor's option lists: shows the stored value
// and writes the chosen option's text.
DropDownType {
    id: root

    property var options: []
    property string value

    signal chosen(string text)

    text: value
    headerText: descriptionText
    fitContent: true

    ListModel {
        id: optionsModel
    }

    onOptionsChanged: {
        optionsModel.clear()
        for (const option of options)
            optionsModel.append({ "name": option })
    }

    listView: RadioListType {
        objectName: root.objectName !== "" ? root.objectName + "List" : ""
        model: optionsModel
        currentValue: root.value
        onActivated: index => {
            const text = optionsModel.get(index).name
            root.close()
            if (text !== root.value)
                root.chosen(text)
        }
    }
}
