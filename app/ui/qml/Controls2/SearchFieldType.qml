import QtQuick
import QtQuick.Controls
import Style 1.0

TextField {
    id: root

    implicitWidth: 320
    implicitHeight: 48
    leftPadding: 44
    rightPadding: 16
    placeholderText: qsTr("Search")
    color: CorvaneStyle.color.textPrimary
    placeholderTextColor: CorvaneStyle.color.textQuaternary
    selectionColor: CorvaneStyle.color.accentDark
    font.pixelSize: 16
    opacity: enabled ? 1 : 0.4
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    EnterKey.type: Qt.EnterKeySearch
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText

    background: Rectangle {
        radius: 16
        color: CorvaneStyle.color.bgField
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? CorvaneStyle.color.borderFocus : CorvaneStyle.color.borderField

        Behavior on border.color {
            ColorAnimation {
                duration: 150
            }
        }

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/controls/search.svg"
            sourceSize: Qt.size(20, 20)
        }

        FocusRingType {
            target: root
        }
    }
}
