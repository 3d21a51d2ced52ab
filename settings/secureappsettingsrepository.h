#pragma once

#include <optional>

#include "core/routemodes.h"
#include "core/secureqsettings.h"
#include "settings/gatewayenvironment.h"
#include "settings/installedappinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The typed store of every application setting other than the server list.
// Getters read through the settings store with the key's default and never
// write (the installation id is the one exception); setters write through at
// once and emit their signal after the write, also when nothing changed. A
// setter that returns bool is false when the store refused the change (see
// SecureQSettings::setValue): nothing changed then and nothing is signalled. A
// stored list that is damaged is replaced only once its copy is kept (the
// store tells the user either way): without one, nothing is written.
class SecureAppSettingsRepository : public QObject
{
    Q_OBJECT

public:
    // The store is not owned and must outlive the repository.
    SecureAppSettingsRepository(SecureQSettings *settings, QObject *parent = nullptr);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // False when the store refused the change (see SecureQSettings::setValue);
    // the setters that return bool say so too, and signal only a stored change.
    bool setValue(const QString &key, const QVariant &value);

    QLocale getAppLanguage() const;
    bool setAppLanguage(const QLocale &locale);

    bool useCorvaneDns() const;
    bool setUseCorvaneDns(bool enabled);

    // DNS values pass corvane::DnsServerAddress wherever they enter or leave:
    // a stored value that is not an address literal reads as the default (the
    // allowed list skips it), a setter refuses it (false, nothing stored), and
    // a restored backup has it replaced by the default with a warning.
    QStringList getAllowedDnsServers() const;
    bool setAllowedDnsServers(const QStringList &servers);

    QString primaryDns() const;
    bool setPrimaryDns(const QString &dns);
    QString secondaryDns() const;
    // An empty secondary is allowed: none.
    bool setSecondaryDns(const QString &dns);

    // A stored mode that is not one of the modes is damage: copied aside and
    // told, and read as the mode that routes the most traffic through the
    // tunnel (all sites, all applications) until the user chooses one.
    corvane::RouteMode routeMode() const;
    bool isRouteModeDamaged() const;
    bool setRouteMode(corvane::RouteMode mode);
    bool isSitesSplitTunnelingEnabled() const;
    bool setSitesSplitTunnelingEnabled(bool enabled);

    corvane::AppsRouteMode appsRouteMode() const;
    bool isAppsRouteModeDamaged() const;
    bool setAppsRouteMode(corvane::AppsRouteMode mode);
    bool isAppsSplitTunnelingEnabled() const;
    bool setAppsSplitTunnelingEnabled(bool enabled);

    QString devGatewayEndpoint() const;
    QString devGatewayProxyStorages() const;
    QString devGatewayPublicKey() const;
    bool setDevGatewayConfig(const QString &endpoint, const QString &proxyStorages,
                             const QString &publicKey);
    bool isDevGatewayEnv() const;
    bool toggleDevGatewayEnv(bool enabled);

    bool isKillSwitchEnabled() const;
    bool setKillSwitchEnabled(bool enabled);
    bool isStrictKillSwitchEnabled() const;
    bool setStrictKillSwitchEnabled(bool enabled);

    bool isAutoConnect() const;
    bool setAutoConnect(bool enabled);
    bool isStartMinimized() const;
    bool setStartMinimized(bool enabled);
    bool isScreenshotsEnabled() const;
    bool setScreenshotsEnabled(bool enabled);
    bool isNewsNotifications() const;
    bool setNewsNotifications(bool enabled);
    bool isAutoUpdateCheckEnabled() const;
    bool setAutoUpdateCheckEnabled(bool enabled);

    bool isSaveLogs() const;
    bool setSaveLogs(bool enabled);
    QDateTime getLogEnableDate() const;
    bool setLogEnableDate(const QDateTime &date);

    // With true, an id is made and stored when none exists yet; one the store
    // refused is still the id of this run. A stored id in braces comes back,
    // and is stored again, without them.
    QString getInstallationUuid(bool createIfMissing) const;
    void setInstallationUuid(const QString &uuid);

    QStringList getReadNewsIds() const;
    bool setReadNewsIds(const QStringList &ids);

    bool isHomeAdLabelVisible() const;
    bool disableHomeAdLabel();

    // The saved XRay configurations: a JSON array, stored as its compact
    // text. Text that does not read as an array is damage: it reads as the
    // entries that are whole in it, and is replaced only once its copy exists.
    QJsonArray xraySavedConfigs() const;
    // False, nothing stored, when a damaged list is there and no copy of it
    // could be kept.
    bool setXraySavedConfigs(const QJsonArray &configs);

    QString localProxyOwnerId() const;
    bool setLocalProxyOwnerId(const QString &serverId);
    quint16 localProxyPort() const;
    bool setLocalProxyPort(quint16 port);
    bool isLocalProxyPortUserDefined() const;
    bool setLocalProxyPortUserDefined(bool userDefined);

    int countryListSortMode(const QString &listId) const;
    bool setCountryListSortMode(const QString &listId, int mode);

    // Removes every setting, the server list included, keeping only the installation id.
    // Both this and a restore end by emitting the change signal of every stored
    // list (allowed DNS, route modes, sites, applications), since they change
    // the lists behind their setters. False, with nothing changed or
    // signalled, when the store refused it.
    bool clearSettings();
    QByteArray backupAppConfig() const;
    bool restoreAppConfig(const QByteArray &data);
    bool restoreAppConfig(const QJsonObject &backup);

    // Site split-tunnelling lists, one per route mode: site -> address list.
    // The setters answer whether the store kept the change (false, or
    // Refused: nothing changed) and signal only a stored one.
    QVariantMap vpnSites(corvane::RouteMode mode) const;
    // Stores the whole map; signals nothing.
    bool setVpnSites(corvane::RouteMode mode, const QVariantMap &sites);
    // Stores the whole map in one write and signals it.
    bool replaceVpnSites(corvane::RouteMode mode, const QVariantMap &sites);
    corvane::SettingChange addVpnSite(corvane::RouteMode mode, const QString &site,
                                      const QStringList &ips);
    bool addVpnSites(corvane::RouteMode mode, const QMap<QString, QStringList> &sites);
    corvane::SettingChange removeVpnSite(corvane::RouteMode mode, const QString &site);
    bool removeAllVpnSites(corvane::RouteMode mode);
    static QStringList siteIpList(const QVariant &value);

    // Application split-tunnelling lists, one per mode.
    QList<corvane::InstalledAppInfo> vpnApps(corvane::AppsRouteMode mode) const;
    bool setVpnApps(corvane::AppsRouteMode mode, const QList<corvane::InstalledAppInfo> &apps);

    // Favourite locations per gateway-issued server.
    QStringList favoriteLocations(const QString &serverId) const;
    bool setFavoriteLocations(const QString &serverId, const QStringList &locationIds);
    bool removeFavoriteLocations(const QString &serverId);
    // Whether the favourites are still in the old single-list form, which
    // migrateLegacyFavoriteLocations turns into one list per server.
    bool hasLegacyFavoriteLocations() const;
    void migrateLegacyFavoriteLocations(const QStringList &serverIds);

    // Opaque state blobs of the gateway transport library.
    QByteArray readGatewayProxyUrls(const QString &name) const;
    void writeGatewayProxyUrls(const QString &name, const QByteArray &data);

    // True selects the development deployment; otherwise the developer
    // override when it is switched on, else production.
    corvane::GatewayEnvironment gatewayEnvironment(bool development) const;

signals:
    void appLanguageChanged(QLocale locale);
    void allowedDnsServersChanged(QStringList servers);
    void sitesChanged(corvane::RouteMode mode);
    void appsChanged(corvane::AppsRouteMode mode);
    void routeModeChanged(corvane::RouteMode mode);
    void appsRouteModeChanged(corvane::AppsRouteMode mode);
    void sitesSplitTunnelingEnabledChanged(bool enabled);
    void appsSplitTunnelingEnabledChanged(bool enabled);
    void useCorvaneDnsChanged(bool enabled);
    void saveLogsChanged(bool enabled);
    void screenshotsEnabledChanged(bool enabled);
    void settingsCleared();

private:
    // The stored mode under `key` (0 to 2); none when it is damaged, which is
    // then copied aside and told.
    std::optional<int> storedMode(const QString &key) const;
    // A stored list read as what it must be: a value of another form is
    // damage, copied aside with `what` told to the user, and reads as none.
    // `kept` says whether a damaged list has its copy (true when not damaged).
    // Favorites are a map of lists or one of the older single-list forms;
    // JsonText is the text of a JSON array, read as that array (a damaged
    // one as the entries that are whole in it).
    enum class ListForm { Map, Array, Texts, Favorites, JsonText };
    SecureQSettings::Read readList(const QString &key, ListForm form, const QString &what,
                                   bool *kept = nullptr) const;
    // Before a stored list is replaced: a damaged one reaches its copy
    // first, and stays as it is when no copy could be made.
    bool mayReplaceList(const QString &key, ListForm form, const QString &what) const;
    SecureQSettings::Read readSites(corvane::RouteMode mode, bool *kept = nullptr) const;
    corvane::SettingChange editSites(corvane::RouteMode mode, const SecureQSettings::MapEdit &edit);
    SecureQSettings::Read readFavorites(bool *kept = nullptr) const;
    SecureQSettings::Read readNewsIds(bool *kept = nullptr) const;
    SecureQSettings::Read readXrayConfigs(bool *kept = nullptr) const;
    // The stored resolver under key when it is an address literal (or empty,
    // where that means none), else the default.
    QString checkedDns(const QString &key, const QString &defaultValue, bool emptyAllowed) const;
    void announceStoredLists();

    SecureQSettings *m_settings;
    // The site lists are changed from the GUI thread and, with resolved
    // addresses, from the VPN thread; every read-change-write of a list
    // collection runs under this lock so neither thread loses the other's
    // change. Signals are emitted after it is released.
    mutable QMutex m_listsMutex;
    // The XRay configurations' text as last read whole or written, under the
    // same lock: a write over it needs no second parse of the whole list.
    mutable QByteArray m_soundXrayConfigs;
    // An installation id made while the store refused to keep it: the same
    // one for the rest of the run, offered to the store again at each use.
    mutable QMutex m_installationIdMutex;
    mutable QString m_unstoredInstallationUuid;
};
