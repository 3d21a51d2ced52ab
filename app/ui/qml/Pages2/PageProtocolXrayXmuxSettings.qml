import QtQuick
import QtQuick.Layouts
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The XHTTP connection multiplexing limits.
PageType {
    id: root

    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    XrayPageFrame {
        namePrefix: "xrayXmux"
        title: qsTr("xmux")

        ColumnLayout {
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            spacing: 12

            SwitchRowType {
                objectName: "xrayXmuxEnabled"
                Layout.fillWidth: true
                text: qsTr("xmux")
                descriptionText: qsTr("Set either maxConcurrency or maxConnections, not both")
                checked: XrayConfigModel.xmuxEnabled
                onToggled: XrayConfigModel.xmuxEnabled = checked
            }

            ColumnLayout {
                Layout.fillWidth: true
                enabled: XrayConfigModel.xmuxEnabled
                spacing: 12

                Repeater {
                    model: ["maxConcurrency", "maxConnections", "cMaxReuseTimes", "hMaxRequestTimes", "hMaxReusableSecs"]

                    ColumnLayout {
                        id: limit

                        required property string modelData
                        readonly property string minKey: "xmux" + modelData.charAt(0).toUpperCase() + modelData.slice(1) + "Min"
                        readonly property string maxKey: "xmux" + modelData.charAt(0).toUpperCase() + modelData.slice(1) + "Max"

                        Layout.fillWidth: true
                        spacing: 4

                        CaptionTextType {
                            Layout.fillWidth: true
                            text: limit.modelData
                        }

                        MinMaxRowType {
                            objectName: "xrayXmux_" + limit.modelData
                            Layout.fillWidth: true
                            minPlaceholder: "0"
                            maxPlaceholder: "0"
                            minValue: XrayConfigModel[limit.minKey]
                            maxValue: XrayConfigModel[limit.maxKey]
                            onMinChanged: val => XrayConfigModel[limit.minKey] = val
                            onMaxChanged: val => XrayConfigModel[limit.maxKey] = val
                        }
                    }
                }

                XrayNumberField {
                    objectName: "xrayXmuxHKeepAlivePeriod"
                    Layout.fillWidth: true
                    headerText: qsTr("hKeepAlivePeriod")
                    helperText: qsTr("HTTP keep-alive period. Integer, may be negative.")
                    value: XrayConfigModel.xmuxHKeepAlivePeriod
                    minimum: -2147483648
                    maxLength: 11
                    pattern: /-?[0-9]*/
                    onEdited: text => XrayConfigModel.xmuxHKeepAlivePeriod = text
                    onFinished: text => XrayConfigModel.xmuxHKeepAlivePeriod = text
                }
            }
        }
    }
}
