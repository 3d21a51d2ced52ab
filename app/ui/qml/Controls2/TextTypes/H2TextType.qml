import QtQuick
import Style 1.0

BaseTextType {
    font.pixelSize: 24
    font.weight: 500
    font.letterSpacing: 0.4
    baseLineHeight: 36
    color: CorvaneStyle.color.textPrimary
}
