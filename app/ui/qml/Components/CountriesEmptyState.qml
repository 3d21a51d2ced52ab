import QtQuick
import "../Controls2"

// What a location list shows when nothing matches.
EmptyStateType {
    id: root

    property bool isSearchResult: true
    property string categoryName

    signal showAllRequested

    objectName: "countriesEmptyState"
    title: categoryName !== "" ? qsTr("Nothing found in \"%1\"").arg(categoryName)
                               : isSearchResult ? qsTr("Nothing found. Check the spelling or change your query")
                                                : qsTr("No locations available yet")
    actions: [
        ButtonType {
            objectName: "countriesShowAllButton"
            visible: root.isSearchResult || root.categoryName !== ""
            variant: ButtonType.Variant.Text
            size: ButtonType.Size.Medium
            text: qsTr("Show all")
            onClicked: root.showAllRequested()
        }
    ]
}
