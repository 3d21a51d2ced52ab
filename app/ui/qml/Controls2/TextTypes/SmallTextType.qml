import QtQuick
import Style 1.0

BaseTextType {
    font.pixelSize: 14
    font.weight: 400
    font.letterSpacing: 0
    baseLineHeight: 18
    color: CorvaneStyle.color.textTertiary
}
