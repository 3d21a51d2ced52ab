/*
 * Keeps the split tunnelling sites of the current route mode in a list, with a hash of positions
 * beside it, and carries changes into the per-mode map of the settings. The usual path of a change
 * is list first, store second, and a fresh read of the store through fillSites when it refuses. A
 * new host name is stored without addresses and looked up in the background; onHostResolved later
 * adds the IPv4 answers under the mode the lookup was started for. Import and export turn the same
 * sites into JSON and back, and import ends in addSites.
 */
#include "vpn/ipsplittunnelingcontroller.h"

#include "configs/wireguardclientvalues.h"
#include "core/utils.h"
#include "settings/secureappsettingsrepository.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <utility>

using namespace corvane;

namespace {

// Members of one element of the site list exchange file.
const QString hostnameKey = QStringLiteral("hostname");
const QString ipKey = QStringLiteral("ip");
const QString ipsKey = QStringLiteral("ips");

// Non-empty texts, first occurrence kept, order kept.
QStringList cleanAddresses(const QStringList &addresses)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString &address : addresses) {
        if (address.isEmpty() || seen.contains(address))
            continue;
        seen.insert(address);
        result.append(address);
    }
    return result;
}

// Appends each non-empty address not yet listed; whether one was appended.
bool mergeAddresses(QStringList &list, const QStringList &addresses)
{
    bool appended = false;
    for (const QString &address : addresses) {
        if (address.isEmpty() || list.contains(address))
            continue;
        list.append(address);
        appended = true;
    }
    return appended;
}

} // namespace

IpSplitTunnelingController::IpSplitTunnelingController(SecureAppSettingsRepository *settings,
                                                       QObject *parent)
    : QObject(parent), m_settings(settings)
{
    m_routeMode = m_settings->routeMode();
    // "All sites" needs no list, so the list screens start in "only listed";
    // a damaged mode stays "all sites" until the user chooses.
    if (m_routeMode == route_mode_ns::VpnAllSites && !m_settings->isRouteModeDamaged() &&
        m_settings->setRouteMode(route_mode_ns::VpnOnlyForwardSites))
        m_routeMode = route_mode_ns::VpnOnlyForwardSites;
    // Reads the sites of m_routeMode, so it has to follow the choice of mode above; when the store
    // refused the switch, this is still the list of the stored mode.
    fillSites();
}

IpSplitTunnelingController::~IpSplitTunnelingController()
{
    for (auto it = m_pendingLookups.cbegin(); it != m_pendingLookups.cend(); ++it)
        QHostInfo::abortHostLookup(it.key());
}

bool IpSplitTunnelingController::setRouteMode(RouteMode mode)
{
    // Taken before the store is told (its signal refreshes the list shown),
    // and given back when the store refuses it.
    const RouteMode before = std::exchange(m_routeMode, mode);
    fillSites();
    if (m_settings->setRouteMode(mode))
        return true;
    // The mode goes back before the list is read again, because fillSites loads whatever mode
    // m_routeMode names.
    m_routeMode = before;
    fillSites();
    return false;
}

RouteMode IpSplitTunnelingController::getRouteMode() const
{
    return m_routeMode;
}

bool IpSplitTunnelingController::toggleSplitTunneling(bool enabled)
{
    return m_settings->setSitesSplitTunnelingEnabled(enabled);
}

bool IpSplitTunnelingController::isSplitTunnelingEnabled() const
{
    return m_settings->isSitesSplitTunnelingEnabled();
}

QList<IpSplitTunnelingController::Site> IpSplitTunnelingController::getCurrentSites() const
{
    return m_currentSites;
}

bool IpSplitTunnelingController::isIpAddressOrSubnet(const QString &text) const
{
    return AddressPrefix::parse(text).has_value();
}

QString IpSplitTunnelingController::normalizeHostname(const QString &hostname) const
{
    // Works from the typed text to its stored form: "site.example/a/b" is no address, is split at
    // the slashes and gives "site.example"; "[::1]/x" gives "[::1]" first and then "::1".
    QString text = hostname;
    text.remove(QStringLiteral("https://"));
    text.remove(QStringLiteral("http://"));
    text.remove(QStringLiteral("ftp://"));
    // An address of either family is kept in its one written form, so the
    // same address typed twice is one site.
    if (const std::optional<AddressPrefix> range = AddressPrefix::parse(text))
        return range->toString();
    const QStringList parts = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    // A view into parts, which outlives it. Only the view loses the brackets, so a bracketed text
    // that is no address comes back with them.
    QStringView first = parts.first();
    // An IPv6 address in a link stands in brackets.
    if (first.startsWith(u'[') && first.endsWith(u']'))
        first = first.mid(1, first.size() - 2);
    if (const std::optional<AddressPrefix> address = AddressPrefix::parse(first))
        return address->toString();
    return parts.first();
}

bool IpSplitTunnelingController::validateHostname(const QString &hostname) const
{
    // An IPv6 address has no dot; a host name needs one.
    return !hostname.isEmpty() &&
            (hostname.contains(QLatin1Char('.')) || isIpAddressOrSubnet(hostname));
}

SettingChange IpSplitTunnelingController::addSite(QString site)
{
    site = normalizeHostname(site);
    if (!validateHostname(site))
        return SettingChange::Unchanged;
    // Stored before the lookup starts, so the name stays listed even when it resolves to nothing,
    // and onHostResolved can tell from the list whether it was removed meanwhile.
    const SettingChange change = addSiteInternal(site, {});
    if (change != SettingChange::Stored || isIpAddressOrSubnet(site))
        return change;
    const int id = QHostInfo::lookupHost(site, this, SLOT(onHostResolved(QHostInfo)));
    // lookupHost delivers its answer through the event loop, so the id is recorded before
    // onHostResolved can search for it. The mode is kept too, since the user may switch it before
    // the answer comes.
    m_pendingLookups.insert(id, PendingLookup{ site, m_routeMode });
    return change;
}

// The list here changes before the store is told (the store's signal
// refreshes the list shown from it) and is read back when the store did not
// take the change.
SettingChange IpSplitTunnelingController::followStore(SettingChange change)
{
    if (change != SettingChange::Stored)
        fillSites();
    return change;
}

SettingChange IpSplitTunnelingController::addSiteInternal(const QString &site,
                                                          const QStringList &addresses)
{
    // A site with no addresses brings nothing to one already stored. This asks the store and not
    // the list, and comes before the list is touched.
    if (addresses.isEmpty() && m_settings->vpnSites(m_routeMode).contains(site))
        return SettingChange::Unchanged;

    const int index = indexOfSite(site);
    if (index < 0)
        appendSite(site, addresses);
    else if (!mergeAddresses(m_currentSites[index].second, addresses))
        return SettingChange::Unchanged;
    return followStore(m_settings->addVpnSite(m_routeMode, site, addresses));
}

void IpSplitTunnelingController::onHostResolved(const QHostInfo &hostInfo)
{
    const auto pending = m_pendingLookups.constFind(hostInfo.lookupId());
    if (pending == m_pendingLookups.cend())
        return;
    // A copy, because the erase below invalidates the iterator, while the site and the mode are
    // needed to the end.
    const PendingLookup lookup = pending.value();
    m_pendingLookups.erase(pending);

    QStringList addresses;
    for (const QHostAddress &address : hostInfo.addresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const QString text = address.toString();
        if (!addresses.contains(text))
            addresses.append(text);
    }
    qDebug().noquote() << "[SplitTunneling] Host resolved:" << lookup.site
                       << "-> adding all IPv4 addresses to list:" << addresses;
    if (addresses.isEmpty())
        return;

    // The answer belongs to the mode and the site it was asked for. A site
    // removed meanwhile must not come back, and a mode switched meanwhile
    // must not receive another mode's site.
    SettingChange change = SettingChange::Unchanged;
    if (lookup.mode != m_routeMode) {
        // m_currentSites holds only the current mode, so for another mode the store itself is
        // asked whether the site still exists, and the list shown stays untouched.
        if (m_settings->vpnSites(lookup.mode).contains(lookup.site))
            change = m_settings->addVpnSite(lookup.mode, lookup.site, addresses);
        else
            qDebug().noquote() << "[SplitTunneling] Dropping addresses of a removed site:"
                               << lookup.site;
    } else if (indexOfSite(lookup.site) >= 0) {
        // The two modes are equal here, so addSiteInternal, which writes under m_routeMode,
        // reaches the mode the lookup was made for.
        change = addSiteInternal(lookup.site, addresses);
    } else {
        qDebug().noquote() << "[SplitTunneling] Dropping addresses of a removed site:"
                           << lookup.site;
    }
    // The store has told the user why it could not keep them.
    if (change == SettingChange::Refused)
        qWarning().noquote() << "[SplitTunneling] The addresses of" << lookup.site
                             << "could not be stored";
}

SettingChange IpSplitTunnelingController::removeSite(const QString &site)
{
    const int index = indexOfSite(site);
    if (index < 0)
        return SettingChange::Unchanged;
    m_currentSites.removeAt(index);
    m_siteIndex.remove(site);
    // Sites behind the removed one move up by one: taking b out of [a, b, c] moves c from 2 to 1.
    // Without this the index would point at the wrong site or past the end.
    for (int i = index; i < m_currentSites.size(); ++i)
        m_siteIndex.insert(m_currentSites.at(i).first, i);
    return followStore(m_settings->removeVpnSite(m_routeMode, site));
}

bool IpSplitTunnelingController::removeSites()
{
    clearSites();
    if (m_settings->removeAllVpnSites(m_routeMode))
        return true;
    fillSites();
    return false;
}

bool IpSplitTunnelingController::addSites(const QMap<QString, QStringList> &sites, bool replace)
{
    if (replace)
        clearSites();
    QVariantMap replacement;
    for (auto it = sites.cbegin(); it != sites.cend(); ++it) {
        const int index = indexOfSite(it.key());
        if (index >= 0)
            mergeAddresses(m_currentSites[index].second, it.value());
        else
            appendSite(it.key(), cleanAddresses(it.value()));
        // Taken back from the list, so that the store gets the same cleaned addresses as are
        // shown: ["a", "", "a", "b"] is written as ["a", "b"].
        if (replace)
            replacement.insert(it.key(), m_currentSites.at(indexOfSite(it.key())).second);
    }
    // A replacement is one write: the list is never left empty by a refused
    // second half.
    if (replace ? m_settings->replaceVpnSites(m_routeMode, replacement)
                : m_settings->addVpnSites(m_routeMode, sites))
        return true;
    fillSites();
    return false;
}

QByteArray IpSplitTunnelingController::exportSitesToJson() const
{
    QJsonArray array;
    for (const Site &site : m_currentSites) {
        QJsonObject entry;
        entry.insert(hostnameKey, site.first);
        entry.insert(ipKey, site.second.isEmpty() ? QString() : site.second.first());
        entry.insert(ipsKey, QJsonArray::fromStringList(site.second));
        array.append(entry);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

bool IpSplitTunnelingController::importSitesFromJson(const QByteArray &data, bool replace,
                                                     QString &message)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Faults of the whole document return before anything is changed, so the present list survives
    // them even with replace.
    if (error.error != QJsonParseError::NoError) {
        message = tr("Failed to parse JSON data: %1").arg(Utils::jsonFaultText(error, data));
        return false;
    }
    if (!document.isArray()) {
        message = tr("The JSON data is not an array");
        return false;
    }

    QMap<QString, QStringList> sites;
    const QJsonArray array = document.array();
    for (const QJsonValue &element : array) {
        // An element that is no object becomes an empty one, whose missing host name fails the
        // check below, so it is skipped like other unusable elements.
        const QJsonObject entry = element.toObject();
        QStringList addresses;
        const QJsonValue ips = entry.value(ipsKey);
        if (ips.isArray()) {
            for (const QJsonValue &ip : ips.toArray())
                addresses.append(ip.toString());
        }
        const QString ip = entry.value(ipKey).toString();
        // In an exported element this repeats the first entry of "ips": [a, b] becomes [a, b, a],
        // and cleanAddresses brings it back to [a, b].
        if (!ip.isEmpty())
            addresses.append(ip);

        const QString site = normalizeHostname(entry.value(hostnameKey).toString());
        if (!validateHostname(site)) {
            qDebug().noquote() << site + QStringLiteral(" not look like ip adress or domain name");
            continue;
        }
        // When two elements normalize to the same site, the later one's addresses take the place
        // of the earlier one's.
        sites.insert(site, cleanAddresses(addresses));
    }
    return addSites(sites, replace);
}

void IpSplitTunnelingController::fillSites()
{
    // The stored map iterates in key order, so after a reload the sites stand sorted by name,
    // while appendSite puts a newly added one at the end until then.
    clearSites();
    const QVariantMap stored = m_settings->vpnSites(m_routeMode);
    m_currentSites.reserve(stored.size());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        appendSite(it.key(), SecureAppSettingsRepository::siteIpList(it.value()));
}

int IpSplitTunnelingController::indexOfSite(const QString &site) const
{
    return m_siteIndex.value(site, -1);
}

void IpSplitTunnelingController::appendSite(const QString &site, const QStringList &addresses)
{
    // The size before the append is the position the site will get. Callers make sure that the
    // site is not listed yet; a second entry would leave the first unreachable through the index.
    m_siteIndex.insert(site, int(m_currentSites.size()));
    m_currentSites.append(Site(site, addresses));
}

void IpSplitTunnelingController::clearSites()
{
    m_currentSites.clear();
    m_siteIndex.clear();
}
