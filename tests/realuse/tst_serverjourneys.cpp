// Journeys over a server the user looks after, and over the logs the program
// keeps while it is used: on a virtual display, by the keyboard, one program
// start a journey. The server is the loopback SSH server of tests/support/
// (root only: its fake containers are namespaces) with a docker that takes
// its time, stored in the settings before the start as a restored backup
// leaves it.
#include "../support/testports.h"
#include "loopbackserver.h"
#include "realusedriver.h"

#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configs/wireguardprotocolconfig.h"
#include "core/containerutils.h"
#include "fakeapigateway.h"
#include "tests/server/installtestsupport.h"
#include "tests/settings/serverentrysamples.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

#include <unistd.h>

using namespace corvane;

namespace {

// The window's base colour, under every page.
constexpr QRgb baseColour = qRgb(0x10, 0x10, 0x12);

// Near-white pixels: the texts of a page. The busy overlay's veil dims them
// all.
int brightPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200)
                ++count;
        }
    }
    return count;
}

// The busy overlay over `page`: the page's texts dimmed under its veil.
bool busyOverlayOver(const QImage &page, const QImage &frame)
{
    const int before = brightPixels(page);
    return RealUse::looksDrawn(frame) && before > 200 && brightPixels(frame) * 4 < before;
}

// The track of a progress bar across the upper part of the window: a thin
// row nearly all of the track's colour, with the page's base colour a little
// above and below it (a text field of that colour is taller).
bool progressTrackShown(const QImage &image)
{
    const QRgb track = qRgb(0x1F, 0x1F, 0x23);
    const auto share = [&](int y, QRgb colour) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
        return count * 10 > image.width() * 8;
    };
    for (int y = 10; y < image.height() / 3; ++y) {
        if (share(y, track) && share(y - 10, baseColour) && share(y + 10, baseColour))
            return true;
    }
    return false;
}

// A sheet (the question's) along the bottom: its surface colour there.
bool sheetShown(const QImage &image)
{
    const QRgb sheet = qRgb(0x1F, 0x1F, 0x23);
    int count = 0;
    for (int y = image.height() * 2 / 3; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == sheet;
    }
    return count > 2000;
}

// The connect button's label is drawn in the accent colour only when
// connected: its text pixels, in the middle of the button, tell Connected
// from Connecting.
bool showsConnected(const QImage &image)
{
    const QRgb accent = qRgb(0xF5, 0x9E, 0x0B);
    int count = 0;
    for (int y = image.height() / 5; y < image.height() / 2; ++y) {
        for (int x = image.width() / 3; x < image.width() * 2 / 3; ++x) {
            if (image.pixel(x, y) == accent)
                ++count;
        }
    }
    return count > 50;
}

int freePort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// The admin entry of the loopback server, logged in as root with its
// password, holding `containers`, stored as the only and default server.
void storeAdminServer(RealUse &use, const SshTestServer &server,
                      const QList<ContainerConfig> &containers,
                      DockerContainer defaultContainer = DockerContainer::None)
{
    SelfHostedAdminServerConfig entry;
    entry.hostName = server.host();
    entry.port = server.port();
    entry.userName = QStringLiteral("root");
    entry.password = server.rootPassword();
    entry.description = QStringLiteral("Own");
    entry.defaultContainer = defaultContainer;
    for (const ContainerConfig &config : containers)
        entry.containers.insert(config.container, config);
    QJsonObject json = entry.toJson();
    json.insert(QStringLiteral("storageServerId"), QStringLiteral("own-server"));
    use.setSetting(QStringLiteral("Servers/serversList"),
                   QString::fromUtf8(serversamples::compact(QJsonArray{ json })));
    use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("own-server"));
}

// The containers of the stored server, by name, as the settings file holds
// them.
QStringList storedContainers(const RealUse &use)
{
    QStringList names;
    const QJsonArray servers = use.storedServers();
    for (const QJsonValue &container :
         servers.at(0).toObject().value(QStringLiteral("containers")).toArray())
        names << container.toObject().value(QStringLiteral("container")).toString();
    return names;
}

QString runWg(const QStringList &args, const QByteArray &input = {})
{
    QProcess wg;
    wg.start(QStringLiteral("wg"), args);
    if (!wg.waitForStarted(10000))
        return {};
    wg.write(input);
    wg.closeWriteChannel();
    wg.waitForFinished(10000);
    return QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
}

// A key as the program shares one: "vpn://" and the compressed entry in
// base64url.
QString vpnKey(const QJsonObject &entry)
{
    return QStringLiteral("vpn://") +
            QString::fromLatin1(qCompress(QJsonDocument(entry).toJson(), 8)
                                        .toBase64(QByteArray::Base64UrlEncoding |
                                                  QByteArray::OmitTrailingEquals));
}

// A shared WireGuard connection with a private key of its own.
QJsonObject sharedWireGuard(const QString &privateKey)
{
    WireGuardClientConfig client;
    client.hostName = QStringLiteral("203.0.113.10");
    client.port = 51820;
    client.clientIp = QStringLiteral("10.8.1.2");
    client.clientPrivKey = privateKey;
    client.clientPubKey = runWg({ QStringLiteral("pubkey") }, privateKey.toLatin1() + '\n');
    client.serverPubKey = runWg({ QStringLiteral("pubkey") },
                                runWg({ QStringLiteral("genkey") }).toLatin1() + '\n');
    client.allowedIps = { QStringLiteral("0.0.0.0/0") };
    client.mtu = QStringLiteral("1280");
    client.config = QStringLiteral("[Interface]\nPrivateKey = %1\nAddress = 10.8.1.2/32\n"
                                   "DNS = 1.1.1.1\n\n[Peer]\nPublicKey = %2\n"
                                   "Endpoint = 203.0.113.10:51820\nAllowedIPs = 0.0.0.0/0\n")
                            .arg(privateKey, client.serverPubKey);
    WireGuardProtocolConfig protocol;
    protocol.serverConfig.port = QStringLiteral("51820");
    protocol.serverConfig.transportProto = QStringLiteral("udp");
    protocol.setClientConfig(client);
    SelfHostedUserServerConfig entry;
    entry.hostName = client.hostName;
    entry.description = QStringLiteral("Shared with me");
    entry.dns1 = QStringLiteral("1.1.1.1");
    entry.containers.insert(DockerContainer::WireGuard,
                            ContainerConfig{ DockerContainer::WireGuard, protocol });
    entry.defaultContainer = DockerContainer::WireGuard;
    return entry.toJson();
}

// The entries of a zip archive, each as its text.
QStringList unzipped(const QString &archive, QString *listing)
{
    QProcess list;
    list.start(QStringLiteral("unzip"), { QStringLiteral("-Z1"), archive });
    list.waitForFinished(30000);
    const QStringList names = QString::fromUtf8(list.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    *listing = names.join(QLatin1Char(' '));
    QStringList texts;
    for (const QString &name : names) {
        QProcess entry;
        entry.start(QStringLiteral("unzip"), { QStringLiteral("-p"), archive, name });
        entry.waitForFinished(30000);
        texts << QString::fromUtf8(entry.readAllStandardOutput());
    }
    return texts;
}

// Starts the display, the fakes and the program; the journey's first steps.
bool startProgram(RealUse &use, const QStringList &arguments = {})
{
    return use.startDisplay() && use.startFakes() && use.start(arguments);
}

// Keys, then the window changed and settled.
bool keysStep(RealUse &use, const QString &name, const QStringList &keys)
{
    const QImage before = use.lastShot();
    return use.step(
            name, [&] { return use.keys(keys); }, [&] { return use.changedAndSettled(before); });
}

} // namespace

class TestServerJourneys : public QObject
{
    Q_OBJECT

private slots:
    void scanAndRemoveContainer();
    void wireGuardServerSettings();
    void savedLogsHoldNoSecrets();
};

// A restored server whose SOCKS5 proxy the program does not know yet: the
// scan finds it under the busy overlay, and its removal runs under the
// removal page until the fake docker has removed it.
void TestServerJourneys::scanAndRemoveContainer()
{
    QString why;
    SshTestServer::Key key;
    const std::unique_ptr<SshTestServer> server = realuse::startLoopbackServer(why, &key);
    QVERIFY2(server, qPrintable(why));
    int exitCode = -1;
    server->runSsh(server->keyUser(), key.privateKeyPath,
                   QStringLiteral("docker run -d -p %1:%1/tcp --name corvane-socks5proxy "
                                  "corvane-socks5proxy")
                           .arg(freePort()),
                   &exitCode);
    QCOMPARE(exitCode, 0);
    // Every docker call of the scan and the removal waits a while.
    QVERIFY(realuse::slowDocker(*server, QStringLiteral("ps|rm|rmi|stop|inspect|exec"),
                                QStringLiteral("0.8")));

    RealUse use(QStringLiteral("scan-remove"));
    storeAdminServer(use, *server, {});
    QVERIFY2(startProgram(use), qPrintable(use.errorString()));
    // The settings tab (past the connect button, the split-tunnelling pill,
    // the server card's expander, the home and share tabs), Servers, the
    // one server, its Management tab.
    QVERIFY2(keysStep(use, QStringLiteral("settings"),
                      { "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("servers"), { "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("server-page"), { "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("management"),
                      { "Tab", "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));

    // The scan: the busy overlay while the slow docker answers; the found
    // proxy is stored.
    const QImage management = use.lastShot();
    QVERIFY2(use.longStep(
                     QStringLiteral("scan"),
                     [&] {
                         return use.keys({ "Tab", "Return" });
                     },
                     [&] {
                         return storedContainers(use).contains(
                                        QStringLiteral("corvane-socks5proxy")) &&
                                 !busyOverlayOver(management, use.grabNow());
                     },
                     [&](const QImage &frame) { return busyOverlayOver(management, frame); }),
             qPrintable(use.errorString()));
    QVERIFY2(!server->dockerLog().filter(QRegularExpression(QStringLiteral("^ps "))).isEmpty(),
             qPrintable(server->dockerLog().join(QLatin1Char('\n'))));

    // The Services tab (back past the Management tab), its first row: the
    // proxy's page; past its back button and its settings row to Remove.
    QVERIFY2(keysStep(use, QStringLiteral("services"), { "shift+Tab", "shift+Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("proxy-page"), { "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("remove-question"), { "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));

    // Continue: the removal page while the slow docker removes the proxy;
    // then the server page again, without it.
    const QImage question = use.lastShot();
    const auto removalPage = [&](const QImage &frame) {
        return RealUse::looksDrawn(frame) && !RealUse::alike(frame, question) &&
                progressTrackShown(frame) && !sheetShown(frame);
    };
    QVERIFY2(use.longStep(
                     QStringLiteral("removed"),
                     [&] {
                         return use.keys({ "Tab", "Return" });
                     },
                     [&] {
                         return !storedContainers(use).contains(
                                        QStringLiteral("corvane-socks5proxy")) &&
                                 !removalPage(use.grabNow());
                     },
                     removalPage),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(QStringLiteral("server-page-again"), {},
                      [&] { return use.changedAndSettled(use.duringShot()); }),
             qPrintable(use.errorString()));
    const QStringList dockerLog = server->dockerLog();
    QVERIFY2(dockerLog.contains(QStringLiteral("stop corvane-socks5proxy")) &&
                     dockerLog.contains(QStringLiteral("rm -fv corvane-socks5proxy")),
             qPrintable(dockerLog.join(QLatin1Char('\n'))));
    QVERIFY(!server->containerRunning(QStringLiteral("corvane-socks5proxy")));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

// A restored server with WireGuard: a new port on its server settings page
// goes through the installing page while the slow docker rebuilds the
// container, and is stored.
void TestServerJourneys::wireGuardServerSettings()
{
    QString why;
    SshTestServer::Key key;
    const std::unique_ptr<SshTestServer> server = realuse::startLoopbackServer(why, &key);
    QVERIFY2(server, qPrintable(why));
    QVERIFY(server->createContainer(QStringLiteral("corvane-wireguard")));
    WireGuardProtocolConfig wireGuard;
    wireGuard.serverConfig.port = QString::number(freePort());
    wireGuard.serverConfig.transportProto = QStringLiteral("udp");
    wireGuard.serverConfig.subnetAddress = QStringLiteral("10.8.2.0");
    // Each image build and container start waits, as on a far server.
    QVERIFY(realuse::slowDocker(*server, QStringLiteral("build|run"), QStringLiteral("0.8")));

    RealUse use(QStringLiteral("wireguard-settings"));
    storeAdminServer(use, *server, { ContainerConfig{ DockerContainer::WireGuard, wireGuard } },
                     DockerContainer::WireGuard);
    QVERIFY2(startProgram(use), qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("settings"),
                      { "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("servers"), { "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("server-page"), { "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    // Past the back and rename buttons and the three tabs: the installed
    // WireGuard heads the Protocols list.
    QVERIFY2(keysStep(use, QStringLiteral("wireguard"),
                      { "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("server-settings"), { "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    // Past the back button and the subnet to the port, typed over.
    const QString newPort = QString::number(freePort());
    const QImage settingsPage = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("port-typed"),
                     [&] {
                         return use.keys({ "Tab", "Tab", "Tab", "ctrl+a" }) && use.type(newPort);
                     },
                     [&] { return use.changedAndSettled(settingsPage); }),
             qPrintable(use.errorString()));
    // Past the two cascade fields to Save: the question.
    QVERIFY2(keysStep(use, QStringLiteral("save-question"), { "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));

    // Continue: the installing page while the container is rebuilt; the
    // new port is stored when it ends.
    const QImage question = use.lastShot();
    const auto installingPage = [&](const QImage &frame) {
        return RealUse::looksDrawn(frame) && !RealUse::alike(frame, question) &&
                progressTrackShown(frame) && !sheetShown(frame);
    };
    const auto storedPort = [&] {
        return QJsonDocument(use.storedServers()).toJson().contains(newPort.toUtf8());
    };
    QVERIFY2(use.longStep(
                     QStringLiteral("saved"),
                     [&] {
                         return use.keys({ "Tab", "Return" });
                     },
                     [&] { return storedPort() && !installingPage(use.grabNow()); },
                     installingPage),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(QStringLiteral("settings-page-again"), {},
                      [&] { return use.changedAndSettled(use.duringShot()); }),
             qPrintable(use.errorString()));
    // The container was built and started again on the new port.
    const QStringList dockerLog = server->dockerLog();
    const QString ports = QStringLiteral("-p %1:%1/udp").arg(newPort);
    QVERIFY2(dockerLog.contains(QStringLiteral("rm -fv corvane-wireguard")) &&
                     !dockerLog
                              .filter(QRegularExpression(
                                      QStringLiteral("^build .*corvane-wireguard")))
                              .isEmpty() &&
                     !dockerLog.filter(QRegularExpression(QStringLiteral("^run ")))
                              .filter(ports)
                              .isEmpty(),
             qPrintable(dockerLog.join(QLatin1Char('\n'))));
    QVERIFY(server->containerRunning(QStringLiteral("corvane-wireguard")));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

// A key imported at the start, an own server with its SSH password stored, a
// connection through the fake daemon, the news from a gateway that answers
// after two seconds: "Save all logs" then writes an archive that holds
// neither the imported private key, nor a "vpn://" text, nor the password.
void TestServerJourneys::savedLogsHoldNoSecrets()
{
    RealUse use(QStringLiteral("saved-logs"));
    QVERIFY2(use.startGateway(), qPrintable(use.errorString()));
    const QJsonArray news{ QJsonObject{ { "id", "late" },
                                        { "title", "Late news" },
                                        { "content", "<b>Two seconds late</b>" },
                                        { "timestamp", "2026-03-02T10:00:00Z" } } };
    const auto newsRoute = [&](int delayMs) {
        use.gateway()->setRoute(
                QStringLiteral("/v1/news"),
                FakeApiGateway::Reply::json(QJsonDocument(QJsonObject{ { "news", news } })
                                                    .toJson(QJsonDocument::Compact))
                        .withDelay(delayMs));
    };
    newsRoute(0);
    const auto newsRequests = [&] {
        int count = 0;
        for (const FakeApiGateway::Request &request : use.gateway()->requests())
            count += request.path == QLatin1String("/v1/news");
        return count;
    };

    const QString sshPassword =
            QStringLiteral("Pw-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject admin = serversamples::withId(serversamples::selfHostedAdmin(QStringLiteral("Own")),
                                              QStringLiteral("own-server"));
    admin.insert(QStringLiteral("password"), sshPassword);
    // A service of the gateway: the news are fetched for it.
    const QJsonObject hosted = serversamples::withId(
            serversamples::gateway(QStringLiteral("corvane-premium"), QStringLiteral("Hosted")),
            QStringLiteral("hosted"));
    use.setSetting(QStringLiteral("Servers/serversList"),
                   QString::fromUtf8(serversamples::compact(QJsonArray{ admin, hosted })));
    use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("own-server"));
    // Logging switched on today; the save dialog opens in the documents
    // folder, which a desktop user has.
    use.setSetting(QStringLiteral("Conf/saveLogs"), true);
    use.setSetting(QStringLiteral("Conf/logEnableDate"), QDateTime::currentDateTime());
    const QString documents = use.homeDir() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(documents));

    const QString privateKey = runWg({ QStringLiteral("genkey") });
    QVERIFY(!privateKey.isEmpty());
    const QString key = vpnKey(sharedWireGuard(privateKey));
    QVERIFY2(startProgram(use, { QStringLiteral("--import"), key }), qPrintable(use.errorString()));
    QVERIFY(use.waitFor([&] { return use.storedServers().size() == 3; }, 10000));

    // Past the logging and developer-gateway notes to Connect: the imported
    // server is the default one.
    QVERIFY2(use.step(
                     QStringLiteral("connect"),
                     [&] {
                         return use.keys({ "Tab", "Tab", "Tab", "Return" });
                     },
                     [&] {
                         return use.daemonOutput().contains(QLatin1String("request: activate")) &&
                                 showsConnected(use.grabNow()) && newsRequests() > 0;
                     }),
             qPrintable(use.errorString()));

    // The news the program fetched at its start have come; the gateway is
    // slow from now on.
    newsRoute(2000);

    // The settings tab (past the split-tunnelling pill, the server card's
    // expander, the home and share tabs), then News & Notifications, fourth
    // in the list: the busy overlay while the gateway takes its time.
    QVERIFY2(keysStep(use, QStringLiteral("settings"),
                      { "Tab", "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    const QImage settings = use.lastShot();
    // The step ends when the overlay, once seen, has gone again.
    const int requestsBefore = newsRequests();
    bool overlaySeen = false;
    QVERIFY2(use.longStep(
                     QStringLiteral("news"),
                     [&] {
                         return use.keys({ "Tab", "Tab", "Tab", "Tab", "Return" });
                     },
                     [&] {
                         return overlaySeen && newsRequests() > requestsBefore &&
                                 !busyOverlayOver(settings, use.grabNow());
                     },
                     [&](const QImage &frame) {
                         overlaySeen = busyOverlayOver(settings, frame);
                         return overlaySeen;
                     }),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(QStringLiteral("news-shown"), {},
                      [&] { return use.changedAndSettled(use.duringShot()); }),
             qPrintable(use.errorString()));

    // Back to the settings list; down it past Backup, About, the developer
    // console and Close application to the home tab; its "Logging enabled"
    // note opens the logging page, where Save all logs is third after the
    // switch.
    QVERIFY2(keysStep(use, QStringLiteral("news-closed"), { "Escape" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("home"), { "Tab", "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(use, QStringLiteral("logging"), { "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(use.openDialog(QStringLiteral("save-dialog"), { "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));

    // The suggested name is in the dialog's name field, where Return saves.
    // The archive is written.
    QString archive;
    QVERIFY2(use.step(
                     QStringLiteral("saved"), [&] { return use.dialogKeys({ "Return" }); },
                     [&] {
                         const QStringList zips = QDir(documents).entryList(
                                 { QStringLiteral("*.zip") }, QDir::Files);
                         if (zips.size() != 1)
                             return false;
                         archive = documents + QLatin1Char('/') + zips.first();
                         QString listing;
                         return unzipped(archive, &listing).size() == 2;
                     }),
             qPrintable(use.errorString()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));

    // Readable and writable by its owner alone (the user bits: the test
    // runs as the owner).
    QCOMPARE(QFile::permissions(archive) & 0x0777, QFile::ReadUser | QFile::WriteUser);
    QString listing;
    const QStringList texts = unzipped(archive, &listing);
    QCOMPARE(listing, QStringLiteral("app.log tunnel.log"));
    const QString all = texts.join(QLatin1Char('\n'));
    // The log is not empty: the connection is in it.
    QVERIFY2(all.contains(QLatin1String("Connected")), qPrintable(all.left(2000)));
    const QList<std::pair<const char *, QString>> secrets{
        { "the imported private key", privateKey },
        { "a vpn:// text", QStringLiteral("vpn://") },
        { "the imported key's body", key.mid(6, 40) },
        { "the SSH password", sshPassword },
    };
    for (const auto &[what, secret] : secrets)
        QVERIFY2(!all.contains(secret), what);
}

QTEST_GUILESS_MAIN(TestServerJourneys)
#include "tst_serverjourneys.moc"
