import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CountryFlags 1.0
import Style 1.0
import "../Controls2"

// One location of a location list: its flag, its name, a star and, when a
// page gives them, buttons of its own after the star.
ItemDelegate {
    id: root

    property bool favorite: false
    property string countryFlagCode
    property string subtitle
    property int maximumLineCount: 2
    property bool showSeparator: true
    default property alias trailingContent: trailing.data

    signal favoriteToggled

    readonly property bool rowHovered: hovered && !star.hovered && !trailingHover.hovered

    implicitWidth: 380
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    padding: 12
    topPadding: 4
    bottomPadding: 4
    leftPadding: 16
    hoverEnabled: true
    // An item delegate takes no focus of its own: without this the row that
    // Return chooses could not be reached from the keyboard.
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: text

    Keys.onReturnPressed: event => activate(event)
    Keys.onEnterPressed: event => activate(event)

    function activate(event) {
        event.accepted = true
        if (!event.isAutoRepeat && enabled)
            clicked()
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: 4
            radius: 16
            color: root.down ? CorvaneStyle.color.bgStateLayerPressed
                             : root.rowHovered ? CorvaneStyle.color.bgStateLayer : CorvaneStyle.color.transparent
            border.width: root.down || root.highlighted ? 1 : 0
            border.color: CorvaneStyle.color.borderBold
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 16
            height: 1
            visible: root.showSeparator
            color: CorvaneStyle.color.borderFaint
        }

        FocusRingType {
            target: root
        }
    }

    contentItem: RowLayout {
        spacing: 12

        Item {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 15

            Image {
                objectName: "countryFlag"
                anchors.centerIn: parent
                width: 21
                height: 15
                // Nothing for a code without a picture of ours.
                source: root.countryFlagCode !== "" ? CountryFlags.source(root.countryFlagCode) : ""
                visible: source != ""
                sourceSize: Qt.size(21, 15)
                fillMode: Image.PreserveAspectFit
            }
        }

        ListItemLabelType {
            Layout.fillWidth: true
            title: root.text
            subtitle: root.subtitle
            maximumLineCount: root.maximumLineCount
        }

        FavoriteButton {
            id: star

            objectName: root.objectName + "_favorite"
            favorite: root.favorite
            onClicked: root.favoriteToggled()
        }

        Row {
            id: trailing

            visible: children.length > 0
            spacing: 4

            HoverHandler {
                id: trailingHover
            }
        }
    }
}
