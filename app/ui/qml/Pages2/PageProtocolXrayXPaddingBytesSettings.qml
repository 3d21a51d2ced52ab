import QtQuick
import QtQuick.Layouts
import "../Controls2"
import "../Components"

// The range of the XHTTP padding length.
PageType {
    id: root

    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    XrayPageFrame {
        namePrefix: "xrayXPaddingBytes"
        title: qsTr("xPaddingBytes")

        SectionHeaderType {
            objectName: "xrayXPaddingBytesSettingsSection1"
            Layout.fillWidth: true
            headerText: qsTr("Range")
        }

        MinMaxRowType {
            objectName: "xrayXPaddingBytesRange"
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            minPlaceholder: XrayConfigModel.xPaddingBytesMinDefault()
            maxPlaceholder: XrayConfigModel.xPaddingBytesMaxDefault()
            minValue: XrayConfigModel.xPaddingBytesMin
            maxValue: XrayConfigModel.xPaddingBytesMax
            onMinChanged: val => XrayConfigModel.xPaddingBytesMin = val
            onMaxChanged: val => XrayConfigModel.xPaddingBytesMax = val
        }
    }
}
