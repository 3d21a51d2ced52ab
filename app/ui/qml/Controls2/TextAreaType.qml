import QtQuick
import QtQuick.Controls
import Style 1.0
import "TextTypes"

Rectangle {
    id: root

    property alias textArea: area
    property alias textAreaText: area.text
    property alias placeholderText: area.placeholderText
    // 0: no limit.
    property int maximumLength: 0
    property bool clearable: false
    readonly property bool atLimit: maximumLength > 0 && area.length >= maximumLength

    implicitWidth: 320
    implicitHeight: Math.max(120, area.implicitHeight + (maximumLength > 0 ? 24 : 0) + 8)
    radius: 16
    color: CorvaneStyle.color.bgField
    border.width: area.activeFocus ? 2 : 1
    border.color: atLimit ? CorvaneStyle.color.statusDestructive : area.activeFocus ? CorvaneStyle.color.borderFocus : CorvaneStyle.color.borderBold
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.EditableText
    Accessible.name: area.placeholderText

    Behavior on border.color {
        ColorAnimation {
            duration: 150
        }
    }

    FocusRingType {
        target: area
    }

    TextArea {
        id: area

        objectName: root.objectName !== "" ? root.objectName + "TextArea" : ""
        anchors.left: parent.left
        anchors.right: trash.left
        anchors.top: parent.top
        padding: 16
        color: CorvaneStyle.color.textPrimary
        placeholderTextColor: CorvaneStyle.color.textQuaternary
        selectionColor: CorvaneStyle.color.accentDark
        font.pixelSize: 16
        wrapMode: TextEdit.Wrap
        background: null
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        Accessible.name: root.Accessible.name

        // TextArea has no length limit of its own: an over-long edit (a paste
        // too) is cut back to the limit, keeping the cursor where it was.
        onTextChanged: {
            if (root.maximumLength > 0 && length > root.maximumLength) {
                const cursor = Math.min(cursorPosition, root.maximumLength)
                remove(root.maximumLength, length)
                cursorPosition = cursor
            }
        }

        MouseArea {
            objectName: root.objectName !== "" ? root.objectName + "ContextMenuArea" : ""
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            cursorShape: Qt.IBeamCursor
            onClicked: contextMenu.popup()
        }
    }

    IconButtonType {
        id: trash

        objectName: root.objectName !== "" ? root.objectName + "ClearButton" : ""
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        width: visible ? implicitWidth : 0
        size: IconButtonType.Size.Small
        visible: root.clearable && area.text !== ""
        imageSource: "qrc:/images/controls/trash.svg"
        accessibleName: qsTr("Clear")
        onClicked: area.clear()
    }

    CaptionTextType {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        visible: root.maximumLength > 0
        text: area.length + "/" + root.maximumLength
        color: root.atLimit ? CorvaneStyle.color.statusDestructive : CorvaneStyle.color.textTertiary
        wrapMode: Text.NoWrap
    }

    ContextMenuType {
        id: contextMenu

        textObj: area
    }
}
