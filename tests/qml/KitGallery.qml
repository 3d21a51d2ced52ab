import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Style 1.0
import "qrc:/ui/qml/Config"
import "qrc:/ui/qml/Controls2"
import "qrc:/ui/qml/Controls2/TextTypes"

// Every type of the control kit once, for the screenshot test and the
// creation benchmark. Popups are declared here and opened by the test.
Rectangle {
    id: gallery

    property alias sheet: sheet
    property alias alert: alert
    property alias menu: menu
    property alias snackbar: snackbar
    property alias captcha: captcha
    property alias loading: loading
    readonly property int kinds: 75

    width: 1280
    height: 1400
    color: CorvaneStyle.color.bgBase

    ListModel {
        id: names

        ListElement { name: "Amsterdam" }
        ListElement { name: "Berlin" }
        ListElement { name: "Helsinki" }
    }

    Flow {
        id: flow

        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        DisplayTextType { text: "Display" }
        H1TextType { text: "Heading 1" }
        H2TextType { text: "Heading 2" }
        H3TextType { text: "Heading 3" }
        BodyTextType { text: "Body text" }
        ButtonTextType { text: "Button text" }
        SmallTextType { text: "Small text" }
        CaptionTextType { text: "Caption" }

        ButtonType { objectName: "primaryButton"; text: "Connect"; leftImageSource: "qrc:/images/controls/plus.svg" }
        IconButtonType { objectName: "iconButton"; imageSource: "qrc:/images/controls/settings.svg"; accessibleName: "Settings" }
        InputButtonType { objectName: "inputButton"; text: "Paste" }
        LinkButtonType { objectName: "linkButton"; text: "Learn more" }
        ChipType { objectName: "chip"; text: "Fastest" }
        DialogButtonType { objectName: "dialogButton"; text: "Later" }
        BackButtonType { objectName: "backButton" }
        TabBarButtonType { objectName: "tabBarButton"; imageSource: "qrc:/images/controls/home.svg"; accessibleName: "Home"; showBadge: true; checked: true }
        TabButtonType { objectName: "tabButton"; text: "Servers"; checked: true }
        SegmentType { objectName: "segment"; text: "Auto"; checked: true }
        SegmentedControlType { objectName: "segmented"; model: ["Auto", "Manual"]; width: 220 }
        PurchaseOptionType { objectName: "purchaseOption"; text: "12 months"; subtitle: "Billed yearly"; trailingText: "€ 48"; badgeText: "Best value"; checked: true }

        TextFieldType { objectName: "textField"; headerText: "Server address"; helperText: "Host name or IP address"; placeholderText: "vpn.example.org"; width: 300; clearable: true; buttonText: "Go" }
        TextAreaType { objectName: "textArea"; placeholderText: "Paste the key"; maximumLength: 100; width: 300; clearable: true; textAreaText: "vpn://example" }
        SearchFieldType { objectName: "searchField"; width: 300 }
        MinMaxRowType { objectName: "minMax"; minValue: "5"; maxValue: "100"; width: 300 }
        CheckBoxType { objectName: "checkBox"; text: "Kill switch"; descriptionText: "Blocks traffic when the tunnel drops"; checked: true; width: 300 }
        SwitchType { objectName: "switch"; text: "Autostart"; checked: true; width: 300 }
        SwitchRowType { objectName: "switchRow"; text: "Split tunnelling"; descriptionText: "Only listed sites"; width: 300 }
        RadioIndicatorType { checked: true }
        RadioItemType { objectName: "radioItem"; text: "Premium location"; subtitle: "Frankfurt"; locked: true; width: 300 }
        RadioListType { objectName: "radioList"; model: names; width: 300; currentValue: "Berlin" }
        SelectableListItemType { objectName: "selectableItem"; text: "WireGuard"; subtitle: "Fast"; checked: true; width: 300 }
        DropDownType { objectName: "dropDown"; descriptionText: "Protocol"; placeholderText: "Choose"; headerText: "Protocol"; width: 300 }

        ListGroupType {
            width: 300

            ListItemType { objectName: "listItem"; Layout.fillWidth: true; text: "Servers"; subtitle: "3 servers"; overline: "Manage"; trailingIconSource: "qrc:/images/controls/chevron-right.svg" }
            ListItemType { objectName: "lockedItem"; Layout.fillWidth: true; text: "Streaming"; locked: true; showSeparator: false }
        }
        ListItemLabelType { title: "Label"; subtitle: "Subtitle"; overline: "Overline"; width: 200 }
        ListItemBackgroundType { width: 200; height: 40; hovered: true }
        ListItemStateLayerType { width: 60; height: 40; pressed: true }
        ListViewType { width: 200; height: 80; model: 5; delegate: BodyTextType { required property int index; text: "Row " + index } }
        FlickableType { width: 200; height: 60; contentHeight: 200; BodyTextType { text: "Flickable" } }
        ListPageHeaderType { width: 300; title: "Locations" }
        NavigationBarType { objectName: "navigationBar"; width: 380; title: "Settings"; description: "Everything in one place"; backButtonVisible: true }
        HeaderType { objectName: "header"; width: 340; headerText: "Connection"; descriptionText: "How the tunnel is built"; actionButtonImage: "qrc:/images/controls/more-vertical.svg" }
        SectionHeaderType { objectName: "sectionHeader"; width: 300; headerText: "Protocols"; descriptionText: "Installed on the server" }
        BasicCardType { objectName: "basicCard"; width: 300; text: "Free plan"; subtitle: "Three locations"; footnote: "No card needed"; badgeText: "Current" }
        ChangelogSectionType { width: 300; iconSource: "qrc:/images/update/plus-circle.svg"; title: "New"; items: ["Faster connect", "New icons"] }
        EmptyStateType { width: 300; title: "Nothing found"; description: "Try another word" }
        NotificationType { width: 300; variant: NotificationType.Variant.Warning; text: "The server's container is out of date" }
        StatusBadgeType { variant: StatusBadgeType.Variant.Success; dot: true; text: "Online" }
        RecommendationBadgeType { text: "Recommended" }
        DotBadgeType {}

        Item {
            width: 300
            height: 120

            StackViewType {
                anchors.fill: parent
                initialItem: PageType {
                    BodyTextType { anchors.centerIn: parent; text: "Page in a stack" }
                }
            }
        }
        TabBarType {
            width: 300
            TabBarButtonType { objectName: "tabBarHome"; imageSource: "qrc:/images/controls/home.svg"; accessibleName: "Home" }
            TabBarButtonType { objectName: "tabBarShare"; imageSource: "qrc:/images/controls/share-2.svg"; accessibleName: "Share" }
        }
        TabsType {
            width: 300
            TabButtonType { objectName: "tabsFirst"; text: "Protocols" }
            TabButtonType { objectName: "tabsSecond"; text: "Services" }
        }
        SheetGrabberType {}
        SpinnerType { size: SpinnerType.Size.Large }
        LoaderRingType { size: 44 }
        ProgressBarType { width: 200; value: 0.6 }
        Item {
            width: 60
            height: 100
            ListViewType { anchors.fill: parent; model: 20; delegate: SmallTextType { required property int index; text: "Line " + index } }
            ScrollBarType { anchors.right: parent.right; height: parent.height; size: 0.3; active: true; orientation: Qt.Vertical }
        }
        Rectangle {
            width: 120
            height: 48
            radius: 16
            color: CorvaneStyle.color.bgSurface
            FocusRingType { target: parent; visible: true }
            ShadowType {}
        }
        Item {
            width: 80
            height: 80
            RingGlowType { anchors.fill: parent }
            SelectionGlowType { anchors.fill: parent }
        }
        BackdropBlurType { width: 120; height: 60; sourceItem: flow; tintColor: CorvaneStyle.color.bgOverlay }
        BottomBarType { width: 300; ButtonType { Layout.fillWidth: true; objectName: "bottomButton"; text: "Save" } }
        QrCodeImageType { size: 96; source: "qrc:/images/corvaneLogo.svg" }
    }

    SheetType { id: sheet; objectName: "sheet"; BodyTextType { text: "Sheet content"; padding: 16 } }
    AlertDialogType { id: alert; objectName: "alert"; headerText: "Remove the server?"; descriptionText: "It cannot be undone"; confirmButtonText: "Remove"; role: AlertDialogType.Role.Destructive }
    PopupMenuType {
        id: menu

        objectName: "menu"
        PopupMenuItemType { objectName: "menuRename"; text: "Rename" }
        PopupMenuSeparatorType {}
        PopupMenuItemType { objectName: "menuRemove"; text: "Remove"; destructive: true }
    }
    SnackbarType { id: snackbar; objectName: "snackbar"; duration: 0; closable: true }
    CaptchaDialogType { id: captcha; objectName: "captcha" }
    LoadingOverlayType { id: loading; objectName: "loading"; blurSource: flow }
    ContextMenuType { textObj: null }
}
