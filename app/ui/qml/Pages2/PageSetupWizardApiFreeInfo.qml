import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// A service of the hosted VPN service that costs nothing: what it gives, the
// terms, and the import.
PageType {
    id: root

    property string serviceName
    property string serviceDescription

    initialFocusItem: backButton.button

    Component.onCompleted: {
        serviceName = ApiServicesModel.getSelectedServiceData("name") || ""
        serviceDescription = ApiServicesModel.getSelectedServiceData("serviceDescription") || ""
    }

    function importService() {
        PageController.showBusyIndicator(true)
        const imported = SubscriptionUiController.importFreeFromGateway()
        PageController.showBusyIndicator(false)
        if (imported)
            return // the start page goes home on the finished import
        if (SubscriptionUiController.isCaptchaAwaitingUser())
            return // the captcha dialog is open
        GC.openLink(ApiServicesModel.getStoreEndpoint())
        PageController.closePage()
        PageController.closePage()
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

    FlickableType {
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: continueButton.top
        anchors.bottomMargin: 8
        contentHeight: content.implicitHeight + 16

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            spacing: 16

            HeaderType {
                objectName: "freeHeader"
                Layout.fillWidth: true
                headerText: root.serviceName
                descriptionText: root.serviceDescription
            }

            CaptionTextType {
                Layout.fillWidth: true
                visible: benefits.benefitsCount > 0
                text: qsTr("Free features")
            }

            BenefitsPanel {
                id: benefits

                objectName: "benefitsPanel"
                Layout.fillWidth: true
                benefitsModel: ApiBenefitsModel
            }

            TermsAndPrivacyText {
                objectName: "termsText"
                Layout.fillWidth: true
                termsUrl: ApiServicesModel.getSelectedServiceData("termsOfUseUrl") || ""
                privacyUrl: ApiServicesModel.getSelectedServiceData("privacyPolicyUrl") || ""
            }
        }
    }

    ButtonType {
        id: continueButton

        objectName: "continueButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: qsTr("Continue")
        onClicked: root.importService()
    }
}
