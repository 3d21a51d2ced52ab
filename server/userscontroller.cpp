/*
 * Keeps a table of a container's clients as a JSON file inside that container, reached over SSH,
 * and lists, adds, renames and revokes clients through it. updateClientsLocked downloads the
 * table, or builds it from the server's own configuration when it is empty, and fills m_table,
 * which the row operations then index. Server and container are remembered with it, so a row
 * number counts only after a successful load for the same pair. Changes reach the server first and
 * m_table afterwards. Public operations hold m_mutex while they work, queue their signals in a
 * Pending list and emit them once the lock is released.
 */
#include "server/userscontroller.h"

#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/logger.h"
#include "core/protocolconstants.h"
#include "server/openvpncrl.h"
#include "server/scriptvars.h"
#include "server/servicecheck.h"
#include "server/sshsession.h"
#include "settings/secureserversrepository.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QRegularExpression>

using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
namespace configKey = corvane::configKey;
namespace xray = corvane::protocols::xray;

namespace {

// A function-local static is built on first use, and the language makes that construction
// thread-safe, so operations on different threads can log without any setup.
Logger &usersControllerLogger()
{
    static Logger instance(QStringLiteral("UsersController"));
    return instance;
}

// Markers printed by the last command of a chain: the server's exit statuses
// never reach us, so only a marker says that every step went through.
// Where the server.conf of the configure script has OpenVPN listen for
// management commands, inside the container.
constexpr int openVpnManagementPort = 7505;

// Each marker is echoed after the last && of its script and looked for by hasMarker. Script and
// check must use the same constant, or a step that succeeded is reported as failed.
const QString revokeMarker = QStringLiteral("corvane_revoke=ok");
const QString syncMarker = QStringLiteral("corvane_syncconf=ok");

// Prints one file name per line, such as "abc.crt"; getOpenVpnClients takes the suffix off to get
// the client id.
const QString listIssuedScript = QStringLiteral(
        "sudo docker exec -i $CONTAINER_NAME bash -c 'ls /opt/corvane/openvpn/pki/issued'");
// The list is made anew for ten years with every revocation. A certificate
// revoked by an earlier attempt whose list was never made (easy-rsa has moved
// it out of issued/, and would say it has none) counts as revoked, so that
// the attempt can be finished.
const QString revokeOpenVpnScript = QStringLiteral(
        "sudo docker exec -i $CONTAINER_NAME bash -c 'cd /opt/corvane/openvpn && "
        "if [ -e pki/issued/%1.crt ]; then easyrsa revoke %1; else grep -q \"^R.*/CN=%1$\" "
        "pki/index.txt; fi && %2 && echo %3'");
// A revoked client's open session lasts until its next renegotiation (an
// hour by default): the server's management interface, on the container's
// own loopback, ends it at once. Only a server installed by an earlier
// version lacks the interface; its sessions end at the renegotiation. The
// reply is read before the connection closes: output still queued when the
// interface sees the connection end is lost.
const QString killOpenVpnSessionScript =
        QStringLiteral("sudo docker exec -i $CONTAINER_NAME bash -c 'exec "
                       "3<>/dev/tcp/127.0.0.1/%1 && printf \"kill %2\\n\" >&3 && "
                       "timeout 10 grep -m 1 -E \"^(SUCCESS|ERROR):\" <&3'");
// Filled with tool, interface, configuration path and marker, in that order. The strip step drops
// keys that only the -quick tool understands, such as Address, which syncconf would reject. The <(
// ) form is bash syntax, so the command has to run under bash -c and not plain sh. syncconf
// applies the differences to the running interface, so peers that stay keep their sessions.
const QString syncConfScript =
        QStringLiteral("sudo docker exec -i $CONTAINER_NAME bash -c '%1 syncconf %2 "
                       "<(%1-quick strip %3) && echo %4'");
// Takes the tool alone: "all" covers whatever interfaces are up, and parseWgShow skips the
// interface lines.
const QString showScript =
        QStringLiteral("sudo docker exec -i $CONTAINER_NAME bash -c '%1 show all'");

QString generatedName(int count)
{
    return QStringLiteral("Client %1").arg(count);
}

// Builds a row for a client found on the server but missing from the table. The count rises after
// use, so the first such row is "Client 0" and the next "Client 1"; rows that already have an
// entry use up no number.
QJsonObject foundRow(const QString &clientId, int &count)
{
    QJsonObject userData;
    userData.insert(configKey::clientName, generatedName(count++));
    return QJsonObject{ { configKey::clientId, clientId }, { configKey::userData, userData } };
}

// Local time of the machine this program runs on, as display text. The names of damaged copies use
// UTC instead, see damagedTablePath.
QString nowText()
{
    return QDateTime::currentDateTime().toString(Qt::TextDate);
}

// A missing row, a row that is not an object and a row without an id all come back as an empty
// string, so callers that act on the id have to deal with the empty case.
QString rowClientId(const QJsonArray &table, int row)
{
    return table.at(row).toObject().value(configKey::clientId).toString();
}

// Compares whole lines, not substrings: an error message that quotes the command, marker included,
// does not count as success. Trimming lets a line that ends in a carriage return match as well.
bool hasMarker(const QString &output, const QString &marker)
{
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed() == marker)
            return true;
    }
    return false;
}

// Decides whether `show` is run at all and which containers may reach revokeWireGuard. A container
// added here also needs its path, tool and interface in the helpers below, whose fallback is plain
// WireGuard.
bool isWireGuardFamily(DockerContainer container)
{
    return container == DockerContainer::WireGuard || container == DockerContainer::Cwg ||
            container == DockerContainer::Cwg2;
}

// The WireGuard-family server configuration that lists the peers.
QString wireGuardConfigPath(DockerContainer container)
{
    // The default branch answers for plain WireGuard and equally for containers outside the
    // family, so callers have to sort those out beforehand.
    switch (container) {
    case DockerContainer::Cwg:
        return corvane::protocols::cwg::serverLegacyConfigPath;
    case DockerContainer::Cwg2:
        return corvane::protocols::cwg::serverConfigPath;
    default:
        return corvane::protocols::wireguard::serverConfigPath;
    }
}

// Tool and interface of `show` and `syncconf`.
QString wireGuardTool(DockerContainer container)
{
    // Cwg has a configuration path of its own but shares the wg tool and the wg0 interface with
    // plain WireGuard; only Cwg2 differs in both.
    return container == DockerContainer::Cwg2 ? QStringLiteral("cwg") : QStringLiteral("wg");
}

QString wireGuardInterface(DockerContainer container)
{
    return container == DockerContainer::Cwg2 ? QStringLiteral("cwg0") : QStringLiteral("wg0");
}

// Used for the upload and for the comparison in updateClientsLocked. Both need the same format, or
// a table that did not change would look changed and be written again.
QByteArray serialise(const QJsonArray &table)
{
    return QJsonDocument(table).toJson(QJsonDocument::Indented);
}

} // namespace

// The repository is kept as a plain pointer and used at each credentials lookup, so it has to stay
// valid for as long as operations are called.
UsersController::UsersController(SecureServersRepository *serversRepository, QObject *parent)
    : QObject(parent), m_serversRepository(serversRepository)
{
}

// --- pure parts --------------------------------------------------------------

QString UsersController::clientsTablePath(DockerContainer container)
{
    // The container's type name is the directory, so each container type has its own table.
    return QStringLiteral("/opt/corvane/%1/clientsTable")
            .arg(corvane::ContainerUtils::containerTypeToString(container));
}

// Guards ids that are pasted into a shell line inside single quotes: quotes, spaces, $ and ; are
// all outside the allowed set. The first character may not be a dash or a dot, so an id cannot be
// read as an option: "laptop-1" passes, "-f" does not. \A and \z are used because $ would also
// match before a final newline. An empty id fails.
bool UsersController::isSafeClientId(const QString &clientId)
{
    static const QRegularExpression safe(QStringLiteral("\\A[A-Za-z0-9_][A-Za-z0-9_.-]*\\z"));
    return safe.match(clientId).hasMatch();
}

bool UsersController::isClientExists(const QString &clientId, const QJsonArray &table)
{
    return clientIndexById(clientId, table) >= 0;
}

// Returns the first matching row or -1. Requiring the key to be present matters for an empty
// clientId: without that test, a row lacking the key would read as "" and match.
int UsersController::clientIndexById(const QString &clientId, const QJsonArray &table)
{
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QJsonValue value = table.at(i);
        if (!value.isObject())
            continue;
        const QJsonObject row = value.toObject();
        if (row.contains(configKey::clientId) &&
            row.value(configKey::clientId).toString() == clientId)
            return int(i);
    }
    return -1;
}

// Converts the older layout, one object keyed by client id, into rows appended to the table. An
// array or unreadable text gives an empty object here and so adds nothing, which lets
// updateClientsLocked call this for any content. Only the name is carried over; a client without
// one gets an empty userData.
void UsersController::migration(const QByteArray &tableText, QJsonArray &table)
{
    const QJsonObject old = QJsonDocument::fromJson(tableText).object();
    for (auto it = old.begin(); it != old.end(); ++it) {
        QJsonObject userData;
        const QJsonObject client = it.value().toObject();
        if (client.contains(configKey::clientName))
            userData.insert(configKey::clientName, client.value(configKey::clientName));
        table.append(QJsonObject{ { configKey::clientId, it.key() },
                                  { configKey::userData, userData } });
    }
}

// Tells a table that was never written from one that cannot be parsed. Empty or blank text is a
// normal first run and not damage; "[]" and "{}" parse and are not damage either. What remains is
// text from which no names can be recovered.
bool UsersController::isDamagedTable(const QByteArray &tableText)
{
    if (tableText.trimmed().isEmpty())
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(tableText);
    return !document.isArray() && !document.isObject();
}

// The name sits beside the table and carries the time in UTC to the second, so copies made at
// different times do not replace each other. T and Z are quoted to be taken as literal letters.
QString UsersController::damagedTablePath(DockerContainer container, const QDateTime &at)
{
    return clientsTablePath(container) + QStringLiteral(".damaged-") +
            at.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// Removes each row with this uuid and returns how many went, which tells the caller whether the
// table needs an upload. An empty uuid means it is unknown; without the early return it would
// match rows that have no id.
int UsersController::stripXrayVolumeUuidFromTable(QJsonArray &table, const QString &uuid)
{
    if (uuid.isEmpty())
        return 0;
    int removed = 0;
    // Runs from the end, so a removal shifts only rows that were already looked at.
    for (qsizetype i = table.size() - 1; i >= 0; --i) {
        if (table.at(i).toObject().value(configKey::clientId).toString() == uuid) {
            table.removeAt(i);
            ++removed;
        }
    }
    return removed;
}

// Reads the text of `show` line by line. A "peer:" line opens a new record, and the lines after it
// fill that record until the next "peer:" or the end of the output. Fields a peer does not print,
// such as the handshake of one that has not connected yet, stay empty, and mergeWgShowData then
// leaves the stored value alone.
QList<UsersController::WgShowData> UsersController::parseWgShow(const QString &output,
                                                                const QString &tool)
{
    QList<WgShowData> peers;
    WgShowData current;
    bool open = false;
    // Cuts at the first colon only, so the colons of an IPv6 range in the allowed ips remain part
    // of the value.
    const auto valueOf = [](const QString &line) {
        return line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
    };
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("peer:"))) {
            // The record is stored when the next one begins, so the last peer has no line that
            // closes it and is added after the loop.
            if (open)
                peers.append(current);
            current = WgShowData();
            current.peerKey = valueOf(line);
            open = true;
        } else if (!open) {
            // Lines ahead of the first peer describe the interface and belong to no record.
            continue;
        } else if (line.startsWith(QLatin1String("latest handshake:"))) {
            QString value = valueOf(line);
            // Plural forms first, so "days" never becomes "ds".
            static const std::pair<const char *, const char *> units[] = {
                { " days", "d" }, { " hours", "h" }, { " minutes", "m" }, { " seconds", "s" },
                { " day", "d" },  { " hour", "h" },  { " minute", "m" },  { " second", "s" },
            };
            // For example "1 hour, 2 minutes, 5 seconds ago" becomes "1h, 2m, 5s ago". The leading
            // space is part of each pattern, which joins the number to its unit.
            for (const auto &[from, to] : units)
                value.replace(QLatin1String(from), QLatin1String(to));
            current.handshakeText = value;
        } else if (line.startsWith(QLatin1String("transfer:"))) {
            const QStringList parts = valueOf(line).split(QLatin1Char(','));
            // "1.50 MiB received, 3.20 MiB sent" splits into exactly two parts. Any other shape
            // costs this peer its traffic figures, while its other fields are still read.
            if (parts.size() == 2) {
                QString received = parts.at(0).trimmed();
                // The numbers chopped are the lengths of the suffixes with their leading space: 9
                // for " received" and 5 for " sent". With the line above, sentText becomes "1.50
                // MiB" and receivedText "3.20 MiB".
                if (received.endsWith(QLatin1String(" received")))
                    received.chop(9);
                QString sent = parts.at(1).trimmed();
                if (sent.endsWith(QLatin1String(" sent")))
                    sent.chop(5);
                // The server's view: what it received the client sent.
                current.sentText = received;
                current.receivedText = sent;
            } else {
                usersControllerLogger().warning()
                        << QStringLiteral("Unexpected %1 show transfer format, "
                                          "skipping traffic stats for the peer")
                                   .arg(tool);
            }
        } else if (line.startsWith(QLatin1String("allowed ips:"))) {
            current.allowedIpsText = valueOf(line);
        }
    }
    if (open)
        peers.append(current);
    return peers;
}

// Copies live figures into the rows whose client id equals the peer's public key. Peers without a
// row are passed over, since this step adds no clients, and rows without a peer keep what they
// had.
void UsersController::mergeWgShowData(QJsonArray &table, const QList<WgShowData> &peers)
{
    if (peers.isEmpty())
        return;
    // The first object row of each id, found once: a scan per peer would be
    // quadratic on large servers.
    QHash<QString, int> firstRow;
    firstRow.reserve(table.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QJsonValue value = table.at(i);
        if (!value.isObject())
            continue;
        const QJsonValue id = value.toObject().value(configKey::clientId);
        // With duplicate ids the first row wins, the same choice clientIndexById makes, so figures
        // and row operations meet in the same row.
        if (id.isString() && !firstRow.contains(id.toString()))
            firstRow.insert(id.toString(), int(i));
    }
    for (const WgShowData &peer : peers) {
        const auto found = firstRow.constFind(peer.peerKey);
        if (found == firstRow.constEnd())
            continue;
        // Qt's JSON containers hand out copies, so the changed userData has to go back into the
        // row and the row back into the table; without both writes the merge would be lost.
        QJsonObject row = table.at(*found).toObject();
        QJsonObject userData = row.value(configKey::userData).toObject();
        // An empty text means that `show` did not report the field, and the earlier value is worth
        // more than a blank.
        const auto setIfAny = [&userData](QLatin1String key, const QString &value) {
            if (!value.isEmpty())
                userData.insert(key, value);
        };
        setIfAny(configKey::latestHandshake, peer.handshakeText);
        setIfAny(configKey::dataReceived, peer.receivedText);
        setIfAny(configKey::dataSent, peer.sentText);
        setIfAny(configKey::allowedIps, peer.allowedIpsText);
        row.insert(configKey::userData, userData);
        table.replace(*found, row);
    }
}

// Returns the configuration without the first block that contains clientId, or unchanged if no
// block does. The search covers the whole text of a block, including "[Interface]", so the id must
// not be empty: an empty string is contained in the first block, which would then be cut out.
QString UsersController::removePeerSection(const QString &config, const QString &clientId)
{
    // Sections start at header lines ("[Interface]", "[Peer]"); a bracket
    // inside a value (an IPv6 endpoint) does not cut a block in two.
    static const QRegularExpression header(QStringLiteral("^\\["),
                                           QRegularExpression::MultilineOption);
    QList<qsizetype> starts;
    auto it = header.globalMatch(config);
    while (it.hasNext())
        starts.append(it.next().capturedStart());
    // A block runs from its header to the next header, or to the end of the text for the last one.
    // With headers at 0, 40 and 90, removing the second block joins left(40) to mid(90).
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype begin = starts.at(i);
        const qsizetype end = i + 1 < starts.size() ? starts.at(i + 1) : config.size();
        if (config.mid(begin, end - begin).contains(clientId))
            return config.left(begin) + config.mid(end);
    }
    return config;
}

// --- plumbing ----------------------------------------------------------------

void UsersController::emitAll(const Pending &pending)
{
    // Must run with m_mutex released: a slot connected directly may call back into a public
    // method, which takes the same mutex. The queued functions hold copies of their tables, so
    // each signal carries the state at the time it was queued, even if another thread has changed
    // m_table since.
    for (const auto &emission : pending)
        emission();
}

// Gives nothing for an unknown server and also for incomplete credentials, so callers can answer
// InternalError before they attempt a connection.
std::optional<ServerCredentials> UsersController::adminCredentials(const QString &serverId) const
{
    const auto admin = m_serversRepository->selfHostedAdminConfig(serverId);
    if (!admin)
        return std::nullopt;
    const ServerCredentials credentials = admin->credentials();
    if (credentials.hostName.isEmpty() || credentials.userName.isEmpty() ||
        credentials.secretData.isEmpty() || credentials.port <= 0)
        return std::nullopt;
    return credentials;
}

// A row number means something only in the table it was read from. This check keeps a number taken
// from one server or container from being applied to another, and it fails from the start of a
// reload until that reload succeeds.
bool UsersController::tableBelongsTo(const QString &serverId, DockerContainer container) const
{
    return m_tableLoaded && m_tableServerId == serverId && m_tableContainer == container;
}

bool UsersController::rowInTable(int row) const
{
    return row >= 0 && row < m_table.size();
}

// Fills the variables, such as $CONTAINER_NAME, and runs the script. The numbered placeholders
// must already be filled by the caller. With a null output the printed text is dropped; otherwise
// it is appended to what the string already holds, so callers pass an empty one. NoError alone
// does not prove that the commands succeeded, hence the markers.
ErrorCode UsersController::runScript(SshSession &session, DockerContainer container,
                                     const ServerCredentials &credentials, const QString &script,
                                     QString *output)
{
    const QString filled = SshSession::replaceVars(
            script, corvane::genBaseVars(credentials, container, QString(), QString()));
    // Serialises the appends, in case chunks arrive from another thread. The callback refers to
    // this local mutex and to the caller's string, so it must not be run after session.runScript
    // has returned.
    QMutex mutex;
    SshSession::OutputCallback collect;
    if (output) {
        collect = [output, &mutex](const QString &chunk, libssh::Client &) {
            QMutexLocker lock(&mutex);
            *output += chunk;
            return ErrorCode::NoError;
        };
    }
    return session.runScript(credentials, filled, collect, {});
}

// Replaces the whole file, as rows are not written singly. Callers pass a changed copy and assign
// it to their table only after this succeeds, so memory does not run ahead of the server.
ErrorCode UsersController::uploadTable(SshSession &session, DockerContainer container,
                                       const ServerCredentials &credentials,
                                       const QJsonArray &table)
{
    return session.uploadTextFileToContainer(
            container, credentials, QString::fromUtf8(serialise(table)),
            clientsTablePath(container), libssh::ScpOverwriteExisting);
}

// --- reading -----------------------------------------------------------------

ErrorCode UsersController::updateClients(const QString &serverId, DockerContainer container)
{
    Pending pending;
    ErrorCode result;
    {
        // The inner scope ends the lock before the signals go out.
        QMutexLocker lock(&m_mutex);
        result = updateClientsLocked(serverId, container, pending);
    }
    emitAll(pending);
    return result;
}

// Reloads m_table for one server and container; m_mutex must be held. The steps depend on their
// order: download, rebuild if empty, strip the volume uuid, then merge live figures. The table is
// marked as loaded only at the end, so a return on the way leaves row operations refused. Signals
// are added to the caller's list and not emitted here.
ErrorCode UsersController::updateClientsLocked(const QString &serverId, DockerContainer container,
                                               Pending &pending)
{
    SshSession session;
    const auto credentials = adminCredentials(serverId);
    if (!credentials)
        return ErrorCode::InternalError;

    // The table stands for the server's clients again only once they are
    // listed: until then no row operation may act on it.
    m_tableLoaded = false;
    ErrorCode error = ErrorCode::NoError;
    const QByteArray downloaded = session.getTextFileFromContainer(
            container, *credentials, clientsTablePath(container), error);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to get the clientsTable file from the server";
        pending.append([this] { emit clientsUpdated(QJsonArray()); });
        return error;
    }

    // Anything but a JSON array turns into an empty one: blank text, the older object layout and
    // damaged text all go on to the rebuild below.
    m_table = QJsonDocument::fromJson(downloaded).array();

    // Read once here because both the listing and the later stripping need it. An empty result
    // means it could not be read, and then no row is stripped.
    const QString volumeUuid = container == DockerContainer::Xray
            ? readXrayVolumeUuid(container, *credentials, &session)
            : QString();

    ErrorCode result = ErrorCode::NoError;
    if (m_table.isEmpty()) {
        // The table is listed anew below and written over the old one: the
        // names in a damaged one are kept beside it first, or nothing is
        // written.
        if (isDamagedTable(downloaded)) {
            const QString copy = damagedTablePath(container, QDateTime::currentDateTimeUtc());
            const ErrorCode kept = session.uploadTextFileToContainer(
                    container, *credentials, QString::fromUtf8(downloaded), copy,
                    libssh::ScpOverwriteExisting);
            if (kept != ErrorCode::NoError) {
                usersControllerLogger().error()
                        << "The clients table could not be read and no copy of it could be kept";
                pending.append([this] { emit clientsUpdated(QJsonArray()); });
                return kept;
            }
            usersControllerLogger().warning()
                    << "The clients table could not be read; kept as" << copy
                    << "and listed anew from the server's clients";
        }
        // Comes before the listing so that clients with known names are in the table first; the
        // listing then adds only ids that are still missing, under generated names.
        migration(downloaded, m_table);
        int count = 0;
        ErrorCode listed = ErrorCode::NoError;
        if (container == DockerContainer::OpenVpn)
            listed = getOpenVpnClients(container, *credentials, &session, count, m_table);
        else if (isWireGuardFamily(container))
            listed = getWireGuardClients(container, *credentials, &session, count, m_table);
        else if (container == DockerContainer::Xray)
            listed = getXrayClients(container, *credentials, &session, count, m_table, volumeUuid);
        // A failed listing returns before the upload, so a partly filled table does not replace
        // the one on the server.
        if (listed != ErrorCode::NoError) {
            pending.append([this] { emit clientsUpdated(QJsonArray()); });
            return listed;
        }
        // Skips the upload when nothing would change. Empty text differs from a serialised empty
        // array, so a first run writes a table even for a server without clients.
        if (serialise(m_table) != downloaded) {
            const ErrorCode uploaded = uploadTable(session, container, *credentials, m_table);
            if (uploaded != ErrorCode::NoError) {
                usersControllerLogger().error()
                        << "Failed to upload the clientsTable file to the server";
                // The reload goes on with the rows listed in memory and still announces them; the
                // caller learns of the failed upload through the result.
                result = uploaded;
            }
        }
    }

    // The listing already leaves this uuid out, so this catches rows that came from a stored or
    // migrated table. It runs for a table that was not empty as well.
    if (container == DockerContainer::Xray &&
        stripXrayVolumeUuidFromTable(m_table, volumeUuid) > 0) {
        const ErrorCode uploaded = uploadTable(session, container, *credentials, m_table);
        if (uploaded != ErrorCode::NoError) {
            usersControllerLogger().error()
                    << "Failed to upload the clientsTable file to the server";
            result = uploaded;
        }
    }

    // A server of an earlier version has a list that ends after 180 days;
    // looking at its clients is a moment to find that out in time.
    if (container == DockerContainer::OpenVpn) {
        // A failed renewal is logged and does not change the result, because the client list
        // itself was read correctly.
        const ErrorCode renewed = corvane::OpenVpnCrl::renewIfDue(session, *credentials, container,
                                                                  QDateTime::currentDateTimeUtc());
        if (renewed != ErrorCode::NoError)
            usersControllerLogger().warning()
                    << "the revocation list could not be renewed:" << int(renewed);
    }

    QList<WgShowData> peers;
    // The return value is left aside on purpose of the flow: for a failed command or a container
    // outside the WireGuard family peers stays empty, and the merge then does nothing. The figures
    // are not uploaded here, but they are part of m_table and go out with the next change that
    // writes it.
    wgShow(container, *credentials, &session, peers);
    mergeWgShowData(m_table, peers);

    // These three are set together after the last step that can return early; tableBelongsTo
    // relies on them describing the present content of m_table.
    m_tableServerId = serverId;
    m_tableContainer = container;
    m_tableLoaded = true;
    pending.append([this, table = m_table] { emit clientsUpdated(table); });
    return result;
}

// Takes the clients from the certificates that are currently issued. The file name without its
// suffix is the client id, which is also the certificate name that revokeOpenVpn puts into its
// script.
ErrorCode UsersController::getOpenVpnClients(DockerContainer container,
                                             const ServerCredentials &credentials,
                                             SshSession *session, int &count, QJsonArray &table)
{
    QString output;
    const ErrorCode error = runScript(*session, container, credentials, listIssuedScript, &output);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error()
                << "Failed to retrieve the list of issued certificates on the server";
        return error;
    }
    QStringList names = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // This certificate is not a client and must not get a row, where it could be picked for
    // revocation.
    names.removeAll(QStringLiteral("CorvaneReq.crt"));
    for (QString name : std::as_const(names)) {
        name.remove(QLatin1String(".crt"));
        if (!isClientExists(name, table))
            table.append(foundRow(name, count));
    }
    return ErrorCode::NoError;
}

// Takes each peer's public key from the configuration file as the client id, the same key that
// `show` prints after "peer:", which is what lets mergeWgShowData match them.
ErrorCode UsersController::getWireGuardClients(DockerContainer container,
                                               const ServerCredentials &credentials,
                                               SshSession *session, int &count, QJsonArray &table)
{
    ErrorCode error = ErrorCode::NoError;
    const QString config = QString::fromUtf8(session->getTextFileFromContainer(
            container, credentials, wireGuardConfigPath(container), error));
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to get the wg conf file from the server";
        return error;
    }
    const QStringList lines = config.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // The separator includes its spaces, so the "=" that pads a base64 key stays in the value:
        // "PublicKey = abc=" gives "PublicKey" and "abc=". Lines such as "[Peer]" or "AllowedIPs =
        // ..." fail the comparison with the first part.
        const QStringList parts = line.split(QStringLiteral(" = "), Qt::SkipEmptyParts);
        if (parts.isEmpty() || parts.first() != QLatin1String("PublicKey"))
            continue;
        const QString key = parts.last();
        if (!isClientExists(key, table))
            table.append(foundRow(key, count));
    }
    return ErrorCode::NoError;
}

// Reads the clients of the first inbound, the same one revokeXray edits. A structure that does not
// fit is an error and not an empty list, because the caller would otherwise upload a table without
// those clients.
ErrorCode UsersController::getXrayClients(DockerContainer container,
                                          const ServerCredentials &credentials, SshSession *session,
                                          int &count, QJsonArray &table, const QString &volumeUuid)
{
    ErrorCode error = ErrorCode::NoError;
    const QByteArray text = session->getTextFileFromContainer(container, credentials,
                                                              xray::serverConfigPath, error);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error()
                << "Failed to get the xray server config file from the server";
        return error;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        usersControllerLogger().error() << "Failed to parse xray server config JSON";
        return ErrorCode::InternalError;
    }
    const QJsonArray inbounds = document.object().value(xray::inbounds).toArray();
    if (inbounds.isEmpty()) {
        usersControllerLogger().error() << "Invalid xray server config structure";
        return ErrorCode::InternalError;
    }
    const QJsonObject inbound = inbounds.first().toObject();
    if (!inbound.contains(xray::settings)) {
        usersControllerLogger().error() << "Missing settings in xray inbound config";
        return ErrorCode::InternalError;
    }
    const QJsonObject settings = inbound.value(xray::settings).toObject();
    if (!settings.contains(xray::clients)) {
        usersControllerLogger().error() << "Missing clients in xray settings config";
        return ErrorCode::InternalError;
    }
    const QJsonArray clients = settings.value(xray::clients).toArray();
    for (const QJsonValue &value : clients) {
        const QJsonObject client = value.toObject();
        // One entry without an id is passed over and the rest are still listed, unlike the
        // structural checks above, which give up.
        if (!client.contains(xray::id)) {
            usersControllerLogger().error() << "Missing id in xray client config";
            continue;
        }
        const QString id = client.value(xray::id).toString();
        if (!isClientExists(id, table) && id != volumeUuid)
            table.append(foundRow(id, count));
    }
    return ErrorCode::NoError;
}

// Returns an empty string when the file cannot be read. Callers test for that before comparing, so
// that an unknown uuid is not taken for a client with an empty id.
QString UsersController::readXrayVolumeUuid(DockerContainer container,
                                            const ServerCredentials &credentials,
                                            SshSession *session)
{
    ErrorCode error = ErrorCode::NoError;
    const QByteArray text =
            session->getTextFileFromContainer(container, credentials, xray::uuidPath, error);
    if (error != ErrorCode::NoError)
        return {};
    return QString::fromUtf8(text).trimmed();
}

// Appends the parsed peers to data. A container outside the WireGuard family and an empty output
// both count as success with nothing added.
ErrorCode UsersController::wgShow(DockerContainer container, const ServerCredentials &credentials,
                                  SshSession *session, QList<WgShowData> &data)
{
    if (!isWireGuardFamily(container))
        return ErrorCode::NoError;
    const QString tool = wireGuardTool(container);
    QString output;
    const ErrorCode error =
            runScript(*session, container, credentials, showScript.arg(tool), &output);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error()
                << QStringLiteral("Failed to execute %1 show command").arg(tool);
        return error;
    }
    if (output.isEmpty())
        return ErrorCode::NoError;
    data += parseWgShow(output, tool);
    return ErrorCode::NoError;
}

// --- changing ----------------------------------------------------------------

ErrorCode UsersController::appendClient(const QString &serverId, const QString &clientId,
                                        const QString &clientName, DockerContainer container)
{
    Pending pending;
    ErrorCode result = ErrorCode::NoError;
    {
        QMutexLocker lock(&m_mutex);
        // The work sits in a lambda so that each early return leaves only the lambda: the lock
        // scope then closes and emitAll still delivers what was queued, including the refresh from
        // updateClientsLocked.
        result = [&]() -> ErrorCode {
            const auto credentials = adminCredentials(serverId);
            if (!credentials)
                return ErrorCode::InternalError;
            // Refreshed first so that the duplicate check below sees the server's current table,
            // and so that the upload does not write back an outdated one.
            const ErrorCode updated = updateClientsLocked(serverId, container, pending);
            if (updated != ErrorCode::NoError)
                return updated;

            SshSession session;
            if (container == DockerContainer::Xray) {
                const QString volumeUuid = readXrayVolumeUuid(container, *credentials, &session);
                // This uuid is kept out of the table by the refresh, so a row for it would be
                // stripped at the next load. Nothing is left to do, and that counts as success.
                if (!volumeUuid.isEmpty() && volumeUuid == clientId)
                    return ErrorCode::NoError;
            }
            const int existing = clientIndexById(clientId, m_table);
            // An id appears in one row: adding it again renames the existing row and renews its
            // date. The refresh above has just loaded the table for this server and container,
            // which the rename checks.
            if (existing >= 0)
                return renameClientLocked(serverId, existing, clientName, container, true, pending);

            QJsonObject userData;
            userData.insert(configKey::clientName, clientName);
            userData.insert(configKey::creationDate, nowText());
            const QJsonObject row{ { configKey::clientId, clientId },
                                   { configKey::userData, userData } };
            QJsonArray appended = m_table;
            appended.append(row);
            const ErrorCode uploaded = uploadTable(session, container, *credentials, appended);
            if (uploaded != ErrorCode::NoError) {
                usersControllerLogger().error()
                        << "Failed to upload the clientsTable file to the server";
                return uploaded;
            }
            m_table = appended;
            // Queued after the refresh's own signal, so listeners get the table without the
            // client, then the new row, then the table with it.
            pending.append([this, row] { emit clientAdded(row); });
            pending.append([this, table = m_table] { emit clientsUpdated(table); });
            return ErrorCode::NoError;
        }();
    }
    emitAll(pending);
    return result;
}

ErrorCode UsersController::renameClient(const QString &serverId, int row, const QString &userName,
                                        DockerContainer container, bool addTimeStamp)
{
    Pending pending;
    ErrorCode result;
    {
        QMutexLocker lock(&m_mutex);
        result = renameClientLocked(serverId, row, userName, container, addTimeStamp, pending);
    }
    emitAll(pending);
    return result;
}

// Expects m_mutex to be held, and row to come from the table now loaded. It does not reload, since
// that could change which client the number stands for.
ErrorCode UsersController::renameClientLocked(const QString &serverId, int row,
                                              const QString &userName, DockerContainer container,
                                              bool addTimeStamp, Pending &pending)
{
    if (!rowInTable(row) || !tableBelongsTo(serverId, container))
        return ErrorCode::InternalError;
    SshSession session;
    const auto credentials = adminCredentials(serverId);
    if (!credentials)
        return ErrorCode::InternalError;

    // A copy of the row is edited, so fields other than the name and, if asked for, the date are
    // kept as they were.
    QJsonObject client = m_table.at(row).toObject();
    QJsonObject userData = client.value(configKey::userData).toObject();
    userData.insert(configKey::clientName, userName);
    if (addTimeStamp)
        userData.insert(configKey::creationDate, nowText());
    client.insert(configKey::userData, userData);
    // Kept only once the server has it: a later upload must not carry a
    // name the server refused.
    QJsonArray renamed = m_table;
    renamed.replace(row, client);

    const ErrorCode uploaded = uploadTable(session, container, *credentials, renamed);
    if (uploaded != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to upload the clientsTable file to the server";
        return uploaded;
    }
    m_table = renamed;
    // With a new date more than the name has changed, so the whole table is announced; a plain
    // rename needs just the row and the name.
    if (addTimeStamp)
        pending.append([this, table = m_table] { emit clientsUpdated(table); });
    else
        pending.append([this, row, userName] { emit clientRenamed(row, userName); });
    return ErrorCode::NoError;
}

// Passes m_table by reference, so a successful revocation has already removed the row when this
// returns. The default branch treats the container as WireGuard; both callers turn away other
// types first.
ErrorCode UsersController::revokeRowLocked(const QString &serverId, int row,
                                           DockerContainer container,
                                           const ServerCredentials &credentials)
{
    Q_UNUSED(serverId);
    SshSession session;
    switch (container) {
    case DockerContainer::OpenVpn:
        return revokeOpenVpn(row, container, credentials, &session, m_table);
    case DockerContainer::Xray:
        return revokeXray(row, container, credentials, &session, m_table);
    default:
        return revokeWireGuard(row, container, credentials, &session, m_table);
    }
}

// Revokes by row number in the table already loaded. There is no refresh beforehand, because rows
// might shift and the number would then point to another client.
ErrorCode UsersController::revokeClient(const QString &serverId, int index,
                                        DockerContainer container)
{
    Pending pending;
    ErrorCode result = ErrorCode::NoError;
    {
        QMutexLocker lock(&m_mutex);
        result = [&]() -> ErrorCode {
            if (!rowInTable(index) || !tableBelongsTo(serverId, container))
                return ErrorCode::InternalError;
            // An empty id would match the interface block of a WireGuard
            // configuration, and names no certificate or client elsewhere.
            const QString clientId = rowClientId(m_table, index);
            if (clientId.isEmpty())
                return ErrorCode::InternalError;
            const auto credentials = adminCredentials(serverId);
            if (!credentials)
                return ErrorCode::InternalError;
            if (container != DockerContainer::OpenVpn && container != DockerContainer::Xray &&
                !isWireGuardFamily(container)) {
                usersControllerLogger().error()
                        << "Internal error: received unexpected container type";
                return ErrorCode::InternalError;
            }

            const ErrorCode revoked = revokeRowLocked(serverId, index, container, *credentials);
            // Signals are queued in the order they are delivered: a notice if the administrator's
            // own client was hit, the removed row, the table, the outcome. After a failure just
            // the last two go out, with the table still holding the row. The containment test
            // relies on the empty-id check above, as any text contains the empty string.
            if (revoked == ErrorCode::NoError) {
                const auto admin = m_serversRepository->selfHostedAdminConfig(serverId);
                if (!admin)
                    return ErrorCode::InternalError;
                const QString adminId = admin->containerConfig(container).protocolConfig.clientId();
                if (!adminId.isEmpty() && adminId.contains(clientId))
                    pending.append([this, serverId, container] {
                        emit adminConfigRevoked(serverId, container);
                    });
                pending.append([this, index] { emit clientRevoked(index); });
            }
            pending.append([this, table = m_table] { emit clientsUpdated(table); });
            pending.append([this, revoked] { emit revokeFinished(revoked); });
            return revoked;
        }();
    }
    emitAll(pending);
    return result;
}

// Revokes by the id held in a container configuration. An id says nothing about the row, so the
// table is refreshed first and the row looked up in it.
ErrorCode UsersController::revokeClient(const QString &serverId,
                                        const corvane::ContainerConfig &containerConfig,
                                        DockerContainer container)
{
    Pending pending;
    ErrorCode result = ErrorCode::NoError;
    {
        QMutexLocker lock(&m_mutex);
        result = [&]() -> ErrorCode {
            const auto credentials = adminCredentials(serverId);
            if (!credentials)
                return ErrorCode::InternalError;
            const ErrorCode updated = updateClientsLocked(serverId, container, pending);
            if (updated != ErrorCode::NoError)
                return updated;
            if (container != DockerContainer::OpenVpn && container != DockerContainer::Xray &&
                !isWireGuardFamily(container)) {
                usersControllerLogger().error()
                        << "Internal error: received unexpected container type";
                return ErrorCode::InternalError;
            }
            const int row = clientIndexById(containerConfig.protocolConfig.clientId(), m_table);
            // A client without a row has nothing left to revoke, which counts as success. The
            // empty id is tested separately because the lookup could match a row whose stored id
            // is empty.
            if (row < 0 || containerConfig.protocolConfig.clientId().isEmpty())
                return ErrorCode::NoError;

            const ErrorCode revoked = revokeRowLocked(serverId, row, container, *credentials);
            if (revoked != ErrorCode::NoError)
                return revoked;
            // Here the id came from the given configuration itself, so the notice needs no
            // comparison with the stored one.
            pending.append(
                    [this, serverId, container] { emit adminConfigRevoked(serverId, container); });
            pending.append([this, row] { emit clientRevoked(row); });
            pending.append([this, table = m_table] { emit clientsUpdated(table); });
            return ErrorCode::NoError;
        }();
    }
    emitAll(pending);
    return result;
}

// Revokes the certificate and remakes the revocation list, then removes the row, then ends the
// open session. If the upload of the table fails, the row stays and a repeated attempt gets
// through, since the script accepts a certificate that is already marked as revoked.
ErrorCode UsersController::revokeOpenVpn(int row, DockerContainer container,
                                         const ServerCredentials &credentials, SshSession *session,
                                         QJsonArray &table)
{
    if (row < 0 || row >= table.size())
        return ErrorCode::InternalError;
    // The id came from the server and goes into a shell line.
    const QString clientId = rowClientId(table, row);
    if (!isSafeClientId(clientId)) {
        usersControllerLogger().error()
                << "Refused to revoke a client id of" << int(clientId.size())
                << "characters that is not a plain name";
        return ErrorCode::InternalError;
    }

    QString output;
    ErrorCode error = runScript(
            *session, container, credentials,
            revokeOpenVpnScript.arg(clientId, corvane::OpenVpnCrl::generateCommand(), revokeMarker),
            &output);
    // The script may stop at any && while runScript still reports NoError; the missing marker
    // turns that into an error before the row is touched.
    if (error == ErrorCode::NoError && !hasMarker(output, revokeMarker))
        error = ErrorCode::ServerDockerFailedError;
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to revoke the certificate";
        return error;
    }

    QJsonArray remaining = table;
    remaining.removeAt(row);
    const ErrorCode uploaded = uploadTable(*session, container, credentials, remaining);
    if (uploaded != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to upload the clientsTable file to the server";
        return uploaded;
    }
    table = remaining;

    QString killed;
    // Comes after the new list is made, as a client cut off earlier could connect again with its
    // certificate. The result is not returned: the revocation itself is complete, so a failure
    // here only changes what is logged.
    runScript(*session, container, credentials,
              killOpenVpnSessionScript.arg(QString::number(openVpnManagementPort), clientId),
              &killed);
    // The server answers ERROR with the common name when no such client is connected, which is an
    // ordinary case and not logged. Only a reply with neither text leads to the warning.
    if (killed.contains(QLatin1String("SUCCESS: common name")))
        usersControllerLogger().info() << "the revoked client's open sessions were ended";
    else if (!killed.contains(QLatin1String("ERROR: common name")))
        usersControllerLogger().warning()
                << "the server's management interface did not answer; the revoked "
                   "client's open session ends at its next renegotiation";
    return ErrorCode::NoError;
}

// Goes from the file to the running interface to the table. The file comes first because syncconf
// reads it, and the table last so that a failure at any earlier step leaves the row in place for
// another attempt.
ErrorCode UsersController::revokeWireGuard(int row, DockerContainer container,
                                           const ServerCredentials &credentials,
                                           SshSession *session, QJsonArray &table)
{
    if (row < 0 || row >= table.size())
        return ErrorCode::InternalError;
    const QString clientId = rowClientId(table, row);
    if (clientId.isEmpty())
        return ErrorCode::InternalError;

    const QString path = wireGuardConfigPath(container);
    ErrorCode error = ErrorCode::NoError;
    // The id is not pasted into a shell line in this method; it is just searched for in the text,
    // so the check for a plain name made for OpenVPN is not needed here.
    const QString config = QString::fromUtf8(
            session->getTextFileFromContainer(container, credentials, path, error));
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to get the wg conf file from the server";
        return error;
    }
    // A missing file and a failed read both arrive empty; rewriting from
    // nothing would wipe the interface's keys and every peer.
    if (config.isEmpty()) {
        usersControllerLogger().error() << "Failed to get the wg conf file from the server";
        return ErrorCode::ReadError;
    }

    // A peer already gone from the file (an earlier attempt whose reload
    // failed) leaves the file as it is, and the reload is tried again.
    error = session->uploadTextFileToContainer(container, credentials,
                                               removePeerSection(config, clientId), path,
                                               libssh::ScpOverwriteExisting);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to upload the wg conf file to the server";
        return error;
    }

    // The row goes only once the running interface has dropped the peer:
    // while it stays, the user can try again.
    const QString tool = wireGuardTool(container);
    const QString interface = wireGuardInterface(container);
    QString output;
    error = runScript(*session, container, credentials,
                      syncConfScript.arg(tool, interface, path, syncMarker), &output);
    // Without the marker the interface may still accept the peer although the file no longer lists
    // it, so this is reported as a failed reload.
    if (error == ErrorCode::NoError && !hasMarker(output, syncMarker))
        error = ErrorCode::ServerReloadFailed;
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error()
                << QStringLiteral("Failed to execute command '%1 syncconf %2' on the server")
                           .arg(tool, interface);
        return error;
    }

    // Should this upload fail, the peer is already gone from file and interface; the next attempt
    // finds nothing to cut, reloads again and then removes the row.
    QJsonArray remaining = table;
    remaining.removeAt(row);
    error = uploadTable(*session, container, credentials, remaining);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to upload the clientsTable file to the server";
        return error;
    }
    table = remaining;
    return ErrorCode::NoError;
}

// Takes the client out of the first inbound, restarts the engine and then removes the row. The
// text as downloaded is kept until the end, because it is what gets restored if the engine does
// not come back.
ErrorCode UsersController::revokeXray(int row, DockerContainer container,
                                      const ServerCredentials &credentials, SshSession *session,
                                      QJsonArray &table)
{
    if (row < 0 || row >= table.size())
        return ErrorCode::InternalError;
    const QString clientId = rowClientId(table, row);

    const QString volumeUuid = readXrayVolumeUuid(container, credentials, session);
    // For the volume's own uuid only the table row is removed. The server configuration is left
    // untouched and the engine is not restarted.
    if (!volumeUuid.isEmpty() && volumeUuid == clientId) {
        QJsonArray remaining = table;
        remaining.removeAt(row);
        const ErrorCode uploaded = uploadTable(*session, container, credentials, remaining);
        if (uploaded != ErrorCode::NoError)
            return uploaded;
        table = remaining;
        return ErrorCode::NoError;
    }

    ErrorCode error = ErrorCode::NoError;
    const QByteArray text = session->getTextFileFromContainer(container, credentials,
                                                              xray::serverConfigPath, error);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to get the xray server config file";
        return error;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        usersControllerLogger().error() << "Failed to parse xray server config JSON";
        return ErrorCode::InternalError;
    }
    QJsonObject root = document.object();
    // From here to the clients array each level is checked before anything is written, so a file
    // with an unexpected structure is left as it is.
    if (!root.contains(xray::inbounds)) {
        usersControllerLogger().error() << "Missing inbounds in xray config";
        return ErrorCode::InternalError;
    }
    QJsonArray inbounds = root.value(xray::inbounds).toArray();
    if (inbounds.isEmpty()) {
        usersControllerLogger().error() << "Empty inbounds array in xray config";
        return ErrorCode::InternalError;
    }
    QJsonObject inbound = inbounds.first().toObject();
    if (!inbound.contains(xray::settings)) {
        usersControllerLogger().error() << "Missing settings in xray inbound config";
        return ErrorCode::InternalError;
    }
    QJsonObject settings = inbound.value(xray::settings).toObject();
    if (!settings.contains(xray::clients)) {
        usersControllerLogger().error() << "Missing clients in xray settings";
        return ErrorCode::InternalError;
    }
    QJsonArray clients = settings.value(xray::clients).toArray();
    if (clients.isEmpty()) {
        usersControllerLogger().error() << "Empty clients array in xray config";
        return ErrorCode::InternalError;
    }

    // Removes the first entry with this id and stops. An entry without an id is not compared, as
    // it would read as an empty string. If no entry matches, the steps below still run and the row
    // is removed.
    for (qsizetype i = 0; i < clients.size(); ++i) {
        const QJsonObject client = clients.at(i).toObject();
        if (client.contains(xray::id) && client.value(xray::id).toString() == clientId) {
            clients.removeAt(i);
            break;
        }
    }
    // Each level was a copy, so the change is carried back from the inside out: clients into
    // settings, settings into the inbound, the inbound into the array, the array into the root.
    // Leaving one out would upload the old client list. Other inbounds and keys not touched here
    // are kept.
    settings.insert(xray::clients, clients);
    inbound.insert(xray::settings, settings);
    inbounds.replace(0, inbound);
    root.insert(xray::inbounds, inbounds);

    // Written from the parsed document, so values survive but the layout and order of keys may
    // differ from the downloaded text.
    error = session->uploadTextFileToContainer(
            container, credentials, QString::fromUtf8(QJsonDocument(root).toJson()),
            xray::serverConfigPath, libssh::ScpOverwriteExisting);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to upload updated xray config";
        return error;
    }

    // The engine reads its file only when it starts: until the restart went
    // through and it serves, the client can still connect and its row
    // stays. An engine that does not come back gets the file it served from.
    error = corvane::ServiceCheck::restartAndCheck(*session, credentials, container);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to restart xray container";
        // The || chain stops at the first failure: the restart is tried only if the old text could
        // be uploaded. A successful restore still returns the first error, because the client has
        // not been revoked and its row has to stay.
        if (session->uploadTextFileToContainer(
                    container, credentials, QString::fromUtf8(text), xray::serverConfigPath,
                    libssh::ScpOverwriteExisting) != ErrorCode::NoError ||
            corvane::ServiceCheck::restartAndCheck(*session, credentials, container) !=
                    ErrorCode::NoError)
            usersControllerLogger().error() << "The previous xray server file could not be "
                                               "restored and served";
        return error;
    }

    // The engine is already serving without the client at this point. A failed upload is returned
    // as an error, and the row then remains in the table both in memory and on the server.
    QJsonArray remaining = table;
    remaining.removeAt(row);
    error = uploadTable(*session, container, credentials, remaining);
    if (error != ErrorCode::NoError) {
        usersControllerLogger().error() << "Failed to upload the clientsTable file";
        return error;
    }
    table = remaining;
    return ErrorCode::NoError;
}
