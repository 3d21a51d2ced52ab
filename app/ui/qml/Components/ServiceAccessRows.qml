import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Config"
import "../Controls2"

// The access data of a service container (host, port, user name and
// password), one compact row each; a click copies the row's value. The
// password shows masked until the eye button reveals it, and is copied as it
// is either way.
ColumnLayout {
    id: root

    property string host
    property string port
    property string username
    property string password
    property bool passwordRevealed: false

    spacing: 0

    function copy(value) {
        GC.copyToClipBoard(value)
        PageController.showNotificationMessage(qsTr("Copied"))
    }

    ListItemType {
        objectName: "accessHostRow"
        Layout.fillWidth: true
        dense: true
        overline: qsTr("Host")
        text: root.host
        trailingIconSource: "qrc:/images/controls/copy.svg"
        onClicked: root.copy(root.host)
    }

    ListItemType {
        objectName: "accessPortRow"
        Layout.fillWidth: true
        dense: true
        overline: qsTr("Port")
        text: root.port
        trailingIconSource: "qrc:/images/controls/copy.svg"
        onClicked: root.copy(root.port)
    }

    ListItemType {
        objectName: "accessUsernameRow"
        Layout.fillWidth: true
        dense: true
        overline: qsTr("User name")
        text: root.username
        trailingIconSource: "qrc:/images/controls/copy.svg"
        onClicked: root.copy(root.username)
    }

    ListItemType {
        objectName: "accessPasswordRow"
        Layout.fillWidth: true
        dense: true
        showSeparator: false
        overline: qsTr("Password")
        text: root.passwordRevealed ? root.password : "*".repeat(root.password.length)
        trailingIconSource: "qrc:/images/controls/copy.svg"
        trailingContent: revealButton
        onClicked: root.copy(root.password)
    }

    Component {
        id: revealButton

        IconButtonType {
            objectName: "accessPasswordRevealButton"
            size: IconButtonType.Size.Small
            imageSource: root.passwordRevealed ? "qrc:/images/controls/eye-off.svg" : "qrc:/images/controls/eye.svg"
            accessibleName: root.passwordRevealed ? qsTr("Hide password") : qsTr("Show password")
            onClicked: root.passwordRevealed = !root.passwordRevealed
        }
    }
}
