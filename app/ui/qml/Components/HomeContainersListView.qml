import QtQuick
import QtQuick.Controls
import SortFilterProxyModel 0.2
import ContainersModelFilters 1.0
import PageEnum 1.0
import "../Config"
import "../Controls2"

// The protocols of the default server, installed ones first. Choosing an
// installed one makes it the default container; choosing one that is not
// installed opens its installation.
ListViewType {
    id: root

    // Where the rows come from and which of them show; the page sets the
    // filters by the server's access.
    readonly property SortFilterProxyModel proxyModel: proxy

    clip: true

    function defaultContainer() {
        return ServersUiController.serverDefaultContainer(ServersUiController.defaultServerId)
    }

    SortFilterProxyModel {
        id: proxy

        sourceModel: DefaultServerContainersModel
        sorters: RoleSorter {
            roleName: "isInstalled"
            sortOrder: Qt.DescendingOrder
        }
    }

    model: proxy

    delegate: RadioItemType {
        id: row

        required property int index
        required property string name
        required property string description
        required property bool isInstalled

        readonly property int sourceIndex: proxy.mapToSource(index)

        objectName: "homeContainerItem" + sourceIndex
        width: ListView.view ? ListView.view.width : 0
        text: name
        subtitle: description
        maximumLineCount: 6
        focusPolicy: Qt.StrongFocus
        checkable: false
        checked: sourceIndex === root.defaultContainer()

        trailingContent: Component {
            Image {
                visible: !row.isInstalled
                source: "qrc:/images/controls/download.svg"
                sourceSize: Qt.size(24, 24)
            }
        }

        Connections {
            target: ServersUiController

            function onDefaultServerIdChanged() {
                row.checked = Qt.binding(() => row.sourceIndex === root.defaultContainer())
            }
        }

        onClicked: {
            checked = Qt.binding(() => sourceIndex === root.defaultContainer())
            if (!isInstalled) {
                // Installing is not a change of the running tunnel: it is
                // offered even while one is up.
                ServersUiController.setProcessedServerId(ServersUiController.defaultServerId)
                ServersUiController.processedContainerIndex = sourceIndex
                PageController.goToPage(PageEnum.PageSetupWizardProtocolSettings)
                return
            }
            // The default container shapes the tunnel: not while one is up or
            // being set up.
            if (GC.isTunnelUpOrStarting) {
                PageController.showNotificationMessage(
                            ConnectionController.isConnectionInProgress
                            ? qsTr("Unable change protocol while trying to make an active connection")
                            : qsTr("Unable change protocol while there is an active connection"))
                return
            }
            ServersUiController.setDefaultContainer(ServersUiController.defaultServerId, sourceIndex)
        }
    }
}
