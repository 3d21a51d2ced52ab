import QtQuick
import QtQuick.Controls
import Style 1.0

ProgressBar {
    id: root

    implicitWidth: 320
    implicitHeight: 4
    Accessible.role: Accessible.ProgressBar

    background: Rectangle {
        radius: 2
        color: CorvaneStyle.color.bgControlTrack
    }

    contentItem: Item {
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: CorvaneStyle.color.accentDefault
        }
    }
}
