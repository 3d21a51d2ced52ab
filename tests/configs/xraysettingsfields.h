/*
 * Flattens the nested server settings into a single map from member name to text. The nested
 * records share one key space, which works because no name occurs twice. QMap sorts by key, so two
 * results can be walked in step whatever the order of the entries here. The list is kept by hand:
 * a setting without an entry can differ between two records and no comparison will notice.
 */
#pragma once

#include "configs/xrayprotocolconfig.h"

#include <QMap>

// Every member of the Xray server settings by name, as text, so tests can
// compare records field by field (the records have no equality operator) and
// name the field that differs.
inline QMap<QString, QString> xraySettingsFields(const corvane::XrayServerConfig &c)
{
    // These references only shorten the table below and point into the argument; the returned map
    // holds its own strings and may outlive it.
    const corvane::XrayXhttpConfig &h = c.xhttp;
    const corvane::XrayXmuxConfig &m = h.xmux;
    const corvane::XrayXPaddingConfig &p = h.xPadding;
    const corvane::XrayMkcpConfig &k = c.mkcp;
    // Turns a flag into a fixed word, so a mismatch reads as true against false.
    auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    // If a key were repeated, the later entry would silently replace the earlier one and hide a
    // member. Text is taken over unchanged, so "8" and "08" count as different, while a null and
    // an empty QString compare equal and cannot be told apart through this map.
    return {
        { "port", c.port },
        { "transportProto", c.transportProto },
        { "subnetAddress", c.subnetAddress },
        { "site", c.site },
        { "isThirdPartyConfig", b(c.isThirdPartyConfig) },
        { "xraySettingsVersion", QString::number(c.xraySettingsVersion) },
        { "xraySecurity", c.xraySecurity },
        { "xrayFlow", c.xrayFlow },
        { "xraySni", c.xraySni },
        { "xrayAlpn", c.xrayAlpn },
        { "xrayFingerprint", c.xrayFingerprint },
        { "xrayTransport", c.xrayTransport },
        { "xhttpMode", h.xhttpMode },
        { "xhttpHost", h.xhttpHost },
        { "xhttpPath", h.xhttpPath },
        { "xhttpDisableGrpc", b(h.xhttpDisableGrpc) },
        { "xhttpDisableSse", b(h.xhttpDisableSse) },
        { "xhttpSessionPlacement", h.xhttpSessionPlacement },
        { "xhttpSessionKey", h.xhttpSessionKey },
        { "xhttpSeqPlacement", h.xhttpSeqPlacement },
        { "xhttpSeqKey", h.xhttpSeqKey },
        { "xhttpUplinkDataPlacement", h.xhttpUplinkDataPlacement },
        { "xhttpUplinkDataKey", h.xhttpUplinkDataKey },
        { "xhttpUplinkMethod", h.xhttpUplinkMethod },
        { "xhttpUplinkChunkSize", h.xhttpUplinkChunkSize },
        { "xhttpScMinPostsIntervalMsMin", h.xhttpScMinPostsIntervalMsMin },
        { "xhttpScMinPostsIntervalMsMax", h.xhttpScMinPostsIntervalMsMax },
        { "xmuxEnabled", b(m.xmuxEnabled) },
        { "xmuxMaxConcurrencyMin", m.xmuxMaxConcurrencyMin },
        { "xmuxMaxConcurrencyMax", m.xmuxMaxConcurrencyMax },
        { "xmuxMaxConnectionsMin", m.xmuxMaxConnectionsMin },
        { "xmuxMaxConnectionsMax", m.xmuxMaxConnectionsMax },
        { "xmuxCMaxReuseTimesMin", m.xmuxCMaxReuseTimesMin },
        { "xmuxCMaxReuseTimesMax", m.xmuxCMaxReuseTimesMax },
        { "xmuxHMaxRequestTimesMin", m.xmuxHMaxRequestTimesMin },
        { "xmuxHMaxRequestTimesMax", m.xmuxHMaxRequestTimesMax },
        { "xmuxHMaxReusableSecsMin", m.xmuxHMaxReusableSecsMin },
        { "xmuxHMaxReusableSecsMax", m.xmuxHMaxReusableSecsMax },
        { "xmuxHKeepAlivePeriod", m.xmuxHKeepAlivePeriod },
        { "xhttpScMaxBufferedPosts", h.xhttpScMaxBufferedPosts },
        { "xhttpScMaxEachPostBytesMin", h.xhttpScMaxEachPostBytesMin },
        { "xhttpScMaxEachPostBytesMax", h.xhttpScMaxEachPostBytesMax },
        { "xhttpScStreamUpServerSecsMin", h.xhttpScStreamUpServerSecsMin },
        { "xhttpScStreamUpServerSecsMax", h.xhttpScStreamUpServerSecsMax },
        { "xPaddingBytesMin", p.xPaddingBytesMin },
        { "xPaddingBytesMax", p.xPaddingBytesMax },
        { "xPaddingObfsMode", b(p.xPaddingObfsMode) },
        { "xPaddingKey", p.xPaddingKey },
        { "xPaddingHeader", p.xPaddingHeader },
        { "xPaddingPlacement", p.xPaddingPlacement },
        { "xPaddingMethod", p.xPaddingMethod },
        { "mkcpTti", k.mkcpTti },
        { "mkcpMtu", k.mkcpMtu },
        { "mkcpUplinkCapacity", k.mkcpUplinkCapacity },
        { "mkcpDownlinkCapacity", k.mkcpDownlinkCapacity },
        { "mkcpCwndMultiplier", k.mkcpCwndMultiplier },
        { "mkcpMaxSendingWindow", k.mkcpMaxSendingWindow },
    };
}
