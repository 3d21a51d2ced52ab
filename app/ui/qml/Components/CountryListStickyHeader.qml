import QtQuick

// The header of the region at the top of a scrolled location list, pinned
// under the page header's pinned block; the next region's header pushes it up
// and out under that block as it arrives.
CountrySectionHeader {
    id: root

    required property ListView listView
    // The page's ListPageHeaderType.
    required property Item header
    // The page header's pinned block (search, chips, notification).
    property Item pinnedBlock
    // Raised by the page after each rebuild of the rows.
    property int revision: 0

    // The page header moves its pinned block down by this much to hold it
    // under the top bar once the collapsible part has scrolled away.
    readonly property Item pinnedHolder: pinnedBlock ? pinnedBlock.parent : null
    property var pinnedTranslate: null
    readonly property real pinnedShift: pinnedTranslate ? pinnedTranslate.y : 0
    readonly property bool pinnedBlockStuck: pinnedShift > 0
    // How much of the list's view the pinned block covers from the top.
    readonly property real coveredHeight: header && pinnedHolder
                                          ? Math.max(0, header.y + pinnedHolder.y + pinnedShift
                                                     - listView.contentY + pinnedBlock.height)
                                          : 0
    readonly property real visibleTop: listView.contentY + coveredHeight
    readonly property int topRow: (revision, listView.count, listView.indexAt(listView.width / 2, visibleTop + 1))
    readonly property real pushOffset: {
        revision
        const next = listView.indexAt(listView.width / 2, visibleTop + implicitHeight)
        if (next < 0 || next === topRow || !listModel || !listModel.isSectionHeaderRow(next))
            return 0
        const item = listView.itemAtIndex(next)
        if (!item)
            return 0
        return Math.max(-implicitHeight, Math.min(0, item.y - visibleTop - implicitHeight))
    }

    isPinnedOverlay: true
    sectionKey: listModel && topRow >= 0 ? (revision, listModel.sectionKeyAtRow(topRow)) : ""
    row: listModel && sectionKey !== "" ? (revision, listModel.rowForSectionHeader(sectionKey)) : -1
    // Pushed up, it is cut at the pinned block rather than drawn over it.
    x: listView.x
    y: listView.y + coveredHeight
    width: listView.width
    height: implicitHeight + pushOffset
    contentOffset: pushOffset
    clip: true
    z: 2
    visible: !!listModel && listModel.isGrouped && listModel.hasResults && pinnedBlockStuck && sectionKey !== ""

    // Taken once: the holder's list of transforms does not notify.
    function takePinnedTranslate() {
        pinnedTranslate = pinnedHolder && pinnedHolder.transform.length > 0 ? pinnedHolder.transform[0] : null
    }

    onPinnedHolderChanged: takePinnedTranslate()
    Component.onCompleted: takePinnedTranslate()

    onToggled: key => Qt.callLater(root.revealHeader, key)

    // The header just toggled comes to the top, under the pinned block.
    function revealHeader(key) {
        const at = listModel.rowForSectionHeader(key)
        if (at < 0)
            return
        listView.forceLayout()
        listView.positionViewAtIndex(at, ListView.Beginning)
        const lift = pinnedBlock ? pinnedBlock.height : 0
        if (header)
            listView.contentY = header.clampContentY(listView.contentY - lift)
    }
}
