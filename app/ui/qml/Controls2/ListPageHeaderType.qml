import QtQuick
import QtQuick.Layouts
import "TextTypes"

// The header of a list page, scrolled with the list: a title, content that
// fades as the list scrolls over it, and content pinned under the top bar.
Item {
    id: root

    property Flickable listView
    property string title
    property Component collapsibleContent
    property Component pinnedContent
    property list<Item> navigationButtons
    readonly property real scrolled: listView ? listView.contentY - listView.originY : 0
    property bool wasAtTop: true

    implicitWidth: 380
    implicitHeight: column.implicitHeight

    // The list's content position, kept inside what it can show.
    function clampContentY(value) {
        if (!listView)
            return value
        const top = listView.originY
        const bottom = Math.max(top, listView.originY + listView.contentHeight - listView.height)
        return Math.max(top, Math.min(value, bottom))
    }

    // A header that grows while the list shows its top would push the first
    // rows down out of sight; the list stays at its top instead.
    function keepAtTop() {
        if (listView && wasAtTop)
            listView.contentY = listView.originY
    }

    onImplicitHeightChanged: keepAtTop()

    Connections {
        target: root.listView

        function onContentYChanged() {
            root.wasAtTop = root.scrolled <= 0
        }
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        Row {
            Layout.alignment: Qt.AlignRight
            visible: root.navigationButtons.length > 0
            spacing: 4
            children: root.navigationButtons
        }

        H1TextType {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            visible: text !== ""
            text: root.title
            Accessible.role: Accessible.Heading
        }

        Loader {
            id: collapsible

            Layout.fillWidth: true
            sourceComponent: root.collapsibleContent
            opacity: height > 0 ? Math.max(0, 1 - root.scrolled / height) : 1
        }

        Loader {
            Layout.fillWidth: true
            sourceComponent: root.pinnedContent
            // Stays under the top bar once the list has scrolled past it.
            transform: Translate {
                y: Math.max(0, root.scrolled - collapsible.y - collapsible.height)
            }
            z: 1
        }
    }
}
