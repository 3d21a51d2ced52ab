import QtQuick
import SortFilterProxyModel 0.2
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// One news item: its title and its text, whose links leave through the
// program's link check.
PageType {
    id: root

    property string title
    property string content

    // The item opened from the list: the one row the model marks processed.
    function takeItem() {
        processedNews.invalidate()
        title = processedNews.count > 0 ? processedNews.get(0, "title") : ""
        content = processedNews.count > 0 ? processedNews.get(0, "content") : ""
    }

    Component.onCompleted: takeItem()

    SortFilterProxyModel {
        id: processedNews

        sourceModel: NewsModel
        filters: [
            ValueFilter {
                roleName: "isProcessed"
                value: true
            }
        ]
    }

    Connections {
        target: NewsModel

        function onProcessedIndexChanged() {
            root.takeItem()
        }
    }

    NavigationBarType {
        id: navigationBar

        objectName: "newsDetailNavigationBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        backButtonVisible: true
    }

    FlickableType {
        id: flickable

        objectName: "newsDetailFlickable"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: navigationBar.bottom
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 32

        Column {
            id: column

            x: 16
            y: 8
            width: flickable.width - 32
            spacing: 16

            H1TextType {
                objectName: "newsDetailTitle"
                width: parent.width
                text: root.title
                color: CorvaneStyle.color.textPrimary
                Accessible.role: Accessible.Heading
            }

            BodyTextType {
                id: body

                objectName: "newsDetailBody"
                width: parent.width
                text: root.content
                textFormat: Text.RichText
                onLinkActivated: link => GC.openLink(link)

                MouseArea {
                    objectName: "newsDetailLinkCursor"
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: body.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }
}
