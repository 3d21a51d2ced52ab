// Exports against the loopback SSH server: a real WireGuard container issues
// the client, and client management, connected as the shell connects it,
// records the new client in the container's table before the export returns.
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "configs/wireguardprotocolconfig.h"
#include "exchange/exportcontroller.h"
#include "exchange/qrcodeutils.h"
#include "server/registerconfigurators.h"
#include "server/sshclient.h"
#include "server/userscontroller.h"
#include "settings/secureserversrepository.h"
#include "tests/server/wireguardtestcontainer.h"
#include "tests/settings/settingstestsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using corvane::DockerContainer;
using corvane::ErrorCode;

namespace {

const DockerContainer wireGuard = DockerContainer::WireGuard;

QJsonObject decodeKey(const QString &key)
{
    const QByteArray compressed = QByteArray::fromBase64(
            key.mid(QStringLiteral("vpn://").size()).toLatin1(), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(qUncompress(compressed)).object();
}

} // namespace

// All tests share one server, one container and one stored entry, set up once in initTestCase.
// Clients issued by one test stay in the table for the next, so rows are looked up by client id
// and never by position or count.
class tst_ExportServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void perUserWireGuardKey();
    void wireGuardNativeText();
    void fullAccessKeyNeedsNoServer();

private:
    // Reads the table with QFile instead of over SSH, so a lookup, even in the middle of an
    // export, does not run a command of its own. A file that cannot be opened gives an empty
    // array.
    QJsonArray clientsTable() const
    {
        QFile file(
                m_server->containerFolder(corvane::ContainerUtils::containerToString(wireGuard)) +
                "/opt-corvane/wireguard/clientsTable");
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array()
                                              : QJsonArray();
    }
    QString clientName(const QString &clientId) const
    {
        for (const QJsonValue &row : clientsTable())
            if (row.toObject().value("clientId").toString() == clientId)
                return row.toObject().value("userData").toObject().value("clientName").toString();
        // A visible marker keeps a missing row apart from a row whose name is empty, and shows up
        // in the QCOMPARE output.
        return QStringLiteral("<not in the table>");
    }

    // Members are destroyed in reverse order, so the controllers go before the repositories whose
    // raw pointers they were given. Keep m_export and m_users below m_settings and m_servers.
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
    QTemporaryDir m_dir;
    std::unique_ptr<settingstest::SettingsFile> m_settings;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<UsersController> m_users;
    std::unique_ptr<ExportController> m_export;
    QString m_id;
    corvane::SelfHostedAdminServerConfig m_entry;
    // Size of the command log when the client was announced; -1 means no announcement since the
    // last reset.
    qsizetype m_channelsAtAnnouncement = -1;
};

void tst_ExportServer::initTestCase()
{
    settingstest::initTestEnvironment();
    QVERIFY(m_dir.isValid());
    // A skip here also skips every test function, but cleanupTestCase still runs, with m_server
    // and the controllers null.
    if (!SshTestServer::isRoot())
        QSKIP("needs root: the fake WireGuard container runs a wireguard-go interface");
    libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath(QStringLiteral("known_hosts")));
    libssh::Client::setTimeoutForTests(60s);
    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    options.shims = QStringList{ QStringLiteral("sudo"), QStringLiteral("docker") };
    m_server = std::make_unique<SshTestServer>(options);
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
    QVERIFY(!m_key.privateKey.isEmpty());
    QVERIFY(WireGuardTestContainer::prepare(
            *m_server, wireGuard, QStringLiteral("/opt/corvane/wireguard/wg0.conf"),
            QStringLiteral("/opt/corvane/wireguard"), QStringLiteral("wg0")));
    registerConfigurators();

    m_settings = std::make_unique<settingstest::SettingsFile>();
    m_settings->repo()->setPrimaryDns(QStringLiteral("9.9.9.9"));
    m_settings->repo()->setSecondaryDns(QStringLiteral("149.112.112.112"));
    m_servers = std::make_unique<SecureServersRepository>(m_settings->store());
    m_entry.description = QStringLiteral("Loopback");
    m_entry.hostName = m_server->host();
    m_entry.userName = m_server->keyUser();
    // The private key text travels in the password field; fullAccessKeyNeedsNoServer expects it
    // back from there.
    m_entry.password = m_key.privateKey;
    m_entry.port = m_server->port();
    // The protocol config starts out empty, with no client part. perUserWireGuardKey checks at its
    // end that an export leaves it so.
    m_entry.containers.insert(
            wireGuard, corvane::ContainerConfig{ wireGuard, corvane::WireGuardProtocolConfig{} });
    m_entry.defaultContainer = wireGuard;
    m_id = m_servers->addServer(QString(), m_entry.toJson(), serverConfigUtils::SelfHostedAdmin).id;
    // Later code dereferences this optional without a check, so setup stops here if the entry
    // cannot be read back.
    QVERIFY(m_servers->selfHostedAdminConfig(m_id).has_value());

    m_users = std::make_unique<UsersController>(m_servers.get());
    m_export = std::make_unique<ExportController>(m_servers.get(), m_settings->repo());
    // Channels of the issuance alone: counted when the client is announced,
    // before client management (connected next) runs.
    connect(
            m_export.get(), &ExportController::appendClientRequested, this,
            [this] { m_channelsAtAnnouncement = m_server->commandLog().size(); },
            Qt::DirectConnection);
    // As the shell wires them: the registration runs inside the export.
    connect(m_export.get(), &ExportController::appendClientRequested, m_users.get(),
            &UsersController::appendClient, Qt::DirectConnection);
}

// Runs before each test, so the command log holds only that test's channels. The empty-log
// comparison in fullAccessKeyNeedsNoServer depends on this.
void tst_ExportServer::init()
{
    if (m_server)
        m_server->clearCommandLog();
}

// The controllers go first, while the server and the repositories they point to still exist.
// Resetting a null pointer does nothing, so this also works after a skipped setup.
void tst_ExportServer::cleanupTestCase()
{
    m_export.reset();
    m_users.reset();
    m_server.reset();
    libssh::Client::setKnownHostsFilePathForTests(QString());
    libssh::Client::setTimeoutForTests(0ms);
}

void tst_ExportServer::perUserWireGuardKey()
{
    // Clears any earlier count. If the signal is never emitted, the value stays -1 and the check
    // for more than zero channels fails.
    m_channelsAtAnnouncement = -1;
    // Connected after client management: it runs after the registration.
    QString tableNameDuringExport;
    QString announcedId;
    // Direct slots run in connection order: the channel count, then appendClient, then this
    // reader. The emission must come from this thread, or the default connection type would queue
    // the call and both strings would still be empty when checked.
    const QMetaObject::Connection reader =
            connect(m_export.get(), &ExportController::appendClientRequested, this,
                    [&](const QString &, const QString &clientId) {
                        announcedId = clientId;
                        tableNameDuringExport = clientName(clientId);
                    });

    const ExportController::ExportResult result =
            m_export->generateConnectionConfig(m_id, wireGuard, QStringLiteral("Laptop"));
    // The lambda holds references to locals, and a failing QCOMPARE returns from the function at
    // once. Disconnecting before the first check keeps a later export from writing to dead
    // variables.
    disconnect(reader);
    // The log only grows during the test, so the two sizes split the work. With 5 entries at the
    // announcement and 8 at the end, issuance took 5 channels and registration 3.
    const qsizetype issuanceChannels = m_channelsAtAnnouncement;
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    const qsizetype allChannels = m_server->commandLog().size();
    qInfo("per-user WireGuard key: %d channels (issuance %d, table registration %d)",
          int(allChannels), int(issuanceChannels), int(allChannels - issuanceChannels));
    QVERIFY(issuanceChannels > 0);
    QVERIFY(allChannels > issuanceChannels);

    // The table names the client before the export returns.
    QVERIFY(!announcedId.isEmpty());
    QCOMPARE(clientName(announcedId), QStringLiteral("Laptop"));
    // This name was read inside the signal, so it shows the row existed before
    // generateConnectionConfig returned; the check above only shows it afterwards.
    QCOMPARE(tableNameDuringExport, QStringLiteral("Laptop"));

    const QJsonObject key = decodeKey(result.config);
    // The stored entry is of the admin type, yet the key made from it must read as a user one,
    // without the SSH login fields checked next.
    QCOMPARE(serverConfigUtils::configTypeFromJson(key), serverConfigUtils::SelfHostedUser);
    QVERIFY(!key.contains("userName"));
    QVERIFY(!key.contains("password"));
    QVERIFY(!key.contains("port"));
    QCOMPARE(key.value("dns1").toString(), QStringLiteral("9.9.9.9"));
    QCOMPARE(key.value("dns2").toString(), QStringLiteral("149.112.112.112"));
    const corvane::ContainerConfig exported =
            corvane::ContainerConfig::fromJson(key.value("containers").toArray().at(0).toObject());
    QCOMPARE(exported.container, wireGuard);
    // Ties the key to the table: the id inside the exported config is the one announced and
    // registered as "Laptop".
    QCOMPARE(exported.protocolConfig.clientId(), announcedId);
    QVERIFY(exported.protocolConfig.nativeConfig().contains("PrivateKey = "));
    QVERIFY(!result.qrCodes.isEmpty());

    // The stored entry still has no client part.
    QVERIFY(!m_servers->selfHostedAdminConfig(m_id)
                     ->containerConfig(wireGuard)
                     .protocolConfig.hasClientConfig());
}

void tst_ExportServer::wireGuardNativeText()
{
    // The spy keeps the signal's arguments, and the second one, at index 1, is the client id used
    // below to find the table row.
    QSignalSpy appended(m_export.get(), &ExportController::appendClientRequested);
    const ExportController::ExportResult result =
            m_export->generateWireGuardConfig(m_id, QStringLiteral("Tablet"));
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    QVERIFY2(result.config.startsWith("[Interface]\n"), qPrintable(result.config));
    // The export's resolvers, line feeds only, one more at the end.
    QVERIFY2(result.config.contains("\nDNS = 9.9.9.9, 149.112.112.112\n"),
             qPrintable(result.config));
    QVERIFY(!result.config.contains('\r'));
    QVERIFY(result.config.endsWith("\n\n"));
    // Exactly one QR image is expected, made from the whole text including its trailing line
    // feeds.
    QCOMPARE(result.qrCodes,
             QList<QString>{ qrCodeUtils::generatePlainQrCodeImage(result.config.toUtf8()) });
    QCOMPARE(appended.count(), 1);
    QCOMPARE(clientName(appended.at(0).at(1).toString()), QStringLiteral("Tablet"));
}

void tst_ExportServer::fullAccessKeyNeedsNoServer()
{
    const ExportController::ExportResult result = m_export->generateFullAccessConfig(m_id);
    QCOMPARE(result.errorCode, ErrorCode::NoError);
    // An empty log shows that no command ran on the server: this key is built from the stored
    // entry alone.
    QCOMPARE(m_server->commandLog(), QStringList());
    const QJsonObject key = decodeKey(result.config);
    // Unlike the per-user key, this one must carry the SSH login, equal to what initTestCase
    // stored.
    QCOMPARE(key.value("userName").toString(), m_server->keyUser());
    QCOMPARE(key.value("password").toString(), m_key.privateKey);
    QCOMPARE(key.value("port").toInt(), int(m_server->port()));
}

// The guiless main creates a QCoreApplication, which gives the test an event loop without needing
// a display.
QTEST_GUILESS_MAIN(tst_ExportServer)
#include "tst_exportserver.moc"
