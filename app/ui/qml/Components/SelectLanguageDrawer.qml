import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Controls2"

// The interface languages, each in its own script; choosing one switches the
// whole window to it.
SheetType {
    id: root

    expandedHeight: overlayItem ? overlayItem.height * 0.9 : 600

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 16

            BackButtonType {
                objectName: "languageDrawerBack"
                backButtonFunction: function () {
                    root.close()
                }
            }

            HeaderType {
                objectName: "languageDrawerHeader"
                Layout.fillWidth: true
                headerText: qsTr("Choose language")
            }
        }

        ListViewType {
            id: languageList

            objectName: "languageList"
            Layout.fillWidth: true
            Layout.preferredHeight: root.expandedHeight - 96
            model: LanguageModel

            ButtonGroup {
                id: languageGroup
            }

            delegate: RadioItemType {
                required property int index
                required property string languageName
                required property int languageIndex

                objectName: "languageChoice" + index
                width: ListView.view ? ListView.view.width : implicitWidth
                // A delegate takes no focus by itself: without this Tab
                // stops only at the back button and no language can be
                // chosen from the keyboard.
                focusPolicy: Qt.StrongFocus
                text: languageName
                ButtonGroup.group: languageGroup
                showSeparator: index < languageList.count - 1
                checked: LanguageUiController.currentLanguageIndex === languageIndex
                // The sheet closes first: a language read the other way
                // lays the list out again and this row may be gone after.
                onClicked: {
                    const chosen = languageIndex
                    root.close()
                    LanguageUiController.changeLanguage(chosen)
                }
            }
        }
    }
}
