/*
 * Passes list operations on to the servers repository and adds the work that depends on an entry's
 * kind. For that work, stored JSON is classified, parsed into its typed entry and handed to a
 * visitor, which either reads from it or changes its copy and writes that back through editServer.
 * A typed entry is therefore a snapshot, and changes to it are lost unless stored. Display rows
 * are built through the same visitor step, in pieces when the list is long.
 */
#include "settings/serverscontroller.h"

#include "core/containerutils.h"
#include "core/piecework.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

using namespace corvane;
using serverConfigUtils::ConfigType;

namespace {

// Groups config kinds by the entry class that parses them, so the free and premium variants share
// one branch in visitEntry.
enum class Family { Gateway, Legacy, SelfHostedAdmin, SelfHostedUser, Native, None };

Family familyOf(ConfigType kind)
{
    switch (kind) {
    case serverConfigUtils::ApiV2Free:
    case serverConfigUtils::ApiV2Premium:
    case serverConfigUtils::ApiV2ExternalPremium:
        return Family::Gateway;
    case serverConfigUtils::LegacyApiFree:
    case serverConfigUtils::LegacyApiPremium:
        return Family::Legacy;
    case serverConfigUtils::SelfHostedAdmin:
        return Family::SelfHostedAdmin;
    case serverConfigUtils::SelfHostedUser:
        return Family::SelfHostedUser;
    case serverConfigUtils::Native:
        return Family::Native;
    // A kind not listed above is treated as unreadable and gets the caller's fallback. A new kind
    // therefore needs a case here, and a branch in visitEntry if it has its own class.
    default:
        return Family::None;
    }
}

// Calls visit with the typed entry that `plain` (stored JSON without its id)
// reads as, and returns its result; fallback when it reads as none.
template <typename Result, typename Visit>
Result visitEntry(const QJsonObject &plain, Result fallback, Visit visit)
{
    const ConfigType kind = serverConfigUtils::configTypeFromJson(plain);
    // The visitor is instantiated for all five entry types, so its body must compile for each one.
    // Code that suits only some of them belongs under if constexpr. The kind is passed along so
    // that a visitor can hand it to editServer.
    switch (familyOf(kind)) {
    case Family::Gateway:
        return visit(ApiV2ServerConfig::fromJson(plain), kind);
    case Family::Legacy:
        return visit(LegacyApiServerConfig::fromJson(plain), kind);
    case Family::SelfHostedAdmin:
        return visit(SelfHostedAdminServerConfig::fromJson(plain), kind);
    case Family::SelfHostedUser:
        return visit(SelfHostedUserServerConfig::fromJson(plain), kind);
    case Family::Native:
        return visit(NativeServerConfig::fromJson(plain), kind);
    case Family::None:
        break;
    }
    return fallback;
}

// As visitEntry, on the server's entry as stored now (by value, to change and
// store); fallback when the server is not listed.
template <typename Result, typename Visit>
Result withEntry(const SecureServersRepository &repo, const QString &serverId, Result fallback,
                 Visit visit)
{
    // The caller gets the same fallback for an unlisted server and for an entry of unknown kind,
    // and cannot tell the two apart.
    const std::optional<QJsonObject> stored = repo.serverJsonById(serverId);
    if (!stored)
        return fallback;
    return visitEntry(SecureServersRepository::plainJson(*stored), fallback, visit);
}

// Compile-time tests for the generic visitors below, which use them to drop a branch for entry
// types that it does not fit.
template <typename Entry> constexpr bool isLegacy = std::is_same_v<Entry, LegacyApiServerConfig>;
template <typename Entry> constexpr bool isGateway = std::is_same_v<Entry, ApiV2ServerConfig>;

} // namespace

ServersController::ServersController(SecureServersRepository *serversRepository,
                                     SecureAppSettingsRepository *appSettingsRepository,
                                     QObject *parent)
    : QObject(parent), m_serversRepository(serversRepository),
      m_appSettingsRepository(appSettingsRepository)
{
    // Uses the repository at once, so it must be ready for use before the controller is
    // constructed.
    ensureDefaultServerValid();
}

bool ServersController::removeServer(const QString &serverId)
{
    return m_serversRepository->removeServer(serverId);
}

bool ServersController::setDefaultServer(const QString &serverId)
{
    return m_serversRepository->setDefaultServer(serverId);
}

int ServersController::getDefaultServerIndex() const
{
    return m_serversRepository->defaultServerIndex();
}

QString ServersController::getDefaultServerId() const
{
    return m_serversRepository->defaultServerId();
}

int ServersController::getServersCount() const
{
    return m_serversRepository->serversCount();
}

bool ServersController::hasServers() const
{
    return m_serversRepository->hasServers();
}

bool ServersController::isServerListLoaded() const
{
    return m_serversRepository->isListLoaded();
}

QString ServersController::getServerId(int index) const
{
    return m_serversRepository->serverIdAt(index);
}

int ServersController::indexOfServerId(const QString &serverId) const
{
    return m_serversRepository->indexOfServerId(serverId);
}

std::optional<ApiV2ServerConfig> ServersController::apiV2Config(const QString &serverId) const
{
    return m_serversRepository->apiV2Config(serverId);
}

std::optional<SelfHostedAdminServerConfig>
ServersController::selfHostedAdminConfig(const QString &serverId) const
{
    return m_serversRepository->selfHostedAdminConfig(serverId);
}

bool ServersController::isLegacyApiV1Server(const QString &serverId) const
{
    // An empty id is answered here, without asking the repository.
    if (serverId.isEmpty())
        return false;
    return serverConfigUtils::isLegacyApiSubscription(m_serversRepository->serverKind(serverId));
}

void ServersController::ensureDefaultServerValid()
{
    // Asked at start: none of these waits for a long list.
    if (!m_serversRepository->hasServers())
        return;
    // A default that is set and still listed is kept. If its server is gone, the first in the list
    // takes its place.
    const QString current = m_serversRepository->defaultServerId();
    if (!current.isEmpty() && m_serversRepository->serverJsonById(current))
        return;
    const QString first = m_serversRepository->serverIdAt(0);
    // An empty id here leaves the stored default as it was.
    if (!first.isEmpty())
        m_serversRepository->setDefaultServer(first);
}

QStringList ServersController::serversReachingSsh(const QString &host, int port) const
{
    return m_serversRepository->serversReachingSsh(host, port);
}

ServerCredentials ServersController::getServerCredentials(const QString &serverId) const
{
    const auto entry = m_serversRepository->selfHostedAdminConfig(serverId);
    if (!entry)
        return ServerCredentials();
    const ServerCredentials credentials = entry->credentials();
    // All or nothing: if one part is missing, or the port is zero or negative, the caller gets
    // blank credentials and never a partly filled set.
    if (credentials.hostName.isEmpty() || credentials.userName.isEmpty() ||
        credentials.secretData.isEmpty() || credentials.port <= 0)
        return ServerCredentials();
    return credentials;
}

// InternalError means that the server is not listed or its entry has no known kind.
// SettingNotSaved means that the entry was read and changed but editServer returned false.
corvane::ErrorCode ServersController::renameServer(const QString &serverId, const QString &newName)
{
    using corvane::ErrorCode;
    return withEntry(*m_serversRepository, serverId, ErrorCode::InternalError,
                     [&](auto entry, ConfigType kind) {
                         using Entry = decltype(entry);
                         if constexpr (isLegacy<Entry>) {
                             return ErrorCode::LegacyApiV1NotSupportedError;
                         } else {
                             if constexpr (isGateway<Entry>) {
                                 // Gateway entries hold the name in a second field and flag it as
                                 // the user's own choice; both are set along with the name.
                                 entry.storedName = newName;
                                 entry.nameOverriddenByUser = true;
                             } else {
                                 // Self-hosted and native entries repeat the name in their
                                 // description, so the two are changed together.
                                 entry.description = newName;
                             }
                             entry.name = newName;
                             // Writes the whole entry, not just the changed fields, under the kind
                             // it was read as.
                             return m_serversRepository->editServer(serverId, entry.toJson(), kind)
                                     ? ErrorCode::NoError
                                     : ErrorCode::SettingNotSaved;
                         }
                     });
}

bool ServersController::setDefaultContainer(const QString &serverId, DockerContainer container)
{
    // False comes only from editServer. An unlisted server, an entry of unknown kind and a legacy
    // entry all give true with nothing stored, so true does not prove that the container was
    // saved.
    return withEntry(*m_serversRepository, serverId, true, [&](auto entry, ConfigType kind) {
        using Entry = decltype(entry);
        if constexpr (!isLegacy<Entry>) {
            entry.defaultContainer = container;
            return m_serversRepository->editServer(serverId, entry.toJson(), kind);
        }
        return true;
    });
}

bool ServersController::isServerFromApiAlreadyExists(const QString &userCountryCode,
                                                     const QString &serviceType,
                                                     const QString &serviceProtocol) const
{
    return m_serversRepository->hasServiceKey(userCountryCode, serviceType, serviceProtocol);
}

QMap<DockerContainer, ContainerConfig>
ServersController::getServerContainersMap(const QString &serverId) const
{
    // Returns a copy, so changing the map does not touch the stored entry. An unlisted server
    // gives an empty map.
    return withEntry(*m_serversRepository, serverId, QMap<DockerContainer, ContainerConfig>(),
                     [](const auto &entry, ConfigType) { return entry.containers; });
}

bool ServersController::hasInstalledContainers(const QString &serverId) const
{
    const auto containers = getServerContainersMap(serverId);
    // The same test as hasVpnContainer in serverdescription.cpp; change both together, or this
    // answer and the flag in the display rows will disagree.
    for (auto it = containers.cbegin(); it != containers.cend(); ++it) {
        if (ContainerUtils::containerService(it.key()) == ServiceType::Vpn ||
            it.key() == DockerContainer::SSXray)
            return true;
    }
    return false;
}

ContainerConfig ServersController::getContainerConfig(const QString &serverId,
                                                      DockerContainer container) const
{
    // An unlisted server and a container missing from its map both give a default-constructed
    // config.
    return getServerContainersMap(serverId).value(container, ContainerConfig());
}

DockerContainer ServersController::getDefaultContainer(const QString &serverId) const
{
    // None is also the answer for an unlisted server.
    return withEntry(*m_serversRepository, serverId, DockerContainer::None,
                     [](const auto &entry, ConfigType) { return entry.defaultContainer; });
}

QString ServersController::notificationDisplayName(const QString &serverId) const
{
    if (serverId.isEmpty())
        return QString();
    // Tries the stored name, then the one-based position in the list, then the id itself. A
    // nameless server at index 2 is shown as "3".
    const QString name = withEntry(*m_serversRepository, serverId, QString(),
                                   [](const auto &entry, ConfigType) { return entry.name; });
    if (!name.isEmpty())
        return name;
    const int index = m_serversRepository->indexOfServerId(serverId);
    if (index >= 0)
        return QString::number(index + 1);
    return serverId;
}

QList<ServerDescription> ServersController::buildServerDescriptions(bool useCorvaneDns) const
{
    return buildServerDescriptions(m_serversRepository->orderedEntries(), useCorvaneDns);
}

std::optional<ServerDescription>
ServersController::buildDefaultServerDescription(bool useCorvaneDns) const
{
    // With no default set, the id is empty and the overload below returns nullopt.
    return buildServerDescription(m_serversRepository->defaultServerId(), useCorvaneDns);
}

std::optional<ServerDescription> ServersController::buildServerDescription(const QString &serverId,
                                                                           bool useCorvaneDns) const
{
    const std::optional<QJsonObject> json =
            serverId.isEmpty() ? std::nullopt : m_serversRepository->serverJsonById(serverId);
    if (!json)
        return std::nullopt;
    // Goes through the list builder with a single entry, so the row is made just as in the full
    // list. One entry is one piece, which runs directly on the calling thread.
    const QList<ServerDescription> rows =
            buildServerDescriptions({ { serverId, *json } }, useCorvaneDns);
    // Empty when the entry is of unknown kind, as the list builder skips such entries.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<SecureServersRepository::Entry> ServersController::serverEntries() const
{
    return m_serversRepository->orderedEntries();
}

QList<ServerDescription>
ServersController::buildServerDescriptions(const QList<SecureServersRepository::Entry> &entries,
                                           bool useCorvaneDns)
{
    // A long list's rows are made in pieces on several cores, small enough
    // that the cores end together.
    static constexpr qsizetype rowsPerPiece = 250;
    // Rounds up: 600 entries give 849 / 250 = 3 pieces, 250 give 499 / 250 = 1, and an empty list
    // gives 0.
    const qsizetype pieces = (entries.size() + rowsPerPiece - 1) / rowsPerPiece;
    // Calls may run at the same time, so each one fills its own list and only reads the captured
    // entries and setting. Keep it free of shared writes.
    const auto rowsOf = [&](qsizetype piece) {
        QList<ServerDescription> rows;
        // Cuts the last piece to what is left: for 600 entries, piece 2 runs from 500 to 600
        // instead of 750.
        const qsizetype end = std::min(entries.size(), (piece + 1) * rowsPerPiece);
        rows.reserve(end - piece * rowsPerPiece);
        for (qsizetype i = piece * rowsPerPiece; i < end; ++i) {
            const SecureServersRepository::Entry &entry = entries.at(i);
            std::optional<ServerDescription> row = visitEntry(
                    SecureServersRepository::plainJson(entry.json),
                    std::optional<ServerDescription>(), [&](const auto &typed, ConfigType) {
                        // The qualified name is needed: inside this class, the member functions
                        // called buildServerDescription hide the free ones.
                        return std::optional<ServerDescription>(
                                corvane::buildServerDescription(typed, useCorvaneDns));
                    });
            // Entries of unknown kind are left out, so the result can be shorter than the input
            // and a row's position need not match its entry's. Use serverId to pair them.
            if (!row)
                continue;
            // Set here because the builder gets a typed entry read from JSON without the id.
            row->serverId = entry.serverId;
            rows.append(std::move(*row));
        }
        return rows;
    };
    // Covers the empty list too: rowsOf(0) then has an end of 0 and returns no rows.
    if (pieces <= 1)
        return rowsOf(0);
    QList<ServerDescription> descriptions;
    descriptions.reserve(entries.size());
    // The mapped lists are temporaries owned by this loop, so their rows can be moved out instead
    // of copied.
    for (QList<ServerDescription> &rows : pieceWork::map(pieces, rowsOf))
        descriptions.append(std::move(rows));
    return descriptions;
}
