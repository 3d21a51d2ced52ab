import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0

Control {
    id: root

    property var model: []
    property int currentIndex: 0
    property int size: SegmentType.Size.Large
    property bool fill: true

    signal activated(int index)

    padding: 2
    Accessible.role: Accessible.PageTabList
    Accessible.name: model[currentIndex] !== undefined ? String(model[currentIndex]) : ""

    background: Rectangle {
        radius: root.size === SegmentType.Size.Small ? 12 : 16
        color: CorvaneStyle.color.bgSurfaceAlt
    }

    contentItem: RowLayout {
        spacing: 2

        Repeater {
            model: root.model

            SegmentType {
                required property int index
                required property var modelData

                objectName: root.objectName !== "" ? root.objectName + "Segment" + index : ""
                Layout.fillWidth: root.fill
                size: root.size
                text: String(modelData)
                checked: index === root.currentIndex
                onClicked: {
                    root.currentIndex = index
                    root.activated(index)
                }
            }
        }
    }
}
