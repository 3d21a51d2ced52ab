import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0

// The benefits of the selected hosted service, one row each; nothing at all
// when the service lists none.
Pane {
    id: root

    property var benefitsModel
    readonly property int benefitsCount: repeater.count

    visible: benefitsCount > 0
    padding: 16

    background: Rectangle {
        radius: 16
        color: CorvaneStyle.color.bgSurface
    }

    contentItem: ColumnLayout {
        spacing: 16

        Repeater {
            id: repeater

            model: root.benefitsModel

            delegate: BenefitRow {
                required property int index
                required property var model

                objectName: "benefitRow" + index
                Layout.fillWidth: true
                iconSource: model.icon
                title: model.title
                subtitle: model.body
                isLink: model.link === true
            }
        }
    }
}
