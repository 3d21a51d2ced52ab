#pragma once

#include "configs/apiv2serverconfig.h"
#include "configs/legacyapiserverconfig.h"
#include "configs/nativeserverconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configs/serverconfigutils.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QRecursiveMutex>
#include <QStringList>
#include <QVariant>

#include <optional>

class SecureQSettings;

// The one owner of the user's server list: every stored server entry under a
// stable text id, in the order they were added, the default server, and the
// "Servers/" keys that persist both. Entries are kept as JSON and classified
// anew on every request.
//
// Changes come from the GUI thread; the connection object reads from the VPN
// thread. Every operation runs under one lock, typed views are parsed from a
// copy taken under it, and signals are emitted with the lock released.
class SecureServersRepository : public QObject
{
    Q_OBJECT

public:
    // The store is not owned and must outlive the repository.
    SecureServersRepository(SecureQSettings *settings, QObject *parent = nullptr);

    // A listed server's stored JSON, "storageServerId" included.
    struct Entry
    {
        QString serverId;
        QJsonObject json;
    };

    int serversCount() const;
    // Every listed entry in order: a copy another thread may read at leisure.
    QList<Entry> orderedEntries() const;
    // The stored JSON as the typed views read it, without "storageServerId".
    static QJsonObject plainJson(QJsonObject stored);
    QString serverIdAt(int index) const;
    QStringList orderedServerIds() const;
    int indexOfServerId(const QString &serverId) const;
    QString defaultServerId() const;
    int defaultServerIndex() const;
    serverConfigUtils::ConfigType serverKind(const QString &serverId) const;
    // The stored JSON, "storageServerId" included.
    std::optional<QJsonObject> serverJsonById(const QString &serverId) const;
    int unsupportedFormatConfigsCount() const;
    QString nextAvailableServerName() const;

    std::optional<corvane::SelfHostedAdminServerConfig>
    selfHostedAdminConfig(const QString &serverId) const;
    std::optional<corvane::SelfHostedUserServerConfig>
    selfHostedUserConfig(const QString &serverId) const;
    std::optional<corvane::NativeServerConfig> nativeConfig(const QString &serverId) const;
    std::optional<corvane::ApiV2ServerConfig> apiV2Config(const QString &serverId) const;
    std::optional<corvane::LegacyApiServerConfig> legacyApiConfig(const QString &serverId) const;

    // Returns the id the server has, or would have had: an entry whose JSON
    // is not of the stated kind, of an unsupported format version, or of the
    // kind Invalid is refused silently, so callers that need to know test
    // indexOfServerId().
    QString addServer(const QString &preferredId, const QJsonObject &json,
                      serverConfigUtils::ConfigType kind);
    void editServer(const QString &serverId, const QJsonObject &json,
                    serverConfigUtils::ConfigType kind);
    void removeServer(const QString &serverId);
    void setDefaultServer(const QString &serverId);
    // Emits nothing: the caller refreshes its views itself.
    void clearServers();
    // Reloads from the settings after a restored backup; emits nothing.
    void invalidateCache();

signals:
    void serverAdded(QString serverId);
    void serverEdited(QString serverId);
    void serverRemoved(QString serverId, int removedIndex);
    void defaultServerChanged(QString defaultServerId);

private:
    // One element of the stored array: a listed server, or an entry kept
    // only to be written back in its place (its format version is newer than
    // this program reads).
    struct StoredSlot
    {
        QString serverId; // empty for a kept entry
        QJsonValue keptAsRead;
    };

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);

    void loadFromStorage();
    void syncToStorage();
    // The list as stored: every slot in order, kept entries as read.
    QByteArray storedListJson() const;
    void persistDefaultServerFields();
    void updateDefaultServerFromStorage();
    QString normalizedOrGeneratedServerId(const QString &candidate) const;
    void clearServerStateMaps();

    // A copy of the stored JSON without "storageServerId", taken under the
    // lock, when the id is listed and the entry is of an accepted kind.
    template <typename Accepts>
    std::optional<QJsonObject> entryJsonOfKind(const QString &serverId, Accepts accepts) const;

    SecureQSettings *m_settings;
    QHash<QString, QJsonObject> m_serverJson;
    // Each entry's kind, classified when the entry comes in: readers ask for
    // it per server, many times over a long list.
    QHash<QString, serverConfigUtils::ConfigType> m_serverKinds;
    QStringList m_orderedIds;
    QString m_defaultServerId;
    int m_unsupportedFormatCount = 0;
    // The stored list did not parse; only its whole entries were read.
    bool m_storedListUnreadable = false;
    QList<StoredSlot> m_storedSlots;
    mutable QRecursiveMutex m_mutex;
};
