import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import "../Controls2"
import "../Components"

// The XHTTP padding: its obfuscation switch, names, placement and method.
PageType {
    id: root

    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    XrayPageFrame {
        namePrefix: "xrayXPadding"
        title: qsTr("xPadding")

        ColumnLayout {
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            spacing: 12

            ListItemType {
                objectName: "xrayXPaddingBytesItem"
                Layout.fillWidth: true
                enabled: XrayConfigModel.xPaddingObfsMode
                text: qsTr("xPaddingBytes")
                subtitle: XrayConfigModel.xPaddingBytesMin === "" && XrayConfigModel.xPaddingBytesMax === ""
                          ? qsTr("Default")
                          : (XrayConfigModel.xPaddingBytesMin !== "" ? XrayConfigModel.xPaddingBytesMin
                                                                      : XrayConfigModel.xPaddingBytesMinDefault())
                            + "—" + (XrayConfigModel.xPaddingBytesMax !== "" ? XrayConfigModel.xPaddingBytesMax
                                                                             : XrayConfigModel.xPaddingBytesMaxDefault())
                trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                onClicked: PageController.goToPage(PageEnum.PageProtocolXrayXPaddingBytesSettings)
            }

            SwitchRowType {
                objectName: "xrayXPaddingObfsMode"
                Layout.fillWidth: true
                text: qsTr("xPaddingObfsMode")
                checked: XrayConfigModel.xPaddingObfsMode
                onToggled: XrayConfigModel.xPaddingObfsMode = checked
            }

            ColumnLayout {
                Layout.fillWidth: true
                enabled: XrayConfigModel.xPaddingObfsMode
                spacing: 12

                XrayKeyField {
                    objectName: "xrayXPaddingKey"
                    headerText: qsTr("xPaddingKey")
                    placeholderText: XrayConfigModel.xPaddingKeyDefault()
                    value: XrayConfigModel.xPaddingKey
                    onStore: text => XrayConfigModel.xPaddingKey = text
                }

                XrayKeyField {
                    objectName: "xrayXPaddingHeader"
                    headerText: qsTr("xPaddingHeader")
                    placeholderText: XrayConfigModel.xPaddingHeaderDefault()
                    value: XrayConfigModel.xPaddingHeader
                    onStore: text => XrayConfigModel.xPaddingHeader = text
                }

                XrayOptionDropDown {
                    objectName: "xrayXPaddingPlacement"
                    Layout.fillWidth: true
                    descriptionText: qsTr("xPaddingPlacement")
                    options: XrayConfigModel.xPaddingPlacementOptions()
                    value: XrayConfigModel.xPaddingPlacement
                    onChosen: text => XrayConfigModel.xPaddingPlacement = text
                }

                XrayOptionDropDown {
                    objectName: "xrayXPaddingMethod"
                    Layout.fillWidth: true
                    descriptionText: qsTr("xPaddingMethod")
                    options: XrayConfigModel.xPaddingMethodOptions()
                    value: XrayConfigModel.xPaddingMethod
                    onChosen: text => XrayConfigModel.xPaddingMethod = text
                }
            }
        }
    }
}
