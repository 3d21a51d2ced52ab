import QtQuick
import Style 1.0

// One of each kind of thing the pages draw, plainly and at a fade's opacity,
// clipped to a single pixel, and the busy overlay's backdrop of
// `backdropSource`: shown with the window's first frame only. A software
// renderer compiles each way of drawing the first time it meets it, up to a
// tenth of a second each; drawn here, that happens while the window first
// appears instead of at the user's first page change or first wait.
// What counts as a new way is narrow: the backdrop has the busy overlay's
// own size (a texture whose sides are not powers of two is another case),
// and the spinner's turned spokes are drawn one by one, unlike any other
// rounded rectangle.
Item {
    id: root

    property Item backdropSource

    width: 1
    height: 1
    clip: true

    BackdropBlurType {
        width: 96
        height: 96
        sourceItem: root.backdropSource
        radius: 16
        tintColor: CorvaneStyle.color.bgOverlay
    }

    Row {
        Repeater {
            model: [1, 0.999]

            Column {
                required property real modelData

                opacity: modelData

                Rectangle {
                    width: 32
                    height: 16
                    color: CorvaneStyle.color.bgSheet
                }

                Rectangle {
                    width: 32
                    height: 16
                    radius: 8
                    color: CorvaneStyle.color.bgSheet
                    border.width: 1
                    border.color: CorvaneStyle.color.borderSoft
                }

                Text {
                    text: "Aa"
                    color: CorvaneStyle.color.iconDefault
                }

                Image {
                    id: icon

                    source: "qrc:/images/controls/check.svg"
                    sourceSize: Qt.size(16, 16)
                }

                Image {
                    source: "qrc:/images/controls/check.svg"
                    sourceSize: Qt.size(16, 16)
                    smooth: false
                    mipmap: false
                }

                TintedImageType {
                    width: 16
                    height: 16
                    source: icon
                    color: CorvaneStyle.color.iconDefault
                }

                RoundedGlowType {
                    width: 16
                    height: 16
                    glowRadius: 4
                    color: CorvaneStyle.color.shadowLayer2
                    cornerRadius: 8
                }

                LoaderRingType {
                    size: 16
                    running: false
                }

                SpinnerType {
                    size: SpinnerType.Size.Small
                    running: false
                }
            }
        }
    }
}
