import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Config"
import "../Controls2"

// The resolvers the tunnel uses when the server's own DNS is not.
PageType {
    id: root

    // A hosted-service server brings its own resolvers.
    readonly property bool isReadOnly: ServersUiController.isDefaultServerFromApi
    // Set while this page writes, when the settings store refuses a change
    // (the controller tells the user).
    property bool refused: false

    Connections {
        target: SettingsController

        function onSaveFailed() {
            root.refused = true
        }
    }

    function reloadFields() {
        primaryDnsField.text = SettingsController.primaryDns
        secondaryDnsField.text = SettingsController.secondaryDns
    }

    function save() {
        if (primaryDnsField.text === "") {
            primaryDnsField.errorText = qsTr("Primary DNS cannot be empty")
            return
        }
        primaryDnsField.errorText = ""
        secondaryDnsField.errorText = ""
        // Only what changed is written: each write tells the tunnel settings.
        refused = false
        if (primaryDnsField.text !== SettingsController.primaryDns)
            SettingsController.primaryDns = primaryDnsField.text
        if (!refused && secondaryDnsField.text !== SettingsController.secondaryDns)
            SettingsController.secondaryDns = secondaryDnsField.text
        if (refused) {
            reloadFields()
            return
        }
        PageController.showNotificationMessage(qsTr("Settings saved"))
    }

    function askToRestoreDefault() {
        Dialogs.askQuestion(qsTr("Restore default DNS settings?"), "", qsTr("Continue"), qsTr("Cancel"), function () {
            const primary = SettingsController.getDefaultPrimaryDns()
            const secondary = SettingsController.getDefaultSecondaryDns()
            root.refused = false
            if (SettingsController.primaryDns !== primary)
                SettingsController.primaryDns = primary
            if (!root.refused && SettingsController.secondaryDns !== secondary)
                SettingsController.secondaryDns = secondary
            root.reloadFields()
            if (!root.refused)
                PageController.showNotificationMessage(qsTr("Settings have been reset"))
        }, function () {})
    }

    Component.onCompleted: {
        reloadFields()
        if (isReadOnly)
            PageController.showNotificationMessage(qsTr("Default server does not support custom DNS"))
    }

    BackButtonType {
        id: backButton

        objectName: "dnsBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        objectName: "dnsFlickable"
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 16

            HeaderType {
                objectName: "dnsHeader"
                Layout.fillWidth: true
                headerText: qsTr("DNS servers")
                descriptionText: qsTr("If CorvaneDNS is not used or installed")
            }

            TextFieldType {
                id: primaryDnsField

                objectName: "primaryDnsField"
                Layout.fillWidth: true
                enabled: !root.isReadOnly
                headerText: qsTr("Primary DNS")
                checkEmptyText: true
                // The one DNS check decides, IPv6 included: the store takes
                // nothing else.
                fieldError: text === "" ? "" : SettingsController.dnsServerError(text)
            }

            TextFieldType {
                id: secondaryDnsField

                objectName: "secondaryDnsField"
                Layout.fillWidth: true
                enabled: !root.isReadOnly
                headerText: qsTr("Secondary DNS")
                // The one DNS check decides, IPv6 included: the store takes
                // nothing else.
                fieldError: text === "" ? "" : SettingsController.dnsServerError(text)
            }

            ButtonType {
                objectName: "restoreDefaultDnsButton"
                Layout.fillWidth: true
                variant: ButtonType.Variant.Secondary
                enabled: !root.isReadOnly
                text: qsTr("Restore default")
                onClicked: root.askToRestoreDefault()
            }

            ButtonType {
                objectName: "saveDnsButton"
                Layout.fillWidth: true
                enabled: !root.isReadOnly && root.fieldsAcceptable
                text: qsTr("Save")
                onClicked: root.save()
            }
        }
    }
}
