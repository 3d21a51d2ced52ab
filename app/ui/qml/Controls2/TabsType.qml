import QtQuick
import QtQuick.Controls

TabBar {
    spacing: 0
    background: null
}
