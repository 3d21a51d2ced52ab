import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// The Tor web site of the processed server: its onion address and how to
// reach it.
PageType {
    id: root

    Connections {
        target: InstallController

        function onUpdateContainerFinished() {
            PageController.showNotificationMessage(qsTr("Settings updated successfully"))
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8

        BackButtonType {
            objectName: "torBack"
            Layout.leftMargin: 8
            backButtonFunction: function () {
                PageController.closePage()
            }
        }

        FlickableType {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight

            ColumnLayout {
                id: content

                width: parent.width
                spacing: 16

                HeaderType {
                    objectName: "torHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    headerText: qsTr("Tor website settings")
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 8
                    spacing: 8

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        CaptionTextType {
                            Layout.fillWidth: true
                            text: qsTr("Website address")
                        }

                        BodyTextType {
                            objectName: "torSiteAddress"
                            Layout.fillWidth: true
                            wrapMode: Text.WrapAnywhere
                            color: CorvaneStyle.color.textAccent
                            text: TorConfigModel.site
                        }
                    }

                    IconButtonType {
                        objectName: "torSiteCopyButton"
                        imageSource: "qrc:/images/controls/copy.svg"
                        accessibleName: qsTr("Website address")
                        onClicked: {
                            GC.copyToClipBoard(TorConfigModel.site)
                            PageController.showNotificationMessage(qsTr("Copied"))
                        }
                    }
                }

                BodyTextType {
                    objectName: "torBrowserText"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    textFormat: Text.StyledText
                    linkColor: CorvaneStyle.color.textAccent
                    text: qsTr("Use <a href=\"%1\">Tor Browser</a> to open this address.").arg(LanguageUiController.getTorBrowserUrl())
                    onLinkActivated: link => GC.openLink(link)

                    HoverHandler {
                        cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }

                BodyTextType {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    text: qsTr("After creating your onion site, it takes a few minutes for the Tor network to make it available for use.")
                }

                BodyTextType {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 24
                    text: qsTr("When configuring WordPress set the this onion address as domain.")
                }
            }
        }
    }
}
