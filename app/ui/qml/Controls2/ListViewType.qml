import QtQuick
import QtQuick.Controls

// A list that scrolls only when its rows do not all fit.
ListView {
    id: root

    clip: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBarType {}
}
