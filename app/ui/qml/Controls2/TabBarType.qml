import QtQuick
import QtQuick.Controls
import Style 1.0

TabBar {
    id: root

    property int bottomSafeArea: 0

    spacing: 18
    leftPadding: 16
    rightPadding: 16
    topPadding: 4
    bottomPadding: bottomSafeArea > 0 ? bottomSafeArea : 4

    background: Rectangle {
        color: CorvaneStyle.color.bgSurfaceAlt

        Rectangle {
            width: parent.width
            height: 1
            color: CorvaneStyle.color.borderSoft
        }
    }
}
