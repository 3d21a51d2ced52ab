import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import "../Controls2"

// A connection key typed or pasted on a page of its own.
PageType {
    id: root

    initialFocusItem: keyField.textField

    // This page asked for the recognition that is running.
    property bool isExtracting: false

    function continueWithKey() {
        if (isExtracting)
            return
        isExtracting = true
        PageController.showBusyIndicator(true)
        ImportController.extractConfigFromDataInBackground(keyField.text)
    }

    Connections {
        target: ImportController

        function onExtractionEnded(recognised) {
            if (!root.isExtracting)
                return
            root.isExtracting = false
            PageController.showBusyIndicator(false)
            if (recognised)
                PageController.goToPage(PageEnum.PageSetupWizardViewConfig)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: PageController.safeAreaTopMargin + 8
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 32
        spacing: 16

        BackButtonType {
            objectName: "textKeyBackButton"
            backButtonFunction: () => PageController.closePage()
        }

        HeaderType {

            objectName: "textKeyHeader"
            Layout.fillWidth: true
            headerText: qsTr("Connection key")
            descriptionText: qsTr("A line that starts with vpn://...")
        }

        TextFieldType {
            id: keyField

            objectName: "textKeyField"
            Layout.fillWidth: true
            headerText: qsTr("Key")
            placeholderText: "vpn://"
            buttonText: qsTr("Insert")
            clickedFunc: () => {
                             keyField.textField.selectAll()
                             keyField.textField.paste()
                         }
        }

        Item {
            Layout.fillHeight: true
        }

        ButtonType {
            objectName: "textKeyContinueButton"
            Layout.fillWidth: true
            enabled: keyField.text !== "" && root.fieldsAcceptable
            text: qsTr("Continue")
            onClicked: root.continueWithKey()
        }
    }
}
