import QtQuick
import "../Controls2"

// The star of a location row.
IconButtonType {
    property bool favorite: false

    size: IconButtonType.Size.Small
    imageSource: favorite ? "qrc:/images/controls/star-filled.svg" : "qrc:/images/controls/star.svg"
    accessibleName: favorite ? qsTr("Remove from favorites") : qsTr("Add to favorites")
}
