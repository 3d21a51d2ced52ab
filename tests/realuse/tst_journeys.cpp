// Journeys through the whole program as a user takes them: on a virtual
// display, by the keyboard, with one program start a journey. Each journey is
// a CTest test of its own (the function's name is its argument).
#include "loopbackserver.h"
#include "realusedriver.h"
#include "tests/settings/serverentrysamples.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// The window's base colour, under every page.
constexpr QRgb baseColour = qRgb(0x10, 0x10, 0x12);

// Whether the tab bar (a surface of another colour along the bottom edge) is
// on screen: the bottom rows are the base colour on a page without it.
bool tabBarShown(const QImage &image)
{
    const int band = 16;
    if (image.height() <= band)
        return false;
    for (int y = image.height() - band; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != baseColour)
                return true;
        }
    }
    return false;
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

// A WireGuard client file with keys that wg made.
QString wireGuardText()
{
    const QString serverKey = runWg({ QStringLiteral("pubkey") },
                                    runWg({ QStringLiteral("genkey") }).toLatin1() + '\n');
    return QStringLiteral("[Interface]\nPrivateKey = %1\nAddress = 10.8.1.2/32\nDNS = 1.1.1.1\n\n"
                          "[Peer]\nPublicKey = %2\nEndpoint = 203.0.113.10:51820\n"
                          "AllowedIPs = 0.0.0.0/0\n")
            .arg(runWg({ QStringLiteral("genkey") }), serverKey);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(bytes) == bytes.size();
}

// The connect button's label is drawn in the accent colour only when
// connected (while connecting only its ring is): its text pixels, in the
// middle of the button, tell Connected from Connecting.
bool showsConnected(const QImage &image)
{
    const QRgb accent = qRgb(0xF5, 0x9E, 0x0B);
    int count = 0;
    const int top = image.height() / 5;
    const int bottom = image.height() / 2;
    const int left = image.width() / 3;
    const int right = image.width() * 2 / 3;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (image.pixel(x, y) == accent)
                ++count;
        }
    }
    return count > 50;
}

// Pixels of a drawn mark (near white) in a part of the window.
int brightPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200)
                ++count;
        }
    }
    return count;
}

// Starts the display, the fakes and the program; the journey's first steps.
bool startProgram(RealUse &use, const QStringList &arguments = {})
{
    return use.startDisplay() && use.startFakes() && use.start(arguments);
}

bool pressed(RealUse &use, const QStringList &keys)
{
    return use.keys(keys);
}

} // namespace

class TestJourneys : public QObject
{
    Q_OBJECT

private slots:
    void firstStart();
    void addByKey();
    void addByFile();
    void connectAndDisconnect();
    void deadServiceWhileConnected();
    void runFakesScript();
    void installWireGuard();
    void frozenAfterFirstFrame();
};

// With nothing stored the window opens on the setup start page, without the
// tab bar, and a session end leaves nothing stored.
void TestJourneys::firstStart()
{
    RealUse use(QStringLiteral("first-start"));
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    QVERIFY2(use.start(), qPrintable(use.errorString()));
    QVERIFY2(!tabBarShown(use.lastShot()), qPrintable(use.lastShotPath()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
    QCOMPARE(use.storedServers().size(), 0);
}

// The settle step after the first frame fails a window frozen there: two
// seconds for the release program, seven (past the ceiling of its wider
// limits) for a sanitizer build. The program is stopped outright, so no
// thread of it waits for a CPU meanwhile.
void TestJourneys::frozenAfterFirstFrame()
{
    RealUse use(QStringLiteral("frozen-after-first-frame"));
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QVERIFY2(use.startFakes(), qPrintable(use.errorString()));
    qint64 stoppedMs = 0;
    use.setAfterFirstFrame([&](qint64 pid) {
        stoppedMs = use.programIsSanitized() ? 7000 : 2000;
        ::kill(pid_t(pid), SIGSTOP);
        QThread::msleep(stoppedMs);
        ::kill(pid_t(pid), SIGCONT);
    });
    QVERIFY(!use.start());
    QVERIFY(stoppedMs > 0);
    QVERIFY2(use.errorString().startsWith(QLatin1String("step settle: the window froze")),
             qPrintable(use.errorString()));
}

// "Let's get started", a typed key, Continue, then Connect on the preview:
// the server is stored and the tabbed home shows.
void TestJourneys::addByKey()
{
    RealUse use(QStringLiteral("add-key"));
    QVERIFY2(startProgram(use), qPrintable(use.errorString()));
    const QImage startPage = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("get-started"), [&] { return pressed(use, { "Return" }); },
                     [&] { return use.changedAndSettled(startPage); }),
             qPrintable(use.errorString()));
    const QJsonObject entry = serversamples::selfHostedUser(QStringLiteral("Typed key"));
    QVERIFY2(use.step(
                     QStringLiteral("key-typed"), [&] { return use.type(vpnKey(entry)); },
                     [] { return true; }),
             qPrintable(use.errorString()));
    const QImage typed = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("continue"),
                     [&] {
                         return pressed(use, { "Tab", "Tab", "Return" });
                     },
                     [&] { return use.changedAndSettled(typed); }),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("connect"), [&] { return pressed(use, { "Return" }); },
                     [&] { return use.storedServers().size() == 1; }),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(QStringLiteral("home"), {}, [&] { return tabBarShown(use.grabNow()); }),
             qPrintable(use.errorString()));
    QCOMPARE(use.storedServers().at(0).toObject().value("description").toString(),
             QStringLiteral("Typed key"));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

// The file card opens the file dialog, a window of its own, on the folder the
// program started in, which holds the WireGuard file and a certificate that
// the name filter hides. "Open" waits for a name: it is typed, Return opens.
void TestJourneys::addByFile()
{
    RealUse use(QStringLiteral("add-file"));
    const QString text = wireGuardText();
    // The home folder, where the program starts: the dialog opens there.
    QVERIFY(writeFile(use.homeDir() + QStringLiteral("/wg-client.conf"), text.toUtf8()));
    QVERIFY(writeFile(use.homeDir() + QStringLiteral("/ca.crt"), "not a configuration\n"));
    QVERIFY2(startProgram(use), qPrintable(use.errorString()));
    const QImage startPage = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("get-started"), [&] { return pressed(use, { "Return" }); },
                     [&] { return use.changedAndSettled(startPage); }),
             qPrintable(use.errorString()));
    QVERIFY2(use.openDialog(QStringLiteral("file-dialog"),
                            { "Tab", "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    const QImage source = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("file-chosen"),
                     [&] {
                         return use.dialogType(QStringLiteral("wg-client.conf")) &&
                                 use.dialogKeys({ "Return" });
                     },
                     [&] { return use.dialogWindow().isEmpty() && use.changedAndSettled(source); }),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("connect"), [&] { return pressed(use, { "Return" }); },
                     [&] { return use.storedServers().size() == 1; }),
             qPrintable(use.errorString()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
    const QString stored = QString::fromUtf8(QJsonDocument(use.storedServers()).toJson());
    QVERIFY2(stored.contains(QStringLiteral("203.0.113.10")), qPrintable(stored));
}

// A stored WireGuard server: Connect reaches the fake daemon's "activate" and
// the button shows Connected; Disconnect its "deactivate".
void TestJourneys::connectAndDisconnect()
{
    RealUse use(QStringLiteral("connect"));
    QVERIFY2(startProgram(use, { QStringLiteral("--import"), wireGuardText() }),
             qPrintable(use.errorString()));
    QVERIFY(tabBarShown(use.lastShot()));
    QVERIFY2(use.step(
                     QStringLiteral("connect"),
                     [&] {
                         return pressed(use, { "Tab", "Return" });
                     },
                     [&] {
                         return use.daemonOutput().contains(QLatin1String("request: activate")) &&
                                 showsConnected(use.grabNow());
                     }),
             qPrintable(use.errorString()));
    QVERIFY2(showsConnected(use.lastShot()), qPrintable(use.lastShotPath()));
    QVERIFY2(use.step(
                     QStringLiteral("disconnect"), [&] { return pressed(use, { "Return" }); },
                     [&] {
                         return use.daemonOutput().contains(QLatin1String("request: deactivate")) &&
                                 !showsConnected(use.grabNow());
                     }),
             qPrintable(use.errorString()));
    QVERIFY2(!showsConnected(use.lastShot()), qPrintable(use.lastShotPath()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

// Connected through an Xray server, whose engine and tun2socks the
// privileged service runs; the service then dies. The window leaves
// Connected and says the background service stopped; quitting still ends.
void TestJourneys::deadServiceWhileConnected()
{
    RealUse use(QStringLiteral("dead-service"));
    const QString link = QStringLiteral("vless://6b2f3a8e-4c1d-4e5f-9a7b-1c2d3e4f5a6b@"
                                        "203.0.113.5:443?encryption=none&type=tcp&security=none"
                                        "#Dead");
    QVERIFY2(startProgram(use, { QStringLiteral("--import"), link }),
             qPrintable(use.errorString()));
    QVERIFY2(use.step(
                     QStringLiteral("connect"),
                     [&] {
                         return pressed(use, { "Tab", "Return" });
                     },
                     [&] {
                         return use.serviceOutput().contains(QLatin1String("xrayStartOwned")) &&
                                 showsConnected(use.grabNow());
                     }),
             qPrintable(use.errorString() + use.programOutput()));
    QVERIFY2(use.step(
                     QStringLiteral("service-dies"), [&] { return use.killService(); },
                     [&] {
                         return use.programOutput().contains(QLatin1String("code 609")) &&
                                 !showsConnected(use.grabNow());
                     },
                     30000),
             qPrintable(use.errorString() + use.programOutput()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
}

// What `make run-fakes` runs: scripts/run.sh starts the fake service and
// daemon under their own names and the program beside them, which connects
// through them and disconnects; the end of the session ends the script, the
// program and the fakes, and their folder goes.
void TestJourneys::runFakesScript()
{
    RealUse use(QStringLiteral("run-fakes"));
    QVERIFY2(use.startDisplay(), qPrintable(use.errorString()));
    QDir build = QFileInfo(RealUse::builtProgram()).dir();
    QVERIFY(build.cdUp());
    use.setProgram(QStringLiteral("/bin/bash"));
    QVERIFY2(use.start({ QStringLiteral(CORVANE_RUN_SCRIPT), build.path(),
                         QStringLiteral("--fakes"), QStringLiteral("--import"), wireGuardText() }),
             qPrintable(use.errorString()));
    QVERIFY(tabBarShown(use.lastShot()));

    const QRegularExpression announced(QStringLiteral("tunnel daemon on (\\S+) "));
    const QString fakes = announced.match(use.programOutput()).captured(1);
    QVERIFY2(!fakes.isEmpty() && QFileInfo(fakes).isDir(), qPrintable(use.programOutput()));
    const auto daemonLog = [&fakes] {
        QFile log(fakes + QStringLiteral("/daemon.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };
    QVERIFY2(use.step(
                     QStringLiteral("connect"),
                     [&] {
                         return pressed(use, { "Tab", "Return" });
                     },
                     [&] {
                         return daemonLog().contains(QLatin1String("request: activate")) &&
                                 showsConnected(use.grabNow());
                     }),
             qPrintable(use.errorString() + use.programOutput()));
    QVERIFY2(use.step(
                     QStringLiteral("disconnect"), [&] { return pressed(use, { "Return" }); },
                     [&] {
                         return daemonLog().contains(QLatin1String("request: deactivate")) &&
                                 !showsConnected(use.grabNow());
                     }),
             qPrintable(use.errorString()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
    QVERIFY(!QFileInfo::exists(fakes));
}

// The wizard on the loopback server with a slow docker: credentials typed,
// the manual road to WireGuard, Install. The installing page keeps moving
// while the installation runs; the home page then shows the new server.
void TestJourneys::installWireGuard()
{
    QString why;
    const std::unique_ptr<SshTestServer> server = realuse::startLoopbackServer(why);
    QVERIFY2(server, qPrintable(why));
    QVERIFY(realuse::slowDocker(*server, QStringLiteral("build|run"), QStringLiteral("0.5")));

    RealUse use(QStringLiteral("install"));
    QVERIFY2(startProgram(use), qPrintable(use.errorString()));
    const auto keysStep = [&](const QString &name, const QStringList &keys) {
        const QImage before = use.lastShot();
        return use.step(
                name, [&] { return pressed(use, keys); },
                [&] { return use.changedAndSettled(before); });
    };
    QVERIFY2(keysStep(QStringLiteral("get-started"), { "Return" }), qPrintable(use.errorString()));
    QVERIFY2(keysStep(QStringLiteral("self-hosted"), { "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    const QString host = QStringLiteral("%1:%2").arg(server->host()).arg(server->port());
    QVERIFY2(use.step(
                     QStringLiteral("credentials"),
                     [&] {
                         return use.type(host) && pressed(use, { "Tab" }) &&
                                 use.type(QStringLiteral("root")) && pressed(use, { "Tab" }) &&
                                 use.type(server->rootPassword());
                     },
                     [] { return true; }),
             qPrintable(use.errorString()));
    // Past the eye button to Continue (this build names no website and no
    // hosting service, so neither the starter guide's card nor the hosting
    // card is there): the server's key is shown first, and trusted (the
    // sheet's first button); then the SSH check.
    QVERIFY2(keysStep(QStringLiteral("server-key"), { "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(QStringLiteral("checked"), { "Tab", "Return" }),
             qPrintable(use.errorString()));
    // "Manual" by the mouse: the easy page's rows are not in the Tab chain.
    // The step ends when its check mark shows; a click that found the page
    // not yet taking input is given again (a chosen radio row stays chosen).
    qint64 clickedAt = 0;
    const auto clickManual = [&] {
        clickedAt = QDateTime::currentMSecsSinceEpoch();
        return use.click(190, 295);
    };
    QVERIFY2(use.step(QStringLiteral("manual"), clickManual,
                      [&] {
                          if (brightPixels(use.grabNow(), QRect(320, 280, 40, 35)) > 20)
                              return true;
                          if (QDateTime::currentMSecsSinceEpoch() - clickedAt > 2000)
                              clickManual();
                          return false;
                      }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(QStringLiteral("protocols"), { "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    // Past the back button and CorvaneWG.
    QVERIFY2(keysStep(QStringLiteral("wireguard"), { "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    // Install, at the foot of the settings page, by the mouse: the page takes
    // no first focus of its own, so the Tab count to it is not fixed. The
    // installing page must keep moving while the slow server installs; the
    // home page then shows the new server.
    const QImage settingsPage = use.lastShot();
    QImage previous;
    const auto installingMoves = [&](const QImage &frame) {
        const bool moved = !previous.isNull() && !RealUse::alike(previous, frame) &&
                !RealUse::alike(previous, settingsPage) && !RealUse::alike(frame, settingsPage) &&
                !tabBarShown(frame);
        previous = frame;
        return moved;
    };
    QVERIFY2(use.longStep(
                     QStringLiteral("installed"), [&] { return use.click(190, 638); },
                     [&] { return use.storedServers().size() == 1 && tabBarShown(use.grabNow()); },
                     installingMoves, 300000),
             qPrintable(use.errorString()));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
    const QJsonObject stored = use.storedServers().at(0).toObject();
    QCOMPARE(stored.value("hostName").toString(), server->host());
    QCOMPARE(stored.value("defaultContainer").toString(), QStringLiteral("corvane-wireguard"));
    QVERIFY(server->containerRunning(QStringLiteral("corvane-wireguard")));
}

QTEST_GUILESS_MAIN(TestJourneys)
#include "tst_journeys.moc"
