import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import "../Controls2"

// The first page while no server is stored.
PageType {
    id: root

    initialFocusItem: startButton

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: PageController.safeAreaTopMargin + 16
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 32
        spacing: 16

        Item {
            Layout.fillHeight: true
        }

        Image {
            objectName: "startLogo"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 153
            Layout.preferredHeight: 131
            source: "qrc:/images/corvaneLogo.svg"
            sourceSize: Qt.size(153, 131)
            fillMode: Image.PreserveAspectFit
        }

        Item {
            Layout.fillHeight: true
        }

        ButtonType {
            id: startButton

            objectName: "startButton"
            Layout.fillWidth: true
            text: qsTr("Let's get started")
            onClicked: PageController.goToPage(PageEnum.PageSetupWizardConfigSource)
        }
    }
}
