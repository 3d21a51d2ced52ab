// Reading Xray documents (the server file, client configurations made here or
// imported) back into settings, and rebuilding stored client documents.
#include "configs/xrayjsonreading.h"
#include "configs/xrayoutbounds.h"
#include "configs/xrayprotocolconfig.h"
#include "core/protocolconstants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <cmath>
#include <limits>

namespace corvane {

namespace x = protocols::xray;

namespace {

// QLatin1String only points at the text and does not copy it, so the argument must outlive the
// result; string literals do.
QLatin1String key(const char *text)
{
    return QLatin1String(text);
}

// Xray's placement word back to the stored spelling; unknown words pass unchanged.
QString sessionSeqPlacementUi(const QString &value)
{
    // The comparison is case-sensitive: "cookie" becomes "Cookie", while a text already in the
    // stored spelling falls through to the end and comes back as it is.
    if (value.isEmpty() || value == QLatin1String("path"))
        return QStringLiteral("Path");
    if (value == QLatin1String("cookie"))
        return QStringLiteral("Cookie");
    if (value == QLatin1String("header"))
        return QStringLiteral("Header");
    if (value == QLatin1String("query"))
        return QStringLiteral("Query");
    return value;
}

// A user-agent text in the fingerprint field is a known fault of some
// exported configurations: the engine wants a fingerprint name.
QString fingerprintFrom(const QJsonValue &value)
{
    const QString text = value.toString();
    if (text.isEmpty() || text.contains(QLatin1String("Mozilla/5.0"), Qt::CaseInsensitive))
        return x::defaultFingerprint;
    return text;
}

// Accepts a JSON number only if it is finite, has no fraction and lies within low and high, both
// included. The range is checked before the cast because converting an out-of-range double to an
// integer is undefined in C++. The limits are compared as doubles, so they must be exactly
// representable, as the 32-bit limits and 2^53 are.
std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 low, qint64 high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || d < double(low) || d > double(high))
        return std::nullopt;
    return qint64(d);
}

// 1500 gives "1500", while 2.5, 3000000000 (beyond 32 bits) and the text "1500" all give "0".
QString int32Text(const QJsonValue &value)
{
    return QString::number(wholeNumber(value, std::numeric_limits<qint32>::min(),
                                       std::numeric_limits<qint32>::max())
                                   .value_or(0));
}

// The general value conversion: a number, or a text holding an integer.
QString int64Text(const QJsonValue &value)
{
    // Text is parsed over the full 64-bit range, but a JSON number goes through wholeNumberText
    // and becomes "0" beyond 2^53.
    if (value.isString()) {
        bool ok = false;
        const qlonglong number = value.toString().toLongLong(&ok, 10);
        return QString::number(ok ? number : 0);
    }
    return xrayJsonReading::wholeNumberText(value);
}

// The order of keys is the order of precedence, so callers put the current name before the legacy
// ones. A key holding an empty text or a value that is not text counts as missing, and the next
// one is tried.
QString firstNonEmpty(const QJsonObject &object, std::initializer_list<QLatin1String> keys)
{
    for (QLatin1String k : keys) {
        const QString text = object.value(k).toString();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// Turns a known lower-case word into its stored spelling by raising the first letter: "packet-up"
// becomes "Packet-up". Unknown words, and known ones in another case, pass unchanged. Indexing the
// first character relies on the words in the list not being empty.
QString mappedExactly(const QString &value, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (value == QLatin1String(word)) {
            QString stored = value;
            stored[0] = stored[0].toUpper();
            return stored;
        }
    }
    return value;
}

// Absent keys are not all treated alike. Those tested with contains, the placements and the ranges
// keep the value already in xhttp, while the two header switches and the three key names are
// overwritten either way.
void readXhttp(const QJsonObject &h, XrayXhttpConfig &xhttp)
{
    if (h.contains(key("mode"))) {
        const QString mode = h.value(key("mode")).toString();
        xhttp.xhttpMode = mode.isEmpty()
                ? QStringLiteral("Auto")
                : mappedExactly(mode, { "auto", "packet-up", "stream-up", "stream-one" });
    }
    if (h.contains(key("host")))
        xhttp.xhttpHost = h.value(key("host")).toString();
    if (h.contains(key("path")))
        xhttp.xhttpPath = h.value(key("path")).toString();
    // Unlike the placements below, the legacy name is consulted only when the current key is
    // absent; a current key with an empty text still wins.
    if (h.contains(key("uplinkHTTPMethod")))
        xhttp.xhttpUplinkMethod = h.value(key("uplinkHTTPMethod")).toString();
    else if (h.contains(x::legacyXhttpMethod))
        xhttp.xhttpUplinkMethod = h.value(x::legacyXhttpMethod).toString();
    // An absent switch reads as false, whereas a fresh XrayXhttpConfig starts with true, so the
    // defaults of the struct do not survive this step.
    xhttp.xhttpDisableGrpc = h.value(key("noGRPCHeader")).toBool(false);
    xhttp.xhttpDisableSse = h.value(key("noSSEHeader")).toBool(false);

    const QString sessionPlacement = firstNonEmpty(
            h,
            { key("sessionIDPlacement"), x::legacySessionPlacement, x::legacyScSessionPlacement });
    if (!sessionPlacement.isEmpty())
        xhttp.xhttpSessionPlacement = sessionSeqPlacementUi(sessionPlacement);
    const QString seqPlacement = firstNonEmpty(h, { key("seqPlacement"), x::legacyScSeqPlacement });
    if (!seqPlacement.isEmpty())
        xhttp.xhttpSeqPlacement = sessionSeqPlacementUi(seqPlacement);
    const QString dataPlacement =
            firstNonEmpty(h, { key("uplinkDataPlacement"), x::legacyScUplinkDataPlacement });
    if (!dataPlacement.isEmpty())
        xhttp.xhttpUplinkDataPlacement =
                mappedExactly(dataPlacement, { "body", "auto", "header", "cookie" });

    // A missing or empty current key falls back to the legacy name; when both are missing the
    // member ends up empty.
    xhttp.xhttpSessionKey = h.value(key("sessionIDKey")).toString();
    if (xhttp.xhttpSessionKey.isEmpty())
        xhttp.xhttpSessionKey = h.value(x::legacySessionKey).toString();
    xhttp.xhttpSeqKey = h.value(key("seqKey")).toString();
    xhttp.xhttpUplinkDataKey = h.value(key("uplinkDataKey")).toString();

    // The setting holds a single number, so only the lower end of a range is kept: "1000-2000" is
    // stored as "1000". The local texts keep the old value in place when nothing could be read.
    if (h.contains(key("uplinkChunkSize"))) {
        QString lower;
        QString upper;
        xrayJsonReading::parseIntRange(h.value(key("uplinkChunkSize")), lower, upper);
        if (!lower.isEmpty())
            xhttp.xhttpUplinkChunkSize = lower;
    } else if (h.contains(x::legacyUplinkChunkSize)) {
        xhttp.xhttpUplinkChunkSize =
                xrayJsonReading::wholeNumberText(h.value(x::legacyUplinkChunkSize));
    }
    if (h.contains(key("scMaxBufferedPosts")))
        xhttp.xhttpScMaxBufferedPosts = int64Text(h.value(key("scMaxBufferedPosts")));
    // An absent key yields an undefined value, which parseIntRange ignores, so the stored bounds
    // stay even without a contains test.
    xrayJsonReading::parseIntRange(h.value(key("scMaxEachPostBytes")),
                                   xhttp.xhttpScMaxEachPostBytesMin,
                                   xhttp.xhttpScMaxEachPostBytesMax);
    if (h.contains(key("scMinPostsIntervalMs")))
        xrayJsonReading::parseIntRange(h.value(key("scMinPostsIntervalMs")),
                                       xhttp.xhttpScMinPostsIntervalMsMin,
                                       xhttp.xhttpScMinPostsIntervalMsMax);
    xrayJsonReading::parseIntRange(h.value(key("scStreamUpServerSecs")),
                                   xhttp.xhttpScStreamUpServerSecsMin,
                                   xhttp.xhttpScStreamUpServerSecsMax);

    // Newer documents put padding keys flat into the XHTTP settings, older
    // ones in a nested block.
    const bool flatPadding = h.contains(key("xPaddingObfsMode")) ||
            h.contains(key("xPaddingKey")) || h.contains(key("xPaddingBytes"));
    const QJsonValue nested = h.value(x::legacyXPaddingBlock);
    // Flat keys win when a document has both forms; the nested block is then not read at all.
    if (flatPadding) {
        xrayJsonReading::readPaddingFromObject(h, xhttp.xPadding);
    } else if (nested.isObject() && !nested.toObject().isEmpty()) {
        const QJsonObject block = nested.toObject();
        xrayJsonReading::readPaddingFromObject(block, xhttp.xPadding);
        // readPaddingFromObject leaves the mode alone when the key is missing, so a false from
        // earlier settings could remain. A non-empty nested block without the key therefore means
        // the mode is on.
        if (!block.contains(key("xPaddingObfsMode")))
            xhttp.xPadding.xPaddingObfsMode = true;
    }

    if (h.contains(key("xmux"))) {
        const QJsonObject m = h.value(key("xmux")).toObject();
        XrayXmuxConfig &xmux = xhttp.xmux;
        // The presence of the block is what counts: even an empty "xmux" object sets the flag, and
        // each range it does not name keeps its current bounds.
        xmux.xmuxEnabled = true;
        xrayJsonReading::parseIntRange(m.value(key("maxConcurrency")), xmux.xmuxMaxConcurrencyMin,
                                       xmux.xmuxMaxConcurrencyMax);
        xrayJsonReading::parseIntRange(m.value(key("maxConnections")), xmux.xmuxMaxConnectionsMin,
                                       xmux.xmuxMaxConnectionsMax);
        xrayJsonReading::parseIntRange(m.value(key("cMaxReuseTimes")), xmux.xmuxCMaxReuseTimesMin,
                                       xmux.xmuxCMaxReuseTimesMax);
        xrayJsonReading::parseIntRange(m.value(key("hMaxRequestTimes")),
                                       xmux.xmuxHMaxRequestTimesMin, xmux.xmuxHMaxRequestTimesMax);
        xrayJsonReading::parseIntRange(m.value(key("hMaxReusableSecs")),
                                       xmux.xmuxHMaxReusableSecsMin, xmux.xmuxHMaxReusableSecsMax);
        if (m.contains(key("hKeepAlivePeriod")))
            xmux.xmuxHKeepAlivePeriod = int64Text(m.value(key("hKeepAlivePeriod")));
    }
}

// Each Xray key is paired with a pointer to the member it fills, so a new mKCP setting needs one
// more row here. Absent keys leave their member alone, but a present value that is not a whole
// JSON number, such as the text "50", is stored as "0".
void readKcp(const QJsonObject &k, XrayMkcpConfig &mkcp)
{
    const std::pair<const char *, QString *> fields[] = {
        { "tti", &mkcp.mkcpTti },
        { "uplinkCapacity", &mkcp.mkcpUplinkCapacity },
        { "downlinkCapacity", &mkcp.mkcpDownlinkCapacity },
        { "mtu", &mkcp.mkcpMtu },
        { "cwndMultiplier", &mkcp.mkcpCwndMultiplier },
        { "maxSendingWindow", &mkcp.mkcpMaxSendingWindow },
    };
    for (const auto &[name, member] : fields) {
        if (k.contains(key(name)))
            *member = xrayJsonReading::wholeNumberText(k.value(key(name)));
    }
}

} // namespace

namespace xrayJsonReading {

QString wholeNumberText(const QJsonValue &value)
{
    // Doubles hold every whole number up to 2^53 exactly; beyond that a
    // "whole" value is no longer the number that was written.
    constexpr qint64 exact = qint64(1) << 53;
    return QString::number(wholeNumber(value, -exact, exact).value_or(0));
}

// Texts are split but not checked to be numbers. "100 - 200" gives "100" and "200", "-5-10" gives
// "-5" and "10", and "-1" gives "-1" twice, because the search for the separator starts at the
// second character.
void parseIntRange(const QJsonValue &value, QString &lower, QString &upper)
{
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return;
        if (text.size() == 1) {
            lower = upper = text;
            return;
        }
        // A leading "-" is a sign, not the separator.
        const qsizetype dash = text.indexOf(QLatin1Char('-'), 1);
        if (dash < 0) {
            lower = upper = text;
            return;
        }
        lower = text.left(dash).trimmed();
        upper = text.mid(dash + 1).trimmed();
    } else if (value.isDouble()) {
        // A single number is a range whose two ends are equal; a fraction or a value beyond 32
        // bits makes both "0".
        lower = upper = int32Text(value);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (!object.contains(key("from")) && !object.contains(key("to")))
            return;
        // One named end is enough for the object to count as a range, and the other then becomes
        // "0": {"from": 5} gives "5" and "0".
        lower = int32Text(object.value(key("from")));
        upper = int32Text(object.value(key("to")));
    }
}

void readPaddingFromObject(const QJsonObject &object, XrayXPaddingConfig &padding)
{
    if (object.contains(key("xPaddingObfsMode")))
        padding.xPaddingObfsMode = object.value(key("xPaddingObfsMode")).toBool(true);
    // These four texts are replaced even when the object lacks the keys, so padding left from
    // earlier settings does not mix with the new. The mode above and the byte range below keep
    // their values instead.
    padding.xPaddingKey = object.value(key("xPaddingKey")).toString();
    padding.xPaddingHeader = object.value(key("xPaddingHeader")).toString();
    padding.xPaddingPlacement = object.value(key("xPaddingPlacement")).toString();
    padding.xPaddingMethod = object.value(key("xPaddingMethod")).toString();

    QString lower;
    QString upper;
    // Reading into local texts lets both bounds change together or not at all.
    parseIntRange(object.value(key("xPaddingBytes")), lower, upper);
    if (!lower.isEmpty()) {
        padding.xPaddingBytesMin = lower;
        padding.xPaddingBytesMax = upper;
    }

    // Matching ignores case, so "queryInHeader" is stored as "Query in header", which
    // xrayEffective::xPaddingPlacement turns back into Xray's word. An unknown placement stays as
    // it was written.
    const QString placement = padding.xPaddingPlacement.toLower();
    if (placement == QLatin1String("cookie"))
        padding.xPaddingPlacement = QStringLiteral("Cookie");
    else if (placement == QLatin1String("header"))
        padding.xPaddingPlacement = QStringLiteral("Header");
    else if (placement == QLatin1String("query"))
        padding.xPaddingPlacement = QStringLiteral("Query");
    else if (placement == QLatin1String("queryinheader"))
        padding.xPaddingPlacement = QStringLiteral("Query in header");

    const QString method = padding.xPaddingMethod.toLower();
    if (method == QLatin1String("repeat-x"))
        padding.xPaddingMethod = QStringLiteral("Repeat-x");
    else if (method == QLatin1String("tokenish"))
        padding.xPaddingMethod = QStringLiteral("Tokenish");
}

void applyStreamSettingsFromJson(const QJsonObject &stream, XrayServerConfig &settings)
{
    // The transport is settled first because it selects the section read at the end. A missing
    // network means TCP, and any name other than the XHTTP and mKCP ones is stored as the raw
    // transport.
    const QString network = stream.contains(key("network"))
            ? stream.value(key("network")).toString()
            : QString(x::networkTcp);
    if (network == x::networkXhttp)
        settings.xrayTransport = x::transportXhttp;
    else if (network == x::networkKcp)
        settings.xrayTransport = x::transportMkcp;
    else
        settings.xrayTransport = x::transportRaw;

    settings.xraySecurity = stream.contains(key("security"))
            ? stream.value(key("security")).toString()
            : QString(x::securityNone);

    if (settings.xraySecurity == x::securityReality) {
        const QJsonObject r = stream.value(key("realitySettings")).toObject();
        if (r.contains(key("dest"))) {
            QString dest = r.value(key("dest")).toString().trimmed();
            // Host and port; a bracketed IPv6 host keeps its brackets.
            const qsizetype colon = dest.lastIndexOf(QLatin1Char(':'));
            // "example.com:443" leaves "example.com" and "[::1]:443" leaves "[::1]", since only
            // the last colon is cut at. A text without a colon is taken whole.
            if (colon > 0)
                dest = dest.left(colon);
            if (!dest.isEmpty())
                settings.site = dest;
        }
        // The list takes precedence over the single name. Only its first entry is kept, and an
        // empty list clears the stored name.
        if (r.contains(key("serverNames"))) {
            const QJsonArray names = r.value(key("serverNames")).toArray();
            settings.xraySni = names.isEmpty() ? QString() : names.at(0).toString();
        } else if (r.contains(key("serverName"))) {
            settings.xraySni = r.value(key("serverName")).toString();
        }
        // A document without "dest" gives no site, so the server name stands in for it. This has
        // to follow both reads above, and it never replaces a site that is already set.
        if (settings.site.isEmpty() && !settings.xraySni.isEmpty())
            settings.site = settings.xraySni;
        if (r.contains(key("fingerprint")))
            settings.xrayFingerprint = fingerprintFrom(r.value(key("fingerprint")));
    }

    if (settings.xraySecurity == x::securityTls) {
        const QJsonObject t = stream.value(key("tlsSettings")).toObject();
        if (t.contains(key("serverName")))
            settings.xraySni = t.value(key("serverName")).toString();
        if (t.contains(key("fingerprint")))
            settings.xrayFingerprint = fingerprintFrom(t.value(key("fingerprint")));
        // The list is rebuilt from scratch, so a document without "alpn" leaves the setting empty.
        // The names are brought to their protocol identifiers: ["HTTP/2", "HTTP/1.1"] is stored as
        // "h2,http/1.1".
        QStringList alpn;
        for (const QJsonValue &v : t.value(key("alpn")).toArray()) {
            const QString piece = v.toString().trimmed();
            if (piece.isEmpty())
                continue;
            if (piece.compare(QLatin1String("HTTP/2"), Qt::CaseInsensitive) == 0)
                alpn.append(QStringLiteral("h2"));
            else if (piece.compare(QLatin1String("HTTP/1.1"), Qt::CaseInsensitive) == 0)
                alpn.append(QStringLiteral("http/1.1"));
            else
                alpn.append(piece);
        }
        settings.xrayAlpn = alpn.join(QLatin1Char(','));
    }

    if (settings.xrayTransport == x::transportXhttp)
        readXhttp(stream.value(key("xhttpSettings")).toObject(), settings.xhttp);
    if (settings.xrayTransport == x::transportMkcp)
        readKcp(stream.value(key("kcpSettings")).toObject(), settings.mkcp);
}

} // namespace xrayJsonReading

int XrayServerConfig::fromServerInboundJson(const QJsonObject &serverFile,
                                            XrayServerConfig &settings)
{
    // All three checks come before the first write, which is what leaves settings untouched on a
    // non-zero result. Only the first inbound is looked at.
    if (!serverFile.contains(key("inbounds")))
        return 1;
    const QJsonArray inbounds = serverFile.value(key("inbounds")).toArray();
    if (inbounds.isEmpty())
        return 2;
    const QJsonObject inbound = inbounds.at(0).toObject();
    if (!inbound.contains(key("streamSettings")))
        return 3;

    if (inbound.contains(key("port")))
        settings.port = xrayJsonReading::wholeNumberText(inbound.value(key("port")));
    xrayJsonReading::applyStreamSettingsFromJson(inbound.value(key("streamSettings")).toObject(),
                                                 settings);
    if (inbound.contains(key("settings"))) {
        const QJsonArray clients =
                inbound.value(key("settings")).toObject().value(key("clients")).toArray();
        if (!clients.isEmpty()) {
            // The file carries the flow without the client-side "-udp443"
            // variant; a stored variant of the same flow survives.
            const QString flow = clients.at(0).toObject().value(key("flow")).toString();
            // With "xtls-rprx-vision-udp443" stored and "xtls-rprx-vision" in the file, the stored
            // text stays. Any other difference takes the file's flow, including an empty one; a
            // file without clients does not get this far and keeps the stored flow.
            if (settings.xrayFlow != flow + QLatin1String("-udp443"))
                settings.xrayFlow = flow;
        }
    }
    return 0;
}

bool XrayProtocolConfig::fromClientOutboundJson(const QJsonObject &document)
{
    const QJsonArray outbounds = document.value(key("outbounds")).toArray();
    if (outbounds.isEmpty())
        return false;
    const QJsonObject entry = xrayOutbounds::entryOutbound(outbounds);
    const QJsonObject stream = entry.value(key("streamSettings")).toObject();
    if (stream.isEmpty())
        return false;

    XrayServerConfig &s = serverConfig;
    // The document has been accepted by now, so the early returns above changed nothing. These
    // members are reset because applyStreamSettingsFromJson leaves alone what the document does
    // not mention, and values of the previous configuration would otherwise show through. The port
    // is not reset and stays when the vnext entry names none.
    s.xrayTransport.clear();
    s.xraySecurity.clear();
    s.xraySni.clear();
    s.site.clear();
    s.xrayAlpn.clear();
    s.xrayFingerprint.clear();
    s.xrayFlow.clear();
    s.xhttp = XrayXhttpConfig();
    s.mkcp = XrayMkcpConfig();

    // Only gaps in the client part are filled; an id or local port already recorded wins over the
    // document's.
    if (clientConfig) {
        if (clientConfig->clientId.isEmpty())
            clientConfig->clientId = XrayClientConfig::idFromNativeJson(document);
        if (clientConfig->localPort.isEmpty())
            clientConfig->localPort = XrayClientConfig::localPortFromNativeJson(document);
    }

    const QJsonObject vnext = xrayOutbounds::vnextEntryFor(entry, outbounds);
    if (!vnext.isEmpty()) {
        if (vnext.contains(key("port")))
            s.port = xrayJsonReading::wholeNumberText(vnext.value(key("port")));
        const QJsonArray users = vnext.value(key("users")).toArray();
        if (!users.isEmpty())
            s.xrayFlow = users.at(0).toObject().value(key("flow")).toString();
    }
    xrayJsonReading::applyStreamSettingsFromJson(stream, s);
    return true;
}

bool XrayProtocolConfig::hydrateServerConfigFromClientNative()
{
    if (!clientConfig || clientConfig->config.isEmpty())
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(clientConfig->config.toUtf8());
    // A parse error gives a null document and an array is not an object, so both end here with
    // needsHydration still set.
    if (!document.isObject())
        return false;
    if (!fromClientOutboundJson(document.object()))
        return false;
    needsHydration = false;
    return true;
}

bool XrayProtocolConfig::regenerateClientConfigFromNative()
{
    // An imported document is the user's own: never rebuilt.
    if (serverConfig.isThirdPartyConfig)
        return true;
    if (!clientConfig || clientConfig->config.isEmpty())
        return false;
    const QJsonDocument parsed = QJsonDocument::fromJson(clientConfig->config.toUtf8());
    if (!parsed.isObject())
        return false;
    const QJsonObject document = parsed.object();
    // Without a chain entryOutbound returns the first outbound itself, so the tags are equal and
    // the rebuild goes on. An untagged first outbound that dials through "frag" compares as
    // different and is kept.
    const QJsonArray outbounds = document.value(key("outbounds")).toArray();
    // A chain of outbounds is beyond what the builder makes: keep it as it is.
    if (!outbounds.isEmpty() &&
        outbounds.at(0).toObject().value(key("tag")) !=
                xrayOutbounds::entryOutbound(outbounds).value(key("tag")))
        return true;
    // The address, user id and keys exist only in the old document, so they are taken out before
    // it is overwritten; the rest is built anew from serverConfig. Without an address or id the
    // old text stays.
    const auto inputs = XrayClientOutboundInputs::fromClientNativeJson(document);
    if (!inputs)
        return false;
    clientConfig->config = QString::fromUtf8(
            QJsonDocument(toClientOutboundJson(*inputs)).toJson(QJsonDocument::Compact));
    // The recorded id and port have to match the new document, whose inbound the builder always
    // puts on the default local port.
    clientConfig->clientId = inputs->clientId;
    clientConfig->localPort = x::defaultLocalProxyPort;
    return true;
}

// Picks the user the same way as XrayClientOutboundInputs::fromClientNativeJson, so both report
// the same id, but here a missing server address does not matter.
QString XrayClientConfig::idFromNativeJson(const QJsonObject &document)
{
    const QJsonArray outbounds = document.value(key("outbounds")).toArray();
    if (outbounds.isEmpty())
        return QString();
    const QJsonArray users =
            xrayOutbounds::vnextEntryFor(xrayOutbounds::entryOutbound(outbounds), outbounds)
                    .value(key("users"))
                    .toArray();
    if (users.isEmpty())
        return QString();
    return users.at(0).toObject().value(key("id")).toString();
}

QString XrayClientConfig::localPortFromNativeJson(const QJsonObject &document)
{
    const QJsonArray inbounds = document.value(key("inbounds")).toArray();
    if (inbounds.isEmpty())
        return QString();
    const QJsonObject inbound = inbounds.at(0).toObject();
    if (!inbound.contains(key("port")))
        return QString();
    const QJsonValue port = inbound.value(key("port"));
    // Both 1080 and " 1080 " give "1080". The text form is only trimmed, not checked to be a
    // number, and any other JSON type gives an empty text.
    if (port.isString())
        return port.toString().trimmed();
    if (port.isDouble())
        return xrayJsonReading::wholeNumberText(port);
    return QString();
}

} // namespace corvane
