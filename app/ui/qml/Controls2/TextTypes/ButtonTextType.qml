import QtQuick
import Style 1.0

BaseTextType {
    font.pixelSize: 16
    font.weight: 600
    font.letterSpacing: -0.4
    baseLineHeight: 24
    color: CorvaneStyle.color.textSecondary
}
