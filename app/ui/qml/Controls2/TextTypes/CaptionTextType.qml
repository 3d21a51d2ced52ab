import QtQuick
import Style 1.0

BaseTextType {
    font.pixelSize: 12
    font.weight: 400
    font.letterSpacing: 0
    baseLineHeight: 14
    color: CorvaneStyle.color.textTertiary
}
