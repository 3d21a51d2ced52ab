import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Controls2"

// One stored server in the servers sheet: chosen as the default by a click,
// its information opened by the settings icon.
RadioItemType {
    id: root

    property bool subscriptionExpired: false
    property bool subscriptionExpiringSoon: false
    property string descriptionText
    property bool outdatedWarning: false

    signal settingsRequested

    // A row is chosen from the keyboard too.
    focusPolicy: Qt.StrongFocus

    subtitle: subscriptionExpired ? qsTr("Subscription expired. Please renew")
                                  : subscriptionExpiringSoon ? qsTr("Subscription expiring soon") : descriptionText
    subtitleColor: subscriptionExpired ? CorvaneStyle.color.statusDestructive
                                       : subscriptionExpiringSoon ? CorvaneStyle.color.statusWarning
                                                                  : CorvaneStyle.color.textTertiary

    trailingContent: Component {
        RowLayout {
            spacing: 4

            Image {
                visible: root.outdatedWarning
                source: "qrc:/images/controls/alert-triangle.svg"
                sourceSize: Qt.size(20, 20)
            }

            IconButtonType {
                objectName: root.objectName !== "" ? root.objectName + "SettingsButton" : ""
                size: IconButtonType.Size.Small
                imageSource: "qrc:/images/controls/settings.svg"
                accessibleName: qsTr("Server settings")
                onClicked: root.settingsRequested()
            }
        }
    }
}
