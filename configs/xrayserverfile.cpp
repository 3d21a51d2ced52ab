// The server file of the Xray container and the "streamSettings" builder that
// the server file and the client configuration share.
#include "configs/xrayeffective.h"
#include "configs/xrayjsonnumbers.h"
#include "configs/xrayprotocolconfig.h"
#include "core/protocolconstants.h"

#include <QStringList>

#include <algorithm>

namespace corvane {

namespace x = protocols::xray;
using xrayJsonNumbers::toInt32;
using xrayJsonNumbers::toInt64;

namespace {

// Only an empty string gets the fallback. A value made of spaces is kept as it stands, so callers
// that care about padding must trim it themselves.
QString orDefault(const QString &value, QLatin1String fallback)
{
    return value.isEmpty() ? QString(fallback) : value;
}

// Turns the stored comma-separated list into ALPN protocol ids, so "HTTP/2, HTTP/1.1" becomes
// ["h2", "http/1.1"]. Names other than these two pass through with just their outer spaces
// removed. An empty setting uses the default list, but a text such as "," yields an empty array,
// which the caller must handle.
QJsonArray alpnArray(const QString &storedAlpn)
{
    QJsonArray result;
    const QStringList pieces = orDefault(storedAlpn, x::defaultAlpn).split(QLatin1Char(','));
    for (const QString &raw : pieces) {
        const QString piece = raw.trimmed();
        if (piece.isEmpty())
            continue;
        if (piece.compare(QLatin1String("HTTP/2"), Qt::CaseInsensitive) == 0)
            result.append(QStringLiteral("h2"));
        else if (piece.compare(QLatin1String("HTTP/1.1"), Qt::CaseInsensitive) == 0)
            result.append(QStringLiteral("http/1.1"));
        else
            result.append(piece);
    }
    return result;
}

// This is a text test, not a numeric one: "00" or " 0" does not count as zero.
bool countsAsZero(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("0");
}

// An XMUX bound pair: left out when both are unset, a number when both name the
// same 32-bit value, otherwise Xray's "min-max" range text.
void putXmuxRange(QJsonObject &target, QLatin1String key, const QString &min, const QString &max)
{
    if (countsAsZero(min) && countsAsZero(max))
        return;
    // Equal texts that do not parse as a 32-bit number fall through to the range form below.
    if (min == max) {
        bool ok = false;
        const int value = min.toInt(&ok, 10);
        if (ok) {
            target.insert(key, value);
            return;
        }
    }
    // One unset bound is written as zero, so an empty minimum with a maximum of "8" is passed on
    // as "0" and "8".
    const QString zero = QStringLiteral("0");
    target.insert(key,
                  xrayEffective::range(min.isEmpty() ? zero : min, max.isEmpty() ? zero : max));
}

// mKCP values outside what the engine accepts are clamped rather than rejected.
int boundedValue(const QString &stored, QLatin1String fallback, int low, int high)
{
    // The fallback covers both an empty text and one that does not parse. A number too large for
    // an int also fails to parse, so it gives the fallback and not the upper bound.
    const QString text = orDefault(stored, fallback);
    bool ok = false;
    int value = text.toInt(&ok, 10);
    if (!ok)
        value = QString(fallback).toInt();
    // The fallback passes through the clamp as well. With bounds 10 and 100, a stored "5" gives 10
    // and "500" gives 100. Callers must pass low no greater than high.
    return std::max(std::min(value, high), low);
}

// Builds the XHTTP block for either end of the connection. Placements, keys, path and padding go
// to both sides from the same stored values, so the two ends agree on where to look for session,
// sequence and payload data. The uplink method, chunk size, post interval and XMUX settings are
// written for the client alone.
QJsonObject xhttpSettingsJson(const XrayServerConfig &config, XrayStreamSide side)
{
    const XrayXhttpConfig &h = config.xhttp;
    const bool client = side == XrayStreamSide::Client;
    QJsonObject s;

    s.insert(QLatin1String("host"), orDefault(h.xhttpHost, x::defaultXhttpHost));
    // The path is trimmed before the empty check, so one made of spaces also takes the default. A
    // stored "api" is sent as "/api".
    QString path = h.xhttpPath.trimmed();
    if (path.isEmpty())
        path = x::defaultXhttpPath;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    s.insert(QLatin1String("path"), path);

    // The checks below for the uplink method and data placement use this resolved mode, not the
    // stored setting, so they match what is written to the "mode" key.
    const QString mode = xrayEffective::xhttpModeSent(config);
    const bool packetUp = mode == QLatin1String("packet-up");
    s.insert(QLatin1String("mode"), mode);

    if (client) {
        // GET cannot carry an uplink body except in packet-up mode.
        QString method = orDefault(h.xhttpUplinkMethod, x::defaultXhttpUplinkMethod).toUpper();
        // The method was upper-cased above, so a stored "get" is caught here too. It is replaced
        // by the default method, not reported as an error.
        if (method == QLatin1String("GET") && !packetUp)
            method = x::defaultXhttpUplinkMethod;
        s.insert(QLatin1String("uplinkHTTPMethod"), method);
    }
    // These two header switches are written only when set; when off, the key is absent instead of
    // false.
    if (h.xhttpDisableGrpc)
        s.insert(QLatin1String("noGRPCHeader"), true);
    if (h.xhttpDisableSse)
        s.insert(QLatin1String("noSSEHeader"), true);

    // An empty result from the helper means there is no placement to send, and the key is then
    // left out.
    const QString sessionPlacement = xrayEffective::sessionSeqPlacement(h.xhttpSessionPlacement);
    if (!sessionPlacement.isEmpty())
        s.insert(QLatin1String("sessionIDPlacement"), sessionPlacement);
    const QString seqPlacement = xrayEffective::sessionSeqPlacement(h.xhttpSeqPlacement);
    if (!seqPlacement.isEmpty())
        s.insert(QLatin1String("seqPlacement"), seqPlacement);
    if (!h.xhttpSessionKey.isEmpty())
        s.insert(QLatin1String("sessionIDKey"), h.xhttpSessionKey);
    if (!h.xhttpSeqKey.isEmpty())
        s.insert(QLatin1String("seqKey"), h.xhttpSeqKey);

    // Uplink data in a header or cookie only works when each post is its own request.
    const QString dataPlacement = xrayEffective::uplinkDataPlacement(h.xhttpUplinkDataPlacement);
    const bool needsPacketUp =
            dataPlacement == QLatin1String("header") || dataPlacement == QLatin1String("cookie");
    // With "header" or "cookie" outside packet-up mode the key is dropped, not replaced by another
    // placement.
    if (!needsPacketUp || packetUp)
        s.insert(QLatin1String("uplinkDataPlacement"), dataPlacement);
    if (!h.xhttpUplinkDataKey.isEmpty())
        s.insert(QLatin1String("uplinkDataKey"), h.xhttpUplinkDataKey);

    // The comparison with the default is made on text, so a value equal to the default is left out
    // only when it is spelled the same way.
    if (client && !h.xhttpUplinkChunkSize.isEmpty() &&
        h.xhttpUplinkChunkSize != x::defaultXhttpUplinkChunkSize)
        s.insert(QLatin1String("uplinkChunkSize"), toInt32(h.xhttpUplinkChunkSize));
    if (!h.xhttpScMaxBufferedPosts.isEmpty())
        s.insert(QLatin1String("scMaxBufferedPosts"), toInt64(h.xhttpScMaxBufferedPosts));
    xrayEffective::putRangeIfAny(s, "scMaxEachPostBytes", h.xhttpScMaxEachPostBytesMin,
                                 h.xhttpScMaxEachPostBytesMax,
                                 x::defaultXhttpScMaxEachPostBytesMin.data(),
                                 x::defaultXhttpScMaxEachPostBytesMax.data());
    if (client)
        xrayEffective::putRangeIfAny(s, "scMinPostsIntervalMs", h.xhttpScMinPostsIntervalMsMin,
                                     h.xhttpScMinPostsIntervalMsMax,
                                     x::defaultXhttpScMinPostsIntervalMsMin.data(),
                                     x::defaultXhttpScMinPostsIntervalMsMax.data());
    xrayEffective::putRangeIfAny(s, "scStreamUpServerSecs", h.xhttpScStreamUpServerSecsMin,
                                 h.xhttpScStreamUpServerSecsMax,
                                 x::defaultXhttpScStreamUpServerSecsMin.data(),
                                 x::defaultXhttpScStreamUpServerSecsMax.data());

    const XrayXPaddingConfig &p = h.xPadding;
    // The switch is written even when false, while the detailed padding keys below appear only
    // when it is on.
    s.insert(QLatin1String("xPaddingObfsMode"), p.xPaddingObfsMode);
    if (p.xPaddingObfsMode) {
        // With both bounds unset the key is omitted. With one set, the other takes its own
        // default, which may lie on the wrong side of the stored one.
        if (!p.xPaddingBytesMin.isEmpty() || !p.xPaddingBytesMax.isEmpty()) {
            const int low = p.xPaddingBytesMin.isEmpty()
                    ? QString(x::defaultXPaddingBytesMin).toInt()
                    : toInt32(p.xPaddingBytesMin);
            int high = p.xPaddingBytesMax.isEmpty() ? QString(x::defaultXPaddingBytesMax).toInt()
                                                    : toInt32(p.xPaddingBytesMax);
            // Raises the upper bound so the range never runs backwards: 300 and 200 become
            // "300-300".
            high = std::max(high, low);
            s.insert(QLatin1String("xPaddingBytes"),
                     QString::number(low) + QLatin1Char('-') + QString::number(high));
        }
        s.insert(QLatin1String("xPaddingKey"), orDefault(p.xPaddingKey, x::defaultXPaddingKey));
        s.insert(QLatin1String("xPaddingHeader"),
                 orDefault(p.xPaddingHeader, x::defaultXPaddingHeader));
        // The default is filled in before the helper maps the value, so the helper receives the
        // default's text when nothing is stored. The padding method below works the same way.
        s.insert(QLatin1String("xPaddingPlacement"),
                 xrayEffective::xPaddingPlacement(
                         orDefault(p.xPaddingPlacement, x::defaultXPaddingPlacement)));
        s.insert(QLatin1String("xPaddingMethod"),
                 xrayEffective::xPaddingMethod(
                         orDefault(p.xPaddingMethod, x::defaultXPaddingMethod)));
    }

    if (client && h.xmux.xmuxEnabled) {
        const XrayXmuxConfig &m = h.xmux;
        QJsonObject xmux;
        putXmuxRange(xmux, QLatin1String("maxConcurrency"), m.xmuxMaxConcurrencyMin,
                     m.xmuxMaxConcurrencyMax);
        putXmuxRange(xmux, QLatin1String("maxConnections"), m.xmuxMaxConnectionsMin,
                     m.xmuxMaxConnectionsMax);
        putXmuxRange(xmux, QLatin1String("cMaxReuseTimes"), m.xmuxCMaxReuseTimesMin,
                     m.xmuxCMaxReuseTimesMax);
        putXmuxRange(xmux, QLatin1String("hMaxRequestTimes"), m.xmuxHMaxRequestTimesMin,
                     m.xmuxHMaxRequestTimesMax);
        putXmuxRange(xmux, QLatin1String("hMaxReusableSecs"), m.xmuxHMaxReusableSecsMin,
                     m.xmuxHMaxReusableSecsMax);
        // Unlike the bound pairs above, a stored "0" is written here, because only an empty text
        // counts as unset.
        if (!m.xmuxHKeepAlivePeriod.isEmpty())
            xmux.insert(QLatin1String("hKeepAlivePeriod"), toInt64(m.xmuxHKeepAlivePeriod));
        // Enabling XMUX without setting any of its values adds no "xmux" key.
        if (!xmux.isEmpty())
            s.insert(QLatin1String("xmux"), xmux);
    }
    return s;
}

QJsonObject kcpSettingsJson(const XrayMkcpConfig &k)
{
    QJsonObject s;
    s.insert(QLatin1String("tti"), boundedValue(k.mkcpTti, x::defaultMkcpTti, 10, 100));
    // The clamped value is kept because the sending window check below must compare against the
    // MTU really sent.
    const int mtu = boundedValue(k.mkcpMtu, x::defaultMkcpMtu, 576, 1460);
    s.insert(QLatin1String("mtu"), mtu);
    s.insert(QLatin1String("uplinkCapacity"),
             k.mkcpUplinkCapacity.isEmpty() ? QString(x::defaultMkcpUplinkCapacity).toInt()
                                            : toInt32(k.mkcpUplinkCapacity));
    s.insert(QLatin1String("downlinkCapacity"),
             k.mkcpDownlinkCapacity.isEmpty() ? QString(x::defaultMkcpDownlinkCapacity).toInt()
                                              : toInt32(k.mkcpDownlinkCapacity));
    // The upper bound is the largest 32-bit int, so in practice only the lower bound of 1 changes
    // a parsed value.
    s.insert(QLatin1String("cwndMultiplier"),
             boundedValue(k.mkcpCwndMultiplier, x::defaultMkcpCwndMultiplier, 1, 2147483647));
    // A sending window smaller than one packet would stall the link.
    if (!k.mkcpMaxSendingWindow.isEmpty()) {
        const int window = toInt32(k.mkcpMaxSendingWindow);
        // A stored MTU of "9000" is clamped to 1460, so a window of 1460 is written while 1459 is
        // left out.
        if (window >= mtu)
            s.insert(QLatin1String("maxSendingWindow"), window);
    }
    return s;
}

} // namespace

// Builds the transport and security settings for one side, so shared values come from one place.
// For REALITY the server side gets no settings block here: toServerInboundJson adds it, since it
// needs the private key and short id from its inputs.
QJsonObject XrayServerConfig::streamSettingsJson(XrayStreamSide side) const
{
    const bool client = side == XrayStreamSide::Client;
    const QString fingerprint = orDefault(xrayFingerprint, x::defaultFingerprint);
    // The branches below test this resolved value instead of the stored setting, so the settings
    // block matches the "security" key.
    const QString effectiveSecurity = xrayEffective::security(*this);

    QJsonObject s;
    s.insert(QLatin1String("network"), xrayEffective::network(*this));
    s.insert(QLatin1String("security"), effectiveSecurity);

    if (effectiveSecurity == x::securityTls) {
        QJsonObject tls;
        tls.insert(QLatin1String("serverName"), xraySni);
        const QJsonArray alpn = alpnArray(xrayAlpn);
        // An empty list is left out, so the file never carries an empty "alpn" array.
        if (!alpn.isEmpty())
            tls.insert(QLatin1String("alpn"), alpn);
        // The fingerprint is a client matter, and it is skipped when the transport is mKCP.
        if (client && xrayTransport != x::transportMkcp)
            tls.insert(QLatin1String("fingerprint"), fingerprint);
        // An imported configuration's server is not ours: its certificate
        // lives wherever that server keeps it.
        if (!client && !isThirdPartyConfig) {
            QJsonObject certificate;
            certificate.insert(QLatin1String("certificateFile"), QString(x::tlsCertPath));
            certificate.insert(QLatin1String("keyFile"), QString(x::tlsKeyPath));
            tls.insert(QLatin1String("certificates"), QJsonArray{ certificate });
        }
        s.insert(QLatin1String("tlsSettings"), tls);
    }

    if (client && effectiveSecurity == x::securityReality) {
        QJsonObject reality;
        reality.insert(QLatin1String("fingerprint"), fingerprint);
        reality.insert(QLatin1String("serverName"), xraySni);
        s.insert(QLatin1String("realitySettings"), reality);
    }

    // Just these two transports get a settings block here; with another one, the "network" key
    // stands alone.
    if (xrayTransport == x::transportXhttp)
        s.insert(QLatin1String("xhttpSettings"), xhttpSettingsJson(*this, side));
    if (xrayTransport == x::transportMkcp)
        s.insert(QLatin1String("kcpSettings"), kcpSettingsJson(mkcp));
    return s;
}

QJsonObject XrayServerConfig::serverStreamSettings() const
{
    return streamSettingsJson(XrayStreamSide::Server);
}

QJsonObject XrayServerConfig::clientStreamSettings() const
{
    return streamSettingsJson(XrayStreamSide::Client);
}

// Builds a complete server file with one inbound. That inbound sits at index 0, where
// clientsFromServerInboundJson and setClientsInServerInboundJson look for it, so adding another in
// front would break both.
QJsonObject XrayServerConfig::toServerInboundJson(const XrayServerInboundInputs &inputs) const
{
    QJsonObject settings;
    settings.insert(QLatin1String("clients"), inputs.clients);
    // VLESS requires this key on the server, and "none" states that the protocol adds no
    // encryption of its own.
    settings.insert(QLatin1String("decryption"), QStringLiteral("none"));

    QJsonObject stream = serverStreamSettings();
    if (xrayEffective::security(*this) == x::securityReality) {
        QJsonObject reality;
        // The camouflage site is always reached on 443, whatever port we serve on.
        reality.insert(QLatin1String("dest"), site + QLatin1String(":443"));
        reality.insert(QLatin1String("privateKey"), inputs.privateKey);
        // Without a stored SNI the server accepts the name of the camouflage site itself.
        reality.insert(QLatin1String("serverNames"),
                       QJsonArray{ xraySni.isEmpty() ? site : xraySni });
        reality.insert(QLatin1String("shortIds"), QJsonArray{ inputs.shortId });
        stream.insert(QLatin1String("realitySettings"), reality);
    }

    QJsonObject inbound;
    inbound.insert(QLatin1String("port"),
                   port.isEmpty() ? QString(x::defaultPort).toInt() : toInt32(port));
    inbound.insert(QLatin1String("protocol"), QStringLiteral("vless"));
    inbound.insert(QLatin1String("settings"), settings);
    inbound.insert(QLatin1String("streamSettings"), stream);

    QJsonObject document;
    document.insert(QLatin1String("log"),
                    QJsonObject{ { QLatin1String("loglevel"), QStringLiteral("error") } });
    document.insert(QLatin1String("inbounds"), QJsonArray{ inbound });
    // The "freedom" outbound sends client traffic straight on to its destination.
    document.insert(
            QLatin1String("outbounds"),
            QJsonArray{ QJsonObject{ { QLatin1String("protocol"), QStringLiteral("freedom") } } });
    return document;
}

// Reads the client list of the first inbound. Qt's JSON conversions give empty values for missing
// keys or wrong types, so a malformed file and one without clients both return an empty array.
QJsonArray XrayServerConfig::clientsFromServerInboundJson(const QJsonObject &serverFile)
{
    const QJsonArray inbounds = serverFile.value(QLatin1String("inbounds")).toArray();
    if (inbounds.isEmpty())
        return QJsonArray();
    return inbounds.at(0)
            .toObject()
            .value(QLatin1String("settings"))
            .toObject()
            .value(QLatin1String("clients"))
            .toArray();
}

// Replaces the client list of the first inbound and keeps its other settings. Returns 0 on
// success, 1 when "inbounds" is absent, 2 when it is empty or not an array, and 4 when the first
// inbound has no "settings". On a nonzero result serverFile is unchanged, because it is written
// only in the last step.
int XrayServerConfig::setClientsInServerInboundJson(QJsonObject &serverFile,
                                                    const QJsonArray &clients)
{
    if (!serverFile.contains(QLatin1String("inbounds")))
        return 1;
    QJsonArray inbounds = serverFile.value(QLatin1String("inbounds")).toArray();
    if (inbounds.isEmpty())
        return 2;
    QJsonObject inbound = inbounds.at(0).toObject();
    if (!inbound.contains(QLatin1String("settings")))
        return 4;
    QJsonObject settings = inbound.value(QLatin1String("settings")).toObject();
    settings.insert(QLatin1String("clients"), clients);
    // Qt's JSON getters return copies, so the change must be put back level by level: settings
    // into inbound, inbound into the array, array into the file. Skipping one step would lose the
    // new list.
    inbound.insert(QLatin1String("settings"), settings);
    inbounds.replace(0, inbound);
    serverFile.insert(QLatin1String("inbounds"), inbounds);
    return 0;
}

// An empty flow leaves the key out, the same form applyFlowToClient produces when it clears a
// flow.
QJsonObject XrayServerConfig::makeClientEntry(const QString &id, const QString &flow)
{
    QJsonObject entry;
    entry.insert(QLatin1String("id"), id);
    if (!flow.isEmpty())
        entry.insert(QLatin1String("flow"), flow);
    return entry;
}

// Works on a copy, so the caller's entry is untouched and its other fields carry over.
QJsonObject XrayServerConfig::applyFlowToClient(const QJsonObject &entry, const QString &flow)
{
    QJsonObject result = entry;
    if (flow.isEmpty())
        result.remove(QLatin1String("flow"));
    else
        result.insert(QLatin1String("flow"), flow);
    return result;
}

int XrayServerConfig::indexOfClient(const QJsonArray &clients, const QString &id)
{
    // An entry without an id reads as an empty string, so searching for an empty id would
    // otherwise match it.
    if (id.isEmpty())
        return -1;
    for (qsizetype i = 0; i < clients.size(); ++i) {
        if (clients.at(i).toObject().value(QLatin1String("id")).toString() == id)
            return int(i);
    }
    return -1;
}

// An empty result means either that the list is empty or that its first entry has no text id.
QString XrayServerConfig::firstClientId(const QJsonArray &clients)
{
    if (clients.isEmpty())
        return QString();
    return clients.at(0).toObject().value(QLatin1String("id")).toString();
}

// Returns a new list with the flow set on the entries, or removed when it is empty. With the
// WithId filter, entries lacking an id are dropped, so positions in the result may differ from
// those in the input.
QJsonArray XrayServerConfig::applyFlowToClients(const QJsonArray &clients, const QString &flow,
                                                XrayClientListFilter filter)
{
    QJsonArray result;
    for (const QJsonValue &value : clients) {
        const QJsonObject entry = value.toObject();
        if (filter == XrayClientListFilter::WithId &&
            entry.value(QLatin1String("id")).toString().isEmpty())
            continue;
        result.append(applyFlowToClient(entry, flow));
    }
    return result;
}

} // namespace corvane
