import QtQuick
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The header of one region of a location list: its name, the number of
// locations under it and a chevron that collapses or opens it. Empty and
// invisible without a key.
Item {
    id: root

    property var listModel
    property string sectionKey
    property bool isPinnedOverlay: false
    // -1 when not a list row: the spacing then ignores the neighbours.
    property int row: -1
    // Moves the drawn header up inside its own area (the pinned form being
    // pushed out by the next header).
    property real contentOffset: 0

    signal toggled(string sectionKey)

    readonly property bool hasKey: sectionKey !== "" && !!listModel
    readonly property string regionId: hasKey ? listModel.sectionRegionId(sectionKey) : ""
    readonly property string subregionId: hasKey ? listModel.sectionSubregionId(sectionKey) : ""
    readonly property string subsubregionId: hasKey ? listModel.sectionSubsubregionId(sectionKey) : ""
    readonly property int level: subsubregionId !== "" ? 3 : subregionId !== "" ? 2 : 1
    readonly property string title: level === 3 ? CountryRegionNames.subsubregionName(subsubregionId)
                                                : level === 2 ? CountryRegionNames.subregionName(subregionId)
                                                              : CountryRegionNames.regionName(regionId)
    readonly property int layoutRevision: listModel ? listModel.layoutRevision : 0
    readonly property int count: hasKey ? (layoutRevision, listModel.sectionCount(sectionKey)) : 0
    readonly property bool collapsed: hasKey ? (listModel.collapsedRevision,
                                                listModel.isSectionCollapsed(sectionKey)) : false
    readonly property bool canToggle: hasKey && !listModel.isSearchActive

    readonly property bool underParentHeader: layoutRevision, neighbourDepth(row - 1) > 0
                                              && neighbourDepth(row - 1) < depth(sectionKey)
    readonly property bool aboveChildHeader: layoutRevision, neighbourDepth(row + 1) > depth(sectionKey)
    readonly property int topGap: underParentHeader ? 0 : level === 1 ? 24 : 32
    readonly property int bottomGap: collapsed || aboveChildHeader ? 0 : level === 1 ? 4 : 12

    function depth(key) {
        return key === "" ? 0 : key.split("/").length
    }

    // The depth of the header at that row; 0 when it is no header.
    function neighbourDepth(at) {
        if (!hasKey || row < 0 || !listModel.isSectionHeaderRow(at))
            return 0
        return depth(listModel.sectionKeyAtRow(at))
    }

    function toggle() {
        if (!canToggle)
            return
        listModel.toggleSection(sectionKey)
        toggled(sectionKey)
    }

    objectName: isPinnedOverlay ? "stickySectionHeader" : "sectionHeader_" + sectionKey
    visible: sectionKey !== ""
    implicitWidth: 380
    implicitHeight: visible ? topGap + 32 + bottomGap : 0
    activeFocusOnTab: !isPinnedOverlay && canToggle
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()
    Keys.onSpacePressed: toggle()

    Rectangle {
        width: parent.width
        height: root.implicitHeight
        y: root.contentOffset
        visible: root.isPinnedOverlay
        color: CorvaneStyle.color.bgBase
    }

    Item {
        id: bar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.level === 3 ? 32 : 16
        anchors.rightMargin: 16
        y: root.topGap + root.contentOffset
        height: 32

        BodyTextType {
            id: label

            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: root.level === 1
            text: "%1 · %2".arg(root.title).arg(root.count)
            font.weight: 600
            color: CorvaneStyle.color.textPrimary
            elide: Text.ElideRight
        }

        SmallTextType {
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: root.level !== 1
            text: label.text
            color: CorvaneStyle.color.textSecondary
            elide: Text.ElideRight
        }

        Image {
            id: chevron

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            visible: root.canToggle
            opacity: root.level === 1 ? 1 : 0.7
            source: root.collapsed ? "qrc:/images/controls/chevron-down.svg" : "qrc:/images/controls/chevron-up.svg"
            sourceSize: Qt.size(24, 24)
        }

        FocusRingType {
            target: root
            radius: 12
        }
    }

    MouseArea {
        objectName: root.objectName + "_area"
        anchors.fill: parent
        enabled: root.hasKey
        cursorShape: root.canToggle ? Qt.PointingHandCursor : Qt.ArrowCursor
        // Released within the header: a drag that leaves it is a scroll.
        onClicked: root.toggle()
    }
}
