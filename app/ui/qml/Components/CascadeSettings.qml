import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// The entry server in front of this one: its address and port go into new
// client configurations instead of this server's.
ColumnLayout {
    id: root

    property string endpoint
    property string port
    property string endpointPlaceholder
    property string portPlaceholder
    // The editor's verdicts on the two texts, and the ASCII form an
    // internationalised endpoint name will be saved as.
    property string endpointError
    property string portError
    property string endpointAsciiForm
    property bool warningVisible: false
    property SmartScroll scroller

    signal endpointEdited(string text)
    signal portEdited(string text)

    spacing: 16

    H2TextType {
        Layout.fillWidth: true
        Layout.topMargin: 16
        text: qsTr("Cascade connection")
    }

    Rectangle {
        Layout.fillWidth: true
        visible: root.warningVisible
        implicitHeight: warningText.implicitHeight + 24
        radius: 12
        color: CorvaneStyle.color.bgSurfaceAlt
        border.color: CorvaneStyle.color.statusWarning

        CaptionTextType {
            id: warningText

            anchors.fill: parent
            anchors.margins: 12
            wrapMode: Text.WordWrap
            text: qsTr("Cascade endpoint and port are the address and port of the entry server that forwards traffic to this server. New client configs will connect to them instead of this server's address and port. Existing configs are not changed")
        }
    }

    TextFieldType {
        id: endpointField

        objectName: root.objectName !== "" ? root.objectName + "Endpoint" : ""
        Layout.fillWidth: true
        headerText: qsTr("Cascade endpoint")
        text: root.endpoint
        placeholderText: root.endpointPlaceholder
        fieldError: root.endpointError
        helperText: root.endpointAsciiForm !== "" ? qsTr("Will be saved as %1").arg(root.endpointAsciiForm) : ""
        // Taken as typed: the editor says what is wrong, nothing is cut or trimmed.
        textField.onTextEdited: root.endpointEdited(textField.text)
        textField.onActiveFocusChanged: if (textField.activeFocus && root.scroller) root.scroller.scrollToItem(endpointField)
    }

    TextFieldType {
        id: portField

        objectName: root.objectName !== "" ? root.objectName + "Port" : ""
        Layout.fillWidth: true
        headerText: qsTr("Cascade port")
        text: root.port
        placeholderText: root.portPlaceholder
        fieldError: root.portError
        invalidText: qsTr("Port must be between 1 and 65535")
        textField.maximumLength: 5
        textField.validator: IntValidator {
            bottom: 1
            top: 65535
        }
        textField.onTextEdited: root.portEdited(textField.text)
        textField.onActiveFocusChanged: if (textField.activeFocus && root.scroller) root.scroller.scrollToItem(portField)
    }
}
