import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The premium service of the hosted VPN service: its plans, what it gives,
// the terms, and the road to a trial or a purchase.
PageType {
    id: root

    property int selectedPlanIndex: ApiSubscriptionPlansModel.recommendedRowIndex()
    property bool plansExpanded: false
    property string serviceName
    property string serviceDescription
    readonly property var currentPlan: {
        planRepeater.count // re-read when the plans change
        return ApiSubscriptionPlansModel.planAt(selectedPlanIndex)
    }
    readonly property bool anyPlanHasFreeTrial: {
        planRepeater.count
        return ApiSubscriptionPlansModel.hasAnyFreeTrial()
    }
    readonly property bool hasPlan: currentPlan !== undefined && currentPlan !== null
                                    && Object.keys(currentPlan).length > 0
    readonly property bool planHasFreeTrial: hasPlan && currentPlan.hasFreeTrial === true

    // Only the store builds of other platforms sell inside the program.
    readonly property bool isStorePurchase: Qt.platform.os === "ios" || IsMacOsNeBuild || IsPlayBuild

    initialFocusItem: backButton.button

    Component.onCompleted: {
        serviceName = ApiServicesModel.getSelectedServiceData("name") || ""
        serviceDescription = ApiServicesModel.getSelectedServiceData("serviceDescription") || ""
    }

    function buttonText() {
        if (!hasPlan)
            return qsTr("Continue")
        if (planHasFreeTrial)
            return qsTr("Start %n-day free trial", "", currentPlan.trialDays)
        return qsTr("Subscribe — %1 for %2").arg(currentPlan.billingPeriod).arg(currentPlan.priceLabel)
    }

    function proceed() {
        if (!hasPlan)
            return
        if (currentPlan.isTrial) {
            PageController.goToPage(PageEnum.PageSetupWizardApiTrialEmail)
            return
        }
        if (isStorePurchase) {
            PageController.showBusyIndicator(true)
            SubscriptionUiController.importPremiumFromStore(currentPlan.storeProductId)
            PageController.showBusyIndicator(false)
            return
        }
        if (!currentPlan.checkoutUrl)
            return
        GC.openLink(currentPlan.checkoutUrl)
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
        anchors.bottom: purchaseButton.top
        anchors.bottomMargin: 8
        contentHeight: content.implicitHeight + 16

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            spacing: 12

            HeaderType {
                objectName: "premiumHeader"
                Layout.fillWidth: true
                headerText: root.serviceName
                descriptionText: root.serviceDescription
            }

            StatusBadgeType {
                objectName: "trialBadge"
                visible: root.planHasFreeTrial
                variant: StatusBadgeType.Variant.Success
                text: root.planHasFreeTrial ? qsTr("Try free for %n day(s)", "", root.currentPlan.trialDays) : ""
            }

            Repeater {
                id: planRepeater

                model: ApiSubscriptionPlansModel

                delegate: PurchaseOptionType {
                    id: option

                    required property int index
                    required property var model

                    // With a free trial on offer, the list stays folded to the chosen plan.
                    readonly property bool shown: !root.anyPlanHasFreeTrial || root.plansExpanded
                                                  || index === root.selectedPlanIndex

                    objectName: "planOption" + index
                    Layout.fillWidth: true
                    Layout.preferredHeight: shown ? implicitHeight : 0
                    visible: shown
                    checked: index === root.selectedPlanIndex
                    text: model.billingPeriod
                    trailingText: model.priceLabel
                    subtitle: model.subtitle
                    badgeText: model.recommended ? qsTr("Recommended") : ""
                    onClicked: {
                        root.selectedPlanIndex = index
                        root.plansExpanded = false
                        checked = Qt.binding(function () {
                            return option.index === root.selectedPlanIndex
                        })
                    }
                }
            }

            LinkButtonType {
                objectName: "changePlanLink"
                visible: root.anyPlanHasFreeTrial && !root.plansExpanded && planRepeater.count > 1
                text: qsTr("Change plan")
                onClicked: root.plansExpanded = true
            }

            CaptionTextType {
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: benefits.benefitsCount > 0
                text: qsTr("Premium features")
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
        id: purchaseButton

        objectName: "purchaseButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: root.buttonText()
        onClicked: root.proceed()
    }
}
