import QtQuick
import QtQuick.Layouts
import SortFilterProxyModel 0.2
import PageEnum 1.0
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// The VPN protocols that can be installed on the processed server.
PageType {
    id: root

    SortFilterProxyModel {
        id: protocols

        sourceModel: ContainersModel
        filters: [
            ValueFilter {
                roleName: "isVpnContainer"
                value: true
            },
            ValueFilter {
                roleName: "isSupported"
                value: true
            },
            ValueFilter {
                roleName: "isInstallationAllowed"
                value: true
            },
            ValueFilter {
                roleName: "isUnsupportedContainer"
                value: false
            }
        ]
        sorters: [
            RoleSorter {
                roleName: "installPageOrder"
                sortOrder: Qt.AscendingOrder
            }
        ]
    }

    BackButtonType {
        id: backButton

        objectName: "protocolsBackButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 16 + PageController.safeAreaTopMargin
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    ListViewType {
        id: list

        objectName: "protocolsList"
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: protocols

        header: HeaderType {
            objectName: "protocolsHeader"
            width: list.width - 32
            x: 16
            height: implicitHeight + 16
            headerText: qsTr("VPN protocol")
            descriptionText: qsTr("Choose the one with the highest priority for you. Later, you can install other protocols and additional services, such as DNS proxy and SFTP.")
        }

        delegate: ListItemType {
            required property int index
            required property int dockerContainer
            required property string name
            required property string description

            objectName: "protocolRow" + dockerContainer
            width: list.width
            text: name
            subtitle: description
            maximumLineCount: 6
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            onClicked: {
                ServersUiController.processedContainerIndex = protocols.mapToSource(index)
                PageController.goToPage(PageEnum.PageSetupWizardProtocolSettings)
            }
        }

        footer: Item {
            width: list.width
            height: 16 + PageController.safeAreaBottomMargin
        }
    }
}
