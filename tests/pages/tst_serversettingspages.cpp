// The pages of an own server, played over the real composition root: the
// server page with its tabs and rename sheet, the container lists and where
// each row leads, the container page, the management actions, the guards
// that keep a running tunnel from being disturbed, and the SOCKS5, SFTP, Tor
// web-site and DNS service pages. The actions that reach a server run against
// the loopback SSH server of tests/support/ (root only) with its fake docker.
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/buildinfo.h"
#include "app/services/pagecontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "core/secureqsettings.h"
#include "models/mtproxyconfigmodel.h"
#include "models/pageloader.h"
#include "models/protocolsmodel.h"
#include "models/socks5proxyconfigmodel.h"
#include "scenariorunner.h"
#include "server/knownhosts.h"
#include "server/registerconfigurators.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "tests/settings/serverentrysamples.h"
#include "tests/ui/installuitestsupport.h"
#include "vpn/connectioncontroller.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

// Works only directly inside a test method: QSKIP returns from the function it expands in, and the
// macro reads m_server and m_why. The do/while wrapper makes it a single statement, so it can be
// followed by a semicolon anywhere.
#define REQUIRE_SERVER()                                                                           \
    do {                                                                                           \
        if (!m_server)                                                                             \
            QSKIP(qPrintable(m_why));                                                              \
    } while (false)

// Records the reboot instead of doing it: the test server's commands run on
// this machine.
const QByteArray kRebootShim = R"SH(#!/bin/sh
printf '%s\n' "reboot $*" >>"$(dirname "$0")/../log/reboot"
)SH";
// Answers like apt-get when another process holds the package lock: a message on stderr and a
// non-zero exit. Installed in place of apt-get, it makes the package update fail without touching
// the packages of this machine.
const QByteArray kFailingPackageShim = R"SH(#!/bin/sh
echo "E: Could not get lock /var/lib/dpkg/lock-frontend" >&2
exit 100
)SH";

// Builds the path from the enumerator's own name, so an enumerator has to be spelled exactly like
// its QML file: PageServiceDnsSettings gives qrc:/ui/qml/Pages2/PageServiceDnsSettings.qml. The
// result is compared with the path that the start page reports in currentPagePath.
QString pagePath(PageLoader::PageEnum page)
{
    const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
    return QStringLiteral("qrc:/ui/qml/Pages2/%1.qml")
            .arg(QString::fromLatin1(meta.valueToKey(page)));
}

// Finds a controller or model by its type in the object tree under the application's root, taking
// the first match. It gives null when there is none, and the callers use the result unchecked, so
// the window has to be loaded first.
template <typename T> T *child(ScenarioRunner &runner)
{
    return runner.root()->findChild<T *>();
}

// An entry of a server the user administers, at `host`:`port`, holding the
// containers at their base settings.
QJsonObject adminEntry(const QString &name, const QList<ContainerConfig> &containers,
                       const QString &host = QStringLiteral("127.0.0.1"), int port = 0,
                       DockerContainer defaultContainer = DockerContainer::None)
{
    SelfHostedAdminServerConfig server;
    server.hostName = host;
    server.userName = QStringLiteral("root");
    server.password = QStringLiteral("secret");
    // Without an explicit port the entry points at a closed one, so an action that gets as far as
    // connecting ends in an error instead of reaching some SSH server that happens to run here.
    server.port = port > 0 ? port : installui::closedPort();
    server.description = name;
    server.defaultContainer = defaultContainer;
    for (const ContainerConfig &config : containers)
        server.containers.insert(config.container, config);
    return server.toJson();
}

// The same servers as the user would have from a shared connection: no SSH
// credentials.
QJsonObject userEntry(const QString &name, const QList<ContainerConfig> &containers)
{
    // Starts from a complete administrator entry and takes the credentials out, so both kinds of
    // entry hold the same container data and differ only in access. The host is from a range
    // reserved for documentation.
    QJsonObject entry = adminEntry(name, containers, QStringLiteral("192.0.2.40"));
    entry.remove("userName");
    entry.remove("password");
    entry.remove("port");
    return entry;
}

ContainerConfig base(DockerContainer container, int port = 1080)
{
    return installui::Server::baseConfig(container, port);
}

// Stores the entry through a short-lived repository over the scenario's settings and returns the
// id it was given. The tests call it before Window::load(), so that the window starts with the
// server already there. The kind of server is derived from the entry's JSON, which is how a
// userEntry() comes to be treated differently from an adminEntry().
QString addServer(SecureQSettings *settings, const QJsonObject &entry)
{
    SecureServersRepository servers(settings);
    return servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry)).id;
}

} // namespace

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // The links in the order they were opened. A test that checks a second link clears the list
    // first.
    QStringList opened;

public slots:
    // Called by name through QDesktopServices::setUrlHandler, so it must stay a slot with this
    // name and a single QUrl parameter.
    void open(const QUrl &url) { opened << url.toString(); }
};

// Each test builds its own Window with its own stored servers, while the SSH test server is shared
// by all of them and put back in order by cleanup(). Tests that cannot do without that server skip
// themselves when it is not available; the others run against closed ports.
class TestServerSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void containerRoutes();
    void tabsAndHeader();
    void containerPage();
    void guards();
    void installedServiceComesBackOnServicesTab();
    void servicePages();
    void socksSettingsSheet();
    void managementOnServer();
    void failedPackageUpdateLeavesThePage();
    void removalsOnServer();
    void forgetServerKeyAsksFirst();
    void sftpMountAsksForTheKey();

private:
    // The window over the stored servers, with the page controller's
    // requests recorded.
    struct Window
    {
        // Only prepares the scenario. Servers are stored through runner.settings() between this
        // and load(), and the three spies stay null until load() has succeeded, so the helpers
        // that read them must not be called earlier.
        explicit Window(const QString &scenario) : runner(scenario) { }
        ScenarioRunner runner;
        // Records every goToPage emission, including those the test makes itself to move around.
        // That is why the tests call clearSpies() right before the action whose requests they want
        // to check.
        std::unique_ptr<QSignalSpy> pages;
        std::unique_ptr<QSignalSpy> notes;
        // Holds only errors reported as an ErrorCode. Errors reported as plain text come through
        // another overload of the signal and need a spy of their own, as in
        // sftpMountAsksForTheKey().
        std::unique_ptr<QSignalSpy> errors;

        // Loads the window and only then attaches the spies, so page requests made during start-up
        // are not recorded. On failure it returns false and leaves the spies null.
        bool load()
        {
            if (!runner.load())
                return false;
            PageController *pc = runner.root()->pageController();
            pages = std::make_unique<QSignalSpy>(pc, &PageController::goToPage);
            notes = std::make_unique<QSignalSpy>(pc, &PageController::showNotificationMessage);
            // The signal is overloaded for codes and for texts, so the overload has to be named.
            // Recording the code also relies on the metatype registration in initTestCase().
            errors = std::make_unique<QSignalSpy>(
                    pc, qOverload<ErrorCode>(&PageController::showErrorMessage));
            return true;
        }
        ServersUiController *servers() { return child<ServersUiController>(runner); }
        // The item on top of the page stack, or null without a stack. It does not wait for a
        // transition to end, so callers wait on currentPage() first.
        QQuickItem *page()
        {
            QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
            return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        }
        PageController *pageController() { return runner.root()->pageController(); }
        // The page on top, once the stack has stopped moving: the stack
        // takes no clicks during a transition.
        QString currentPage()
        {
            // An empty string stands for "not there yet": the page or the stack is missing, or the
            // stack is still moving. QTRY_COMPARE against a path simply retries on it. A check
            // that a page is no longer shown must rule the empty string out separately, as
            // guards() does.
            QQuickItem *start = runner.findItem(QStringLiteral("pageStart"));
            QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"));
            if (!start || !stack || stack->property("busy").toBool())
                return QString();
            return start->property("currentPagePath").toString();
        }
        QStringList noteTexts() const
        {
            // Takes the first argument of each recorded message, in order. Comparing the whole
            // list, as most tests do, also proves that no second message came with the expected
            // one.
            QStringList texts;
            for (const QList<QVariant> &call : *notes)
                texts << call.at(0).toString();
            return texts;
        }
        // The pages asked for since the last clear, as "key slide".
        QStringList pageRequests() const
        {
            // Turns the page number back into its enumerator name and marks a request whose slide
            // argument is false. A sliding request for the raw page reads "PageProtocolRaw"; an
            // unanimated one for the MTProxy page reads "PageServiceMtProxySettings immediate".
            // The third argument is left out and is read from the spy where it matters.
            const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
            QStringList requests;
            for (const QList<QVariant> &call : *pages)
                requests << QStringLiteral("%1%2").arg(
                        QString::fromLatin1(meta.valueToKey(call.at(0).toInt())),
                        call.at(1).toBool() ? QString() : QStringLiteral(" immediate"));
            return requests;
        }
        // Call it after the set-up and directly before the action under test. Navigation done by
        // the test and messages from earlier steps would otherwise be counted as results of that
        // action.
        void clearSpies()
        {
            pages->clear();
            notes->clear();
            errors->clear();
        }
        // The server is chosen before the page is requested, because the page shows whichever
        // server is the processed one. It returns while the page may still be sliding in, so
        // callers wait for currentPage().
        void openServer(const QString &id)
        {
            servers()->setProcessedServerId(id);
            pageController()->goToPage(PageLoader::PageSettingsServerInfo);
        }
        // Puts the state straight into the controller. The test brings up no tunnel, which makes
        // in-between states such as Preparing and Connecting hold still for as long as a check
        // needs them.
        void setState(Vpn::ConnectionState state)
        {
            child<ConnectionController>(runner)->setConnectionState(state);
        }
        // False for an item that does not exist as well as for one that is hidden. QQuickItem
        // counts an item under a hidden parent as not visible, so an entry on a tab that is not
        // shown is reported as hidden too.
        bool isVisible(const QString &name)
        {
            QQuickItem *item = runner.findItem(name, 0);
            return item && item->isVisible();
        }
        // Clicks a row of a container list, scrolling it into view first.
        bool clickRow(const QString &list, const QString &row)
        {
            // The row is looked up in the model and not among the items, because a ListView
            // creates items only around its visible part. False comes back when the list has no
            // model, no row has that name, or the row does not come into view in time.
            QQuickItem *view = runner.findItem(list);
            QObject *model = view ? view->property("model").value<QObject *>() : nullptr;
            if (!model)
                return false;
            const int count = view->property("count").toInt();
            for (int i = 0; i < count; ++i) {
                QVariant name;
                // The role is read through the model's invokable get(index, role), which is
                // matched by name and argument types at run time. A row is named after its
                // container, so "corvane-dns" in the model belongs to the item
                // "containerRow-corvane-dns".
                QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariant, name), Q_ARG(int, i),
                                          Q_ARG(QString, QStringLiteral("containerString")));
                if (QStringLiteral("containerRow-") + name.toString() != row)
                    continue;
                // Brings the row to the middle, which makes the list create its item if it was out
                // of sight. The position is only a request until the next layout, so the loop
                // below checks where the row really ended up.
                QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, i),
                                          Q_ARG(int, 1 /* ListView.Center */));
                // The row of this list as it is now: a reset leaves the old
                // rows around until they are deleted.
                QPoint point;
                // Every try starts from the beginning: page at rest, old rows destroyed, a fresh
                // layout, then the search. If the list is reset between two tries, the next one
                // finds the new row and not a stale position.
                const bool inView = QTest::qWaitFor([&] {
                    if (!settled())
                        return false;
                    // Rows dropped by a model reset wait for their deferred deletion and are still
                    // children of the list under the same object name. Delivering those events now
                    // keeps the search from picking a row that is about to disappear.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    layOut();
                    auto *content = view->property("contentItem").value<QQuickItem *>();
                    for (QQuickItem *item :
                         content ? content->childItems() : QList<QQuickItem *>{}) {
                        if (item->objectName() != row || !item->isVisible())
                            continue;
                        // The middle is measured in the list's own coordinates, to be compared
                        // with the list's height. In a list 400 high, a middle at 380 is accepted
                        // and one at 430 is not; a click there would land outside the list.
                        const QPointF middle = item->mapToItem(
                                view, QPointF(item->width() / 2, item->height() / 2));
                        if (middle.y() <= 0 || middle.y() >= view->height())
                            return false;
                        // The click needs window coordinates, not list coordinates. The point is
                        // taken in the same pass that found the row in view, so both describe the
                        // same layout.
                        point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2))
                                        .toPoint();
                        return true;
                    }
                    return false;
                });
                if (!inView)
                    return false;
                // The click goes to a point in the window and not to an item, so whatever lies on
                // top there receives it. This is why settled() has to hold before the point is
                // taken.
                QTest::mouseClick(runner.window(), Qt::LeftButton, Qt::NoModifier, point);
                return true;
            }
            return false;
        }
        // Nothing moves and nothing covers the page: the stack takes no
        // clicks in a transition, nor the page under a closing overlay.
        bool settled()
        {
            // Suited to polling: a missing stack, busy overlay or question sheet counts as not
            // settled, so a window still being built is waited for. The overlay and the sheet must
            // be fully invisible, not merely closing.
            QQuickItem *stack = runner.findItem(QStringLiteral("pageStackView"), 0);
            QObject *busy = runner.findObject(QStringLiteral("busyOverlay"), 0);
            QObject *question = runner.findObject(QStringLiteral("questionDrawer"), 0);
            return stack && !stack->property("busy").toBool() && busy &&
                    !busy->property("visible").toBool() && question &&
                    !question->property("visible").toBool();
        }
        // Lays the window out first: items made by a change just now sit
        // where the next frame puts them, not on top of each other.
        void layOut() { runner.window()->grabWindow(); }
        // Waits up to ten seconds for the page to come to rest, lays it out and clicks. Use it for
        // controls on the page. It cannot reach the buttons of the question sheet, since settled()
        // is false while that sheet is visible; answer() is for those. It does not wait for the
        // effect of the click.
        bool tap(const QString &name)
        {
            if (!QTest::qWaitFor([this] { return settled(); }, 10000))
                return false;
            layOut();
            return runner.click(name);
        }
        // Answers the question sheet once it has slid fully in.
        bool answer(bool yes)
        {
            // Opened alone is not enough: the offset has to reach 0 as well, or the buttons are
            // still sliding and the click misses them. False means that no question appeared
            // within five seconds, so the call also checks that the action asks at all.
            QObject *sheet = runner.findObject(QStringLiteral("questionDrawer"));
            if (!sheet ||
                !QTest::qWaitFor(
                        [&] {
                            return sheet->property("opened").toBool() &&
                                    sheet->property("offset").toReal() == 0;
                        },
                        5000))
                return false;
            return runner.click(yes ? QStringLiteral("questionYesButton")
                                    : QStringLiteral("questionNoButton"));
        }
        // Reads the text whether or not the sheet is showing, and gives an empty string when the
        // header does not exist. answer() is what confirms that the question is really on screen.
        QString questionHeader()
        {
            QObject *header = runner.findObject(QStringLiteral("questionHeader"));
            return header ? header->property("text").toString() : QString();
        }
        // The tab buttons shown, in order, and the one highlighted.
        QStringList tabs()
        {
            // Cuts the nine letters of "TabButton" off each name and adds a star to the checked
            // one, so "serverServicesTabButton" becomes "serverServices*" when chosen. A result
            // without a star means that no offered tab is highlighted.
            QStringList shown;
            for (const char *name : { "serverProtocolsTabButton", "serverServicesTabButton",
                                      "serverManagementTabButton" }) {
                QQuickItem *button = runner.findItem(QLatin1String(name), 0);
                if (button && button->isVisible())
                    shown << QLatin1String(name).chopped(9) +
                                    (button->property("checked").toBool() ? QStringLiteral("*")
                                                                          : QString());
            }
            return shown;
        }
    };

    SshTestServer *sshServer() { return m_server.operator->(); }

    // Started once for the whole run and converted to bool to ask whether it is running. The tests
    // that change its shims or containers rely on cleanup() to undo that.
    installui::Server m_server;
    // Why the server could not be started, filled by start() and shown as the reason of the
    // skipped tests.
    QString m_why;
};

void TestServerSettingsPages::initTestCase()
{
    // Lets QSignalSpy store the codes that showErrorMessage carries; it has to happen before the
    // first Window is loaded.
    qRegisterMetaType<ErrorCode>();
    registerConfigurators();
    // A server that does not start is no failure here. The method just returns with the reason in
    // m_why, and the tests that do not need a server still run.
    if (!m_server.start(m_why))
        return;
    // Has to be in place before any test sends a reboot, because the command would otherwise reach
    // the reboot program of the machine running the tests.
    QVERIFY(installtest::writeFile(m_server.shim("reboot"), kRebootShim, true));
}

void TestServerSettingsPages::cleanup()
{
    // Qt Test runs this after each test, also after one that failed or was skipped, so a slow
    // docker, a failing apt-get or a left-over container never carries over into the next test.
    if (m_server) {
        m_server.restoreShims();
        m_server.removeContainers();
    }
}

// Where each row of the two lists leads, and what it loads first. Rules are
// tried in order: an imported configuration and IPsec go to the raw page,
// never to the IPsec settings page; the proxy services open at once.
void TestServerSettingsPages::containerRoutes()
{
    Window w(QStringLiteral("routes"));
    // A port different from the default of base(), so the check after the loop can tell the stored
    // value from one the editor would show anyway.
    ContainerConfig mtProxy = base(DockerContainer::MtProxy, 4443);
    const QString id = addServer(
            w.runner.settings(),
            adminEntry(QStringLiteral("Routes"),
                       { base(DockerContainer::OpenVpn), base(DockerContainer::Ipsec),
                         base(DockerContainer::Xray), base(DockerContainer::Dns), mtProxy,
                         base(DockerContainer::Telemt), base(DockerContainer::TProxy),
                         base(DockerContainer::Sftp, 2222), base(DockerContainer::SSXray) }));
    // A configuration brought in from elsewhere makes a server of its own.
    const QString imported =
            addServer(w.runner.settings(), serversamples::native(QStringLiteral("Imported")));
    QVERIFY(w.load());
    w.openServer(id);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));

    // The expected request is written the way pageRequests() prints it, with " immediate" for a
    // page that opens without sliding. The last field picks the imported server in place of the
    // administered one.
    struct Route
    {
        const char *list;
        DockerContainer container;
        const char *request;
        bool imported;
    };
    // Covers each kind of answer. CWG and the SOCKS5 proxy are not among the stored containers, so
    // their rows lead to the settings step of the installation. WireGuard is tried on the imported
    // server and goes to the raw page, where IPsec goes even on the administered one.
    const QList<Route> routes = {
        { "serverProtocolsList", DockerContainer::WireGuard, "PageProtocolRaw", true },
        { "serverProtocolsList", DockerContainer::Ipsec, "PageProtocolRaw", false },
        { "serverProtocolsList", DockerContainer::OpenVpn, "PageSettingsServerProtocol", false },
        { "serverProtocolsList", DockerContainer::Xray, "PageSettingsServerProtocol", false },
        { "serverProtocolsList", DockerContainer::Cwg2, "PageSetupWizardProtocolSettings", false },
        { "serverServicesList", DockerContainer::Dns, "PageServiceDnsSettings", false },
        { "serverServicesList", DockerContainer::MtProxy, "PageServiceMtProxySettings immediate",
          false },
        { "serverServicesList", DockerContainer::Telemt, "PageServiceTelemtSettings immediate",
          false },
        { "serverServicesList", DockerContainer::TProxy, "PageServiceTProxySettings immediate",
          false },
        { "serverServicesList", DockerContainer::Sftp, "PageSettingsServerProtocol", false },
        { "serverServicesList", DockerContainer::Socks5Proxy, "PageSetupWizardProtocolSettings",
          false },
    };
    auto *protocols = child<ProtocolsModel>(w.runner);
    for (const Route &route : routes) {
        const QString row = QStringLiteral("containerRow-") +
                ContainerUtils::containerToString(route.container);
        // The server is switched first and the tab tapped afterwards, because the tabs on offer
        // depend on the server. The tap is repeated for each route, as a change of server can
        // leave no offered tab highlighted.
        w.servers()->setProcessedServerId(route.imported ? imported : id);
        QVERIFY(w.tap(QLatin1String(route.list) == QLatin1String("serverProtocolsList")
                              ? QStringLiteral("serverProtocolsTabButton")
                              : QStringLiteral("serverServicesTabButton")));
        w.clearSpies();
        // A message from the page before (a service's state) lies over
        // the list's last rows until it goes.
        QObject *message = w.runner.findObject(QStringLiteral("notificationSnackbar"));
        // Closing only starts the fade, so the next line waits until the message is really
        // invisible before a row beneath it is clicked.
        QMetaObject::invokeMethod(message, "close");
        QTRY_VERIFY(!message->property("visible").toBool());
        QVERIFY2(w.clickRow(QLatin1String(route.list), row), qPrintable(row));
        // Compared without waiting: the request must already have been made when the click
        // returns. The list must hold exactly this one entry, so a row that asks for two pages
        // fails as well.
        QCOMPARE(w.pageRequests(), QStringList{ QLatin1String(route.request) });
        // The page that opens works on the processed container, so a row has to set it along with
        // asking for the page.
        QCOMPARE(w.servers()->getProcessedContainerIndex(), int(route.container));
        // Keeps the part before the first space: "PageServiceMtProxySettings immediate" becomes
        // "PageServiceMtProxySettings", the name of the page to wait for.
        const QString page = QString::fromLatin1(route.request).section(QLatin1Char(' '), 0, 0);
        QTRY_COMPARE(w.currentPage(), QStringLiteral("qrc:/ui/qml/Pages2/%1.qml").arg(page));
        // The pages of installed VPN containers and of the SFTP store read
        // the container's protocol; the proxy services their own editor.
        if (page == QLatin1String("PageProtocolRaw") ||
            page == QLatin1String("PageSettingsServerProtocol"))
            QCOMPARE(protocols->getProtocolType(),
                     ContainerUtils::defaultProtocol(route.container));
        // Each route starts from the server page, so the loop waits until the opened page has gone
        // before the next round switches server and tab.
        w.pageController()->closePage();
        QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
        // A service page that was still asking for its status holds the
        // controls until it has gone.
        QTRY_VERIFY(!w.runner.findItem(QStringLiteral("pageStart"))
                             ->property("isControlsDisabled")
                             .toBool());
    }
    // The MTProxy editor still holds the port stored for this server, which shows that its row
    // loaded the configuration and did not just open the page.
    QCOMPARE(child<MtProxyConfigModel>(w.runner)->property("port").toString(),
             QStringLiteral("4443"));

    // The Shadowsocks container, stored but in no list, would fall to the
    // container page, which offers no other protocol's settings for it.
    QVERIFY(!w.runner.findItem(QStringLiteral("containerRow-") +
                                       ContainerUtils::containerToString(DockerContainer::SSXray),
                               0));
    QQuickItem *list = w.runner.findItem(QStringLiteral("serverProtocolsList"));
    // Having no row, this container cannot be clicked. A row with the two properties that matter
    // is made up by hand and given to the list's own routing function.
    const QVariantMap rowOfShadowsocks{ { "isInstalled", true }, { "isVpnContainer", false } };
    QVariant route;
    QVERIFY(QMetaObject::invokeMethod(list, "routeFor", Q_RETURN_ARG(QVariant, route),
                                      Q_ARG(QVariant, QVariant(rowOfShadowsocks))));
    QCOMPARE(route.toMap().value("page").toInt(), int(PageLoader::PageSettingsServerProtocol));
    // Does by hand what a row does: choose the container, load its protocols, then ask for the
    // page. The page reads the first two when it is built, so the request comes last.
    w.servers()->setProcessedContainerIndex(int(DockerContainer::SSXray));
    child<InstallUiController>(w.runner)->updateProtocols(id, int(DockerContainer::SSXray));
    w.pageController()->goToPage(PageLoader::PageSettingsServerProtocol);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerProtocol));
    QVERIFY(w.runner.findItem(QStringLiteral("removeContainerButton")));
    QVERIFY(!w.isVisible(QStringLiteral("serverSettingsButton")));
    // Collects the interactive items of the page that have no name and prints them on failure, so
    // the message says which control to look at.
    const QStringList unnamed = ScenarioRunner::unnamedInteractiveItems(w.page());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The header, the rename sheet and the tabs: offered by what the lists hold,
// the chosen one kept over resets and a change of server.
void TestServerSettingsPages::tabsAndHeader()
{
    Window w(QStringLiteral("tabs"));
    // The SSH port differs from the usual one on purpose: the header below is expected to show the
    // login and the host, but not the port.
    const QString admin =
            addServer(w.runner.settings(),
                      adminEntry(QStringLiteral("Admin"),
                                 { base(DockerContainer::WireGuard), base(DockerContainer::Dns) },
                                 QStringLiteral("192.0.2.11"), 2222));
    const QString shared =
            addServer(w.runner.settings(),
                      userEntry(QStringLiteral("Shared"), { base(DockerContainer::WireGuard) }));
    // Only a service and no VPN container, so the Protocols list is empty and its tab must not be
    // offered.
    const QString store =
            addServer(w.runner.settings(),
                      userEntry(QStringLiteral("Store"), { base(DockerContainer::Sftp, 2222) }));
    QVERIFY(w.load());
    w.openServer(admin);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
    QQuickItem *header = w.runner.findItem(QStringLiteral("serverInfoHeader"));
    QCOMPARE(header->property("headerText").toString(), QStringLiteral("Admin"));
    QCOMPARE(header->property("descriptionText").toString(), QStringLiteral("root · 192.0.2.11"));
    // The star marks the Protocols tab as the one chosen when the page opens. Services is offered
    // although its single entry is the installed DNS, and Management is always the last one in the
    // result.
    QTRY_COMPARE(w.tabs(),
                 (QStringList{ "serverProtocols*", "serverServices", "serverManagement" }));
    w.runner.shot(QStringLiteral("admin server"));

    QVERIFY(w.tap(QStringLiteral("serverServicesTabButton")));
    QTRY_COMPARE(w.tabs(),
                 (QStringList{ "serverProtocols", "serverServices*", "serverManagement" }));

    // A rename resets the servers list: the tab stays.
    QVERIFY(w.tap(QStringLiteral("serverInfoHeaderAction")));
    QObject *sheet = w.runner.findObject(QStringLiteral("renameServerSheet"));
    // The sheet must have finished sliding in before its field is used; opened can already be true
    // while the offset is still changing.
    QTRY_VERIFY(sheet->property("opened").toBool() && sheet->property("offset").toReal() == 0);
    QQuickItem *field = w.runner.findItem(QStringLiteral("serverNameFieldTextField"));
    // The text is emptied by property and not by keys, which also leaves the field ready for the
    // typing below to start from nothing.
    field->setProperty("text", QString());
    // An empty name keeps Save disabled, with the field's own reason.
    QTRY_VERIFY(!w.runner.findItem(QStringLiteral("serverNameSaveButton"))->isEnabled());
    QCOMPARE(w.runner.findItem(QStringLiteral("serverNameField"))->property("problem").toString(),
             QStringLiteral("The field can't be empty"));
    QVERIFY(sheet->property("opened").toBool());
    // The typed text has 41 characters and the field stops at 30, which is exactly "A much longer
    // name than thirty". The header and the stored name are checked against that shortened text.
    QVERIFY(w.runner.typeText(QStringLiteral("serverNameFieldTextField"),
                              QStringLiteral("A much longer name than thirty characters")));
    QCOMPARE(field->property("text").toString().size(), 30);
    QVERIFY(w.tap(QStringLiteral("serverNameSaveButton")));
    QTRY_VERIFY(!sheet->property("visible").toBool());
    QTRY_COMPARE(header->property("headerText").toString(),
                 QStringLiteral("A much longer name than thirty"));
    QCOMPARE(w.servers()->serverName(admin), QStringLiteral("A much longer name than thirty"));
    // The starred tab is still Services, so the rebuild of the list after the rename did not throw
    // the page back to its first tab.
    QTRY_COMPARE(w.tabs(),
                 (QStringList{ "serverProtocols", "serverServices*", "serverManagement" }));

    // A server that only shared a connection: installed containers only, no
    // login in the header, and only the removal on the Management tab. The
    // chosen tab is not offered: nothing is highlighted.
    w.servers()->setProcessedServerId(shared);
    QTRY_COMPARE(header->property("headerText").toString(), QStringLiteral("Shared"));
    QCOMPARE(header->property("descriptionText").toString(), QStringLiteral("192.0.2.40"));
    // The Services tab was chosen before the switch. This server has no service installed and
    // offers none to install, so that tab goes away, and no other tab is chosen in its place.
    QTRY_COMPARE(w.tabs(), (QStringList{ "serverProtocols", "serverManagement" }));
    QCOMPARE(w.runner.findItem(QStringLiteral("serverProtocolsList"))->property("count").toInt(),
             1);
    QVERIFY(w.tap(QStringLiteral("serverManagementTabButton")));
    QTRY_COMPARE(w.tabs(), (QStringList{ "serverProtocols", "serverManagement*" }));
    // These entries act on the server over SSH or concern its saved key, so none of them may show
    // for a server without credentials. Removing the server from the application needs no access
    // and stays.
    for (const char *entry : { "scanServerButton", "updateServerPackagesButton",
                               "rebootServerButton", "clearServerButton", "forgetServerKeyButton" })
        QVERIFY2(!w.isVisible(QLatin1String(entry)), entry);
    QVERIFY(w.isVisible(QStringLiteral("removeServerButton")));
    w.runner.shot(QStringLiteral("shared server management"));

    // Services only: no Protocols tab; the page controller's request brings
    // the Services tab.
    w.servers()->setProcessedServerId(store);
    // Management exists on both servers, so the choice made on the one before carries over.
    QTRY_COMPARE(w.tabs(), (QStringList{ "serverServices", "serverManagement*" }));
    // The test emits the request itself, in place of the wiring that emits it after an
    // installation.
    emit w.pageController()->goToPageSettingsServerServices();
    QTRY_COMPARE(w.tabs(), (QStringList{ "serverServices*", "serverManagement" }));

    // Back to the administered server: every VPN container that can be
    // installed is listed, installed ones first, the rest in install order.
    w.servers()->setProcessedServerId(admin);
    // The Services tab is still the chosen one from the step before, so the Protocols tab has to
    // be picked explicitly.
    QVERIFY(w.tap(QStringLiteral("serverProtocolsTabButton")));
    QQuickItem *list = w.runner.findItem(QStringLiteral("serverProtocolsList"));
    QStringList order;
    QObject *model = list->property("model").value<QObject *>();
    // The order is read from the model, row by row, since rows outside the visible part may have
    // no item to look at.
    for (int i = 0; i < list->property("count").toInt(); ++i) {
        QVariant name;
        QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariant, name), Q_ARG(int, i),
                                  Q_ARG(QString, QStringLiteral("containerString")));
        order << name.toString();
    }
    // WireGuard is the only VPN container stored on this server and therefore comes first; the
    // other four follow in the order in which they are offered for installation.
    QCOMPARE(order,
             (QStringList{ "corvane-wireguard", "corvane-cwg2", "corvane-xray", "corvane-openvpn",
                           "corvane-ipsec" }));
    const QStringList unnamed = ScenarioRunner::unnamedInteractiveItems(w.page());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The container page: supported and retired containers, the connection
// settings entry without an issued configuration, and the server settings
// entry of a server the user only connects to.
void TestServerSettingsPages::containerPage()
{
    Window w(QStringLiteral("container"));
    const QString admin = addServer(
            w.runner.settings(),
            adminEntry(QStringLiteral("Admin"),
                       { base(DockerContainer::WireGuard), base(DockerContainer::Cloak),
                         base(DockerContainer::Socks5Proxy), base(DockerContainer::Cwg2) }));
    const QString shared =
            addServer(w.runner.settings(),
                      userEntry(QStringLiteral("Shared"),
                                { base(DockerContainer::WireGuard), base(DockerContainer::Xray) }));
    QVERIFY(w.load());
    auto *install = child<InstallUiController>(w.runner);

    // Going back to the start page first makes every call build the page anew. Two calls in a row
    // want the same page path, so without this step the wait could be satisfied by the page of the
    // previous container.
    const auto open = [&](const QString &id, DockerContainer container) {
        w.pageController()->goToStartPage();
        w.servers()->setProcessedServerId(id);
        w.servers()->setProcessedContainerIndex(int(container));
        install->updateProtocols(id, int(container));
        w.pageController()->goToPage(PageLoader::PageSettingsServerProtocol);
        return QTest::qWaitFor([&] {
            return w.currentPage() == pagePath(PageLoader::PageSettingsServerProtocol);
        });
    };
    // Reads one property of the container page's header; the header has to exist, so it is called
    // only after open() has succeeded.
    const auto headerOf = [&](const char *what) {
        return w.runner.findItem(QStringLiteral("containerHeader"))->property(what).toString();
    };

    QVERIFY(open(admin, DockerContainer::WireGuard));
    QCOMPARE(headerOf("headerText"), QStringLiteral("WireGuard settings"));
    QCOMPARE(headerOf("descriptionText"), QString());
    // A supported protocol on an administered server shows the full set of entries. The cases that
    // follow each take some of them away.
    for (const char *entry : { "connectionSettingsButton", "serverSettingsButton",
                               "clearProfileButton", "removeContainerButton" })
        QVERIFY2(w.isVisible(QLatin1String(entry)), entry);
    QCOMPARE(
            w.runner.findItem(QStringLiteral("removeContainerButton"))->property("text").toString(),
            QStringLiteral("Remove WireGuard"));
    w.clearSpies();
    // No connection configuration has been issued for this container, so the entry answers with a
    // hint and must not open a page. Both are checked without waiting, as the answer comes within
    // the click.
    QVERIFY(w.tap(QStringLiteral("connectionSettingsButton")));
    QCOMPARE(w.noteTexts(),
             QStringList{ "Click the \"connect\" button to create a connection configuration" });
    QVERIFY(w.pages->isEmpty());
    QVERIFY(!w.isVisible(QStringLiteral("outdatedCwgWarning")));

    // A CWG container that records no current protocol generation: the
    // warning on its page and on its row.
    QVERIFY(open(admin, DockerContainer::Cwg2));
    QVERIFY(w.isVisible(QStringLiteral("outdatedCwgWarning")));
    // The same warning is looked up on the server page, where the row carries it as a property.
    // The WireGuard row beside it must not have it.
    w.pageController()->goToStartPage();
    w.openServer(admin);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
    QVERIFY(w.runner.findItem(QStringLiteral("containerRow-corvane-cwg2"))
                    ->property("isOutdatedCwg")
                    .toBool());
    QVERIFY(!w.runner.findItem(QStringLiteral("containerRow-corvane-wireguard"))
                     ->property("isOutdatedCwg")
                     .toBool());

    // A retired container: no protocol entries and no profile to clear.
    QVERIFY(open(admin, DockerContainer::Cloak));
    QCOMPARE(headerOf("descriptionText"), QStringLiteral("This protocol is no longer supported."));
    // Passing 0 to findItem goes with checks where absence is the expected answer. Here the entry
    // must not exist at all, which is more than being hidden.
    QVERIFY(!w.runner.findItem(QStringLiteral("serverSettingsButton"), 0));
    QVERIFY(!w.isVisible(QStringLiteral("clearProfileButton")));
    QVERIFY(w.isVisible(QStringLiteral("removeContainerButton")));

    // A service: its settings page, no profile.
    QVERIFY(open(admin, DockerContainer::Socks5Proxy));
    QVERIFY(!w.isVisible(QStringLiteral("clearProfileButton")));
    w.clearSpies();
    // For a service the same entry leads to that service's own page, and it must have loaded the
    // editor as well: 1080 is the port that base() gives by default.
    QVERIFY(w.tap(QStringLiteral("serverSettingsButton")));
    QCOMPARE(w.pageRequests(), QStringList{ "PageServiceSocksProxySettings" });
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceSocksProxySettings));
    QCOMPARE(child<Socks5ProxyConfigModel>(w.runner)->port(), QStringLiteral("1080"));

    // Without write access only Xray keeps its server settings.
    QVERIFY(open(shared, DockerContainer::WireGuard));
    QVERIFY(w.isVisible(QStringLiteral("connectionSettingsButton")));
    for (const char *entry :
         { "serverSettingsButton", "clearProfileButton", "removeContainerButton" })
        QVERIFY2(!w.isVisible(QLatin1String(entry)), entry);
    // The reverse of the WireGuard case: for Xray the server settings entry stays and the
    // connection settings entry is hidden.
    QVERIFY(open(shared, DockerContainer::Xray));
    QVERIFY(w.isVisible(QStringLiteral("serverSettingsButton")));
    QVERIFY(!w.isVisible(QStringLiteral("connectionSettingsButton")));
    const QStringList unnamed = ScenarioRunner::unnamedInteractiveItems(w.page());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// Every refusal with its own condition, and its neighbour that goes through.
// "Busy" is a tunnel up or being set up; the reboot alone waits only for a
// tunnel that is up. Actions that go through reach a server whose port is
// closed, so they end in an error and change nothing there.
void TestServerSettingsPages::guards()
{
    Window w(QStringLiteral("guards"));
    const QList<ContainerConfig> containers = { base(DockerContainer::WireGuard),
                                                base(DockerContainer::OpenVpn),
                                                base(DockerContainer::Dns) };
    // The first server is the one acted on in each case; the second only serves as the default,
    // that is, as the server a tunnel would be running through. Both hold the same containers, so
    // a case can separate "same kind" from "same server".
    const QString first = addServer(w.runner.settings(), adminEntry("First", containers));
    const QString second = addServer(w.runner.settings(), adminEntry("Second", containers));
    QVERIFY(w.load());
    auto *install = child<InstallUiController>(w.runner);

    // One row describes the situation and the expected outcome. processedIsDefault says whether
    // the tunnel belongs to the server acted on, and defaultContainer is the kind of container it
    // uses.
    struct Case
    {
        const char *name;
        const char *action;
        bool processedIsDefault;
        DockerContainer defaultContainer;
        Vpn::ConnectionState state;
        bool ownDns;
        const char *refusal; // empty: the action goes through
    };
    using C = DockerContainer;
    // The order matters at the end: the last case really removes the first server, and the cases
    // before it count on both servers being there. The clear-profile rows compare only the kind of
    // container, so a WireGuard tunnel through the other server is refused too, while removing a
    // container is refused only when server and kind both match.
    const QList<Case> cases = {
        { "clear profile, connected, same kind on another server", "clearProfileButton", false,
          C::WireGuard, Vpn::Connected, false,
          "Unable to clear WireGuard profile while there is an active connection" },
        { "clear profile, connecting, same kind", "clearProfileButton", true, C::WireGuard,
          Vpn::Connecting, false,
          "Unable to clear WireGuard profile while there is an active connection" },
        { "clear profile, connected, other kind", "clearProfileButton", true, C::OpenVpn,
          Vpn::Connected, false, "" },
        { "remove container, connected, same server and kind", "removeContainerButton", true,
          C::WireGuard, Vpn::Connected, false, "Cannot remove active container" },
        { "remove container, preparing, same server and kind", "removeContainerButton", true,
          C::WireGuard, Vpn::Preparing, false, "Cannot remove active container" },
        { "remove container, connected through another server", "removeContainerButton", false,
          C::WireGuard, Vpn::Connected, false, "" },
        { "remove container, connected, other kind", "removeContainerButton", true, C::OpenVpn,
          Vpn::Connected, false, "" },
        { "remove server, connecting", "removeServerButton", true, C::WireGuard, Vpn::Connecting,
          false, "Cannot remove server during active connection" },
        { "clear server, connected", "clearServerButton", true, C::WireGuard, Vpn::Connected, false,
          "Cannot clear server from Corvane software during active connection" },
        { "clear server, connected through another server", "clearServerButton", false,
          C::WireGuard, Vpn::Connected, false, "" },
        { "reboot, connected", "rebootServerButton", true, C::WireGuard, Vpn::Connected, false,
          "Cannot reboot server during active connection" },
        { "reboot, only connecting", "rebootServerButton", true, C::WireGuard, Vpn::Connecting,
          false, "" },
        { "remove DNS, connected with own DNS", "removeDnsButton", true, C::WireGuard,
          Vpn::Connected, true, "Cannot remove CorvaneDNS from running server" },
        { "remove DNS, preparing with own DNS", "removeDnsButton", true, C::WireGuard,
          Vpn::Preparing, true, "Cannot remove CorvaneDNS from running server" },
        { "remove DNS, connected without own DNS", "removeDnsButton", true, C::WireGuard,
          Vpn::Connected, false, "" },
        { "remove DNS, connected through another server", "removeDnsButton", false, C::WireGuard,
          Vpn::Connected, true, "" },
        { "remove server, connected through another server", "removeServerButton", false,
          C::WireGuard, Vpn::Connected, false, "" },
    };

    for (const Case &c : cases) {
        const QString action = QLatin1String(c.action);
        const QString defaultId = c.processedIsDefault ? first : second;
        // The state is set back to disconnected before the defaults and the DNS setting are
        // changed, and the state of the case is set only afterwards. The set-up thus never runs
        // under the state left by the case before.
        w.setState(Vpn::Disconnected);
        w.pageController()->goToStartPage();
        w.servers()->setDefaultServer(defaultId);
        w.servers()->setDefaultContainer(defaultId, int(c.defaultContainer));
        w.runner.root()->appSettingsRepository()->setUseCorvaneDns(c.ownDns);
        w.setState(c.state);
        w.servers()->setProcessedServerId(first);
        // Confirms that the default server was really changed. Otherwise a refusal or its absence
        // would be tested against the wrong server.
        QTRY_COMPARE(w.servers()->getDefaultServerId(), defaultId);

        // Three of the actions live on the Management tab of the server page; the others sit on a
        // container's page and need the container chosen and loaded first.
        const bool onServerPage = action == "removeServerButton" || action == "clearServerButton" ||
                action == "rebootServerButton";
        // DNS has a page of its own. The remaining container actions are tried on WireGuard, the
        // kind named in the refusal texts.
        const DockerContainer container =
                action == "removeDnsButton" ? DockerContainer::Dns : DockerContainer::WireGuard;
        if (onServerPage) {
            w.pageController()->goToPage(PageLoader::PageSettingsServerInfo);
            QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
            QVERIFY(w.tap(QStringLiteral("serverManagementTabButton")));
        } else {
            w.servers()->setProcessedContainerIndex(int(container));
            install->updateProtocols(first, int(container));
            const auto page = container == DockerContainer::Dns
                    ? PageLoader::PageServiceDnsSettings
                    : PageLoader::PageSettingsServerProtocol;
            w.pageController()->goToPage(page);
            QTRY_COMPARE(w.currentPage(), pagePath(page));
        }
        w.clearSpies();
        // Each case asks its question and is answered yes, also those that end in a refusal: the
        // guard is checked after the answer, not by hiding the entry or leaving the question out.
        QVERIFY2(w.tap(action), c.name);
        QVERIFY2(w.answer(true), c.name);

        // An empty refusal has the terminating zero as its first character and counts as false. A
        // refusal means exactly one message, no page, no error and both servers still present.
        if (*c.refusal) {
            QTRY_COMPARE(w.noteTexts(), QStringList{ QLatin1String(c.refusal) });
            QVERIFY2(w.pages->isEmpty(), c.name);
            QVERIFY2(w.errors->isEmpty(), c.name);
            QCOMPARE(w.servers()->getServersCount(), 2);
            continue;
        }
        // Completes although the server's port is closed, so clearing the cached profile does not
        // depend on reaching the server.
        if (action == "clearProfileButton") {
            QTRY_COMPARE(w.noteTexts(), QStringList{ "WireGuard cached profile cleared" });
        } else if (action == "removeServerButton") {
            // The count goes from 2 to 1 without any connection, since removing a server only
            // takes it out of the application.
            QTRY_COMPARE(w.servers()->getServersCount(), 1);
            QCOMPARE(w.noteTexts(), QStringList{ "Server 'First' was removed" });
        } else {
            // Sent: the closed port answers with an error, and the progress
            // page, when there was one, goes.
            QTRY_COMPARE_WITH_TIMEOUT(w.errors->size(), 1, 30000);
            // currentPage() is empty during a transition and would count as "not the progress
            // page", so the empty value is excluded first.
            QTRY_VERIFY(!w.currentPage().isEmpty() &&
                        w.currentPage() != pagePath(PageLoader::PageDeinstalling));
            // The reboot is sent without a progress page, so only the removals and the clearing
            // must have asked for one.
            if (action != "rebootServerButton")
                QCOMPARE(w.pageRequests(), QStringList{ "PageDeinstalling" });
        }
    }
    QCOMPARE(w.runner.problems(), QStringList{});
}

// Once a service is installed from the server page, the signal wiring asks
// for the Services tab, and the page shows it again.
void TestServerSettingsPages::installedServiceComesBackOnServicesTab()
{
    REQUIRE_SERVER();
    Window w(QStringLiteral("service-install"));
    QString id;
    {
        // The repository lives only in this block, so the entry is written and the object gone
        // before the window opens its own view of the same settings.
        SecureServersRepository servers(w.runner.settings());
        id = m_server.addEntry(servers, { base(DockerContainer::WireGuard) });
    }
    QVERIFY(w.load());
    auto *install = child<InstallUiController>(w.runner);
    w.openServer(id);
    QTRY_COMPARE(w.tabs(),
                 (QStringList{ "serverProtocols*", "serverServices", "serverManagement" }));
    // Calls the controller directly and leaves the setup pages out. The page stood on Protocols
    // before, so the move to Services can only come from what follows the installation.
    install->install(DockerContainer::Socks5Proxy, installui::freeTcpPort(), TransportProto::Tcp,
                     id);
    QTRY_COMPARE(w.tabs(),
                 (QStringList{ "serverProtocols", "serverServices*", "serverManagement" }));
    QVERIFY(w.isVisible(QStringLiteral("containerRow-corvane-socks5proxy")));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The SFTP, Tor web-site and DNS pages: access rows that copy their values,
// the masked password, the mount, and the two links of the build settings.
void TestServerSettingsPages::servicePages()
{
    Window w(QStringLiteral("services"));
    ContainerConfig sftp = base(DockerContainer::Sftp, 2222);
    // The getter gives access to the configuration held inside the container, so this changes the
    // entry that is stored below.
    sftp.getSftpProtocolConfig()->userName = QStringLiteral("sftp_user");
    sftp.getSftpProtocolConfig()->password = QStringLiteral("s3cr3t!");
    ContainerConfig tor = base(DockerContainer::TorWebSite);
    tor.getTorProtocolConfig()->serverConfig.site = QStringLiteral("exampleonionaddressxyz.onion");
    const QString admin = addServer(
            w.runner.settings(),
            adminEntry(QStringLiteral("Admin"), { sftp, tor, base(DockerContainer::Dns) }));
    // Holds the same SFTP store as the administered server, so the difference seen on its page
    // comes from the missing access alone.
    const QString shared =
            addServer(w.runner.settings(), userEntry(QStringLiteral("Shared"), { sftp }));
    QVERIFY(w.load());

    // The links leave through the desktop: caught here.
    UrlCatcher catcher;
    QStringList &opened = catcher.opened;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // The handler is registered for the whole process and points at the catcher. Declared after
    // the catcher, this guard runs before it is destroyed, and it also runs when a failed check
    // leaves the test early.
    const auto unsetHandler =
            qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });

    // Goes the way a user does, from the container page through its settings entry. It returns
    // once that entry was clicked and does not wait for the service page; the callers do that.
    const auto openService = [&](const QString &id, DockerContainer container) {
        w.pageController()->goToStartPage();
        w.servers()->setProcessedServerId(id);
        w.servers()->setProcessedContainerIndex(int(container));
        child<InstallUiController>(w.runner)->updateProtocols(id, int(container));
        w.pageController()->goToPage(PageLoader::PageSettingsServerProtocol);
        if (!QTest::qWaitFor([&] {
                return w.currentPage() == pagePath(PageLoader::PageSettingsServerProtocol);
            }))
            return false;
        return w.tap(QStringLiteral("serverSettingsButton"));
    };
    // Gives an empty string for a missing item, so a comparison fails with a readable difference
    // instead of crashing.
    const auto textOf = [&](const QString &name) {
        QQuickItem *item = w.runner.findItem(name);
        return item ? item->property("text").toString() : QString();
    };

    QVERIFY(openService(admin, DockerContainer::Sftp));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceSftpSettings));
    QCOMPARE(textOf("accessHostRow"), QStringLiteral("127.0.0.1"));
    QCOMPARE(textOf("accessPortRow"), QStringLiteral("2222"));
    QCOMPARE(textOf("accessUsernameRow"), QStringLiteral("sftp_user"));
    // One asterisk for each character: the password "s3cr3t!" has seven, and so has the row.
    QCOMPARE(textOf("accessPasswordRow"), QStringLiteral("*******"));
    QVERIFY(w.runner.findItem(QStringLiteral("sftpContent"))->isEnabled());
    QVERIFY(!w.isVisible(QStringLiteral("sftpMountSteps")));
    w.clearSpies();
    // Copying works while the password is still masked and gives the real value, not the
    // asterisks.
    QVERIFY(w.tap(QStringLiteral("accessPasswordRow")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("s3cr3t!"));
    QCOMPARE(w.noteTexts(), QStringList{ "Copied" });
    QVERIFY(w.tap(QStringLiteral("accessPortRow")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2222"));
    // The button's accessible name describes what the next press does, so it has to change
    // together with the row's text.
    QQuickItem *reveal = w.runner.findItem(QStringLiteral("accessPasswordRevealButton"));
    QCOMPARE(reveal->property("accessibleName").toString(), QStringLiteral("Show password"));
    QVERIFY(w.tap(QStringLiteral("accessPasswordRevealButton")));
    QCOMPARE(textOf("accessPasswordRow"), QStringLiteral("s3cr3t!"));
    QCOMPARE(reveal->property("accessibleName").toString(), QStringLiteral("Hide password"));
    w.runner.shot(QStringLiteral("sftp"));

    QVERIFY(w.tap(QStringLiteral("sftpInstructionsLink")));
    QTRY_COMPARE(opened, QStringList{ QStringLiteral("https://docs.example.org/sftp-mount") });

    // A server the user only connects to: the page is there, but disabled.
    w.pageController()->goToStartPage();
    w.servers()->setProcessedServerId(shared);
    // The page is requested directly for this server, without going through its container page.
    // What counts is that its content as a whole is disabled, which covers the mount too.
    w.pageController()->goToPage(PageLoader::PageServiceSftpSettings);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceSftpSettings));
    QVERIFY(!w.runner.findItem(QStringLiteral("sftpContent"))->isEnabled());

    // The onion site.
    QVERIFY(openService(admin, DockerContainer::TorWebSite));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceTorWebsiteSettings));
    QCOMPARE(textOf("torSiteAddress"), QStringLiteral("exampleonionaddressxyz.onion"));
    w.clearSpies();
    QVERIFY(w.tap(QStringLiteral("torSiteCopyButton")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("exampleonionaddressxyz.onion"));
    QCOMPARE(w.noteTexts(), QStringList{ "Copied" });
    opened.clear();
    QQuickItem *sentence = w.runner.findItem(QStringLiteral("torBrowserText"));
    // The address is taken from the build settings, not repeated here, so the sentence and the
    // opened link are both checked against the value the build was given.
    const QString link = QLatin1String(corvane::buildInfo::torBrowserUrl);
    QVERIFY(sentence->property("text").toString().contains(link));
    // The signal is sent by hand, because the place of the link inside the sentence depends on how
    // the text is laid out.
    QVERIFY(QMetaObject::invokeMethod(sentence, "linkActivated", Q_ARG(QString, link)));
    QTRY_COMPARE(opened, QStringList{ link });
    w.runner.shot(QStringLiteral("tor"));
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(w.page()), QStringList{});

    // The own DNS service, opened from the list.
    w.pageController()->goToStartPage();
    w.openServer(admin);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
    QVERIFY(w.tap(QStringLiteral("serverServicesTabButton")));
    w.clearSpies();
    QVERIFY(w.clickRow(QStringLiteral("serverServicesList"),
                       QStringLiteral("containerRow-corvane-dns")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceDnsSettings));
    QCOMPARE(textOf("removeDnsButton"), QStringLiteral("Remove CorvaneDNS"));
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(w.page()), QStringList{});
    QVERIFY(w.tap(QStringLiteral("removeDnsButton")));
    // The header alone asks the question, so the description must be hidden and not just empty.
    // Answering no leaves the service in place, and the wait after it lets the sheet close before
    // the screenshot.
    QTRY_COMPARE(w.questionHeader(), QStringLiteral("Remove CorvaneDNS from server?"));
    QVERIFY(!w.isVisible(QStringLiteral("questionDescription")));
    QVERIFY(w.answer(false));
    QTRY_VERIFY(
            !w.runner.findObject(QStringLiteral("questionDrawer"))->property("visible").toBool());
    w.runner.shot(QStringLiteral("dns"));

    QVERIFY(openService(admin, DockerContainer::Sftp));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceSftpSettings));
    // The mount: busy overlay around the call, the failure shown by the
    // window (the server's port is closed).
    w.clearSpies();
    // Created right before the mount, so it records only the signals of this call.
    QSignalSpy busy(w.pageController(), &PageController::showBusyIndicator);
    QVERIFY(w.tap(QStringLiteral("sftpMountButton")));
    QTRY_COMPARE_WITH_TIMEOUT(w.errors->size(), 1, 30000);
    // At least one switch on and one switch off. Only the ends are fixed, first on and last off,
    // so the overlay may blink in between but must not stay.
    QVERIFY(busy.size() >= 2);
    QCOMPARE(busy.first().at(0).toBool(), true);
    QCOMPARE(busy.last().at(0).toBool(), false);

    const QStringList unnamed = ScenarioRunner::unnamedInteractiveItems(w.page());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The SOCKS5 sheet: edits that are not sent are undone, wrong input stays
// on the sheet, and a change goes through the installing page to the
// server.
void TestServerSettingsPages::socksSettingsSheet()
{
    Window w(QStringLiteral("socks"));
    ContainerConfig socks = base(DockerContainer::Socks5Proxy, 1080);
    socks.getSocks5ProxyProtocolConfig()->userName = QStringLiteral("proxy_user");
    socks.getSocks5ProxyProtocolConfig()->password = QStringLiteral("proxy_pass");
    QString id;
    // With the test server the entry leads to it; without it to a closed port. All checks on the
    // sheet run either way, and only the result of sending differs at the end.
    if (m_server) {
        SecureServersRepository servers(w.runner.settings());
        id = m_server.addEntry(servers, { socks });
    } else {
        id = addServer(w.runner.settings(), adminEntry(QStringLiteral("Proxy"), { socks }));
    }
    QVERIFY(w.load());
    auto *model = child<Socks5ProxyConfigModel>(w.runner);
    w.servers()->setProcessedServerId(id);
    w.servers()->setProcessedContainerIndex(int(DockerContainer::Socks5Proxy));
    // Loads the stored settings into the model that the page and its sheet share. It has to happen
    // before the page is requested.
    child<InstallUiController>(w.runner)->openServerSettings(id, int(DockerContainer::Socks5Proxy),
                                                             int(Proto::Socks5Proxy));
    w.pageController()->goToPage(PageLoader::PageServiceSocksProxySettings);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceSocksProxySettings));
    const auto textOf = [&](const QString &name) {
        return w.runner.findItem(name)->property("text").toString();
    };
    QCOMPARE(textOf("accessPortRow"), QStringLiteral("1080"));
    // "proxy_pass" has ten characters, shown as ten asterisks.
    QCOMPARE(textOf("accessPasswordRow"), QStringLiteral("**********"));
    QCOMPARE(ScenarioRunner::unnamedInteractiveItems(w.page()), QStringList{});

    QObject *sheet = w.runner.findObject(QStringLiteral("socksSettingsSheet"));
    // Also waits for the sheet to finish sliding in, as clicks on a moving field would miss it.
    const auto openSheet = [&] {
        return w.tap(QStringLiteral("socksOpenSettingsButton")) && QTest::qWaitFor([&] {
                   return sheet->property("opened").toBool() &&
                           sheet->property("offset").toReal() == 0;
               });
    };
    // Selects what is there and deletes it before typing, since the field may hold the value of an
    // earlier row. An empty text ends after the deletion, which is itself an edit the field
    // reports.
    const auto retype = [&](const QString &field, const QString &text) {
        if (!w.tap(field + QStringLiteral("TextField")))
            return false;
        w.runner.pressKey(Qt::Key_A, Qt::ControlModifier);
        w.runner.pressKey(Qt::Key_Backspace);
        return text.isEmpty() || w.runner.typeText(field + QStringLiteral("TextField"), text);
    };
    const auto errorOf = [&](const QString &field) {
        return w.runner.findItem(field)->property("errorText").toString();
    };

    // Typed, then closed without the button: as it was.
    QVERIFY(openSheet());
    QVERIFY(retype(QStringLiteral("socksPortField"), QStringLiteral("2080")));
    // The sheet writes into the shared model while typing, so the page behind it already shows
    // 2080. Closing without the button therefore has to bring back the stored 1080, and that is
    // checked in the model as well as on the page.
    QCOMPARE(model->port(), QStringLiteral("2080"));
    QCOMPARE(textOf("accessPortRow"), QStringLiteral("2080"));
    QMetaObject::invokeMethod(sheet, "close");
    QTRY_VERIFY(!sheet->property("visible").toBool());
    QCOMPARE(model->port(), QStringLiteral("1080"));
    QCOMPARE(textOf("accessPortRow"), QStringLiteral("1080"));

    // A port out of range keeps the button disabled and says why under the
    // field; the other refusals come when the button is pressed.
    struct Refusal
    {
        const char *port;
        const char *username;
        const char *password;
        const char *field;
        const char *error;
        bool disabled;
    };
    // Each row spoils one field and keeps the other two valid, so the error can be pinned to that
    // field. An empty port leaves the button enabled and is refused only on pressing, unlike 0 and
    // 70000. One empty credential is refused, whichever it is.
    const QList<Refusal> refusals = {
        { "", "proxy_user", "proxy_pass", "socksPortField",
          "The port must be in the range of 1 to 65535", false },
        { "0", "proxy_user", "proxy_pass", "socksPortField", "Port must be between 1 and 65535",
          true },
        { "70000", "proxy_user", "proxy_pass", "socksPortField", "Port must be between 1 and 65535",
          true },
        { "1080", "proxy_user", "", "socksPasswordField", "Password cannot be empty", false },
        { "1080", "", "proxy_pass", "socksUsernameField", "Username cannot be empty", false },
    };
    // Opened once for all rows: a refused input must leave the sheet open, so the next row goes on
    // in the same one.
    QVERIFY(openSheet());
    for (const Refusal &r : refusals) {
        // All three fields are filled again in each row, or the bad value of the row before would
        // still be there.
        QVERIFY(retype(QStringLiteral("socksPortField"), QLatin1String(r.port)));
        QVERIFY(retype(QStringLiteral("socksUsernameField"), QLatin1String(r.username)));
        QVERIFY(retype(QStringLiteral("socksPasswordField"), QLatin1String(r.password)));
        w.clearSpies();
        if (r.disabled) {
            QTRY_VERIFY(
                    !w.runner.findItem(QStringLiteral("socksChangeSettingsButton"))->isEnabled());
            QCOMPARE(w.runner.findItem(QLatin1String(r.field) + QStringLiteral("Message"))
                             ->property("text")
                             .toString(),
                     QLatin1String(r.error));
        } else {
            QVERIFY(w.tap(QStringLiteral("socksChangeSettingsButton")));
            QCOMPARE(errorOf(QLatin1String(r.field)), QLatin1String(r.error));
        }
        // A refused input must not start anything: no page is requested, and the sheet still
        // stands open with what was typed.
        QVERIFY(w.pages->isEmpty());
        QVERIFY(sheet->property("opened").toBool());
    }
    QMetaObject::invokeMethod(sheet, "close");
    QTRY_VERIFY(!sheet->property("visible").toBool());

    // Both empty is sent as it is, through the installing page; on the test
    // server the new port is stored and shown.
    const QString port = QString::number(installui::freeTcpPort());
    QVERIFY(openSheet());
    // The space in front is typed on purpose. The port is compared further down without it, both
    // in the stored configuration and on the page.
    QVERIFY(retype(QStringLiteral("socksPortField"), QStringLiteral(" ") + port));
    // Leaving both credentials empty is accepted, in contrast to leaving out one of them above.
    QVERIFY(retype(QStringLiteral("socksUsernameField"), QString()));
    QVERIFY(retype(QStringLiteral("socksPasswordField"), QString()));
    w.clearSpies();
    QVERIFY(w.tap(QStringLiteral("socksChangeSettingsButton")));
    QTRY_COMPARE(w.pageRequests(), QStringList{ "PageSetupWizardInstalling" });
    // Without the test server the closed port ends the change in an error, and the window returns
    // to the service page. The problems are checked before QSKIP, because QSKIP leaves the test;
    // the skip records that the successful half did not run.
    if (!m_server) {
        QTRY_COMPARE_WITH_TIMEOUT(w.errors->size(), 1, 30000);
        QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceSocksProxySettings));
        QCOMPARE(w.runner.problems(), QStringList{});
        QSKIP(qPrintable(m_why));
    }
    QTRY_VERIFY_WITH_TIMEOUT(w.noteTexts().contains("Settings updated successfully"), 60000);
    QVERIFY(w.errors->isEmpty());
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceSocksProxySettings));
    QVERIFY(!sheet->property("visible").toBool());
    // Read back through the controller, to show that the change was stored and is not only visible
    // in the edited model.
    const ContainerConfig stored = child<ServersController>(w.runner)->getContainerConfig(
            id, DockerContainer::Socks5Proxy);
    QCOMPARE(stored.getSocks5ProxyProtocolConfig()->port, port);
    QCOMPARE(stored.getSocks5ProxyProtocolConfig()->userName, QString());
    QCOMPARE(textOf("accessPortRow"), port);
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The Management tab against the test server: the scan, the package update
// with its question, and the reboot.
void TestServerSettingsPages::managementOnServer()
{
    REQUIRE_SERVER();
    Window w(QStringLiteral("management"));
    QString id;
    {
        SecureServersRepository servers(w.runner.settings());
        id = m_server.addEntry(servers, {});
    }
    QVERIFY(w.load());
    // The name as the messages print it; the expected texts below are built with it.
    const QString name = child<ServersController>(w.runner)->notificationDisplayName(id);
    w.openServer(id);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
    QVERIFY(w.tap(QStringLiteral("serverManagementTabButton")));
    // Counts the busy overlay. One action is expected to give exactly two signals, shown and
    // hidden again.
    QSignalSpy busy(w.pageController(), &PageController::showBusyIndicator);

    // A container the application did not know of yet, then none.
    QVERIFY(m_server.runContainer(QStringLiteral("corvane-socks5proxy"),
                                  QStringLiteral("-p 38081:38081/tcp")));
    w.clearSpies();
    QVERIFY(w.tap(QStringLiteral("scanServerButton")));
    QTRY_COMPARE_WITH_TIMEOUT(
            w.noteTexts(),
            QStringList{ "All installed containers have been added to the application" }, 30000);
    QCOMPARE(busy.size(), 2);
    // The row now comes from the scan alone, as the entry was stored without any containers. The
    // second scan finds the same container and must not count it as new.
    QVERIFY(w.runner.findItem(QStringLiteral("containerRow-corvane-socks5proxy")));
    w.clearSpies();
    QVERIFY(w.tap(QStringLiteral("scanServerButton")));
    QTRY_COMPARE_WITH_TIMEOUT(w.noteTexts(), QStringList{ "No new installed containers found" },
                              30000);

    // The package update: its progress page, then the question with the
    // result as its header, asked once the progress page has gone.
    for (const bool reboot : { false, true }) {
        w.clearSpies();
        // The log is emptied for every round, so a reboot command found in it belongs to this
        // round.
        m_server->clearCommandLog();
        QVERIFY(w.tap(QStringLiteral("updateServerPackagesButton")));
        QTRY_COMPARE(w.questionHeader(),
                     QStringLiteral("Do you want to update packages on the server?"));
        QVERIFY(w.answer(true));
        QTRY_COMPARE(w.pageRequests(), QStringList{ "PageDeinstalling" });
        // The third argument of the request carries the texts of the progress page. The header is
        // handed over with its placeholder still in it, so the literal %1 is what has to be
        // compared here.
        QCOMPARE(w.pages->at(0).at(2).toMap().value("headerText").toString(),
                 QStringLiteral("Updating packages on %1"));
        const QString done = QStringLiteral("Packages on server '%1' were updated").arg(name);
        // The result appears as the header of a second question. The wait is long because the
        // whole package update lies between the two.
        QTRY_COMPARE_WITH_TIMEOUT(w.questionHeader(), done, 60000);
        QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
        QVERIFY(w.answer(reboot));
        if (reboot)
            QTRY_COMPARE_WITH_TIMEOUT(
                    w.noteTexts(),
                    QStringList{ QStringLiteral("Server '%1' was rebooted").arg(name) }, 30000);
        else
            QVERIFY(w.noteTexts().isEmpty());
        // The command log on the server must contain the reboot exactly when the answer was yes.
        // This looks at what was sent, while the message above only tells what the application
        // reports.
        QCOMPARE(!m_server->commandLog().filter(QStringLiteral("&& reboot &&")).isEmpty(), reboot);
    }

    // The reboot entry.
    w.clearSpies();
    // The scans and updates above used the same spy, so it is cleared before this action's own
    // pair of signals is counted.
    busy.clear();
    QVERIFY(w.tap(QStringLiteral("rebootServerButton")));
    QTRY_COMPARE(w.questionHeader(), QStringLiteral("Do you want to reboot the server?"));
    QVERIFY(w.answer(true));
    QTRY_COMPARE_WITH_TIMEOUT(w.noteTexts(),
                              QStringList{ QStringLiteral("Server '%1' was rebooted").arg(name) },
                              30000);
    QCOMPARE(busy.size(), 2);
    QVERIFY(w.errors->isEmpty());
    QCOMPARE(w.runner.problems(), QStringList{});
}

// When apt-get fails, the progress page must close on the error, bring back the Management tab and
// not go on to offer a reboot.
void TestServerSettingsPages::failedPackageUpdateLeavesThePage()
{
    REQUIRE_SERVER();
    // Replaces apt-get before anything connects. cleanup() puts the shim back, also when this test
    // fails half-way.
    QVERIFY(installtest::writeFile(m_server.shim("apt-get"), kFailingPackageShim, true));
    Window w(QStringLiteral("failed-update"));
    QString id;
    {
        SecureServersRepository servers(w.runner.settings());
        id = m_server.addEntry(servers, {});
    }
    QVERIFY(w.load());
    w.openServer(id);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
    QVERIFY(w.tap(QStringLiteral("serverManagementTabButton")));
    QVERIFY(w.tap(QStringLiteral("updateServerPackagesButton")));
    QVERIFY(w.answer(true));
    QTRY_COMPARE_WITH_TIMEOUT(w.errors->size(), 1, 60000);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
    // After a successful update the sheet would now offer the reboot. Since the update failed, no
    // question may be standing over the page.
    QVERIFY(!w.runner.findObject(QStringLiteral("questionDrawer"))->property("visible").toBool());
    QVERIFY(w.isVisible(QStringLiteral("serverManagementTab")));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// A container's removal and the clearing of the whole server on a server
// whose docker takes its time: the window stays live (the probe's worst
// lateness is printed), and the progress page closes on the result. Then the
// server goes from the application.
// The saved key is forgotten only after the question is answered yes.
void TestServerSettingsPages::forgetServerKeyAsksFirst()
{
    REQUIRE_SERVER();
    Window w(QStringLiteral("forgetkey"));
    QString id;
    {
        SecureServersRepository servers(w.runner.settings());
        id = m_server.addEntry(servers, { base(DockerContainer::Socks5Proxy, 38081) });
    }
    QVERIFY(w.load());
    const QString name = child<ServersController>(w.runner)->notificationDisplayName(id);
    w.openServer(id);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
    QVERIFY(w.tap(QStringLiteral("serverManagementTabButton")));
    QVERIFY(QTest::qWaitFor([&] { return w.settled(); }));
    w.layOut();

    w.clearSpies();
    QVERIFY(w.tap(QStringLiteral("forgetServerKeyButton")));
    QVERIFY(w.answer(false));
    // Declining must not report anything, as no key was forgotten.
    QVERIFY(w.noteTexts().isEmpty());

    // The recorded messages are deliberately not cleared between the two answers. Exactly one
    // message at the end shows that only the yes had an effect.
    QVERIFY(w.tap(QStringLiteral("forgetServerKeyButton")));
    QVERIFY(w.answer(true));
    QTRY_COMPARE(w.noteTexts(),
                 QStringList{ QStringLiteral("The saved key of '%1' was forgotten. The key the "
                                             "server shows at the next connection will be saved.")
                                      .arg(name) });
}

// The first mount of an SFTP store asks for the store's own SSH key as a
// new server's first connection does: a refusal mounts nothing and keeps
// nothing, a yes keeps that key and mounts. A key changed since is shown
// with both fingerprints and can be forgotten from there.
void TestServerSettingsPages::sftpMountAsksForTheKey()
{
    // A server of its own stands for the store: its key is changed below.
    SshTestServer::Options options;
    // The lists are emptied and the password login turned off because this server only has to
    // present its host key; the mount program is replaced below and never logs in. Its
    // requirements are checked separately from those of the shared server.
    options.shims = {};
    options.users = {};
    options.rootPassword = false;
    const QString why = SshTestServer::whyUnavailable(options);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    SshTestServer store(options);
    QVERIFY2(store.start(), qPrintable(store.errorString()));
    ServerCredentials sftp;
    sftp.hostName = store.host();
    sftp.port = store.port();
    sftp.userName = QStringLiteral("sftp_user");
    // Saved keys belong to a host and port and can outlast a test. Starting without one makes sure
    // the first mount meets an unknown key.
    corvane::KnownHosts::forget(sftp.hostName, sftp.port);
    QString shown;
    // The fingerprint is read from the server directly, to have something independent to compare
    // the question's text with. Reading it does not save it, as the check after the refusal
    // confirms.
    QCOMPARE(corvane::KnownHosts::serverFingerprint(sftp, shown), ErrorCode::NoError);

    Window w(QStringLiteral("sftpkey"));
    ContainerConfig config = base(DockerContainer::Sftp, sftp.port);
    config.getSftpProtocolConfig()->userName = QStringLiteral("sftp_user");
    config.getSftpProtocolConfig()->password = QStringLiteral("s3cr3t!");
    // The entry's own SSH port stays the closed one, while the container carries the store's port.
    // The mount can therefore only succeed if it asks for the key at the container's port.
    const QString id = addServer(w.runner.settings(),
                                 adminEntry(QStringLiteral("Store"), { config }, sftp.hostName));
    QVERIFY(w.load());
    QTemporaryDir dir;
    const QString started = dir.filePath(QStringLiteral("started"));
    // Takes the place of sshfs: it reads one line from its input, where the password is expected,
    // and creates the file "started" beside itself. That file is how the test knows whether a
    // mount was attempted.
    QVERIFY(installtest::writeFile(
            dir.filePath(QStringLiteral("sshfs")),
            "#!/bin/sh\nread -r password; : >\"$(dirname \"$0\")/started\"\n", true));
    auto *installer = child<InstallController>(w.runner);
    installer->setSshfsProgramForTesting(dir.filePath(QStringLiteral("sshfs")));
    // Pretends that the mounted folder was opened, so no file manager starts on the machine
    // running the tests.
    installer->setUrlOpenerForTesting([](const QUrl &) { return true; });
    // The refusal is reported as a text and not as a code, so the spy that Window keeps for errors
    // would not see it.
    QSignalSpy texts(w.pageController(),
                     qOverload<const QString &>(&PageController::showErrorMessage));

    w.servers()->setProcessedServerId(id);
    w.servers()->setProcessedContainerIndex(int(DockerContainer::Sftp));
    child<InstallUiController>(w.runner)->updateProtocols(id, int(DockerContainer::Sftp));
    w.pageController()->goToPage(PageLoader::PageSettingsServerProtocol);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerProtocol));
    QVERIFY(w.tap(QStringLiteral("serverSettingsButton")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageServiceSftpSettings));
    const auto description = [&] {
        return w.runner.findObject(QStringLiteral("questionDescription"))
                ->property("text")
                .toString();
    };

    // Refused: an error that says so, nothing kept, nothing mounted.
    w.clearSpies();
    QVERIFY(w.tap(QStringLiteral("sftpMountButton")));
    QTRY_COMPARE(w.questionHeader(), QStringLiteral("Is this your server?"));
    // The question has to show the fingerprint just read from the server together with the type of
    // the key, as these are what a user can compare.
    QVERIFY2(description().contains(shown) && description().contains(QLatin1String("ED25519")),
             qPrintable(description()));
    QVERIFY(w.answer(false));
    QTRY_COMPARE(texts.size(), 1);
    QCOMPARE(texts.at(0).at(0).toString(),
             QStringLiteral("The folder was not mounted: the server's key was not trusted."));
    // A no has to leave no trace: no saved key, and no start of the mount program.
    QCOMPARE(corvane::KnownHosts::storedFingerprint(sftp.hostName, sftp.port), QString());
    QVERIFY(!QFile::exists(started));

    // Trusted: the key kept, then the mount.
    QVERIFY(w.tap(QStringLiteral("sftpMountButton")));
    QTRY_COMPARE(w.questionHeader(), QStringLiteral("Is this your server?"));
    QVERIFY(w.answer(true));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 30000);
    // The saved fingerprint is the one that was shown, so what the user agreed to is what later
    // connections are compared with.
    QCOMPARE(corvane::KnownHosts::storedFingerprint(sftp.hostName, sftp.port), shown);
    QCOMPARE(w.errors->size(), 0);

    // The store rebuilt: both keys shown, and "Forget" forgets the store's.
    QVERIFY2(store.restartWithNewHostKey(), qPrintable(store.errorString()));
    QString now;
    QCOMPARE(corvane::KnownHosts::serverFingerprint(sftp, now), ErrorCode::NoError);
    // The marker of the successful mount is removed, so finding it again would mean that the mount
    // program ran in spite of the changed key.
    QFile::remove(started);
    QVERIFY(w.tap(QStringLiteral("sftpMountButton")));
    QTRY_COMPARE(w.questionHeader(), QStringLiteral("Do you want to forget the saved server key?"));
    // Both the saved and the newly presented fingerprint have to be in the text, otherwise the
    // user could not tell what changed.
    QVERIFY2(description().contains(shown) && description().contains(now),
             qPrintable(description()));
    QCOMPARE(w.errors->size(), 0);
    QVERIFY(w.answer(true));
    QTRY_COMPARE(w.noteTexts(),
                 QStringList{ QStringLiteral("The saved key of '%1:%2' was forgotten. The key the "
                                             "server shows at the next connection will be saved.")
                                      .arg(sftp.hostName)
                                      .arg(sftp.port) });
    QCOMPARE(corvane::KnownHosts::storedFingerprint(sftp.hostName, sftp.port), QString());
    // Forgetting the old key does not mean trusting the new one: nothing is saved in its place and
    // nothing is mounted. The next attempt has to ask again.
    QVERIFY(!QFile::exists(started));
    QCOMPARE(w.runner.problems(), QStringList{});
}

void TestServerSettingsPages::removalsOnServer()
{
    REQUIRE_SERVER();
    // Every docker call of the removals and the scan waits a while.
    QVERIFY(m_server.replaceDocker(
            "#!/bin/sh\ncase \"$1\" in ps|rm|stop|inspect) /bin/sleep 0.3 ;; esac\n"
            "exec \"$(dirname \"$0\")/../libexec/docker\" \"$@\"\n"));
    Window w(QStringLiteral("removals"));
    const int socksPort = installui::freeTcpPort();
    QString id;
    {
        SecureServersRepository servers(w.runner.settings());
        // Two services are stored, but only the SOCKS5 proxy is really started below. The SFTP
        // store is known to the application alone and has to disappear as well when the server is
        // cleared.
        id = m_server.addEntry(servers,
                               { base(DockerContainer::Socks5Proxy, socksPort),
                                 base(DockerContainer::Sftp, installui::freeTcpPort()) });
    }
    QVERIFY(m_server.runContainer(QStringLiteral("corvane-socks5proxy"),
                                  QStringLiteral("-p %1:%1/tcp").arg(socksPort)));
    QVERIFY(w.load());
    const QString name = child<ServersController>(w.runner)->notificationDisplayName(id);
    w.openServer(id);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));

    // The probe runs only while the program works: the test's own layout
    // passes (a full software frame each) stay out of it.
    w.runner.compilePages();
    // Watches how promptly the thread of the window gets its turn while an action runs. It is
    // started and stopped around each measured action.
    GuiThreadProbe probe(20);
    bool live = true;
    // Runs an action between start and stop of the probe and waits up to a minute for its result.
    // report() stands in front of the && so that its figures are printed even if an earlier action
    // already failed; live stays false once a report was bad. The return value only says whether
    // the action finished.
    const auto measure = [&](const char *what, auto action, auto done) {
        probe.start();
        action();
        const bool finished = QTest::qWaitFor(done, 60000);
        probe.stop();
        live = probe.report(QLatin1String(what)) && live;
        return finished;
    };
    // The page is brought to rest and laid out before the measurement, so that the click inside it
    // needs no waiting and no extra frame.
    QVERIFY(w.tap(QStringLiteral("serverManagementTabButton")));
    QVERIFY(QTest::qWaitFor([&] { return w.settled(); }));
    w.layOut();
    w.clearSpies();
    QVERIFY(measure(
            "a scan with a slow docker",
            [&] { w.runner.click(QStringLiteral("scanServerButton")); },
            [&] { return !w.noteTexts().isEmpty(); }));

    QVERIFY(w.tap(QStringLiteral("serverServicesTabButton")));
    QVERIFY(w.clickRow(QStringLiteral("serverServicesList"),
                       QStringLiteral("containerRow-corvane-socks5proxy")));
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerProtocol));
    w.clearSpies();
    QVERIFY(w.tap(QStringLiteral("removeContainerButton")));
    QTRY_COMPARE(w.questionHeader(), QStringLiteral("Remove SOCKS5 proxy server from server?"));
    const QString removed =
            QStringLiteral("SOCKS5 proxy server has been removed from the server '%1'").arg(name);
    // The question is answered inside the measured part, so the whole removal falls under the
    // probe. A failed check in the lambda leaves only the lambda, but Qt Test still records it as
    // a failure of the test.
    QVERIFY(measure(
            "a container removal with a slow docker", [&] { QVERIFY(w.answer(true)); },
            [&] { return w.noteTexts().contains(removed); }));
    QVERIFY2(live, "the window froze (figures above)");
    QCOMPARE(w.pageRequests(), QStringList{ "PageDeinstalling" });
    // The window returns to the server page and not to the container's own page, since that
    // container no longer exists.
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
    // The removal is checked on both sides: the container no longer runs on the server, and the
    // application no longer lists it.
    QVERIFY(!m_server->containerRunning(QStringLiteral("corvane-socks5proxy")));
    QVERIFY(!child<ServersController>(w.runner)->getServerContainersMap(id).contains(
            DockerContainer::Socks5Proxy));

    // Clearing the server: its progress page, closed on the result.
    w.clearSpies();
    QVERIFY(w.tap(QStringLiteral("serverManagementTabButton")));
    QVERIFY(w.tap(QStringLiteral("clearServerButton")));
    QVERIFY(w.answer(true));
    QTRY_COMPARE_WITH_TIMEOUT(
            w.noteTexts(),
            QStringList{
                    QStringLiteral("All containers from server '%1' have been removed").arg(name) },
            60000);
    QCOMPARE(w.pageRequests(), QStringList{ "PageDeinstalling" });
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSettingsServerInfo));
    // Nothing may be left of the stored containers, including the SFTP store that was never
    // started. The server itself stays in the application until the next step.
    QVERIFY(child<ServersController>(w.runner)->getServerContainersMap(id).isEmpty());

    // The server leaves the application; with none left, the window starts over.
    w.clearSpies();
    QVERIFY(w.tap(QStringLiteral("removeServerButton")));
    QVERIFY(w.answer(true));
    QTRY_COMPARE(w.noteTexts(), QStringList{ QStringLiteral("Server '%1' was removed").arg(name) });
    // This was the only server, so the count reaches 0, and the window must leave the page of a
    // server that is gone for the start of the setup.
    QCOMPARE(w.servers()->getServersCount(), 0);
    QTRY_COMPARE(w.currentPage(), pagePath(PageLoader::PageSetupWizardStart));
    QCOMPARE(w.runner.problems(), QStringList{});
}

// The test classes with Q_OBJECT are declared in this source file and not in a header, so the
// generated .moc file has to be included at its end.
CORVANE_SCENARIO_MAIN(TestServerSettingsPages)
#include "tst_serversettingspages.moc"
