import QtQuick
import Style 1.0

Rectangle {
    implicitWidth: 36
    implicitHeight: 5
    radius: 2.5
    color: CorvaneStyle.color.borderMedium
}
