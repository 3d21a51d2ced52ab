import QtQuick

// The words the Xray pages show for the stored settings, and the conditions
// several pages share.
QtObject {
    readonly property bool realityAllowed: XrayConfigModel.transport !== "mkcp"
    readonly property bool visionAllowed: (XrayConfigModel.transport === "raw" || XrayConfigModel.transport === "")
                                          && (XrayConfigModel.security === "tls" || XrayConfigModel.security === "reality")
    readonly property bool packetUpEffective: {
        const mode = XrayConfigModel.xhttpMode.toLowerCase()
        return mode === "packet-up" || ((mode === "" || mode === "auto") && XrayConfigModel.security !== "reality")
    }
    // REALITY over mKCP is not used: it reads as "none" there.
    readonly property string effectiveSecurity: XrayConfigModel.security === "reality" && !realityAllowed
                                                ? "none" : XrayConfigModel.security

    readonly property string transportText: {
        switch (XrayConfigModel.transport) {
        case "raw": return qsTr("RAW (TCP)")
        case "xhttp": return qsTr("XHTTP")
        case "mkcp": return qsTr("mKCP")
        }
        return XrayConfigModel.transport
    }
    readonly property string securityText: {
        switch (effectiveSecurity) {
        case "tls": return qsTr("TLS")
        case "reality": return qsTr("Reality")
        }
        return qsTr("None")
    }
    readonly property string flowText: visionAllowed && XrayConfigModel.flow !== "" ? XrayConfigModel.flow : qsTr("Empty")
}
