// Journeys through a server's protocol and service pages: a restored admin
// server whose containers are already on the loopback SSH server (root only:
// fake containers in namespaces), with a fake docker slowed down as a far
// server is. On a virtual display, by the keyboard, one program start a
// journey.
#include "../support/testports.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/xrayprotocolconfig.h"
#include "loopbackserver.h"
#include "realusedriver.h"
#include "server/installerbase.h"
#include "tests/server/installtestsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

const QString kServerId = QStringLiteral("own-server");

// The loopback server with the fake docker and xray; logins by key as root.
struct Loopback
{
    QTemporaryDir dir;
    SshTestServer::Key key;
    std::unique_ptr<SshTestServer> server;
    QString why;

    bool start()
    {
        server = installtest::startServer(
                dir.filePath(QStringLiteral("known_hosts")),
                { QStringLiteral("sudo"), QStringLiteral("docker"), QStringLiteral("xray") }, key,
                why);
        return server != nullptr;
    }

    QString run(const QString &command)
    {
        return server->runSsh(server->keyUser(), key.privateKeyPath, command);
    }

    // The fake docker behind a shim that first waits `seconds` for the
    // calls named, as a far server answers.
    bool slowDown(const QString &calls, const QString &seconds) const
    {
        return realuse::slowDocker(*server, calls, seconds);
    }

    // The entry a restore gives back: this server with its containers, the
    // default one set, credentials with the key.
    void store(RealUse &use, const QList<ContainerConfig> &containers) const
    {
        SelfHostedAdminServerConfig entry;
        entry.description = QStringLiteral("Own");
        entry.hostName = server->host();
        entry.port = server->port();
        entry.userName = server->keyUser();
        entry.password = key.privateKey;
        entry.dns1 = QStringLiteral("1.1.1.1");
        for (const ContainerConfig &config : containers)
            entry.containers.insert(config.container, config);
        entry.defaultContainer = containers.first().container;
        QJsonObject json = entry.toJson();
        json.insert(QStringLiteral("storageServerId"), kServerId);
        use.setSetting(QStringLiteral("Servers/serversList"),
                       QString::fromUtf8(
                               QJsonDocument(QJsonArray{ json }).toJson(QJsonDocument::Compact)));
        use.setSetting(QStringLiteral("Servers/defaultServerId"), kServerId);
    }
};

QJsonObject storedContainer(RealUse &use, const QString &name)
{
    const QJsonArray servers = use.storedServers();
    if (servers.isEmpty())
        return {};
    for (const QJsonValue &c : servers.at(0).toObject().value("containers").toArray()) {
        if (c.toObject().value("container").toString() == name)
            return c.toObject();
    }
    return {};
}

// Pixels that differ between two pictures inside an area.
int differing(const QImage &a, const QImage &b, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < a.height() && y < b.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < a.width() && x < b.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
        }
    }
    return count;
}

// A focus ring: the two rows of near-white pixels drawn just outside a
// focused button, across the width of the window's buttons.
bool ringAt(const QImage &image, int row)
{
    for (int y = row; y < row + 2; ++y) {
        int bright = 0;
        for (int x = 20; x < 350 && x < image.width() && y < image.height(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200)
                ++bright;
        }
        if (bright < 300)
            return false;
    }
    return true;
}

// Moves the focus with `key` until the button whose ring lies at `ringRow`
// has it: how many presses that takes depends on where a sheet or a page
// put the focus first.
bool focusButton(RealUse &use, const QString &key, int ringRow)
{
    for (int press = 0; press < 6; ++press) {
        if (!use.keys({ key }))
            return false;
        if (use.waitFor([&] { return ringAt(use.grabNow(), ringRow); }, 1500))
            return true;
    }
    return false;
}

// The rows of the focus rings: the Save button at the foot of a settings
// page, and the two buttons of the question sheet.
constexpr int kSaveRing = 613;
constexpr int kContinueRing = 549;
constexpr int kCancelRing = 605;

// The settings tab by the mouse (the home page's own controls come first in
// the Tab order), then the servers list and the one server on it.
bool openServer(RealUse &use)
{
    const auto keysStep = [&](const QString &step, const std::function<bool()> &action) {
        const QImage before = use.lastShot();
        return use.step(step, action, [&] { return use.changedAndSettled(before); });
    };
    return keysStep(QStringLiteral("settings tab"), [&] { return use.click(221, 654); }) &&
            keysStep(QStringLiteral("servers"),
                     [&] {
                         return use.keys({ QStringLiteral("Tab"), QStringLiteral("Return") });
                     }) &&
            // Past the back button.
            keysStep(QStringLiteral("server"), [&] {
                return use.keys(
                        { QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Return") });
            });
}

int freePort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

bool startProgram(RealUse &use)
{
    return use.startDisplay() && use.startFakes() && use.start();
}

} // namespace

class TestProtocolJourneys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void xrayKeyQuestionDeclined();
    void mtProxyStartAndStop();
};

void TestProtocolJourneys::initTestCase()
{
    if (!SshTestServer::isRoot())
        QSKIP("the fake containers need root");
}

// An Xray container of an older layout (no data volume) that does not start
// any more: the server asks before it loses the keys. The user changes the
// transport, saves, watches the installing page and declines: back on the
// transport page with the change still there, the stored entry and the
// server untouched.
void TestProtocolJourneys::xrayKeyQuestionDeclined()
{
    Loopback loopback;
    QVERIFY2(loopback.start(), qPrintable(loopback.why));
    SshTestServer &server = *loopback.server;
    const QString name = QStringLiteral("corvane-xray");
    QVERIFY(server.createContainer(name));
    const QString keys = server.containerFolder(name) + QStringLiteral("/opt-corvane/xray/");
    QVERIFY(QDir().mkpath(keys));
    const QStringList keyFiles = { "xray_private.key", "xray_public.key", "xray_uuid.key",
                                   "xray_short_id.key", "server.json" };
    for (const QString &file : keyFiles)
        QVERIFY(installtest::writeFile(keys + file, "stored " + file.toUtf8() + "\n"));
    QVERIFY(loopback.run(QStringLiteral("docker stop ") + name).contains(name));
    // Its files gone from under it, the container cannot start again.
    QVERIFY(QDir(server.folder() + QStringLiteral("/docker/containers/") + name +
                 QStringLiteral("/root"))
                    .removeRecursively());
    QVERIFY(loopback.slowDown(QStringLiteral("start|ps|inspect"), QStringLiteral("0.7")));

    XrayProtocolConfig xray;
    xray.serverConfig.port = QStringLiteral("443");
    xray.serverConfig.transportProto = QStringLiteral("tcp");
    xray.serverConfig.site = QStringLiteral("www.example.com");
    xray.serverConfig.xraySni = QStringLiteral("www.example.com");
    RealUse use(QStringLiteral("xray-key-question"));
    loopback.store(use, { ContainerConfig{ DockerContainer::Xray, xray } });
    const QJsonObject before = storedContainer(use, name);
    QVERIFY(!before.isEmpty());

    QVERIFY2(startProgram(use), qPrintable(use.errorString()));
    const auto keysStep = [&](const QString &step, const QStringList &keys) {
        const QImage shown = use.lastShot();
        return use.step(
                step, [&] { return use.keys(keys); }, [&] { return use.changedAndSettled(shown); });
    };
    QVERIFY2(openServer(use), qPrintable(use.errorString()));
    // Past the back and rename buttons and the three tabs to the first
    // container of the protocols tab, Xray.
    QVERIFY2(keysStep(QStringLiteral("xray container"),
                      { "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    // Its one entry, the server settings; then past the back button, the
    // copies button and the link to the port field, and from it to the
    // transport entry.
    QVERIFY2(keysStep(QStringLiteral("xray page"), { "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    const QString port = QString::number(freePort());
    QVERIFY2(
            use.step(
                    QStringLiteral("port typed"),
                    [&] {
                        return use.keys({ "Tab", "Tab", "Tab", "Tab", "ctrl+a" }) && use.type(port);
                    },
                    [&] { return use.changedAndSettled(use.lastShot()); }),
            qPrintable(use.errorString()));
    QVERIFY2(keysStep(QStringLiteral("transport page"), { "Tab", "Return" }),
             qPrintable(use.errorString()));
    const QImage rawChosen = use.lastShot();
    // XHTTP by the mouse: the choice rows are not in the Tab chain.
    QVERIFY2(use.step(
                     QStringLiteral("xhttp"), [&] { return use.click(150, 219); },
                     [&] { return use.changedAndSettled(rawChosen); }),
             qPrintable(use.errorString()));
    const QImage edited = use.lastShot();

    // Save, at the foot of the page, is the last control of the Tab chain.
    const QImage beforeQuestion = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("save question"),
                     [&] {
                         return focusButton(use, QStringLiteral("shift+Tab"), kSaveRing) &&
                                 use.keys({ "Return" });
                     },
                     [&] { return use.changedAndSettled(beforeQuestion); }),
             qPrintable(use.errorString()));
    const QImage question = use.lastShot();
    const QStringList dockerBefore = server.dockerLog();

    // Continue: the installing page moves while the server is asked, until
    // the key question comes up over it.
    QImage previous;
    const auto installingMoves = [&](const QImage &frame) {
        const bool moved = !previous.isNull() && !RealUse::alike(previous, frame) &&
                differing(frame, edited, QRect(0, 100, 380, 230)) > 2000 &&
                differing(frame, question, QRect(0, 100, 380, 230)) > 2000 &&
                !ringAt(frame, kContinueRing);
        previous = frame;
        return moved;
    };
    QVERIFY2(use.longStep(
                     QStringLiteral("key question"),
                     [&] {
                         return focusButton(use, QStringLiteral("Tab"), kContinueRing) &&
                                 use.keys({ "Return" });
                     },
                     [&] {
                         // The sheet's buttons where the save question had
                         // them, under another question.
                         const QImage now = use.grabNow();
                         return !use.duringShot().isNull() &&
                                 differing(now, question, QRect(0, 540, 380, 130)) < 50 &&
                                 differing(now, question, QRect(0, 330, 380, 100)) > 500;
                     },
                     installingMoves, 120000),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("declined"),
                     [&] {
                         return focusButton(use, QStringLiteral("Tab"), kCancelRing) &&
                                 use.keys({ "Return" });
                     },
                     [&] {
                         const QImage now = use.grabNow();
                         return differing(now, edited, QRect(0, 100, 380, 230)) < 50 &&
                                 use.changedAndSettled(question);
                     }),
             qPrintable(use.errorString()));

    // Back on the transport page with XHTTP still chosen, not RAW.
    const QImage back = use.lastShot();
    QVERIFY2(differing(back, edited, QRect(0, 100, 380, 230)) < 50, qPrintable(use.lastShotPath()));
    QVERIFY2(differing(back, rawChosen, QRect(0, 100, 380, 230)) > 500,
             qPrintable(use.lastShotPath()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));

    // Nothing stored, and on the server the container is as it was: no
    // removal, build or run, still stopped, its key files unchanged.
    QCOMPARE(storedContainer(use, name), before);
    const QStringList dockerAfter = server.dockerLog().mid(dockerBefore.size());
    for (const QString &call : dockerAfter) {
        for (const char *change : { "rm ", "rmi ", "run ", "build ", "stop ", "create " })
            QVERIFY2(!call.startsWith(QLatin1String(change)), qPrintable(call));
    }
    QVERIFY2(dockerAfter.contains(QStringLiteral("start ") + name),
             qPrintable(dockerAfter.join('\n')));
    QVERIFY(!server.containerRunning(name));
    QVERIFY(loopback.run(QStringLiteral("docker ps -a --format '{{.Names}}'")).contains(name));
    for (const QString &file : keyFiles) {
        QFile key(keys + file);
        QVERIFY(key.open(QIODevice::ReadOnly));
        QCOMPARE(key.readAll(), "stored " + file.toUtf8() + "\n");
    }
}

// A stopped MTProxy container: the user starts it from its page and stops it
// again, each time with the busy overlay on screen while the slow server
// works; the fake docker records the start and the stop, and the stored
// entry follows.
void TestProtocolJourneys::mtProxyStartAndStop()
{
    Loopback loopback;
    QVERIFY2(loopback.start(), qPrintable(loopback.why));
    SshTestServer &server = *loopback.server;
    const QString name = QStringLiteral("corvane-mtproxy");
    const QString secret = QStringLiteral("00112233445566778899aabbccddeeff");
    // The container starts its proxy as the image does: the page's start
    // is done once the proxy answers inside.
    QVERIFY(server.createContainer(name, installtest::kStartScriptImage));
    QVERIFY(installtest::writeFile(server.containerFolder(name) + QStringLiteral("/data/secret"),
                                   (secret + QLatin1Char('\n')).toUtf8()));
    QVERIFY(installtest::writeProxyStartFiles(server.containerFolder(name), name));
    QVERIFY(loopback.run(QStringLiteral("docker stop ") + name).contains(name));
    QVERIFY(loopback.slowDown(QStringLiteral("start|stop|restart|build|run"), QStringLiteral("2")));

    InstallerBase base;
    ContainerConfig proxy =
            base.createBaseConfig(DockerContainer::MtProxy, 1080, TransportProto::Tcp);
    proxy.getMtProxyProtocolConfig()->secret = secret;
    proxy.getMtProxyProtocolConfig()->isEnabled = false;
    RealUse use(QStringLiteral("mtproxy-start-stop"));
    loopback.store(use, { proxy });
    const auto enabledStored = [&](bool enabled) {
        return QJsonDocument(storedContainer(use, name))
                .toJson(QJsonDocument::Compact)
                .contains(QStringLiteral("\"mtproxy_is_enabled\":%1")
                                  .arg(enabled ? "true" : "false")
                                  .toLatin1());
    };
    QVERIFY(enabledStored(false));

    QVERIFY2(startProgram(use), qPrintable(use.errorString()));
    const auto keysStep = [&](const QString &step, const QStringList &keys) {
        const QImage before = use.lastShot();
        return use.step(
                step, [&] { return use.keys(keys); },
                [&] { return use.changedAndSettled(before); });
    };
    QVERIFY2(openServer(use), qPrintable(use.errorString()));
    // The services tab, then its first row, MTProxy, which opens its page.
    QVERIFY2(keysStep(QStringLiteral("services"), { "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(QStringLiteral("mtproxy page"), { "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    // The page asks the server for the container's state first; then the
    // settings tab (past the back button, the link and the connection tab)
    // and its switch.
    QVERIFY2(keysStep(QStringLiteral("proxy settings tab"),
                      { "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(QStringLiteral("switch"), { "Tab" }), qPrintable(use.errorString()));

    // Busy: the page dimmed under the overlay, whose spinner turns.
    const QRect header(0, 0, 380, 60);
    const QRect spinner(142, 292, 96, 96);
    QImage idle;
    QImage previous;
    const auto busyShown = [&](const QImage &frame) {
        const bool busy = !previous.isNull() && differing(frame, idle, header) > 1000 &&
                differing(frame, previous, spinner) > 20;
        previous = frame;
        return busy;
    };
    const auto idleAgain = [&] {
        const QImage now = use.grabNow();
        return !use.duringShot().isNull() && differing(now, idle, header) < 50;
    };
    const auto toggle = [&](const QString &step, bool running) {
        idle = use.lastShot();
        previous = QImage();
        const qsizetype logged = server.dockerLog().size();
        const QString call = (running ? QStringLiteral("start ") : QStringLiteral("stop ")) + name;
        return use.longStep(
                step, [&] { return use.keys({ QStringLiteral("space") }); },
                [&] {
                    return server.dockerLog().mid(logged).contains(call) &&
                            server.containerRunning(name) == running && enabledStored(running) &&
                            idleAgain();
                },
                busyShown, 120000);
    };
    QVERIFY2(toggle(QStringLiteral("started"), true), qPrintable(use.errorString()));
    QVERIFY2(toggle(QStringLiteral("stopped"), false), qPrintable(use.errorString()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));

    // Stopped again by the user: still there, with its secret.
    QVERIFY(!server.containerRunning(name));
    QVERIFY(enabledStored(false));
    QVERIFY(QJsonDocument(storedContainer(use, name)).toJson().contains(secret.toLatin1()));
    QCOMPARE(server.dockerLog().filter(QRegularExpression(QStringLiteral("^(start|stop) "))),
             (QStringList{ "stop " + name, "start " + name, "stop " + name }));
}

QTEST_GUILESS_MAIN(TestProtocolJourneys)
#include "tst_protocoljourneys.moc"
