// The messaging-proxy service pages (MTProxy, Telemt, TProxy) over the real
// window, the real editors and the real installation controller, against the
// loopback SSH server with the fake docker (root only): live state, start and
// stop, links and QR codes, diagnostics, offline refusal, rollback and late
// answers.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/networkreachabilitycontroller.h"
#include "app/services/pagecontroller.h"
#include "app/ui/exportuicontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "models/mtproxyconfigmodel.h"
#include "models/pageloader.h"
#include "models/telemtconfigmodel.h"
#include "models/tproxyconfigmodel.h"
#include "qrreadback.h"
#include "scenariorunner.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "tests/ui/installuitestsupport.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace corvane;
using namespace installui;

namespace {

// The same value goes into the stored configuration and into the container's data/secret file, so
// the page and the server agree on it. The links add a prefix: dd in standard mode, ee in FakeTLS
// mode.
const QString kSecret = QStringLiteral("00112233445566778899aabbccddeeff");
const QString kTag = QStringLiteral("0123456789abcdef0123456789abcdef");

// Builds the path from the enumerator's own name, so PageServiceTelemtSettings gives
// qrc:/ui/qml/Pages2/PageServiceTelemtSettings.qml. The path serves both as the name under which a
// page is looked up and as the value compared with currentPagePath, so an enumerator and its QML
// file must be named alike.
QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// Any container without a case of its own falls through to the MTProxy page, so a new proxy
// service needs a case here before open() can find its page.
PageLoader::PageEnum pageOf(DockerContainer container)
{
    switch (container) {
    case DockerContainer::Telemt:
        return PageLoader::PageServiceTelemtSettings;
    case DockerContainer::TProxy:
        return PageLoader::PageServiceTProxySettings;
    default:
        return PageLoader::PageServiceMtProxySettings;
    }
}

// The stored proxy as the server was set up, with values that differ from
// the editors' defaults so that a lost value shows.
ContainerConfig storedProxy(DockerContainer container, bool fakeTls = false)
{
    // The port of MTProxy and Telemt is not set below and stays as the base configuration has it;
    // the start and stop test expects it as 1080 in the web link.
    ContainerConfig config = Server::baseConfig(container);
    // A generic lambda, because the MTProxy and Telemt configurations are separate types that
    // share these field names. TProxy has other fields and is filled on its own.
    const auto fill = [&](auto *c) {
        c->secret = kSecret;
        c->tag = kTag;
        c->publicHost = QStringLiteral("proxy.example.net");
        c->transportMode = fakeTls ? QStringLiteral("faketls") : QStringLiteral("standard");
        // Left empty in FakeTLS mode too, so the page has to fall back to the default domain when
        // it builds the secret.
        c->tlsDomain = QString();
        c->workersMode = QStringLiteral("manual");
        // A FakeTLS save is expected to turn this 5 into 0, while a failed start must bring the 5
        // back.
        c->workers = QStringLiteral("5");
        c->natEnabled = true;
        c->natInternalIp = QStringLiteral("172.17.0.9");
        c->natExternalIp = QStringLiteral("198.51.100.7");
    };
    if (auto *c = config.getMtProxyProtocolConfig())
        fill(c);
    if (auto *c = config.getTelemtProtocolConfig())
        fill(c);
    if (auto *c = config.getTProxyProtocolConfig()) {
        c->secret = kSecret;
        c->hostname = QStringLiteral("tproxy.example.net");
        c->acmeEmail = QStringLiteral("admin@example.net");
        // Neither port is the one a save sends, so the save test can tell 443 and 80 written by
        // the page from values merely carried over.
        c->port = QStringLiteral("8443");
        c->httpPort = QStringLiteral("8080");
    }
    return config;
}

// A docker that answers every question a second late, as a far server does.
const QByteArray kSlowDocker = R"SH(#!/bin/sh
/bin/sleep 1
exec "$(dirname "$0")/../libexec/docker" "$@"
)SH";

// The window with one stored server of the test server.
struct Window
{
    // The entry is written into the runner's settings before any test calls runner.load(), so the
    // application finds the server when it comes up. The repository is a local one; only the id is
    // kept.
    Window(Server &server, const QString &scenario, const QList<ContainerConfig> &containers)
        : runner(scenario)
    {
        SecureServersRepository servers(runner.settings());
        id = server.addEntry(servers, containers);
    }

    ScenarioRunner runner;
    QString id;

    // Returns the first child of that type under the application root. The tests call it only
    // after runner.load() has succeeded.
    template <typename T> T *find() const { return runner.root()->findChild<T *>(); }
    QObject *object(const QString &name) const { return runner.findObject(name); }
    // A missing object gives an invalid QVariant, which reads as false, 0 or an empty string. A
    // check for false or empty therefore also holds when no object has that name.
    QVariant get(const QString &name, const char *property) const
    {
        QObject *o = object(name);
        return o ? o->property(property) : QVariant();
    }
    // Looks the page up by the path of m_page, so it follows whatever open() was last called with.
    QQuickItem *page() const { return runner.findItem(pagePath(m_page)); }
    QVariant pageValue(const char *property) const
    {
        QQuickItem *p = page();
        return p ? p->property(property) : QVariant();
    }
    // Clicks as a user; a control scrolled out of the offscreen window is
    // pressed through its own signal.
    bool press(const QString &name)
    {
        // The real click comes first, since it also proves that the control can be reached with
        // the pointer.
        if (runner.click(name))
            return true;
        QObject *o = object(name);
        // The fallback keeps the user's limits: a hidden or disabled control is not pressed and
        // the result is false. It is false as well when the object has no clicked signal to
        // invoke.
        return o && o->property("visible").toBool() && o->property("enabled").toBool() &&
                QMetaObject::invokeMethod(o, "clicked");
    }

    // Shown, asked and answered: the page's first round is over.
    bool settled() const
    {
        // The created flag has to come first in meaning: while the page does not exist, the two
        // negated flags read as true, and only created, which then reads as false, keeps this from
        // reporting a settled page.
        return pageValue("created").toBool() && !pageValue("refreshScheduled").toBool() &&
                !pageValue("pageBusy").toBool();
    }

    // Takes the steps of a user who picks a container: server and container are selected, the
    // editor is loaded, and only then is the page requested, so the page finds its data in place
    // when it is created. It returns without waiting; the tests wait for settled() or for a sign
    // of their own.
    void open(DockerContainer container)
    {
        // Set before anything else, because page() and pageValue() search by it from here on.
        m_page = pageOf(container);
        auto *servers = find<ServersUiController>();
        servers->setProcessedServerId(id);
        servers->setProcessedContainerIndex(int(container));
        find<InstallUiController>()->openServerSettings(id, int(container),
                                                        ContainerUtils::defaultProtocol(container));
        emit find<PageController>()->goToPage(m_page, false, QVariantMap());
    }

    PageLoader::PageEnum m_page = PageLoader::PageServiceMtProxySettings;
};

} // namespace

// All tests share one SSH server and its fake docker, while each builds its own Window with its
// own settings. Every test begins with ready(), which undoes what the one before left on the
// server, then prepares containers, loads the window and opens a page. The order matters: the
// containers must exist before the page asks for their status.
class TestProxyServicePages : public QObject
{
    Q_OBJECT

private:
    Server m_server;
    // Filled by start() when the server cannot run, and shown as the reason of every skipped test.
    QString m_why;

    // Returns false when the server did not start, and the test then skips itself instead of
    // failing. Otherwise it gives the test a server with the original docker, no containers and an
    // empty command log.
    bool ready()
    {
        if (!m_server)
            return false;
        // Needed because lateStatusAfterLeavingIsIgnored() swaps docker for the slow one; without
        // this a test that runs later would inherit the delay.
        m_server.restoreShims();
        m_server.removeContainers();
        m_server->clearCommandLog();
        return true;
    }
    // Leaves a container that exists but is stopped, which the page reports as status 2. The
    // secret and the start files are put in before the stop, so that a later start from the page
    // finds them.
    void runStopped(const QString &name)
    {
        QVERIFY(m_server->createContainer(name, installtest::kStartScriptImage));
        QVERIFY(installtest::writeFile(m_server->containerFolder(name) + "/data/secret",
                                       (kSecret + "\n").toUtf8()));
        QVERIFY(installtest::writeProxyStartFiles(m_server->containerFolder(name), name));
        QVERIFY(m_server.stopContainer(name));
    }

private slots:
    void initTestCase()
    {
        // Moves the standard locations to Qt's test directories, so the run does not touch the
        // settings of the user who starts it.
        QStandardPaths::setTestModeEnabled(true);
        // Signal arguments of this type can only be recorded by QSignalSpy or sent through queued
        // connections once it is registered.
        qRegisterMetaType<ErrorCode>();
        // The result is not checked here, because ready() tests the server before each test and
        // skips with the reason.
        m_server.start(m_why);
    }

    void stoppedContainerStartsAndStops_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QString>("product");
        QTest::newRow("MTProxy") << DockerContainer::MtProxy << "MTProxy";
        QTest::newRow("Telemt") << DockerContainer::Telemt << "Telemt";
        QTest::newRow("TProxy") << DockerContainer::TProxy << "TProxy";
    }
    // Follows one container through its whole cycle on the page: stopped and locked, started with
    // the settings update behind it, then stopped again. After each change both the page's status
    // and the container on the server are checked, so a page that only changes its own display
    // does not pass.
    void stoppedContainerStartsAndStops()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, product);
        if (!ready())
            QSKIP(qPrintable(m_why));
        const QString docker = ContainerUtils::containerToString(container);
        runStopped(docker);
        const bool tProxy = container == DockerContainer::TProxy;
        // The object names of MTProxy and Telemt share the prefix mtProto; TProxy has its own. The
        // rest of the test builds its names from this.
        const QString p = tProxy ? QStringLiteral("tProxy") : QStringLiteral("mtProto");

        Window w(m_server, QStringLiteral("proxy-start-stop-") + product,
                 { storedProxy(container) });
        QVERIFY(w.runner.load());
        w.open(container);
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 60000);
        // Status 2 stands for a stopped container and 1 for a running one, as the checks of
        // containerRunning() further down bear out.
        QCOMPARE(w.pageValue("containerStatus").toInt(), 2);

        // Stopped: the switch can start it, every field is locked, the
        // links of the stored secret stay.
        QVERIFY(w.get(p + "EnableSwitch", "enabled").toBool());
        QVERIFY(!w.get(p + "EnableSwitch", "checked").toBool());
        QVERIFY(!w.get(p + "SaveButton", "enabled").toBool());
        QCOMPARE(w.get(p + "LockNote", "text").toString(),
                 QStringLiteral("Enable %1 to edit settings").arg(product));
        const QString web = w.get(p + "WebLink", "text").toString();
        QVERIFY2(web.startsWith("https://") && web.contains(kSecret), qPrintable(web));
        if (!tProxy) {
            // In standard mode the secret is shown with dd in front, so the link ends in
            // secret=dd00112233445566778899aabbccddeeff. The port is the 1080 of the base
            // configuration.
            QVERIFY2(web.contains("server=proxy.example.net&port=1080&secret=dd" + kSecret),
                     qPrintable(web));
            QCOMPARE(w.get("mtProtoSecretRowValue", "text").toString(), "dd" + kSecret);
            const bool telemt = container == DockerContainer::Telemt;
            // One switch serves both products under different labels, because Telemt offers only
            // the public address and no internal one.
            QCOMPARE(w.get("mtProtoNatSwitch", "text").toString(),
                     telemt ? QStringLiteral("Set public IP manually")
                            : QStringLiteral("Server is behind NAT / Docker bridge"));
        } else {
            // Compared as a whole, since this link carries neither the stored port 8443 nor a
            // prefix before the secret.
            QCOMPARE(web,
                     QStringLiteral("https://t.me/webproxy?server=tproxy.example.net&secret=") +
                             kSecret);
        }

        // Start: busy at once, then the settings update, whose message is
        // shown instead of the started text.
        QVERIFY(w.press(p + "SettingsTab"));
        if (!tProxy) {
            // Telemt has neither worker controls nor an internal address.
            QVERIFY(w.press("mtProtoAdvancedButton"));
            const bool mtProxy = container == DockerContainer::MtProxy;
            QTRY_COMPARE(w.get("mtProtoWorkersModeControl", "visible").toBool(), mtProxy);
            QCOMPARE(w.get("mtProtoInternalIpField", "visible").toBool(), mtProxy);
            QVERIFY(w.get("mtProtoExternalIpField", "visible").toBool());
            // The field is shown but locked, since the container is still stopped at this point.
            QVERIFY(!w.get("mtProtoExternalIpField", "enabled").toBool());
        }
        // The outer item carries the enabled and checked state; the control that takes the click
        // is the inner one, whose name ends in a second Switch.
        QVERIFY(w.press(p + "EnableSwitchSwitch"));
        // Checked without waiting, so the page has to be busy as soon as the press returns and
        // leaves no gap for a second press.
        QVERIFY(w.pageValue("pageBusy").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(w.get("busyOverlay", "visible").toBool(), 10000);
        // The wait covers the start and the settings update that follows it, which is why it is
        // longer than the one for the first status.
        QTRY_VERIFY_WITH_TIMEOUT(!w.pageValue("pageBusy").toBool(), 120000);
        QCOMPARE(w.pageValue("containerStatus").toInt(), 1);
        QVERIFY(m_server->containerRunning(docker));
        QTRY_VERIFY(w.get("notificationSnackbar", "visible").toBool());
        QVERIFY(w.get("notificationSnackbar", "text").toString() !=
                QStringLiteral("%1 started").arg(product));
        QVERIFY(w.get(p + "SaveButton", "enabled").toBool());
        QTRY_VERIFY(!w.get("busyOverlay", "visible").toBool());

        // Stop: no update follows.
        QVERIFY(w.press(p + "EnableSwitchSwitch"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.pageValue("pageBusy").toBool(), 120000);
        QCOMPARE(w.pageValue("containerStatus").toInt(), 2);
        QVERIFY(!m_server->containerRunning(docker));
        // The text is compared rather than the visibility, because the message of the start may
        // still be on screen.
        QTRY_COMPARE(w.get("notificationSnackbar", "text").toString(),
                     QStringLiteral("%1 stopped").arg(product));
        QCOMPARE(w.runner.problems(), QStringList{});
        // Lists the controls of this page that a user could operate but that have no name; a new
        // control without one makes the test fail here.
        const QStringList unnamed = ScenarioRunner::unnamedInteractiveItems(w.page());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    }

    // FakeTLS with no domain of its own: the secret carries the default
    // domain; the app link's QR reads back as the link; diagnostics answer.
    void runningFakeTlsLinksQrAndDiagnostics()
    {
        if (!ready())
            QSKIP(qPrintable(m_why));
        QVERIFY(m_server->createContainer("corvane-mtproxy", installtest::kStartScriptImage));
        QVERIFY(installtest::writeFile(m_server->containerFolder("corvane-mtproxy") +
                                               "/data/secret",
                                       (kSecret + "\n").toUtf8()));
        QVERIFY(installtest::writeProxyStartFiles(m_server->containerFolder("corvane-mtproxy"),
                                                  "corvane-mtproxy"));
        // A real listener supplies a free port, and the stored configuration is pointed at it
        // below. It has to stay open until the diagnostics have run, as they are expected to
        // report the port as reachable.
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        ContainerConfig stored = storedProxy(DockerContainer::MtProxy, true);
        stored.getMtProxyProtocolConfig()->port = QString::number(listener.serverPort());

        Window w(m_server, QStringLiteral("proxy-faketls"), { stored });
        QVERIFY(w.runner.load());
        w.open(DockerContainer::MtProxy);
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 60000);
        QCOMPARE(w.pageValue("containerStatus").toInt(), 1);

        const QString domain = w.find<MtProxyConfigModel>()->defaultTlsDomain();
        // With an empty domain the expected value below would shrink to ee and the secret, and a
        // page that lost the domain would pass.
        QVERIFY(!domain.isEmpty());
        // The FakeTLS secret is ee, the 32 digits of the secret and the domain's bytes in hex. A
        // domain a.io, for example, would add 612e696f at the end.
        const QString expected = "ee" + kSecret + QString::fromLatin1(domain.toLatin1().toHex());
        QCOMPARE(w.get("mtProtoSecretRowValue", "text").toString(), expected);
        const QString app = w.get("mtProtoAppLink", "text").toString();
        QCOMPARE(app,
                 QStringLiteral("tg://proxy?server=proxy.example.net&port=%1&secret=%2")
                         .arg(listener.serverPort())
                         .arg(expected));

        // Diagnostics: no data yet, then the answer of the server.
        QVERIFY(w.press("mtProtoSettingsTab"));
        QTRY_VERIFY(w.get("mtProtoTlsDomainField", "visible").toBool());
        // The default domain appears in the secret but is not written into the field, which stays
        // as empty as the stored value.
        QCOMPARE(w.get("mtProtoTlsDomainFieldTextField", "text").toString(), QString());
        QCOMPARE(w.get("mtProtoDiagClientsConnected", "text").toString(), QStringLiteral("—"));
        QCOMPARE(w.get("mtProtoDiagHint", "text").toString(),
                 QStringLiteral("Tap ↻ to refresh diagnostics"));
        QVERIFY(w.press("mtProtoDiagnosticsRefreshButton"));
        QVERIFY(w.pageValue("pageBusy").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!w.pageValue("diagLoading").toBool(), 120000);
        QCOMPARE(w.get("mtProtoDiagPortReachable", "text").toString(), QStringLiteral("Yes"));
        QCOMPARE(w.get("mtProtoDiagClientsConnected", "text").toString(), QStringLiteral("0"));
        QVERIFY(!w.get("mtProtoDiagHint", "visible").toBool());

        // A save in FakeTLS mode sends no workers; the update keeps the page.
        QSignalSpy finished(w.find<InstallUiController>(),
                            &InstallUiController::updateContainerFinished);
        // The spy exists before the press, so an answer cannot slip by between the two.
        QVERIFY(w.press("mtProtoSaveButton"));
        QVERIFY(w.pageValue("pageBusy").toBool());
        // wait() returns true only for a signal that arrives while it is waiting. If the update
        // had already finished by then it would time out, and the recorded count of one still lets
        // the test go on.
        QVERIFY(finished.wait(120000) || finished.size() == 1);
        QTRY_VERIFY(!w.pageValue("pageBusy").toBool());
        QCOMPARE(w.pageValue("containerStatus").toInt(), 1);
        // Copied as a value, because the pointer leads into a temporary configuration that is gone
        // at the end of this statement.
        const MtProxyProtocolConfig saved =
                *w.find<ServersController>()
                         ->getContainerConfig(w.id, DockerContainer::MtProxy)
                         .getMtProxyProtocolConfig();
        // The stored configuration asked for 5 workers in manual mode, so this 0 can only come
        // from the save.
        QCOMPARE(saved.workers, QStringLiteral("0"));
        QCOMPARE(saved.transportMode, QStringLiteral("faketls"));
        QCOMPARE(saved.tag, kTag);

        // The QR of the app link.
        QVERIFY(w.press("mtProtoConnectionTab"));
        QVERIFY(w.press("mtProtoQrButton"));
        QTRY_COMPARE(w.runner.findItem("pageStart")->property("currentPagePath").toString(),
                     pagePath(PageLoader::PageShareConnection));
        const QStringList codes = w.find<ExportUiController>()->property("qrCodes").toStringList();
        QCOMPARE(codes.size(), 1);
        // The code is scanned back from the rendered image and compared with the app link read
        // from the page earlier, so what a phone would read is checked and not just that a code
        // exists.
        QCOMPARE(qrreadback::scan(codes.first(), w.runner.shotsFolder() + "/tg-link-qr.png"), app);
        QCOMPARE(w.runner.problems(), QStringList{});
    }

    // Offline: nothing is asked, the note shows, Save and the switch refuse;
    // the status is asked once the connection returns.
    void offlineRefusesChanges()
    {
        if (!ready())
            QSKIP(qPrintable(m_why));
        runStopped("corvane-mtproxy");
        m_server->clearCommandLog();
        Window w(m_server, QStringLiteral("proxy-offline"),
                 { storedProxy(DockerContainer::MtProxy) });
        QVERIFY(w.runner.load());
        auto *reachability = w.find<NetworkReachabilityController>();
        // Reported before the page is opened, so its very first round already takes place offline.
        reachability->onReachabilityChanged(QNetworkInformation::Reachability::Disconnected);
        w.open(DockerContainer::MtProxy);
        QTRY_VERIFY(w.get("mtProtoNoInternetText", "visible").toBool());
        QCOMPARE(w.get("mtProtoNoInternetText", "text").toString(),
                 QStringLiteral("No internet connection. Connect to the internet to change MTProxy "
                                "settings."));
        QTRY_VERIFY(!w.pageValue("pageBusy").toBool());
        QVERIFY(!w.get("mtProtoSaveButton", "enabled").toBool());
        QVERIFY(!w.get("mtProtoEnableSwitch", "enabled").toBool());
        // Shown and settled without asking: a page that asked would be
        // checking until the answer came.
        QTRY_VERIFY(w.pageValue("created").toBool() && !w.pageValue("refreshScheduled").toBool());
        QVERIFY(!w.pageValue("isCheckingStatus").toBool());

        // The page is not opened again: the change of reachability alone has to make it ask, and
        // the stopped container then answers with status 2.
        reachability->onReachabilityChanged(QNetworkInformation::Reachability::Online);
        QTRY_COMPARE_WITH_TIMEOUT(w.pageValue("containerStatus").toInt(), 2, 60000);
        QVERIFY(!w.get("mtProtoNoInternetText", "visible").toBool());
        QCOMPARE(w.runner.problems(), QStringList{});
    }

    // The host fields take what is typed as it is: a host nobody else can
    // reach, or an address where a certificate needs a name, keeps Save
    // disabled and says why; an internationalised name shows its ASCII form.
    void hostFieldsShowWhatTheEditorRefuses_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("bad");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("goodMessage"); // a part of it
        QTest::addColumn<QString>("prefix");
        const QString unreachable = QStringLiteral(
                "Other devices cannot reach a loopback, unspecified, link-local or multicast "
                "address");
        // For MTProxy a plain address is a valid public host as long as others can reach it, so
        // the good value here is an IPv6 address.
        QTest::newRow("MTProxy") << DockerContainer::MtProxy << "mtProtoPublicHostField"
                                 << QStringList{ "127.0.0.1", "::1", "0.0.0.0", "::" }
                                 << unreachable << "2001:db8::5"
                                 << "overrides the server IP"
                                 << "mtProto";
        // The third letter of the good name is the Cyrillic U+0430, which looks like a Latin a.
        // The name is accepted, and the message has to show its ASCII form, xn--exmple-4nf.com.
        QTest::newRow("Telemt") << DockerContainer::Telemt << "mtProtoPublicHostField"
                                << QStringList{ "0.0.0.0", "fe80::1" } << unreachable
                                << QString::fromUtf8("ex\u0430mple.com")
                                << "Will be saved as xn--exmple-4nf.com"
                                << "mtProto";
        // Here 2001:db8::5 is refused although the MTProxy row accepts it, because the rule is
        // about needing a name and not about being reachable.
        QTest::newRow("TProxy") << DockerContainer::TProxy << "tProxyHostnameField"
                                << QStringList{ "127.0.0.1", "0.0.0.0", "2001:db8::5" }
                                << "A certificate needs a host name, not an IP address"
                                << QString::fromUtf8("ex\u0430mple.com")
                                << "Will be saved as xn--exmple-4nf.com"
                                << "tProxy";
    }
    void hostFieldsShowWhatTheEditorRefuses()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, field);
        QFETCH(QStringList, bad);
        QFETCH(QString, message);
        QFETCH(QString, good);
        QFETCH(QString, goodMessage);
        QFETCH(QString, prefix);
        if (!ready())
            QSKIP(qPrintable(m_why));
        const QString docker = ContainerUtils::containerToString(container);
        // The container is left running, as the fields of a stopped one are locked and could not
        // be typed into.
        QVERIFY(m_server->createContainer(docker));
        QVERIFY(installtest::writeFile(m_server->containerFolder(docker) + "/data/secret",
                                       (kSecret + "\n").toUtf8()));
        Window w(m_server, QStringLiteral("proxy-host-fields"), { storedProxy(container) });
        QVERIFY(w.runner.load());
        w.open(container);
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 60000);
        QCOMPARE(w.pageValue("containerStatus").toInt(), 1);
        QVERIFY(w.press(prefix + "SettingsTab"));
        const QString save = prefix + "SaveButton";
        // Save is available with the stored host, so when it turns disabled below, the typed text
        // is the cause.
        QTRY_VERIFY(w.get(save, "enabled").toBool());

        for (const QString &text : bad) {
            QVERIFY2(w.runner.replaceText(field + "TextField", text), qPrintable(text));
            QTRY_COMPARE(w.get(field + "Message", "text").toString(), message);
            QVERIFY(!w.get(save, "enabled").toBool());
        }
        // Typed straight after a refused value, which also shows that the field recovers and Save
        // comes back.
        QVERIFY(w.runner.replaceText(field + "TextField", good));
        QTRY_VERIFY(w.get(save, "enabled").toBool());
        QVERIFY2(w.get(field + "Message", "text").toString().contains(goodMessage),
                 qPrintable(w.get(field + "Message", "text").toString()));
        QCOMPARE(w.runner.problems(), QStringList{});
    }

    // A failed first start puts back what was loaded, not empty values that
    // the next save would push to the server.
    void failedFirstStartRestoresTheLoadedModel_data()
    {
        QTest::addColumn<DockerContainer>("container");
        // "unreachable": the server goes out of reach before the start; or
        // the program that refuses to start in the container.
        QTest::addColumn<QString>("failure");
        QTest::newRow("MTProxy, server out of reach") << DockerContainer::MtProxy << "unreachable";
        QTest::newRow("TProxy, server out of reach") << DockerContainer::TProxy << "unreachable";
        QTest::newRow("MTProxy, its program does not start")
                << DockerContainer::MtProxy << "mtproto-proxy";
        QTest::newRow("TProxy, its front does not start") << DockerContainer::TProxy << "caddy";
    }
    // Loads the page while all is well, makes the start fail in one of two ways and then compares
    // the editor's model with what storedProxy() put in. Either the server can no longer be
    // reached, or the container starts and the program in it does not.
    void failedFirstStartRestoresTheLoadedModel()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, failure);
        if (!ready())
            QSKIP(qPrintable(m_why));
        runStopped(ContainerUtils::containerToString(container));
        const bool tProxy = container == DockerContainer::TProxy;
        const QString p = tProxy ? QStringLiteral("tProxy") : QStringLiteral("mtProto");

        Window w(m_server, QStringLiteral("proxy-failed-start"), { storedProxy(container) });
        QVERIFY(w.runner.load());
        w.open(container);
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 60000);
        QCOMPARE(w.pageValue("containerStatus").toInt(), 2);
        // A marker file named after the program that is to fail, such as refuse-caddy. It is
        // written only in the second kind of failure.
        const QString refusal = m_server->folder() + "/libexec/refuse-" + failure;
        // Runs on every way out, including a failed check, because the server is shared and the
        // next test must not meet a program that refuses to start. Removing a marker that was not
        // written does nothing.
        const auto putBack = qScopeGuard([this, refusal] {
            QFile::remove(refusal);
            m_server->setContainerSleepOne(QString());
        });
        if (failure == "unreachable") {
            SecureServersRepository *servers = w.runner.root()->serversRepository();
            std::optional<SelfHostedAdminServerConfig> entry = servers->selfHostedAdminConfig(w.id);
            QVERIFY(entry);
            // Only the port of the stored entry is changed, and only after the page has settled.
            // The status and the editor are thus loaded properly, and the start is the first thing
            // to fail.
            entry->port = closedPort();
            servers->editServer(w.id, entry->toJson(),
                                serverConfigUtils::ConfigType::SelfHostedAdmin);
        } else {
            // Docker starts the container; the proxy inside does not come up.
            QVERIFY(m_server->setContainerSleepOne("0.05"));
            QVERIFY(installtest::writeFile(refusal, QByteArray()));
        }
        QVERIFY(w.press(p + "SettingsTab"));
        QVERIFY(w.press(p + "EnableSwitchSwitch"));
        QTRY_VERIFY_WITH_TIMEOUT(w.get("errorSnackbar", "visible").toBool(), 60000);
        QTRY_VERIFY(!w.pageValue("pageBusy").toBool());
        QCOMPARE(w.pageValue("containerStatus").toInt(), 2);
        QVERIFY(!w.get(p + "EnableSwitch", "checked").toBool());
        // When the program refuses, docker has already started the container, so this also
        // requires that the failed start stopped it again.
        QVERIFY(!m_server->containerRunning(ContainerUtils::containerToString(container)));

        if (tProxy) {
            auto *m = w.find<TProxyConfigModel>();
            // The flag belongs to the state before the start, when the container was stopped, and
            // has to go back together with the values.
            QVERIFY(!m->isEnabled());
            QCOMPARE(m->getHostname(), QStringLiteral("tproxy.example.net"));
            QCOMPARE(m->getAcmeEmail(), QStringLiteral("admin@example.net"));
            QCOMPARE(m->getSecret(), kSecret);
        } else {
            auto *m = w.find<MtProxyConfigModel>();
            QVERIFY(!m->isEnabled());
            QCOMPARE(m->tag(), kTag);
            QCOMPARE(m->getPublicHost(), QStringLiteral("proxy.example.net"));
            QCOMPARE(m->transportMode(), QStringLiteral("standard"));
            QCOMPARE(m->workersMode(), QStringLiteral("manual"));
            QCOMPARE(m->workers(), QStringLiteral("5"));
            QVERIFY(m->natEnabled());
            QCOMPARE(m->natInternalIp(), QStringLiteral("172.17.0.9"));
            QCOMPARE(m->natExternalIp(), QStringLiteral("198.51.100.7"));
            QCOMPARE(m->secret(), kSecret);
        }
        QCOMPARE(w.runner.problems(), QStringList{});
    }

    // Every save sends 443 and 80, whatever was stored; the host name and
    // address go with it.
    void tProxySaveSendsTheFixedPorts()
    {
        if (!ready())
            QSKIP(qPrintable(m_why));
        QVERIFY(m_server->createContainer("corvane-tproxy"));
        QVERIFY(installtest::writeFile(m_server->containerFolder("corvane-tproxy") + "/data/secret",
                                       (kSecret + "\n").toUtf8()));
        Window w(m_server, QStringLiteral("tproxy-save"), { storedProxy(DockerContainer::TProxy) });
        QVERIFY(w.runner.load());
        w.open(DockerContainer::TProxy);
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 60000);
        QCOMPARE(w.pageValue("containerStatus").toInt(), 1);
        QVERIFY(w.press("tProxySettingsTab"));

        // A name is kept as typed and the page shows the form it will be
        // saved in; a name without a dot keeps Save disabled and says why.
        QObject *host = w.object("tProxyHostnameFieldTextField");
        // Cleared first, so that the typed name stands alone instead of being added to the stored
        // tproxy.example.net.
        host->setProperty("text", QString());
        QVERIFY(w.runner.typeText("tProxyHostnameFieldTextField", "Web.Example.ORG"));
        // The field must not rewrite the text under the user's hands; the lower-case form appears
        // only in the message beside it.
        QCOMPARE(host->property("text").toString(), QStringLiteral("Web.Example.ORG"));
        QTRY_COMPARE(w.get("tProxyHostnameFieldMessage", "text").toString(),
                     QStringLiteral("Will be saved as web.example.org"));
        host->setProperty("text", "nodot");
        QTRY_COMPARE(w.get("tProxyHostnameFieldMessage", "text").toString(),
                     QStringLiteral("Enter a full host name such as vpn.example.com"));
        QTRY_VERIFY(!w.get("tProxySaveButton", "enabled").toBool());
        QVERIFY(!w.pageValue("pageBusy").toBool());

        // Back to a valid name, since Save is disabled while the field holds nodot.
        host->setProperty("text", "web.example.org");
        QSignalSpy finished(w.find<InstallUiController>(),
                            &InstallUiController::updateContainerFinished);
        QVERIFY(w.press("tProxySaveButton"));
        QVERIFY(w.pageValue("pageBusy").toBool());
        QVERIFY(finished.wait(120000) || finished.size() == 1);
        QTRY_VERIFY(!w.pageValue("pageBusy").toBool());
        auto *servers = w.find<ServersController>();
        QVERIFY(servers);
        const TProxyProtocolConfig saved =
                *servers->getContainerConfig(w.id, DockerContainer::TProxy)
                         .getTProxyProtocolConfig();
        // The stored values were 8443 and 8080, so these two show that the page sent its fixed
        // ports.
        QCOMPARE(saved.port, QStringLiteral("443"));
        QCOMPARE(saved.httpPort, QStringLiteral("80"));
        QCOMPARE(saved.hostname, QStringLiteral("web.example.org"));
        QCOMPARE(w.runner.problems(), QStringList{});
    }

    // An answer that comes after the page was left changes nothing, and
    // the page leaves no overlay or lock behind.
    void lateStatusAfterLeavingIsIgnored()
    {
        if (!ready())
            QSKIP(qPrintable(m_why));
        runStopped("corvane-mtproxy");
        // Each docker call now takes at least a second, which leaves the test time to go away from
        // the page while its question is still open.
        QVERIFY(m_server.replaceDocker(kSlowDocker));
        Window w(m_server, QStringLiteral("proxy-late"), { storedProxy(DockerContainer::MtProxy) });
        QVERIFY(w.runner.load());
        QSignalSpy status(w.find<InstallUiController>(),
                          &InstallUiController::containerStatusRefreshed);
        QSignalSpy secret(w.find<InstallUiController>(),
                          &InstallUiController::containerSecretFetched);
        w.open(DockerContainer::MtProxy);
        // The overlay shows that the page is waiting for an answer; leaving any earlier could mean
        // that nothing had been asked.
        QTRY_VERIFY(w.get("busyOverlay", "visible").toBool());
        emit w.find<PageController>()->goToPageHome();
        QTRY_COMPARE(w.runner.findItem("pageStart")->property("currentPagePath").toString(),
                     pagePath(PageLoader::PageHome));
        // The answer has to arrive after the page was left, otherwise the checks below would prove
        // nothing. The second condition covers an answer that came just before the wait began.
        QVERIFY(status.wait(60000) || status.size() == 1);
        QCOMPARE(status.first().at(0).toInt(), 2);
        // The stopped answer would have cleared the editor's flag.
        QVERIFY(w.find<MtProxyConfigModel>()->isEnabled());
        QTRY_VERIFY(!w.get("busyOverlay", "visible").toBool());
        QVERIFY(!w.runner.findItem("pageStart")->property("isControlsDisabled").toBool());
        // No secret was fetched either, so the late status did not set off a further step for a
        // page that is gone.
        QCOMPARE(secret.size(), 0);
        QCOMPARE(w.runner.problems(), QStringList{});
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the generated moc file has to be
// included at the end, after the class is complete.
CORVANE_SCENARIO_MAIN(TestProxyServicePages)
#include "tst_proxyservicepages.moc"
