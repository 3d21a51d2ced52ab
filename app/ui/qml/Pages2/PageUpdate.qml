import QtQuick
import Style 1.0
import UpdateState 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// A newer release: its version, tags and change log, and the one button
// that moves the update on from the state it is in.
PageType {
    id: root

    readonly property bool hasReleaseNotes: UpdateController.description !== ""
                                            || UpdateController.newFeatures.length > 0
                                            || UpdateController.improvements.length > 0
                                            || UpdateController.bugFixes.length > 0
    readonly property int updateState: UpdateController.updateState
    readonly property bool isDownloading: !UpdateController.isStoreUpdate && updateState === UpdateState.Downloading
    readonly property bool isReadyToInstall: !UpdateController.isStoreUpdate && updateState === UpdateState.ReadyToInstall
    readonly property bool isDownloadError: !UpdateController.isStoreUpdate && updateState === UpdateState.DownloadError

    initialFocusItem: updateButton

    function act() {
        if (isReadyToInstall)
            UpdateController.install()
        else if (isDownloadError)
            UpdateController.retry()
        else if (!isDownloading)
            UpdateController.update()
    }

    Connections {
        target: UpdateController

        function onUpdateStateChanged() {
            if (UpdateController.updateState === UpdateState.ReadyToInstall)
                PageController.showNotificationMessage(qsTr("Done. Install the update"))
            else if (UpdateController.updateState === UpdateState.DownloadError)
                PageController.showNotificationMessage(
                            qsTr("The update could not be downloaded. Download it manually from %1")
                            .arg(supportDrawer.siteName))
        }
    }

    NavigationBarType {
        id: navigationBar

        objectName: "updateNavigationBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        backButtonVisible: true
        actions: [
            IconButtonType {
                objectName: "updateSupportButton"
                imageSource: "qrc:/images/controls/headphones.svg"
                accessibleName: qsTr("Support")
                onClicked: supportDrawer.open()
            }
        ]
    }

    FlickableType {
        id: flickable

        objectName: "updateFlickable"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: navigationBar.bottom
        anchors.bottom: updateButton.top
        anchors.bottomMargin: 16
        contentHeight: column.implicitHeight + 16

        // A plain column: each part gets its width before it is first laid
        // out, so wrapped change-log lines measure their height at that width.
        Column {
            id: column

            x: 16
            y: 8
            width: flickable.width - 32
            spacing: 16

            Item {
                id: hero

                objectName: "updateHero"
                width: parent.width
                height: 98
                clip: true

                // A window cut out of the larger picture.
                Item {
                    id: heroPicture

                    anchors.fill: parent

                    Image {
                        x: -0.3827 * hero.width
                        y: -2.4255 * hero.height
                        width: 1.8771 * hero.width
                        height: 5.8577 * hero.height
                        fillMode: Image.Stretch
                        source: "qrc:/images/update/updateHeroDark.jpg"
                    }
                }

                // Rounded corners without an effect: a frame in the page's
                // colour whose inner edge has the radius, so the corners show
                // offscreen as well.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -8
                    radius: 16 + 8
                    color: "transparent"
                    border.width: 8
                    border.color: CorvaneStyle.color.bgBase
                }

                BackdropBlurType {
                    id: versionBadge

                    anchors.centerIn: parent
                    width: versionText.implicitWidth + 26
                    height: 55
                    sourceItem: heroPicture
                    tintColor: CorvaneStyle.color.bgOverlay

                    DisplayTextType {
                        id: versionText

                        objectName: "updateVersion"
                        anchors.centerIn: parent
                        text: "v. " + UpdateController.version
                        color: CorvaneStyle.color.textStaticWhite
                        wrapMode: Text.NoWrap
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 8

                Repeater {
                    model: UpdateController.tags

                    StatusBadgeType {
                        required property string modelData

                        text: modelData
                    }
                }

                SmallTextType {
                    objectName: "updateReleaseInfo"
                    height: UpdateController.tags.length > 0 ? 22 : implicitHeight
                    verticalAlignment: Text.AlignVCenter
                    text: UpdateController.releaseInfoText
                    wrapMode: Text.NoWrap
                }
            }

            H2TextType {
                width: parent.width
                text: qsTr("New version available")
                color: CorvaneStyle.color.textPrimary
                Accessible.role: Accessible.Heading
            }

            BodyTextType {
                objectName: "updateDescription"
                width: parent.width
                text: root.hasReleaseNotes ? UpdateController.description : qsTr("No release notes yet")
                visible: text !== ""
                color: CorvaneStyle.color.textTertiary
            }

            // Shown even when empty: the three headings frame the notes.
            ChangelogSectionType {
                objectName: "updateNewSection"
                width: parent.width
                visible: true
                iconSource: "qrc:/images/update/plus-circle.svg"
                title: qsTr("New")
                items: UpdateController.newFeatures
            }

            ChangelogSectionType {
                objectName: "updateImprovedSection"
                width: parent.width
                visible: true
                iconSource: "qrc:/images/update/arrow-up-circle.svg"
                title: qsTr("Improved")
                items: UpdateController.improvements
            }

            ChangelogSectionType {
                objectName: "updateFixedSection"
                width: parent.width
                visible: true
                iconSource: "qrc:/images/update/wrench.svg"
                title: qsTr("Fixed")
                items: UpdateController.bugFixes
            }
        }
    }

    ButtonType {
        id: updateButton

        objectName: "updateButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: root.isDownloading ? qsTr("Downloading update...")
                                 : root.isReadyToInstall ? qsTr("Install update")
                                                         : root.isDownloadError ? qsTr("Retry") : qsTr("Update app")
        enabled: !root.isDownloading
        loading: root.isDownloading
        leftImageSource: root.isReadyToInstall ? "qrc:/images/update/arrow-down-circle.svg" : ""
        onClicked: root.act()
    }

    UpdateSupportDrawer {
        id: supportDrawer

        objectName: "updateSupportDrawer"
    }
}
