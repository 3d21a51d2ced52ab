import QtQuick

// A QR code drawn pixel for pixel at the size shown: smoothing or a rescaled
// raster would blur the modules and a screenshot of it would no longer decode.
Image {
    id: root

    property int size: 240

    width: size
    height: size
    sourceSize: Qt.size(size, size)
    smooth: false
    mipmap: false
    fillMode: Image.PreserveAspectFit
    Accessible.role: Accessible.Graphic
}
