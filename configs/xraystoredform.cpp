// The stored JSON form of the Xray settings and its migration on reading.
#include "configs/xrayprotocolconfig.h"
#include "core/configkeys.h"

#include <QJsonDocument>

#include <cmath>
#include <cstdint>

namespace corvane {

namespace k = configKey;

namespace {

// Stored version of the settings; entries below it are migrated on reading.
constexpr int currentSettingsVersion = 2;

// An empty member leaves no key, so reading it back yields whatever the reader uses for an absent
// key: with readText the starting value of a newly built record, with textOr the given fallback.
// Empty text is not told apart from a setting that was never stored.
void putNonEmpty(QJsonObject &json, QLatin1String key, const QString &value)
{
    if (!value.isEmpty())
        json.insert(key, value);
}

// A present key of another type reads as empty text; an absent key keeps the starting value.
void readText(const QJsonObject &json, QLatin1String key, QString &member)
{
    // The presence test is needed because value() on an absent key also converts to empty text and
    // would wipe the starting value. A port stored as the JSON number 443 becomes empty text here,
    // not "443".
    if (json.contains(key))
        member = json.value(key).toString();
}

// Differs from readText in how it treats a key of another type: a number or null gives the
// fallback, not empty text. A stored empty string is still a string and is returned as it is.
QString textOr(const QJsonObject &json, QLatin1String key, const QString &fallback)
{
    const QJsonValue value = json.value(key);
    return value.isString() ? value.toString() : fallback;
}

// Accepts real JSON booleans only, so the text "true" or the number 1 gives the fallback, just
// like an absent key.
bool boolOr(const QJsonObject &json, QLatin1String key, bool fallback)
{
    const QJsonValue value = json.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

// Tells the two forms of last_config apart: a native client document has "outbounds" at its top
// level, while the wrapper written by XrayClientConfig::toJson holds the document as text under
// "config". An object with both keys counts as a wrapper. Text that failed to parse arrives as a
// null document and gives false.
bool isRawClientDocument(const QJsonDocument &document)
{
    return document.isObject() && document.object().contains(QLatin1String("outbounds")) &&
            !document.object().contains(k::config);
}

} // namespace

QJsonObject XrayXPaddingConfig::toJson() const
{
    QJsonObject json;
    putNonEmpty(json, k::xPaddingBytesMin, xPaddingBytesMin);
    putNonEmpty(json, k::xPaddingBytesMax, xPaddingBytesMax);
    // Written even when false, because fromJson takes a missing key as true and a switched-off
    // mode would come back on.
    json.insert(k::xPaddingObfsMode, xPaddingObfsMode);
    putNonEmpty(json, k::xPaddingKey, xPaddingKey);
    putNonEmpty(json, k::xPaddingHeader, xPaddingHeader);
    putNonEmpty(json, k::xPaddingPlacement, xPaddingPlacement);
    putNonEmpty(json, k::xPaddingMethod, xPaddingMethod);
    return json;
}

XrayXPaddingConfig XrayXPaddingConfig::fromJson(const QJsonObject &json)
{
    XrayXPaddingConfig p;
    readText(json, k::xPaddingBytesMin, p.xPaddingBytesMin);
    readText(json, k::xPaddingBytesMax, p.xPaddingBytesMax);
    p.xPaddingObfsMode = boolOr(json, k::xPaddingObfsMode, true);
    readText(json, k::xPaddingKey, p.xPaddingKey);
    readText(json, k::xPaddingHeader, p.xPaddingHeader);
    readText(json, k::xPaddingPlacement, p.xPaddingPlacement);
    readText(json, k::xPaddingMethod, p.xPaddingMethod);
    return p;
}

QJsonObject XrayXmuxConfig::toJson() const
{
    QJsonObject json;
    json.insert(k::xmuxEnabled, xmuxEnabled);
    putNonEmpty(json, k::xmuxMaxConcurrencyMin, xmuxMaxConcurrencyMin);
    putNonEmpty(json, k::xmuxMaxConcurrencyMax, xmuxMaxConcurrencyMax);
    putNonEmpty(json, k::xmuxMaxConnectionsMin, xmuxMaxConnectionsMin);
    putNonEmpty(json, k::xmuxMaxConnectionsMax, xmuxMaxConnectionsMax);
    putNonEmpty(json, k::xmuxCMaxReuseTimesMin, xmuxCMaxReuseTimesMin);
    putNonEmpty(json, k::xmuxCMaxReuseTimesMax, xmuxCMaxReuseTimesMax);
    putNonEmpty(json, k::xmuxHMaxRequestTimesMin, xmuxHMaxRequestTimesMin);
    putNonEmpty(json, k::xmuxHMaxRequestTimesMax, xmuxHMaxRequestTimesMax);
    putNonEmpty(json, k::xmuxHMaxReusableSecsMin, xmuxHMaxReusableSecsMin);
    putNonEmpty(json, k::xmuxHMaxReusableSecsMax, xmuxHMaxReusableSecsMax);
    putNonEmpty(json, k::xmuxHKeepAlivePeriod, xmuxHKeepAlivePeriod);
    return json;
}

XrayXmuxConfig XrayXmuxConfig::fromJson(const QJsonObject &json)
{
    // Ranges that are not stored mean "0", the engine's "not limited".
    const QString zero = QStringLiteral("0");
    // Each range end below is overwritten, so the record's own starting ranges do not survive
    // reading, and an end saved while empty comes back as "0".
    XrayXmuxConfig m;
    m.xmuxEnabled = boolOr(json, k::xmuxEnabled, true);
    m.xmuxMaxConcurrencyMin = textOr(json, k::xmuxMaxConcurrencyMin, zero);
    m.xmuxMaxConcurrencyMax = textOr(json, k::xmuxMaxConcurrencyMax, zero);
    m.xmuxMaxConnectionsMin = textOr(json, k::xmuxMaxConnectionsMin, zero);
    m.xmuxMaxConnectionsMax = textOr(json, k::xmuxMaxConnectionsMax, zero);
    m.xmuxCMaxReuseTimesMin = textOr(json, k::xmuxCMaxReuseTimesMin, zero);
    m.xmuxCMaxReuseTimesMax = textOr(json, k::xmuxCMaxReuseTimesMax, zero);
    m.xmuxHMaxRequestTimesMin = textOr(json, k::xmuxHMaxRequestTimesMin, zero);
    m.xmuxHMaxRequestTimesMax = textOr(json, k::xmuxHMaxRequestTimesMax, zero);
    m.xmuxHMaxReusableSecsMin = textOr(json, k::xmuxHMaxReusableSecsMin, zero);
    m.xmuxHMaxReusableSecsMax = textOr(json, k::xmuxHMaxReusableSecsMax, zero);
    // Falls back to empty text rather than "0", so an unset period stays unset and toJson leaves
    // it out again.
    m.xmuxHKeepAlivePeriod = textOr(json, k::xmuxHKeepAlivePeriod, QString());
    return m;
}

// Writes text members only, so the result is an empty object when none is set;
// XrayServerConfig::toJson relies on that to drop the whole mkcp key.
QJsonObject XrayMkcpConfig::toJson() const
{
    QJsonObject json;
    putNonEmpty(json, k::mkcpTti, mkcpTti);
    putNonEmpty(json, k::mkcpMtu, mkcpMtu);
    putNonEmpty(json, k::mkcpUplinkCapacity, mkcpUplinkCapacity);
    putNonEmpty(json, k::mkcpDownlinkCapacity, mkcpDownlinkCapacity);
    putNonEmpty(json, k::mkcpCwndMultiplier, mkcpCwndMultiplier);
    putNonEmpty(json, k::mkcpMaxSendingWindow, mkcpMaxSendingWindow);
    return json;
}

XrayMkcpConfig XrayMkcpConfig::fromJson(const QJsonObject &json)
{
    XrayMkcpConfig m;
    readText(json, k::mkcpTti, m.mkcpTti);
    readText(json, k::mkcpMtu, m.mkcpMtu);
    readText(json, k::mkcpUplinkCapacity, m.mkcpUplinkCapacity);
    readText(json, k::mkcpDownlinkCapacity, m.mkcpDownlinkCapacity);
    readText(json, k::mkcpCwndMultiplier, m.mkcpCwndMultiplier);
    readText(json, k::mkcpMaxSendingWindow, m.mkcpMaxSendingWindow);
    return m;
}

QJsonObject XrayXhttpConfig::toJson() const
{
    QJsonObject json;
    putNonEmpty(json, k::xhttpMode, xhttpMode);
    putNonEmpty(json, k::xhttpHost, xhttpHost);
    putNonEmpty(json, k::xhttpPath, xhttpPath);
    json.insert(k::xhttpDisableGrpc, xhttpDisableGrpc);
    json.insert(k::xhttpDisableSse, xhttpDisableSse);
    putNonEmpty(json, k::xhttpSessionPlacement, xhttpSessionPlacement);
    putNonEmpty(json, k::xhttpSessionKey, xhttpSessionKey);
    putNonEmpty(json, k::xhttpSeqPlacement, xhttpSeqPlacement);
    putNonEmpty(json, k::xhttpSeqKey, xhttpSeqKey);
    putNonEmpty(json, k::xhttpUplinkDataPlacement, xhttpUplinkDataPlacement);
    putNonEmpty(json, k::xhttpUplinkDataKey, xhttpUplinkDataKey);
    putNonEmpty(json, k::xhttpUplinkMethod, xhttpUplinkMethod);
    putNonEmpty(json, k::xhttpUplinkChunkSize, xhttpUplinkChunkSize);
    putNonEmpty(json, k::xhttpScMinPostsIntervalMsMin, xhttpScMinPostsIntervalMsMin);
    putNonEmpty(json, k::xhttpScMinPostsIntervalMsMax, xhttpScMinPostsIntervalMsMax);
    json.insert(k::xmux, xmux.toJson());
    putNonEmpty(json, k::xhttpScMaxBufferedPosts, xhttpScMaxBufferedPosts);
    putNonEmpty(json, k::xhttpScMaxEachPostBytesMin, xhttpScMaxEachPostBytesMin);
    putNonEmpty(json, k::xhttpScMaxEachPostBytesMax, xhttpScMaxEachPostBytesMax);
    putNonEmpty(json, k::xhttpScStreamUpServerSecsMin, xhttpScStreamUpServerSecsMin);
    putNonEmpty(json, k::xhttpScStreamUpServerSecsMax, xhttpScStreamUpServerSecsMax);
    json.insert(k::xPadding, xPadding.toJson());
    return json;
}

XrayXhttpConfig XrayXhttpConfig::fromJson(const QJsonObject &json)
{
    XrayXhttpConfig h;
    // Entries that predate the SSE switch stored no key for it and ran without it.
    h.xhttpDisableSse = false;
    readText(json, k::xhttpMode, h.xhttpMode);
    readText(json, k::xhttpHost, h.xhttpHost);
    readText(json, k::xhttpPath, h.xhttpPath);
    if (json.contains(k::xhttpDisableGrpc))
        h.xhttpDisableGrpc = boolOr(json, k::xhttpDisableGrpc, false);
    if (json.contains(k::xhttpDisableSse))
        h.xhttpDisableSse = boolOr(json, k::xhttpDisableSse, false);
    readText(json, k::xhttpSessionPlacement, h.xhttpSessionPlacement);
    readText(json, k::xhttpSessionKey, h.xhttpSessionKey);
    readText(json, k::xhttpSeqPlacement, h.xhttpSeqPlacement);
    readText(json, k::xhttpSeqKey, h.xhttpSeqKey);
    readText(json, k::xhttpUplinkDataPlacement, h.xhttpUplinkDataPlacement);
    readText(json, k::xhttpUplinkDataKey, h.xhttpUplinkDataKey);
    readText(json, k::xhttpUplinkMethod, h.xhttpUplinkMethod);
    readText(json, k::xhttpUplinkChunkSize, h.xhttpUplinkChunkSize);
    readText(json, k::xhttpScMinPostsIntervalMsMin, h.xhttpScMinPostsIntervalMsMin);
    readText(json, k::xhttpScMinPostsIntervalMsMax, h.xhttpScMinPostsIntervalMsMax);
    // An absent object keeps the starting xmux values. Calling the reader with an empty object
    // instead would give an enabled xmux with "0" ranges, which is also what a value of another
    // type yields through toObject().
    if (json.contains(k::xmux))
        h.xmux = XrayXmuxConfig::fromJson(json.value(k::xmux).toObject());
    readText(json, k::xhttpScMaxBufferedPosts, h.xhttpScMaxBufferedPosts);
    readText(json, k::xhttpScMaxEachPostBytesMin, h.xhttpScMaxEachPostBytesMin);
    readText(json, k::xhttpScMaxEachPostBytesMax, h.xhttpScMaxEachPostBytesMax);
    readText(json, k::xhttpScStreamUpServerSecsMin, h.xhttpScStreamUpServerSecsMin);
    readText(json, k::xhttpScStreamUpServerSecsMax, h.xhttpScStreamUpServerSecsMax);
    if (json.contains(k::xPadding))
        h.xPadding = XrayXPaddingConfig::fromJson(json.value(k::xPadding).toObject());
    return h;
}

QJsonObject XrayServerConfig::toJson() const
{
    QJsonObject json;
    putNonEmpty(json, k::port, port);
    putNonEmpty(json, k::transportProto, transportProto);
    putNonEmpty(json, k::subnetAddress, subnetAddress);
    putNonEmpty(json, k::site, site);
    if (isThirdPartyConfig)
        json.insert(k::isThirdPartyConfig, true);
    // Writes the constant, not the xraySettingsVersion member: a record read as version 1 has
    // already been through the migration on reading and is saved as 2, so later reads skip the
    // steps that depend on an old version.
    json.insert(k::xraySettingsVersion, currentSettingsVersion);
    putNonEmpty(json, k::xraySecurity, xraySecurity);
    putNonEmpty(json, k::xrayFlow, xrayFlow);
    putNonEmpty(json, k::xraySni, xraySni);
    putNonEmpty(json, k::xrayAlpn, xrayAlpn);
    putNonEmpty(json, k::xrayFingerprint, xrayFingerprint);
    putNonEmpty(json, k::xrayTransport, xrayTransport);
    json.insert(k::xhttp, xhttp.toJson());
    const QJsonObject mkcpJson = mkcp.toJson();
    if (!mkcpJson.isEmpty())
        json.insert(k::mkcp, mkcpJson);
    return json;
}

XrayServerConfig XrayServerConfig::fromJson(const QJsonObject &json)
{
    XrayServerConfig s;
    readText(json, k::port, s.port);
    readText(json, k::transportProto, s.transportProto);
    readText(json, k::subnetAddress, s.subnetAddress);
    readText(json, k::site, s.site);
    s.isThirdPartyConfig = boolOr(json, k::isThirdPartyConfig, false);
    // An absent or non-numeric version turns into 0.5, which fails the whole-number test below and
    // so ends up as 0, the same as a fractional version.
    const double version = json.value(k::xraySettingsVersion).toDouble(0.5);
    // The range test must pass before the cast to qint32, because converting a double outside that
    // range is undefined. A stored 2 gives 2, while 1.5 and 3000000000 both give 0.
    const bool wholeVersion =
            std::trunc(version) == version && version >= INT32_MIN && version <= INT32_MAX;
    // Version 0 lies below currentSettingsVersion, so an entry with an unreadable version is
    // migrated like an old one.
    s.xraySettingsVersion = wholeVersion ? qint32(version) : 0;
    readText(json, k::xraySecurity, s.xraySecurity);
    readText(json, k::xrayFlow, s.xrayFlow);
    readText(json, k::xraySni, s.xraySni);
    readText(json, k::xrayAlpn, s.xrayAlpn);
    readText(json, k::xrayFingerprint, s.xrayFingerprint);
    readText(json, k::xrayTransport, s.xrayTransport);
    // With no xhttp object the starting values stay, including the SSE switch; the reset to false
    // in XrayXhttpConfig::fromJson applies just to a stored object that lacks that key.
    if (json.contains(k::xhttp))
        s.xhttp = XrayXhttpConfig::fromJson(json.value(k::xhttp).toObject());
    if (json.contains(k::mkcp))
        s.mkcp = XrayMkcpConfig::fromJson(json.value(k::mkcp).toObject());

    // Older versions stored "1-100" as the post size range, far too small for
    // any real post; clearing it lets the defaults apply.
    if (s.xraySettingsVersion < currentSettingsVersion &&
        s.xhttp.xhttpScMaxEachPostBytesMin == QLatin1String("1") &&
        s.xhttp.xhttpScMaxEachPostBytesMax == QLatin1String("100")) {
        // Both ends must match and the version must be old: "1" to "200" stays, and so does "1" to
        // "100" in an entry of version 2.
        s.xhttp.xhttpScMaxEachPostBytesMin.clear();
        s.xhttp.xhttpScMaxEachPostBytesMax.clear();
    }
    return s;
}

QJsonObject XrayClientConfig::toJson() const
{
    QJsonObject json;
    putNonEmpty(json, k::config, config);
    putNonEmpty(json, k::localPort, localPort);
    putNonEmpty(json, k::clientId, clientId);
    return json;
}

XrayClientConfig XrayClientConfig::fromJson(const QJsonObject &json)
{
    XrayClientConfig c;
    readText(json, k::config, c.config);
    readText(json, k::localPort, c.localPort);
    readText(json, k::clientId, c.clientId);
    // A stored id wins; the client document is searched just when the id is missing. If config is
    // not a JSON object, the id stays empty and no error is raised.
    if (c.clientId.isEmpty() && !c.config.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(c.config.toUtf8());
        if (document.isObject())
            c.clientId = idFromNativeJson(document.object());
    }
    return c;
}

// Server settings lie flat at the top level, and the client part sits beside them under
// last_config, as text in both of its forms. For a raw document localPort and clientId are not
// written; fromJson takes them out of the document again. Any other config, such as text that is
// not JSON, goes into the wrapper together with them.
QJsonObject XrayProtocolConfig::toJson() const
{
    QJsonObject json = serverConfig.toJson();
    if (!clientConfig)
        return json;
    // A client document is stored as itself, character for character.
    if (isRawClientDocument(QJsonDocument::fromJson(clientConfig->config.toUtf8())))
        json.insert(k::lastConfig, clientConfig->config);
    else
        json.insert(k::lastConfig,
                    QString::fromUtf8(
                            QJsonDocument(clientConfig->toJson()).toJson(QJsonDocument::Compact)));
    return json;
}

XrayProtocolConfig XrayProtocolConfig::fromJson(const QJsonObject &json)
{
    XrayProtocolConfig p;
    // Read first, since the version and the third-party flag decide further down whether the
    // client document overrides these settings.
    p.serverConfig = XrayServerConfig::fromJson(json);

    // A last_config that is missing or not a string gives empty text and leaves clientConfig
    // unset. So does text that does not parse to a JSON object; the server settings are still
    // returned.
    const QString lastConfig = json.value(k::lastConfig).toString();
    if (!lastConfig.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(lastConfig.toUtf8());
        if (isRawClientDocument(document)) {
            const QJsonObject object = document.object();
            // Keeps the original text rather than a new serialisation, so toJson can store it
            // unchanged. The values are positional: document text, local port, client id.
            p.clientConfig =
                    XrayClientConfig{ lastConfig, XrayClientConfig::localPortFromNativeJson(object),
                                      XrayClientConfig::idFromNativeJson(object) };
        } else if (document.isObject()) {
            p.clientConfig = XrayClientConfig::fromJson(document.object());
        }
    }

    // Older entries, and imported ones on every read, take their server
    // settings from the client document, which is the authoritative copy.
    if (p.clientConfig &&
        (p.serverConfig.xraySettingsVersion < currentSettingsVersion ||
         p.serverConfig.isThirdPartyConfig)) {
        // Reached for a version below 2 with a client, and for an imported entry with a client
        // even at version 2. An entry of version 2 that is not imported keeps its stored settings,
        // and an old entry with no client has no document to take them from.
        p.needsHydration = true;
        p.hydrateServerConfigFromClientNative();
    }
    return p;
}

} // namespace corvane
