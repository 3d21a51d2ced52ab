import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The e-mail address a trial of the premium service is bound to.
PageType {
    id: root

    initialFocusItem: emailField.textField

    function startTrial() {
        emailField.errorText = ""
        const email = emailField.text.trim()
        // Checked here, so a mistyped address never reaches the gateway.
        if (email === "" || email.indexOf("@") < 0) {
            PageController.showNotificationMessage(qsTr("Enter a valid email address"))
            return
        }
        PageController.showBusyIndicator(true)
        const imported = SubscriptionUiController.importTrialFromGateway(email)
        PageController.showBusyIndicator(false)
        // The finished import has usually taken the window home already;
        // closing pages from there would hide the window.
        if (imported && root.StackView.status === StackView.Active) {
            PageController.closePage()
            PageController.closePage()
        }
    }

    Connections {
        target: SubscriptionUiController

        function onTrialEmailError(message) {
            emailField.errorText = message
        }
    }

    BackButtonType {
        id: backButton

        objectName: "backButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    ColumnLayout {
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        spacing: 16

        HeaderType {
            objectName: "trialHeader"
            Layout.fillWidth: true
            headerText: qsTr("Create an account")
            descriptionText: qsTr("To manage your subscription")
        }

        TextFieldType {
            id: emailField

            objectName: "emailField"
            Layout.fillWidth: true
            headerText: qsTr("Email")
            placeholderText: qsTr("Email")
            textField.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            textField.onAccepted: root.startTrial()
        }

        CaptionTextType {
            Layout.fillWidth: true
            text: qsTr("We will create an account for your trial subscription and send important subscription updates to this email address")
        }
    }

    ButtonType {
        objectName: "continueButton"
        enabled: root.fieldsAcceptable
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: qsTr("Continue")
        onClicked: root.startTrial()
    }
}
