import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import PageEnum 1.0
import ContainerProps 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The automatic setup (one container chosen for the user) or the way to a
// protocol of one's own.
PageType {
    id: root

    property bool isEasySetup: true
    property int dockerContainer
    property int containerDefaultPort
    property int containerDefaultTransportProto

    // The connect button found nothing installed: the server is kept as it is,
    // so "Skip setup" has no sense here. The flag holds for this visit only.
    readonly property bool isSkipHidden: isTriggeredByConnectButton
    property bool isTriggeredByConnectButton: false

    function selectContainer(container) {
        isEasySetup = true
        dockerContainer = container
        const protocol = ContainerProps.defaultProtocol(container)
        containerDefaultPort = InstallController.getPortForInstall(protocol)
        containerDefaultTransportProto = InstallController.defaultTransportProto(protocol)
    }

    function proceed() {
        if (!isEasySetup) {
            PageController.goToPage(PageEnum.PageSetupWizardProtocols)
            return
        }
        ServersUiController.processedContainerIndex = dockerContainer
        PageController.goToPage(PageEnum.PageSetupWizardInstalling)
        InstallController.install(dockerContainer, containerDefaultPort, containerDefaultTransportProto,
                                  ServersUiController.processedServerId)
    }

    // The button hides at once; the flag goes on the next turn of the loop,
    // after whoever pushed this page has finished with it.
    Component.onCompleted: {
        if (PageController.isTriggeredByConnectButton()) {
            isTriggeredByConnectButton = true
            Qt.callLater(function () {
                PageController.setTriggeredByConnectButton(false)
            })
        }
    }

    SortFilterProxyModel {
        id: easyContainers

        sourceModel: ContainersModel
        filters: [
            ValueFilter {
                roleName: "isEasySetupContainer"
                value: true
            }
        ]
        sorters: [
            RoleSorter {
                roleName: "easySetupOrder"
                sortOrder: Qt.DescendingOrder
            }
        ]
    }

    ButtonGroup {
        id: choices
    }

    BackButtonType {
        id: backButton

        objectName: "easyBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 16 + PageController.safeAreaTopMargin
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentHeight: content.implicitHeight + 16

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            spacing: 0

            HeaderType {
                objectName: "easyHeader"
                Layout.fillWidth: true
                Layout.bottomMargin: 16
                headerText: qsTr("Choose Installation Type")
            }

            Repeater {
                model: easyContainers

                SelectableListItemType {
                    required property int index
                    required property int dockerContainer
                    required property string easySetupHeader
                    required property string easySetupDescription

                    objectName: "easySetupRow" + dockerContainer
                    Layout.fillWidth: true
                    ButtonGroup.group: choices
                    text: easySetupHeader
                    subtitle: easySetupDescription
                    showSeparator: index > 0
                    checked: root.isEasySetup && root.dockerContainer === dockerContainer
                    onClicked: root.selectContainer(dockerContainer)
                    Component.onCompleted: {
                        if (index === 0)
                            root.selectContainer(dockerContainer)
                    }
                }
            }

            SelectableListItemType {
                objectName: "easySetupManualRow"
                Layout.fillWidth: true
                ButtonGroup.group: choices
                text: qsTr("Manual")
                subtitle: qsTr("Choose a VPN protocol")
                checked: !root.isEasySetup
                onClicked: root.isEasySetup = false
            }
        }
    }

    BottomBarType {
        id: bottomBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ButtonType {
            objectName: "easyContinueButton"
            Layout.fillWidth: true
            text: qsTr("Continue")
            onClicked: root.proceed()
        }

        ButtonType {
            objectName: "easySkipButton"
            Layout.fillWidth: true
            visible: !root.isSkipHidden
            variant: ButtonType.Variant.Secondary
            text: qsTr("Skip setup")
            onClicked: {
                PageController.goToPage(PageEnum.PageSetupWizardInstalling)
                InstallController.addEmptyServer()
            }
        }
    }
}
