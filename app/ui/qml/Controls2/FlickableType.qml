import QtQuick
import QtQuick.Controls

// A page that scrolls only when its content does not fit.
Flickable {
    id: root

    clip: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBarType {}
}
