// The share pages in the window over the real composition root and the
// loopback SSH server, whose containers issue real clients: each format
// exported, the format list following the container, the users with search,
// rename and revoke, the result page's QR card as a camera reads it, saving
// and the failures.
#include "../support/testports.h"
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/pagecontroller.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/containerutils.h"
#include "core/errorcode.h"
#include "guithreadprobe.h"
#include "models/pageloader.h"
#include "qrreadback.h"
#include "scenariorunner.h"
#include "server/installerbase.h"
#include "server/knownhosts.h"
#include "server/registerconfigurators.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"
#include "settings/secureserversrepository.h"
#include "tests/server/wireguardtestcontainer.h"
#include "tests/server/xraycontainerfixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>

using corvane::DockerContainer;

namespace {

// Turns an enum value into the page's QML address, so PageShare gives
// "qrc:/ui/qml/Pages2/PageShare.qml". The cases use the string twice: as the value currentPage()
// must return and as the name under which findItem() finds the page itself. The file name
// therefore has to match the enum key letter for letter.
QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// The fake docker, slowed down while the marker file exists: a revocation
// then takes seconds, as on a far server.
QByteArray slowWhileMarked(const QString &marker)
{
    // The script looks for the marker at each run, so creating or deleting that file turns the
    // delay on or off without touching the script again. The half second is paid per docker call,
    // and a revocation that makes six calls would take three seconds longer. exec hands over the
    // arguments and the exit status unchanged. The marker path sits between single quotes and must
    // not contain one.
    return QByteArrayLiteral("#!/bin/sh\n[ -e '") + marker.toUtf8() +
            QByteArrayLiteral("' ] && /bin/sleep 0.5\nexec \"$(dirname \"$0\")/../libexec/docker\" "
                              "\"$@\"\n");
}

bool writeExecutable(const QString &path, const QByteArray &bytes)
{
    // The path may be a symbolic link, as the docker shim is. Opening it for writing would follow
    // the link and overwrite the real script behind it, so the link goes first and a new plain
    // file takes its place.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing writes out what QFile still buffers, and a file still open for writing cannot be
    // executed on Linux.
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                               QFile::ReadOther | QFile::ExeOther);
}

// Formats of the share page, by their value there.
enum Format { AppKey = 0, OpenVpnFile = 1, WireGuardFile = 2, CwgFile = 3, XrayFile = 4 };

} // namespace

// The cases share one loopback server and its containers, set up once in initTestCase(), while
// each case builds its own ScenarioRunner with a fresh window and a stored entry for that server.
// Clients issued in one case stay on the server for the next, so a case may count users only
// relative to what it finds. The usual path is storeEntry(), openShare(), a choice of container or
// format, then shareAndWait() and checks on the result page. QObject has to stay the first base,
// as moc requires.
class TestSharePages : public QObject, public XrayContainerFixture
{
    Q_OBJECT

public slots:
    // Stands in for the desktop's file manager, which a saved file opens.
    void openFolder(const QUrl &url) { m_openedFolders << url; }

private slots:
    // Qt Test runs the private slots in the order they are declared. The case that replaces the
    // server's host key comes last, so the others never meet a changed key. openFolder() is a
    // public slot, which lets QDesktopServices call it by name without Qt Test taking it for a
    // case.
    void initTestCase();
    void cleanupTestCase();

    void formatsExportOverTheServer();
    void qrCardReadsBackAndKeyCycles();
    void savingTheFile();
    void failedExportStillOpensTheResult();
    void usersSearchRenameRevoke();
    void changedKeyShowsBothAndForgets();

private:
    // The helpers that use QVERIFY or QSKIP return void because those macros leave with a plain
    // return. By default that return ends the helper alone: the caller goes on with its next line,
    // so a caller that depends on the result has to check for it.
    void startServer();
    bool prepareOpenVpn();
    bool prepareXray();
    QString storeEntry(ScenarioRunner &runner, const QString &name, int port);
    void openShare(ScenarioRunner &runner);
    void chooseContainer(ScenarioRunner &runner, DockerContainer container);
    void chooseFormat(ScenarioRunner &runner, Format format);
    QStringList formatRows(ScenarioRunner &runner);
    void shareAndWait(ScenarioRunner &runner);

    // The stack takes no input while a page slides in.
    static void settle(ScenarioRunner &runner)
    {
        // The stack is looked up once. If it is missing, the null test keeps the check false until
        // it times out, so the case fails instead of crashing.
        QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
        QTRY_VERIFY(stack && !stack->property("busy").toBool());
    }

    // Clicks an item of a sheet once the sheet has finished sliding in.
    static bool clickWhenStill(ScenarioRunner &runner, const QString &name)
    {
        // The item must exist when this is called; a missing one gives false at once, without
        // waiting.
        QQuickItem *item = runner.findItem(name);
        if (!item)
            return false;
        // Starts off the screen, so that the first sample does not pass for a repeat. An item
        // sliding through y = 700, 640, 600, 600 counts as still at the fourth sample.
        QPointF last(-1, -1);
        const bool still = QTest::qWaitFor([&] {
            const QPointF now = item->mapToScene(QPointF(0, 0));
            const bool same = item->isVisible() && now == last;
            last = now;
            // Spaces the samples 50 ms apart. qWaitFor polls faster than that, and two polls
            // between the same two animation frames would see one position and take a moving sheet
            // for a resting one.
            if (!same)
                QTest::qWait(50);
            return same;
        });
        // When the wait times out the click is not tried, so a false result covers a missing item,
        // one that never came to rest and a failed click alike.
        return still && runner.click(name);
    }

    static QString currentPage(ScenarioRunner &runner)
    {
        // Gives an empty string while the start page does not exist, so a QTRY_COMPARE on it keeps
        // polling during loading.
        QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
        return start ? start->property("currentPagePath").toString() : QString();
    }
    static bool shown(ScenarioRunner &runner, const QString &name)
    {
        // An object that does not exist counts as not shown. That suits sheets that are destroyed
        // when closed, but it also means that a check for "not shown" passes for a misspelled
        // name.
        QObject *object = runner.findObject(name, 0);
        return object && object->property("visible").toBool();
    }
    static QString exported(ScenarioRunner &runner)
    {
        // Reads the text straight from the controller the pages are bound to. The controller is
        // dereferenced without a check, so the window has to be loaded first, which openShare()
        // does.
        return runner.engine()
                ->rootContext()
                ->contextProperty(QStringLiteral("ExportController"))
                .value<QObject *>()
                ->property("config")
                .toString();
    }
    static QObject *exportController(ScenarioRunner &runner)
    {
        // Returned as a plain QObject, so callers reach its members by name:
        // property("qrCodesCount"), or the SIGNAL() form for a spy.
        return runner.engine()
                ->rootContext()
                ->contextProperty(QStringLiteral("ExportController"))
                .value<QObject *>();
    }

    // Filled by openFolder() in the order the URLs arrive. savingTheFile() clears it before each
    // save so that it compares that save alone.
    QList<QUrl> m_openedFolders;
    // Stays at -1 until an export has been probed, which is how cleanupTestCase() knows whether
    // there is a figure to print.
    qint64 m_worstLatenessMs = -1;
};

void TestSharePages::initTestCase()
{
    // A skip inside startServer() returns from that function only, with m_server still null. The
    // check keeps the preparations below from dereferencing it.
    startServer();
    if (!m_server)
        return;
    // From here on file URLs go to openFolder() instead of a real file manager. The handler refers
    // to this object, so cleanupTestCase() takes it off again.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openFolder");
    QVERIFY(WireGuardTestContainer::prepare(*m_server, DockerContainer::WireGuard,
                                            "/opt/corvane/wireguard/wg0.conf",
                                            "/opt/corvane/wireguard", "wg0"));
    QVERIFY(WireGuardTestContainer::prepare(*m_server, DockerContainer::Cwg2,
                                            "/opt/corvane/cwg/cwg0.conf", "/opt/corvane/cwg",
                                            "cwg0"));
    QVERIFY(prepareOpenVpn());
    QVERIFY(prepareXray());
}

void TestSharePages::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (m_worstLatenessMs >= 0)
        qInfo("GUI-thread probe, worst lateness during the client exports: %lld ms",
              m_worstLatenessMs);
    stopFixture();
}

// The Xray fixture's server and container, with the CWG tools as well.
void TestSharePages::startServer()
{
    // Comes before anything asks for a standard path, so settings go to Qt's test locations and
    // not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Keeps the accepted host keys in the temporary folder. changedKeyShowsBothAndForgets() stores
    // and forgets keys there, which must not touch the user's real file.
    libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath("known_hosts"));
    libssh::Client::setTimeoutForTests(60s);
    SshTestServer::Options options;
    options.shims = QStringList{ "sudo", "docker", "xray", "cwg" };
    options.users.clear();
    options.rootPassword = false;
    // The two skip conditions are tested before m_server is created, because the null pointer is
    // what the cases look at to skip themselves.
    const QString why = SshTestServer::whyUnavailable(options);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    if (!SshTestServer::isRoot())
        QSKIP("the fake containers run wireguard-go, which needs root");
    m_server = std::make_unique<SshTestServer>(options);
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_key = m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
    QVERIFY(!m_key.privateKey.isEmpty());
    registerConfigurators();
    XrayConfigurator::setReadPauseForTests(20ms);
    QVERIFY(m_server->setContainerSleepOne("0.4"));

    using corvane::ProtocolScriptType;
    m_name = corvane::ContainerUtils::containerToString(DockerContainer::Xray);
    QVERIFY2(m_server->createContainer(
                     m_name,
                     corvane::scriptData(ProtocolScriptType::Dockerfile, DockerContainer::Xray)),
             qPrintable(m_server->errorString()));
    QString start =
            corvane::scriptData(ProtocolScriptType::ContainerStartup, DockerContainer::Xray);
    // This script is written to disk directly and does not pass through
    // ScriptSplicing::fillScript() as the OpenVPN one does, so its port variable is filled in by
    // hand.
    start.replace("$XRAY_SERVER_PORT", "443");
    const QString startPath = m_server->containerFolder(m_name) + "/opt-corvane/start.sh";
    QVERIFY(xraytest::writeFile(startPath, start.toUtf8()));
    // A newly written file has no execute permission, and this one is a script to be run.
    QVERIFY(QFile::setPermissions(startPath,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther));
}

// The container's PKI as its run script makes it, minus the Diffie-Hellman
// parameters, which take up to a minute and which issuance does not read.
bool TestSharePages::prepareOpenVpn()
{
    using namespace corvane;
    const QString name = ContainerUtils::containerToString(DockerContainer::OpenVpn);
    if (!m_server->createContainer(
                name, scriptData(ProtocolScriptType::Dockerfile, DockerContainer::OpenVpn)))
        return false;
    // Takes the line from the app's own run script, so the PKI is made by the same commands as on
    // a real server. If several lines matched, the last would win; if none did, the line would
    // stay empty.
    QString pkiLine;
    for (const QString &line :
         scriptData(ProtocolScriptType::RunContainer, DockerContainer::OpenVpn).split('\n'))
        if (line.contains(QLatin1String("easyrsa init-pki")))
            pkiLine = line;
    // The text must match the script exactly, including the trailing "&& ". After a rewording of
    // the script this removes nothing, and the slow parameter generation runs again.
    pkiLine.remove(QLatin1String("easyrsa gen-dh && cp pki/dh.pem /opt/corvane/openvpn && "));
    ErrorCode error = ErrorCode::NoError;
    // Replaces the script's variables with the values for this server and container. Problems come
    // back through the error argument, so it is checked before anything is run.
    const QString filled = ScriptSplicing::fillScript(
            pkiLine, genBaseVars(credentials(), DockerContainer::OpenVpn, QString(), QString()),
            error);
    if (error != ErrorCode::NoError)
        return false;
    SshSession session;
    // Serves as both output callbacks. It drops the text and answers NoError, so the outcome rests
    // on runScript()'s own result.
    const auto ignore = [](const QString &, libssh::Client &) { return ErrorCode::NoError; };
    return session.runScript(credentials(), filled, ignore, ignore) == ErrorCode::NoError;
}

// The Xray container serving a server file with the owner's client.
bool TestSharePages::prepareXray()
{
    using namespace xraytest;
    // The server file knows one client, kUuid. storeEntry() puts the same id into the stored
    // entry's client part, so the server and the app agree on who the owner is.
    QMap<QString, QByteArray> files{ { "server.json", text(serverFile({ client(kUuid, kFlow) })) },
                                     { "xray_uuid.key", kUuid.toUtf8() + "\n" } };
    // The keys have to join the map before resetFiles() receives it, and the files have to be in
    // place before the container is restarted on them.
    realityKeys(files);
    resetFiles(files);
    return restartOnLiveFile(true);
}

// The loopback server as a stored entry with the four containers; a port of
// 0 keeps the server's own.
QString TestSharePages::storeEntry(ScenarioRunner &runner, const QString &name, int port)
{
    // Each case calls this before openShare(), so the window finds the entry in the runner's
    // settings when it loads.
    corvane::SelfHostedAdminServerConfig entry;
    const corvane::ServerCredentials c = credentials();
    entry.description = name;
    entry.hostName = c.hostName;
    entry.userName = c.userName;
    entry.password = c.secretData;
    // With 0 the entry points at the running server; failedExportStillOpensTheResult() passes a
    // port without a server instead. Any positive value is taken as it is.
    entry.port = port > 0 ? port : c.port;
    InstallerBase base;
    // The three share port 1194 and UDP. The cases here export configurations and open no tunnel,
    // so the shared number causes no clash.
    for (const auto &[container, transport] :
         { std::pair{ DockerContainer::WireGuard, corvane::TransportProto::Udp },
           std::pair{ DockerContainer::Cwg2, corvane::TransportProto::Udp },
           std::pair{ DockerContainer::OpenVpn, corvane::TransportProto::Udp } })
        entry.containers.insert(container, base.createBaseConfig(container, 1194, transport));
    entry.containers.insert(
            DockerContainer::Xray,
            xraytest::withClientPart(xraytest::xrayContainer("reality"), xraytest::kUuid));
    // The share page starts on the default container. Cases that call chooseFormat(runner,
    // WireGuardFile) without choosing a container first depend on this line.
    entry.defaultContainer = DockerContainer::WireGuard;
    SecureServersRepository servers(runner.settings());
    return servers.addServer(QString(), entry.toJson(), serverConfigUtils::SelfHostedAdmin).id;
}

void TestSharePages::openShare(ScenarioRunner &runner)
{
    QVERIFY(runner.load());
    // The tab button appears some time after load() returns, so it is waited for before the click.
    QTRY_VERIFY(shown(runner, QStringLiteral("shareTabButton")));
    QVERIFY(runner.click(QStringLiteral("shareTabButton")));
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageShare));
    settle(runner);
}

void TestSharePages::chooseContainer(ScenarioRunner &runner, DockerContainer container)
{
    QVERIFY(runner.click(QStringLiteral("shareProtocolSelector")));
    // Rows are named by the container's integer value and not by position, so the order of the
    // list does not matter here.
    const QString row = QStringLiteral("shareProtocolRow%1").arg(int(container));
    QVERIFY(clickWhenStill(runner, row));
    // Waits until the sheet is gone, because the next click would otherwise land on it instead of
    // on the page.
    QTRY_VERIFY(!shown(runner, row));
}

void TestSharePages::chooseFormat(ScenarioRunner &runner, Format format)
{
    // A disabled selector cannot be opened. For the app's key this is accepted and the page is
    // left as it is; the other formats go on and click the selector.
    if (format == AppKey && !runner.findItem("shareFormatSelector")->isEnabled())
        return;
    QVERIFY(runner.click(QStringLiteral("shareFormatSelector")));
    const QString row = QStringLiteral("shareFormatRow%1").arg(int(format));
    QVERIFY(clickWhenStill(runner, row));
    QTRY_VERIFY(!shown(runner, row));
}

// The format list as the drop-down would show it, by format value.
QStringList TestSharePages::formatRows(ScenarioRunner &runner)
{
    // Reads the model behind the drop-down without opening it, keeping its order. A WireGuard
    // container gives {"0", "2"}: AppKey, then WireGuardFile.
    QQuickItem *page = runner.findItem(pagePath(PageLoader::PageShare));
    QStringList rows;
    for (const QVariant &format : page->property("formatList").toList())
        rows << format.toMap().value("type").toString();
    return rows;
}

void TestSharePages::shareAndWait(ScenarioRunner &runner)
{
    QVERIFY(runner.click(QStringLiteral("shareButton")));
    // Issuing a client takes several steps on the server over SSH, hence two minutes in place of
    // the default wait. Arriving on the result page says only that the export has ended: it also
    // opens after a failure, so callers check the text or the errors themselves.
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(runner), pagePath(PageLoader::PageShareConnection),
                              120000);
    settle(runner);
}

// Every format of every container, issued on the server; the list of formats
// follows the chosen container. The window stays live while clients are
// issued.
void TestSharePages::formatsExportOverTheServer()
{
    if (!m_server)
        QSKIP("needs the loopback SSH server");
    struct Case
    {
        DockerContainer container;
        Format format;
        QString starts; // the exported text begins so
        QString holds; // and holds this
    };
    const QList<Case> cases{
        { DockerContainer::WireGuard, AppKey, "vpn://", "" },
        { DockerContainer::WireGuard, WireGuardFile, "[Interface]\n", "PrivateKey = " },
        { DockerContainer::Cwg2, CwgFile, "[Interface]\n", "[Peer]" },
        { DockerContainer::OpenVpn, OpenVpnFile, "", "<ca>" },
        { DockerContainer::Xray, XrayFile, "{", "\"outbounds\"" },
    };

    ScenarioRunner runner(QStringLiteral("share-formats"));
    storeEntry(runner, QStringLiteral("Loopback"), 0);
    openShare(runner);
    // The stored default container comes first, with its native format.
    QCOMPARE(formatRows(runner), (QStringList{ "0", "2" }));

    // Picks the version of the signal that carries an ErrorCode. The spy lives through the whole
    // case and is never cleared, so each check for 0 also covers the rounds before it.
    QSignalSpy errors(runner.root()->pageController(),
                      qOverload<corvane::ErrorCode>(&PageController::showErrorMessage));
    for (const Case &c : cases) {
        const QString label = QStringLiteral("%1/%2").arg(int(c.container)).arg(int(c.format));
        chooseContainer(runner, c.container);
        // Each container offers the app's key and one native format. For Cwg2 with CwgFile the
        // expected list is {"0", "3"}. The AppKey case expects WireGuardFile because it uses the
        // WireGuard container; a key case for another container would need its own native format
        // here.
        QCOMPARE(formatRows(runner),
                 (QStringList{
                         "0",
                         QString::number(int(c.format == AppKey ? WireGuardFile : c.format)) }));
        chooseFormat(runner, c.format);
        // Done before the probe starts, so that compiling the pages does not count as the window
        // being held up by the export.
        runner.compilePages();
        GuiThreadProbe probe;
        probe.start();
        shareAndWait(runner);
        probe.stop();
        const bool live = probe.report(label + QStringLiteral(" export"));
        // Recorded before the check below, which may leave the function, so the summary in
        // cleanupTestCase() includes a failing export too.
        m_worstLatenessMs = qMax(m_worstLatenessMs, probe.worstLatenessMs());
        QVERIFY2(live, qPrintable(probe.figures(label)));
        const QString text = exported(runner);
        QVERIFY2(text.startsWith(c.starts) && text.contains(c.holds),
                 qPrintable(label + ": " + text.left(80)));
        QCOMPARE(errors.count(), 0);
        runner.shot(QStringLiteral("result-%1").arg(label));
        // The items found are joined into one text and compared with an empty one, so a failure
        // message lists them instead of giving only a number.
        QCOMPARE(ScenarioRunner::unnamedInteractiveItems(
                         runner.findItem(pagePath(PageLoader::PageShareConnection)))
                         .join(QLatin1Char('\n')),
                 QString());
        QVERIFY(runner.click(QStringLiteral("shareConnectionBackButton")));
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageShare));
        // The next round clicks the share page straight away, and a click during the slide would
        // be lost.
        settle(runner);
    }
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(
                     runner.findItem(pagePath(PageLoader::PageShare)))
                     .join(QLatin1Char('\n')),
             QString());

    // Full access: the owner's key of the chosen server, no client issued.
    QVERIFY(runner.click(QStringLiteral("shareOverflowButton")));
    QVERIFY(clickWhenStill(runner, QStringLiteral("fullAccessShareRow")));
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageShareFullAccess));
    settle(runner);
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(
                     runner.findItem(pagePath(PageLoader::PageShareFullAccess)))
                     .join(QLatin1Char('\n')),
             QString());
    QVERIFY(runner.click(QStringLiteral("fullAccessShareButton")));
    // The default wait is enough here, since the key comes from the stored entry and no client has
    // to be issued.
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageShareConnection));
    QCOMPARE(runner.findItem(pagePath(PageLoader::PageShareConnection))
                     ->property("headerText")
                     .toString(),
             QStringLiteral("Accessing Loopback"));
    QVERIFY(exported(runner).startsWith(QLatin1String("vpn://")));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(runner.problems(), QStringList{});
}

// The result page's card, grabbed from the window, reads back as the
// exported file; a key too long for one code plays its series in a loop.
void TestSharePages::qrCardReadsBackAndKeyCycles()
{
    if (!m_server)
        QSKIP("needs the loopback SSH server");
    ScenarioRunner runner(QStringLiteral("share-qr"));
    storeEntry(runner, QStringLiteral("Loopback"), 0);
    openShare(runner);
    // The picture is cut out of a grab of the window, so the window is made tall enough to hold
    // the whole card.
    runner.window()->resize(380, 1200);
    chooseFormat(runner, WireGuardFile);
    shareAndWait(runner);
    QQuickItem *image = runner.findItem(QStringLiteral("qrCodeCardImage"));
    QVERIFY(image);
    // Status 1 is Image.Ready. Grabbing earlier could catch the card before its picture has
    // loaded.
    QTRY_VERIFY(image->isVisible() && image->property("status").toInt() == 1);
    // The kit's rule: drawn at the size shown, never smoothed.
    QCOMPARE(image->property("sourceSize").toSize(), image->size().toSize());
    QCOMPARE(image->property("smooth").toBool(), false);
    QVERIFY(shown(runner, QStringLiteral("qrCodeHint")));

    const QImage frame = runner.shot(QStringLiteral("qr"));
    // Scene coordinates are used below as pixel positions in the grabbed frame, which holds as
    // long as one scene unit is one pixel.
    const QRectF area = image->mapRectToScene(QRectF(0, 0, image->width(), image->height()));
    // Adds 40 pixels of white on each side, the quiet zone a reader needs to find the code. A card
    // of 300 by 300 becomes 380 by 380, with the card drawn at (40, 40).
    QImage code(area.size().toSize() + QSize(80, 80), QImage::Format_RGB32);
    code.fill(Qt::white);
    {
        // The block ends the painter before the image is saved, since painting on it must be
        // finished by then.
        QPainter painter(&code);
        painter.drawImage(QPoint(40, 40), frame.copy(area.toRect()));
    }
    const QString png = runner.shotsFolder() + QStringLiteral("/share-qr-card.png");
    QVERIFY(code.save(png));
    // --raw leaves out the code type that zbarimg would print before the data, and -q leaves out
    // its statistics, so the output can be compared with the export.
    QString read = QString::fromUtf8(qrreadback::runTool(
            QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), png }));
    // zbarimg ends its output with a line break of its own. Exactly one is removed, so a line
    // break that belongs to the configuration still counts in the comparison.
    if (read.endsWith(QLatin1Char('\n')))
        read.chop(1);
    QCOMPARE(read, exported(runner));

    // The app's key: a series of several codes, one a second, round and round.
    QVERIFY(runner.click(QStringLiteral("shareConnectionBackButton")));
    QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageShare));
    settle(runner);
    // The OpenVPN key carries certificates: too long for one code.
    chooseContainer(runner, DockerContainer::OpenVpn);
    chooseFormat(runner, AppKey);
    shareAndWait(runner);
    const int count = exportController(runner)->property("qrCodesCount").toInt();
    // With a single code the index would never change and the loop below would time out.
    QVERIFY2(count > 1, qPrintable(QString::number(count)));
    QQuickItem *page = runner.findItem(pagePath(PageLoader::PageShareConnection));
    QObject *timer = runner.findObject(QStringLiteral("qrCodeTimer"));
    QCOMPARE(timer->property("interval").toInt(), 1000);
    QTRY_VERIFY(timer->property("running").toBool());
    // Has to be read before the timer's first tick, one second after it starts.
    QCOMPARE(page->property("qrCodeIndex").toInt(), 0);
    image = runner.findItem(QStringLiteral("qrCodeCardImage"));
    QVERIFY(image);
    const QString first = image->property("source").toString();
    QList<int> seen{ 0 };
    QElapsedTimer clock;
    clock.start();
    // Collects count + 1 values: with three codes the list ends as 0, 1, 2, 0. Each step may take
    // up to 3 seconds, three times the timer's interval.
    while (seen.size() <= count) {
        const int last = seen.last();
        QTRY_VERIFY_WITH_TIMEOUT(page->property("qrCodeIndex").toInt() != last, 3000);
        seen << page->property("qrCodeIndex").toInt();
    }
    // In order, and back to the first after the last.
    for (int i = 1; i < seen.size(); ++i)
        QCOMPARE(seen.at(i), i % count);
    // Guards against codes that pass too fast for a camera. The clock starts when the timer is
    // already running, so the first change may come early; that is why one step is left out and
    // the rest count 900 ms each. Three codes must take at least 1800 ms.
    QVERIFY2(clock.elapsed() >= (count - 1) * 900, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE(image->property("source").toString(), first);
    QCOMPARE(runner.problems(), QStringList{});
}

// "Share" writes an owner-only file and opens its folder; a failed write
// shows the export error once and opens nothing.
void TestSharePages::savingTheFile()
{
    if (!m_server)
        QSKIP("needs the loopback SSH server");
    ScenarioRunner runner(QStringLiteral("share-save"));
    storeEntry(runner, QStringLiteral("Loopback"), 0);
    openShare(runner);
    chooseFormat(runner, WireGuardFile);
    shareAndWait(runner);
    const QString text = exported(runner);
    QVERIFY(!text.isEmpty());

    QSignalSpy errors(runner.root()->pageController(),
                      qOverload<corvane::ErrorCode>(&PageController::showErrorMessage));
    m_openedFolders.clear();
    // An older file of that name is replaced whole.
    const QString path = m_dir.filePath(QStringLiteral("saved.conf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older export that is longer than the new one will be, by far, surely");
    }
    // Others may read the old file, so the 0600 expected below can only come from the save itself
    // and not from permissions that were already right.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    // The answer has to be waiting before the click, because the click opens the dialog.
    runner.answerFileDialog(path);
    QVERIFY(runner.click(QStringLiteral("shareConnectionSaveButton")));
    QFile file(path);
    // Read without a retry, so the file must be complete by the time the click returns.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), text);
    struct stat st
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner,
    // nothing for anyone else.
    QCOMPARE(int(st.st_mode & 0777), 0600);
    // Compares the whole list, so it has to hold exactly one URL: the folder around the file, not
    // the file.
    QTRY_COMPARE(m_openedFolders, QList<QUrl>{ QUrl::fromLocalFile(m_dir.path()) });
    QCOMPARE(errors.count(), 0);

    m_openedFolders.clear();
    // A folder where the file should go: nothing can be written there.
    const QString folder = m_dir.filePath(QStringLiteral("a-folder.conf"));
    QVERIFY(QDir().mkpath(folder));
    runner.answerFileDialog(folder);
    QVERIFY(runner.click(QStringLiteral("shareConnectionSaveButton")));
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<corvane::ErrorCode>(), corvane::ErrorCode::OpenError);
    QTest::qWait(300); // a second report would come from the same turn of the loop
    QCOMPARE(errors.count(), 1);
    QCOMPARE(m_openedFolders, QList<QUrl>{});
    QTRY_VERIFY(!shown(runner, QStringLiteral("busyOverlay")));
    QCOMPARE(runner.problems(), QStringList{});
}

// A server that cannot be reached: the error shows, and the result page
// opens anyway with nothing to show or copy.
void TestSharePages::failedExportStillOpensTheResult()
{
    if (!m_server)
        QSKIP("needs the loopback SSH server");
    const quint16 closedPort = testPorts::reserve(testPorts::Kind::Tcp);
    // Besides meaning that no port was found, a 0 would make storeEntry() fall back to the real
    // server's port, and the export would succeed.
    QVERIFY(closedPort != 0);
    ScenarioRunner runner(QStringLiteral("share-failed"));
    storeEntry(runner, QStringLiteral("Unreachable"), closedPort);
    openShare(runner);
    chooseFormat(runner, WireGuardFile);
    QSignalSpy errors(runner.root()->pageController(),
                      qOverload<corvane::ErrorCode>(&PageController::showErrorMessage));
    shareAndWait(runner);
    QCOMPARE(errors.count(), 1);
    const int code = int(errors.at(0).at(0).value<corvane::ErrorCode>());
    // Accepts any code from 300 to 399, so the case does not depend on the exact way in which the
    // connection fails.
    QVERIFY2(code >= 300 && code < 400, qPrintable(QString::number(code)));
    QTRY_VERIFY(shown(runner, QStringLiteral("errorSnackbar")));
    QCOMPARE(exported(runner), QString());
    QVERIFY(!shown(runner, QStringLiteral("qrCodeCard")));
    // An empty result must not be mistaken for a text too long for a code, so the warning has to
    // stay away along with the card.
    QVERIFY(!shown(runner, QStringLiteral("qrCodeTooLargeWarning")));
    QTRY_VERIFY(!shown(runner, QStringLiteral("busyOverlay")));
    runner.shot(QStringLiteral("failed"));
    QCOMPARE(runner.problems(), QStringList{});
}

// The users of a container: a search with a bracket matches it as typed, a
// rename shows at once, a revocation asks first and holds the window until
// the server answered, so a second one cannot start from a stale row.
void TestSharePages::usersSearchRenameRevoke()
{
    if (!m_server)
        QSKIP("needs the loopback SSH server");
    ScenarioRunner runner(QStringLiteral("share-users"));
    // A revocation still on the pool when a check fails must end before
    // the window's controllers go.
    const auto drainPool = qScopeGuard([] { QThreadPool::globalInstance()->waitForDone(); });
    storeEntry(runner, QStringLiteral("Loopback"), 0);
    openShare(runner);
    // Three users of the WireGuard container, issued through the page.
    for (const QString &name :
         { QStringLiteral("Ann (phone)"), QStringLiteral("Bob"), QStringLiteral("Annette") }) {
        QQuickItem *field = runner.findItem(QStringLiteral("shareUserNameFieldTextField"));
        field->setProperty("text", name);
        shareAndWait(runner);
        QVERIFY(runner.click(QStringLiteral("shareConnectionBackButton")));
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageShare));
        settle(runner);
    }
    QVERIFY(runner.click(QStringLiteral("shareViewSelectorSegment1")));
    QQuickItem *list = runner.findItem(QStringLiteral("usersList"));
    // Users issued by the earlier cases of this run are there too.
    QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() >= 3, 60000);
    // The baseline for the rest of the case: clearing the search must bring back this number, and
    // a revocation must leave one less.
    const int all = list->property("count").toInt();

    QVERIFY(runner.click(QStringLiteral("usersSearchButton")));
    QTRY_VERIFY(shown(runner, QStringLiteral("usersSearchField")));
    const auto search = [&](const QString &text) {
        runner.findItem(QStringLiteral("usersSearchField"))->setProperty("text", text);
    };
    // "ann" finds "Ann (phone)" and "Annette", so case is ignored; "(" finds only the first, and
    // ".*" finds nothing because it is not read as a pattern. The counts hold only while no user
    // left by an earlier case has a name containing these texts.
    const QList<std::pair<QString, int>> searches{
        { "(", 1 }, { "ann", 2 }, { "ANN (", 1 }, { ".*", 0 }, { "", all }
    };
    for (const auto &[text, rows] : searches) {
        search(text);
        QTRY_COMPARE(list->property("count").toInt(), rows);
    }
    // Narrows the list to one row, so that userRow0 is certain to be Bob.
    search(QStringLiteral("bob"));
    QTRY_COMPARE(list->property("count").toInt(), 1);

    // Rename: the sheet and the list show the new name.
    QVERIFY(runner.click(QStringLiteral("userRow0")));
    QTRY_VERIFY(shown(runner, QStringLiteral("clientInfoSheet")));
    QVERIFY(clickWhenStill(runner, QStringLiteral("clientRenameButton")));
    QTRY_VERIFY(shown(runner, QStringLiteral("clientRenameSheet")));
    runner.findItem(QStringLiteral("clientNameFieldTextField"))
            ->setProperty("text", QStringLiteral("Bobby"));
    QVERIFY(clickWhenStill(runner, QStringLiteral("clientNameSaveButton")));
    QTRY_COMPARE(runner.findItem(QStringLiteral("clientInfoName"))->property("text").toString(),
                 QStringLiteral("Bobby"));
    // "Bobby" still matches the search for "bob", so the renamed row stays in the list as
    // userRow0.
    QTRY_COMPARE(list->property("count").toInt(), 1);
    QTRY_VERIFY(!shown(runner, QStringLiteral("clientRenameSheet")));
    QTRY_COMPARE(runner.findItem(QStringLiteral("userRow0"))->property("text").toString(),
                 QStringLiteral("Bobby"));

    // Revoke, on a slow server: the busy overlay holds from the call to the answer.
    const QString marker = m_server->folder() + QStringLiteral("/slow-docker");
    const QString docker = m_server->folder() + QStringLiteral("/shims/docker");
    // Read before the link is replaced; without it the shim could not be restored at the end.
    const QString dockerTarget = QFile::symLinkTarget(docker);
    QVERIFY(writeExecutable(docker, slowWhileMarked(marker)));
    // Opening the file for writing creates it, and the temporary QFile closes it at once. It must
    // exist before the revocation starts, or docker would answer at full speed and the overlay
    // might be gone before it is checked.
    QVERIFY(QFile(marker).open(QIODevice::WriteOnly));
    // The controller is known here only as a QObject, so the signal is named in the string form.
    QSignalSpy revoked(exportController(runner), SIGNAL(revokeConfigFinished()));
    QVERIFY(clickWhenStill(runner, QStringLiteral("clientRevokeButton")));
    QTRY_VERIFY(shown(runner, QStringLiteral("questionDrawer")));
    QVERIFY(clickWhenStill(runner, QStringLiteral("questionYesButton")));
    QTRY_VERIFY(shown(runner, QStringLiteral("busyOverlay")));
    QTRY_VERIFY(!shown(runner, QStringLiteral("clientInfoSheet")));
    // A second revocation cannot begin: the row under the overlay takes no click.
    search(QString());
    QTRY_COMPARE(list->property("count").toInt(), all);
    // The result of the click is not checked; what counts is that no user sheet opens within the
    // next 300 ms.
    runner.click(QStringLiteral("userRow1"));
    QTest::qWait(300);
    QVERIFY(!shown(runner, QStringLiteral("clientInfoSheet")));
    QVERIFY(shown(runner, QStringLiteral("busyOverlay")));
    // Shows that the checks above were made while the revocation was still under way. Had it
    // finished already, they would say nothing about the overlay.
    QCOMPARE(revoked.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(revoked.count(), 1, 120000);
    QTRY_VERIFY(!shown(runner, QStringLiteral("busyOverlay")));
    QTRY_COMPARE(
            runner.findObject(QStringLiteral("notificationSnackbar"))->property("text").toString(),
            QStringLiteral("Config revoked"));
    // Puts the docker link back as it was, since the next case uses the same server.
    QFile::remove(marker);
    QFile::remove(docker);
    QVERIFY(QFile::link(dockerTarget, docker));
    QTRY_COMPARE(list->property("count").toInt(), all - 1);
    for (int i = 0; i < all - 1; ++i)
        QVERIFY(runner.findItem(QStringLiteral("userRow%1").arg(i))->property("text").toString() !=
                QStringLiteral("Bobby"));
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(
                     runner.findItem(pagePath(PageLoader::PageShare)))
                     .join(QLatin1Char('\n')),
             QString());
    QCOMPARE(runner.problems(), QStringList{});
}

// An export from a server whose key changed since the last one: the window
// shows both fingerprints instead of a bare code, and its "Forget" forgets
// the saved key.
void TestSharePages::changedKeyShowsBothAndForgets()
{
    if (!m_server)
        QSKIP("needs the loopback SSH server");
    ScenarioRunner runner(QStringLiteral("share-changed-key"));
    const corvane::ServerCredentials c = credentials();
    storeEntry(runner, QStringLiteral("Rebuilt"), 0);
    openShare(runner);
    chooseFormat(runner, WireGuardFile);
    // The server's key is on file, as after any earlier connection.
    {
        // The block ends the session before the server is restarted. Running "true" changes
        // nothing on the server; the connection alone is what saves the key.
        SshSession session;
        const auto ignore = [](const QString &, libssh::Client &) {
            return corvane::ErrorCode::NoError;
        };
        QCOMPARE(session.runScript(c, QStringLiteral("true"), ignore, ignore),
                 corvane::ErrorCode::NoError);
    }
    const QString before = corvane::KnownHosts::storedFingerprint(c.hostName, c.port);
    QVERIFY(!before.isEmpty());

    QVERIFY2(m_server->restartWithNewHostKey(), qPrintable(m_server->errorString()));
    QString now;
    // Asks the server for the key it shows now. The stored one stays as it was, which the
    // comparison after the question confirms.
    QCOMPARE(corvane::KnownHosts::serverFingerprint(c, now), corvane::ErrorCode::NoError);
    QSignalSpy errors(runner.root()->pageController(),
                      qOverload<corvane::ErrorCode>(&PageController::showErrorMessage));
    QSignalSpy notes(runner.root()->pageController(), &PageController::showNotificationMessage);
    // shareAndWait() does not fit here: it would wait for the result page, while this export has
    // to stop at the question.
    QVERIFY(runner.click(QStringLiteral("shareButton")));
    QObject *sheet = runner.findObject(QStringLiteral("questionDrawer"));
    QTRY_VERIFY_WITH_TIMEOUT(sheet->property("opened").toBool(), 60000);
    QCOMPARE(runner.findObject(QStringLiteral("questionHeader"))->property("text").toString(),
             QStringLiteral("Do you want to forget the saved server key?"));
    const QString description =
            runner.findObject(QStringLiteral("questionDescription"))->property("text").toString();
    QVERIFY2(description.contains(before) && description.contains(now), qPrintable(description));
    // The question takes the place of the error message, so no error may be reported beside it.
    QCOMPARE(errors.count(), 0);
    // Opening the question must not change anything yet: the old key stays on file until the user
    // agrees.
    QCOMPARE(corvane::KnownHosts::storedFingerprint(c.hostName, c.port), before);
    runner.shot(QStringLiteral("changed-key"));

    QVERIFY(clickWhenStill(runner, QStringLiteral("questionYesButton")));
    QTRY_VERIFY(!sheet->property("visible").toBool());
    QTRY_COMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toString(),
             QStringLiteral("The saved key of '%1:%2' was forgotten. The key the server shows "
                            "at the next connection will be saved.")
                     .arg(c.hostName)
                     .arg(c.port));
    // An empty fingerprint means that no key is stored for this host and port.
    QCOMPARE(corvane::KnownHosts::storedFingerprint(c.hostName, c.port), QString());
    QTRY_VERIFY(!shown(runner, QStringLiteral("busyOverlay")));
    QCOMPARE(runner.problems(), QStringList{});
}

// The .moc include below is needed because the class with Q_OBJECT is defined in this source file
// and not in a header.
CORVANE_SCENARIO_MAIN(TestSharePages)
#include "tst_sharepages.moc"
