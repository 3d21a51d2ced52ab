// The pages of one stored service of the hosted service and its local proxy,
// played in the window over the fake API gateway, the fake privileged service
// and the real local-proxy controller: what they refuse while a tunnel or the
// proxy uses the service, what they open, and the key file they write.
#include "../support/portholder.h"
#include "../support/testports.h"
#include "apipagessupport.h"

#include "app/corvaneapplication.h"
#include "app/services/buildinfo.h"
#include "app/ui/serversuicontroller.h"
#include "app/ui/subscriptionuicontroller.h"
#include "core/portutils.h"
#include "fakeprivilegedservice.h"
#include "tests/settings/settingstestsupport.h"
#include "urlrecorder.h"
#include "vpn/connectioncontroller.h"
#include "vpn/ipcclient.h"
#include "vpn/localproxycontroller.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace apipages;

namespace {

// A free loopback port that no connection and no other test takes before the
// product listens on it.
quint16 freeLoopbackPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// Builds the body the fake gateway returns for /v1/account_info. The device list order matters:
// the entry with `currentUuid` comes first and becomes deviceRow0, "Linux (current device)", and
// the fixed Android entry becomes deviceRow1. supportInfo is passed through untouched, so
// supportLinks() can feed any contacts to the page.
QByteArray accountReply(const QString &currentUuid, const QJsonObject &supportInfo = {})
{
    // Both devices share everything except uuid and system name. The "nl" here is what devices()
    // later expects back as server_country_code in the revoke request for the Android device.
    const auto device = [](const QString &uuid, const QString &os) {
        return QJsonObject{ { "source_type", "gateway_account" },
                            { "installation_uuid", uuid },
                            { "os_version", os },
                            { "server_country_code", "nl" },
                            { "last_downloaded", "2026-12-01T10:00:00Z" },
                            { "worker_last_updated", "2026-11-01T10:00:00Z" } };
    };
    // The active count of 2 matches the two entries in issued_configs; keep them in step when a
    // device is added.
    return compact(QJsonObject{
            { "http_status", 200 },
            { "subscription_end_date", "2030-01-01T00:00:00Z" },
            { "subscription_description", "Premium, every location" },
            { "active_device_count", 2 },
            { "max_device_count", 5 },
            { "support_info", supportInfo },
            { "issued_configs",
              QJsonArray{ device(currentUuid, "Linux"),
                          device("5d2c1b7e-0000-4000-8000-00000000a0a0", "Android 14") } } });
}

// Repeats the uuid literal of the Android entry in accountReply(). devices() compares it with the
// uuid in the revoke request, so both literals have to change together.
const QString otherDeviceUuid = QStringLiteral("5d2c1b7e-0000-4000-8000-00000000a0a0");

// A premium service's key, longer than one QR code holds.
QJsonObject premiumEntry(const QString &name)
{
    QJsonObject entry = serviceEntry(name, QStringLiteral("corvane-premium"));
    QJsonObject api = entry.value("api_config").toObject();
    // The prefix and 2400 letters make a key of 2406 characters. subscriptionKey() relies on this
    // length, as it waits for more than one QR code.
    api.insert("vpn_key", QStringLiteral("vpn://") + QString(2400, QLatin1Char('k')));
    // QJsonObject::value() handed out a copy above, so the changed api_config has to be put back;
    // without this the entry would keep its old key.
    entry.insert("api_config", api);
    return entry;
}

} // namespace

// Each test builds its own ScenarioRunner and calls start() first, then moves to the page it
// needs. The gateway, the privileged service and its directory are shared by the whole run, while
// m_uuid is rewritten by each start(). The tests play tunnel states by setting them on the
// controller, then compare notices, gateway requests and stored values.
class TestApiServicePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees the requests or routes of the one before.
    void init();

    // Qt Test fills the table from the slot ending in _data, then runs the slot of the same name
    // once per row. The pair must keep matching names.
    void serviceActions_data();
    void serviceActions();
    void devices_data();
    void devices();
    void subscriptionKey();
    void renameDrawer();
    void supportLinks_data();
    void supportLinks();
    void guidesAndLearnMore_data();
    void guidesAndLearnMore();
    void localProxySwitch_data();
    void localProxySwitch();
    void localProxyPortField();

private:
    // The window over the fakes with the given services stored (the first the
    // default), the local proxy on private ports.
    bool start(ScenarioRunner &runner, const QList<QJsonObject> &entries, QStringList &ids)
    {
        // Everything the window reads at start is prepared before runner.load(): the gateway, the
        // service socket, the stored services, the default server and the proxy port. Returns
        // false on the first step that fails, and callers wrap it in QVERIFY.
        useGateway(runner, m_gateway);
        // This thread's client of the privileged service is bound to the first
        // service it meets for the life of the process: one service of this
        // test's serves every window, so the proxy's engine calls reach it.
        IpcClient::setServiceSocketPathForTesting(m_service->socketPath());
        // Ids are appended in the order of `entries`, so ids.at(0) is the default service and
        // ids.at(1) the second one. The list must not be empty, because ids.first() is read right
        // after.
        for (const QJsonObject &entry : entries)
            ids << storeService(runner, entry);
        SecureServersRepository(runner.settings()).setDefaultServer(ids.first());
        SecureAppSettingsRepository settings(runner.settings());
        settings.setLocalProxyPort(freeLoopbackPort());
        // The calls to the service that start the engine wait longer than the
        // runner's defaults, for a loaded machine.
        IpcClient::setWaitsForTesting(3000, 1000, 5000);
        if (!runner.load())
            return false;
        // The first call may still wait for the connection: one answered call
        // shows the service is reached.
        const bool serviceAnswers = QTest::qWaitFor(
                [] {
                    return IpcClient::withInterface(
                            [](const QSharedPointer<IpcInterfaceReplica> &replica) {
                                // Only the arrival of a reply counts, not the token in it. The
                                // lambda is polled until a reply comes or 20 seconds have passed.
                                return IpcClient::waitForReply(replica->xrayCurrentToken(),
                                                               IpcClient::ReplyWait::Short)
                                        .has_value();
                            },
                            false);
                },
                20000);
        if (!serviceAnswers)
            return false;
        // The controller is looked up under the window's root object, so this has to come after
        // load(). The control API gets its own reserved port, separate from the proxy port stored
        // above.
        proxy(runner)->setControlApiPortForTesting(freeLoopbackPort());
        // Kept for the later steps: openService() puts it into the account reply as the current
        // device, and the tests compare it with revoke requests and the clipboard. start() must
        // therefore run before openService().
        m_uuid = SecureAppSettingsRepository(runner.settings()).getInstallationUuid(true);
        return QTest::qWaitFor([&] { return isCurrentPage(runner, PageLoader::PageHome); });
    }

    // The service page of `id`, as the servers list opens it.
    bool openService(ScenarioRunner &runner, const QString &id, const QJsonObject &supportInfo = {})
    {
        // The route has to stand before getAccountInfo() below, which asks for the account. init()
        // clears it again, so each test sets it anew through this helper.
        m_gateway.setRoute("/v1/account_info",
                           FakeApiGateway::Reply::json(accountReply(m_uuid, supportInfo)));
        // The service is selected before its account is fetched and its page pushed, so that the
        // page opens for `id` and not for a service chosen earlier.
        runner.root()->findChild<ServersUiController *>()->setProcessedServerId(id);
        if (!subscription(runner)->getAccountInfo(id, false))
            return false;
        pushPage(runner, PageLoader::PageSettingsApiServerInfo);
        return QTest::qWaitFor(
                [&] { return isCurrentPage(runner, PageLoader::PageSettingsApiServerInfo); });
    }

    // The click comes first and a failed one ends the call at once through &&, without waiting for
    // a page that cannot come.
    bool openFromService(ScenarioRunner &runner, const QString &row, PageLoader::PageEnum page)
    {
        return clickOnCurrentPage(runner, row) &&
                QTest::qWaitFor([&] { return isCurrentPage(runner, page); });
    }

    static SubscriptionUiController *subscription(ScenarioRunner &runner)
    {
        // findChild() returns null when there is no such object, and the callers use the result
        // directly. This helper and the two below belong after a successful start().
        return runner.root()->findChild<SubscriptionUiController *>();
    }
    static LocalProxyController *proxy(ScenarioRunner &runner)
    {
        return runner.root()->findChild<LocalProxyController *>();
    }
    static void setTunnel(ScenarioRunner &runner, Vpn::ConnectionState state)
    {
        // No tunnel is built: the state is written straight to the controller, and the tests step
        // through the transitions themselves. The call carries no server, so which service the
        // tunnel belongs to follows from the default server.
        runner.root()->findChild<ConnectionController *>()->setConnectionState(state);
    }
    // Looks the drawer up again on each poll, so one that is created late is still found; a
    // missing drawer counts as not open. The click happens only if the wait succeeds.
    static bool answerYes(ScenarioRunner &runner)
    {
        // Clicked once the sheet has slid fully in.
        return QTest::qWaitFor([&] {
                   QObject *drawer = runner.findObject(QStringLiteral("questionDrawer"), 0);
                   return drawer && drawer->property("opened").toBool();
               }) &&
                runner.click(QStringLiteral("questionYesButton"));
    }
    static QStringList paths(const FakeApiGateway &gateway)
    {
        // Keeps the order of arrival, so comparing the result with a list checks which requests
        // were made, how many, and in what order.
        QStringList out;
        for (const FakeApiGateway::Request &request : gateway.requests())
            out << request.path;
        return out;
    }

    FakeApiGateway m_gateway;
    // Declared before m_service, so it is destroyed after it: the directory holding the service's
    // socket path outlives the service.
    QTemporaryDir m_serviceDir;
    std::unique_ptr<FakePrivilegedService> m_service;
    QString m_uuid;
};

void TestApiServicePages::initTestCase()
{
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    QVERIFY(m_serviceDir.isValid());
    m_service = std::make_unique<FakePrivilegedService>(m_serviceDir.filePath("svc"));
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
    // Like the real service: a port is available when nothing listens on it.
    m_service->setReplyFunction(QStringLiteral("isTcpPortAvailable"), [](const QVariantList &args) {
        // args.value(0) yields an invalid QVariant for an empty list, and toInt() turns that into
        // 0, so a call without arguments does not read out of range. A port taken by a PortHolder
        // is really in use and so is reported as unavailable.
        return QVariant(corvane::portUtils::isPortAvailable(args.value(0).toInt()));
    });
}

void TestApiServicePages::cleanupTestCase()
{
    // Ends the service after the last test, while the directory with its socket path still exists.
    m_service.reset();
}

void TestApiServicePages::init()
{
    // Routes such as /v1/revoke_config are set by single tests; clearing them keeps an answer
    // meant for one row from serving the next.
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
}

void TestApiServicePages::serviceActions_data()
{
    QTest::addColumn<QString>("action"); // the button
    QTest::addColumn<QString>("state"); // connected, preparing, proxy, otherDefault, idle
    QTest::addColumn<QString>("refusal"); // empty: the action runs

    // A tunnel that is up or being set up on this service, and the proxy
    // running for it, use the configuration these replace or remove.
    const QString reloadBusy = "Cannot reload API config during active connection";
    const QString unlinkBusy = "Cannot unlink device during active connection";
    const QString unlinkProxy = "Cannot unlink device while local proxy is running";
    const QString removeBusy = "Cannot remove server during active connection";
    const QString removeProxy = "Cannot remove server while local proxy is running";
    QTest::newRow("reload, connected") << "reloadButton"
                                       << "connected" << reloadBusy;
    QTest::newRow("reload, being set up") << "reloadButton"
                                          << "preparing" << reloadBusy;
    // Reloading is the one action of the three that runs while the proxy serves this service; the
    // unlink and remove rows for the same state expect a refusal.
    QTest::newRow("reload, proxy running") << "reloadButton"
                                           << "proxy"
                                           << "";
    // The tunnel is up, but the default server is the other service, so the action on this one is
    // free to run. It separates "some tunnel is connected" from "this service's tunnel is
    // connected".
    QTest::newRow("reload, another server connected") << "reloadButton"
                                                      << "otherDefault"
                                                      << "";
    QTest::newRow("unlink, connected") << "unlinkButton"
                                       << "connected" << unlinkBusy;
    QTest::newRow("unlink, being set up") << "unlinkButton"
                                          << "preparing" << unlinkBusy;
    QTest::newRow("unlink, proxy running") << "unlinkButton"
                                           << "proxy" << unlinkProxy;
    QTest::newRow("unlink, idle") << "unlinkButton"
                                  << "idle"
                                  << "";
    QTest::newRow("remove, connected") << "removeButton"
                                       << "connected" << removeBusy;
    QTest::newRow("remove, proxy running") << "removeButton"
                                           << "proxy" << removeProxy;
    QTest::newRow("remove, another server connected") << "removeButton"
                                                      << "otherDefault"
                                                      << "";
}

void TestApiServicePages::serviceActions()
{
    QFETCH(QString, action);
    QFETCH(QString, state);
    QFETCH(QString, refusal);

    ScenarioRunner runner(QStringLiteral("service-%1").arg(QTest::currentDataTag()));
    QStringList ids;
    QVERIFY(start(runner, { premiumEntry("Hosted"), premiumEntry("Other") }, ids));
    const QString service = ids.at(0);
    // Only the default moves to the second service; the page opened below is still that of the
    // first. Together with the connected state set later, this makes the tunnel belong to the
    // other server.
    if (state == "otherDefault")
        runner.root()->findChild<ServersUiController *>()->setDefaultServer(ids.at(1));
    QVERIFY(openService(runner, service));
    QTRY_VERIFY(shownOnCurrentPage(runner, "unlinkButton"));
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("service"))));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join("; ")));

    // The state is set after the page has opened, so the page must act on the state at the time of
    // the click. "idle" matches no branch and leaves tunnel and proxy alone.
    if (state == "connected" || state == "otherDefault")
        setTunnel(runner, Vpn::Connected);
    else if (state == "preparing")
        setTunnel(runner, Vpn::Preparing);
    else if (state == "proxy")
        QVERIFY(proxy(runner)->enable(service, proxy(runner)->port()));

    // openService() has already fetched /v1/account_info. Without clearing, the refused rows would
    // not count 0 requests and the exact path lists below would start with that call.
    m_gateway.clearRequests();
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(configReply(premiumEntry("Hosted"))));
    m_gateway.setRoute("/v1/revoke_config", FakeApiGateway::Reply::json(R"({"http_status":200})"));
    // After an unlink the account is fetched again; a delay of 0 lets that second request follow
    // without adding to the wait.
    subscription(runner)->setAccountReloadDelayForTesting(0);
    // Both spies are made before the click, since a QSignalSpy records only what is emitted after
    // its construction.
    QSignalSpy notices(runner.root()->pageController(), &PageController::showNotificationMessage);
    QSignalSpy busy(runner.root()->pageController(), &PageController::showBusyIndicator);
    QVERIFY(clickOnCurrentPage(runner, action));
    // The question is asked and answered in refused rows too: on this page the refusal comes after
    // the confirmation. On the devices page it comes before, and no question is shown.
    QVERIFY(answerYes(runner));

    SecureServersRepository servers(runner.settings());
    if (!refusal.isEmpty()) {
        // Once the refusal is shown, the rest proves that nothing was begun: no request, no busy
        // overlay, the same page, and the service still stored.
        QTRY_VERIFY(!notices.isEmpty());
        QCOMPARE(notices.first().first().toString(), refusal);
        QCOMPARE(m_gateway.requestCount(), 0);
        QCOMPARE(busy.size(), 0);
        QCOMPARE(currentPage(runner), pagePath(PageLoader::PageSettingsApiServerInfo));
        QVERIFY(servers.indexOfServerId(service) >= 0);
    } else if (action == "reloadButton") {
        // The whole list is compared, so a second request would fail the row as well as a missing
        // one. A finished reload leaves the service page for the home page.
        QTRY_COMPARE_WITH_TIMEOUT(paths(m_gateway), QStringList{ "/v1/config" }, 20000);
        QTRY_COMPARE(currentPage(runner), pagePath(PageLoader::PageHome));
    } else if (action == "unlinkButton") {
        // The revoke must come first and the account fetch second. The first request's body then
        // has to name this installation, not the other device in the account.
        QTRY_COMPARE_WITH_TIMEOUT(paths(m_gateway),
                                  (QStringList{ "/v1/revoke_config", "/v1/account_info" }), 20000);
        QCOMPARE(bodyOf(m_gateway.requests().first()).value("installation_uuid").toString(),
                 m_uuid);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(paths(m_gateway), QStringList{ "/v1/revoke_config" }, 20000);
        // A negative index means the id is no longer in the store, so the service itself is gone
        // after the revoke and not just its page.
        QTRY_VERIFY(servers.indexOfServerId(service) < 0);
    }
    if (refusal.isEmpty()) {
        // Each gateway call ran under the busy overlay, which is gone again.
        QTRY_VERIFY(busy.size() >= 2);
        // The count above is a lower bound because an action may make more than one gateway call,
        // as unlinking does. What matters is that the overlay was shown first and hidden last.
        QCOMPARE(busy.first().first().toBool(), true);
        QCOMPARE(busy.last().first().toBool(), false);
    }
    QCOMPARE(runner.problems(), QStringList{});
}

void TestApiServicePages::devices_data()
{
    QTest::addColumn<QString>("state"); // connected, proxy
    QTest::addColumn<int>("row"); // 0: this device, 1: another
    QTest::addColumn<QString>("refusal");

    QTest::newRow("this device, connected")
            << "connected" << 0 << "Cannot unlink device during active connection";
    QTest::newRow("this device, being set up")
            << "preparing" << 0 << "Cannot unlink device during active connection";
    QTest::newRow("this device, proxy running")
            << "proxy" << 0 << "Cannot unlink device while local proxy is running";
    // Another device's configuration is not the one this tunnel uses.
    QTest::newRow("another device, connected") << "connected" << 1 << "";
}

void TestApiServicePages::devices()
{
    QFETCH(QString, state);
    QFETCH(int, row);
    QFETCH(QString, refusal);

    ScenarioRunner runner(QStringLiteral("devices-%1").arg(QTest::currentDataTag()));
    QStringList ids;
    QVERIFY(start(runner, { premiumEntry("Hosted") }, ids));
    QVERIFY(openService(runner, ids.first()));
    QVERIFY(openFromService(runner, "activeDevicesRow", PageLoader::PageSettingsApiDevices));
    QTRY_VERIFY(shownOnCurrentPage(runner, "deviceRow1"));
    // The "(current device)" suffix depends on the uuid match: start() read m_uuid from the
    // settings, and accountReply() gave it to the first entry.
    QCOMPARE(onCurrentPage(runner, "deviceRow0")->property("text").toString(),
             QString("Linux (current device)"));
    QCOMPARE(onCurrentPage(runner, "deviceRow1")->property("text").toString(),
             QString("Android 14"));

    // The table holds only "connected", "preparing" and "proxy", so the last branch maps anything
    // that is not "connected" to Preparing. A new state needs its own branch here.
    if (state == "proxy")
        QVERIFY(proxy(runner)->enable(ids.first(), proxy(runner)->port()));
    else
        setTunnel(runner, state == "connected" ? Vpn::Connected : Vpn::Preparing);
    m_gateway.clearRequests();
    m_gateway.setRoute("/v1/revoke_config", FakeApiGateway::Reply::json(R"({"http_status":200})"));
    subscription(runner)->setAccountReloadDelayForTesting(0);
    QSignalSpy notices(runner.root()->pageController(), &PageController::showNotificationMessage);
    QVERIFY(clickOnCurrentPage(runner, QStringLiteral("deviceRow%1").arg(row)));

    if (!refusal.isEmpty()) {
        // Compared without waiting, so the notice has to be raised during the click itself. The
        // question drawer must stay closed and the gateway untouched.
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(), refusal);
        QVERIFY(!popupShown(runner, "questionDrawer"));
        QCOMPARE(m_gateway.requestCount(), 0);
    } else {
        QVERIFY(answerYes(runner));
        QTRY_COMPARE_WITH_TIMEOUT(paths(m_gateway),
                                  (QStringList{ "/v1/revoke_config", "/v1/account_info" }), 20000);
        // Uuid and country must both come from the clicked row's entry in the account reply. With
        // row 1 that is the Android uuid and "nl", even though the tunnel of this device is up.
        const QJsonObject body = bodyOf(m_gateway.requests().first());
        QCOMPARE(body.value("installation_uuid").toString(), otherDeviceUuid);
        QCOMPARE(body.value("server_country_code").toString(), QString("nl"));
    }
    QCOMPARE(runner.problems(), QStringList{});
}

void TestApiServicePages::subscriptionKey()
{
    ScenarioRunner runner(QStringLiteral("subscription-key"));
    QStringList ids;
    // The three spaces and the tab test how the file name is built: each run of white space
    // becomes one underscore, so the name below is expected as my_home_server, followed by _key.
    QVERIFY(start(runner, { premiumEntry("My   Home\tserver") }, ids));
    QVERIFY(openService(runner, ids.first()));
    QVERIFY(openFromService(runner, "subscriptionKeyRow",
                            PageLoader::PageSettingsApiSubscriptionKey));
    SubscriptionUiController *keys = subscription(runner);
    QTRY_VERIFY(keys->getQrCodesCount() > 1);
    // A key longer than one code shows the first code of the series.
    QQuickItem *qr = nullptr;
    // The assignment is repeated on every try, and && keeps a still missing image from being
    // dereferenced. After success `qr` points to the visible item used in the next line.
    QTRY_VERIFY((qr = onCurrentPage(runner, "qrImage")) && qr->isVisible());
    QCOMPARE(qr->property("source").toUrl().toString(), keys->getQrCodes().first());
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("key"))));

    // The proposed name: the documents folder, the name's words joined by
    // single underscores, lower case, then "_key".
    QObject *dialog = runner.findObject("mainFileDialog");
    // The first save is cancelled, as it serves only to read the name the dialog proposes. The
    // answer for the dialog is set before the click that opens it, here and in the second save.
    runner.cancelFileDialog();
    // Documents is offered when the account has one.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath() also succeeds when the folder is already there, so this only makes sure that the
    // documents folder exists before the proposal is built from it.
    QVERIFY(QDir().mkpath(documents));
    QVERIFY(clickOnCurrentPage(runner, "saveKeyButton"));
    // (The dialog adds the default suffix itself.)
    QTRY_COMPARE(dialog->property("selectedFile")
                         .toUrl()
                         .toLocalFile()
                         .remove(QRegularExpression("\\.vpn$")),
                 documents + "/my_home_server_key");

    QTemporaryDir dir;
    const QString file = dir.filePath("hosted_key.vpn");
    UrlRecorder folders; // the saved file's folder is opened
    runner.answerFileDialog(file);
    QSignalSpy notices(runner.root()->pageController(), &PageController::showNotificationMessage);
    QVERIFY(clickOnCurrentPage(runner, "saveKeyButton"));
    QTRY_VERIFY(!notices.isEmpty());
    QCOMPARE(notices.first().first().toString(), QString("Config file saved"));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file has to hold the full key as one text, although the page splits the same key over
    // several QR codes.
    QCOMPARE(QString::fromUtf8(saved.readAll()), keys->getVpnKey());
    // Masks out the group and other bits and expects none of them set: the key file may be
    // readable and writable by its owner alone. The owner's own bits are not compared.
    QCOMPARE(saved.permissions() &
                     (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther),
             QFileDevice::Permissions());

    QVERIFY(clickOnCurrentPage(runner, "showKeyButton"));
    QTRY_VERIFY(popupShown(runner, "keyContentSheet"));
    QCOMPARE(runner.findObject("keyContentSheet")->property("configText").toString(),
             keys->getVpnKey());
    QCOMPARE(runner.problems(), QStringList{});
}

// The rename sheet: an empty name keeps it open with the field's error; a new
// name is stored and shown in the header.
void TestApiServicePages::renameDrawer()
{
    ScenarioRunner runner(QStringLiteral("rename"));
    QStringList ids;
    QVERIFY(start(runner, { premiumEntry("Hosted") }, ids));
    QVERIFY(openService(runner, ids.first()));
    QVERIFY(clickOnCurrentPage(runner, "serviceHeaderAction"));
    QObject *drawer = runner.findObject(QStringLiteral("renameServerDrawer"));
    QVERIFY(drawer);
    // The drawer object can exist before it is open, so finding it is not enough; the field is
    // read only once it has opened.
    QTRY_VERIFY(drawer->property("opened").toBool());
    QQuickItem *field = runner.findItem(QStringLiteral("serverNameField"));
    QVERIFY(field);
    QCOMPARE(field->property("text").toString(), QString("Hosted"));

    // An empty name keeps Save disabled, with the field's own reason.
    field->setProperty("text", QString());
    QTRY_VERIFY(!runner.findItem(QStringLiteral("saveServerNameButton"))->isEnabled());
    QCOMPARE(field->property("problem").toString(), QStringLiteral("The field can't be empty"));
    QVERIFY(drawer->property("visible").toBool());

    field->setProperty("text", QStringLiteral("Office"));
    QVERIFY(runner.click(QStringLiteral("saveServerNameButton")));
    QTRY_VERIFY(!drawer->property("visible").toBool());
    // The new name is checked in two places: the header shows what the page displays, and
    // serverName() below shows what the controller returns for the id.
    QTRY_COMPARE(onCurrentPage(runner, "serviceHeader")->property("headerText").toString(),
                 QString("Office"));
    QCOMPARE(runner.root()->findChild<ServersUiController *>()->serverName(ids.first()),
             QString("Office"));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestApiServicePages::supportLinks_data()
{
    QTest::addColumn<QJsonObject>("supportInfo");
    QTest::addColumn<bool>("messagingEnabled");
    QTest::addColumn<QStringList>("opened"); // messaging, e-mail, billing, website in order

    // The runner's build addresses.
    const QString messaging = QStringLiteral("https://messaging.example.org/");
    QTest::newRow("plain contacts open")
            << QJsonObject{ { "telegram", "corvane_help" },
                            { "email", "help@example.org" },
                            { "billing_email", "billing@example.org" },
                            { "website_name", "example.org" },
                            { "website", "https://example.org/help" } }
            << true
            << QStringList{ messaging + "corvane_help", "mailto:help@example.org",
                            "mailto:billing@example.org", "https://example.org/help" };
    // Everything here comes from the gateway: a handle that would change the
    // address disables its row, and only plain mail and https pages open.
    QTest::newRow("hostile contacts open nothing")
            << QJsonObject{ { "telegram", "../evil?x=1" },
                            { "email", "help@example.org?bcc=spy@example.net" },
                            { "billing_email", "billing@example.org&body=x" },
                            { "website_name", "example.org" },
                            { "website", "file:///etc/passwd" } }
            << false << QStringList{};
}

void TestApiServicePages::supportLinks()
{
    QFETCH(QJsonObject, supportInfo);
    QFETCH(bool, messagingEnabled);
    QFETCH(QStringList, opened);

    // Declared before the runner and so destroyed after it, which keeps the recorder in place for
    // as long as the window can open an address.
    UrlRecorder urls;
    ScenarioRunner runner(QStringLiteral("support-%1").arg(QTest::currentDataTag()));
    QStringList ids;
    QVERIFY(start(runner, { premiumEntry("Hosted") }, ids));
    QVERIFY(openService(runner, ids.first(), supportInfo));
    QVERIFY(openFromService(runner, "supportRow", PageLoader::PageSettingsApiSupport));
    QTRY_VERIFY(shownOnCurrentPage(runner, "websiteRow"));
    QCOMPARE(onCurrentPage(runner, "messagingRow")->isEnabled(), messagingEnabled);

    // The order of these rows fixes the order of the recorded addresses, so it has to match the
    // `opened` column. The messaging row is clicked even when it is disabled.
    for (const char *row : { "messagingRow", "emailRow", "billingEmailRow", "websiteRow" })
        QVERIFY(clickOnCurrentPage(runner, QString::fromLatin1(row)));
    QTRY_COMPARE(urls.texts(), opened);

    QSignalSpy notices(runner.root()->pageController(), &PageController::showNotificationMessage);
    QVERIFY(clickOnCurrentPage(runner, "supportTagRow"));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toString(), QString("Copied"));
    // The support tag is the installation uuid, the same value the gateway sees in revoke requests
    // for this device.
    QCOMPARE(QGuiApplication::clipboard()->text(), m_uuid);
    runner.takeProblems(); // the link check logs each refusal
    QCOMPARE(runner.problems(), QStringList{});
}

void TestApiServicePages::guidesAndLearnMore_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("learnMore");

    // The runner's build addresses.
    const QString docs = QStringLiteral("https://docs.example.org/");
    const QString mirror = QStringLiteral("https://mirror.example.org/docs/index.html?m-path=/");
    QTest::newRow("English") << "en_US"
                             << docs + "documentation/instructions/connect-corvane-premium#linux"
                             << docs + "documentation/instructions/local-proxy";
    // The mirror takes the page as the value after m-path=/, so the base and the path are simply
    // joined. Only the local proxy page has the ru/ prefix; the connection guide keeps the English
    // path even in Russian.
    QTest::newRow("Russian: the mirror, the Russian page")
            << "ru_RU" << mirror + "documentation/instructions/connect-corvane-premium#linux"
            << mirror + "ru/documentation/instructions/local-proxy";
}

void TestApiServicePages::guidesAndLearnMore()
{
    QFETCH(QString, language);
    QFETCH(QString, guide);
    QFETCH(QString, learnMore);

    UrlRecorder urls;
    ScenarioRunner runner(QStringLiteral("guides-%1").arg(language));
    // Written before start() loads the window, so that the addresses are built for this language
    // from the beginning.
    SecureAppSettingsRepository(runner.settings()).setAppLanguage(QLocale(language));
    QStringList ids;
    QVERIFY(start(runner, { premiumEntry("Hosted") }, ids));
    QVERIFY(openService(runner, ids.first()));
    QVERIFY(openFromService(runner, "instructionsRow", PageLoader::PageSettingsApiInstructions));
    QVERIFY(clickOnCurrentPage(runner, "guideRow_linux"));
    // Waiting for the first address before going on fixes the order: index 0 is the guide and
    // index 1 the "learn more" page.
    QTRY_COMPARE(urls.opened.size(), 1);
    pushPage(runner, PageLoader::PageSettingsLocalProxy);
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSettingsLocalProxy));
    QVERIFY(clickOnCurrentPage(runner, "learnMoreLink"));
    QTRY_COMPARE(urls.opened.size(), 2);
    QCOMPARE(QUrl(urls.opened.at(0)), QUrl(guide));
    QCOMPARE(QUrl(urls.opened.at(1)), QUrl(learnMore));
    QCOMPARE(runner.problems(), QStringList{});
}

void TestApiServicePages::localProxySwitch_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("portHeld");

    QTest::newRow("idle: the proxy starts on the configured port") << false << false;
    QTest::newRow("connected: the tunnel closes first") << true << false;
    QTest::newRow("configured port held at start: another is taken") << false << true;
}

void TestApiServicePages::localProxySwitch()
{
    QFETCH(bool, connected);
    QFETCH(bool, portHeld);

    ScenarioRunner runner(QStringLiteral("local-proxy-%1").arg(QTest::currentDataTag()));
    QStringList ids;
    QVERIFY(start(runner, { premiumEntry("Hosted"), premiumEntry("Second") }, ids));
    LocalProxyController *controller = proxy(runner);
    // This is the port start() reserved and stored. It stays the reference for the texts below,
    // while activePort() tells where the proxy really listens.
    const int configured = controller->port();
    // Declared outside the if so that the port stays taken until the test ends, and not just until
    // the block closes.
    std::unique_ptr<PortHolder> holder;
    if (portHeld) {
        // The port is taken only after start() has stored it as the configured one. The proxy thus
        // meets the conflict when it is switched on, not when its port is set.
        holder = std::make_unique<PortHolder>(configured);
        QVERIFY(holder->isHolding());
    }
    QVERIFY(openService(runner, ids.first()));
    QTRY_VERIFY(shownOnCurrentPage(runner, "localProxyRow"));
    QCOMPARE(onCurrentPage(runner, "localProxyRow")->property("subtitle").toString(),
             QString("Off"));
    QVERIFY(openFromService(runner, "localProxyRow", PageLoader::PageSettingsLocalProxy));
    QVERIFY(ScenarioRunner::looksDrawn(runner.shot(QStringLiteral("proxy-off"))));
    QVERIFY2(unnamedOnCurrentPage(runner).isEmpty(),
             qPrintable(unnamedOnCurrentPage(runner).join("; ")));

    if (connected)
        setTunnel(runner, Vpn::Connected);
    QSignalSpy notices(runner.root()->pageController(), &PageController::showNotificationMessage);
    QVERIFY(clickOnCurrentPage(runner, "localProxySwitchRowSwitch"));
    if (connected) {
        // Nothing starts while the tunnel is still up.
        QVERIFY(!controller->isEnabled());
        // The switch has only asked for the tunnel to close. Disconnecting is not enough; the
        // proxy may start only after Disconnected, and the test has to supply both states because
        // no real tunnel reports them.
        setTunnel(runner, Vpn::Disconnecting);
        QVERIFY(!controller->isEnabled());
        setTunnel(runner, Vpn::Disconnected);
    }
    // The proxy's start goes through calls to the privileged service, so its result is awaited for
    // up to 20 seconds. The notice marks the end of the start, after which the controller's state
    // can be read directly.
    QTRY_VERIFY_WITH_TIMEOUT(!notices.isEmpty(), 20000);
    QVERIFY(controller->isEnabled());
    QCOMPARE(controller->ownerId(), ids.first());
    const int active = controller->activePort();
    QString expected;
    if (portHeld) {
        // The replacement is whatever free port the controller found, so the text is built from
        // activePort() and the test only requires it to differ from the configured one.
        QVERIFY(active != configured);
        expected = QString::fromUtf8("Port %1 is in use — selected free port %2")
                           .arg(configured)
                           .arg(active);
    } else if (connected) {
        expected = QStringLiteral("VPN off. Local proxy running: 127.0.0.1:%1").arg(configured);
    } else {
        expected = QStringLiteral("Local proxy running: 127.0.0.1:%1").arg(configured);
    }
    QCOMPARE(notices.first().first().toString(), expected);
    // One notice covers the whole start: with a tunnel, "VPN off" and the running address share a
    // single text, and a changed port is reported instead of the usual message.
    QCOMPARE(notices.size(), 1);
    QTRY_VERIFY(onCurrentPage(runner, "localProxySwitchRowSwitch")->property("checked").toBool());
    // The field follows the port in use: with the configured port held, it shows the replacement.
    QTRY_COMPARE(onCurrentPage(runner, "portFieldTextField")->property("text").toString(),
                 QString::number(active));

    // The other premium server's page names the owner and cannot switch.
    runner.root()->findChild<ServersUiController *>()->setProcessedServerId(ids.at(1));
    // Changing the processed server updates the page that is already open; nothing is pushed
    // again. The proxy keeps running for the first service meanwhile.
    QTRY_VERIFY(shownOnCurrentPage(runner, "ownedByOtherWarning"));
    QVERIFY(onCurrentPage(runner, "ownedByOtherWarning")
                    ->property("text")
                    .toString()
                    .contains("\"Hosted\""));
    QVERIFY(!onCurrentPage(runner, "localProxySwitchRow")->isEnabled());

    // Off again from the owner's page.
    runner.root()->findChild<ServersUiController *>()->setProcessedServerId(ids.first());
    // The row becomes usable again only when the page has followed the change back to the owner,
    // so the click has to wait for that.
    QTRY_VERIFY(onCurrentPage(runner, "localProxySwitchRow")->isEnabled());
    // Drops the start notice, so that the count of 1 below belongs to the stop alone. Stopping is
    // checked without a wait and must be complete when the click returns.
    notices.clear();
    QVERIFY(clickOnCurrentPage(runner, "localProxySwitchRowSwitch"));
    QVERIFY(!controller->isEnabled());
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toString(), QString("Local proxy stopped"));
    QCOMPARE(runner.problems(), QStringList{});
}

// The port field: out of range and held ports are refused with their texts
// and change nothing; a good one is stored as the user's choice.
void TestApiServicePages::localProxyPortField()
{
    ScenarioRunner runner(QStringLiteral("local-proxy-port"));
    QStringList ids;
    QVERIFY(start(runner, { premiumEntry("Hosted") }, ids));
    LocalProxyController *controller = proxy(runner);
    const int configured = controller->port();
    // Selects the service directly and pushes the proxy page, so this test needs neither the
    // service page nor an account reply.
    runner.root()->findChild<ServersUiController *>()->setProcessedServerId(ids.first());
    pushPage(runner, PageLoader::PageSettingsLocalProxy);
    QTRY_VERIFY(isCurrentPage(runner, PageLoader::PageSettingsLocalProxy));
    QQuickItem *field = onCurrentPage(runner, "portField");
    QCOMPARE(field->property("text").toString(), QString()); // not chosen by the user

    // Reserved first and then occupied by the holder, so the service's port check really finds it
    // in use. `chosen` is reserved as well but left free.
    const int held = freeLoopbackPort();
    PortHolder holder(held);
    QVERIFY(holder.isHolding());
    const int chosen = freeLoopbackPort();
    // The accepted port has to stay last: the refused rows compare with `configured`, which no
    // longer holds once a port is saved. 80 lies below the lower limit of 1024 and 70000 above the
    // upper limit of 65535.
    const struct
    {
        QString typed;
        QString error;
    } cases[] = {
        { "", "Port is required" },
        { "80", "Port must be between 1024 and 65535" },
        { "70000", "Port must be between 1024 and 65535" },
        { QString::number(held),
          QStringLiteral("Port %1 is already in use on this device. Choose a different one")
                  .arg(held) },
        { QString::number(chosen), "" },
    };
    for (const auto &row : cases) {
        field->setProperty("text", row.typed);
        // A fresh spy for each row makes its count start at 0, so a refused row can demand no
        // notice and the accepted one exactly one.
        QSignalSpy notices(runner.root()->pageController(),
                           &PageController::showNotificationMessage);
        QVERIFY(clickOnCurrentPage(runner, "savePortButton"));
        // Compared in accepted rows too, where the expected text is empty: saving a good port has
        // to clear the error left by the row before.
        QCOMPARE(field->property("errorText").toString(), row.error);
        if (!row.error.isEmpty()) {
            QCOMPARE(controller->port(), configured);
            QVERIFY(!controller->isPortUserDefined());
            QCOMPARE(notices.size(), 0);
        } else {
            // Besides the number, the port is now marked as the user's choice. The one stored by
            // start() was not, which is why the field was empty at first.
            QCOMPARE(controller->port(), chosen);
            QVERIFY(controller->isPortUserDefined());
            QCOMPARE(notices.size(), 1);
            QCOMPARE(notices.first().first().toString(),
                     QStringLiteral("Port saved: %1").arg(chosen));
        }
    }
    // Checked before the failing write below, so the list covers only the steps that should run
    // without problems.
    QCOMPARE(runner.problems(), QStringList{});

    // A port the store refuses: the window says so, and the field shows the
    // stored port again.
    QSignalSpy errors(runner.root()->pageController(),
                      qOverload<const QString &>(&PageController::showErrorMessage));
    QSignalSpy notices(runner.root()->pageController(), &PageController::showNotificationMessage);
    {
        // The returned object is held in a named variable for the length of the block, so the
        // refusal of writes covers the click and ends at the closing brace.
        const auto restore = settingstest::refuseWrites(runner.settings());
        // A free port in the valid range passes the field's own checks, so the attempt gets as far
        // as the store and fails there.
        field->setProperty("text", QString::number(freeLoopbackPort()));
        QVERIFY(clickOnCurrentPage(runner, "savePortButton"));
    }
    // The failure is reported by the window and not as a field error, and no "Port saved" notice
    // may appear. Field and controller both go back to `chosen`, the last port that was stored.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(),
             QStringLiteral("The setting could not be saved; it stays as it was."));
    QCOMPARE(notices.size(), 0);
    QCOMPARE(field->property("errorText").toString(), QString());
    QCOMPARE(field->property("text").toString(), QString::number(chosen));
    QCOMPARE(controller->port(), chosen);
}

// The Q_OBJECT class is defined in this source file and not in a header, so the moc output has to
// be included here, after the class.
CORVANE_SCENARIO_MAIN(TestApiServicePages)
#include "tst_apiservicepages.moc"
