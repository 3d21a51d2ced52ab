import QtQuick
import "../Config"
import "../Controls2"

// The use cases of a location list (all, favourites, catalogue groups) as
// chips with their counts; hidden when there is nothing to choose between.
ListView {
    id: root

    property var listModel

    readonly property var entries: listModel ? listModel.useCases : []

    objectName: "countryUseCaseChips"
    implicitWidth: 380
    implicitHeight: visible ? 34 : 0
    visible: entries.length >= 2
    orientation: ListView.Horizontal
    spacing: 8
    leftMargin: 16
    rightMargin: 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: entries

    delegate: ChipType {
        required property var modelData

        objectName: "useCaseChip_" + modelData.useCaseId
        text: "%1 · %2".arg(CountryRegionNames.useCaseName(root.listModel, modelData.useCaseId))
                       .arg(modelData.count)
        checked: root.listModel && modelData.useCaseId === root.listModel.activeUseCaseId
        onClicked: root.listModel.activeUseCaseId = modelData.useCaseId
    }
}
