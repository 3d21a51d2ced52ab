import QtQuick

// A picture drawn in one colour: the opaque parts of `source` (an Image or
// another item that gives a texture, hidden itself) filled with `color`.
ShaderEffect {
    property Item source
    property color color: "transparent"

    fragmentShader: "qrc:/shaders/tint.frag.qsb"
}
