/*
 * Drives UsersController against a fake Docker host that is reached over SSH, and calls its static
 * helpers with plain text and JSON. A server test writes its files into the container's folder on
 * the host, lets the controller load the client table with updateClients, then renames, appends or
 * revokes and compares files, command log and signals. Row numbers refer to the table loaded last,
 * so loading comes first. One server and one repository entry are shared by the class, so tests
 * empty their container before they fill it.
 */
#include "../support/testports.h"
#include "server/userscontroller.h"

#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "openvpnpeer.h"
#include "server/openvpncrl.h"
#include "server/scriptregistry.h"
#include "server/sshclient.h"
#include "settings/secureserversrepository.h"
#include "sshtestserver.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <sys/stat.h>

#include <chrono>
#include <memory>

using corvane::DockerContainer;
using corvane::ErrorCode;
using WgShowData = UsersController::WgShowData;
namespace configKey = corvane::configKey;
using namespace std::chrono_literals;

namespace {

// The fake docker, with an engine started in the container after each
// restart: the test containers have no start script of their own, and the
// program looks for the engine once it restarted the container.
const QByteArray kEngineAfterRestart = R"SH(#!/bin/sh
real="$(dirname "$0")/../libexec/docker"
"$real" "$@" || exit
[ "$1" = restart ] || exit 0
exec "$real" exec -d "$2" /usr/local/lib/sshtestshims/libexec/engine/xray 600
)SH";

// What `wg show all` prints for an interface with three peers: one with
// every line, one that never shook hands, one with a plural-unit handshake.
const QString showFixture =
        QStringLiteral("interface: wg0\n"
                       "  public key: SERVERKEY=\n"
                       "  private key: (hidden)\n"
                       "  listening port: 51820\n"
                       "\n"
                       "peer: AAAA=\n"
                       "  preshared key: (hidden)\n"
                       "  endpoint: 192.0.2.7:40000\n"
                       "  allowed ips: 10.8.1.2/32\n"
                       "  latest handshake: 1 minute, 2 seconds ago\n"
                       "  transfer: 1.54 MiB received, 12.04 MiB sent\n"
                       "\n"
                       "peer: BBBB=\n"
                       "  allowed ips: 10.8.1.3/32, fd00::3/128\n"
                       "\n"
                       "peer: CCCC=\n"
                       "  allowed ips: (none)\n"
                       "  latest handshake: 1 day, 2 hours, 3 minutes, 4 seconds ago\n"
                       "  transfer: 92 B received, 1.10 KiB sent\n");

// Flattens the parsed peers to one line each, in the order key, handshake, received, sent, allowed
// addresses, so a whole result compares as one string. A missing figure leaves its place empty:
// "BBBB=||||" and then the addresses is a peer without handshake and transfer.
QString describe(const QList<WgShowData> &peers)
{
    QStringList lines;
    for (const WgShowData &p : peers)
        lines << QStringList{ p.peerKey, p.handshakeText, p.receivedText, p.sentText,
                              p.allowedIpsText }
                         .join(QLatin1Char('|'));
    return lines.join(QLatin1Char('\n'));
}

QJsonObject row(const QString &id, const QJsonObject &userData)
{
    return QJsonObject{ { configKey::clientId, id }, { configKey::userData, userData } };
}

// A row with nothing but the name, which is also the form the controller writes for a client it
// lists by itself. Compared with such a row, a creation date or a traffic figure in the file would
// show up as a difference.
QJsonObject named(const QString &id, const QString &name)
{
    return row(id, QJsonObject{ { configKey::clientName, name } });
}

// Reduces a table to "id=name" strings. WireGuard keys end in an equals sign themselves, so the
// client KEY1= with the name Client 0 reads "KEY1==Client 0". An entry that is no object, or has
// neither member, comes out as a lone "=".
QStringList namesOf(const QJsonArray &table)
{
    QStringList names;
    for (const QJsonValue &value : table) {
        const QJsonObject object = value.toObject();
        names << object.value(configKey::clientId).toString() + QLatin1Char('=') +
                        object.value(configKey::userData)
                                .toObject()
                                .value(configKey::clientName)
                                .toString();
    }
    return names;
}

// Gives an empty string when wg cannot be run. The caller does not test the private keys; it tests
// the public keys made from them.
QString wgGenKey()
{
    QProcess process;
    process.start(QStringLiteral("wg"), { QStringLiteral("genkey") });
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString wgPubKey(const QString &privateKey)
{
    QProcess process;
    process.start(QStringLiteral("wg"), { QStringLiteral("pubkey") });
    process.waitForStarted(10000);
    process.write(privateKey.toUtf8() + '\n');
    // wg pubkey reads the key from its standard input. Closing the channel gives it the end of the
    // input, without which the wait below could run into its ten seconds.
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Every signal of the controller, in order, with the thread it came from.
struct Recorder
{
    struct Event
    {
        QString name;
        QVariant value;
        // Only compared with other thread pointers. A pool thread may have ended by the time a
        // test looks at the event, so the pointer must not be followed.
        QThread *thread = nullptr;
    };
    // Guards events: revocations run on a pool thread and append there while the test's own thread
    // reads.
    QMutex mutex;
    QList<Event> events;

    // The connections have the controller as their context and hold a pointer to this recorder, so
    // they last as long as the controller. Nothing may be emitted once the recorder is gone.
    explicit Recorder(UsersController *controller)
    {
        // Runs in the thread that emits, so currentThread names the thread the signal came from.
        // That holds only because the connections are direct; a queued one would run later, in the
        // thread the controller lives in.
        const auto add = [this](const QString &name, const QVariant &value) {
            QMutexLocker lock(&mutex);
            events.append({ name, value, QThread::currentThread() });
        };
        QObject::connect(
                controller, &UsersController::clientsUpdated, controller,
                [add](const QJsonArray &t) {
                    // Kept as a variant list so that one event type can carry each signal's value;
                    // lastTable turns it back into a JSON array.
                    add(QStringLiteral("clientsUpdated"), t.toVariantList());
                },
                Qt::DirectConnection);
        QObject::connect(
                controller, &UsersController::clientAdded, controller,
                [add](const QJsonObject &o) {
                    add(QStringLiteral("clientAdded"), o.toVariantMap());
                },
                Qt::DirectConnection);
        QObject::connect(
                controller, &UsersController::clientRenamed, controller,
                [add](int r, const QString &n) {
                    // Row and name in one string: renaming row 1 to New is noted as "1:New".
                    add(QStringLiteral("clientRenamed"), QStringLiteral("%1:%2").arg(r).arg(n));
                },
                Qt::DirectConnection);
        QObject::connect(
                controller, &UsersController::clientRevoked, controller,
                [add](int r) { add(QStringLiteral("clientRevoked"), r); }, Qt::DirectConnection);
        QObject::connect(
                controller, &UsersController::revokeFinished, controller,
                [add](ErrorCode e) { add(QStringLiteral("revokeFinished"), int(e)); },
                Qt::DirectConnection);
        QObject::connect(
                controller, &UsersController::adminConfigRevoked, controller,
                [add](const QString &, DockerContainer c) {
                    // Only the container is kept. The tests use a single stored server, so its id
                    // would add nothing.
                    add(QStringLiteral("adminConfigRevoked"), int(c));
                },
                Qt::DirectConnection);
    }
    QStringList names()
    {
        QMutexLocker lock(&mutex);
        QStringList list;
        for (const Event &e : std::as_const(events))
            list << e.name;
        // A copy made under the lock, so the caller can compare it at leisure while another thread
        // goes on appending.
        return list;
    }
    Event at(int i)
    {
        QMutexLocker lock(&mutex);
        // The index must exist, which is why tests compare names() or wait for the operation to
        // finish before they ask for an event by number.
        return events.at(i);
    }
    // The rows of the last clientsUpdated.
    QJsonArray lastTable()
    {
        QMutexLocker lock(&mutex);
        // Searched from the end, since one operation can publish the table more than once. Without
        // such a signal the result is an empty array, the same as for a published empty table; a
        // test that needs the difference looks at names() too.
        for (qsizetype i = events.size() - 1; i >= 0; --i) {
            if (events.at(i).name == QLatin1String("clientsUpdated"))
                return QJsonArray::fromVariantList(events.at(i).value.toList());
        }
        return {};
    }
};

} // namespace

class TestUsersController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
    QTemporaryDir m_dir;
    // Declared before m_repo, which is given the plain pointer: members are destroyed in reverse
    // order, so the repository goes before the settings it was built on.
    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureServersRepository> m_repo;
    // Empty until the first setAdminClient has stored the server. Later calls edit the entry under
    // this same id, so controllers in different tests find it at the same place.
    QString m_serverId;

    static QString dockerName(DockerContainer c)
    {
        return corvane::ContainerUtils::containerToString(c);
    }

    // A fake container of the kind, emptied of what an earlier test left.
    // A failure is printed: the callers only verify the result.
    bool freshContainer(DockerContainer c, QString *why = nullptr)
    {
        // Containers are made once per kind and used again by later tests; only the content of the
        // program's folder is thrown away. What a test changes elsewhere in the container, such as
        // a program under /usr/local/sbin, it has to undo itself.
        const QString name = dockerName(c);
        QString failure;
        if (!m_server->containerRunning(name)) {
            // The image's environment matters for OpenVPN (easy-rsa in batch
            // mode on PATH); the others need none.
            const QString dockerfile = c == DockerContainer::OpenVpn
                    ? corvane::scriptData(corvane::ProtocolScriptType::Dockerfile, c)
                    : QString();
            if (!m_server->createContainer(name, dockerfile))
                failure = QStringLiteral("no %1 container: %2").arg(name, m_server->errorString());
        }
        // Stays -1 if the command never gave a status, which then counts as a failure like a
        // status other than 0.
        int status = -1;
        if (failure.isEmpty()) {
            const QString output = m_server->runInContainer(
                    name, QStringLiteral("rm -rf /opt/corvane/*"), &status, true);
            if (status != 0)
                failure = QStringLiteral("emptying /opt/corvane of %1 failed (status %2): %3 %4")
                                  .arg(name)
                                  .arg(status)
                                  .arg(output, m_server->errorString());
        }
        if (failure.isEmpty())
            return true;
        // Printed here because most callers pass no why; those that do get the same text as well.
        qWarning().noquote() << failure;
        if (why)
            *why = failure;
        return false;
    }

    QString hostPath(DockerContainer c, const QString &containerPath) const
    {
        // The container's folder is reached directly on the host, under a changed name:
        // /opt/corvane/xray/server.json becomes /opt-corvane/xray/server.json below the
        // container's folder. A path without that prefix is appended as it is.
        QString relative = containerPath;
        relative.replace(QLatin1String("/opt/corvane/"), QLatin1String("/opt-corvane/"));
        return m_server->containerFolder(dockerName(c)) + relative;
    }

    // Writes on the host's side, without SSH, so preparing a file this way leaves no entry in the
    // command log. Folders on the way are made, and an older file is replaced whole.
    bool put(DockerContainer c, const QString &path, const QByteArray &bytes)
    {
        const QString file = hostPath(c, path);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    QByteArray get(DockerContainer c, const QString &path) const
    {
        QFile f(hostPath(c, path));
        // A file that cannot be opened gives "<missing>" and not an empty text, so a test can tell
        // a file that was never written from one written empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static QString tablePath(DockerContainer c) { return UsersController::clientsTablePath(c); }

    bool putTable(DockerContainer c, const QJsonArray &table)
    {
        return put(c, tablePath(c), QJsonDocument(table).toJson());
    }

    QJsonArray fileTable(DockerContainer c) const
    {
        // A missing file, a damaged one and an empty list look alike here. Tests that care which
        // of them it is compare the bytes from get instead.
        return QJsonDocument::fromJson(get(c, tablePath(c))).array();
    }

    // Counts the commands that contain the text, not how often it occurs in them. "scp " stands
    // for an upload in these tests and " show " for asking the interface for its figures.
    int countCommands(const QString &part) const
    {
        int n = 0;
        const QStringList log = m_server->commandLog();
        for (const QString &command : log)
            n += command.contains(part) ? 1 : 0;
        return n;
    }

    // The stored admin entry, with an issued client of id for container.
    void setAdminClient(DockerContainer container, const QString &clientId)
    {
        corvane::SelfHostedAdminServerConfig config;
        config.hostName = m_server->host();
        config.userName = m_server->keyUser();
        // The login is by key, and the private key goes into the password field of the stored
        // entry.
        config.password = m_key.privateKey;
        config.port = m_server->port();
        config.description = QStringLiteral("test server");
        // With None the entry holds no container at all. Tests that gave the administrator a
        // client of his own call it this way at their end, so the next test does not meet that
        // client.
        if (container != DockerContainer::None) {
            corvane::ProtocolConfig protocol;
            if (container == DockerContainer::OpenVpn) {
                corvane::OpenVpnProtocolConfig p;
                corvane::OpenVpnClientConfig client;
                client.clientId = clientId;
                p.clientConfig = client;
                protocol = p;
            } else {
                corvane::WireGuardProtocolConfig p;
                corvane::WireGuardClientConfig client;
                client.clientId = clientId;
                // The client's id and its public key are set to the same text, so a match by
                // either finds this client.
                client.clientPubKey = clientId;
                p.setClientConfig(client);
                protocol = p;
            }
            config.containers.insert(container, corvane::ContainerConfig{ container, protocol });
        }
        // The first call adds the server and notes its id; from then on the whole entry is
        // replaced. Containers set by an earlier call are gone after the next one, because the
        // configuration is built from nothing each time.
        if (m_serverId.isEmpty())
            m_serverId = m_repo->addServer(QString(), config.toJson(),
                                           serverConfigUtils::SelfHostedAdmin)
                                 .id;
        else
            m_repo->editServer(m_serverId, config.toJson(), serverConfigUtils::SelfHostedAdmin);
    }

    // Peers get host numbers counting up from 2, as 1 belongs to the interface: the keys KEY1= and
    // KEY2= get 2 and 3. The keys are not real WireGuard keys, so this text serves for reading and
    // rewriting the file and not for starting an interface.
    static QByteArray wgConfig(const QStringList &peerKeys)
    {
        QByteArray text = "[Interface]\nPrivateKey = SERVERPRIVATE=\nAddress = 10.8.1.1/24\n"
                          "ListenPort = 51820\n";
        int host = 2;
        for (const QString &key : peerKeys)
            text += "\n[Peer]\nPublicKey = " + key.toUtf8() +
                    "\nPresharedKey = PSK=\nAllowedIPs = 10.8.1." + QByteArray::number(host++) +
                    "/32\n";
        return text;
    }

    // Starts wireguard-go for wg0 as the container's start script does and
    // a second interface in the same container that shakes hands with it.
    bool startRealInterface(const QString &serverPrivate, const QString &clientPrivate,
                            const QString &serverPublic, QString *why);
    // The pointer must not be null: a failing step writes its report through it without asking.
    bool makeOpenVpnPki(QString *why);

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void parseWgShow_data();
    void parseWgShow();
    void mergeWgShowData();
    void migration_data();
    void migration();
    void removePeerSection_data();
    void removePeerSection();
    void safeClientIds_data();
    void safeClientIds();
    void tableLookups();

    void listsPeersOfNewContainer_data();
    void listsPeersOfNewContainer();
    void filledTableIsPublishedWithoutListingOrUpload();
    void oldFormatIsMigratedThenListed();
    void damagedTableIsKeptBeforeItIsListedAnew_data();
    void damagedTableIsKeptBeforeItIsListedAnew();
    void openVpnRevocationIsEnforced();
    void crlNextUpdate_data();
    void crlNextUpdate();
    void openVpnListIsRenewedBeforeItEnds_data();
    void openVpnListIsRenewedBeforeItEnds();
    void openVpnListing();
    void xrayListingSkipsVolumeIdentity();
    void xrayWithoutInboundsFails();
    void failedListingLeavesNoRowToActOn();
    void notAnAdminServer();

    void appendNewClient();
    void appendExistingClientRenames();
    void appendXrayVolumeIdentityChangesNothing();
    void renameClient();
    void refusedRenameIsNotCarriedByTheNext();
    void rowOperationsRefused();
    void wireGuardRevocationRewritesOnlyItsBlock();
    void wireGuardEmptyServerFileIsNeverRewritten();
    void revokeByConfigurationNotInTable();
    void xrayRevocation();
    void xrayRevocationRestartRefused();
    void openVpnRevocation();
    void realInterfaceFiguresAndRevocation();
};

void TestUsersController::initTestCase()
{
    // Moves the standard locations to Qt's test folders, so that the run does not work in the
    // user's own. It has to come before the settings object is made.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The server's host key is recorded in the temporary folder and so does not reach the known
    // hosts of the user who runs the tests.
    libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath("known_hosts"));
    libssh::Client::setTimeoutForTests(60s);
    SshTestServer::Options options;
    // No users with a password and none for root: the key generated below is the only login this
    // test sets up, and it belongs to keyUser.
    options.users.clear();
    options.rootPassword = false;
    options.shims = { QStringLiteral("sudo"), QStringLiteral("docker"), QStringLiteral("cwg") };
    m_server = std::make_unique<SshTestServer>(options);
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
    QVERIFY(!m_key.privateKey.isEmpty());
    m_settings = std::make_unique<SecureQSettings>(QStringLiteral("UsersControllerTests"),
                                                   QStringLiteral("tst_userscontroller"));
    m_repo = std::make_unique<SecureServersRepository>(m_settings.get());
    // Needs the running server and its key, since host, port and login are copied from them. The
    // check below makes sure that the repository reads the entry back as an administrator's one,
    // without which updateClients would fail early.
    setAdminClient(DockerContainer::None, QString());
    QVERIFY(m_repo->selfHostedAdminConfig(m_serverId).has_value());
}

void TestUsersController::init()
{
    // Runs before each test and data row. A test clears the log again where its own preparation
    // has sent commands before the part it counts.
    if (m_server)
        m_server->clearCommandLog();
}

void TestUsersController::cleanupTestCase()
{
    // The server goes first, while the client settings of the tests still hold. Those are set
    // through static calls and would outlast this class, so they are put back here.
    m_server.reset();
    libssh::Client::setKnownHostsFilePathForTests(QString());
    libssh::Client::setTimeoutForTests(0ms);
}

// --- pure parts ----------------------------------------------------------------

void TestUsersController::parseWgShow_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fixture") << showFixture
                             << "AAAA=|1m, 2s ago|12.04 MiB|1.54 MiB|10.8.1.2/32\n"
                                "BBBB=||||10.8.1.3/32, fd00::3/128\n"
                                "CCCC=|1d, 2h, 3m, 4s ago|1.10 KiB|92 B|(none)";
    QTest::newRow("interface only") << "interface: wg0\n  listening port: 1\n"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
    // "days" has to be shortened before "day", or an s would be left behind the d. 3 days, 1 hour,
    // 1 second ago becomes 3d, 1h, 1s ago.
    QTest::newRow("plural days before singular")
            << "peer: K\n latest handshake: 3 days, 1 hour, 1 second ago"
            << "K|3d, 1h, 1s ago|||";
    // The transfer line must have exactly two parts. With three it is left out, but the peer is
    // kept and the lines after it are still read.
    QTest::newRow("transfer of three parts is skipped")
            << "peer: K\n transfer: 1 B received, 2 B sent, 3 B lost\n allowed ips: 10.0.0.2/32"
            << "K||||10.0.0.2/32";
    // The place in the line decides, not the words: the first amount is the server's received one,
    // the second its sent one. Blanks round the comma and the carriage return are trimmed off.
    QTest::newRow("transfer without the words") << "peer: K\r\n  transfer: 5 KiB ,7 KiB\r\n"
                                                << "K||7 KiB|5 KiB|";
    QTest::newRow("lines before the first peer are ignored") << "allowed ips: 1.1.1.1/32\npeer: K\n"
                                                             << "K||||";
}

void TestUsersController::parseWgShow()
{
    QFETCH(QString, output);
    QFETCH(QString, expected);
    QCOMPARE(describe(UsersController::parseWgShow(output, QStringLiteral("wg"))), expected);
}

void TestUsersController::mergeWgShowData()
{
    const QJsonObject stored{ { configKey::clientName, "Alice" },
                              { configKey::latestHandshake, "9h ago" },
                              { configKey::dataSent, "1 B" } };
    // The table holds a plain string, two rows with the same key and one more peer. Merging must
    // step over the string and leave the number and order of the entries alone, as rows are
    // addressed by their place.
    QJsonArray table{ QStringLiteral("not a row"), row("AAAA=", stored), named("AAAA=", "Twin"),
                      named("BBBB=", "Bob") };
    // The added peer ZZZZ= has no row in the table. Its figures are dropped and no row is made for
    // it, so the size stays 4.
    UsersController::mergeWgShowData(
            table,
            UsersController::parseWgShow(showFixture + "\npeer: ZZZZ=\n allowed ips: x\n",
                                         QStringLiteral("wg")));
    QCOMPARE(table.size(), 4);
    QCOMPARE(table.at(0).toString(), QStringLiteral("not a row"));
    // The first row of the key gets the figures; the twin keeps its own.
    const QJsonObject alice = table.at(1).toObject().value(configKey::userData).toObject();
    QCOMPARE(alice.value(configKey::clientName).toString(), QStringLiteral("Alice"));
    QCOMPARE(alice.value(configKey::latestHandshake).toString(), QStringLiteral("1m, 2s ago"));
    // The figures change sides: wg prints what the server received and sent, and the table tells
    // it from the client's view. The server's 12.04 MiB sent are the client's received ones, and
    // its 1.54 MiB received are the client's sent ones.
    QCOMPARE(alice.value(configKey::dataReceived).toString(), QStringLiteral("12.04 MiB"));
    QCOMPARE(alice.value(configKey::dataSent).toString(), QStringLiteral("1.54 MiB"));
    QCOMPARE(alice.value(configKey::allowedIps).toString(), QStringLiteral("10.8.1.2/32"));
    QCOMPARE(table.at(2).toObject(), named("AAAA=", "Twin"));
    // A peer without handshake or transfer keeps nothing but its address.
    const QJsonObject bob = table.at(3).toObject().value(configKey::userData).toObject();
    // keys() comes sorted, so this list is complete: no empty handshake or traffic members are
    // written for a peer that has none.
    QCOMPARE(bob.keys(), (QStringList{ "allowed_ips", "clientName" }));

    // A peer without a handshake line keeps the stored handshake.
    QJsonArray again{ row("K", stored) };
    UsersController::mergeWgShowData(
            again,
            UsersController::parseWgShow("peer: K\n transfer: 2 B received, 3 B sent\n",
                                         QStringLiteral("wg")));
    const QJsonObject kept = again.at(0).toObject().value(configKey::userData).toObject();
    QCOMPARE(kept.value(configKey::latestHandshake).toString(), QStringLiteral("9h ago"));
    // The 2 B that wg calls received replace the stored 1 B of sent data, while the handshake, for
    // which there is no new text, stays.
    QCOMPARE(kept.value(configKey::dataSent).toString(), QStringLiteral("2 B"));
}

void TestUsersController::migration_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");
    // The text names b before a, but QJsonObject sorts its keys, so the rows come out as a, b, c.
    // The member x is lost, and c, which has no name, still gets a row.
    QTest::newRow("members in key order, only the name carried")
            << QByteArray(R"({"b":{"clientName":"Bob","x":1},"a":{"clientName":"Al"},"c":{}})")
            << QStringList{ "a=Al", "b=Bob", "c=" };
    QTest::newRow("array") << QByteArray("[]") << QStringList{};
    QTest::newRow("not JSON") << QByteArray("{nope") << QStringList{};
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void TestUsersController::migration()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    QJsonArray table;
    UsersController::migration(text, table);
    QCOMPARE(namesOf(table), rows);
    // namesOf shows a missing name and an empty one alike, so the last row, c, is checked for
    // having no name member at all. The other data rows give no table and skip this.
    if (!table.isEmpty()) {
        const QJsonObject last = table.last().toObject().value(configKey::userData).toObject();
        QVERIFY(!last.contains(configKey::clientName));
    }
}

void TestUsersController::removePeerSection_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    // Each piece but the last ends in a blank line that belongs to it. Taking a block out
    // therefore joins its neighbours without a gap, and the expected text is simply the remaining
    // pieces put together.
    const QString iface = QStringLiteral("[Interface]\nPrivateKey = S=\nListenPort = 1\n\n");
    const QString a = QStringLiteral("[Peer]\nPublicKey = A=\nAllowedIPs = 10.0.0.2/32\n\n");
    const QString b = QStringLiteral("[Peer]\nPublicKey = B=\nAllowedIPs = 10.0.0.3/32\n\n");
    const QString c = QStringLiteral("[Peer]\nPublicKey = C=\nAllowedIPs = 10.0.0.4/32\n");
    QTest::newRow("second of three") << iface + a + b + c << "B=" << iface + a + c;
    QTest::newRow("last") << iface + a + b + c << "C=" << iface + a + b;
    QTest::newRow("none matches") << iface + a << "Z=" << iface + a;
    // Text before the first section is no block and is handed back as it was, although the file
    // had been edited by hand.
    QTest::newRow("leading text survives") << "# written by hand\n" + iface + a << "A="
                                           << "# written by hand\n" + iface;
    // The endpoint has a bracket in the middle of its line. If the file were cut at each bracket
    // and not only where a section starts, this block would fall into two pieces.
    const QString v6 = QStringLiteral("[Peer]\nPublicKey = V=\nEndpoint = [2001:db8::1]:51820\n\n");
    QTest::newRow("bracket inside a value does not cut a block")
            << iface + v6 + a << "A=" << iface + v6;
    // With the same key in two blocks one call takes only the first, so the second is still there
    // afterwards.
    QTest::newRow("first block of the key only") << iface + a + a << "A=" << iface + a;
}

void TestUsersController::removePeerSection()
{
    QFETCH(QString, config);
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QCOMPARE(UsersController::removePeerSection(config, id), expected);
}

void TestUsersController::safeClientIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("safe");
    QTest::newRow("listed name") << "alice" << true;
    QTest::newRow("random id") << "Xk3_9a.b-c" << true;
    QTest::newRow("empty") << "" << false;
    // A name that starts with a dash would be read as an option by the command it is passed to.
    QTest::newRow("leading dash") << "-rf" << false;
    QTest::newRow("leading dot") << ".hidden" << false;
    QTest::newRow("semicolon") << "a;reboot" << false;
    QTest::newRow("quote") << "a'b" << false;
    QTest::newRow("substitution") << "$(id)" << false;
    QTest::newRow("blank") << "a b" << false;
    QTest::newRow("slash") << "../x" << false;
    QTest::newRow("line break") << "a\nb" << false;
    // The text has the form of a WireGuard key. The check is therefore one for names that go into
    // a shell command, as in the OpenVPN revocation, and cannot be asked of the ids of each
    // container kind.
    QTest::newRow("base64 key") << "ab+c/d=" << false;
}

void TestUsersController::safeClientIds()
{
    QFETCH(QString, id);
    QFETCH(bool, safe);
    QCOMPARE(UsersController::isSafeClientId(id), safe);
}

void TestUsersController::tableLookups()
{
    // Indexes count each entry, rows or not: 5 is at 0, the first a at 1, the object without an id
    // at 2, b at 3 and the second a at 4.
    QJsonArray table{ 5, named("a", "1"), QJsonObject{ { "other", "b" } }, named("b", "2"),
                      named("a", "3") };
    QCOMPARE(UsersController::clientIndexById("a", table), 1);
    QCOMPARE(UsersController::clientIndexById("b", table), 3);
    QCOMPARE(UsersController::clientIndexById("A", table), -1);
    QVERIFY(UsersController::isClientExists("b", table));
    // An empty id is never found, although the entry at 2 has no id and would read as empty.
    QVERIFY(!UsersController::isClientExists("", table));
    QCOMPARE(UsersController::stripXrayVolumeUuidFromTable(table, QString()), 0);
    // Both rows with the id a go, not only the first. The number, the object without an id and b
    // are left, which makes three.
    QCOMPARE(UsersController::stripXrayVolumeUuidFromTable(table, "a"), 2);
    QCOMPARE(table.size(), 3);
    // Cwg2 keeps its table in the folder cwg, without the digit of its own name.
    QCOMPARE(UsersController::clientsTablePath(DockerContainer::Cwg2),
             QStringLiteral("/opt/corvane/cwg/clientsTable"));
}

// --- reading ---------------------------------------------------------------------

void TestUsersController::listsPeersOfNewContainer_data()
{
    QTest::addColumn<DockerContainer>("container");
    QTest::addColumn<QString>("configPath");
    QTest::addColumn<QString>("tool");
    QTest::newRow("wireguard") << DockerContainer::WireGuard << "/opt/corvane/wireguard/wg0.conf"
                               << "wg show all";
    // Both cwg kinds use the same folder but differ in the file name and in the tool that shows
    // the interface, so mixing them up would fail one of these rows.
    QTest::newRow("cwg legacy") << DockerContainer::Cwg << "/opt/corvane/cwg/wg0.conf"
                                << "wg show all";
    QTest::newRow("cwg") << DockerContainer::Cwg2 << "/opt/corvane/cwg/cwg0.conf"
                         << "cwg show all";
}

void TestUsersController::listsPeersOfNewContainer()
{
    QFETCH(DockerContainer, container);
    QFETCH(QString, configPath);
    QFETCH(QString, tool);
    QVERIFY(freshContainer(container));
    QByteArray config = wgConfig({ "KEY1=", "KEY2=" });
    // The key line has no blanks round its equals sign. Such a line is not taken for a client, so
    // only KEY1= and KEY2= are expected below.
    config += "\n[Peer]\nPublicKey=GLUED=\n";
    QVERIFY(put(container, configPath, config));
    m_server->clearCommandLog();

    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    QCOMPARE(controller.updateClients(m_serverId, container), ErrorCode::NoError);
    QCOMPARE(recorder.names(), QStringList{ "clientsUpdated" });
    const QStringList expected{ "KEY1==Client 0", "KEY2==Client 1" };
    QCOMPARE(namesOf(recorder.lastTable()), expected);
    QCOMPARE(namesOf(fileTable(container)), expected);
    // Written in the program's own indented form, rows holding only the name.
    QCOMPARE(get(container, tablePath(container)),
             QJsonDocument(recorder.lastTable()).toJson(QJsonDocument::Indented));
    // The tool is asked for figures although no interface runs here. Its failure is no error of
    // updateClients; the rows simply have no figures.
    QCOMPARE(countCommands(tool), 1);

    // An empty server gives an empty table file.
    QVERIFY(freshContainer(container));
    QVERIFY(put(container, configPath, wgConfig({})));
    QCOMPARE(controller.updateClients(m_serverId, container), ErrorCode::NoError);
    // The bytes of an empty array in Qt's indented form. The file is written even though there is
    // nothing to list.
    QCOMPARE(get(container, tablePath(container)), QByteArray("[\n]\n"));
}

void TestUsersController::filledTableIsPublishedWithoutListingOrUpload()
{
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    QVERIFY(put(c, "/opt/corvane/wireguard/wg0.conf", wgConfig({ "KEY1=", "KEY2=" })));
    // Only one of the server's two peers has a row. A table that has rows is taken as it stands
    // and is not filled up with KEY1=.
    const QJsonArray table{ named("KEY2=", "Only") };
    QVERIFY(putTable(c, table));
    m_server->clearCommandLog();

    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    QCOMPARE(recorder.lastTable(), table);
    // Two channels: the table read and the show; nothing uploaded.
    const QStringList log = m_server->commandLog();
    QCOMPARE(log.size(), 2);
    QCOMPARE(countCommands(QStringLiteral("scp ")), 0);
    QCOMPARE(fileTable(c), table);
}

void TestUsersController::oldFormatIsMigratedThenListed()
{
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    // The peer called a is also in the old table. It is not listed a second time, and the numbers
    // of the new names count only the clients that are added: KEY1= gets Client 0 and KEY2= Client
    // 1.
    QVERIFY(put(c, "/opt/corvane/wireguard/wg0.conf", wgConfig({ "a", "KEY1=", "KEY2=" })));
    QVERIFY(put(c, tablePath(c),
                R"({"b":{"clientName":"Bee"},"a":{"clientName":"Ay","creationDate":"x"}})"));
    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    const QStringList expected{ "a=Ay", "b=Bee", "KEY1==Client 0", "KEY2==Client 1" };
    QCOMPARE(namesOf(fileTable(c)), expected);
    // Only the name is carried over: the creation date of the old row does not reach the new file.
    QCOMPARE(fileTable(c).at(0).toObject().value(configKey::userData).toObject().keys(),
             QStringList{ "clientName" });
}

void TestUsersController::damagedTableIsKeptBeforeItIsListedAnew_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("damaged");
    // The cut text still shows the name Named for KEY1=. The new table calls that client Client 0,
    // so the copy is the only place where the name survives.
    QTest::newRow("cut inside a row")
            << QByteArray(R"([{"clientId":"KEY1=","userData":{"clientName":"Named"}},{"cli)")
            << true;
    QTest::newRow("not JSON") << QByteArray("clients: Named\n") << true;
    QTest::newRow("a number") << QByteArray("42\n") << true;
    // An empty list and a blank file hold no name that could be lost, so the clients are listed
    // anew without a copy.
    QTest::newRow("empty list") << QByteArray("[]\n") << false;
    QTest::newRow("blank") << QByteArray("\n") << false;
}

// A table the program cannot read still holds the names the user gave: it
// is listed anew from the server's peers only once its text is kept beside it.
void TestUsersController::damagedTableIsKeptBeforeItIsListedAnew()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, damaged);
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    QVERIFY(put(c, "/opt/corvane/wireguard/wg0.conf", wgConfig({ "KEY1=", "KEY2=" })));
    QVERIFY(put(c, tablePath(c), stored));

    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "KEY1==Client 0", "KEY2==Client 1" }));

    const QFileInfo table(hostPath(c, tablePath(c)));
    // The end of the copy's name is not fixed, so it is looked up by its beginning in the folder
    // of the table.
    const QStringList copies =
            table.dir().entryList({ table.fileName() + QStringLiteral(".damaged-*") }, QDir::Files);
    // Exactly one copy for a damaged table, with the same bytes as the stored text; none for the
    // others.
    QCOMPARE(copies.size(), damaged ? 1 : 0);
    if (damaged)
        QCOMPARE(get(c, QFileInfo(tablePath(c)).path() + QLatin1Char('/') + copies.first()),
                 stored);
}

void TestUsersController::openVpnListing()
{
    const DockerContainer c = DockerContainer::OpenVpn;
    QVERIFY(freshContainer(c));
    // Made inside the container, as easy-rsa would, so the later PKI tests
    // see the same view of the folder.
    m_server->runInContainer(dockerName(c),
                             QStringLiteral("mkdir -p /opt/corvane/openvpn/pki/issued && cd "
                                            "/opt/corvane/openvpn/pki/issued && touch "
                                            "CorvaneReq.crt alice.crt bob.crt"));
    // An empty list in the file counts as no table at all, so the certificates are listed.
    QVERIFY(putTable(c, QJsonArray()));
    m_server->clearCommandLog();
    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    // CorvaneReq is the server's own certificate and is left out. The files are empty, so the
    // listing goes by file names and not by what the certificates say.
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "alice=Client 0", "bob=Client 1" }));
    QCOMPARE(countCommands(QStringLiteral(" show ")), 0);
    QCOMPARE(namesOf(recorder.lastTable()), namesOf(fileTable(c)));
}

void TestUsersController::xrayListingSkipsVolumeIdentity()
{
    const DockerContainer c = DockerContainer::Xray;
    QVERIFY(freshContainer(c));
    // Three entries: the identity made for the volume, one without an id and a real client. The
    // first two are passed over and use up no number, so user-1 becomes Client 0.
    const QByteArray server = R"({"inbounds":[{"settings":{"clients":[
        {"id":"volume-uuid"},{"flow":"x"},{"id":"user-1"}]}}]})";
    QVERIFY(put(c, "/opt/corvane/xray/server.json", server));
    // The blank in front and the line break behind must be trimmed, or the id would not match the
    // entry in server.json and the volume's identity would be listed as a client.
    QVERIFY(put(c, "/opt/corvane/xray/xray_uuid.key", " volume-uuid\n"));
    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    QCOMPARE(namesOf(fileTable(c)), QStringList{ "user-1=Client 0" });

    // A row of the volume identity found in a filled table is dropped and
    // the file written again.
    QVERIFY(putTable(c, QJsonArray{ named("volume-uuid", "Server"), named("user-1", "U") }));
    m_server->clearCommandLog();
    Recorder recorder(&controller);
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    QCOMPARE(namesOf(fileTable(c)), QStringList{ "user-1=U" });
    QCOMPARE(namesOf(recorder.lastTable()), QStringList{ "user-1=U" });
    // One upload, that of the cleaned table. Xray has no interface to ask, so no show command is
    // sent either.
    QCOMPARE(countCommands(QStringLiteral("scp ")), 1);
    QCOMPARE(countCommands(QStringLiteral(" show ")), 0);
}

void TestUsersController::xrayWithoutInboundsFails()
{
    const DockerContainer c = DockerContainer::Xray;
    QVERIFY(freshContainer(c));
    QVERIFY(put(c, "/opt/corvane/xray/server.json", R"({"outbounds":[]})"));
    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    // Without the member inbounds the client list cannot be read. The window still gets an empty
    // table and so does not go on showing rows of an earlier load, while no table file is written
    // on the server.
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::InternalError);
    QCOMPARE(recorder.names(), QStringList{ "clientsUpdated" });
    QCOMPARE(recorder.lastTable(), QJsonArray());
    QCOMPARE(get(c, tablePath(c)), QByteArray("<missing>"));
}

// A table in the old format is migrated before the clients are listed; when
// the listing then fails, the migrated rows stand for nothing the window shows,
// and no row operation may write them over the server's table.
void TestUsersController::failedListingLeavesNoRowToActOn()
{
    const DockerContainer c = DockerContainer::Xray;
    QVERIFY(freshContainer(c));
    QVERIFY(put(c, "/opt/corvane/xray/server.json", R"({"outbounds":[]})"));
    const QByteArray oldTable = R"({"a":{"clientName":"Ay"}})";
    QVERIFY(put(c, tablePath(c), oldTable));
    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::InternalError);
    QCOMPARE(recorder.lastTable(), QJsonArray());
    // Row 0 existed for a moment after the migration. If it were still held, this rename would
    // upload the half-done table over the old one; both operations must find no row instead.
    QCOMPARE(controller.renameClient(m_serverId, 0, "Renamed", c), ErrorCode::InternalError);
    QCOMPARE(controller.revokeClient(m_serverId, 0, c), ErrorCode::InternalError);
    QCOMPARE(get(c, tablePath(c)), oldTable);
}

void TestUsersController::notAnAdminServer()
{
    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    m_server->clearCommandLog();
    QCOMPARE(controller.updateClients(QStringLiteral("no-such-server"), DockerContainer::WireGuard),
             ErrorCode::InternalError);
    QCOMPARE(controller.appendClient(QStringLiteral("no-such-server"), "x", "y",
                                     DockerContainer::WireGuard),
             ErrorCode::InternalError);
    // An unknown server is refused before a connection is made: there is no signal, not even an
    // empty table, and no command in the log.
    QVERIFY(recorder.names().isEmpty());
    QVERIFY(m_server->commandLog().isEmpty());
}

// --- changing --------------------------------------------------------------------

void TestUsersController::appendNewClient()
{
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    // There is no table file yet. appendClient has to load the clients first, or the new table
    // would hold NEW= alone and KEY1= would be missing from it.
    QVERIFY(put(c, "/opt/corvane/wireguard/wg0.conf", wgConfig({ "KEY1=" })));
    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    // The creation date is text with whole seconds, so the moment of the call can lie a fraction
    // of a second after the stored time. The margin allows for this.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    QCOMPARE(controller.appendClient(m_serverId, "NEW=", "Laptop", c), ErrorCode::NoError);
    // The first clientsUpdated comes from loading the table, then the new row is announced, then
    // the table that contains it.
    QCOMPARE(recorder.names(), (QStringList{ "clientsUpdated", "clientAdded", "clientsUpdated" }));
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "KEY1==Client 0", "NEW==Laptop" }));
    const QString created = fileTable(c)
                                    .at(1)
                                    .toObject()
                                    .value(configKey::userData)
                                    .toObject()
                                    .value(configKey::creationDate)
                                    .toString();
    const QDateTime parsed = QDateTime::fromString(created, Qt::TextDate);
    QVERIFY2(parsed.isValid() && parsed >= before.addSecs(-1), qPrintable(created));
    QCOMPARE(recorder.at(1).value.toMap().value("clientId").toString(), QStringLiteral("NEW="));
}

void TestUsersController::appendExistingClientRenames()
{
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    QVERIFY(put(c, "/opt/corvane/wireguard/wg0.conf", wgConfig({})));
    QVERIFY(putTable(c,
                     QJsonArray{ named("X=", "Old"),
                                 row("Y=",
                                     QJsonObject{ { configKey::clientName, "Y" },
                                                  { configKey::creationDate, "old" } }) }));
    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    QCOMPARE(controller.appendClient(m_serverId, "Y=", "Phone", c), ErrorCode::NoError);
    // No clientAdded: the id is already there, so the row keeps its place and takes the new name.
    // Its date, which was the text old, is replaced by a real one.
    QCOMPARE(recorder.names(), (QStringList{ "clientsUpdated", "clientsUpdated" }));
    const QJsonArray table = fileTable(c);
    QCOMPARE(namesOf(table), (QStringList{ "X==Old", "Y==Phone" }));
    const QString date = table.at(1)
                                 .toObject()
                                 .value(configKey::userData)
                                 .toObject()
                                 .value(configKey::creationDate)
                                 .toString();
    QVERIFY(QDateTime::fromString(date, Qt::TextDate).isValid());
}

void TestUsersController::appendXrayVolumeIdentityChangesNothing()
{
    const DockerContainer c = DockerContainer::Xray;
    QVERIFY(freshContainer(c));
    QVERIFY(put(c, "/opt/corvane/xray/xray_uuid.key", "volume-uuid\n"));
    QVERIFY(putTable(c, QJsonArray{ named("user-1", "U") }));
    // The file is compared byte for byte, so even writing the same rows in another layout would
    // show.
    const QByteArray before = get(c, tablePath(c));
    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    QCOMPARE(controller.appendClient(m_serverId, "volume-uuid", "Server", c), ErrorCode::NoError);
    // The one signal is that of loading the table. The result is NoError, since the server's own
    // identity is passed over and is no failed request.
    QCOMPARE(recorder.names(), QStringList{ "clientsUpdated" });
    QCOMPARE(get(c, tablePath(c)), before);
}

void TestUsersController::renameClient()
{
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    QVERIFY(putTable(c, QJsonArray{ named("X=", "Old"), named("Y=", "Why") }));
    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    // Attached only after the table was loaded, so the list of signals starts with the first
    // rename.
    Recorder recorder(&controller);
    QCOMPARE(controller.renameClient(m_serverId, 1, "New", c), ErrorCode::NoError);
    QCOMPARE(recorder.names(), QStringList{ "clientRenamed" });
    QCOMPARE(recorder.at(0).value.toString(), QStringLiteral("1:New"));
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "X==Old", "Y==New" }));
    // The last argument asks for a new creation date as well. More than the name changes then, so
    // the whole table is published and no clientRenamed is sent.
    QCOMPARE(controller.renameClient(m_serverId, 0, "Stamped", c, true), ErrorCode::NoError);
    QCOMPARE(recorder.names(), (QStringList{ "clientRenamed", "clientsUpdated" }));
    QVERIFY(fileTable(c)
                    .at(0)
                    .toObject()
                    .value(configKey::userData)
                    .toObject()
                    .contains(configKey::creationDate));
}

// A rename the server refused stays out of the table the next change uploads.
void TestUsersController::refusedRenameIsNotCarriedByTheNext()
{
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    QVERIFY(putTable(c, QJsonArray{ named("X=", "Old"), named("Y=", "Why") }));
    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    Recorder recorder(&controller);

    // A folder where the table goes: the upload fails.
    const QString table = hostPath(c, tablePath(c));
    // The file gives way to a folder of the same name, so the upload cannot put its file there.
    // The rename has to report this and must not announce a new name.
    QVERIFY(QFile::remove(table));
    QVERIFY(QDir().mkdir(table));
    QVERIFY(controller.renameClient(m_serverId, 0, "Lost", c) != ErrorCode::NoError);
    QVERIFY(recorder.names().isEmpty());

    QVERIFY(QDir(table).removeRecursively());
    QVERIFY(putTable(c, QJsonArray{ named("X=", "Old"), named("Y=", "Why") }));
    QCOMPARE(controller.renameClient(m_serverId, 1, "New", c), ErrorCode::NoError);
    // Had the refused name stayed in the controller's own table, this upload would have written X=
    // as Lost along with the rename of Y=.
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "X==Old", "Y==New" }));
}

void TestUsersController::rowOperationsRefused()
{
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    QVERIFY(put(c, "/opt/corvane/wireguard/wg0.conf", wgConfig({ "A=", "B=", "C=", "D=" })));
    // Five rows for four peers: the last row has an empty id and takes index 4, which makes 5 the
    // first index that does not exist.
    QVERIFY(putTable(c,
                     QJsonArray{ named("A=", "a"), named("B=", "b"), named("C=", "c"),
                                 named("D=", "d"), named("", "no id") }));
    UsersController controller(m_repo.get());
    // Nothing loaded yet: no row belongs to anything.
    QCOMPARE(controller.revokeClient(m_serverId, 0, c), ErrorCode::InternalError);
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    const QByteArray config = get(c, "/opt/corvane/wireguard/wg0.conf");
    Recorder recorder(&controller);
    m_server->clearCommandLog();

    QCOMPARE(controller.revokeClient(m_serverId, 5, c), ErrorCode::InternalError);
    QCOMPARE(controller.revokeClient(m_serverId, -1, c), ErrorCode::InternalError);
    // An index past the end and a negative one are turned down alike, for revoking as well as for
    // renaming.
    QCOMPARE(controller.renameClient(m_serverId, 5, "x", c), ErrorCode::InternalError);
    // The row without an id is refused before anything is read.
    QCOMPARE(controller.revokeClient(m_serverId, 4, c), ErrorCode::InternalError);
    // The table belongs to this server's WireGuard container only.
    QCOMPARE(controller.revokeClient(m_serverId, 0, DockerContainer::Cwg2),
             ErrorCode::InternalError);
    QCOMPARE(controller.renameClient(m_serverId, 0, "x", DockerContainer::Cwg2),
             ErrorCode::InternalError);
    QCOMPARE(controller.revokeClient(QStringLiteral("other"), 0, c), ErrorCode::InternalError);
    QVERIFY(recorder.names().isEmpty());
    // Each refusal is decided from what the controller holds in memory: nothing was sent to the
    // server and nobody was told of a change.
    QVERIFY(m_server->commandLog().isEmpty());
    QCOMPARE(get(c, "/opt/corvane/wireguard/wg0.conf"), config);
}

void TestUsersController::wireGuardRevocationRewritesOnlyItsBlock()
{
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    const QByteArray head = "[Interface]\nPrivateKey = SERVERPRIVATE=\nListenPort = 51820\n\n";
    const QByteArray a = "[Peer]\nPublicKey = A=\nAllowedIPs = 10.8.1.2/32\n\n";
    // The note stands between the section's head and its key. It belongs to the block and has to
    // go with it.
    const QByteArray b = "[Peer]\n# a note\nPublicKey = B=\nAllowedIPs = 10.8.1.3/32\n\n";
    const QByteArray d = "[Peer]\nPublicKey = D=\nAllowedIPs = 10.8.1.4/32\n";
    QVERIFY(put(c, "/opt/corvane/wireguard/wg0.conf", head + a + b + d));
    QVERIFY(putTable(c, QJsonArray{ named("A=", "a"), named("B=", "b"), named("D=", "d") }));
    // B= is the administrator's own client. Its revocation would be announced with
    // adminConfigRevoked, which must not come while the revocation has failed.
    setAdminClient(c, QStringLiteral("B="));

    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    Recorder recorder(&controller);
    // As the shell runs it: on a thread of the global pool. No interface
    // runs here, so the final sync fails and says so; the row stays, since
    // the running server still knows the peer.
    QFuture<ErrorCode> future = QtConcurrent::run(QThreadPool::globalInstance(), [&] {
        return controller.revokeClient(m_serverId, 1, c);
    });
    // The macro keeps the event loop going while it waits for the pool thread; asking for the
    // result straight away would block this thread.
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 120000);
    QCOMPARE(future.result(), ErrorCode::ServerReloadFailed);
    QCOMPARE(recorder.names(), (QStringList{ "clientsUpdated", "revokeFinished" }));
    QCOMPARE(recorder.at(1).value.toInt(), int(ErrorCode::ServerReloadFailed));
    QVERIFY(recorder.at(0).thread != QThread::currentThread());
    // Both signals come from one thread, the pool thread that runs the revocation, and not from
    // the one the controller lives in.
    QCOMPARE(recorder.at(0).thread, recorder.at(1).thread);
    QCOMPARE(namesOf(recorder.lastTable()), (QStringList{ "A==a", "B==b", "D==d" }));
    // The file is already rewritten when the sync fails and is not put back. That is why the retry
    // below has to get along with a file in which the peer is missing.
    QCOMPARE(get(c, "/opt/corvane/wireguard/wg0.conf"), head + a + d);
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "A==a", "B==b", "D==d" }));
    // The command hands over the stripped configuration by process substitution, which a plain
    // POSIX shell does not know. It must be run once, although it fails.
    QCOMPARE(countCommands(QStringLiteral("wg syncconf wg0 <(wg-quick strip "
                                          "/opt/corvane/wireguard/wg0.conf)")),
             1);

    // The retry, once the interface takes changes again (a wg that accepts
    // every sync): the peer is already gone from the file, which stays as it
    // is, and the row goes.
    int status = -1;
    // /usr/local/sbin comes before the folder of the real wg in the usual search path, so this
    // script answers in its place. Its status is checked, as the retry would otherwise fail for an
    // unclear reason.
    m_server->runInContainer(dockerName(c),
                             QStringLiteral("printf '#!/bin/sh\\nexit 0\\n' >/usr/local/sbin/wg "
                                            "&& chmod 755 /usr/local/sbin/wg"),
                             &status);
    QCOMPARE(status, 0);
    QCOMPARE(controller.revokeClient(m_serverId, 1, c), ErrorCode::NoError);
    // The container is used again by later tests, among them the one with a real interface, so the
    // script must not stay.
    m_server->runInContainer(dockerName(c), QStringLiteral("rm -f /usr/local/sbin/wg"));
    QCOMPARE(namesOf(recorder.lastTable()), (QStringList{ "A==a", "D==d" }));
    QCOMPARE(get(c, "/opt/corvane/wireguard/wg0.conf"), head + a + d);
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "A==a", "D==d" }));
    setAdminClient(DockerContainer::None, QString());
}

void TestUsersController::wireGuardEmptyServerFileIsNeverRewritten()
{
    const DockerContainer c = DockerContainer::Cwg2;
    QVERIFY(freshContainer(c));
    QVERIFY(putTable(c, QJsonArray{ named("A=", "a") }));
    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    Recorder recorder(&controller);
    m_server->clearCommandLog();
    // No cwg0.conf at all: it reads as empty.
    QCOMPARE(controller.revokeClient(m_serverId, 0, c), ErrorCode::ReadError);
    QCOMPARE(recorder.names(), (QStringList{ "clientsUpdated", "revokeFinished" }));
    QCOMPARE(recorder.at(1).value.toInt(), int(ErrorCode::ReadError));
    // No upload of either file: the missing configuration stays missing and the row stays in the
    // table.
    QCOMPARE(countCommands(QStringLiteral("scp ")), 0);
    QCOMPARE(get(c, "/opt/corvane/cwg/cwg0.conf"), QByteArray("<missing>"));
    QCOMPARE(namesOf(recorder.lastTable()), QStringList{ "A==a" });
}

void TestUsersController::revokeByConfigurationNotInTable()
{
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    QVERIFY(putTable(c, QJsonArray{ named("A=", "a") }));
    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    corvane::WireGuardProtocolConfig p;
    corvane::WireGuardClientConfig client;
    // No row has this id. The revocation has nothing to do and ends with NoError; only the table
    // that was read on the way is published.
    client.clientId = QStringLiteral("GONE=");
    p.setClientConfig(client);
    QCOMPARE(controller.revokeClient(m_serverId, corvane::ContainerConfig{ c, p }, c),
             ErrorCode::NoError);
    QCOMPARE(recorder.names(), QStringList{ "clientsUpdated" });
    // This configuration holds no client at all. That too counts as nothing to revoke, and the
    // table is published as before.
    QCOMPARE(controller.revokeClient(m_serverId, corvane::ContainerConfig{ c, {} }, c),
             ErrorCode::NoError);
    QCOMPARE(recorder.names(), (QStringList{ "clientsUpdated", "clientsUpdated" }));
}

void TestUsersController::xrayRevocation()
{
    const DockerContainer c = DockerContainer::Xray;
    QVERIFY(freshContainer(c));
    const QString shim = m_server->folder() + QStringLiteral("/shims/docker");
    // The shim is a link to the real program. Opening it for writing would follow the link and
    // overwrite that program, so the link is removed first and a plain file takes its place.
    QVERIFY(QFile::remove(shim));
    // Runs on each way out of the test, also when a check fails, since the other tests need the
    // usual docker. The link's target is relative to the folder of the shims.
    const auto restore = qScopeGuard([&shim] {
        QFile::remove(shim);
        QFile::link(QStringLiteral("../libexec/docker"), shim);
    });
    {
        QFile file(shim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(kEngineAfterRestart), qint64(kEngineAfterRestart.size()));
        // Linux refuses to execute a file that is open for writing, so the script is closed before
        // anything can call it.
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther));
    }
    QVERIFY(put(c, "/opt/corvane/xray/xray_uuid.key", "volume-uuid\n"));
    QVERIFY(put(c, "/opt/corvane/xray/server.json",
                R"({"log":{"loglevel":"none"},"inbounds":[{"port":443,"settings":{"clients":[
                    {"id":"user-1","flow":"f"},{"flow":"no id"}],"decryption":"none"}}]})"));
    // user-2 has a row but no entry in the server file, and the server file has an entry without
    // an id. Both must be coped with in the revocations below.
    QVERIFY(putTable(c, QJsonArray{ named("user-1", "One"), named("user-2", "Two") }));
    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    Recorder recorder(&controller);

    // user-2 is not in the server file: it is still rewritten, the row
    // dropped and the container restarted.
    const int restartsBefore = m_server->dockerLog().filter(QStringLiteral("restart")).size();
    QCOMPARE(controller.revokeClient(m_serverId, 1, c), ErrorCode::NoError);
    QCOMPARE(recorder.names(),
             (QStringList{ "clientRevoked", "clientsUpdated", "revokeFinished" }));
    QCOMPARE(namesOf(fileTable(c)), QStringList{ "user-1=One" });
    const QJsonObject rewritten =
            QJsonDocument::fromJson(get(c, "/opt/corvane/xray/server.json")).object();
    // Members that have nothing to do with clients must survive the rewriting: the log level, the
    // port and the rest of the settings.
    QCOMPARE(rewritten.value("log").toObject().value("loglevel").toString(),
             QStringLiteral("none"));
    const QJsonObject inbound = rewritten.value("inbounds").toArray().at(0).toObject();
    QCOMPARE(inbound.value("port").toInt(), 443);
    QCOMPARE(inbound.value("settings").toObject().value("clients").toArray().size(), 2);
    QCOMPARE(m_server->dockerLog().filter(QStringLiteral("restart")).size(), restartsBefore + 1);

    // user-1 moved into row 0 or stayed there: the row numbers always follow the table as it is
    // after the last change, and no new loading is needed between two revocations.
    QCOMPARE(controller.revokeClient(m_serverId, 0, c), ErrorCode::NoError);
    const QJsonArray left = QJsonDocument::fromJson(get(c, "/opt/corvane/xray/server.json"))
                                    .object()
                                    .value("inbounds")
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value("settings")
                                    .toObject()
                                    .value("clients")
                                    .toArray();
    // The entry without an id remains. It matches no client, so no revocation may take it out.
    QCOMPARE(left, (QJsonArray{ QJsonObject{ { "flow", "no id" } } }));
    QCOMPARE(fileTable(c), QJsonArray());

    // A row that holds the volume identity (the file changed after the
    // table was loaded) is only dropped.
    QVERIFY(putTable(c, QJsonArray{ named("user-3", "Three") }));
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    // The identity is changed after loading, because updateClients would have dropped the row by
    // itself. Revoking must look at the key file again and not rely on what was read earlier.
    QVERIFY(put(c, "/opt/corvane/xray/xray_uuid.key", "user-3\n"));
    const QByteArray serverFile = get(c, "/opt/corvane/xray/server.json");
    const int restarts = m_server->dockerLog().filter(QStringLiteral("restart")).size();
    QCOMPARE(controller.revokeClient(m_serverId, 0, c), ErrorCode::NoError);
    // Taking the volume's identity out of the server file would cut off the server's own entry, so
    // neither the file nor the running container is touched.
    QCOMPARE(get(c, "/opt/corvane/xray/server.json"), serverFile);
    QCOMPARE(m_server->dockerLog().filter(QStringLiteral("restart")).size(), restarts);
    QCOMPARE(fileTable(c), QJsonArray());
}

// Docker refuses the restart that would load the file without the client:
// the revocation fails with the restart's code, the file the engine served
// from is put back (and a restart asked again), and the client's row stays.
void TestUsersController::xrayRevocationRestartRefused()
{
    const DockerContainer c = DockerContainer::Xray;
    QVERIFY(freshContainer(c));
    const QString shim = m_server->folder() + QStringLiteral("/shims/docker");
    QVERIFY(QFile::remove(shim));
    const auto restore = qScopeGuard([&shim] {
        QFile::remove(shim);
        QFile::link(QStringLiteral("../libexec/docker"), shim);
    });
    // Refuses restart alone, with an error text and status 1, and passes the other calls on. The
    // files can thus be read and written as usual and only the last step of the revocation fails.
    const QByteArray refusing =
            "#!/bin/sh\n[ \"$1\" = restart ] && { echo \"Error response from daemon: Cannot "
            "restart container: driver failed\" >&2; exit 1; }\nexec \"$(dirname "
            "\"$0\")/../libexec/docker\" \"$@\"\n";
    {
        QFile file(shim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(refusing), qint64(refusing.size()));
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther));
    }
    QVERIFY(put(c, "/opt/corvane/xray/xray_uuid.key", "volume-uuid\n"));
    // Both clients are in the file at the start. It is compared as a whole afterwards, so the file
    // put back must have the same bytes and not only the same clients.
    const QByteArray served =
            R"({"inbounds":[{"port":443,"settings":{"clients":[{"id":"user-1"},{"id":"user-2"}],"decryption":"none"}}]})";
    QVERIFY(put(c, "/opt/corvane/xray/server.json", served));
    QVERIFY(putTable(c, QJsonArray{ named("user-1", "One"), named("user-2", "Two") }));
    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    Recorder recorder(&controller);

    // Counted in the log of SSH commands, so the figure covers what the controller asked for,
    // whether or not docker carried it out.
    const int restartsBefore =
            m_server->commandLog().filter(QStringLiteral("docker restart")).size();
    QCOMPARE(controller.revokeClient(m_serverId, 1, c), ErrorCode::ServerRestartFailed);
    QCOMPARE(get(c, "/opt/corvane/xray/server.json"), served);
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "user-1=One", "user-2=Two" }));
    // A client that still gets in must not be reported as revoked.
    QVERIFY(!recorder.names().contains(QStringLiteral("clientRevoked")));
    // The revocation's restart and the one after the file was put back.
    QCOMPARE(m_server->commandLog().filter(QStringLiteral("docker restart")).size(),
             restartsBefore + 2);
}

// An easy-rsa CA in the OpenVPN container, laid out as the container's run
// script leaves it, with two clients; the copy OpenVPN reads is 0600 as an
// older run script left it. Each step runs on its own, so a failure names the
// step, how it ended, how long it ran and what it printed.
bool TestUsersController::makeOpenVpnPki(QString *why)
{
    if (!freshContainer(DockerContainer::OpenVpn, why))
        return false;
    const QString name = dockerName(DockerContainer::OpenVpn);
    // The order is fixed: the folder before the authority, the authority before the certificates
    // it signs, and the list before its copy. alice and bob get the names that the tests use as
    // client ids.
    const QStringList steps = {
        QStringLiteral("easyrsa init-pki"),
        QStringLiteral("easyrsa build-ca nopass"),
        QStringLiteral("easyrsa build-server-full CorvaneReq nopass"),
        QStringLiteral("easyrsa build-client-full alice nopass"),
        QStringLiteral("easyrsa build-client-full bob nopass"),
        QStringLiteral("easyrsa gen-crl"),
        QStringLiteral("cp pki/crl.pem crl.pem && chmod 600 crl.pem"),
    };
    for (const QString &step : steps) {
        QElapsedTimer clock;
        clock.start();
        int status = -1;
        // Each step has a shell of its own, so folder and settings have to be given again in front
        // of each. Elliptic curve keys are made much faster than large RSA ones, which matters
        // with four key pairs.
        const QString output = m_server->runInContainer(
                name,
                QStringLiteral("export EASYRSA_ALGO=ec EASYRSA_CURVE=prime256v1; "
                               "mkdir -p /opt/corvane/openvpn && cd /opt/corvane/openvpn && ") +
                        step,
                &status, true);
        // A status of -1 means that the command gave none, and only then does the server's own
        // error text say why; it is put before the output.
        if (status != 0) {
            *why = QStringLiteral("PKI step \"%1\" failed (status %2, after %3 ms): %4%5")
                           .arg(step)
                           .arg(status)
                           .arg(clock.elapsed())
                           .arg(status == -1 ? m_server->errorString() + QLatin1Char('\n')
                                             : QString(),
                                output);
            return false;
        }
    }
    return true;
}

void TestUsersController::openVpnRevocation()
{
    const DockerContainer c = DockerContainer::OpenVpn;
    QString why;
    QVERIFY2(makeOpenVpnPki(&why), qPrintable(why));
    // Four rows for two certificates: bad;id would break out of a shell command and ghost was
    // never issued, so each of them fails at a different point.
    QVERIFY(putTable(c,
                     QJsonArray{ named("alice", "A"), named("bob", "B"), named("bad;id", "X"),
                                 named("ghost", "G") }));
    // alice becomes the administrator's own client, which is what makes the controller send
    // adminConfigRevoked when she is revoked.
    setAdminClient(c, QStringLiteral("alice"));
    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    Recorder recorder(&controller);
    // The installation controller's answer to adminConfigRevoked: revoke
    // the configuration it dropped. It runs inside the emission and must
    // find the controller free.
    ErrorCode nested = ErrorCode::UnknownError;
    connect(
            &controller, &UsersController::adminConfigRevoked, this,
            [&](const QString &serverId, DockerContainer container) {
                const auto admin = m_repo->selfHostedAdminConfig(serverId);
                // The same controller is entered again while the outer revocation is still
                // running. If it held a lock during the emission, this call would wait for itself
                // forever.
                nested = controller.revokeClient(serverId, admin->containerConfig(container),
                                                 container);
            },
            Qt::DirectConnection);
    m_server->clearCommandLog();

    // An id that is not a plain name never reaches the shell.
    QCOMPARE(controller.revokeClient(m_serverId, 2, c), ErrorCode::InternalError);
    QCOMPARE(recorder.names(), (QStringList{ "clientsUpdated", "revokeFinished" }));
    QCOMPARE(recorder.at(1).value.toInt(), int(ErrorCode::InternalError));
    QCOMPARE(countCommands(QStringLiteral("easyrsa")), 0);

    // easy-rsa refuses an unknown name: the marker is missing.
    QCOMPARE(controller.revokeClient(m_serverId, 3, c), ErrorCode::ServerDockerFailedError);
    // Each refused revocation leaves two events, clientsUpdated and revokeFinished. The second
    // refusal therefore ends with event 3, and the successful one starts at 4.
    QCOMPARE(recorder.at(3).value.toInt(), int(ErrorCode::ServerDockerFailedError));
    QCOMPARE(namesOf(fileTable(c)).size(), 4);

    const QString folder = hostPath(c, QStringLiteral("/opt/corvane/openvpn"));
    QCOMPARE(controller.revokeClient(m_serverId, 0, c), ErrorCode::NoError);
    // The first clientsUpdated in this list belongs to the nested revocation, which loads the
    // table. The row is out of the file before adminConfigRevoked is sent, so the nested call
    // finds nothing to do.
    QCOMPARE(recorder.names().mid(4),
             (QStringList{ "adminConfigRevoked", "clientsUpdated", "clientRevoked",
                           "clientsUpdated", "revokeFinished" }));
    QCOMPARE(recorder.at(8).value.toInt(), int(ErrorCode::NoError));
    // The nested revocation found the row gone from the file.
    QCOMPARE(nested, ErrorCode::NoError);
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "bob=B", "bad;id=X", "ghost=G" }));

    // The index is the authority's record of its certificates, one line each. A line that starts
    // with R stands for a revoked one; V would be valid.
    QFile index(folder + QStringLiteral("/pki/index.txt"));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QByteArray entries = index.readAll();
    QVERIFY2(entries.contains("\nR\t") || entries.startsWith("R\t"), entries.constData());
    // Status and name must be on the same line: the expression does not cross a line break, so
    // another client's R cannot count for alice.
    QVERIFY(QRegularExpression(QStringLiteral("(^|\\n)R\\t[^\\n]*CN=alice"))
                    .match(QString::fromUtf8(entries))
                    .hasMatch());
    QCOMPARE(get(c, QStringLiteral("/opt/corvane/openvpn/crl.pem")),
             get(c, QStringLiteral("/opt/corvane/openvpn/pki/crl.pem")));
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(folder + QStringLiteral("/crl.pem")).constData(), &info), 0);
    // The copy was made with mode 0600. OpenVPN reads it again after it has dropped to nobody, so
    // the revocation has to leave it readable for others and not only replace its content.
    QCOMPARE(info.st_mode & 07777, mode_t(0644));
    QCOMPARE(::stat(QFile::encodeName(folder + QStringLiteral("/pki/crl.pem")).constData(), &info),
             0);
    // For the list in the authority's own folder it is enough that neither group nor others can
    // write to it.
    QCOMPARE(info.st_mode & 0022, mode_t(0));

    // A revocation that stopped after easy-rsa had revoked the certificate
    // (the list was never made) is finished by the next attempt: the
    // certificate counts as revoked, and the list is made and put in place.
    int status = -1;
    // Only the first half of a revocation: the index says revoked, but no new list is made, so a
    // server would still let bob in.
    const QString revoked = m_server->runInContainer(
            dockerName(c),
            QStringLiteral("cd /opt/corvane/openvpn && EASYRSA_BATCH=1 easyrsa revoke bob"),
            &status, true);
    QVERIFY2(status == 0, qPrintable(revoked));
    // openssl prints one such line for each certificate on the list, so the count is the number of
    // revoked clients: 1 for alice, 2 once bob is on it.
    const auto listed = [&] {
        return m_server->runInContainer(
                dockerName(c),
                QStringLiteral("openssl crl -in /opt/corvane/openvpn/crl.pem -noout -text | "
                               "grep -c 'Serial Number'"));
    };
    QCOMPARE(listed().trimmed(), QStringLiteral("1"));
    // After alice has gone bob is row 0. easy-rsa will not revoke him a second time, and the
    // controller must take this as done and go on to make the list.
    QCOMPARE(controller.revokeClient(m_serverId, 0, c), ErrorCode::NoError);
    QCOMPARE(namesOf(fileTable(c)), (QStringList{ "bad;id=X", "ghost=G" }));
    QCOMPARE(listed().trimmed(), QStringLiteral("2"));
    QCOMPARE(get(c, QStringLiteral("/opt/corvane/openvpn/crl.pem")),
             get(c, QStringLiteral("/opt/corvane/openvpn/pki/crl.pem")));
    // A name never issued is still refused.
    QCOMPARE(controller.revokeClient(m_serverId, 1, c), ErrorCode::ServerDockerFailedError);
    setAdminClient(DockerContainer::None, QString());
}

namespace {

// Undecided covers both a handshake that ran out of time and a client that ended by itself. Tests
// compare with one of the other two, so it fails them and the log is printed.
enum class Outcome { Connected, Refused, Undecided };

// One client handshake against the peer: Connected once the client says so,
// Refused once the server logs the revoked certificate.
Outcome handshake(OpenVpnPeer &peer, const QString &profilePath, QString *log)
{
    // The peer's log grows over several handshakes. Only what comes after this point is looked at,
    // or an old refusal would be counted for this client.
    const qsizetype seen = peer.serverLog().size();
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(OpenVpnPeer::program(), { QStringLiteral("--config"), profilePath });
    Outcome outcome = Outcome::Undecided;
    QByteArray output;
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && outcome == Outcome::Undecided) {
        // Waits at most a tenth of a second for the client and then turns to the server, so
        // neither side is left unread for long.
        client.waitForReadyRead(100);
        // The peer's output arrives through the event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        output += client.readAll();
        const QString server = peer.serverLog().mid(seen);
        // The client says this once the connection stands. Profiles here pull nothing from the
        // server, so the line follows directly on the TLS handshake.
        if (output.contains("Initialization Sequence Completed"))
            outcome = Outcome::Connected;
        // Counted once the whole refusal is logged, so none of its lines is
        // left over for the next handshake.
        else if ((server.contains(QLatin1String("certificate revoked")) ||
                  server.contains(QLatin1String("CRL CHECK FAILED")) ||
                  server.contains(QLatin1String("CRL has expired"))) &&
                 server.contains(QLatin1String("TLS handshake failed")))
            outcome = Outcome::Refused;
        else if (client.state() == QProcess::NotRunning)
            break;
    }
    // A connected client would go on running and keep the fixed client port, which the next
    // handshake needs. The wait makes sure that it has let go.
    client.kill();
    client.waitForFinished(5000);
    *log = QString::fromUtf8(output) + QStringLiteral("\n--- server ---\n") +
            peer.serverLog().mid(seen);
    // With this variable set, the log of each handshake is appended to the file it names, also for
    // those that went as expected.
    if (qEnvironmentVariableIsSet("USERSCTL_DEBUG")) {
        QFile f(qEnvironmentVariable("USERSCTL_DEBUG"));
        f.open(QIODevice::Append);
        f.write(log->toUtf8() + "\n=========\n");
    }
    return outcome;
}

// Adds search rights for others to every folder above path, as OpenVPN,
// after dropping to nobody, must reach the CRL (test folders are 0700).
bool makeSearchable(const QString &path)
{
    // Starts at the folder that holds the file and climbs to the root, since a single folder
    // without search rights on the way is enough to bar the file.
    QDir dir = QFileInfo(path).absoluteDir();
    while (true) {
        struct stat info
        {
        };
        const QByteArray name = QFile::encodeName(dir.absolutePath());
        if (::stat(name.constData(), &info) != 0)
            return false;
        // 0011 is the search bit for group and others. Only this bit is added to the mode: 0700
        // becomes 0711, so names can be reached but the folder still cannot be listed.
        if ((info.st_mode & 0011) != 0011 &&
            ::chmod(name.constData(), (info.st_mode & 07777) | 0011) != 0)
            return false;
        if (dir.isRoot())
            return true;
        dir.cdUp();
    }
}

// A point-to-point client profile (up once the TLS handshake is done, no
// pull) for one of the container's easy-rsa clients, written into `dir`.
QString writeClientProfile(const QString &folder, quint16 serverPort, quint16 clientPort,
                           const QString &name, const QString &dir)
{
    // A file that cannot be read gives an empty text and no error here; openvpn would then reject
    // the profile, and the handshake would end undecided.
    const auto readText = [&](const QString &relative) {
        QFile f(folder + relative);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    };
    // Certificates and key are written into the profile itself, so the client needs no access to
    // the folder of the authority. Binding to a fixed local port keeps each client at the same
    // address.
    const QString text =
            QStringList{
                QStringLiteral("tls-client"),
                QStringLiteral("dev null"),
                QStringLiteral("proto udp"),
                QStringLiteral("remote 127.0.0.1 %1").arg(serverPort),
                QStringLiteral("local 127.0.0.1"),
                QStringLiteral("lport %1").arg(clientPort),
                QStringLiteral("remote-cert-tls server"),
                QStringLiteral("verb 3"),
                QStringLiteral("<ca>"),
                readText(QStringLiteral("/pki/ca.crt")),
                QStringLiteral("</ca>"),
                QStringLiteral("<cert>"),
                readText(QStringLiteral("/pki/issued/%1.crt").arg(name)),
                QStringLiteral("</cert>"),
                QStringLiteral("<key>"),
                readText(QStringLiteral("/pki/private/%1.key").arg(name)),
                QStringLiteral("</key>"),
            }
                    .join(QLatin1Char('\n'));
    // One file for each client name: writing the profile again, as after a restart of the server,
    // replaces the earlier one.
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".ovpn");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8() + '\n');
    return path;
}

// The server as the container runs it (after dropping to nobody, checking
// the copy of the revocation list in the OpenVPN folder), on the files the
// container's easy-rsa made.
bool startPeerOnContainerPki(OpenVpnPeer &peer, const QString &folder)
{
    // Has to come before the start, as the server drops its rights right after it and could not
    // reach the list afterwards.
    if (!makeSearchable(folder + QStringLiteral("/crl.pem")))
        return false;
    OpenVpnPeer::ServerFiles files;
    files.ca = folder + QStringLiteral("/pki/ca.crt");
    files.cert = folder + QStringLiteral("/pki/issued/CorvaneReq.crt");
    files.key = folder + QStringLiteral("/pki/private/CorvaneReq.key");
    // The copy in the OpenVPN folder and not the original under pki. A revocation that made a new
    // list but did not copy it would go unnoticed by this server.
    files.crlVerify = folder + QStringLiteral("/crl.pem");
    files.user = QStringLiteral("nobody");
    files.group = QStringLiteral("nogroup");
    return peer.startWithFiles(files);
}

// A free UDP port of 127.0.0.1 for the clients. Every client speaks from
// one address: the point-to-point server answers a new handshake at the
// address it last heard from, and a client on a new port would wait for
// answers sent to the one that went before it.
quint16 freeClientPort()
{
    // Callers check the result for 0, which is no port a client could use.
    return testPorts::reserve(testPorts::Kind::Udp);
}

} // namespace

void TestUsersController::openVpnRevocationIsEnforced()
{
    if (!SshTestServer::isRoot())
        QSKIP("needs root: the OpenVPN peer drops to nobody:nogroup");
    if (OpenVpnPeer::program().isEmpty())
        QSKIP("openvpn is not installed (scripts/install-deps.sh installs it)");
    const DockerContainer c = DockerContainer::OpenVpn;
    QString why;
    QVERIFY2(makeOpenVpnPki(&why), qPrintable(why));
    const QString folder = hostPath(c, QStringLiteral("/opt/corvane/openvpn"));
    // Lives through the whole test: a server started anew after the revocation would read the new
    // list anyway and prove nothing about the running one.
    OpenVpnPeer peer;
    QVERIFY2(startPeerOnContainerPki(peer, folder), qPrintable(peer.errorString()));
    const quint16 clientPort = freeClientPort();
    QVERIFY(clientPort != 0);
    const auto profile = [&](const QString &name) {
        return writeClientProfile(folder, peer.port(), clientPort, name, m_dir.path());
    };
    const QString alice = profile(QStringLiteral("alice"));
    const QString bob = profile(QStringLiteral("bob"));
    QString log;
    // alice gets in before the revocation, so a refusal later on cannot come from a bad
    // certificate or profile.
    QVERIFY2(handshake(peer, alice, &log) == Outcome::Connected, qPrintable(log));

    QVERIFY(putTable(c, QJsonArray{ named("alice", "A"), named("bob", "B") }));
    UsersController controller(m_repo.get());
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    QCOMPARE(controller.revokeClient(m_serverId, 0, c), ErrorCode::NoError);

    // The first handshake after the change is still checked against the
    // old list: OpenVPN reloads the file (as nobody) as it prepares for the
    // next one.
    QVERIFY2(handshake(peer, bob, &log) == Outcome::Connected, qPrintable(log));
    // bob's handshake above has made the server take up the new list, so this is the first one in
    // which the revocation can show.
    QVERIFY2(handshake(peer, alice, &log) == Outcome::Refused, qPrintable(log));
    // Still connected: the new list shuts out alice alone, and a list that the server could not
    // read would have turned bob away too.
    QVERIFY2(handshake(peer, bob, &log) == Outcome::Connected, qPrintable(log));
}

// Starts wg0 as the container's start script does (wg-quick, which takes
// wireguard-go without the kernel module) and a second interface in the same
// container that shakes hands with it, so `wg show` has figures to print.
bool TestUsersController::startRealInterface(const QString &serverPrivate,
                                             const QString &clientPrivate,
                                             const QString &serverPublic, QString *why)
{
    const QString name = dockerName(DockerContainer::WireGuard);
    // The other end of the tunnel: it uses the client's key and the address that the server file
    // grants to it. A keepalive each second sends packets by itself, so the handshake comes about
    // without other traffic.
    QByteArray client = "[Interface]\nPrivateKey = " + clientPrivate.toUtf8() +
            "\nAddress = 10.8.1.2/32\nListenPort = 51821\n\n[Peer]\nPublicKey = " +
            serverPublic.toUtf8() +
            "\nEndpoint = 127.0.0.1:51820\nAllowedIPs = 10.8.1.1/32\nPersistentKeepalive = 1\n";
    // The server's key is already in wg0.conf, which the caller must have written before this
    // function starts the interface from it.
    Q_UNUSED(serverPrivate);
    if (!put(DockerContainer::WireGuard, QStringLiteral("/opt/corvane/client/wg1.conf"), client))
        return false;
    int status = -1;
    // The container's loopback has to be up, as both interfaces talk over it. The device node is
    // made by hand if it is missing, because wireguard-go needs it to create its interface; 10 and
    // 200 are its usual device numbers on Linux.
    const QString output = m_server->runInContainer(
            name,
            QStringLiteral("ip link set lo up; mkdir -p /dev/net; "
                           "[ -c /dev/net/tun ] || mknod /dev/net/tun c 10 200; "
                           "chmod 600 /opt/corvane/client/wg1.conf; "
                           "wg-quick up /opt/corvane/wireguard/wg0.conf && "
                           "wg-quick up /opt/corvane/client/wg1.conf"),
            &status, true);
    if (status != 0)
        *why = output;
    return status == 0;
}

void TestUsersController::realInterfaceFiguresAndRevocation()
{
    if (!SshTestServer::isRoot())
        QSKIP("needs root: wireguard-go makes a TUN device in the container's namespace");
    if (QStandardPaths::findExecutable(QStringLiteral("wireguard-go")).isEmpty())
        QSKIP("wireguard-go is not installed (scripts/install-deps.sh installs it)");
    const DockerContainer c = DockerContainer::WireGuard;
    QVERIFY(freshContainer(c));
    const QString serverPrivate = wgGenKey();
    const QString clientPrivate = wgGenKey();
    const QString otherPrivate = wgGenKey();
    const QString serverPublic = wgPubKey(serverPrivate);
    const QString clientPublic = wgPubKey(clientPrivate);
    const QString otherPublic = wgPubKey(otherPrivate);
    // This also catches a missing wg and an empty private key, since no public key comes out of
    // either.
    QVERIFY(!serverPublic.isEmpty() && !clientPublic.isEmpty() && !otherPublic.isEmpty());
    const QByteArray config = "[Interface]\nPrivateKey = " + serverPrivate.toUtf8() +
            "\nAddress = 10.8.1.1/24\nListenPort = 51820\n\n[Peer]\nPublicKey = " +
            clientPublic.toUtf8() +
            "\nAllowedIPs = 10.8.1.2/32\n\n[Peer]\nPublicKey = " + otherPublic.toUtf8() +
            "\nAllowedIPs = 10.8.1.3/32\n";
    QVERIFY(put(c, QStringLiteral("/opt/corvane/wireguard/wg0.conf"), config));
    QString why;
    QVERIFY2(startRealInterface(serverPrivate, clientPrivate, serverPublic, &why), qPrintable(why));
    const QString name = dockerName(c);
    // wg prints key, received and sent bytes with tabs between them. A tab followed by a digit
    // from 1 to 9 means that a counter is no longer zero, so there are figures before the
    // controller asks for them.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->runInContainer(name, QStringLiteral("wg show wg0 transfer"))
                                     .contains(QRegularExpression(QStringLiteral("\\t[1-9]"))),
                             60000);

    QVERIFY(putTable(c, QJsonArray{ named(clientPublic, "Peer"), named(otherPublic, "Other") }));
    // The peer that never connects is made the administrator's own client, so that its revocation
    // also goes through adminConfigRevoked.
    setAdminClient(c, otherPublic);
    UsersController controller(m_repo.get());
    Recorder recorder(&controller);
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    const QJsonArray table = recorder.lastTable();
    const QJsonObject peer = table.at(0).toObject().value(configKey::userData).toObject();
    // A number, one blank and a unit up to MiB, which is plenty for the few packets sent here. The
    // figures themselves change from run to run.
    const QRegularExpression amount(QStringLiteral("\\A[0-9.]+ (B|KiB|MiB)\\z"));
    QVERIFY2(!peer.value(configKey::latestHandshake).toString().isEmpty(),
             QJsonDocument(peer).toJson().constData());
    QVERIFY2(amount.match(peer.value(configKey::dataReceived).toString()).hasMatch(),
             QJsonDocument(peer).toJson().constData());
    QVERIFY2(amount.match(peer.value(configKey::dataSent).toString()).hasMatch(),
             QJsonDocument(peer).toJson().constData());
    QCOMPARE(peer.value(configKey::allowedIps).toString(), QStringLiteral("10.8.1.2/32"));
    const QJsonObject other = table.at(1).toObject().value(configKey::userData).toObject();
    QCOMPARE(other.value(configKey::allowedIps).toString(), QStringLiteral("10.8.1.3/32"));
    // This peer has no counterpart, so wg prints no handshake for it and the row must not have
    // that member, not even an empty one.
    QVERIFY(!other.contains(configKey::latestHandshake));
    // The figures stay in memory: the file is as it was.
    QCOMPARE(namesOf(fileTable(c)), namesOf(table));
    // Figures are old as soon as they are written, so only the published table has them; the file
    // keeps what the test stored.
    QVERIFY(!fileTable(c)
                     .at(0)
                     .toObject()
                     .value(configKey::userData)
                     .toObject()
                     .contains(configKey::dataSent));

    // Revoking the administrator's own client from a pool thread: the
    // interface is synchronised and every signal comes from that thread.
    QFuture<ErrorCode> future = QtConcurrent::run(QThreadPool::globalInstance(), [&] {
        return controller.revokeClient(m_serverId, 1, c);
    });
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 120000);
    QCOMPARE(future.result(), ErrorCode::NoError);
    // The first event belongs to updateClients and is passed over. No slot answers
    // adminConfigRevoked here, so the list has no nested clientsUpdated as in the OpenVPN test.
    QCOMPARE(recorder.names().mid(1),
             (QStringList{ "adminConfigRevoked", "clientRevoked", "clientsUpdated",
                           "revokeFinished" }));
    // Events 1 to 4 are those of the revocation, and they were recorded in the thread that sent
    // them.
    for (int i = 1; i < 5; ++i)
        QVERIFY(recorder.at(i).thread != QThread::currentThread());
    QCOMPARE(recorder.at(4).value.toInt(), int(ErrorCode::NoError));
    // Asks the running interface and not the file: the revoked peer must be gone while the other
    // one is still known, as a sync leaves the remaining peers in place.
    const QString peers = m_server->runInContainer(name, QStringLiteral("wg show wg0 peers"));
    QVERIFY2(!peers.contains(otherPublic) && peers.contains(clientPublic), qPrintable(peers));
    setAdminClient(DockerContainer::None, QString());
}

void TestUsersController::crlNextUpdate_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("nextUpdate"); // ISO, UTC; empty: unreadable
    QTest::addColumn<bool>("due"); // on 2026-12-15 12:00 UTC
    QTest::newRow("ten years") << "nextUpdate=Dec 12 06:40:00 2036 GMT\n"
                               << "2036-12-12T06:40:00Z" << false;
    // openssl fills a one-digit day with a second blank, so the parser must not count on a single
    // one between month and day.
    QTest::newRow("one-digit day padded") << "nextUpdate=Jun  4 23:59:59 2030 GMT"
                                          << "2030-06-04T23:59:59Z" << false;
    // 366 days and one second after the fixed moment, so the list still has more than a year and
    // is left alone.
    QTest::newRow("a day more than a year") << "nextUpdate=Dec 16 12:00:01 2027 GMT"
                                            << "2027-12-16T12:00:01Z" << false;
    // 364 days after the fixed moment: one day short of a year is enough to make the renewal due.
    QTest::newRow("less than a year") << "nextUpdate=Dec 14 12:00:00 2027 GMT"
                                      << "2027-12-14T12:00:00Z" << true;
    QTest::newRow("easy-rsa's old 180 days") << "nextUpdate=Jun 13 06:43:19 2027 GMT"
                                             << "2027-06-13T06:43:19Z" << true;
    QTest::newRow("expired") << "nextUpdate=Jan  2 00:00:00 2020 GMT"
                             << "2020-01-02T00:00:00Z" << true;
    QTest::newRow("after another line") << "warning\nnextUpdate=Dec 12 06:40:00 2036 GMT"
                                        << "2036-12-12T06:40:00Z" << false;
    // An error text in place of a date. What cannot be read counts as due, so a missing list is
    // made anew and not taken for a good one.
    QTest::newRow("no list") << "Could not open file or uri for loading CRL"
                             << "" << true;
    QTest::newRow("none") << "nextUpdate=NONE"
                          << "" << true;
    // The date is the same as in the first row, but only GMT is accepted, the zone in which
    // openssl prints it. Another one makes the text unreadable.
    QTest::newRow("another zone") << "nextUpdate=Dec 12 06:40:00 2036 CET"
                                  << "" << true;
}

void TestUsersController::crlNextUpdate()
{
    QFETCH(QString, output);
    QFETCH(QString, nextUpdate);
    QFETCH(bool, due);
    const QDateTime parsed = corvane::OpenVpnCrl::parseNextUpdate(output);
    // An invalid date is shown as an empty string, which is how the rows mark an unreadable text.
    QCOMPARE(parsed.isValid() ? parsed.toUTC().toString(Qt::ISODate) : QString(), nextUpdate);
    // A fixed moment in place of the clock, so the rows near the one-year limit give the same
    // answer whenever the test runs.
    const QDateTime now(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
    QCOMPARE(corvane::OpenVpnCrl::isRenewalDue(parsed, now), due);
}

void TestUsersController::openVpnListIsRenewedBeforeItEnds_data()
{
    QTest::addColumn<bool>("expired");
    QTest::newRow("a list near its end") << false;
    QTest::newRow("an expired list") << true;
}

// The peer checks the container's list as the server does; looking at the
// clients renews a list with less than a year left, and a client refused
// on an expired list connects again.
void TestUsersController::openVpnListIsRenewedBeforeItEnds()
{
    QFETCH(bool, expired);
    if (!SshTestServer::isRoot())
        QSKIP("needs root: the OpenVPN peer drops to nobody:nogroup");
    if (OpenVpnPeer::program().isEmpty())
        QSKIP("openvpn is not installed (scripts/install-deps.sh installs it)");
    const DockerContainer c = DockerContainer::OpenVpn;
    QString why;
    QVERIFY2(makeOpenVpnPki(&why), qPrintable(why));
    const QString folder = hostPath(c, QStringLiteral("/opt/corvane/openvpn"));
    // easy-rsa's configuration with its values filled in, which openssl ca
    // reads to sign a list whose dates the test chooses.
    const QString makeList = expired
            ? QStringLiteral("openssl ca -config pki/safessl-easyrsa.cnf -gencrl "
                             "-crl_lastupdate 20200101000000Z -crl_nextupdate 20200102000000Z "
                             "-out pki/crl.pem")
            : QStringLiteral("EASYRSA_CRL_DAYS=30 easyrsa gen-crl");
    int status = -1;
    // The list is made in the authority's folder and then copied, so both places hold the
    // short-lived one before the server starts.
    const QString made =
            m_server->runInContainer(dockerName(c),
                                     "cd /opt/corvane/openvpn && " + makeList +
                                             " && cp pki/crl.pem crl.pem && chmod 644 crl.pem",
                                     &status, true);
    QVERIFY2(status == 0, qPrintable(made));
    // Reads the copy that the server checks. Called before and after the renewal, it shows whether
    // the new list really got there.
    const auto nextUpdate = [&] {
        return corvane::OpenVpnCrl::parseNextUpdate(m_server->runInContainer(
                dockerName(c),
                QStringLiteral("openssl crl -in /opt/corvane/openvpn/crl.pem -noout -nextupdate")));
    };
    const QDateTime before = nextUpdate();
    QVERIFY(before.isValid());
    // Makes sure that the preparation did what the row says; otherwise the rest could pass without
    // an expired list ever being tried.
    QCOMPARE(before < QDateTime::currentDateTimeUtc(), expired);

    OpenVpnPeer peer;
    QVERIFY2(startPeerOnContainerPki(peer, folder), qPrintable(peer.errorString()));
    const quint16 clientPort = freeClientPort();
    QVERIFY(clientPort != 0);
    QString alice = writeClientProfile(folder, peer.port(), clientPort, QStringLiteral("alice"),
                                       m_dir.path());
    QString log;
    // An expired list turns away each client, revoked or not; a list with 30 days left still lets
    // alice in.
    QVERIFY2(handshake(peer, alice, &log) == (expired ? Outcome::Refused : Outcome::Connected),
             qPrintable(log));

    QVERIFY(putTable(c, QJsonArray{ named("alice", "A"), named("bob", "B") }));
    UsersController controller(m_repo.get());
    // Looking at the clients is the only step taken. Nobody is revoked here, so the new list can
    // only come from the renewal.
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    const QDateTime after = nextUpdate();
    // The renewed list runs for about ten years. Asking for nine leaves room for leap days and for
    // the exact number of days used.
    QVERIFY2(after > QDateTime::currentDateTimeUtc().addDays(9 * 365),
             qPrintable(after.toString(Qt::ISODate)));
    QCOMPARE(get(c, QStringLiteral("/opt/corvane/openvpn/crl.pem")),
             get(c, QStringLiteral("/opt/corvane/openvpn/pki/crl.pem")));

    if (expired) {
        // The refused handshake restarted the point-to-point server, which
        // had dropped to nobody and cannot read its key again: start it anew.
        QVERIFY2(peer.restartServer(), qPrintable(peer.errorString()));
        // Written again because the profile names the server's port, which may be another one
        // after the restart.
        alice = writeClientProfile(folder, peer.port(), clientPort, QStringLiteral("alice"),
                                   m_dir.path());
    } else {
        // OpenVPN reads a changed list as it prepares for the handshake
        // after the next one; the first may still see the old list.
        handshake(peer, alice, &log);
    }
    QVERIFY2(handshake(peer, alice, &log) == Outcome::Connected, qPrintable(log));

    // Renewed once: a list with ten years left is left alone.
    m_server->clearCommandLog();
    QCOMPARE(controller.updateClients(m_serverId, c), ErrorCode::NoError);
    QCOMPARE(countCommands(QStringLiteral("gen-crl")), 0);
    // The date is the same as after the first call, so neither was a new list made nor the copy
    // exchanged.
    QCOMPARE(nextUpdate(), after);
}

QTEST_GUILESS_MAIN(TestUsersController)
// Kept from moc's own scan: once generated, the file would list itself as
// a dependency of its own generation.
#ifndef Q_MOC_RUN
#include "tst_userscontroller.moc"
#endif
