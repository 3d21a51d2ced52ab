import QtQuick
import QtQuick.Controls
import Style 1.0

// Covers the window while something the user waits for is under way.
Popup {
    id: root

    property Item blurSource

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 96
    height: 96
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    Overlay.modal: Rectangle {
        color: CorvaneStyle.color.bgOverlay
    }

    background: Item {
        BackdropBlurType {
            anchors.fill: parent
            sourceItem: root.blurSource
            radius: 16
            tintColor: CorvaneStyle.color.bgOverlay
        }

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: root.blurSource ? "transparent" : CorvaneStyle.color.bgSheet
        }
    }

    contentItem: Item {
        SpinnerType {
            anchors.centerIn: parent
            size: SpinnerType.Size.Medium
        }
    }
}
