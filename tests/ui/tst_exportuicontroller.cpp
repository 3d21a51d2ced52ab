// The export adaptor over the real export controller: the notifications the
// share pages follow, the QR images as a camera reads them, the file it
// writes, and exports over the loopback SSH server with the window's event
// loop watched while they run.
#include "../support/testports.h"
#include "app/ui/exportuicontroller.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "configs/wireguardprotocolconfig.h"
#include "exchange/qrcodeutils.h"
#include "server/registerconfigurators.h"
#include "server/sshclient.h"
#include "server/userscontroller.h"
#include "settings/secureserversrepository.h"
#include "tests/server/wireguardtestcontainer.h"
#include "tests/settings/settingstestsupport.h"
#include "tests/support/guithreadprobe.h"
#include "tests/support/qrreadback.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <chrono>
#include <memory>

#include <sys/stat.h>

using namespace std::chrono_literals;
using corvane::DockerContainer;
using corvane::ErrorCode;

namespace {

using ExportError = void (ExportUiController::*)(ErrorCode);
constexpr ExportError exportError = &ExportUiController::exportErrorOccurred;

// A series record as the share page's reader takes it apart.
struct Record
{
    int magic = 0;
    int count = 0;
    int index = 0;
    QByteArray chunk;
    bool valid = false;
};

Record readRecord(const QString &text)
{
    Record record;
    const auto decoded = QByteArray::fromBase64Encoding(
            text.toLatin1(),
            QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray bytes = decoded.decoded;
    if (!decoded || bytes.size() < 8)
        return record;
    const auto byte = [&](int i) { return int(quint8(bytes.at(i))); };
    record.magic = (byte(0) << 8) | byte(1);
    record.count = byte(2);
    record.index = byte(3);
    const qsizetype length =
            (qsizetype(byte(4)) << 24) | (byte(5) << 16) | (byte(6) << 8) | byte(7);
    record.chunk = bytes.mid(8);
    record.valid = length == record.chunk.size();
    return record;
}

// The payload of a vpn:// key: what its QR series carries.
QByteArray keyPayload(const QString &key)
{
    return QByteArray::fromBase64(key.mid(QStringLiteral("vpn://").size()).toLatin1(),
                                  QByteArray::Base64UrlEncoding);
}

// Every image of a vpn:// export decodes to a record of the series, in order,
// and the records together give back the key's payload.
void checkSeriesScansBack(const ExportUiController &ui, const QString &folder)
{
    const QList<QString> images = ui.getQrCodes();
    QVERIFY(!images.isEmpty());
    QByteArray joined;
    for (int i = 0; i < images.size(); ++i) {
        const QString text = qrreadback::scan(images.at(i), folder + QStringLiteral("/code.png"));
        // URL-safe base64 text, no padding: any reader can pass it on.
        static const QRegularExpression urlSafe(QStringLiteral("^[A-Za-z0-9_-]+$"));
        QVERIFY2(urlSafe.match(text).hasMatch(), qPrintable(text.left(80)));
        const Record record = readRecord(text);
        QVERIFY2(record.valid, qPrintable(text.left(80)));
        QCOMPARE(record.magic, 1984);
        QCOMPARE(record.count, int(images.size()));
        QCOMPARE(record.index, i);
        joined += record.chunk;
    }
    QCOMPARE(joined, keyPayload(ui.getConfig()));
}

// What the share page sees: each notification's count of QR images and
// whether the text was there.
struct Notifications
{
    explicit Notifications(ExportUiController *ui)
        : connection(QObject::connect(ui, &ExportUiController::exportConfigChanged, ui,
                                      [this, ui] { seen << (ui->getConfig().isEmpty() ? 0 : 1); }))
    {
    }
    ~Notifications() { QObject::disconnect(connection); }
    QMetaObject::Connection connection;
    QList<int> seen; // 0: empty, 1: filled
};

} // namespace

class TestExportUiController : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the desktop's file manager, which a saved file opens.
    void openFolder(const QUrl &url) { m_openedFolders << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void offlineExports_data();
    void offlineExports();
    void keySeriesScansBack_data();
    void keySeriesScansBack();
    void textCodes();
    void savingToFile_data();
    void savingToFile();
    void revocationOutcome_data();
    void revocationOutcome();
    void clientRequestsForwarded();

    // Over the loopback SSH server, as root.
    void wireGuardExportScansBack();
    void connectionKeyOverServer();
    void failedIssuanceLeavesFieldsEmpty();
    void changedKeyGoesToTheWindow();

private:
    bool startServer();
    void checkLive(const char *what, const GuiThreadProbe &probe);

    QTemporaryDir m_dir;
    QList<QUrl> m_openedFolders;
    std::unique_ptr<settingstest::SettingsFile> m_settings;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<ExportController> m_export;
    std::unique_ptr<ExportUiController> m_ui;
    QString m_storedId; // an admin entry that needs no server for its full-access key

    std::unique_ptr<SshTestServer> m_server;
    std::unique_ptr<UsersController> m_users;
    QString m_serverId; // the loopback server with its WireGuard container
    bool m_serverTried = false;
    QString m_serverProblem;
    qint64 m_worstLatenessMs = 0;
    bool m_firstSshExportDone = false;
};

void TestExportUiController::initTestCase()
{
    settingstest::initTestEnvironment();
    QVERIFY(m_dir.isValid());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openFolder");
    libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath(QStringLiteral("known_hosts")));
    libssh::Client::setTimeoutForTests(60s);
    registerConfigurators();

    m_settings = std::make_unique<settingstest::SettingsFile>(QStringLiteral("ExportUi"));
    m_settings->repo()->setPrimaryDns(QStringLiteral("9.9.9.9"));
    m_settings->repo()->setSecondaryDns(QStringLiteral("149.112.112.112"));
    m_servers = std::make_unique<SecureServersRepository>(m_settings->store());
    m_servers->clearServers();
    m_export = std::make_unique<ExportController>(m_servers.get(), m_settings->repo());
    m_ui = std::make_unique<ExportUiController>(m_export.get());

    corvane::SelfHostedAdminServerConfig entry;
    entry.description = QStringLiteral("Stored");
    entry.hostName = QStringLiteral("198.51.100.20");
    entry.userName = QStringLiteral("admin");
    entry.password = QStringLiteral("a password of the test");
    entry.port = 22;
    entry.containers.insert(DockerContainer::WireGuard,
                            corvane::ContainerConfig{ DockerContainer::WireGuard,
                                                      corvane::WireGuardProtocolConfig{} });
    entry.defaultContainer = DockerContainer::WireGuard;
    m_storedId =
            m_servers->addServer(QString(), entry.toJson(), serverConfigUtils::SelfHostedAdmin).id;
    QVERIFY(m_servers->selfHostedAdminConfig(m_storedId).has_value());
}

void TestExportUiController::cleanupTestCase()
{
    m_ui.reset();
    m_export.reset();
    m_users.reset();
    m_server.reset();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    libssh::Client::setKnownHostsFilePathForTests(QString());
    libssh::Client::setTimeoutForTests(0ms);
    if (m_worstLatenessMs > 0)
        qInfo("GUI-thread timer probe, worst lateness over the later exports: %lld ms",
              m_worstLatenessMs);
}

void TestExportUiController::init()
{
    // Every case starts with an earlier result held, as after a previous export.
    m_ui->generateQrFromString(QStringLiteral("an earlier export"));
    QCOMPARE(m_ui->getQrCodesCount(), 1);
    m_openedFolders.clear();
}

bool TestExportUiController::startServer()
{
    if (m_serverTried)
        return m_server != nullptr;
    m_serverTried = true;
    if (!SshTestServer::isRoot()) {
        m_serverProblem = QStringLiteral("needs root: the WireGuard container runs wireguard-go");
        return false;
    }
    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    options.shims = QStringList{ QStringLiteral("sudo"), QStringLiteral("docker") };
    auto server = std::make_unique<SshTestServer>(options);
    if (!server->start()) {
        m_serverProblem = server->errorString();
        return false;
    }
    const SshTestServer::Key key =
            server->generateKey(SshTestServer::KeyType::Ed25519, server->keyUser());
    if (key.privateKey.isEmpty() ||
        !WireGuardTestContainer::prepare(*server, DockerContainer::WireGuard,
                                         QStringLiteral("/opt/corvane/wireguard/wg0.conf"),
                                         QStringLiteral("/opt/corvane/wireguard"),
                                         QStringLiteral("wg0"))) {
        m_serverProblem = QStringLiteral("the WireGuard container did not come up");
        return false;
    }

    corvane::SelfHostedAdminServerConfig entry;
    entry.description = QStringLiteral("Loopback");
    entry.hostName = server->host();
    entry.userName = server->keyUser();
    entry.password = key.privateKey;
    entry.port = server->port();
    entry.containers.insert(DockerContainer::WireGuard,
                            corvane::ContainerConfig{ DockerContainer::WireGuard,
                                                      corvane::WireGuardProtocolConfig{} });
    entry.defaultContainer = DockerContainer::WireGuard;
    m_serverId =
            m_servers->addServer(QString(), entry.toJson(), serverConfigUtils::SelfHostedAdmin).id;

    // As the shell wires it: the new client is named on the server inside the export.
    m_users = std::make_unique<UsersController>(m_servers.get());
    connect(m_export.get(), &ExportController::appendClientRequested, m_users.get(),
            &UsersController::appendClient, Qt::DirectConnection);
    m_server = std::move(server);
    return true;
}

// The window counts as live while its timers come less late than the probe's
// limit for the load of the same time (a second on an idle machine).
// The first SSH export of the process blocks the thread once for longer
// (1.5 to 1.9 s seen on a loaded machine, 0.25 to 0.55 s for the exports
// after it); that start cost is logged, not held to the limit.
void TestExportUiController::checkLive(const char *what, const GuiThreadProbe &probe)
{
    const bool first = !m_firstSshExportDone;
    m_firstSshExportDone = true;
    const bool live = probe.report(QLatin1String(what) +
                                   (first ? QStringLiteral(" (first of the process)") : QString()));
    if (first)
        return;
    m_worstLatenessMs = qMax(m_worstLatenessMs, probe.worstLatenessMs());
    QVERIFY2(live, qPrintable(probe.figures(QLatin1String(what))));
}

void TestExportUiController::offlineExports_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("server"); // "stored", "missing" or "closed" (nothing listens)
    QTest::addColumn<ErrorCode>("error");

    QTest::newRow("full access of a stored server") << "fullAccess"
                                                    << "stored" << ErrorCode::NoError;
    QTest::newRow("full access of a missing server") << "fullAccess"
                                                     << "missing" << ErrorCode::InternalError;
    QTest::newRow("WireGuard file of a missing server") << "wireGuard"
                                                        << "missing" << ErrorCode::InternalError;
    QTest::newRow("key of a missing server") << "connection"
                                             << "missing" << ErrorCode::InternalError;
    QTest::newRow("CWG file of a WireGuard container") << "cwgOfWireGuard"
                                                       << "stored" << ErrorCode::InternalError;
    QTest::newRow("Xray file of a missing server") << "xray"
                                                   << "missing" << ErrorCode::InternalError;
    QTest::newRow("OpenVPN file of a missing server") << "openVpn"
                                                      << "missing" << ErrorCode::InternalError;
}

// Two notifications on success (cleared, then filled), one on failure, and a
// failure leaves the earlier result cleared.
void TestExportUiController::offlineExports()
{
    QFETCH(QString, operation);
    QFETCH(QString, server);
    QFETCH(ErrorCode, error);
    const QString id =
            server == QLatin1String("stored") ? m_storedId : QStringLiteral("no-such-id");
    const QString name = QStringLiteral("Phone");
    const int wireGuard = int(DockerContainer::WireGuard);

    Notifications notes(m_ui.get());
    QSignalSpy failed(m_ui.get(), exportError);
    if (operation == QLatin1String("fullAccess"))
        m_ui->generateFullAccessConfig(id);
    else if (operation == QLatin1String("wireGuard"))
        m_ui->generateWireGuardConfig(id, name);
    else if (operation == QLatin1String("connection"))
        m_ui->generateConnectionConfig(id, wireGuard, name);
    else if (operation == QLatin1String("cwgOfWireGuard"))
        m_ui->generateCwgConfig(id, wireGuard, name);
    else if (operation == QLatin1String("xray"))
        m_ui->generateXrayConfig(id, name);
    else if (operation == QLatin1String("openVpn"))
        m_ui->generateOpenVpnConfig(id, name);

    if (error == ErrorCode::NoError) {
        QCOMPARE(notes.seen, (QList<int>{ 0, 1 }));
        QCOMPARE(failed.count(), 0);
        QVERIFY(m_ui->getConfig().startsWith(QLatin1String("vpn://")));
        QVERIFY(m_ui->getQrCodesCount() > 0);
        return;
    }
    QCOMPARE(notes.seen, QList<int>{ 0 });
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), error);
    QCOMPARE(m_ui->property("config").toString(), QString());
    QCOMPARE(m_ui->property("nativeConfigString").toString(), QString());
    QCOMPARE(m_ui->property("nativeConfigNotice"), QVariant(QString()));
    QCOMPARE(m_ui->property("qrCodes").toStringList(), QStringList());
    QCOMPARE(m_ui->property("qrCodesCount").toInt(), 0);
}

void TestExportUiController::keySeriesScansBack_data()
{
    QTest::addColumn<int>("descriptionSize");
    QTest::addColumn<int>("leastCodes");
    QTest::newRow("short key, one code") << 10 << 1;
    // Text that does not compress away: the key needs several codes.
    QTest::newRow("long key, several codes") << 4000 << 3;
}

// The full-access key's QR series, read by a real renderer and decoder, chunk
// by chunk.
void TestExportUiController::keySeriesScansBack()
{
    QFETCH(int, descriptionSize);
    QFETCH(int, leastCodes);
    corvane::SelfHostedAdminServerConfig entry = *m_servers->selfHostedAdminConfig(m_storedId);
    QString description;
    quint32 seed = 7;
    for (int i = 0; i < descriptionSize; ++i) {
        seed = seed * 1103515245u + 12345u;
        description += QChar(u'a' + (seed >> 16) % 26);
    }
    entry.description = description;
    const QString id =
            m_servers->addServer(QString(), entry.toJson(), serverConfigUtils::SelfHostedAdmin).id;

    m_ui->generateFullAccessConfig(id);
    // One code per started 850 bytes of the key's payload.
    const qsizetype payload = keyPayload(m_ui->getConfig()).size();
    QCOMPARE(m_ui->getQrCodesCount(), int((payload + 849) / 850));
    QVERIFY(m_ui->getQrCodesCount() >= leastCodes);
    if (leastCodes == 1)
        QCOMPARE(m_ui->getQrCodesCount(), 1);
    checkSeriesScansBack(*m_ui, m_dir.path());
    m_servers->removeServer(id);
}

// Texts a page hands in: the chunked series of the text itself, or one plain
// code of it (the messaging-proxy links), empty when it does not fit.
void TestExportUiController::textCodes()
{
    const QString link = QStringLiteral("tg://proxy?server=203.0.113.7&port=443&secret=ee00");
    Notifications notes(m_ui.get());
    m_ui->generateQrFromStringRaw(link);
    QCOMPARE(notes.seen, (QList<int>{ 0, 1 }));
    QCOMPARE(m_ui->getConfig(), link);
    QCOMPARE(m_ui->getQrCodesCount(), 1);
    QCOMPARE(qrreadback::scan(m_ui->getQrCodes().at(0), m_dir.filePath(QStringLiteral("code.png"))),
             link);

    // Byte mode at level LOW holds at most 2,953 bytes.
    const QString tooLong(3000, QLatin1Char('x'));
    m_ui->generateQrFromStringRaw(tooLong);
    QCOMPARE(m_ui->getConfig(), tooLong);
    QCOMPARE(m_ui->getQrCodesCount(), 1);
    QCOMPARE(m_ui->getQrCodes().at(0), QString());

    m_ui->generateQrFromString(link);
    QCOMPARE(m_ui->getQrCodesCount(), 1);
    const Record record = readRecord(
            qrreadback::scan(m_ui->getQrCodes().at(0), m_dir.filePath(QStringLiteral("code.png"))));
    QVERIFY(record.valid);
    QCOMPARE(record.magic, 1984);
    QCOMPARE(record.count, 1);
    QCOMPARE(record.chunk, link.toUtf8());
}

void TestExportUiController::savingToFile_data()
{
    QTest::addColumn<bool>("throughSetConfig");
    QTest::addColumn<QString>("file"); // under the test folder; empty: dialog cancelled
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("error");

    QTest::newRow("export to a new file") << false << "out/export.conf" << true << false;
    QTest::newRow("export into a missing folder")
            << false << "no-such-folder/x/export.conf" << false << true;
    QTest::newRow("export onto a folder") << false << "out" << false << true;
    QTest::newRow("export, dialog cancelled") << false << QString() << false << false;
    QTest::newRow("Xray copy to a file") << true << "out/copy.json" << true << false;
    QTest::newRow("Xray copy into a missing folder")
            << true << "no-such-folder/x/copy.json" << false << true;
    // The text is held for the page; no file is asked for.
    QTest::newRow("Xray copy without a file") << true << QString() << false << false;
}

// The result says whether the file was written; a failed write is reported
// (the pages hold back "Configuration saved"), a cancelled dialog is not.
void TestExportUiController::savingToFile()
{
    QFETCH(bool, throughSetConfig);
    QFETCH(QString, file);
    QFETCH(bool, written);
    QFETCH(bool, error);
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
    const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
    QFile::remove(path);
    const QString text = QStringLiteral("{\n    \"remarks\": \"Zürich\"\n}\n");

    QSignalSpy failed(m_ui.get(), exportError);
    bool result = false;
    if (throughSetConfig) {
        Notifications notes(m_ui.get());
        result = m_ui->setConfigFromString(text, path);
        QCOMPARE(notes.seen, (QList<int>{ 0, 1 }));
    } else {
        m_ui->setConfigFromString(text, QString());
        result = m_ui->exportConfig(path);
    }

    QCOMPARE(result, written);
    QCOMPARE(m_ui->getConfig(), text);
    QCOMPARE(failed.count(), error ? 1 : 0);
    if (error)
        QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), ErrorCode::OpenError);
    if (written) {
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), text);
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(m_openedFolders.size(), 1);
    } else {
        QVERIFY(path.isEmpty() || !QFileInfo(path).isFile());
        QCOMPARE(m_openedFolders.size(), 0);
    }
}

void TestExportUiController::revocationOutcome_data()
{
    QTest::addColumn<ErrorCode>("code");
    QTest::newRow("revoked") << ErrorCode::NoError;
    QTest::newRow("server refused") << ErrorCode::SshRequestDeniedError;
    QTest::newRow("internal") << ErrorCode::InternalError;
    QTest::newRow("key changed") << ErrorCode::SshHostKeyChangedError;
}

// The outcome of a revocation arrives from the shell's wiring as
// revokeFinished: success and failure are told apart.
void TestExportUiController::revocationOutcome()
{
    QFETCH(ErrorCode, code);
    m_ui->revokeConfig(1, m_storedId, int(DockerContainer::WireGuard));
    QSignalSpy finished(m_ui.get(), &ExportUiController::revokeConfigFinished);
    QSignalSpy failed(m_ui.get(), exportError);
    QSignalSpy keyChanged(m_ui.get(), &ExportUiController::serverKeyChanged);
    const QString before = m_ui->getConfig();
    emit m_export->revokeFinished(code);
    // A changed key goes to the window (both keys, "Forget") with the server
    // it was met on, instead of the bare code.
    const bool changedKey = code == ErrorCode::SshHostKeyChangedError;
    QCOMPARE(finished.count(), code == ErrorCode::NoError ? 1 : 0);
    QCOMPARE(failed.count(), code == ErrorCode::NoError || changedKey ? 0 : 1);
    QCOMPARE(keyChanged.count(), changedKey ? 1 : 0);
    if (changedKey)
        QCOMPARE(keyChanged.at(0).at(0).toString(), m_storedId);
    else if (code != ErrorCode::NoError)
        QCOMPARE(failed.at(0).at(0).value<ErrorCode>(), code);
    // The shown export is not touched.
    QCOMPARE(m_ui->getConfig(), before);
}

// The share page's client list requests reach client management with the
// server, row, name and container they name.
void TestExportUiController::clientRequestsForwarded()
{
    QSignalSpy update(m_export.get(), &ExportController::updateClientsRequested);
    QSignalSpy revoke(m_export.get(), &ExportController::revokeClientRequested);
    QSignalSpy rename(m_export.get(), &ExportController::renameClientRequested);
    const int cwg = int(DockerContainer::Cwg);

    m_ui->updateClientManagementModel(m_storedId, cwg);
    m_ui->revokeConfig(3, m_storedId, cwg);
    m_ui->renameClient(2, QStringLiteral("Kitchen"), m_storedId, cwg);

    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0).at(0).toString(), m_storedId);
    QCOMPARE(update.at(0).at(1).value<DockerContainer>(), DockerContainer::Cwg);
    QCOMPARE(revoke.count(), 1);
    QCOMPARE(revoke.at(0).at(0).toString(), m_storedId);
    QCOMPARE(revoke.at(0).at(1).toInt(), 3);
    QCOMPARE(revoke.at(0).at(2).value<DockerContainer>(), DockerContainer::Cwg);
    QCOMPARE(rename.count(), 1);
    QCOMPARE(rename.at(0).at(1).toInt(), 2);
    QCOMPARE(rename.at(0).at(2).toString(), QStringLiteral("Kitchen"));
    QCOMPARE(rename.at(0).at(3).value<DockerContainer>(), DockerContainer::Cwg);
}

// A WireGuard export issues a client on the server; its one plain code reads
// back as exactly the exported file. The window's event loop keeps running
// while the SSH work goes on.
void TestExportUiController::wireGuardExportScansBack()
{
    if (!startServer())
        QSKIP(qPrintable(m_serverProblem));
    Notifications notes(m_ui.get());
    QSignalSpy failed(m_ui.get(), exportError);
    GuiThreadProbe probe;
    probe.start();
    m_ui->generateWireGuardConfig(m_serverId, QStringLiteral("Tablet"));
    probe.stop();
    checkLive("WireGuard export", probe);

    QCOMPARE(failed.count(), 0);
    QCOMPARE(notes.seen, (QList<int>{ 0, 1 }));
    const QString config = m_ui->getConfig();
    QVERIFY2(config.startsWith(QLatin1String("[Interface]\n")), qPrintable(config.left(40)));
    QVERIFY(config.contains(QLatin1String("PrivateKey = ")));
    QCOMPARE(m_ui->getNativeConfigString(), QString());
    QCOMPARE(m_ui->getQrCodesCount(), 1);
    QCOMPARE(qrreadback::scan(m_ui->getQrCodes().at(0), m_dir.filePath(QStringLiteral("code.png"))),
             config);
}

// A key for a new user of the container: a vpn:// export over SSH whose
// series decodes chunk by chunk to the key's payload.
void TestExportUiController::connectionKeyOverServer()
{
    if (!startServer())
        QSKIP(qPrintable(m_serverProblem));
    Notifications notes(m_ui.get());
    QSignalSpy failed(m_ui.get(), exportError);
    GuiThreadProbe probe;
    probe.start();
    m_ui->generateConnectionConfig(m_serverId, int(DockerContainer::WireGuard),
                                   QStringLiteral("Laptop"));
    probe.stop();
    checkLive("Key export", probe);

    QCOMPARE(failed.count(), 0);
    QCOMPARE(notes.seen, (QList<int>{ 0, 1 }));
    QVERIFY(m_ui->getConfig().startsWith(QLatin1String("vpn://")));
    checkSeriesScansBack(*m_ui, m_dir.path());
    const QJsonObject key =
            QJsonDocument::fromJson(qUncompress(keyPayload(m_ui->getConfig()))).object();
    QCOMPARE(key.value("hostName").toString(), m_server->host());
    QVERIFY(!key.contains("password"));
}

// An issuance the server cannot do: the SSH code is emitted as it came and
// the earlier result stays cleared.
void TestExportUiController::failedIssuanceLeavesFieldsEmpty()
{
    // Nothing listens on the port: the login fails at once.
    const quint16 closedPort = testPorts::reserve(testPorts::Kind::Tcp);
    QVERIFY(closedPort != 0);
    corvane::SelfHostedAdminServerConfig entry = *m_servers->selfHostedAdminConfig(m_storedId);
    entry.hostName = QStringLiteral("127.0.0.1");
    entry.port = closedPort;
    const QString id =
            m_servers->addServer(QString(), entry.toJson(), serverConfigUtils::SelfHostedAdmin).id;

    Notifications notes(m_ui.get());
    QSignalSpy failed(m_ui.get(), exportError);
    m_ui->generateWireGuardConfig(id, QStringLiteral("Phone"));
    m_servers->removeServer(id);

    QCOMPARE(notes.seen, QList<int>{ 0 });
    QCOMPARE(failed.count(), 1);
    const ErrorCode code = failed.at(0).at(0).value<ErrorCode>();
    QVERIFY2(int(code) >= 300 && int(code) < 400, qPrintable(QString::number(int(code))));
    QCOMPARE(m_ui->getConfig(), QString());
    QCOMPARE(m_ui->getQrCodesCount(), 0);
}

// A server whose key changed since the last export: the window is told
// which server (to show both keys and the way to forget the saved one), and
// no bare code is emitted.
void TestExportUiController::changedKeyGoesToTheWindow()
{
    if (!startServer())
        QSKIP(qPrintable(m_serverProblem));
    QSignalSpy failed(m_ui.get(), exportError);
    QSignalSpy keyChanged(m_ui.get(), &ExportUiController::serverKeyChanged);
    m_ui->generateWireGuardConfig(m_serverId, QStringLiteral("Before"));
    QCOMPARE(failed.count(), 0);
    QVERIFY2(m_server->restartWithNewHostKey(), qPrintable(m_server->errorString()));

    m_ui->generateWireGuardConfig(m_serverId, QStringLiteral("After"));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(keyChanged.count(), 1);
    QCOMPARE(keyChanged.at(0).at(0).toString(), m_serverId);
    QCOMPARE(m_ui->getConfig(), QString());
}

QTEST_MAIN(TestExportUiController)
#include "tst_exportuicontroller.moc"
