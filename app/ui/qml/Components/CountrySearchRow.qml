import QtQuick
import QtQuick.Layouts
import "../Controls2"

// The search field of a location list and the button of its sort sheet.
Item {
    id: root

    property var listModel
    property alias searchField: field

    signal sortRequested

    implicitWidth: 380
    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 16
        spacing: 8

        SearchFieldType {
            id: field

            objectName: "countrySearchField"
            Layout.fillWidth: true
            placeholderText: qsTr("Country or region")
            maximumLength: 64

            // Committed text only: what an input method is still composing is
            // left alone, so its composition is never cut.
            onTextChanged: {
                if (!root.listModel)
                    return
                const clean = root.listModel.sanitizeSearchFieldText(text)
                if (clean === text)
                    return
                const removed = text.length - clean.length
                const position = cursorPosition
                text = clean
                cursorPosition = Math.max(0, Math.min(position - removed, clean.length))
            }

            // The list follows what the user sees, composition included.
            onDisplayTextChanged: {
                if (root.listModel)
                    root.listModel.searchText = root.listModel.sanitizeSearchFieldText(displayText)
            }
        }

        IconButtonType {
            objectName: "countrySortButton"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            imageSource: "qrc:/images/controls/sort-desc.svg"
            accessibleName: qsTr("Sort")
            onClicked: root.sortRequested()
        }
    }
}
