import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// The sheet behind Dialogs.askQuestion: a header, a description and one or
// two answers. The window sets the texts and the functions to run.
SheetType {
    id: root

    property string headerText
    property string descriptionText
    property string yesButtonText
    property string noButtonText
    property var yesButtonFunction
    property var noButtonFunction

    ColumnLayout {
        width: parent.width
        spacing: 8

        H2TextType {
            objectName: "questionHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: root.headerText
        }

        BodyTextType {
            objectName: "questionDescription"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: text !== ""
            text: root.descriptionText
            // A long token (a key's fingerprint, a path) breaks where it must
            // rather than running off the sheet.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: CorvaneStyle.color.textSecondary
        }

        ButtonType {
            objectName: "questionYesButton"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: root.yesButtonText
            onClicked: if (root.yesButtonFunction) root.yesButtonFunction()
        }

        ButtonType {
            objectName: "questionNoButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 24
            visible: root.noButtonText !== ""
            variant: ButtonType.Variant.Secondary
            text: root.noButtonText
            onClicked: if (root.noButtonFunction) root.noButtonFunction()
        }
    }
}
