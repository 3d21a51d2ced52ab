/*
 * Keeps two copies of an Xray configuration, the one being edited and the one last loaded, and
 * derives the rest by comparing them: whether there are unsaved changes, what a save would do to
 * the server, and what becomes of the issued client profile. An edit notes the old unsaved state,
 * writes the field and ends in emitChanged, which refreshes the cached flag before it signals.
 * updateModel sets the copy that later comparisons use, and getProtocolConfig hands the edited
 * result back. Validation stands apart: it returns messages and blocks nothing by itself.
 */
#include "models/xrayconfigmodel.h"

#include "configs/xrayeffective.h"
#include "core/networkutilities.h"
#include "core/protocolconstants.h"
#include "models/fieldchecks.h"

#include <QHostAddress>
#include <QRegExp>
#include <QRegularExpression>

using corvane::XrayProtocolConfig;
using corvane::XrayServerConfig;

namespace x = corvane::protocols::xray;

namespace {

// The longest a DNS name can be when written as text without the trailing dot. A text of 253
// characters goes on to the format checks, one of 254 is refused before them.
constexpr int maxHostLength = 253;

// The form two sets of settings are compared in for "unsaved changes": what
// the stored form holds, less what cannot matter. Settings of a transport that
// is not chosen are never used, and an empty XMUX range means "0" to Xray.
QJsonObject comparableJson(XrayServerConfig config)
{
    // config is a by-value copy, so these resets leave the caller's settings alone. Clearing xhttp
    // also clears the xmux and padding settings nested in it.
    if (config.xrayTransport != x::transportXhttp)
        config.xhttp = corvane::XrayXhttpConfig();
    if (config.xrayTransport != x::transportMkcp)
        config.mkcp = corvane::XrayMkcpConfig();
    corvane::XrayXmuxConfig &m = config.xhttp.xmux;
    // Under XHTTP, clearing a field that held "0" is thus no change, while going from empty to
    // "16" is one.
    for (QString *range :
         { &m.xmuxMaxConcurrencyMin, &m.xmuxMaxConcurrencyMax, &m.xmuxMaxConnectionsMin,
           &m.xmuxMaxConnectionsMax, &m.xmuxCMaxReuseTimesMin, &m.xmuxCMaxReuseTimesMax,
           &m.xmuxHMaxRequestTimesMin, &m.xmuxHMaxRequestTimesMax, &m.xmuxHMaxReusableSecsMin,
           &m.xmuxHMaxReusableSecsMax }) {
        if (range->isEmpty())
            *range = QStringLiteral("0");
    }
    return config.toJson();
}

// An empty port stands for the default one, so a stored empty port and the default typed out
// compare as the same.
QString effectivePort(const QString &port)
{
    return port.isEmpty() ? QString(x::defaultPort) : port;
}

// Tries the text as an address first and as a domain name last. Expects it trimmed and not empty;
// both callers see to that and to the length limit.
bool isValidSingleHost(const QString &text)
{
    QHostAddress address;
    if (address.setAddress(text)) {
        // For IPv4, Qt's parse only picks the branch: checkIPv4Format judges the original text,
        // and a no from it is final, with no second try as a domain.
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return NetworkUtilities::checkIPv4Format(text);
        if (address.protocol() == QAbstractSocket::IPv6Protocol)
            return true;
    }
    // Digits alone can look like a one-label name to a domain pattern, so such a text is turned
    // down before the pattern is asked.
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d+$"));
    if (digitsOnly.match(text).hasMatch())
        return false;
    // QRegExp keeps match state in the object: one copy per thread.
    thread_local QRegExp domain = [] {
        // Runs once per thread, on first use. Host names ignore case, so "Example.COM" has to pass
        // wherever "example.com" does.
        QRegExp pattern = NetworkUtilities::domainRegExp();
        pattern.setCaseSensitivity(Qt::CaseInsensitive);
        return pattern;
    }();
    return domain.exactMatch(text);
}

// Set means limited: neither empty nor "0" (Xray's "not limited").
bool isRangeSet(const QString &min, const QString &max)
{
    auto limited = [](const QString &v) { return !v.isEmpty() && v != QLatin1String("0"); };
    // One limited end is enough: "" with "0" counts as not set, "0" with "16" as set.
    return limited(min) || limited(max);
}

} // namespace

// Both copies start as default settings, so the model opens without unsaved changes, in line with
// the flag's initial false. Building the comparable form here gives edits made before the first
// updateModel something to be compared with.
XrayConfigModel::XrayConfigModel(QObject *parent)
    : QObject(parent), m_baselineComparable(comparableJson(m_baseline.serverConfig))
{
}

void XrayConfigModel::setTransport(const QString &value)
{
    if (server().xrayTransport == value)
        return;
    const bool had = hasUnsavedChanges();
    server().xrayTransport = value;
    // Done after the transport is written and before emitChanged, so receivers see the switch and
    // the filled fields in a single changed().
    if (value == x::transportXhttp)
        server().applyDefaults(false);
    emitChanged(had);
}

void XrayConfigModel::setSni(const QString &value)
{
    // Both fields are compared because setSite can change the site alone; an equal SNI does not
    // prove that the two still agree.
    if (server().xraySni == value && server().site == value)
        return;
    const bool had = hasUnsavedChanges();
    server().xraySni = value;
    server().site = value;
    emitChanged(had);
}

// field has to be a reference into the working settings, since those are what emitChanged
// compares. The early return for an equal value also ends loops in which a bound control writes
// back what it has just read.
void XrayConfigModel::assignField(QString &field, const QString &value)
{
    if (field == value)
        return;
    // Read before the write, so that emitChanged can tell whether this edit flipped the state.
    const bool had = hasUnsavedChanges();
    field = value;
    emitChanged(had);
}

void XrayConfigModel::assignField(bool &field, bool value)
{
    if (field == value)
        return;
    const bool had = hasUnsavedChanges();
    field = value;
    emitChanged(had);
}

// Builds the JSON form of the whole working server config on each call, while hasUnsavedChanges
// just returns the flag kept by emitChanged.
bool XrayConfigModel::differsFromBaseline() const
{
    return comparableJson(server()) != m_baselineComparable;
}

void XrayConfigModel::emitChanged(bool hadUnsavedChanges)
{
    // Known before changed() goes out: its receivers read it.
    m_hasUnsavedChanges = differsFromBaseline();
    // Say an edit turns a clean config into a changed one and a receiver undoes it here. The
    // nested call signals the step from true to false; back in this call the flag is false, equal
    // to hadUnsavedChanges, and nothing more is sent.
    emit changed();
    // A receiver may have edited again; what counts is the value now.
    if (m_hasUnsavedChanges != hadUnsavedChanges)
        emit hasUnsavedChangesChanged();
}

QStringList XrayConfigModel::flowOptions() const
{
    return { QString(), QStringLiteral("xtls-rprx-vision"),
             QStringLiteral("xtls-rprx-vision-udp443") };
}

QStringList XrayConfigModel::securityOptions() const
{
    return { x::securityNone, x::securityTls, x::securityReality };
}

QStringList XrayConfigModel::transportOptions() const
{
    return { x::transportRaw, x::transportXhttp, x::transportMkcp };
}

QStringList XrayConfigModel::fingerprintOptions() const
{
    return { QStringLiteral("chrome"), QStringLiteral("firefox"), QStringLiteral("safari"),
             QStringLiteral("ios"),    QStringLiteral("android"), QStringLiteral("edge"),
             QStringLiteral("360"),    QStringLiteral("qq"),      QStringLiteral("random") };
}

// The last entry is one string that offers both protocols, not two entries.
QStringList XrayConfigModel::alpnOptions() const
{
    return { QStringLiteral("h2"), QStringLiteral("http/1.1"), QStringLiteral("h2,http/1.1") };
}

QStringList XrayConfigModel::xhttpModeOptions() const
{
    return { QStringLiteral("Auto"), QStringLiteral("Packet-up"), QStringLiteral("Stream-up"),
             QStringLiteral("Stream-one") };
}

QStringList XrayConfigModel::xhttpUplinkMethodOptions() const
{
    return { QStringLiteral("POST"), QStringLiteral("PUT"), QStringLiteral("PATCH") };
}

QStringList XrayConfigModel::xhttpSessionPlacementOptions() const
{
    return { QStringLiteral("Path"), QStringLiteral("Header"), QStringLiteral("Cookie"),
             QStringLiteral("Query"), QStringLiteral("None") };
}

QStringList XrayConfigModel::xhttpSeqPlacementOptions() const
{
    return xhttpSessionPlacementOptions();
}

QStringList XrayConfigModel::xhttpUplinkDataPlacementOptions() const
{
    return { QStringLiteral("Body"), QStringLiteral("Auto"), QStringLiteral("Header"),
             QStringLiteral("Cookie") };
}

QStringList XrayConfigModel::xPaddingPlacementOptions() const
{
    return { QStringLiteral("Cookie"), QStringLiteral("Header"), QStringLiteral("Query"),
             QStringLiteral("Query in header") };
}

QStringList XrayConfigModel::xPaddingMethodOptions() const
{
    return { QStringLiteral("Repeat-x"), QStringLiteral("Tokenish") };
}

QString XrayConfigModel::mkcpDefaultTti() const
{
    return x::defaultMkcpTti;
}

QString XrayConfigModel::mkcpDefaultUplinkCapacity() const
{
    return x::defaultMkcpUplinkCapacity;
}

QString XrayConfigModel::mkcpDefaultDownlinkCapacity() const
{
    return x::defaultMkcpDownlinkCapacity;
}

QString XrayConfigModel::mkcpDefaultMtu() const
{
    return x::defaultMkcpMtu;
}

QString XrayConfigModel::mkcpDefaultCwndMultiplier() const
{
    return x::defaultMkcpCwndMultiplier;
}

QString XrayConfigModel::portDefault() const
{
    return x::defaultPort;
}

QString XrayConfigModel::xhttpHostDefault() const
{
    return x::defaultXhttpHost;
}

QString XrayConfigModel::xhttpUplinkChunkSizeDefault() const
{
    return x::defaultXhttpUplinkChunkSize;
}

QString XrayConfigModel::scMaxEachPostBytesMinDefault() const
{
    return x::defaultXhttpScMaxEachPostBytesMin;
}

QString XrayConfigModel::scMaxEachPostBytesMaxDefault() const
{
    return x::defaultXhttpScMaxEachPostBytesMax;
}

QString XrayConfigModel::scMinPostsIntervalMsMinDefault() const
{
    return x::defaultXhttpScMinPostsIntervalMsMin;
}

QString XrayConfigModel::scMinPostsIntervalMsMaxDefault() const
{
    return x::defaultXhttpScMinPostsIntervalMsMax;
}

QString XrayConfigModel::scStreamUpServerSecsMinDefault() const
{
    return x::defaultXhttpScStreamUpServerSecsMin;
}

QString XrayConfigModel::scStreamUpServerSecsMaxDefault() const
{
    return x::defaultXhttpScStreamUpServerSecsMax;
}

QString XrayConfigModel::xPaddingKeyDefault() const
{
    return x::defaultXPaddingKey;
}

QString XrayConfigModel::xPaddingHeaderDefault() const
{
    return x::defaultXPaddingHeader;
}

QString XrayConfigModel::xPaddingBytesMinDefault() const
{
    return x::defaultXPaddingBytesMin;
}

QString XrayConfigModel::xPaddingBytesMaxDefault() const
{
    return x::defaultXPaddingBytesMax;
}

bool XrayConfigModel::hasUnsavedChanges() const
{
    return m_hasUnsavedChanges;
}

// Overlays the port field's text on a copy, so asking what a save would do leaves the working
// settings alone and sends no signal. With port "443" and pendingPort "8443" the result carries
// "8443"; with an empty pendingPort it carries "443".
XrayServerConfig XrayConfigModel::pendingServerConfig(const QString &pendingPort) const
{
    XrayServerConfig pending = server();
    if (!pendingPort.isEmpty())
        pending.port = pendingPort;
    return pending;
}

// Compares with the loaded settings, not with the previous edit, so changing a value and then
// restoring it ends as no change.
bool XrayConfigModel::pendingChangeTouchesServer(const QString &pendingPort) const
{
    return !pendingServerConfig(pendingPort).hasEqualServerSettings(m_baseline.serverConfig);
}

bool XrayConfigModel::pendingChangeBreaksIssuedConfigs(const QString &pendingPort) const
{
    return pendingServerConfig(pendingPort).breaksIssuedConfigs(m_baseline.serverConfig);
}

// With an empty port loaded, a pending text equal to x::defaultPort needs no reinstall, while a
// different non-empty text does.
bool XrayConfigModel::pendingChangeRequiresReinstall(const QString &pendingPort) const
{
    return effectivePort(m_baseline.serverConfig.port) !=
            effectivePort(pendingServerConfig(pendingPort).port);
}

QString XrayConfigModel::saveDescription(const QString &pendingPort) const
{
    const bool touchesServer = pendingChangeTouchesServer(pendingPort);
    const bool breaksIssued = pendingChangeBreaksIssuedConfigs(pendingPort);
    const bool requiresReinstall = pendingChangeRequiresReinstall(pendingPort);

    // Checked first: a new port may touch the server as well, and the milder texts below would
    // then understate the outcome.
    if (requiresReinstall)
        return tr("All users with whom you shared a connection with will no longer be able to "
                  "connect to it. You will need to share the connection again.");
    // breaksIssued is looked at together with touchesServer; on its own it does not choose a text.
    if (touchesServer && breaksIssued)
        return tr("The server configuration will be updated. All users with whom you shared a "
                  "connection with will no longer be able to connect to it. You will need to "
                  "share the connection again.");
    if (touchesServer)
        return tr("The server configuration will be updated. If XRay on the server is outdated, "
                  "the container will be recreated with the current version; connections that "
                  "were already shared keep working.");
    return tr("The server will not be changed now. The new settings apply the next time you "
              "connect.");
}

bool XrayConfigModel::isValidSni(const QString &sni)
{
    const QString text = sni.trimmed();
    // Refused before any parsing: an SNI may not be empty here, and a wildcard names no single
    // host.
    if (text.isEmpty() || text.contains(QLatin1Char('*')) || text.size() > maxHostLength)
        return false;
    return isValidSingleHost(text);
}

bool XrayConfigModel::isValidHost(const QString &host)
{
    const QString text = host.trimmed();
    // The XHTTP host may be left empty.
    if (text.isEmpty())
        return true;
    if (text.size() > maxHostLength)
        return false;
    return isValidSingleHost(text);
}

// The port field and validationErrors share this one rule, so the message shown while typing and
// the one given at save agree.
QString XrayConfigModel::portError(const QString &text)
{
    return fieldChecks::portError(text);
}

// Goes on after a failure, so the user gets all the messages at once. It judges the working
// settings; a port text still pending in the page is not among them.
QStringList XrayConfigModel::validationErrors() const
{
    const XrayServerConfig &s = server();
    QStringList errors;

    // An imported configuration may leave the port to its client document.
    const bool portExempt = s.port.isEmpty() && s.isThirdPartyConfig;
    // Only plain decimal digits, matched whole: the server scripts take
    // nothing else as a port, so a text Qt would also read (" 443", "+443",
    // "443" and a line feed) must not pass here.
    if (!portExempt) {
        if (const QString message = portError(s.port); !message.isEmpty())
            errors.append(message);
    }

    // Goes by the effective security rather than the stored text alone. With neither TLS nor
    // REALITY in effect, the SNI is not checked.
    const QString security = corvane::xrayEffective::security(s);
    if ((security == x::securityTls || security == x::securityReality) && !isValidSni(s.xraySni))
        errors.append(tr("SNI: enter a valid IP address or domain name"));

    // Leftover XHTTP settings must not block the save of a config that uses another transport.
    if (s.xrayTransport == x::transportXhttp) {
        if (!isValidHost(s.xhttp.xhttpHost))
            errors.append(tr("Host: enter a valid IP address or domain name"));
        const corvane::XrayXmuxConfig &m = s.xhttp.xmux;
        // With XMux on, maxConcurrency 16 to 32 and maxConnections 0 to 0 pass, as zeros set no
        // limit. Raising maxConnections to 0 to 4 adds the error.
        if (m.xmuxEnabled && isRangeSet(m.xmuxMaxConcurrencyMin, m.xmuxMaxConcurrencyMax) &&
            isRangeSet(m.xmuxMaxConnectionsMin, m.xmuxMaxConnectionsMax))
            errors.append(tr("XMux: set either maxConcurrency or maxConnections, not both"));
    }
    return errors;
}

void XrayConfigModel::applyDefaultsToServerConfig(XrayServerConfig &config)
{
    config.applyDefaults(false);
}

// Replaces both copies, so edits not yet fetched through getProtocolConfig are lost. There is no
// early return: changed() goes out even when the same config is loaded again.
void XrayConfigModel::updateModel(corvane::DockerContainer container,
                                  const XrayProtocolConfig &protocolConfig)
{
    const bool had = hasUnsavedChanges();
    m_container = container;
    m_config = protocolConfig;
    // A failed hydration keeps the flag, so the next load tries again.
    if (m_config.needsHydration)
        m_config.hydrateServerConfigFromClientNative();
    // Imported settings stay as they came: their client document decides.
    if (!server().isThirdPartyConfig)
        applyDefaultsToServerConfig(server());
    // Taken after the defaults, so filling them is not an unsaved change.
    m_baseline = m_config;
    // Has to follow m_baseline whenever that is set; a stale form would make a fresh load look
    // edited.
    m_baselineComparable = comparableJson(m_baseline.serverConfig);
    emitChanged(had);
}

// Settles the client part of the working copy before returning it, so it is not a plain getter. It
// sends no signal and leaves the baseline alone.
XrayProtocolConfig XrayConfigModel::getProtocolConfig()
{
    // Asked first, because a server change can also show as a difference from the baseline and
    // would then take the milder branch.
    if (!server().hasEqualServerSettings(m_baseline.serverConfig)) {
        // The server changes: profiles issued before no longer fit it.
        m_config.clearClientConfig();
    } else if (differsFromBaseline()) {
        // Only client-side settings changed (a fingerprint, say): the issued
        // profile follows them, or goes when it cannot be rebuilt.
        if (!m_config.regenerateClientConfigFromNative())
            m_config.clearClientConfig();
    }
    return m_config;
}

void XrayConfigModel::resetToDefaults()
{
    const bool had = hasUnsavedChanges();
    // A fresh object is needed, since filling empty fields would keep the values already entered.
    // The baseline stays, so a reset can show up as an unsaved change.
    server() = XrayServerConfig();
    // Passes true where the other calls pass false, the form that leaves the flow out.
    server().applyDefaults(true);
    emitChanged(had);
}

// Unlike updateModel this keeps the baseline, so whatever the given settings change counts as
// unsaved.
void XrayConfigModel::applyServerConfig(const XrayServerConfig &serverConfig)
{
    const bool had = hasUnsavedChanges();
    server() = serverConfig;
    if (!server().isThirdPartyConfig)
        applyDefaultsToServerConfig(server());
    emitChanged(had);
}

bool XrayConfigModel::isServerSettingsEqual() const
{
    return server().hasEqualServerSettings(m_baseline.serverConfig);
}
