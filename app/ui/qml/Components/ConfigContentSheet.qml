import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// A configuration's whole text in a sheet, to read or select.
SheetType {
    id: root

    property string headerText
    property string configContentText

    ColumnLayout {
        width: parent.width
        spacing: 12

        H2TextType {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: root.headerText
        }

        TextEdit {
            objectName: "configContentText"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 24
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: CorvaneStyle.color.textSecondary
            font.pixelSize: 14
            text: root.configContentText
        }
    }
}
