/*
 * Gives typed access to the application's settings in one SecureQSettings store, with a default
 * for absent keys and a check of stored DNS servers, modes, the proxy port and lists. Simple
 * getters use value(); lists go through readList() and modes through storedMode(), which report
 * damage and have the store keep a copy. Setters that signal do so after the store has accepted
 * the value. m_listsMutex guards read-then-write work on the site, favourite and XRay lists, and
 * editSites() releases it before signalling. Clearing and restoring touch the whole store, so both
 * end in announceStoredLists().
 */
#include "settings/secureappsettingsrepository.h"

#include "core/dnsserveraddress.h"
#include "core/protocolconstants.h"
#include "core/secureqsettings.h"
#include "settings/builtgateway.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSet>
#include <QUuid>

using namespace corvane;

namespace {

// The fallback DNS pair: the two addresses of one public resolver.
const QString defaultPrimaryDns = protocols::dns::publicPrimaryDns;
const QString defaultSecondaryDns = protocols::dns::publicSecondaryDns;
// Used by localProxyPort() when no port is stored. A stored value that is no port gives 0 instead,
// so callers can tell the two cases apart.
constexpr int defaultLocalProxyPort = 10808;

// These texts are the names under which values lie in the store, and restoreAppConfig() looks up
// the DNS entries of a backup by the same texts. Changing one cuts the setting off from values
// already written, which then read as their defaults.
const QString keyAppLanguage = QStringLiteral("Conf/appLanguage");
const QString keyUseCorvaneDns = QStringLiteral("Conf/useCorvaneDns");
const QString keyAllowedDnsServers = QStringLiteral("Conf/allowedDnsServers");
const QString keyPrimaryDns = QStringLiteral("Conf/primaryDns");
const QString keySecondaryDns = QStringLiteral("Conf/secondaryDns");
const QString keyRouteMode = QStringLiteral("Conf/routeMode");
const QString keySitesSplitTunneling = QStringLiteral("Conf/sitesSplitTunnelingEnabled");
const QString keyAppsRouteMode = QStringLiteral("Conf/appsRouteMode");
const QString keyAppsSplitTunneling = QStringLiteral("Conf/appsSplitTunnelingEnabled");
const QString keyDevGatewayEndpoint = QStringLiteral("Conf/devGatewayEndpoint");
const QString keyDevGatewayProxyStorages = QStringLiteral("Conf/devGatewayProxyStorages");
const QString keyDevGatewayPublicKey = QStringLiteral("Conf/devGatewayPublicKey");
const QString keyDevGatewayEnv = QStringLiteral("Conf/devGatewayEnv");
const QString keyKillSwitch = QStringLiteral("Conf/killSwitchEnabled");
const QString keyStrictKillSwitch = QStringLiteral("Conf/strictKillSwitchEnabled");
const QString keyAutoConnect = QStringLiteral("Conf/autoConnect");
const QString keyStartMinimized = QStringLiteral("Conf/startMinimized");
const QString keyScreenshots = QStringLiteral("Conf/screenshotsEnabled");
const QString keyNewsNotifications = QStringLiteral("Conf/newsNotifications");
const QString keyAutoUpdateCheck = QStringLiteral("Conf/autoUpdateCheck");
const QString keySaveLogs = QStringLiteral("Conf/saveLogs");
const QString keyLogEnableDate = QStringLiteral("Conf/logEnableDate");
const QString keyInstallationUuid = QStringLiteral("Conf/installationUuid");
const QString keyReadNewsIds = QStringLiteral("News/readIds");
const QString keyHomeAdLabelVisible = QStringLiteral("Conf/homeAdLabelVisible");
const QString keyXraySavedConfigs = QStringLiteral("Xray/savedConfigs");
const QString keyLocalProxyOwnerId = QStringLiteral("Conf/localProxyOwnerId");
const QString keyLocalProxyPort = QStringLiteral("Conf/localProxyPort");
const QString keyLocalProxyPortUserDefined = QStringLiteral("Conf/localProxyPortUserDefined");
// A prefix, not a whole key: the list's id is appended, so each list has an entry of its own.
// keyProxyUrlsPrefix works the same way with a name.
const QString keyCountryListSortModePrefix = QStringLiteral("Conf/countryListSortMode/");
const QString keyFavoriteLocations = QStringLiteral("Conf/favoriteLocations");
const QString keyProxyUrlsPrefix = QStringLiteral("Conf/proxyUrls/");

// Field names inside each stored application object. setVpnApps() writes them and vpnApps() reads
// them, so a renamed field would read back as empty text from lists stored earlier.
const QString appNameKey = QStringLiteral("appName");
const QString packageNameKey = QStringLiteral("packageName");
const QString appPathKey = QStringLiteral("appPath");

// Each mode has its own list, so switching modes leaves the sites of the other modes stored. A
// value outside the enumeration falls to the same key as VpnAllSites.
QString sitesKey(RouteMode mode)
{
    switch (mode) {
    case route_mode_ns::VpnOnlyForwardSites:
        return QStringLiteral("Conf/ForwardSites");
    case route_mode_ns::VpnAllExceptSites:
        return QStringLiteral("Conf/ExceptSites");
    case route_mode_ns::VpnAllSites:
    default:
        return QStringLiteral("Conf/AllSites");
    }
}

// The application counterpart of sitesKey(): one separate list for each mode, and the VpnAllApps
// key for a value that is none of them.
QString appsKey(AppsRouteMode mode)
{
    switch (mode) {
    case apps_route_mode_ns::VpnOnlyForwardApps:
        return QStringLiteral("Conf/ForwardApps");
    case apps_route_mode_ns::VpnAllExceptApps:
        return QStringLiteral("Conf/ExceptApps");
    case apps_route_mode_ns::VpnAllApps:
    default:
        return QStringLiteral("Conf/AllApps");
    }
}

// Empty texts and later duplicates dropped; first occurrences keep their order.
QStringList cleaned(const QStringList &list)
{
    // The set answers whether a text was seen while the list keeps the order: "a", "", "b", "a"
    // gives "a", "b".
    QStringList out;
    QSet<QString> seen;
    for (const QString &item : list) {
        if (item.isEmpty() || seen.contains(item))
            continue;
        seen.insert(item);
        out.append(item);
    }
    return out;
}

// Appends each non-empty address not yet listed; true when one was appended.
bool appendNewAddresses(QStringList &list, const QStringList &addresses)
{
    // The search runs over the growing list, so repeats within the new addresses are dropped too:
    // adding x, y, y to a list holding x leaves x, y and returns true, while adding x alone
    // returns false.
    bool appended = false;
    for (const QString &ip : addresses) {
        if (ip.isEmpty() || list.contains(ip, Qt::CaseSensitive))
            continue;
        list.append(ip);
        appended = true;
    }
    return appended;
}

QJsonArray toJsonArray(const QVariant &value)
{
    // Types other than these two give an empty array, and so does the invalid value that
    // readList() returns for a list of the wrong type.
    if (value.typeId() == QMetaType::QJsonArray)
        return value.toJsonArray();
    // A list read back from a restored backup arrives as a variant list.
    if (value.typeId() == QMetaType::QVariantList)
        return QJsonArray::fromVariantList(value.toList());
    return {};
}

// Where the object opening at `open` closes, following its strings; -1 when
// the text ends first.
qsizetype xrayConfigEntryEnd(const QByteArray &text, qsizetype open)
{
    // Braces and brackets share one counter and their kinds are not matched, so the result is
    // merely where an element may end; the caller still has to parse the span. In {"a":"}"} the
    // brace at offset 6 lies inside a string and is passed over, and the result is 8.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = open; i < text.size(); ++i) {
        const char c = text.at(i);
        if (inString) {
            // A backslash shields just the next character, so \" does not end the string, while in
            // \\" the second backslash is used up and the quote does end it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The opening character itself raises the depth to 1, so `open` must point at a brace
            // or bracket for the count to come back to 0 at its partner.
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i;
        }
    }
    return -1;
}

// The entries of stored XRay configurations' text that does not parse (a
// byte changed, the text cut short): every element that parses on its own,
// in order, before and after a broken one. The list is stored compact, so an
// element opens right after "[" or "},"; a broken element may take the
// strings after it for its own, so the reading starts again at each such
// opening that is not inside an element already read whole.
QJsonArray wholeXrayConfigEntries(const QByteArray &text)
{
    // For [{"a":1},{"b":x},{"c":3}] the object at offset 1 parses and reading goes on at 8. The
    // one at 9 does not parse, so the search restarts at 10 and finds the opening at 17. The
    // result holds the first and the third element.
    QJsonArray entries;
    // A list that was split at its commas reads whole once joined again;
    // JSON of another shape holds no list to read entries from.
    const QJsonDocument whole = QJsonDocument::fromJson(text);
    if (!whole.isNull())
        return whole.array();
    // An object that is the value of a field follows a colon and is not taken for a list element.
    // The bounds on `at` come first so that the look back by one or two characters stays inside
    // the text.
    const auto opensEntry = [&text](qsizetype at) {
        return at >= 1 &&
                (text.at(at - 1) == '[' ||
                 (at >= 2 && text.at(at - 1) == ',' && text.at(at - 2) == '}'));
    };
    qsizetype from = 0;
    for (;;) {
        qsizetype open = text.indexOf('{', from);
        while (open >= 0 && !opensEntry(open))
            open = text.indexOf('{', open + 1);
        if (open < 0)
            return entries;
        const qsizetype close = xrayConfigEntryEnd(text, open);
        // fromRawData() reads the span in place without copying it, which holds because `text`
        // outlives the parse and the parsed document keeps its own data. A missing end gives a
        // null document, which is handled like a span that does not parse.
        const QJsonDocument entry = close < 0 ? QJsonDocument()
                                              : QJsonDocument::fromJson(QByteArray::fromRawData(
                                                        text.constData() + open, close - open + 1));
        if (entry.isObject()) {
            entries.append(entry.object());
            // Continuing behind the element keeps objects nested inside it from being added as
            // entries of their own.
            from = close + 1;
        } else {
            // Moving on by a single character, not to the supposed end, matters: an unbalanced
            // quote may have carried that end past sound elements. It also guarantees progress, so
            // the loop ends.
            from = open + 1;
        }
    }
}

// The text of a stored value that is no text of its own: a value whose
// opening quote was lost comes back split at its commas.
QByteArray xrayConfigsText(const QVariant &value)
{
    // The pieces [{"a":1 and "b":2}] become [{"a":1,"b":2}] again, which parses whole. Other types
    // give empty text, from which no entries are read.
    switch (value.typeId()) {
    case QMetaType::QByteArray:
    case QMetaType::QString:
        return value.toByteArray();
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return value.toStringList().join(u',').toUtf8();
    default:
        return {};
    }
}

QByteArray decodeKey(const QByteArray &base64)
{
    // Lenient on purpose: characters outside the alphabet are skipped.
    return QByteArray::fromBase64(base64);
}

} // namespace

// The store is held by pointer and used without a null test throughout, so it must exist and stay
// valid for as long as this object is used.
SecureAppSettingsRepository::SecureAppSettingsRepository(SecureQSettings *settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
}

QVariant SecureAppSettingsRepository::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

// False means the value was not stored. Most setters pass this on, and those with a signal return
// before emitting it, so listeners are not told of a value that was refused.
bool SecureAppSettingsRepository::setValue(const QString &key, const QVariant &value)
{
    return m_settings->setValue(key, value);
}

// Just the locale's name is stored, so the locale is rebuilt from text such as de_DE. With nothing
// stored the system's locale is used, and text that Qt does not recognise as a locale gives its C
// locale.
QLocale SecureAppSettingsRepository::getAppLanguage() const
{
    return QLocale(value(keyAppLanguage, QLocale::system().name()).toString());
}

bool SecureAppSettingsRepository::setAppLanguage(const QLocale &locale)
{
    if (!setValue(keyAppLanguage, locale.name()))
        return false;
    emit appLanguageChanged(locale);
    return true;
}

bool SecureAppSettingsRepository::useCorvaneDns() const
{
    return value(keyUseCorvaneDns, true).toBool();
}

bool SecureAppSettingsRepository::setUseCorvaneDns(bool enabled)
{
    if (!setValue(keyUseCorvaneDns, enabled))
        return false;
    emit useCorvaneDnsChanged(enabled);
    return true;
}

QStringList SecureAppSettingsRepository::getAllowedDnsServers() const
{
    // A file written before the check, or by hand, may hold anything.
    // Entries that are not addresses are damage: told, and kept in the file
    // (and its copy) until the list is changed.
    const QString what = tr("The stored list of allowed DNS servers could not be read.");
    // Two kinds of damage meet here. readList() deals with a value that is no list of texts at
    // all; `refused` collects single bad entries from a list that is otherwise readable, and the
    // good ones are still returned.
    QStringList refused;
    const QStringList servers = DnsServerAddress::validOnly(
            readList(keyAllowedDnsServers, ListForm::Texts, what).value.toStringList(), &refused);
    if (!refused.isEmpty()) {
        qWarning() << "SecureAppSettingsRepository: skipping" << refused.size()
                   << "allowed DNS entries that are not IP addresses";
        m_settings->keepDamagedCopy(what, keyAllowedDnsServers);
    }
    return servers;
}

bool SecureAppSettingsRepository::setAllowedDnsServers(const QStringList &servers)
{
    // Entries that are not addresses are dropped without failing the call. Both the store and the
    // signal get the filtered list, so a caller that shows its own input may show more than was
    // kept.
    const QStringList valid = DnsServerAddress::validOnly(servers);
    // This must come before the write: it has a damaged list copied, and it stops the change when
    // no copy could be made, since the write would destroy the one original.
    if (!mayReplaceList(keyAllowedDnsServers, ListForm::Texts,
                        tr("The stored list of allowed DNS servers could not be read.")))
        return false;
    if (!setValue(keyAllowedDnsServers, valid))
        return false;
    emit allowedDnsServersChanged(valid);
    return true;
}

QString SecureAppSettingsRepository::primaryDns() const
{
    return checkedDns(keyPrimaryDns, defaultPrimaryDns, false);
}

bool SecureAppSettingsRepository::setPrimaryDns(const QString &dns)
{
    // The address is stored in its canonical form, not as typed. Text that is no address returns
    // false and leaves the stored server as it was.
    const std::optional<QString> address = DnsServerAddress::canonical(dns);
    if (!address)
        return false;
    return setValue(keyPrimaryDns, *address);
}

QString SecureAppSettingsRepository::secondaryDns() const
{
    return checkedDns(keySecondaryDns, defaultSecondaryDns, true);
}

bool SecureAppSettingsRepository::setSecondaryDns(const QString &dns)
{
    // An empty secondary means none.
    const std::optional<QString> address =
            dns.isEmpty() ? std::optional<QString>(QString()) : DnsServerAddress::canonical(dns);
    if (!address)
        return false;
    return setValue(keySecondaryDns, *address);
}

// Shared by both DNS getters. An absent key yields the default, and text that is no address yields
// it too, after a warning. emptyAllowed separates the secondary server, where empty text is a
// valid answer, from the primary, where it is not passed through.
QString SecureAppSettingsRepository::checkedDns(const QString &key, const QString &defaultValue,
                                                bool emptyAllowed) const
{
    const QString stored = value(key, defaultValue).toString();
    if (stored.isEmpty() && emptyAllowed)
        return stored;
    if (const std::optional<QString> address = DnsServerAddress::canonical(stored))
        return *address;
    qWarning() << "SecureAppSettingsRepository: the stored" << key
               << "is not an IP address; the default is used";
    // The state is asked for again because value() hides it: it hands back text without saying
    // whether that came from the store or from the default. A copy is requested here just for a
    // value the store could read.
    if (m_settings->read(key).state == SecureQSettings::State::Value)
        m_settings->keepDamagedCopy(tr("A stored DNS server could not be read."), key);
    return defaultValue;
}

// An absent key gives 0, a mode, and is not damage. A stored 2 is returned as it is; 7, text that
// is no number or a value the store could not read gives nullopt, after a copy has been requested.
// This lets the mode getters fall back while the isDamaged methods still report the cause.
std::optional<int> SecureAppSettingsRepository::storedMode(const QString &key) const
{
    const SecureQSettings::Read stored = m_settings->read(key);
    if (stored.state == SecureQSettings::State::Absent)
        return 0;
    bool ok = false;
    const int mode = stored.value.toInt(&ok);
    if (stored.state == SecureQSettings::State::Value && ok && mode >= 0 && mode <= 2)
        return mode;
    qCritical().noquote() << "SecureAppSettingsRepository: the stored" << key
                          << "is not one of the modes";
    m_settings->keepDamagedCopy(tr("A stored routing mode could not be read; all traffic goes "
                                   "through the VPN until a mode is chosen."),
                                key);
    return std::nullopt;
}

RouteMode SecureAppSettingsRepository::routeMode() const
{
    // storedMode() lets through 0 to 2 and nothing else, so no other number is cast to the
    // enumeration. Damage falls back to all traffic through the VPN, so a broken entry does not
    // turn into a split.
    return static_cast<RouteMode>(storedMode(keyRouteMode).value_or(route_mode_ns::VpnAllSites));
}

bool SecureAppSettingsRepository::isRouteModeDamaged() const
{
    // This tests whether a mode is present, not whether it is zero: a stored or absent mode of 0
    // is not damaged. The same holds for isAppsRouteModeDamaged().
    return !storedMode(keyRouteMode);
}

bool SecureAppSettingsRepository::setRouteMode(RouteMode mode)
{
    // Stored as a plain int, the form storedMode() converts back. A successful write also ends the
    // damaged state, since the new number is within the range when `mode` is one of the
    // enumerators.
    if (!setValue(keyRouteMode, int(mode)))
        return false;
    emit routeModeChanged(mode);
    return true;
}

// The switch is stored apart from the route mode and the site lists, so turning it off keeps both
// for the next time.
bool SecureAppSettingsRepository::isSitesSplitTunnelingEnabled() const
{
    return value(keySitesSplitTunneling, false).toBool();
}

bool SecureAppSettingsRepository::setSitesSplitTunnelingEnabled(bool enabled)
{
    if (!setValue(keySitesSplitTunneling, enabled))
        return false;
    emit sitesSplitTunnelingEnabledChanged(enabled);
    return true;
}

AppsRouteMode SecureAppSettingsRepository::appsRouteMode() const
{
    return static_cast<AppsRouteMode>(
            storedMode(keyAppsRouteMode).value_or(apps_route_mode_ns::VpnAllApps));
}

bool SecureAppSettingsRepository::isAppsRouteModeDamaged() const
{
    return !storedMode(keyAppsRouteMode);
}

bool SecureAppSettingsRepository::setAppsRouteMode(AppsRouteMode mode)
{
    if (!setValue(keyAppsRouteMode, int(mode)))
        return false;
    emit appsRouteModeChanged(mode);
    return true;
}

bool SecureAppSettingsRepository::isAppsSplitTunnelingEnabled() const
{
    return value(keyAppsSplitTunneling, false).toBool();
}

bool SecureAppSettingsRepository::setAppsSplitTunnelingEnabled(bool enabled)
{
    if (!setValue(keyAppsSplitTunneling, enabled))
        return false;
    emit appsSplitTunnelingEnabledChanged(enabled);
    return true;
}

QString SecureAppSettingsRepository::devGatewayEndpoint() const
{
    return value(keyDevGatewayEndpoint, QString()).toString();
}

QString SecureAppSettingsRepository::devGatewayProxyStorages() const
{
    return value(keyDevGatewayProxyStorages, QString()).toString();
}

QString SecureAppSettingsRepository::devGatewayPublicKey() const
{
    return value(keyDevGatewayPublicKey, QString()).toString();
}

// The && chain fixes the order, and nothing is rolled back: if the third key is refused, the first
// two already hold the new values although the result is false.
bool SecureAppSettingsRepository::setDevGatewayConfig(const QString &endpoint,
                                                      const QString &proxyStorages,
                                                      const QString &publicKey)
{
    // Stops at the first key refused (a file that may not be written refuses
    // the first).
    return setValue(keyDevGatewayEndpoint, endpoint) &&
            setValue(keyDevGatewayProxyStorages, proxyStorages) &&
            setValue(keyDevGatewayPublicKey, publicKey);
}

bool SecureAppSettingsRepository::isDevGatewayEnv() const
{
    return value(keyDevGatewayEnv, false).toBool();
}

// Stores the state it is given; it does not flip the stored one. gatewayEnvironment() reads it on
// its next call.
bool SecureAppSettingsRepository::toggleDevGatewayEnv(bool enabled)
{
    return setValue(keyDevGatewayEnv, enabled);
}

bool SecureAppSettingsRepository::isKillSwitchEnabled() const
{
    return value(keyKillSwitch, true).toBool();
}

// No signal goes out for this setting or the strict one, so code that must react to a change has
// to act on the result itself. The two are stored independently: setting one does not alter the
// other.
bool SecureAppSettingsRepository::setKillSwitchEnabled(bool enabled)
{
    return setValue(keyKillSwitch, enabled);
}

bool SecureAppSettingsRepository::isStrictKillSwitchEnabled() const
{
    return value(keyStrictKillSwitch, false).toBool();
}

bool SecureAppSettingsRepository::setStrictKillSwitchEnabled(bool enabled)
{
    return setValue(keyStrictKillSwitch, enabled);
}

bool SecureAppSettingsRepository::isAutoConnect() const
{
    return value(keyAutoConnect, false).toBool();
}

bool SecureAppSettingsRepository::setAutoConnect(bool enabled)
{
    return setValue(keyAutoConnect, enabled);
}

bool SecureAppSettingsRepository::isStartMinimized() const
{
    return value(keyStartMinimized, false).toBool();
}

bool SecureAppSettingsRepository::setStartMinimized(bool enabled)
{
    return setValue(keyStartMinimized, enabled);
}

bool SecureAppSettingsRepository::isScreenshotsEnabled() const
{
    return value(keyScreenshots, true).toBool();
}

bool SecureAppSettingsRepository::setScreenshotsEnabled(bool enabled)
{
    if (!setValue(keyScreenshots, enabled))
        return false;
    emit screenshotsEnabledChanged(enabled);
    return true;
}

bool SecureAppSettingsRepository::isNewsNotifications() const
{
    return value(keyNewsNotifications, true).toBool();
}

bool SecureAppSettingsRepository::setNewsNotifications(bool enabled)
{
    return setValue(keyNewsNotifications, enabled);
}

bool SecureAppSettingsRepository::isAutoUpdateCheckEnabled() const
{
    return value(keyAutoUpdateCheck, true).toBool();
}

bool SecureAppSettingsRepository::setAutoUpdateCheckEnabled(bool enabled)
{
    return setValue(keyAutoUpdateCheck, enabled);
}

bool SecureAppSettingsRepository::isSaveLogs() const
{
    return value(keySaveLogs, false).toBool();
}

bool SecureAppSettingsRepository::setSaveLogs(bool enabled)
{
    if (!setValue(keySaveLogs, enabled))
        return false;
    emit saveLogsChanged(enabled);
    return true;
}

QDateTime SecureAppSettingsRepository::getLogEnableDate() const
{
    return value(keyLogEnableDate, QDateTime()).toDateTime();
}

// With no date stored the getter returns a null QDateTime, so callers should test isValid() before
// computing with it.
bool SecureAppSettingsRepository::setLogEnableDate(const QDateTime &date)
{
    return setValue(keyLogEnableDate, date);
}

// A stored id is returned as it is. With none stored, the id held for this run is used, and
// createIfMissing decides whether one may be created. With false and no id yet the result is empty
// and nothing is written, which clearSettings() relies on.
QString SecureAppSettingsRepository::getInstallationUuid(bool createIfMissing) const
{
    // Writing from a const getter is the one exception to read-only getters:
    // the id comes into being with its first use.
    auto *self = const_cast<SecureAppSettingsRepository *>(this);
    QString uuid = value(keyInstallationUuid, QString()).toString();
    if (uuid.isEmpty()) {
        // A new id per request would be a new installation to the gateway
        // each time: one the store refused stays the id of this run.
        QMutexLocker lock(&m_installationIdMutex);
        if (createIfMissing && m_unstoredInstallationUuid.isEmpty())
            m_unstoredInstallationUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        uuid = m_unstoredInstallationUuid;
        // Each later call with createIfMissing tries to store the held id again until the store
        // takes it. It is cleared after that success and not before, so a refusal leaves it for
        // the next call.
        if (createIfMissing && self->setValue(keyInstallationUuid, uuid))
            m_unstoredInstallationUuid.clear();
        return uuid;
    }
    // An id stored in braces is brought to the bare form that new ids have: 38 characters with
    // braces become the 36 between them. The shorter text is written back so that the next read
    // finds it ready.
    if (uuid.contains(QLatin1Char('{')) && uuid.contains(QLatin1Char('}'))) {
        uuid = uuid.mid(1, uuid.size() - 2);
        self->setValue(keyInstallationUuid, uuid);
    }
    return uuid;
}

void SecureAppSettingsRepository::setInstallationUuid(const QString &uuid)
{
    setValue(keyInstallationUuid, uuid);
}

// Damage and an empty list look the same to the caller here. Code that has to tell them apart uses
// readNewsIds(), which returns the state along with the value.
QStringList SecureAppSettingsRepository::getReadNewsIds() const
{
    const SecureQSettings::Read stored = readNewsIds();
    if (stored.state == SecureQSettings::State::Damaged)
        return {};
    return stored.value.toStringList();
}

SecureQSettings::Read SecureAppSettingsRepository::readNewsIds(bool *kept) const
{
    return readList(keyReadNewsIds, ListForm::Texts,
                    tr("The stored list of read news could not be read."), kept);
}

bool SecureAppSettingsRepository::setReadNewsIds(const QStringList &ids)
{
    // A damaged list is replaced only once its copy exists, and never by none.
    bool kept = true;
    // For a damaged list with a copy, a non-empty list may replace it, but an empty one is refused
    // even then. A caller that read the damage as no ids and writes that back therefore does not
    // wipe the stored text.
    if (readNewsIds(&kept).state == SecureQSettings::State::Damaged && (!kept || ids.isEmpty()))
        return false;
    return setValue(keyReadNewsIds, ids);
}

bool SecureAppSettingsRepository::isHomeAdLabelVisible() const
{
    return value(keyHomeAdLabelVisible, true).toBool();
}

// Works in one direction: nothing here writes true. The label becomes visible again when the key
// is absent, through the getter's default.
bool SecureAppSettingsRepository::disableHomeAdLabel()
{
    return setValue(keyHomeAdLabelVisible, false);
}

SecureQSettings::Read SecureAppSettingsRepository::readXrayConfigs(bool *kept) const
{
    return readList(keyXraySavedConfigs, ListForm::JsonText,
                    tr("The saved XRay configurations could not be read."), kept);
}

QJsonArray SecureAppSettingsRepository::xraySavedConfigs() const
{
    QMutexLocker locker(&m_listsMutex);
    const SecureQSettings::Read stored = readXrayConfigs();
    // The text is read a second time because readList() has replaced it with the parsed array. It
    // is remembered as seen sound, so that setXraySavedConfigs() can recognise it by comparison
    // and need not parse it again. For damaged text the old value stays, and the next write then
    // takes the longer way.
    if (stored.state == SecureQSettings::State::Value)
        m_soundXrayConfigs = m_settings->read(keyXraySavedConfigs).value.toByteArray();
    // For a damaged list this holds the entries that could still be read, so the user keeps seeing
    // those while the state stays damaged.
    return stored.value.toJsonArray();
}

bool SecureAppSettingsRepository::setXraySavedConfigs(const QJsonArray &configs)
{
    QMutexLocker locker(&m_listsMutex);
    const SecureQSettings::Read stored = m_settings->read(keyXraySavedConfigs);
    // The stored bytes must equal the ones last read sound or written here. Comparing contents
    // rather than keeping a flag means that a restore or another change of the store in between is
    // noticed and leads to a fresh check.
    const bool known = stored.state == SecureQSettings::State::Value &&
            stored.value.typeId() == QMetaType::QByteArray &&
            stored.value.toByteArray() == m_soundXrayConfigs;
    // A damaged list, or one this run has not read, reaches its copy first.
    bool kept = true;
    // Called for its effect and for `kept`; the entries it returns are not used. An absent list
    // leaves `kept` true, so the first write goes through.
    if (!known)
        readXrayConfigs(&kept);
    if (!kept) {
        qWarning().noquote() << "SecureAppSettingsRepository: not writing over the damaged"
                             << keyXraySavedConfigs << "of which no copy could be kept";
        return false;
    }
    // The compact form is needed, not just smaller: wholeXrayConfigEntries() finds elements by a
    // brace directly after "[" or "},", and indented text would have spaces or line breaks in
    // between.
    const QByteArray text = QJsonDocument(configs).toJson(QJsonDocument::Compact);
    if (!setValue(keyXraySavedConfigs, text))
        return false;
    // Set after the store has accepted the text, so the next write meets known bytes and skips the
    // check. After a refusal the old text is still the stored one and must stay the one compared
    // with.
    m_soundXrayConfigs = text;
    return true;
}

QString SecureAppSettingsRepository::localProxyOwnerId() const
{
    return value(keyLocalProxyOwnerId, QString()).toString();
}

bool SecureAppSettingsRepository::setLocalProxyOwnerId(const QString &serverId)
{
    return setValue(keyLocalProxyOwnerId, serverId);
}

quint16 SecureAppSettingsRepository::localProxyPort() const
{
    // A number that is no port (a hand-edited file) reads as 0, the
    // conversion's empty value, rather than wrapping into some other port.
    bool ok = false;
    const qlonglong port = value(keyLocalProxyPort, defaultLocalProxyPort).toLongLong(&ok);
    // The value is taken as 64 bits so that the range can be tested before narrowing: 70000 fails
    // here and gives 0, while a direct conversion to quint16 would give 4464.
    if (!ok || port < 0 || port > 65535)
        return 0;
    return quint16(port);
}

bool SecureAppSettingsRepository::setLocalProxyPort(quint16 port)
{
    return setValue(keyLocalProxyPort, int(port));
}

bool SecureAppSettingsRepository::isLocalProxyPortUserDefined() const
{
    return value(keyLocalProxyPortUserDefined, false).toBool();
}

bool SecureAppSettingsRepository::setLocalProxyPortUserDefined(bool userDefined)
{
    return setValue(keyLocalProxyPortUserDefined, userDefined);
}

int SecureAppSettingsRepository::countryListSortMode(const QString &listId) const
{
    return value(keyCountryListSortModePrefix + listId, 0).toInt();
}

bool SecureAppSettingsRepository::setCountryListSortMode(const QString &listId, int mode)
{
    return setValue(keyCountryListSortModePrefix + listId, mode);
}

// The installation id outlives the clearing, so it has to be read before the store is emptied and
// written back after it. Asking with false avoids creating an id merely to clear the settings. If
// the store refuses, nothing is written or announced.
bool SecureAppSettingsRepository::clearSettings()
{
    const QString uuid = getInstallationUuid(false);
    if (!m_settings->clearSettings())
        return false;
    setValue(keyInstallationUuid, uuid);
    // Listeners hear of the clearing first and then get the current lists and modes. The id is
    // already back in the store by then, so a listener that asks for it does not cause a new one.
    emit settingsCleared();
    announceStoredLists();
    return true;
}

QByteArray SecureAppSettingsRepository::backupAppConfig() const
{
    return m_settings->backupAppConfig();
}

bool SecureAppSettingsRepository::restoreAppConfig(const QByteArray &data)
{
    // Text that does not parse, or whose top level is not an object, arrives at the other overload
    // as an empty object; this step reports no error of its own.
    return restoreAppConfig(QJsonDocument::fromJson(data).object());
}

bool SecureAppSettingsRepository::restoreAppConfig(const QJsonObject &checkedBackup)
{
    // The checks change a copy, so the caller's object keeps what was read from the backup.
    QJsonObject backup = checkedBackup;
    // A backup comes from outside: resolvers pass the same check as on the DNS
    // page. An invalid one is skipped with a warning and the default stays.
    const auto checkServer = [&backup](const QString &key, const QString &defaultValue,
                                       bool emptyAllowed) {
        const auto it = backup.constFind(key);
        if (it == backup.constEnd())
            return;
        const QString text = it.value().toString();
        // A number or a null also reads as empty text through toString(). Without the isString()
        // test such a value would pass as a deliberate "no secondary server".
        if (it.value().isString() && text.isEmpty() && emptyAllowed)
            return;
        if (const std::optional<QString> address = DnsServerAddress::canonical(text)) {
            backup.insert(key, *address);
            return;
        }
        qWarning() << "SecureAppSettingsRepository: the backup's" << key
                   << "is not an IP address; it is skipped and the default kept";
        backup.insert(key, defaultValue);
    };
    checkServer(keyPrimaryDns, defaultPrimaryDns, false);
    checkServer(keySecondaryDns, defaultSecondaryDns, true);
    const auto allowed = backup.constFind(keyAllowedDnsServers);
    if (allowed != backup.constEnd()) {
        QStringList refused;
        // Going through a variant accepts a single plain text as a list of one. Whatever form the
        // backup used, an array of the addresses that passed is put in its place.
        const QStringList valid =
                DnsServerAddress::validOnly(allowed.value().toVariant().toStringList(), &refused);
        if (!refused.isEmpty() || !allowed.value().isArray())
            qWarning() << "SecureAppSettingsRepository: skipping" << refused.size()
                       << "allowed DNS entries of the backup that are not IP addresses";
        backup.insert(keyAllowedDnsServers, QJsonArray::fromStringList(valid));
    }
    if (!m_settings->restoreAppConfig(backup))
        return false;
    // Values were replaced underneath the setters, so none of their signals went out. This sends
    // the ones for the lists and routing modes.
    announceStoredLists();
    return true;
}

void SecureAppSettingsRepository::announceStoredLists()
{
    using namespace route_mode_ns;
    using namespace apps_route_mode_ns;
    emit allowedDnsServersChanged(getAllowedDnsServers());
    emit routeModeChanged(routeMode());
    // Every mode has its own stored list and each may have changed, so all three are announced,
    // not just the active one. The signal carries the mode alone; listeners fetch the list
    // themselves.
    for (const RouteMode mode : { VpnAllSites, VpnOnlyForwardSites, VpnAllExceptSites })
        emit sitesChanged(mode);
    emit appsRouteModeChanged(appsRouteMode());
    for (const AppsRouteMode mode : { VpnAllApps, VpnOnlyForwardApps, VpnAllExceptApps })
        emit appsChanged(mode);
}

// Reads one list and checks that its type fits `form`. A misfit counts as damaged, just like a
// value the store could not read, and a copy is requested under `what`. `kept` ends false in one
// case, damage of which no copy exists; absent and sound lists give true. Callers must look at the
// state, since an empty value may also mean damage.
SecureQSettings::Read SecureAppSettingsRepository::readList(const QString &key, ListForm form,
                                                            const QString &what, bool *kept) const
{
    SecureQSettings::Read stored = m_settings->read(key);
    // Absent and damaged results skip the type check and are dealt with further down, so an absent
    // list is not mistaken for one of the wrong type.
    if (stored.state == SecureQSettings::State::Value && stored.value.isValid()) {
        const int type = stored.value.typeId();
        bool fits = false;
        switch (form) {
        case ListForm::Map:
            fits = type == QMetaType::QVariantMap;
            break;
        case ListForm::Array:
            // A list read back from a restored backup arrives as a variant list.
            fits = type == QMetaType::QJsonArray || type == QMetaType::QVariantList;
            break;
        case ListForm::Texts:
            // One item is kept as plain text.
            fits = type == QMetaType::QStringList || type == QMetaType::QString ||
                    (type == QMetaType::QVariantList && stored.value.canConvert<QStringList>());
            break;
        case ListForm::Favorites:
            // The older forms, one list for every service, are migrated.
            fits = type == QMetaType::QVariantMap || type == QMetaType::QVariantList ||
                    type == QMetaType::QString || type == QMetaType::QStringList;
            break;
        case ListForm::JsonText:
            // Parsed here, once; empty text is an empty list.
            if (type == QMetaType::QByteArray || type == QMetaType::QString) {
                const QByteArray text = stored.value.toByteArray();
                const QJsonDocument document = QJsonDocument::fromJson(text);
                // Empty text has to be named on its own because it parses to a null document,
                // which is not an array. The null document's array() is then the empty list
                // wanted.
                fits = text.isEmpty() || document.isArray();
                if (fits)
                    stored.value = document.array();
            }
            break;
        }
        if (!fits) {
            // The text stays for the salvage below.
            stored = { SecureQSettings::State::Damaged,
                       form == ListForm::JsonText ? stored.value : QVariant() };
        }
    }
    if (kept)
        *kept = true;
    if (stored.state == SecureQSettings::State::Damaged) {
        qCritical().noquote() << "SecureAppSettingsRepository: the stored" << key
                              << "is not a list of its kind";
        // An empty answer from the store is taken to mean that no copy exists, and this is what
        // later holds writers back from replacing the value.
        const bool copied = !m_settings->keepDamagedCopy(what, key).isEmpty();
        if (kept)
            *kept = copied;
        // The value becomes the entries that could be saved while the state stays Damaged. A
        // reader can thus show them, and a writer still knows that the stored text is not sound.
        if (form == ListForm::JsonText)
            stored.value = wholeXrayConfigEntries(xrayConfigsText(stored.value));
    } else if (form == ListForm::JsonText && stored.state == SecureQSettings::State::Absent) {
        // Gives an absent list the same type as a parsed one, so users of the JsonText form find
        // an array in either case.
        stored.value = QJsonArray();
    }
    return stored;
}

// Runs readList() for its side effect, the copy, and drops the value. It must be called before the
// write, and it answers true for a list that is absent, sound, or damaged with a copy.
bool SecureAppSettingsRepository::mayReplaceList(const QString &key, ListForm form,
                                                 const QString &what) const
{
    bool kept = true;
    readList(key, form, what, &kept);
    if (!kept)
        qWarning().noquote() << "SecureAppSettingsRepository: not writing over the damaged" << key
                             << "of which no copy could be kept";
    return kept;
}

QVariantMap SecureAppSettingsRepository::vpnSites(RouteMode mode) const
{
    return readSites(mode).value.toMap();
}

SecureQSettings::Read SecureAppSettingsRepository::readSites(RouteMode mode, bool *kept) const
{
    return readList(sitesKey(mode), ListForm::Map, tr("A stored site list could not be read."),
                    kept);
}

// Replaces the whole list without a signal. replaceVpnSites() adds the signal after this method
// has returned and released the lock, so a listener may call back into methods that take it.
bool SecureAppSettingsRepository::setVpnSites(RouteMode mode, const QVariantMap &sites)
{
    QMutexLocker locker(&m_listsMutex);
    // A damaged list reaches its copy before it is replaced.
    bool kept = true;
    readSites(mode, &kept);
    return kept && setValue(sitesKey(mode), sites);
}

bool SecureAppSettingsRepository::replaceVpnSites(RouteMode mode, const QVariantMap &sites)
{
    if (!setVpnSites(mode, sites))
        return false;
    emit sitesChanged(mode);
    return true;
}

// The lists are changed in place in the store (an edit costs the one site,
// never a copy of a list of thousands); each edit is run again on the
// writer's copy, so it holds what it needs by value.
SettingChange SecureAppSettingsRepository::editSites(RouteMode mode,
                                                     const SecureQSettings::MapEdit &edit)
{
    SettingChange change = SettingChange::Unchanged;
    {
        QMutexLocker locker(&m_listsMutex);
        // A damaged list reaches its copy before a site is stored in its place.
        readSites(mode);
        change = m_settings->editMap(sitesKey(mode), edit);
    }
    if (change == SettingChange::Stored)
        emit sitesChanged(mode);
    return change;
}

SettingChange SecureAppSettingsRepository::addVpnSite(RouteMode mode, const QString &site,
                                                      const QStringList &ips)
{
    return editSites(mode, [site, ips](QVariantMap &sites) {
        const auto found = sites.find(site);
        const bool present = found != sites.end();
        // A new site without addresses is worth storing, with an empty list, but a known one given
        // none has nothing to gain and is left alone.
        if (present && ips.isEmpty())
            return false;
        QStringList list = present ? siteIpList(found.value()) : QStringList();
        const bool appended = appendNewAddresses(list, ips);
        // A known site holding x and given x again counts as unchanged, so nothing is stored or
        // announced. Given x and y it ends with x, y.
        if (present && !appended)
            return false;
        sites.insert(site, list);
        return true;
    });
}

bool SecureAppSettingsRepository::addVpnSites(RouteMode mode,
                                              const QMap<QString, QStringList> &newSites)
{
    return editSites(mode, [newSites](QVariantMap &sites) {
               for (auto it = newSites.cbegin(); it != newSites.cend(); ++it) {
                   // Addresses already stored for a site are kept and the new ones added behind
                   // them; an unknown site starts from an empty list.
                   QStringList list = siteIpList(sites.value(it.key()));
                   appendNewAddresses(list, it.value());
                   sites.insert(it.key(), list);
               }
               return true;
           }) != SettingChange::Refused;
}

SettingChange SecureAppSettingsRepository::removeVpnSite(RouteMode mode, const QString &site)
{
    return editSites(mode, [site](QVariantMap &sites) { return sites.remove(site) > 0; });
}

bool SecureAppSettingsRepository::removeAllVpnSites(RouteMode mode)
{
    // Taking the path of a replacement means that a damaged list is copied first, and that
    // clearing fails when it could not be.
    return replaceVpnSites(mode, QVariantMap());
}

QStringList SecureAppSettingsRepository::siteIpList(const QVariant &value)
{
    // A single address kept as plain text converts to a list of one, and repeats or empty texts
    // from older data are dropped on reading.
    return cleaned(value.toStringList());
}

QList<InstalledAppInfo> SecureAppSettingsRepository::vpnApps(AppsRouteMode mode) const
{
    QList<InstalledAppInfo> apps;
    const QJsonArray array =
            toJsonArray(readList(appsKey(mode), ListForm::Array,
                                 tr("A stored application list could not be read."))
                                .value);
    apps.reserve(array.size());
    for (const QJsonValue &item : array) {
        // An item that is no object, or lacks a field, is not left out: its missing parts become
        // empty texts, so the result has as many entries as the stored array.
        const QJsonObject app = item.toObject();
        apps.append({ app.value(appNameKey).toString(), app.value(packageNameKey).toString(),
                      app.value(appPathKey).toString() });
    }
    return apps;
}

bool SecureAppSettingsRepository::setVpnApps(AppsRouteMode mode,
                                             const QList<InstalledAppInfo> &apps)
{
    // Checked before the array is built, so a damaged list without a copy stays in place and no
    // appsChanged is sent.
    if (!mayReplaceList(appsKey(mode), ListForm::Array,
                        tr("A stored application list could not be read.")))
        return false;
    QJsonArray array;
    for (const InstalledAppInfo &app : apps) {
        array.append(QJsonObject{ { appNameKey, app.appName },
                                  { packageNameKey, app.packageName },
                                  { appPathKey, app.appPath } });
    }
    if (!setValue(appsKey(mode), array))
        return false;
    emit appsChanged(mode);
    return true;
}

SecureQSettings::Read SecureAppSettingsRepository::readFavorites(bool *kept) const
{
    return readList(keyFavoriteLocations, ListForm::Favorites,
                    tr("The stored favorite locations could not be read."), kept);
}

QStringList SecureAppSettingsRepository::favoriteLocations(const QString &serverId) const
{
    const SecureQSettings::Read stored = readFavorites();
    // The older form, one list for all services, also has the state Value but is no map. It reads
    // as no favourites here until migrateLegacyFavoriteLocations() has rewritten it.
    if (stored.state != SecureQSettings::State::Value ||
        stored.value.typeId() != QMetaType::QVariantMap)
        return {};
    // Repeats are removed here on reading, as setFavoriteLocations() stores the ids as given. The
    // sort makes the order independent of the one in which they were added.
    QStringList ids = cleaned(stored.value.toMap().value(serverId).toStringList());
    ids.sort(Qt::CaseSensitive);
    return ids;
}

// Reads the whole map, changes one server's entry and writes the map back, under the lock so that
// two such changes do not overwrite each other. The older list form converts to an empty map, so
// the migration has to come before the first call.
bool SecureAppSettingsRepository::setFavoriteLocations(const QString &serverId,
                                                       const QStringList &locationIds)
{
    if (serverId.isEmpty())
        return false;
    QMutexLocker locker(&m_listsMutex);
    bool kept = true;
    const SecureQSettings::Read stored = readFavorites(&kept);
    const bool damaged = stored.state == SecureQSettings::State::Damaged;
    // A damaged value reads as none: it is replaced only once its copy
    // exists, and only by a change.
    if (damaged && !kept)
        return false;
    // Removing favourites from a list that reads as none changes nothing, so this is success
    // without a write, and the damaged value stays where it is.
    if (damaged && locationIds.isEmpty())
        return true;
    QVariantMap favourites = damaged ? QVariantMap() : stored.value.toMap();
    // A server without favourites loses its key rather than keeping an empty list, so the map
    // holds no entries for servers that were merely visited.
    if (locationIds.isEmpty())
        favourites.remove(serverId);
    else
        favourites.insert(serverId, locationIds);
    return setValue(keyFavoriteLocations, favourites);
}

bool SecureAppSettingsRepository::removeFavoriteLocations(const QString &serverId)
{
    QMutexLocker locker(&m_listsMutex);
    const SecureQSettings::Read stored = readFavorites();
    // An absent or damaged list counts as done: there is no readable entry to remove, and a
    // damaged value is not replaced just because a server goes away.
    if (stored.state != SecureQSettings::State::Value)
        return true;
    QVariantMap favourites = stored.value.toMap();
    // remove() returns how many entries went, so a server without favourites costs no write.
    if (favourites.remove(serverId) == 0)
        return true;
    return setValue(keyFavoriteLocations, favourites);
}

namespace {

// The current form is a map from server id to location ids. A list, or a single text for a list of
// one, is the older form that applied to all servers.
bool isLegacyFavouritesForm(const SecureQSettings::Read &stored)
{
    const int type = stored.value.typeId();
    return stored.state == SecureQSettings::State::Value &&
            (type == QMetaType::QVariantList || type == QMetaType::QString ||
             type == QMetaType::QStringList);
}

} // namespace

bool SecureAppSettingsRepository::hasLegacyFavoriteLocations() const
{
    QMutexLocker locker(&m_listsMutex);
    return isLegacyFavouritesForm(readFavorites());
}

// Gives every listed server the whole old list: x, y, x with servers s1 and s2 becomes s1: x, y
// and s2: x, y. The ids must be known by then, since an empty serverIds writes an empty map in
// place of the old list. Once the map is stored, another call finds no older form and returns.
void SecureAppSettingsRepository::migrateLegacyFavoriteLocations(const QStringList &serverIds)
{
    QMutexLocker locker(&m_listsMutex);
    const SecureQSettings::Read read = readFavorites();
    if (!isLegacyFavouritesForm(read))
        return;
    const QVariant &stored = read.value;

    const QStringList legacy = cleaned(stored.toStringList());
    QVariantMap favourites;
    if (!legacy.isEmpty()) {
        for (const QString &id : serverIds)
            favourites.insert(id, legacy);
    }
    setValue(keyFavoriteLocations, favourites);
}

QByteArray SecureAppSettingsRepository::readGatewayProxyUrls(const QString &name) const
{
    // An empty name would address the bare prefix, a key that belongs to no one, so reading gives
    // nothing and writing does nothing.
    if (name.isEmpty())
        return {};
    return value(keyProxyUrlsPrefix + name, QByteArray()).toByteArray();
}

void SecureAppSettingsRepository::writeGatewayProxyUrls(const QString &name, const QByteArray &data)
{
    if (name.isEmpty())
        return;
    setValue(keyProxyUrlsPrefix + name, data);
}

// The argument outranks the stored switch: with `development` true the built-in development
// environment is returned even when a custom gateway is configured. After that the stored switch
// selects the custom values, and production is what remains.
GatewayEnvironment SecureAppSettingsRepository::gatewayEnvironment(bool development) const
{
    if (development)
        return builtGateway::development();
    if (isDevGatewayEnv()) {
        // The values are positional and must follow the member order of GatewayEnvironment. The
        // key is stored as Base64 text and handed on as decoded bytes; with none stored it is an
        // empty array.
        return { devGatewayEndpoint(), decodeKey(devGatewayPublicKey().toUtf8()),
                 devGatewayProxyStorages(), QString(), true };
    }
    return builtGateway::production();
}
