import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import SortFilterProxyModel 0.2
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The services of the hosted VPN service, one card each, cheapest road last.
PageType {
    id: root

    initialFocusItem: backButton.button

    SortFilterProxyModel {
        id: servicesProxy

        sourceModel: ApiServicesModel
        sorters: RoleSorter {
            roleName: "order"
            sortOrder: Qt.AscendingOrder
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

    FlickableType {
        id: flickable

        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            spacing: 12

            HeaderType {
                objectName: "servicesHeader"
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                headerText: qsTr("VPN by Corvane")
                descriptionText: qsTr("Choose a VPN service that suits your needs.")
            }

            Repeater {
                model: servicesProxy

                delegate: BasicCardType {
                    id: card

                    required property int index
                    required property var model

                    // A premium service that offers no plan cannot be taken here.
                    readonly property bool shown: !(model.isPremium && !model.hasSubscriptionPlans)

                    objectName: "serviceCard" + index
                    Layout.fillWidth: true
                    Layout.preferredHeight: shown ? implicitHeight : 0
                    visible: shown
                    enabled: model.isServiceAvailable
                    muted: !model.isServiceAvailable
                    text: model.name
                    subtitle: model.cardDescription
                    footnote: model.price
                    badgeText: model.showRecommended && model.isServiceAvailable ? qsTr("Recommended") : ""

                    onClicked: {
                        ApiServicesModel.setServiceIndex(servicesProxy.mapToSource(card.index))
                        if (ApiServicesModel.getSelectedServiceType() === "corvane-premium")
                            PageController.goToPage(PageEnum.PageSetupWizardApiPremiumInfo)
                        else
                            PageController.goToPage(PageEnum.PageSetupWizardApiFreeInfo)
                    }
                }
            }
        }
    }
}
