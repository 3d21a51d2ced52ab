import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// The sort order of a location list.
SheetType {
    id: root

    property var listModel

    objectName: "sortCountriesDrawer"

    ColumnLayout {
        width: parent.width
        spacing: 0

        H2TextType {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTr("Filters")
        }

        SmallTextType {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTr("Sorting")
            color: CorvaneStyle.color.textTertiary
        }

        RadioItemType {
            id: byRegion

            objectName: "sortByRegion"
            Layout.fillWidth: true
            text: qsTr("By region")
            onClicked: root.choose(0)
        }

        RadioItemType {
            id: alphabetically

            objectName: "sortAlphabetically"
            Layout.fillWidth: true
            Layout.bottomMargin: 24
            showSeparator: false
            text: qsTr("Alphabetically")
            onClicked: root.choose(1)
        }
    }

    // A click checks a radio item for good; the model's mode is read afresh
    // each time the sheet opens.
    onAboutToShow: {
        const mode = listModel ? listModel.sortMode : 0
        byRegion.checked = mode === 0
        alphabetically.checked = mode === 1
    }

    function choose(mode) {
        if (listModel)
            listModel.sortMode = mode
        close()
    }
}
