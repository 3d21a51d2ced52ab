import QtQuick
import Style 1.0

BaseTextType {
    font.pixelSize: 36
    font.weight: 500
    font.letterSpacing: -1.8
    baseLineHeight: 0
    color: CorvaneStyle.color.textStaticWhite
    wrapMode: Text.NoWrap
}
