import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

// A centred question with a cancel and a confirm button.
Popup {
    id: root

    enum Role { Default, Destructive }

    property string headerText
    property string descriptionText
    property string cancelButtonText: qsTr("Cancel")
    property string confirmButtonText
    property int role: AlertDialogType.Role.Default

    signal confirmed

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, (parent ? parent.width : 380) - 32)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape

    Overlay.modal: Rectangle {
        color: CorvaneStyle.color.bgOverlay
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 150
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 150
        }
    }

    // The harmless choice takes the focus, so a stray Enter cancels.
    onOpened: cancelButton.forceActiveFocus()

    background: Rectangle {
        radius: 24
        color: CorvaneStyle.color.bgSheet
    }

    contentItem: ColumnLayout {
        spacing: 8

        H3TextType {
            Layout.fillWidth: true
            text: root.headerText
            font.weight: 600
            Accessible.role: Accessible.Heading
        }

        BodyTextType {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.descriptionText
            color: CorvaneStyle.color.textTertiary
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 8

            DialogButtonType {
                id: cancelButton

                objectName: root.objectName !== "" ? root.objectName + "Cancel" : ""
                text: root.cancelButtonText
                onClicked: root.close()
            }

            DialogButtonType {
                objectName: root.objectName !== "" ? root.objectName + "Confirm" : ""
                text: root.confirmButtonText
                emphasized: true
                textColor: root.role === AlertDialogType.Role.Destructive ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.textAccent
                onClicked: {
                    root.close()
                    root.confirmed()
                }
            }
        }
    }
}
