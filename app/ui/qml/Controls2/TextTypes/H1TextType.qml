import QtQuick
import Style 1.0

BaseTextType {
    font.pixelSize: 30
    font.weight: 700
    font.letterSpacing: 0.4
    baseLineHeight: 44
    color: CorvaneStyle.color.textPrimary
}
