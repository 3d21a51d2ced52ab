import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Controls2"

// The bar under a list page: a field that adds its text to the list (and
// filters the list meanwhile) and a button for the page's other actions.
Item {
    id: root

    property string placeholderText
    property bool moreButtonVisible: true
    property string moreButtonAccessibleName
    property alias textField: field
    property alias moreButton: more
    // The field's text as a pattern that matches it literally: a site list
    // holds dots and brackets, which must not act as pattern syntax.
    readonly property string literalPattern: field.text.replace(/[.*+?^${}()|[\]\\\/]/g, "\\$&")

    signal addClicked(string text)
    signal moreClicked

    implicitHeight: row.implicitHeight + 32
    anchors.bottomMargin: field.textField.activeFocus ? 0 : PageController.imeHeight

    function add() {
        const text = field.text
        addClicked(text)
        field.text = ""
    }

    Rectangle {
        anchors.fill: parent
        color: CorvaneStyle.color.bgSurface
        opacity: 0.85
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        TextFieldType {
            id: field

            objectName: root.objectName !== "" ? root.objectName + "Field" : ""
            Layout.fillWidth: true
            placeholderText: root.placeholderText
            buttonImageSource: "qrc:/images/controls/plus.svg"
            buttonJoined: true
            rightButtonClickedOnEnter: true
            clickedFunc: function () {
                root.add()
            }
        }

        IconButtonType {
            id: more

            objectName: root.objectName !== "" ? root.objectName + "MoreButton" : ""
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            visible: root.moreButtonVisible
            imageSource: "qrc:/images/controls/more-vertical.svg"
            accessibleName: root.moreButtonAccessibleName
            onClicked: root.moreClicked()
        }
    }
}
