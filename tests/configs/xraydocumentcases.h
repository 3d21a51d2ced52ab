/*
 * Builds named test inputs for the Xray configuration code, each pairing one set of settings with
 * the values needed to render it for the server and for the client. xrayDocumentCase makes a base
 * record from a transport and a security name. xrayDocumentCases returns the nine combinations and
 * then five variants, which start from such a base and override single settings. Keys and ids are
 * fixed text and not generated, since output held against a golden file must be the same on every
 * run.
 */
#pragma once

#include "configs/xrayprotocolconfig.h"

#include <QList>

// Settings for which the server file and the client configuration are fixed
// by golden files and, where the older engine understands them, run for real.
struct XrayDocumentCase
{
    // Transport and security joined by an underscore, such as raw_tls. Variants overwrite it,
    // because they would otherwise carry the name of their base.
    QString name;
    corvane::XrayProtocolConfig config;
    corvane::XrayServerInboundInputs serverInputs;
    corvane::XrayClientOutboundInputs clientInputs;
};

inline XrayDocumentCase xrayDocumentCase(const QString &transport, const QString &security)
{
    using namespace corvane;
    XrayDocumentCase c;
    c.name = transport + QLatin1Char('_') + security;
    XrayServerConfig &s = c.config.serverConfig;
    s.site = QStringLiteral("www.example.com");
    s.xrayTransport = transport;
    s.xraySecurity = security;
    // Comes after transport and security are set but before the tls server name, so the defaults
    // cannot replace the name assigned below.
    s.applyDefaults(true);
    if (security == QLatin1String("tls"))
        s.xraySni = QStringLiteral("vpn.example.test");
    const QString id = QStringLiteral("6f1c3a52-8d7e-4b1a-9c0d-2e5f7a9b1c3d");
    // The flow is set for raw_reality and raw_tls; raw_none and the xhttp and mkcp cases pass a
    // null string.
    c.serverInputs.clients = QJsonArray{ XrayServerConfig::makeClientEntry(
            id,
            s.xrayTransport == QLatin1String("raw") && security != QLatin1String("none")
                    ? QStringLiteral("xtls-rprx-vision")
                    : QString()) };
    c.serverInputs.privateKey = QStringLiteral("kN5r3-example-private-key-0000000000000000000");
    // Repeated as a literal in clientInputs below, so both places have to change together.
    c.serverInputs.shortId = QStringLiteral("a1b2c3d4");
    // Filled by position: swapping two of these strings would still compile and give the client
    // wrong values.
    c.clientInputs = {
        QStringLiteral("vpn.example.test"), id,
        QStringLiteral("Pb9x-example-public-key-00000000000000000000"), QStringLiteral("a1b2c3d4"),
        QStringLiteral("3f:9a:00:11:22:33:44:55:66:77:88:99:aa:bb:cc:dd:ee:ff:00:11:22:33:"
                       "44:55:66:77:88:99:aa:bb:cc:dd")
    };
    return c;
}

inline QList<XrayDocumentCase> xrayDocumentCases()
{
    QList<XrayDocumentCase> cases;
    for (const char *t : { "raw", "xhttp", "mkcp" }) {
        for (const char *s : { "reality", "tls", "none" })
            cases.append(xrayDocumentCase(QLatin1String(t), QLatin1String(s)));
    }

    XrayDocumentCase xmux = xrayDocumentCase(QStringLiteral("xhttp"), QStringLiteral("reality"));
    xmux.name = QStringLiteral("xhttp_reality_xmux");
    // A reference into the local record. The append below copies the record, so later changes
    // through it would not reach the list.
    corvane::XrayXmuxConfig &m = xmux.config.serverConfig.xhttp.xmux;
    m.xmuxMaxConcurrencyMin = m.xmuxMaxConcurrencyMax = QStringLiteral("16");
    m.xmuxMaxConnectionsMin = QStringLiteral("16");
    m.xmuxMaxConnectionsMax = QStringLiteral("32");
    m.xmuxCMaxReuseTimesMin = QStringLiteral("8");
    // A range with a lower bound of 8 and no upper one; the padding case below has the reverse, an
    // empty minimum with 50 as maximum.
    m.xmuxCMaxReuseTimesMax = QString();
    m.xmuxHMaxReusableSecsMin = QStringLiteral("1800");
    m.xmuxHMaxReusableSecsMax = QStringLiteral("3000");
    m.xmuxHKeepAlivePeriod = QStringLiteral("30");
    xmux.config.serverConfig.xhttp.xhttpUplinkChunkSize = QStringLiteral("512");
    xmux.config.serverConfig.xhttp.xhttpScMaxBufferedPosts = QStringLiteral("30");
    cases.append(xmux);

    XrayDocumentCase padding = xrayDocumentCase(QStringLiteral("xhttp"), QStringLiteral("tls"));
    padding.name = QStringLiteral("xhttp_tls_padding");
    corvane::XrayXhttpConfig &h = padding.config.serverConfig.xhttp;
    h.xPadding.xPaddingBytesMin = QString();
    h.xPadding.xPaddingBytesMax = QStringLiteral("50");
    h.xPadding.xPaddingPlacement = QStringLiteral("Query in header");
    h.xPadding.xPaddingMethod = QStringLiteral("Tokenish");
    h.xPadding.xPaddingKey = QStringLiteral("pad");
    h.xhttpMode = QStringLiteral("Packet-up");
    h.xhttpUplinkMethod = QStringLiteral("get");
    h.xhttpUplinkDataPlacement = QStringLiteral("Header");
    h.xhttpUplinkDataKey = QStringLiteral("X-Data");
    h.xhttpSessionPlacement = QStringLiteral("None");
    h.xhttpSeqPlacement = QStringLiteral("Query");
    h.xhttpSeqKey = QStringLiteral("seq");
    h.xhttpPath = QStringLiteral(" tunnel ");
    cases.append(padding);

    XrayDocumentCase noPadding = xrayDocumentCase(QStringLiteral("xhttp"), QStringLiteral("none"));
    noPadding.name = QStringLiteral("xhttp_none_padding_off");
    noPadding.config.serverConfig.xhttp.xPadding.xPaddingObfsMode = false;
    // Set although the padding mode is off, as is the keep-alive period below with xmux disabled,
    // so the golden files also fix what happens to values under a disabled switch.
    noPadding.config.serverConfig.xhttp.xPadding.xPaddingBytesMin = QStringLiteral("10");
    noPadding.config.serverConfig.xhttp.xmux.xmuxEnabled = false;
    noPadding.config.serverConfig.xhttp.xmux.xmuxHKeepAlivePeriod = QStringLiteral("30");
    cases.append(noPadding);

    XrayDocumentCase kcp = xrayDocumentCase(QStringLiteral("mkcp"), QStringLiteral("none"));
    kcp.name = QStringLiteral("mkcp_none_tuned");
    corvane::XrayMkcpConfig &k = kcp.config.serverConfig.mkcp;
    k.mkcpTti = QStringLiteral("5");
    k.mkcpMtu = QStringLiteral("9000");
    k.mkcpUplinkCapacity = QStringLiteral("100");
    k.mkcpDownlinkCapacity = QStringLiteral("200");
    k.mkcpCwndMultiplier = QStringLiteral("4");
    k.mkcpMaxSendingWindow = QStringLiteral("2000");
    kcp.config.serverConfig.port = QStringLiteral("8443");
    cases.append(kcp);

    XrayDocumentCase imported = xrayDocumentCase(QStringLiteral("raw"), QStringLiteral("tls"));
    imported.name = QStringLiteral("raw_tls_imported");
    imported.config.serverConfig.isThirdPartyConfig = true;
    imported.config.serverConfig.xrayAlpn = QStringLiteral("HTTP/2, http/1.1");
    // Changes the settings alone: the client entry in serverInputs was built earlier and keeps
    // xtls-rprx-vision, so this case holds two different flows.
    imported.config.serverConfig.xrayFlow = QStringLiteral("xtls-rprx-vision-udp443");
    cases.append(imported);
    return cases;
}
