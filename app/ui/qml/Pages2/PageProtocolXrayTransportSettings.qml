import QtQuick
import QtQuick.Layouts
import PageEnum 1.0
import "../Controls2"
import "../Controls2/TextTypes"
import "../Components"

// The Xray transport and the fields of mKCP and XHTTP.
PageType {
    id: root

    readonly property bool hasWriteAccess: ServersUiController.isProcessedServerHasWriteAccess()
    readonly property string effectiveMtu: XrayConfigModel.mkcpMtu !== "" ? XrayConfigModel.mkcpMtu
                                                                          : XrayConfigModel.mkcpDefaultMtu()
    // Letters, digits and the unreserved and reserved characters of URIs, and "%".
    readonly property var pathPattern: /[A-Za-z0-9\-._~:\/?#\[\]@!$&'()*+,;=%]*/
    readonly property var keyPattern: /[A-Za-z0-9_\-]*/

    XrayLabels {
        id: labels
    }

    XrayPageFrame {
        namePrefix: "xrayTransport"
        title: qsTr("Transport")

        ColumnLayout {
            Layout.fillWidth: true
            enabled: root.hasWriteAccess
            spacing: 12

            Repeater {
                model: [{ "word": "raw", "label": qsTr("RAW (TCP)"), "note": "" },
                    { "word": "xhttp", "label": qsTr("XHTTP"), "note": qsTr("Advanced users") },
                    { "word": "mkcp", "label": qsTr("mKCP"), "note": "" }]

                RadioItemType {
                    required property var modelData

                    objectName: "xrayTransport_" + modelData.word
                    Layout.fillWidth: true
                    text: modelData.label
                    subtitle: modelData.note
                    checked: XrayConfigModel.transport === modelData.word
                    onClicked: {
                        if (XrayConfigModel.transport !== modelData.word)
                            XrayConfigModel.transport = modelData.word
                        checked = Qt.binding(() => XrayConfigModel.transport === modelData.word)
                    }
                }
            }

            // mKCP
            ColumnLayout {
                Layout.fillWidth: true
                visible: XrayConfigModel.transport === "mkcp"
                spacing: 12

                SectionHeaderType {
                    objectName: "xrayTransportSettingsSection1"
                    Layout.fillWidth: true
                    headerText: qsTr("mKCP Settings")
                }

                XrayNumberField {
                    objectName: "xrayMkcpTti"
                    Layout.fillWidth: true
                    headerText: qsTr("TTI")
                    placeholderText: XrayConfigModel.mkcpDefaultTti()
                    helperText: qsTr("Transmission time interval (ms). Valid range: 10–100.")
                    value: XrayConfigModel.mkcpTti
                    minimum: 10
                    maximum: 100
                    maxLength: 3
                    pattern: /^$|^[0-9]{1,2}$|^100$/
                    onEdited: text => XrayConfigModel.mkcpTti = text
                    onFinished: text => XrayConfigModel.mkcpTti = text
                }

                XrayNumberField {
                    objectName: "xrayMkcpUplinkCapacity"
                    Layout.fillWidth: true
                    headerText: qsTr("uplinkCapacity")
                    placeholderText: XrayConfigModel.mkcpDefaultUplinkCapacity()
                    helperText: qsTr("Uplink capacity (MB/s). Maximum: 2147483647.")
                    value: XrayConfigModel.mkcpUplinkCapacity
                    onEdited: text => XrayConfigModel.mkcpUplinkCapacity = text
                    onFinished: text => XrayConfigModel.mkcpUplinkCapacity = text
                }

                XrayNumberField {
                    objectName: "xrayMkcpDownlinkCapacity"
                    Layout.fillWidth: true
                    headerText: qsTr("downlinkCapacity")
                    placeholderText: XrayConfigModel.mkcpDefaultDownlinkCapacity()
                    helperText: qsTr("Downlink capacity (MB/s). Maximum: 2147483647.")
                    value: XrayConfigModel.mkcpDownlinkCapacity
                    onEdited: text => XrayConfigModel.mkcpDownlinkCapacity = text
                    onFinished: text => XrayConfigModel.mkcpDownlinkCapacity = text
                }

                XrayNumberField {
                    objectName: "xrayMkcpMtu"
                    Layout.fillWidth: true
                    headerText: qsTr("mtu")
                    placeholderText: XrayConfigModel.mkcpDefaultMtu()
                    helperText: qsTr("Maximum packet size in bytes. Range: 576–1460.")
                    value: XrayConfigModel.mkcpMtu
                    minimum: 576
                    maximum: 1460
                    maxLength: 4
                    onEdited: text => XrayConfigModel.mkcpMtu = text
                    onFinished: text => {
                        XrayConfigModel.mkcpMtu = text
                        // The send window never drops below the packet size.
                        const window = XrayConfigModel.mkcpMaxSendingWindow
                        if (window !== "" && Number(window) < Number(root.effectiveMtu))
                            XrayConfigModel.mkcpMaxSendingWindow = root.effectiveMtu
                    }
                }

                XrayNumberField {
                    objectName: "xrayMkcpCwndMultiplier"
                    Layout.fillWidth: true
                    headerText: qsTr("cwndMultiplier")
                    placeholderText: XrayConfigModel.mkcpDefaultCwndMultiplier()
                    helperText: qsTr("Congestion window multiplier. Minimum: 1.")
                    value: XrayConfigModel.mkcpCwndMultiplier
                    minimum: 1
                    onEdited: text => XrayConfigModel.mkcpCwndMultiplier = text
                    onFinished: text => XrayConfigModel.mkcpCwndMultiplier = text
                }

                XrayNumberField {
                    objectName: "xrayMkcpMaxSendingWindow"
                    Layout.fillWidth: true
                    headerText: qsTr("maxSendingWindow")
                    helperText: qsTr("Send window in bytes. Must not be smaller than mtu. Leave empty to let Xray decide.")
                    value: XrayConfigModel.mkcpMaxSendingWindow
                    minimum: Number(root.effectiveMtu)
                    onEdited: text => XrayConfigModel.mkcpMaxSendingWindow = text
                    onFinished: text => XrayConfigModel.mkcpMaxSendingWindow = text
                }
            }

            // XHTTP
            ColumnLayout {
                Layout.fillWidth: true
                visible: XrayConfigModel.transport === "xhttp"
                spacing: 12

                XrayOptionDropDown {
                    objectName: "xrayXhttpMode"
                    Layout.fillWidth: true
                    descriptionText: qsTr("Mode")
                    options: XrayConfigModel.xhttpModeOptions()
                    value: XrayConfigModel.xhttpMode
                    onChosen: text => XrayConfigModel.xhttpMode = text
                }

                SectionHeaderType {
                    objectName: "xrayTransportSettingsSection2"
                    Layout.fillWidth: true
                    headerText: qsTr("HTTP Profile")
                }

                TextFieldType {
                    id: hostField

                    objectName: "xrayXhttpHost"
                    Layout.fillWidth: true
                    headerText: qsTr("Host")
                    placeholderText: XrayConfigModel.xhttpHostDefault()
                    text: XrayConfigModel.xhttpHost
                    textField.validator: RegularExpressionValidator {
                        regularExpression: /[A-Za-z0-9._:,\-]*/
                    }
                    textField.onTextEdited: {
                        errorText = ""
                        XrayConfigModel.xhttpHost = text
                    }
                    textField.onEditingFinished: {
                        const host = text.trim()
                        text = host
                        XrayConfigModel.xhttpHost = host
                        errorText = host === "" || XrayConfigModel.isValidHost(host)
                                ? "" : qsTr("Enter a valid IP address or domain name")
                    }
                }

                TextFieldType {
                    objectName: "xrayXhttpPath"
                    Layout.fillWidth: true
                    headerText: qsTr("Path")
                    text: XrayConfigModel.xhttpPath
                    textField.validator: RegularExpressionValidator {
                        regularExpression: root.pathPattern
                    }
                    textField.onTextEdited: XrayConfigModel.xhttpPath = text
                    textField.onEditingFinished: {
                        let path = text.trim()
                        if (!path.startsWith("/"))
                            path = "/" + path
                        text = path
                        XrayConfigModel.xhttpPath = path
                    }
                }

                XrayOptionDropDown {
                    objectName: "xrayXhttpUplinkMethod"
                    Layout.fillWidth: true
                    descriptionText: qsTr("UplinkHTTPMethod")
                    options: XrayConfigModel.xhttpUplinkMethodOptions()
                    value: XrayConfigModel.xhttpUplinkMethod
                    onChosen: text => XrayConfigModel.xhttpUplinkMethod = text
                }

                SwitchRowType {
                    objectName: "xrayXhttpDisableGrpc"
                    Layout.fillWidth: true
                    text: qsTr("Disable gRPC Header")
                    descriptionText: qsTr("noGRPCHeader")
                    checked: XrayConfigModel.xhttpDisableGrpc
                    onToggled: XrayConfigModel.xhttpDisableGrpc = checked
                }

                SwitchRowType {
                    objectName: "xrayXhttpDisableSse"
                    Layout.fillWidth: true
                    text: qsTr("Disable SSE Header")
                    descriptionText: qsTr("noSSEHeader")
                    checked: XrayConfigModel.xhttpDisableSse
                    onToggled: XrayConfigModel.xhttpDisableSse = checked
                }

                SectionHeaderType {
                    objectName: "xrayTransportSettingsSection3"
                    Layout.fillWidth: true
                    headerText: qsTr("Session & Sequence")
                }

                XrayOptionDropDown {
                    objectName: "xrayXhttpSessionPlacement"
                    Layout.fillWidth: true
                    descriptionText: qsTr("SessionPlacement")
                    options: XrayConfigModel.xhttpSessionPlacementOptions()
                    value: XrayConfigModel.xhttpSessionPlacement
                    onChosen: text => XrayConfigModel.xhttpSessionPlacement = text
                }

                XrayKeyField {
                    objectName: "xrayXhttpSessionKey"
                    headerText: qsTr("SessionKey")
                    value: XrayConfigModel.xhttpSessionKey
                    onStore: text => XrayConfigModel.xhttpSessionKey = text
                }

                ColumnLayout {
                    objectName: "xrayXhttpPacketUpFields"
                    Layout.fillWidth: true
                    visible: labels.packetUpEffective
                    spacing: 12

                    XrayOptionDropDown {
                        objectName: "xrayXhttpSeqPlacement"
                        Layout.fillWidth: true
                        descriptionText: qsTr("SeqPlacement")
                        options: XrayConfigModel.xhttpSeqPlacementOptions()
                        value: XrayConfigModel.xhttpSeqPlacement
                        onChosen: text => XrayConfigModel.xhttpSeqPlacement = text
                    }

                    XrayKeyField {
                        objectName: "xrayXhttpSeqKey"
                        headerText: qsTr("SeqKey")
                        value: XrayConfigModel.xhttpSeqKey
                        onStore: text => XrayConfigModel.xhttpSeqKey = text
                    }

                    XrayOptionDropDown {
                        objectName: "xrayXhttpUplinkDataPlacement"
                        Layout.fillWidth: true
                        descriptionText: qsTr("UplinkDataPlacement")
                        headerText: qsTr("Where the uploaded data is carried in the request")
                        options: XrayConfigModel.xhttpUplinkDataPlacementOptions()
                        value: XrayConfigModel.xhttpUplinkDataPlacement
                        onChosen: text => XrayConfigModel.xhttpUplinkDataPlacement = text
                    }

                    XrayKeyField {
                        objectName: "xrayXhttpUplinkDataKey"
                        headerText: qsTr("UplinkDataKey")
                        value: XrayConfigModel.xhttpUplinkDataKey
                        onStore: text => XrayConfigModel.xhttpUplinkDataKey = text
                    }
                }

                SectionHeaderType {
                    objectName: "xrayTransportSettingsSection4"
                    Layout.fillWidth: true
                    headerText: qsTr("Traffic Shaping")
                }

                XrayNumberField {
                    objectName: "xrayXhttpUplinkChunkSize"
                    Layout.fillWidth: true
                    headerText: qsTr("UplinkChunkSize")
                    placeholderText: XrayConfigModel.xhttpUplinkChunkSizeDefault()
                    helperText: qsTr("Uplink chunk size in bytes. Maximum: 2147483647. 0 = off.")
                    value: XrayConfigModel.xhttpUplinkChunkSize
                    onEdited: text => XrayConfigModel.xhttpUplinkChunkSize = text
                    onFinished: text => XrayConfigModel.xhttpUplinkChunkSize = text
                }

                XrayNumberField {
                    objectName: "xrayXhttpScMaxBufferedPosts"
                    Layout.fillWidth: true
                    headerText: qsTr("scMaxBufferedPosts")
                    helperText: qsTr("Max buffered POSTs. Range: 0–2147483647.")
                    value: XrayConfigModel.xhttpScMaxBufferedPosts
                    onEdited: text => XrayConfigModel.xhttpScMaxBufferedPosts = text
                    onFinished: text => XrayConfigModel.xhttpScMaxBufferedPosts = text
                }

                CaptionTextType {
                    Layout.fillWidth: true
                    text: qsTr("scMaxEachPostBytes")
                }

                MinMaxRowType {
                    objectName: "xrayXhttpScMaxEachPostBytes"
                    Layout.fillWidth: true
                    minPlaceholder: XrayConfigModel.scMaxEachPostBytesMinDefault()
                    maxPlaceholder: XrayConfigModel.scMaxEachPostBytesMaxDefault()
                    minValue: XrayConfigModel.xhttpScMaxEachPostBytesMin
                    maxValue: XrayConfigModel.xhttpScMaxEachPostBytesMax
                    onMinChanged: val => XrayConfigModel.xhttpScMaxEachPostBytesMin = val
                    onMaxChanged: val => XrayConfigModel.xhttpScMaxEachPostBytesMax = val
                }

                CaptionTextType {
                    Layout.fillWidth: true
                    text: qsTr("scStreamUpServerSecs")
                }

                MinMaxRowType {
                    objectName: "xrayXhttpScStreamUpServerSecs"
                    Layout.fillWidth: true
                    minPlaceholder: XrayConfigModel.scStreamUpServerSecsMinDefault()
                    maxPlaceholder: XrayConfigModel.scStreamUpServerSecsMaxDefault()
                    minValue: XrayConfigModel.xhttpScStreamUpServerSecsMin
                    maxValue: XrayConfigModel.xhttpScStreamUpServerSecsMax
                    onMinChanged: val => XrayConfigModel.xhttpScStreamUpServerSecsMin = val
                    onMaxChanged: val => XrayConfigModel.xhttpScStreamUpServerSecsMax = val
                }

                CaptionTextType {
                    Layout.fillWidth: true
                    text: qsTr("scMinPostsIntervalMs")
                }

                MinMaxRowType {
                    objectName: "xrayXhttpScMinPostsIntervalMs"
                    Layout.fillWidth: true
                    minPlaceholder: XrayConfigModel.scMinPostsIntervalMsMinDefault()
                    maxPlaceholder: XrayConfigModel.scMinPostsIntervalMsMaxDefault()
                    minValue: XrayConfigModel.xhttpScMinPostsIntervalMsMin
                    maxValue: XrayConfigModel.xhttpScMinPostsIntervalMsMax
                    onMinChanged: val => XrayConfigModel.xhttpScMinPostsIntervalMsMin = val
                    onMaxChanged: val => XrayConfigModel.xhttpScMinPostsIntervalMsMax = val
                }

                SectionHeaderType {
                    objectName: "xrayTransportSettingsSection5"
                    Layout.fillWidth: true
                    headerText: qsTr("Padding and multiplexing")
                }

                ListItemType {
                    objectName: "xrayXhttpXPaddingItem"
                    Layout.fillWidth: true
                    text: qsTr("xPadding")
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    onClicked: PageController.goToPage(PageEnum.PageProtocolXrayXPaddingSettings)
                }

                ListItemType {
                    objectName: "xrayXhttpXmuxItem"
                    Layout.fillWidth: true
                    text: qsTr("XMux")
                    subtitle: XrayConfigModel.xmuxEnabled ? qsTr("On") : qsTr("Off")
                    trailingIconSource: "qrc:/images/controls/chevron-right.svg"
                    onClicked: PageController.goToPage(PageEnum.PageProtocolXrayXmuxSettings)
                }
            }
        }
    }
}
