import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// A pill on the home page: an optional picture, a short text, an optional
// icon at the end.
AbstractButton {
    id: root

    property string leftImageSource
    // Transparent: the picture is drawn as it is; else as an icon in this colour.
    property color leftImageColor: CorvaneStyle.color.transparent
    property string rightImageSource
    property bool smallText: false
    property int maximumLineCount: 1

    implicitWidth: contentRow.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(40, contentRow.implicitHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    hoverEnabled: true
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

    background: Rectangle {
        radius: 16
        color: root.down ? CorvaneStyle.color.bgStateLayerPressed
                         : root.hovered ? CorvaneStyle.color.bgStateLayer : CorvaneStyle.color.bgPanel

        FocusRingType {
            target: root
        }
    }

    contentItem: RowLayout {
        id: contentRow

        spacing: 8

        Item {
            visible: root.leftImageSource !== ""
            Layout.preferredWidth: leftImage.implicitWidth > 0 ? Math.min(20, leftImage.implicitWidth) : 20
            Layout.preferredHeight: 15
            Layout.alignment: Qt.AlignVCenter

            Image {
                id: leftImage

                anchors.fill: parent
                source: root.leftImageSource
                sourceSize.width: 20
                sourceSize.height: 20
                fillMode: Image.PreserveAspectFit
                visible: root.leftImageColor.a === 0
            }

            // Made only for a tinted picture: most pills draw theirs as it is,
            // and make no effect for it.
            Loader {
                anchors.fill: parent
                active: root.leftImageColor.a !== 0
                source: Qt.resolvedUrl("../Controls2/TintedImageType.qml")
                onLoaded: {
                    item.source = leftImage
                    item.color = Qt.binding(() => root.leftImageColor)
                }
            }
        }

        // The body or the small text style, as one text.
        BaseTextType {
            Layout.fillWidth: true
            text: root.text
            maximumLineCount: root.maximumLineCount
            elide: Text.ElideRight
            color: CorvaneStyle.color.textPrimary
            font.pixelSize: root.smallText ? 14 : 16
            font.weight: 400
            font.letterSpacing: root.smallText ? 0 : -0.4
            baseLineHeight: root.smallText ? 18 : 24
        }

        Image {
            visible: root.rightImageSource !== ""
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            source: root.rightImageSource
            sourceSize.width: 16
            sourceSize.height: 16
        }
    }
}
