import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The exported text in full, selectable, with a copy button.
SheetType {
    id: root

    property string headerText
    property string configText

    expandedHeight: (Window.window ? Window.window.height : 680) * 0.9

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 16

        BackButtonType {
            objectName: "configContentBackButton"
            Layout.leftMargin: 8
            backButtonFunction: function () {
                root.close()
            }
        }

        H2TextType {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: root.headerText
        }

        ButtonType {
            objectName: "configContentCopyButton"
            Layout.leftMargin: 16
            variant: ButtonType.Variant.Secondary
            size: ButtonType.Size.Small
            text: qsTr("Copy")
            leftImageSource: "qrc:/images/controls/copy.svg"
            onClicked: {
                configArea.selectAll()
                configArea.copy()
                configArea.deselect()
                PageController.showNotificationMessage(qsTr("Copied"))
            }
        }

        TextArea {
            id: configArea

            objectName: "configContentText"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            background: null
            padding: 0
            color: CorvaneStyle.color.textPrimary
            selectionColor: CorvaneStyle.color.accentDark
            font.pixelSize: 16
            font.weight: 400
            font.letterSpacing: -0.4
            text: root.configText
        }
    }
}
