import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The server location of the hosted service being worked on, chosen from its
// grouped, searchable list of locations.
PageType {
    id: root

    readonly property var listModel: ApiCountryListModel
    property int stickyRevision: 0
    property Item pinnedBlock: null
    property Item searchRow: null
    property real savedOffset: 0
    // The account reload resets the locations and then their files, one
    // refresh right after the other: the offset of the first one is kept.
    property bool restorePending: false

    property bool isSubscriptionExpired: false
    property bool isSubscriptionExpiringSoon: false
    property bool isRenewalAvailable: false
    property bool isInAppPurchase: false

    isTabBarHidden: true

    function refreshSubscriptionState() {
        const id = ServersUiController.processedServerId
        isSubscriptionExpired = ServersUiController.isServerSubscriptionExpired(id)
        isSubscriptionExpiringSoon = ServersUiController.isServerSubscriptionExpiringSoon(id)
        isRenewalAvailable = !!ApiAccountInfoModel.data("isSubscriptionRenewalAvailable")
        isInAppPurchase = !!ApiAccountInfoModel.data("isInAppPurchase")
    }

    function chooseLocation(countryCode, sourceCountryName) {
        if (GC.isTunnelUpOrStarting) {
            PageController.showNotificationMessage(ConnectionController.isConnectionInProgress
                ? qsTr("Unable change server location while trying to make an active connection")
                : qsTr("Unable change server location while there is an active connection"))
            return
        }
        if (countryCode === ApiCountryModel.currentCountryCode)
            return
        PageController.showBusyIndicator(true)
        SubscriptionUiController.updateServiceFromGateway(ServersUiController.processedServerId, countryCode,
                                                          sourceCountryName)
        PageController.showBusyIndicator(false)
    }

    function openServerInfo() {
        PageController.showBusyIndicator(true)
        const ok = SubscriptionUiController.getAccountInfo(ServersUiController.processedServerId, false)
        PageController.showBusyIndicator(false)
        if (ok)
            PageController.goToPage(PageEnum.PageSettingsApiServerInfo)
    }

    // The current location in the middle of what the pinned block leaves visible.
    function positionOnCurrentLocation() {
        const at = listModel.rowForCountryCode(ApiCountryModel.currentCountryCode)
        if (at < 0)
            return
        list.forceLayout()
        list.positionViewAtIndex(at, ListView.Center)
        const lift = pinnedBlock ? pinnedBlock.height / 2 : 0
        if (list.headerItem)
            list.contentY = list.headerItem.clampContentY(list.contentY - lift)
    }

    function restoreOffset() {
        restorePending = false
        // Twice: the rows laid out at the new place can move the origin.
        for (let pass = 0; pass < 2; ++pass) {
            list.forceLayout()
            const bottom = Math.max(0, list.contentHeight - list.height)
            list.contentY = list.originY + Math.min(savedOffset, bottom)
        }
    }

    Component.onCompleted: {
        refreshSubscriptionState()
        listModel.applyDefaultState(true)
    }

    Connections {
        target: ServersUiController

        function onProcessedServerIdChanged() {
            root.refreshSubscriptionState()
        }
    }

    Connections {
        target: ApiAccountInfoModel

        function onModelReset() {
            root.refreshSubscriptionState()
        }
    }

    Connections {
        target: root.listModel

        function onLayoutRebuilt() {
            Qt.callLater(function () {
                list.forceLayout()
                root.stickyRevision++
            })
        }

        function onSourceAboutToRefresh() {
            if (!root.restorePending)
                root.savedOffset = list.contentY - list.originY
        }

        function onSourceRefreshed() {
            root.restorePending = true
            Qt.callLater(root.restoreOffset)
        }

        function onFavoritesLimitExceeded() {
            favoritesSnackbar.show(qsTr("You already have %1 locations in favorites. Remove one")
                                   .arg(root.listModel.favoritesLimit), qsTr("Show"))
        }

        function onPositionRequested(row) {
            Qt.callLater(root.positionOnCurrentLocation)
        }
    }

    Item {
        id: topBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56

        BackButtonType {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        IconButtonType {
            objectName: "serverInfoButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            imageSource: "qrc:/images/controls/settings.svg"
            accessibleName: qsTr("Service information")
            onClicked: root.openServerInfo()
        }
    }

    ListViewType {
        id: list

        objectName: "countryList"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: root.listModel
        reuseItems: true
        // No current row: a current row would take the focus from the search
        // field at every rebuild.
        currentIndex: -1
        keyNavigationEnabled: false
        bottomMargin: root.searchRow && root.searchRow.searchField.activeFocus ? 0 : PageController.imeHeight

        header: ListPageHeaderType {
            width: list.width
            listView: list
            // Above the rows, which scroll under the pinned block.
            z: 3

            collapsibleContent: Component {
                Item {
                    readonly property bool shown: root.isSubscriptionExpired || root.isSubscriptionExpiringSoon

                    implicitHeight: shown ? subscriptionColumn.implicitHeight : 0
                    visible: shown

                    ColumnLayout {
                        id: subscriptionColumn

                        anchors.left: parent.left
                        anchors.right: parent.right
                        spacing: 8

                        BodyTextType {
                            objectName: "subscriptionStateText"
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            text: root.isSubscriptionExpired ? qsTr("Subscription expired")
                                                             : qsTr("Subscription expiring soon")
                            color: root.isSubscriptionExpired ? CorvaneStyle.color.statusDestructive
                                                              : CorvaneStyle.color.accentDefault
                        }

                        ButtonType {
                            objectName: "renewSubscriptionButton"
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            visible: root.isRenewalAvailable && !root.isInAppPurchase
                            text: qsTr("Renew subscription")
                            onClicked: SubscriptionUiController.getRenewalLink(ServersUiController.processedServerId)
                        }
                    }
                }
            }

            pinnedContent: Component {
                Rectangle {
                    id: pinned

                    implicitHeight: pinnedColumn.implicitHeight
                    color: CorvaneStyle.color.bgBase
                    Component.onCompleted: {
                        root.pinnedBlock = pinned
                        root.searchRow = search
                    }

                    ColumnLayout {
                        id: pinnedColumn

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        spacing: 0

                        CountrySearchRow {
                            id: search

                            Layout.fillWidth: true
                            listModel: root.listModel
                            onSortRequested: sortDrawer.open()
                        }

                        CountryUseCaseChips {
                            Layout.fillWidth: true
                            Layout.topMargin: visible ? 12 : 0
                            Layout.preferredHeight: implicitHeight
                            listModel: root.listModel
                        }

                        NotificationType {
                            objectName: "useCaseNotification"
                            Layout.fillWidth: true
                            Layout.topMargin: 24
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            text: CountryRegionNames.useCaseBanner(root.listModel.activeUseCaseId)
                            visible: text !== ""
                        }

                        Item {
                            Layout.preferredHeight: root.listModel.isGrouped ? 0 : 24
                        }
                    }
                }
            }
        }

        footer: Item {
            width: list.width
            height: 16 + PageController.safeAreaBottomMargin
        }

        delegate: Item {
            id: entry

            required property int index
            required property string rowType
            required property string sectionKey
            required property string countryName
            required property string sourceCountryName
            required property string countryCode
            required property string countryImageCode
            required property bool isCurrent
            required property bool isFavorite

            readonly property bool isSection: rowType === "section"
            // A row waiting in the reuse pool keeps its last values; it must
            // not answer to the name of a row on screen.
            property bool pooled: false

            ListView.onPooled: pooled = true
            ListView.onReused: pooled = false

            width: list.width
            height: isSection ? sectionHeader.height : countryRow.height

            CountrySectionHeader {
                id: sectionHeader

                width: parent.width
                listModel: root.listModel
                sectionKey: entry.isSection && !entry.pooled ? entry.sectionKey : ""
                row: entry.isSection ? entry.index : -1
            }

            CountryListItem {
                id: countryRow

                objectName: entry.pooled ? "pooledCountryRow" : "countryRow_" + entry.countryCode
                x: 16
                width: parent.width - 32
                visible: !entry.isSection
                height: visible ? implicitHeight : 0
                text: entry.countryName
                countryFlagCode: entry.countryImageCode
                favorite: entry.isFavorite
                highlighted: entry.isCurrent
                onClicked: root.chooseLocation(entry.countryCode, entry.sourceCountryName)
                onFavoriteToggled: root.listModel.toggleFavorite(entry.countryCode)
            }
        }
    }

    CountryListStickyHeader {
        listModel: root.listModel
        listView: list
        header: list.headerItem
        pinnedBlock: root.pinnedBlock
        revision: root.stickyRevision
    }

    CountriesEmptyState {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        y: {
            list.contentY
            const bottom = root.pinnedBlock ? root.pinnedBlock.mapToItem(root, 0, root.pinnedBlock.height).y : list.y
            return bottom + 32
        }
        visible: !root.listModel.hasResults
        isSearchResult: root.listModel.isSearchActive
        categoryName: root.listModel.activeUseCaseId !== "all"
                      ? CountryRegionNames.useCaseName(root.listModel, root.listModel.activeUseCaseId) : ""
        onShowAllRequested: {
            if (root.searchRow)
                root.searchRow.searchField.clear()
            root.listModel.activeUseCaseId = "all"
        }
    }

    SortCountriesDrawer {
        id: sortDrawer

        listModel: root.listModel
    }

    SnackbarType {
        id: favoritesSnackbar

        objectName: "favoritesLimitSnackbar"
        duration: 3000
        onActionTriggered: {
            root.listModel.activeUseCaseId = "favorites"
            close()
        }
    }
}
