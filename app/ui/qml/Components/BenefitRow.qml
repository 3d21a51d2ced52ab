import QtQuick
import QtQuick.Layouts
import Style 1.0
import "../Config"
import "../Controls2"
import "../Controls2/TextTypes"

// One benefit of a hosted service: an icon, a title and either a line of
// text or a messaging handle that opens the handle's public page.
RowLayout {
    id: root

    property string iconSource
    property string title
    property string subtitle
    property bool isLink: false

    // Empty for a handle that is not plain letters, digits and underscores:
    // such a row shows its link disabled.
    readonly property string linkUrl: isLink && subtitle !== "" ? LanguageUiController.getMessagingUrl(subtitle) : ""

    spacing: 12

    Image {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        visible: root.iconSource !== ""
        source: root.iconSource
        sourceSize: Qt.size(24, 24)
        fillMode: Image.PreserveAspectFit
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        ButtonTextType {
            Layout.fillWidth: true
            text: root.title
            color: CorvaneStyle.color.textPrimary
        }

        SmallTextType {
            Layout.fillWidth: true
            visible: !root.isLink && root.subtitle !== ""
            text: root.subtitle
            color: CorvaneStyle.color.textTertiary
        }

        LinkButtonType {
            objectName: root.objectName !== "" ? root.objectName + "Link" : ""
            visible: root.isLink && root.subtitle !== ""
            enabled: root.linkUrl !== ""
            size: LinkButtonType.Size.Small
            text: "@" + root.subtitle
            onClicked: GC.openLink(root.linkUrl)
        }
    }
}
