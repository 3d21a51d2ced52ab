import QtQuick
import QtQuick.Layouts
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The Xray flow; vision only where the transport and security allow it.
PageType {
    id: root

    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()

    XrayLabels {
        id: labels
    }

    XrayPageFrame {
        namePrefix: "xrayFlow"
        title: qsTr("Flow")

        ColumnLayout {
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            spacing: 12

            Repeater {
                model: [{ "name": "empty", "word": "", "label": qsTr("Empty"), "note": "" },
                    { "name": "vision", "word": "xtls-rprx-vision", "label": "xtls-rprx-vision", "note": "" },
                    { "name": "visionUdp443", "word": "xtls-rprx-vision-udp443", "label": "xtls-rprx-vision-udp443",
                        "note": qsTr("For apps that require QUIC. Browsers may stop loading.") }]

                RadioItemType {
                    required property var modelData

                    readonly property string shownFlow: labels.visionAllowed ? XrayConfigModel.flow : ""

                    objectName: "xrayFlow_" + modelData.name
                    Layout.fillWidth: true
                    text: modelData.label
                    subtitle: modelData.note
                    enabled: modelData.word === "" || labels.visionAllowed
                    checked: shownFlow === modelData.word
                    onClicked: {
                        if (XrayConfigModel.flow !== modelData.word)
                            XrayConfigModel.flow = modelData.word
                        checked = Qt.binding(() => shownFlow === modelData.word)
                    }
                }
            }

            CaptionTextType {
                objectName: "xrayFlowVisionNote"
                Layout.fillWidth: true
                visible: !labels.visionAllowed
                text: qsTr("xtls-rprx-vision is available only with the RAW (TCP) transport and TLS or Reality security.")
            }
        }
    }
}
