#pragma once

#include "configs/apiv2serverconfig.h"
#include "configs/containerconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"
#include "settings/secureserversrepository.h"
#include "settings/serverdescription.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

class SecureAppSettingsRepository;

// How the user-interface controllers reach the server list. Holds nothing of
// its own: every answer is read from the server repository when asked, and
// every change goes through it, so its signals report the change.
class ServersController : public QObject
{
    Q_OBJECT

public:
    // Neither repository is owned; both must outlive the controller.
    ServersController(SecureServersRepository *serversRepository,
                      SecureAppSettingsRepository *appSettingsRepository,
                      QObject *parent = nullptr);

    // The changes below answer false when the settings store refused them:
    // the list and the default stay as they were.
    bool removeServer(const QString &serverId);
    bool setDefaultServer(const QString &serverId);
    int getDefaultServerIndex() const;
    QString getDefaultServerId() const;
    int getServersCount() const;
    // Both answered before the stored list is read whole (see the repository).
    bool hasServers() const;
    bool isServerListLoaded() const;
    QString getServerId(int index) const;
    int indexOfServerId(const QString &serverId) const;
    std::optional<corvane::ApiV2ServerConfig> apiV2Config(const QString &serverId) const;
    std::optional<corvane::SelfHostedAdminServerConfig>
    selfHostedAdminConfig(const QString &serverId) const;

    bool isLegacyApiV1Server(const QString &serverId) const;
    void ensureDefaultServerValid();
    corvane::ServerCredentials getServerCredentials(const QString &serverId) const;
    // The servers the user administers that reach `host` on `port` over
    // SSH, found without reading every entry.
    QStringList serversReachingSsh(const QString &host, int port) const;
    // LegacyApiV1NotSupportedError for a legacy entry, which keeps its name;
    // SettingNotSaved when the store refused the new one.
    corvane::ErrorCode renameServer(const QString &serverId, const QString &newName);
    bool setDefaultContainer(const QString &serverId, corvane::DockerContainer container);
    bool isServerFromApiAlreadyExists(const QString &userCountryCode, const QString &serviceType,
                                      const QString &serviceProtocol) const;
    QMap<corvane::DockerContainer, corvane::ContainerConfig>
    getServerContainersMap(const QString &serverId) const;
    bool hasInstalledContainers(const QString &serverId) const;
    corvane::ContainerConfig getContainerConfig(const QString &serverId,
                                                corvane::DockerContainer container) const;
    corvane::DockerContainer getDefaultContainer(const QString &serverId) const;
    QString notificationDisplayName(const QString &serverId) const;
    QList<corvane::ServerDescription> buildServerDescriptions(bool useCorvaneDns) const;
    // The same in two halves: a copy of the entries taken here, and the rows
    // built from it, which touch nothing else (a worker may build them).
    QList<SecureServersRepository::Entry> serverEntries() const;
    static QList<corvane::ServerDescription>
    buildServerDescriptions(const QList<SecureServersRepository::Entry> &entries,
                            bool useCorvaneDns);
    // The default server's row alone, without waiting for the whole list.
    std::optional<corvane::ServerDescription>
    buildDefaultServerDescription(bool useCorvaneDns) const;
    // One listed server's row; none when it is not listed or has no row.
    std::optional<corvane::ServerDescription> buildServerDescription(const QString &serverId,
                                                                     bool useCorvaneDns) const;

private:
    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
};
