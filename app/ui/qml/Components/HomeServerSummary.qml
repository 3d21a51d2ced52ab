import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "../Controls2"
import "../Controls2/TextTypes"

// The default server at the bottom of the home page, collapsed on the bar
// and expanded at the top of the servers sheet.
ColumnLayout {
    id: root

    property bool expanded: false
    property bool pressed: false
    property bool outdatedWarningVisible: false
    property bool protocolSelectionVisible: false
    property bool protocolSelectable: false
    property string protocolText
    // Prefix of the children's object names, so the two summaries differ.
    property string namePrefix: "homeServerSummary"

    signal expandRequested
    signal serverInfoRequested
    signal protocolSelectionRequested

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        // The name's own width must not widen the summary: the row takes
        // the summary's width, and a long name would otherwise feed back
        // into that width without end.
        Layout.preferredWidth: 0
        spacing: 4

        // The row's width, less the chevron, from the row's own layout: a
        // width bound to the summary's came from before the sheet had its
        // size at the first opening, and cut the name short.
        H2TextType {
            objectName: root.namePrefix + "Name"
            Layout.fillWidth: true
            text: ServersUiController.defaultServerName
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            color: CorvaneStyle.color.textPrimary
            opacity: root.pressed ? 0.7 : 1
        }

        IconButtonType {
            id: chevron

            objectName: root.namePrefix + "ExpandButton"
            visible: !root.expanded
            size: IconButtonType.Size.Small
            imageSource: "qrc:/images/controls/chevron-down.svg"
            accessibleName: qsTr("Show servers")
            onClicked: root.expandRequested()
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        HomeInfoButton {
            objectName: root.namePrefix + "DescriptionButton"
            width: Math.min(implicitWidth, root.width)
            text: root.expanded ? ServersUiController.defaultServerDescriptionExpanded
                                : ServersUiController.defaultServerDescriptionCollapsed
            leftImageSource: ServersUiController.defaultServerImagePathCollapsed
            smallText: true
            maximumLineCount: 2
            enabled: ServersUiController.defaultServerImagePathCollapsed !== ""
            onClicked: root.serverInfoRequested()
        }

        // Made only for a server of the hosted service that offers protocols.
        Loader {
            active: root.protocolSelectionVisible
            visible: active
            sourceComponent: HomeInfoButton {
                objectName: root.namePrefix + "ProtocolButton"
                text: root.protocolText
                smallText: true
                rightImageSource: root.protocolSelectable ? "qrc:/images/controls/chevron-down.svg" : ""
                enabled: root.protocolSelectable
                onClicked: root.protocolSelectionRequested()
            }
        }
    }

    // Made only for a server with the outdated container.
    Loader {
        Layout.fillWidth: true
        active: root.outdatedWarningVisible
        visible: active
        sourceComponent: SmallTextType {
            objectName: root.namePrefix + "OutdatedWarning"
            text: qsTr("CorvaneWG 2.0 is outdated and no longer supported. Continued use requires a fresh installation of the CorvaneWG 3.1 container.")
            color: CorvaneStyle.color.statusWarning
        }
    }
}
