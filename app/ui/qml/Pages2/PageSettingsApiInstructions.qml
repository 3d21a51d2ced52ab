import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// Where the documentation shows how to use the service on other systems.
PageType {
    id: root

    initialFocusItem: backButton.button

    BackButtonType {
        id: backButton

        objectName: "backButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 8
        anchors.leftMargin: 8
        backButtonFunction: function () {
            PageController.closePage()
        }
    }

    FlickableType {
        anchors.top: backButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 32

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            spacing: 16

            HeaderType {
                objectName: "instructionsHeader"
                Layout.fillWidth: true
                headerText: qsTr("How to connect on another device")
                descriptionText: qsTr("Setup guides on the Corvane website")
            }

            ListGroupType {
                Layout.fillWidth: true

                Repeater {
                    model: [
                        { "key": "windows", "title": qsTr("Windows"), "path": qsTr("documentation/instructions/connect-corvane-premium#windows") },
                        { "key": "macos", "title": qsTr("macOS"), "path": qsTr("documentation/instructions/connect-corvane-premium#macos") },
                        { "key": "android", "title": qsTr("Android"), "path": qsTr("documentation/instructions/connect-corvane-premium#android") },
                        { "key": "androidtv", "title": qsTr("AndroidTV"), "path": qsTr("documentation/instructions/android_tv_connect/") },
                        { "key": "ios", "title": qsTr("iOS"), "path": qsTr("documentation/instructions/connect-corvane-premium#ios") },
                        { "key": "linux", "title": qsTr("Linux"), "path": qsTr("documentation/instructions/connect-corvane-premium#linux") },
                        { "key": "routers", "title": qsTr("Routers"), "path": qsTr("documentation/instructions/connect-corvane-premium#routers") }
                    ]

                    delegate: ListItemType {
                        required property int index
                        required property var modelData

                        objectName: "guideRow_" + modelData.key
                        Layout.fillWidth: true
                        showSeparator: index < 6
                        text: modelData.title
                        trailingIconSource: "qrc:/images/controls/external-link.svg"
                        onClicked: GC.openLink(LanguageUiController.getCurrentDocsUrl(modelData.path))
                    }
                }
            }
        }
    }
}
