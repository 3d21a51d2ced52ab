#pragma once

#include "core/routemodes.h"
#include "core/settingchange.h"

#include <QByteArray>
#include <QHash>
#include <QHostInfo>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class SecureAppSettingsRepository;

// Site split tunnelling: the route mode in force and the sites of that mode,
// each with the addresses known for it (a host name's lookups give IPv4). Every change goes
// straight into the per-mode site map of the settings, which is what the connection reads; the list
// here mirrors that map. Host names are looked up once, when they are added, on Qt's lookup
// threads; the answers arrive on the main thread. Main thread only.
class IpSplitTunnelingController : public QObject
{
    Q_OBJECT

public:
    // A site (host name, or an IPv4 or IPv6 address or subnet) with its known
    // addresses.
    using Site = QPair<QString, QStringList>;

    // A stored "all sites" mode becomes "only listed sites", stored at once.
    explicit IpSplitTunnelingController(SecureAppSettingsRepository *settings,
                                        QObject *parent = nullptr);
    ~IpSplitTunnelingController() override;

    bool setRouteMode(corvane::RouteMode mode);
    corvane::RouteMode getRouteMode() const;

    bool toggleSplitTunneling(bool enabled);
    bool isSplitTunnelingEnabled() const;

    QList<Site> getCurrentSites() const;

    // Every change answers what the store made of it; a refused one leaves
    // the list as stored.
    // Cleans and checks the text and adds it with no addresses; a new host
    // name is then looked up. Unchanged for invalid text or a site already listed.
    corvane::SettingChange addSite(QString site);
    // Unchanged when the site is not listed in the current mode.
    corvane::SettingChange removeSite(const QString &site);
    // Empties the current mode; the other modes keep their sites. False when
    // the store refused.
    bool removeSites();
    // Merges (or, with replace, replaces) many sites at once; no lookups.
    // False when the store refused.
    bool addSites(const QMap<QString, QStringList> &sites, bool replace);

    // The current mode's sites as a JSON array of {"hostname", "ip", "ips"}.
    QByteArray exportSitesToJson() const;
    // False, with a message, when the data is not a JSON array, and without
    // one when the store refused the sites; elements without a usable site
    // are skipped silently.
    bool importSitesFromJson(const QByteArray &data, bool replace, QString &message);

    // Valid when not empty and containing a dot, or an IPv6 address or subnet.
    bool validateHostname(const QString &hostname) const;
    // Drops the schemes https://, http:// and ftp:// wherever they stand,
    // keeps an address or subnet of either family in its canonical form, and
    // otherwise cuts everything from the first "/" (an IPv6 address left in
    // brackets loses them). Case and blanks of a name are kept.
    QString normalizeHostname(const QString &hostname) const;

private slots:
    void onHostResolved(const QHostInfo &hostInfo);

private:
    // A lookup in flight: the name and the mode it was started under.
    struct PendingLookup
    {
        QString site;
        corvane::RouteMode mode;
    };

    void fillSites();
    corvane::SettingChange addSiteInternal(const QString &site, const QStringList &addresses);
    corvane::SettingChange followStore(corvane::SettingChange change);
    bool isIpAddressOrSubnet(const QString &text) const;
    int indexOfSite(const QString &site) const;
    void appendSite(const QString &site, const QStringList &addresses);
    void clearSites();

    SecureAppSettingsRepository *m_settings;
    corvane::RouteMode m_routeMode = corvane::route_mode_ns::VpnOnlyForwardSites;
    QList<Site> m_currentSites;
    // Position of each site in m_currentSites, so merging a large import is
    // not quadratic.
    QHash<QString, int> m_siteIndex;
    QHash<int, PendingLookup> m_pendingLookups;
};
