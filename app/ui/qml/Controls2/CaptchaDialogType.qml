import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

// A bottom panel asking for the digits of a picture.
Popup {
    id: root

    property string captchaId
    property string captchaImageBase64
    property string hint: qsTr("Enter the digits from the image to continue")
    property alias field: digits

    signal captchaSolved(string captchaId, string solution)
    signal refreshCaptchaRequested

    function submit() {
        const solution = digits.text.trim()
        if (solution !== "")
            captchaSolved(captchaId, solution)
    }

    // A new picture is a new question: the old answer goes.
    onCaptchaIdChanged: digits.text = ""
    onCaptchaImageBase64Changed: digits.text = ""
    onOpened: digits.textField.forceActiveFocus()

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 380
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Overlay.modal: Rectangle {
        color: CorvaneStyle.color.bgOverlay
    }

    background: Rectangle {
        radius: 16
        color: CorvaneStyle.color.bgSurfaceAlt
    }

    contentItem: ColumnLayout {
        spacing: 16

        H3TextType {
            Layout.fillWidth: true
            text: root.hint
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 128
            radius: 16
            color: CorvaneStyle.color.bgStaticWhite

            Image {
                anchors.fill: parent
                anchors.margins: 8
                fillMode: Image.PreserveAspectFit
                source: root.captchaImageBase64 !== "" ? "data:image/png;base64," + root.captchaImageBase64 : ""
            }

            IconButtonType {
                objectName: root.objectName !== "" ? root.objectName + "Refresh" : ""
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 4
                size: IconButtonType.Size.Small
                filled: true
                imageSource: "qrc:/images/controls/refresh.svg"
                accessibleName: qsTr("Refresh")
                onClicked: root.refreshCaptchaRequested()
            }
        }

        TextFieldType {
            id: digits

            objectName: root.objectName !== "" ? root.objectName + "Digits" : ""
            Layout.fillWidth: true
            headerText: qsTr("Digits from the image")
            placeholderText: "_ _ _ _ _ _"
            textField.maximumLength: 6
            textField.inputMethodHints: Qt.ImhDigitsOnly
            textField.validator: RegularExpressionValidator {
                regularExpression: /[0-9]{0,6}/
            }
            rightButtonClickedOnEnter: true
            clickedFunc: function () {
                root.submit()
            }
        }

        ButtonType {
            objectName: root.objectName !== "" ? root.objectName + "Continue" : ""
            Layout.fillWidth: true
            text: qsTr("Continue")
            enabled: digits.text.trim() !== ""
            onClicked: root.submit()
        }
    }
}
