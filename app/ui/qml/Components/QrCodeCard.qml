import QtQuick
import Style 1.0
import "../Controls2"

// One QR image on a white card, drawn pixel for pixel so a camera, or a
// screenshot, reads it.
Rectangle {
    id: root

    property alias source: image.source

    implicitWidth: 358
    implicitHeight: width - 10
    radius: 16
    color: CorvaneStyle.color.bgStaticWhite

    QrCodeImageType {
        id: image

        objectName: root.objectName !== "" ? root.objectName + "Image" : ""
        anchors.centerIn: parent
        size: Math.max(1, Math.floor(Math.min(root.width, root.height) - 20))
        Accessible.name: qsTr("QR code")
    }
}
