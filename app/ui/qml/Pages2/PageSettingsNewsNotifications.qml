import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import PageEnum 1.0
import Style 1.0
import "../Config"
import "../Controls2"

// The hosted service's news, newest first as the model orders them.
PageType {
    id: root

    initialFocusItem: newsList

    function openItem(index) {
        // Read as soon as it is opened, whatever the detail page does next.
        NewsModel.markAsRead(index)
        NewsModel.processedIndex = index
        PageController.goToPage(PageEnum.PageSettingsNewsDetail)
    }

    NavigationBarType {
        id: navigationBar

        objectName: "newsNavigationBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        backButtonVisible: true
    }

    ListViewType {
        id: newsList

        objectName: "newsList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: navigationBar.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        activeFocusOnTab: true
        model: NewsModel

        header: HeaderType {
            objectName: "newsHeader"
            width: newsList.width
            height: implicitHeight + 16
            headerText: qsTr("News & Notifications")
        }

        delegate: ListItemType {
            id: newsRow

            required property int index
            required property string title
            required property var timestamp
            required property bool read

            objectName: "newsRow" + index
            width: ListView.view.width
            text: title
            subtitle: Qt.formatDateTime(timestamp, "dd.MM.yyyy HH:mm")
            trailingIconSource: "qrc:/images/controls/chevron-right.svg"
            trailingContent: read ? null : unreadDot
            onClicked: root.openItem(index)

            Component {
                id: unreadDot

                IconImage {
                    objectName: "newsRowUnread"
                    source: "qrc:/images/controls/unread-dot.svg"
                    sourceSize: Qt.size(8, 8)
                    color: CorvaneStyle.color.accentLight
                }
            }
        }
    }
}
