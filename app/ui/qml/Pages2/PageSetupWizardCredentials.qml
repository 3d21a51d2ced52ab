import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The SSH access of a new server. What is typed stays in the installation
// controller, so a failed installation can run again without retyping.
PageType {
    id: root

    initialFocusItem: hostField.textField

    // This page's check is running: the key question it raises is its own.
    property bool checking: false

    // Empty fields are marked all at once; true when none is empty.
    function checkFields() {
        hostField.errorText = hostField.text === "" ? qsTr("Ip address cannot be empty")
                                                    : InstallController.hostFieldError(hostField.text)
        userField.errorText = userField.text === "" ? qsTr("Login cannot be empty") : ""
        secretField.errorText = secretField.text === "" ? qsTr("Password/private key cannot be empty") : ""
        return hostField.errorText === "" && userField.errorText === "" && secretField.errorText === ""
    }

    function proceed() {
        if (!checkFields())
            return
        InstallController.setProcessedServerCredentials(hostField.text, userField.text, secretField.text)
        ServersUiController.setProcessedServerId("")
        PageController.showBusyIndicator(true)
        root.checking = true
        const isConnected = InstallController.checkSshConnection()
        root.checking = false
        PageController.showBusyIndicator(false)
        if (isConnected)
            PageController.goToPage(PageEnum.PageSetupWizardEasy)
    }

    // The first connection to this server: its key is shown and confirmed
    // before the login, as OpenSSH asks.
    Connections {
        target: InstallController

        function onServerKeyConfirmationRequested(fingerprint, keyType, keyFile) {
            if (!root.checking)
                return
            Dialogs.askServerKey(fingerprint, keyType, keyFile, function () {
                InstallController.confirmServerKey(fingerprint)
                root.proceed()
            }, null)
        }
    }

    BackButtonType {
        id: backButton

        objectName: "credentialsBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 16 + PageController.safeAreaTopMargin
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    // The part of a row that the bar would cut at rest: the view ends above
    // that row instead, so at any window size a row shows whole or not at
    // all until the page is scrolled.
    readonly property real cutAtRest: {
        const room = bottomBar.y - flickable.y
        let cut = 0
        for (let i = 0; i < content.children.length; ++i) {
            const row = content.children[i]
            if (row.visible && row.y < room && row.y + row.height > room)
                cut = room - row.y
        }
        return cut
    }

    FlickableType {
        id: flickable

        objectName: "credentialsFlickable"
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        anchors.bottomMargin: root.cutAtRest
        contentHeight: content.implicitHeight + 16

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            spacing: 16

            HeaderType {
                objectName: "credentialsHeader"
                Layout.fillWidth: true
                headerText: qsTr("Configure your server")
                descriptionText: qsTr("You'll need server credentials. Enter the server IP and password")
            }

            TextFieldType {
                id: hostField

                objectName: "hostField"
                Layout.fillWidth: true
                headerText: qsTr("Server IP address [:port]")
                placeholderText: qsTr("255.255.255.255:22")
                textField.onEditingFinished: text = text.trim()
            }

            TextFieldType {
                id: userField

                objectName: "userField"
                Layout.fillWidth: true
                headerText: qsTr("SSH Username")
                placeholderText: "root"
                textField.onEditingFinished: text = text.trim()
            }

            TextFieldType {
                id: secretField

                objectName: "secretField"
                Layout.fillWidth: true
                headerText: qsTr("Password or SSH private key")
                passwordToggle: true
                textField.onEditingFinished: text = text.trim()
            }

            CaptionTextType {
                objectName: "credentialsKeyRequirements"
                Layout.fillWidth: true
                text: qsTr("SSH key requirements: supported key types are ED25519 and RSA in PEM format. Paste the private key, including the BEGIN/END lines. If your key doesn’t work, generate a compatible one")
            }

            ListItemType {
                objectName: "hostingCard"
                Layout.fillWidth: true
                // Apart from the fields: the rows below are help, not input.
                // No more than this, or the row no longer fits whole at the
                // window's first size.
                Layout.topMargin: 8
                // Not in a build that set no hosting-service address.
                visible: GC.isDesktop() && !IsMacOsNeBuild && LanguageUiController.getCurrentHostUrl() !== ""
                text: qsTr("Don't have a server?")
                subtitle: qsTr("Corvane Hosting - VPN servers without complicated settings")
                leadingIconSource: "qrc:/images/controls/corvane.svg"
                onClicked: GC.openLink(LanguageUiController.getCurrentHostUrl())
            }

            ListItemType {
                objectName: "starterGuideCard"
                Layout.fillWidth: true
                // A page of the website: not in a build without one.
                visible: LanguageUiController.getCurrentSiteUrl() !== ""
                text: qsTr("How to run your VPN server")
                subtitle: qsTr("Where to get connection data, step-by-step instructions for buying a VPS")
                leadingIconSource: "qrc:/images/controls/help-circle.svg"
                onClicked: GC.openLink(LanguageUiController.getCurrentSiteUrl("starter-guide"))
            }

            // Under the rows rather than in the bar, which then leaves the
            // rows more room in a small window.
            SmallTextType {
                objectName: "credentialsPrivacyNote"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: CorvaneStyle.color.textTertiary
                text: qsTr("All data you enter will remain strictly confidential and will not be shared or disclosed to the Corvane or any third parties")
            }
        }
    }

    BottomBarType {
        id: bottomBar

        objectName: "credentialsBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ButtonType {
            objectName: "credentialsContinueButton"
            Layout.fillWidth: true
            enabled: root.fieldsAcceptable
            text: qsTr("Continue")
            onClicked: root.proceed()
        }
    }
}
