import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "TextTypes"

// A field that opens its choices in a bottom sheet.
AbstractButton {
    id: root

    enum Variant { Default, Primary }

    property int variant: DropDownType.Variant.Default
    property string descriptionText
    property string placeholderText
    property string headerText
    property string headerBackButtonImage: "qrc:/images/controls/arrow-left.svg"
    property real drawerHeight: (Window.window ? Window.window.height : 680) * 0.9
    property bool fitContent: false
    property Component listView
    property alias sheet: sheet

    // The list is made before the sheet opens, so that the sheet opens at
    // its full height.
    function open() {
        listLoader.active = true
        sheet.open()
    }

    function close() {
        sheet.close()
    }

    implicitWidth: 320
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 16
    verticalPadding: 8
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.ComboBox
    Accessible.name: text !== "" ? text : placeholderText
    Accessible.description: descriptionText

    onClicked: open()

    Keys.onReturnPressed: event => activateFromKeys(event)
    Keys.onEnterPressed: event => activateFromKeys(event)

    function activateFromKeys(event) {
        event.accepted = true
        if (!event.isAutoRepeat && enabled)
            clicked()
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: 16
        color: root.variant === DropDownType.Variant.Primary ? CorvaneStyle.color.bgSurfaceAlt : CorvaneStyle.color.bgField
        border.color: root.hovered ? CorvaneStyle.color.borderBold : CorvaneStyle.color.borderField

        Behavior on border.color {
            ColorAnimation {
                duration: 150
            }
        }

        FocusRingType {
            target: root
        }
    }

    contentItem: RowLayout {
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            CaptionTextType {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.descriptionText
            }

            BodyTextType {
                Layout.fillWidth: true
                text: root.text !== "" ? root.text : root.placeholderText
                color: root.text !== "" ? CorvaneStyle.color.textPrimary : CorvaneStyle.color.textQuaternary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Image {
            source: "qrc:/images/controls/chevron-down.svg"
            sourceSize: Qt.size(24, 24)
        }
    }

    SheetType {
        id: sheet

        expandedHeight: root.fitContent ? Math.min(root.drawerHeight, contentHeightHint) : root.drawerHeight
        property real contentHeightHint: sheetHeader.implicitHeight + (listLoader.item ? listLoader.item.implicitHeight : 0) + 40

        ColumnLayout {
            id: sheetHeader

            width: parent ? parent.width : 0
            spacing: 8

            BackButtonType {
                objectName: root.objectName !== "" ? root.objectName + "SheetBack" : ""
                Layout.leftMargin: 8
                backButtonImage: root.headerBackButtonImage
                backButtonFunction: function () {
                    root.close()
                }
            }

            H2TextType {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: text !== ""
                text: root.headerText
            }
        }

        // The choices are made when the sheet first opens, not with the
        // page: a page of several drop-downs would make every list at once.
        // Also for a sheet opened directly rather than through open().
        onAboutToShow: listLoader.active = true

        Loader {
            id: listLoader

            width: parent ? parent.width : 0
            height: item ? item.implicitHeight : 0
            active: false
            sourceComponent: root.listView
        }
    }
}
