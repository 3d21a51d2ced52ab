import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// Scanning a series of QR codes with a camera. This build has no camera
// support, so the frame stays empty and nothing opens the page.
PageType {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: PageController.safeAreaTopMargin + 8
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 32
        spacing: 16

        BackButtonType {
            objectName: "qrReaderBackButton"
            backButtonFunction: () => PageController.closePage()
        }

        BodyTextType {
            Layout.fillWidth: true
            text: qsTr("Point the camera at the QR code and hold for a couple of seconds. ")
        }

        ProgressBarType {
            objectName: "qrReaderProgress"
            Layout.fillWidth: true
            value: 0
        }

        Rectangle {
            objectName: "qrReaderFrame"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 16
            color: CorvaneStyle.color.transparent
            border.width: 2
            border.color: CorvaneStyle.color.borderMedium
        }
    }
}
