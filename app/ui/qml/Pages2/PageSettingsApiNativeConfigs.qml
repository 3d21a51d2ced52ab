import QtCore
import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The native configuration files of the hosted service being worked on, one
// per location: issued, issued anew or revoked from its list of locations.
PageType {
    id: root

    readonly property var listModel: ApiConfigsCountryListModel
    property int stickyRevision: 0
    property Item pinnedBlock: null
    property Item searchRow: null
    property real savedOffset: 0
    // The account reload resets the locations and then their files, one
    // refresh right after the other: the offset of the first one is kept.
    property bool restorePending: false

    property string optionsCode
    property string optionsName

    isTabBarHidden: true

    // Issues a file for the location and saves it where the user says.
    function issueConfig(countryCode) {
        let fileName = ""
        if (GC.isMobile()) {
            fileName = countryCode + ".conf"
        } else {
            const documents = SystemController.defaultSaveFolder()
            fileName = SystemController.getFileName(qsTr("Save VadevodIVE config"),
                                                    qsTr("Config files (*") + ".conf" + ")",
                                                    documents + "/" + countryCode, true, ".conf")
        }
        if (fileName === "")
            return
        PageController.showBusyIndicator(true)
        const ok = SubscriptionUiController.exportNativeConfig(ServersUiController.processedServerId, countryCode,
                                                               fileName)
        PageController.showBusyIndicator(false)
        if (ok)
            PageController.showNotificationMessage(qsTr("Config file saved"))
    }

    function revokeConfig(countryCode) {
        const id = ServersUiController.processedServerId
        PageController.showBusyIndicator(true)
        let ok = SubscriptionUiController.revokeNativeConfig(id, countryCode)
        if (ok)
            ok = SubscriptionUiController.getAccountInfo(id, true)
        PageController.showBusyIndicator(false)
        if (ok)
            PageController.showNotificationMessage(qsTr("The config has been revoked"))
    }

    function askRegenerate(countryCode, countryName) {
        Dialogs.askQuestion(qsTr("Generate a new %1 configuration file?").arg(countryName),
                            qsTr("Your previous configuration file will no longer work, and it will not be possible to connect using it"),
                            qsTr("Download"), qsTr("Cancel"),
                            function () {
                                optionsSheet.close()
                                root.issueConfig(countryCode)
                            }, function () {})
    }

    function askRevoke(countryCode, countryName) {
        Dialogs.askQuestion(qsTr("Revoke the current %1 configuration file?").arg(countryName),
                            qsTr("Your previous configuration file will no longer work, and it will not be possible to connect using it"),
                            qsTr("Continue"), qsTr("Cancel"),
                            function () {
                                optionsSheet.close()
                                root.revokeConfig(countryCode)
                            }, function () {})
    }

    function openOptions(countryCode, countryName) {
        optionsCode = countryCode
        optionsName = countryName
        optionsSheet.open()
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

    Component.onCompleted: listModel.applyDefaultState(false)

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

            title: qsTr("Configuration files")

            collapsibleContent: Component {
                BodyTextType {
                    leftPadding: 16
                    rightPadding: 16
                    text: qsTr("For router setup or the CorvaneWG app")
                    color: CorvaneStyle.color.textSecondary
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
                            objectName: "expiredConfigsNotification"
                            Layout.fillWidth: true
                            Layout.topMargin: 24
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            text: qsTr("New configurations are available for some locations. We recommend updating the files")
                            visible: ApiCountryModel.hasExpiredWorkerConfigs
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
            required property bool isIssued
            required property bool isWorkerExpired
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
                subtitle: entry.isWorkerExpired ? qsTr("Update available") : ""
                maximumLineCount: 1
                countryFlagCode: entry.countryImageCode
                favorite: entry.isFavorite
                onClicked: {
                    if (entry.isIssued)
                        root.openOptions(entry.countryCode, entry.countryName)
                    else
                        root.issueConfig(entry.countryCode)
                }
                onFavoriteToggled: root.listModel.toggleFavorite(entry.countryCode)

                IconButtonType {
                    objectName: entry.pooled ? "pooledDownloadButton" : "downloadButton_" + entry.countryCode
                    size: IconButtonType.Size.Small
                    imageSource: "qrc:/images/controls/download.svg"
                    accessibleName: qsTr("Download configuration file")
                    onClicked: {
                        if (entry.isIssued)
                            root.askRegenerate(entry.countryCode, entry.countryName)
                        else
                            root.issueConfig(entry.countryCode)
                    }
                }

                IconButtonType {
                    objectName: entry.pooled ? "pooledOptionsButton" : "optionsButton_" + entry.countryCode
                    size: IconButtonType.Size.Small
                    visible: entry.isIssued
                    imageSource: "qrc:/images/controls/more-vertical.svg"
                    accessibleName: qsTr("Configuration file options")
                    onClicked: root.openOptions(entry.countryCode, entry.countryName)
                }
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

    SheetType {
        id: optionsSheet

        objectName: "configOptionsSheet"

        ColumnLayout {
            width: parent.width
            spacing: 0

            H2TextType {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 8
                text: qsTr("%1 configuration file").arg(root.optionsName)
            }

            ListItemType {
                objectName: "regenerateConfigItem"
                Layout.fillWidth: true
                text: qsTr("Generate a new configuration file")
                subtitle: qsTr("The previously created one will stop working")
                onClicked: root.askRegenerate(root.optionsCode, root.optionsName)
            }

            ListItemType {
                objectName: "revokeConfigItem"
                Layout.fillWidth: true
                Layout.bottomMargin: 24
                showSeparator: false
                text: qsTr("Revoke the current configuration file")
                onClicked: root.askRevoke(root.optionsCode, root.optionsName)
            }
        }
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
