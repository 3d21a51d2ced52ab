import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

Item {
    id: root

    property string headerText
    property string helperText
    property string errorText
    property bool checkEmptyText: false
    property bool passwordToggle: false
    property bool passwordRevealed: false
    property bool clearable: false
    property string trailingIconSource
    property string buttonText
    property string buttonImageSource
    property bool buttonJoined: false
    property var clickedFunc
    property bool rightButtonClickedOnEnter: false
    property alias textField: field
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    // A header that wraps (long-worded languages) makes the field taller by
    // its extra lines.
    readonly property int fieldHeight: headerText === "" ? 56
                                                         : 64 + (header.lineCount > 1 ? Math.ceil(header.height - header.height / header.lineCount) : 0)

    // One rule for every field: the editor's verdict on the text (bound by
    // the page, empty when the editor takes it), then the validator's. A text
    // the validator does not call acceptable shows invalidText.
    property string fieldError
    property string invalidText: qsTr("Enter a valid value")
    readonly property string problem: {
        if (fieldError !== "")
            return fieldError
        if (field.text === "")
            return checkEmptyText ? qsTr("The field can't be empty") : ""
        return field.acceptableInput ? "" : invalidText
    }
    readonly property bool acceptable: problem === "" && errorText === ""
    // Whether this field keeps its page's save or apply button disabled: a
    // hidden, disabled or read-only field does not.
    readonly property bool blocking: !acceptable && visible && enabled && !field.readOnly
    // An empty field speaks once it has been left; any other text at once.
    property bool leftOnce: false
    readonly property string shownError: errorText !== "" ? errorText
                                       : problem !== "" && (field.text !== "" || leftOnce) ? problem : ""

    // The page collects its fields, so its save button can wait for all of
    // them without naming each one.
    property Item registeredPage: null

    function findPage() {
        for (let item = parent; item; item = item.parent) {
            if (typeof item.registerField === "function")
                return item
        }
        return null
    }

    Component.onCompleted: {
        registeredPage = findPage()
        if (registeredPage)
            registeredPage.registerField(root)
    }
    Component.onDestruction: {
        if (registeredPage)
            registeredPage.unregisterField(root)
    }

    signal trailingClicked

    implicitWidth: 320
    implicitHeight: column.implicitHeight
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.EditableText
    Accessible.name: headerText !== "" ? headerText : field.placeholderText

    function checkEmpty() {
        if (checkEmptyText && field.text === "")
            errorText = qsTr("The field can't be empty")
    }

    function callClickedFunc() {
        if (typeof clickedFunc === "function")
            clickedFunc()
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: root.buttonJoined ? 0 : 8

            Rectangle {
                id: frame

                Layout.fillWidth: true
                Layout.preferredHeight: root.fieldHeight
                radius: 16
                color: CorvaneStyle.color.bgField
                border.width: field.activeFocus && root.shownError === "" ? 2 : 1
                border.color: root.shownError !== "" ? CorvaneStyle.color.statusDestructive
                                                    : field.activeFocus ? CorvaneStyle.color.borderFocus : CorvaneStyle.color.borderBold

                Behavior on border.color {
                    ColorAnimation {
                        duration: 150
                    }
                }

                FocusRingType {
                    target: field
                }

                CaptionTextType {
                    id: header

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    anchors.topMargin: 8
                    visible: root.headerText !== ""
                    text: root.headerText
                    // Above the field: a header longer than the field
                    // (long-worded languages) takes another line, so none of
                    // its words is lost.
                    wrapMode: Text.Wrap
                }

                TextField {
                    id: field

                    objectName: root.objectName !== "" ? root.objectName + "TextField" : ""
                    anchors.left: parent.left
                    anchors.right: icons.left
                    anchors.top: root.headerText !== "" ? header.bottom : parent.top
                    anchors.bottom: parent.bottom
                    leftPadding: 16
                    rightPadding: 8
                    topPadding: root.headerText !== "" ? 0 : 8
                    bottomPadding: root.headerText !== "" ? 8 : 8
                    color: CorvaneStyle.color.textPrimary
                    placeholderTextColor: CorvaneStyle.color.textQuaternary
                    selectionColor: CorvaneStyle.color.accentDark
                    selectedTextColor: CorvaneStyle.color.textPrimary
                    font.pixelSize: 16
                    echoMode: root.passwordToggle && !root.passwordRevealed ? TextInput.Password : TextInput.Normal
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    background: null
                    Accessible.name: root.Accessible.name

                    // A new keystroke starts a new attempt: the old error goes.
                    onTextChanged: root.errorText = ""
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            root.leftOnce = true
                        root.checkEmpty()
                    }

                    Keys.onReturnPressed: event => root.enterPressed(event)
                    Keys.onEnterPressed: event => root.enterPressed(event)

                    MouseArea {
                        objectName: root.objectName !== "" ? root.objectName + "ContextMenuArea" : ""
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        cursorShape: Qt.IBeamCursor
                        onClicked: contextMenu.popup()
                    }
                }

                // The buttons a field may have are made only when it has
                // them: most fields have none, and a page has many fields.
                Row {
                    id: icons

                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter

                    Loader {
                        active: root.clearable && field.text !== "" && !field.readOnly
                        sourceComponent: IconButtonType {
                            objectName: root.objectName !== "" ? root.objectName + "ClearButton" : ""
                            size: IconButtonType.Size.Small
                            imageSource: "qrc:/images/controls/close.svg"
                            accessibleName: qsTr("Clear")
                            onClicked: field.clear()
                        }
                    }

                    Loader {
                        active: root.passwordToggle
                        sourceComponent: IconButtonType {
                            objectName: root.objectName !== "" ? root.objectName + "RevealButton" : ""
                            size: IconButtonType.Size.Small
                            imageSource: root.passwordRevealed ? "qrc:/images/controls/eye-off.svg" : "qrc:/images/controls/eye.svg"
                            accessibleName: root.passwordRevealed ? qsTr("Hide") : qsTr("Show")
                            onClicked: root.passwordRevealed = !root.passwordRevealed
                        }
                    }

                    Loader {
                        active: root.trailingIconSource !== ""
                        sourceComponent: IconButtonType {
                            objectName: root.objectName !== "" ? root.objectName + "TrailingButton" : ""
                            size: IconButtonType.Size.Small
                            imageSource: root.trailingIconSource
                            accessibleName: root.Accessible.name
                            onClicked: root.trailingClicked()
                        }
                    }
                }
            }

            Loader {
                active: root.buttonText !== "" || root.buttonImageSource !== ""
                visible: active
                Layout.preferredHeight: root.fieldHeight
                sourceComponent: InputButtonType {
                    objectName: root.objectName !== "" ? root.objectName + "Button" : ""
                    text: root.buttonText
                    imageSource: root.buttonImageSource
                    joined: root.buttonJoined
                    onClicked: root.callClickedFunc()
                }
            }
        }

        CaptionTextType {
            objectName: root.objectName !== "" ? root.objectName + "Message" : ""
            Layout.fillWidth: true
            Layout.leftMargin: 16
            visible: text !== ""
            text: root.shownError !== "" ? root.shownError : root.helperText
            color: root.shownError !== "" ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.textTertiary
        }
    }

    function enterPressed(event) {
        if (rightButtonClickedOnEnter && !event.isAutoRepeat) {
            event.accepted = true
            callClickedFunc()
        } else {
            event.accepted = false
        }
    }

    ContextMenuType {
        id: contextMenu

        textObj: field
    }
}
