#pragma once

#include "configs/containerconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class SecureServersRepository;
class SshSession;

// The client list of one container of a self-hosted server. The list is the
// JSON file "clientsTable" inside the container; the controller reads it,
// fills it from the protocol's own state when it is empty, adds live peer
// figures of the WireGuard family, registers, renames and revokes clients,
// and publishes the table through signals. Nothing of it is kept locally
// beyond the table last loaded.
//
// Every operation opens its own SSH session and runs synchronously on the
// caller's thread. One mutex (not recursive) covers the table and the SSH work
// of an operation, so overlapping calls from several threads take turns; the
// signals of an operation are collected and emitted after the mutex is
// released, so a handler may call back into the controller.
//
// The table remembers the server and container it was loaded for; a row
// operation for another server or container is refused, since it would
// upload one container's table into another.
class UsersController : public QObject
{
    Q_OBJECT

public:
    // The figures of one peer in the output of `wg show`.
    struct WgShowData
    {
        QString peerKey;
        QString handshakeText;
        QString receivedText; // what the server sent to the peer
        QString sentText; // what the server received from the peer
        QString allowedIpsText;
    };

    // The repository is not owned and must outlive the controller.
    explicit UsersController(SecureServersRepository *serversRepository, QObject *parent = nullptr);

    // The pure parts, public for tests and benchmarks.
    static QList<WgShowData> parseWgShow(const QString &output, const QString &tool);
    // Stores each peer's non-empty figures in the first row of its key.
    static void mergeWgShowData(QJsonArray &table, const QList<WgShowData> &peers);
    static void migration(const QByteArray &tableText, QJsonArray &table);
    // A table that is there but is neither today's list nor an earlier
    // version's map: listing the clients anew would lose the names in it.
    static bool isDamagedTable(const QByteArray &tableText);
    // Where a damaged table's text is kept on the server before it is
    // replaced: beside it, named after the moment.
    static QString damagedTablePath(corvane::DockerContainer container, const QDateTime &at);
    static int stripXrayVolumeUuidFromTable(QJsonArray &table, const QString &uuid);
    static bool isClientExists(const QString &clientId, const QJsonArray &table);
    static int clientIndexById(const QString &clientId, const QJsonArray &table);
    // Whether an id read from the server may be spliced into a shell line.
    static bool isSafeClientId(const QString &clientId);
    // The section cut of a WireGuard-family revocation: the configuration
    // without the first block that mentions clientId; text before the first
    // section header stays as it is.
    static QString removePeerSection(const QString &config, const QString &clientId);
    static QString clientsTablePath(corvane::DockerContainer container);

public slots:
    corvane::ErrorCode updateClients(const QString &serverId, corvane::DockerContainer container);
    corvane::ErrorCode appendClient(const QString &serverId, const QString &clientId,
                                    const QString &clientName, corvane::DockerContainer container);
    corvane::ErrorCode renameClient(const QString &serverId, int row, const QString &userName,
                                    corvane::DockerContainer container, bool addTimeStamp = false);
    corvane::ErrorCode revokeClient(const QString &serverId, int index,
                                    corvane::DockerContainer container);
    corvane::ErrorCode revokeClient(const QString &serverId,
                                    const corvane::ContainerConfig &containerConfig,
                                    corvane::DockerContainer container);

signals:
    void clientsUpdated(const QJsonArray &clients);
    void clientAdded(const QJsonObject &client);
    void clientRenamed(int row, const QString &newName);
    void clientRevoked(int row);
    void revokeFinished(corvane::ErrorCode errorCode);
    void adminConfigRevoked(const QString &serverId, corvane::DockerContainer container);

private:
    // Signals of one operation, emitted in order once the mutex is released.
    using Pending = QList<std::function<void()>>;
    static void emitAll(const Pending &pending);

    std::optional<corvane::ServerCredentials> adminCredentials(const QString &serverId) const;
    bool tableBelongsTo(const QString &serverId, corvane::DockerContainer container) const;
    bool rowInTable(int row) const;

    corvane::ErrorCode updateClientsLocked(const QString &serverId,
                                           corvane::DockerContainer container, Pending &pending);
    corvane::ErrorCode renameClientLocked(const QString &serverId, int row, const QString &userName,
                                          corvane::DockerContainer container, bool addTimeStamp,
                                          Pending &pending);
    corvane::ErrorCode revokeRowLocked(const QString &serverId, int row,
                                       corvane::DockerContainer container,
                                       const corvane::ServerCredentials &credentials);
    corvane::ErrorCode uploadTable(SshSession &session, corvane::DockerContainer container,
                                   const corvane::ServerCredentials &credentials,
                                   const QJsonArray &table);

    corvane::ErrorCode runScript(SshSession &session, corvane::DockerContainer container,
                                 const corvane::ServerCredentials &credentials,
                                 const QString &script, QString *output);

    corvane::ErrorCode getOpenVpnClients(corvane::DockerContainer container,
                                         const corvane::ServerCredentials &credentials,
                                         SshSession *session, int &count, QJsonArray &table);
    corvane::ErrorCode getWireGuardClients(corvane::DockerContainer container,
                                           const corvane::ServerCredentials &credentials,
                                           SshSession *session, int &count, QJsonArray &table);
    corvane::ErrorCode getXrayClients(corvane::DockerContainer container,
                                      const corvane::ServerCredentials &credentials,
                                      SshSession *session, int &count, QJsonArray &table,
                                      const QString &volumeUuid);
    corvane::ErrorCode wgShow(corvane::DockerContainer container,
                              const corvane::ServerCredentials &credentials, SshSession *session,
                              QList<WgShowData> &data);
    QString readXrayVolumeUuid(corvane::DockerContainer container,
                               const corvane::ServerCredentials &credentials, SshSession *session);

    corvane::ErrorCode revokeOpenVpn(int row, corvane::DockerContainer container,
                                     const corvane::ServerCredentials &credentials,
                                     SshSession *session, QJsonArray &table);
    corvane::ErrorCode revokeWireGuard(int row, corvane::DockerContainer container,
                                       const corvane::ServerCredentials &credentials,
                                       SshSession *session, QJsonArray &table);
    corvane::ErrorCode revokeXray(int row, corvane::DockerContainer container,
                                  const corvane::ServerCredentials &credentials,
                                  SshSession *session, QJsonArray &table);

    SecureServersRepository *m_serversRepository;
    mutable QMutex m_mutex;
    QJsonArray m_table;
    // What m_table was loaded for; empty until the first read.
    QString m_tableServerId;
    corvane::DockerContainer m_tableContainer = corvane::DockerContainer::None;
    bool m_tableLoaded = false;
};
