import QtQuick
import "qrc:/ui/qml/Controls2"

// One of each of the kit's shader effects on black, at known places.
Rectangle {
    width: 240
    height: 120
    color: "black"

    // What the backdrop shows: a white square behind it, covered by black,
    // so that white shows only where the backdrop draws it.
    Rectangle {
        id: backdropSource

        anchors.fill: parent
        color: "black"

        Rectangle {
            x: 150
            y: 20
            width: 80
            height: 80
            color: "white"
        }
    }

    Rectangle {
        x: 150
        y: 20
        width: 80
        height: 80
        color: "black"
    }

    Image {
        id: icon

        x: 10
        y: 36
        width: 48
        height: 48
        source: "qrc:/images/controls/check.svg"
        sourceSize: Qt.size(48, 48)
        visible: false
    }

    TintedImageType {
        objectName: "tinted"
        x: 10
        y: 36
        width: 48
        height: 48
        source: icon
        color: "#ff0000"
    }

    RoundedGlowType {
        objectName: "glow"
        x: 80
        y: 40
        width: 40
        height: 40
        glowRadius: 12
        cornerRadius: 12
        color: "#00ff00"
    }

    BackdropBlurType {
        objectName: "backdrop"
        x: 150
        y: 20
        width: 80
        height: 80
        sourceItem: backdropSource
        downscale: 1
        radius: 24
    }
}
