/*
 * Drives the subscription controller through Qt Test and checks a call from three sides: its
 * return value, the signals the fixture writes in order to signalLog, and the requests the fake
 * gateway recorded. One gateway serves the whole run, while init() empties its routes and requests
 * and builds a new fixture for each test and data row. A test prepares the stored servers or the
 * selected service first, then sets a route, then makes the call, because the controller reads all
 * of these during the call. Replies carry their status as http_status inside the JSON body, and
 * the tables map such bodies to the expected signals. The challenge tests also read the state kept
 * while a captcha waits for the user.
 */
#include "guithreadprobe.h"
#include "subscriptionuifixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using corvane::ErrorCode;
using namespace subscriptionui;

// Service import and refresh, the connect-road check and the account models, over the real
// gateway services against the fake API gateway.
class tst_SubscriptionUiController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots in the order they are declared. These four are its fixed hooks,
    // and a slot ending in _data supplies the rows for the test of the same name, so renaming one
    // without the other cuts the test off from its rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void catalogue_data();
    void catalogue();
    void selectionRefillsPlansAndBenefits();

    void freeImport_data();
    void freeImport();
    void duplicateFreeImportSendsNothing();
    void freeImportChallenge_data();
    void freeImportChallenge();
    void freeImportErrors_data();
    void freeImportErrors();
    void trialImport_data();
    void trialImport();
    void storeEntryPoints();

    void refresh_data();
    void refresh();
    void refreshChallenge();

    void validateConfig_data();
    void validateConfig();
    void validateConfigChallengeState();

    void accountInfo();
    void accountInfoErrors_data();
    void accountInfoErrors();
    void accountReloadWaits();
    void removal();

    void windowStaysLive();

private:
    // Shared by the whole run, so routes and recorded requests would leak into the next test if
    // init() did not clear them.
    FakeApiGateway m_gateway;
    // Exists from init() to cleanup() only. References taken from it, such as captchaState(), must
    // not outlive the test that took them.
    std::unique_ptr<Fixture> m_f;
};

// A failure here makes Qt Test skip the test functions, so none of them has to check that the
// gateway is listening.
void tst_SubscriptionUiController::initTestCase()
{
    QVERIFY2(startGateway(m_gateway), qPrintable(m_gateway.errorString()));
}

// The shutdown is a static call, so what it ends belongs to no single fixture. It runs once, after
// the last fixture is gone and before the server stops.
void tst_SubscriptionUiController::cleanupTestCase()
{
    GatewayController::shutdown();
    m_gateway.stop();
}

// Runs before each data row as well as each plain test. The request list is cleared before the
// fixture is built, so a request sent while building it would show up in the tests that expect an
// exact count.
void tst_SubscriptionUiController::init()
{
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    m_f = std::make_unique<Fixture>(m_gateway);
}

void tst_SubscriptionUiController::cleanup()
{
    // Qt Test calls this after a failed test too. Freeing the fixture here, not at the next
    // init(), means none is alive when cleanupTestCase() shuts the gateway controller down.
    m_f.reset();
}

void tst_SubscriptionUiController::catalogue_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("rows");

    QTest::newRow("two services") << compact(catalogueReply()) << true << QStringList() << 2;
    // The body is valid and reports 200, but has no "services" key. That must be reported as an
    // error, not shown as an empty catalogue.
    QTest::newRow("no services word") << QByteArray(R"({"http_status":200,"items":[]})") << false
                                      << QStringList{ "errorOccurred(1107)" } << 0;
    // Here "services" is present and the status is 429, so the status decides and the code is 1120
    // instead of 1107.
    QTest::newRow("rate limited") << QByteArray(R"({"http_status":429,"services":[]})") << false
                                  << QStringList{ "errorOccurred(1120)" } << 0;
}

void tst_SubscriptionUiController::catalogue()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QStringList, expected);
    QFETCH(int, rows);
    m_gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(reply));
    // Attached before the call so that a selection made during the fill is counted. A failed fill
    // must leave the selection alone, which is the case the count is read for.
    QSignalSpy selection(&m_f->servicesModel, &ApiServicesModel::serviceSelectionChanged);

    QCOMPARE(m_f->controller.fillAvailableServices(), ok);
    QCOMPARE(m_f->signalLog, expected);
    QCOMPARE(m_f->servicesModel.rowCount(), rows);
    QCOMPARE(m_gateway.requestCount(), 1);
    if (!ok) {
        QCOMPARE(selection.count(), 0);
        return;
    }
    // The first service is selected, and its plans and benefits are shown.
    QCOMPARE(m_f->servicesModel.getSelectedServiceType(), QString("corvane-premium"));
    // This country comes from the catalogue and is later sent as user_country_code, as
    // freeImport() checks.
    QCOMPARE(m_f->servicesModel.getCountryCode(), QString("de"));
    QCOMPARE(m_f->plansModel.rowCount(), 2);
    QCOMPARE(m_f->benefitsModel.rowCount(), 1);
}

// Fills the model directly, without the controller, which is why no request may be counted at the
// end. The second service has no plans and three benefits, the first has two plans and one
// benefit, so going 1, 0, 7 shows that the lists are replaced and not added to: the benefits go 3,
// 1, 0.
void tst_SubscriptionUiController::selectionRefillsPlansAndBenefits()
{
    m_f->servicesModel.updateModel(catalogueReply());
    m_f->servicesModel.setServiceIndex(1);
    QCOMPARE(m_f->plansModel.rowCount(), 0);
    QCOMPARE(m_f->benefitsModel.rowCount(), 3);
    m_f->servicesModel.setServiceIndex(0);
    QCOMPARE(m_f->plansModel.rowCount(), 2);
    QCOMPARE(m_f->plansModel.planAt(1).value("billingPeriod").toString(), QString("year"));
    QCOMPARE(m_f->benefitsModel.rowCount(), 1);
    // A selection outside the list shows nothing rather than another service's plans.
    m_f->servicesModel.setServiceIndex(7);
    QCOMPARE(m_f->plansModel.rowCount(), 0);
    QCOMPARE(m_f->benefitsModel.rowCount(), 0);
    QCOMPARE(m_gateway.requestCount(), 0);
}

void tst_SubscriptionUiController::freeImport_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("disconnected: the new server is the default") << false;
    QTest::newRow("connected: the tunnel's server stays the default") << true;
}

void tst_SubscriptionUiController::freeImport()
{
    QFETCH(bool, connected);
    // Stored before the import, so this server takes index 0 and the issued one is found at index
    // 1 below.
    const QString own = m_f->storeEntry(ownServerEntry());
    m_f->serversController.setDefaultServer(own);
    m_f->selectService("corvane-free");
    m_f->setConnected(connected);
    // Makes sure the fixture's switch took effect. Without it the connected row could pass or fail
    // for the wrong reason.
    QCOMPARE(m_f->connectionController.isConnected(), connected);
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(configReply(serviceEntry("Issued"))));

    // The default is already chosen when the page hears of the import.
    QString defaultWhenReported;
    // The lambda reads the default while the signal is being emitted. Reading it after the call
    // returned could not tell a default set before the report from one set after it.
    connect(&m_f->controller, &SubscriptionUiController::installServerFromApiFinished, this,
            [&] { defaultWhenReported = m_f->serversController.getDefaultServerId(); });
    QVERIFY(m_f->controller.importFreeFromGateway());
    QCOMPARE(m_f->signalLog,
             QStringList{ "installServerFromApiFinished(Free installed successfully.,-1)" });

    QCOMPARE(m_f->serversController.getServersCount(), 2);
    const QString issued = m_f->serversController.getServerId(1);
    // With a tunnel up the default stays on the user's own server. Without one it moves to the
    // issued server.
    QCOMPARE(m_f->serversController.getDefaultServerId(), connected ? own : issued);
    QCOMPARE(defaultWhenReported, m_f->serversController.getDefaultServerId());

    const auto requests = m_gateway.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().path, QString("/v1/config"));
    const QJsonObject body = bodyOf(requests.first());
    QCOMPARE(body.value("service_type").toString(), QString("corvane-free"));
    QCOMPARE(body.value("service_protocol").toString(), QString("vless"));
    QCOMPARE(body.value("user_country_code").toString(), QString("de"));
    // The lookup may find nothing, so the result is tested before it is dereferenced.
    const auto stored = m_f->servers.apiV2Config(issued);
    QVERIFY(stored);
    QCOMPARE(stored->apiConfig.serviceType, QString("corvane-free"));
}

void tst_SubscriptionUiController::duplicateFreeImportSendsNothing()
{
    m_f->selectService("corvane-free");
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(configReply(serviceEntry("Issued"))));
    QVERIFY(m_f->controller.importFreeFromGateway());
    QCOMPARE(m_gateway.requestCount(), 1);
    // Emptied so that the next comparison sees the signals of the second import alone.
    m_f->signalLog.clear();

    QVERIFY(!m_f->controller.importFreeFromGateway());
    QCOMPARE(m_f->signalLog, QStringList{ "errorOccurred(1101)" });
    // Still one, the request of the first import: the duplicate is refused from what is already
    // stored, before the gateway is asked.
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(m_f->serversController.getServersCount(), 1);

    // The same service for another country is no duplicate.
    QJsonObject elsewhere = catalogueReply();
    // Only the user's country differs from the first import, so the request count reaching 2 below
    // shows that the duplicate check compares the country as well as the service.
    elsewhere.insert("user_country_code", "fr");
    m_f->servicesModel.updateModel(elsewhere);
    // A filled catalogue starts on its first service, corvane-premium, as catalogue() shows, so
    // the second one has to be selected again.
    m_f->servicesModel.setServiceIndex(1);
    QVERIFY(m_f->controller.importFreeFromGateway());
    QCOMPARE(m_gateway.requestCount(), 2);
}

void tst_SubscriptionUiController::freeImportChallenge_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shown");
    QTest::newRow("gateway hint") << "Type the digits"
                                  << "Type the digits";
    // An empty hint from the gateway is replaced with a built-in text, so the user is never shown
    // a picture without instructions.
    QTest::newRow("no hint") << ""
                             << "Enter the digits from the image to continue";
}

// A challenge stops the import half way: the call returns false, but the log holds captchaRequired
// and no errorOccurred. What a retry needs is kept in captchaState() and nothing is stored as a
// server yet.
void tst_SubscriptionUiController::freeImportChallenge()
{
    QFETCH(QString, hint);
    QFETCH(QString, shown);
    m_f->selectService("corvane-free");
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(challengeReply("c1", "aW1n", hint)));

    QVERIFY(!m_f->controller.importFreeFromGateway());
    QCOMPARE(m_f->signalLog, QStringList{ "captchaRequired(c1,aW1n," + shown + ")" });
    QVERIFY(m_f->controller.isCaptchaAwaitingUser());
    const auto &state = m_f->controller.captchaState();
    QCOMPARE(state.mode, SubscriptionUiController::CaptchaState::Import);
    QCOMPARE(state.userCountryCode, QString("de"));
    QCOMPARE(state.serviceType, QString("corvane-free"));
    QCOMPARE(state.serviceProtocol, QString("vless"));
    // The keys that went out are kept for the retry.
    QVERIFY(!state.importProtocolData.clientUuid.isEmpty());
    // The request carries clientUuid in its public_key field. Equality here proves that the kept
    // key is the one the gateway has seen and not one generated afterwards.
    QCOMPARE(bodyOf(m_gateway.requests().first()).value("public_key").toString(),
             state.importProtocolData.clientUuid);
    // An import has no server to refer to yet. The Update mode does fill this field, see
    // refreshChallenge().
    QVERIFY(state.serverId.isEmpty());
    QCOMPARE(m_f->serversController.getServersCount(), 0);
}

void tst_SubscriptionUiController::freeImportErrors_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("signal");
    // A challenge without its picture cannot be shown: an error, not the flow.
    QTest::newRow("captcha without image")
            << QByteArray(R"({"http_status":402,"captcha_id":"c0"})") << "errorOccurred(1117)";
    // This reply and the next have no other content than their status, so the code follows from
    // http_status alone: 429 gives 1120 and 404 gives 1109.
    QTest::newRow("limit") << QByteArray(R"({"http_status":429})") << "errorOccurred(1120)";
    QTest::newRow("not found") << QByteArray(R"({"http_status":404})") << "errorOccurred(1109)";
}

// Besides the signal, a failed import must leave nothing behind: no captcha waiting for an answer
// and no stored server.
void tst_SubscriptionUiController::freeImportErrors()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, signal);
    m_f->selectService("corvane-free");
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(reply));
    QVERIFY(!m_f->controller.importFreeFromGateway());
    QCOMPARE(m_f->signalLog, QStringList{ signal });
    QVERIFY(!m_f->controller.isCaptchaAwaitingUser());
    QCOMPARE(m_f->serversController.getServersCount(), 0);
}

// Every row expects trialEmailError() with empty text first, the successful one included. It is
// emitted before the outcome is known, so a listener must take the empty text as no error and look
// at what follows.
void tst_SubscriptionUiController::trialImport_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("issued") << configReply(serviceEntry("Trial", "corvane-premium")) << true
                            << QStringList{ "trialEmailError()",
                                            "installServerFromApiFinished(Premium installed "
                                            "successfully.,-1)" };
    // This refusal is about the address the user typed, so its text goes out through
    // trialEmailError and errorOccurred is not emitted. The 429 row shows the general route for
    // other failures.
    QTest::newRow("e-mail used")
            << QByteArray(R"({"http_status":409,"message":"trial subscription already used"})")
            << false
            << QStringList{ "trialEmailError()",
                            "trialEmailError(This email address has already been used to "
                            "activate a trial. Like the service? Upgrade to Premium)" };
    QTest::newRow("other error") << QByteArray(R"({"http_status":429})") << false
                                 << QStringList{ "trialEmailError()", "errorOccurred(1120)" };
}

void tst_SubscriptionUiController::trialImport()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QStringList, expected);
    m_f->selectService("corvane-premium");
    m_gateway.setRoute("/v1/trial", FakeApiGateway::Reply::json(reply));
    QCOMPARE(m_f->controller.importTrialFromGateway("me@example.org"), ok);
    QCOMPARE(m_f->signalLog, expected);
    QCOMPARE(m_f->serversController.getServersCount(), ok ? 1 : 0);
    // The store was empty before, so the issued trial has index 0 and becomes the default. After a
    // failure there is no entry to ask for.
    if (ok)
        QCOMPARE(m_f->serversController.getDefaultServerId(),
                 m_f->serversController.getServerId(0));
    // One request is expected in all rows: a refused trial is not sent again, and the address
    // arrives in the body as it was passed in.
    const auto requests = m_gateway.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().path, QString("/v1/trial"));
    QCOMPARE(bodyOf(requests.first()).value("email").toString(), QString("me@example.org"));
    QCOMPARE(bodyOf(requests.first()).value("service_type").toString(), QString("corvane-premium"));
}

// None of these calls touches the gateway, the signals or the server list here. The true from
// restoreServiceFromStore() therefore does not mean that a server was added: the count stays 0.
void tst_SubscriptionUiController::storeEntryPoints()
{
    m_f->selectService("corvane-premium");
    QVERIFY(!m_f->controller.importPremiumFromStore("  month  "));
    QVERIFY(m_f->controller.restoreServiceFromStore());
    QCOMPARE(m_f->controller.currentActivePlanInfo(), QVariantMap({ { "hasActivePlan", false } }));
    QVERIFY(m_f->signalLog.isEmpty());
    QCOMPARE(m_gateway.requestCount(), 0);
    QCOMPARE(m_f->serversController.getServersCount(), 0);
}

// An empty countryCode means keeping the country of the stored entry, so sentCountry is "nl" in
// those rows and "fi" where a change is asked for. The flag expired describes the entry on this
// side, while reply is what the gateway answers.
void tst_SubscriptionUiController::refresh_data()
{
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QString>("countryName");
    QTest::addColumn<bool>("reload");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("sentCountry");
    QTest::addColumn<QStringList>("expected");

    const QByteArray issued = configReply(serviceEntry());
    // The three successful kinds end in different signals: a plain refresh in
    // updateServerFromApiFinished, a country change in changeApiCountryFinished, a reload in
    // reloadServerFromApiFinished.
    QTest::newRow("plain refresh keeps the country")
            << ""
            << "" << false << false << issued << true << "nl"
            << QStringList{ "updateServerFromApiFinished" };
    QTest::newRow("country change")
            << "fi"
            << "Finland" << false << false << issued << true << "fi"
            << QStringList{ "changeApiCountryFinished(Successfully changed the country of "
                            "connection to Finland)" };
    QTest::newRow("reload") << ""
                            << "" << true << false << issued << true << "nl"
                            << QStringList{ "reloadServerFromApiFinished(API config reloaded)" };
    // The stored entry has run out but the gateway still issues a configuration. The call
    // succeeds, and subscriptionRefreshNeeded comes before the signal that reports the result.
    QTest::newRow("reload of an expired service")
            << ""
            << "" << true << true << issued << true << "nl"
            << QStringList{ "subscriptionRefreshNeeded",
                            "reloadServerFromApiFinished(API config reloaded)" };
    QTest::newRow("expired, country change")
            << "fi"
            << "Finland" << false << true << issued << true << "fi"
            << QStringList{ "subscriptionRefreshNeeded",
                            "changeApiCountryFinished(Successfully changed the country of "
                            "connection to Finland)" };
    // The reverse case: the stored entry has no end date added, and the gateway is the one to
    // refuse. It has its own signal, and errorOccurred is not emitted with it.
    QTest::newRow("gateway says expired") << ""
                                          << "" << false << false << kExpiredReply << false << "nl"
                                          << QStringList{ "subscriptionExpiredOnServer" };
    QTest::newRow("captcha without image")
            << ""
            << "" << false << false << QByteArray(R"({"http_status":402,"captcha_id":"c"})")
            << false << "nl" << QStringList{ "errorOccurred(1117)" };
    // Asks for a country change and a reload together, so a success signal of either kind slipping
    // out after the failure would break the comparison.
    QTest::newRow("gateway error")
            << "fi"
            << "Finland" << true << false << QByteArray(R"({"http_status":500})") << false << "fi"
            << QStringList{ "errorOccurred(1100)" };
}

void tst_SubscriptionUiController::refresh()
{
    QFETCH(QString, countryCode);
    QFETCH(QString, countryName);
    QFETCH(bool, reload);
    QFETCH(bool, expired);
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    QFETCH(QString, sentCountry);
    QFETCH(QStringList, expected);
    // A fixed date far in the past keeps the entry expired whatever the clock of the test machine
    // says.
    const QJsonObject ended{ { "end_date", "2001-01-01T00:00:00Z" } };
    const QString id = m_f->storeEntry(
            serviceEntry("Hosted NL", "corvane-premium",
                         expired ? QJsonObject{ { "subscription", ended } } : QJsonObject{}));
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(reply));

    QCOMPARE(m_f->controller.updateServiceFromGateway(id, countryCode, countryName, reload), ok);
    QCOMPARE(m_f->signalLog, expected);
    // Holds for the 402 row too: without a picture there is nothing to answer, so no challenge may
    // stay open.
    QVERIFY(!m_f->controller.isCaptchaAwaitingUser());
    const auto requests = m_gateway.requests();
    QCOMPARE(requests.size(), 1);
    const QJsonObject body = bodyOf(requests.first());
    QCOMPARE(body.value("server_country_code").toString(), sentCountry);
    // A refresh from a page is no connect event.
    QVERIFY(!body.value("is_connect_event").toBool());
}

// The entry is expired through a stored flag here, where refresh() uses an end date. In contrast
// to the expired rows there, subscriptionRefreshNeeded is missing from the log and is kept as a
// flag in the state, because the refresh has not finished.
void tst_SubscriptionUiController::refreshChallenge()
{
    const QString id = m_f->storeEntry(serviceEntry(
            "Hosted NL", "corvane-premium", { { "subscription_expired_by_server", true } }));
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(challengeReply("c7", "cGlj")));

    QVERIFY(!m_f->controller.updateServiceFromGateway(id, QString(), "Netherlands", true));
    QCOMPARE(m_f->signalLog,
             QStringList{ "captchaRequired(c7,cGlj,Enter the digits from the image to continue)" });
    const auto &state = m_f->controller.captchaState();
    QVERIFY(state.awaitingUser);
    QCOMPARE(state.mode, SubscriptionUiController::CaptchaState::Update);
    QCOMPARE(state.serverId, id);
    // The call passed an empty country code. The state holds the one resolved from the entry, so a
    // retry asks for the same country as the first request.
    QCOMPARE(state.countryCode, QString("nl"));
    QCOMPARE(state.countryName, QString("Netherlands"));
    QVERIFY(!state.isConnectEvent);
    QVERIFY(state.reloadServiceConfig);
    QVERIFY(state.subscriptionRefreshNeeded);
    // Set only when the challenge interrupts a connect, see validateConfigChallengeState(). After
    // a refresh from a page there is no connection attempt to go on with.
    QVERIFY(!state.resumeConnect);
    QCOMPARE(state.updateProtocolData.clientUuid,
             bodyOf(m_gateway.requests().first()).value("public_key").toString());
    // Belongs to the Import mode, where freeImportChallenge() finds it filled.
    QVERIFY(state.userCountryCode.isEmpty());
}

// The column requests separates the rows answered from the store (0) from those that must ask the
// gateway (1). In the failing rows the signal with the reason comes first and
// configValidated(false) closes the log.
void tst_SubscriptionUiController::validateConfig_data()
{
    QTest::addColumn<bool>("hasDefault");
    QTest::addColumn<bool>("hasContainers");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QStringList>("expected");

    const QByteArray issued = configReply(serviceEntry());
    QTest::newRow("no default server")
            << false << true << issued << 0 << QStringList{ "configValidated(false)" };
    // A server that already holds its containers is validated without a request, so the ordinary
    // connect does not wait for the gateway.
    QTest::newRow("configuration held, key valid")
            << true << true << issued << 0 << QStringList{ "configValidated(true)" };
    QTest::newRow("fetched") << true << false << issued << 1
                             << QStringList{ "configValidated(true)" };
    // A challenge counts as not validated for now. The connect can go on later because the state
    // has resumeConnect set.
    QTest::newRow("captcha") << true << false << challengeReply("c2", "aW1n", "Digits") << 1
                             << QStringList{ "captchaRequired(c2,aW1n,Digits)",
                                             "configValidated(false)" };
    QTest::newRow("expired") << true << false << kExpiredReply << 1
                             << QStringList{ "subscriptionExpiredOnServer",
                                             "configValidated(false)" };
    QTest::newRow("error") << true << false << QByteArray(R"({"http_status":429})") << 1
                           << QStringList{ "errorOccurred(1120)", "configValidated(false)" };
    QTest::newRow("captcha without image")
            << true << false << QByteArray(R"({"http_status":402,"captcha_id":"c"})") << 1
            << QStringList{ "errorOccurred(1117)", "configValidated(false)" };
}

// The outcome is read from the configValidated signal and not from a return value, so a path that
// ended without it would leave the caller waiting.
void tst_SubscriptionUiController::validateConfig()
{
    QFETCH(bool, hasDefault);
    QFETCH(bool, hasContainers);
    QFETCH(QByteArray, reply);
    QFETCH(int, requests);
    QFETCH(QStringList, expected);
    if (hasDefault) {
        QJsonObject entry = serviceEntry("Hosted NL", "corvane-premium");
        if (!hasContainers)
            entry.insert("containers", QJsonArray());
        const QString id = m_f->storeEntry(entry);
        m_f->serversController.setDefaultServer(id);
        // Confirms that an empty containers array really reads as no configuration, since the
        // split between 0 and 1 requests rests on it.
        QCOMPARE(m_f->serversController.hasInstalledContainers(id), hasContainers);
    }
    // Set in the rows that expect no request as well, so an unwanted request would be answered
    // normally and be caught by the count.
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(reply));

    m_f->controller.validateConfig();
    QCOMPARE(m_f->signalLog, expected);
    // Also checks the table itself: a row that listed the signal twice or not at all would fail
    // here even if the log matched it.
    QCOMPARE(m_f->signalLog.filter("configValidated").size(), 1);
    QCOMPARE(m_gateway.requestCount(), requests);
    // Fetching while connecting is marked as a connect event, in contrast to the refresh from a
    // page in refresh().
    if (requests > 0)
        QVERIFY(bodyOf(m_gateway.requests().first()).value("is_connect_event").toBool());
}

// Uses the same Update mode as refreshChallenge(), but with isConnectEvent and resumeConnect set
// and the page's values (country name, reload, refresh needed) left empty or false. These flags
// are what tells the two origins apart after the captcha is answered.
void tst_SubscriptionUiController::validateConfigChallengeState()
{
    QJsonObject entry = serviceEntry("Hosted NL", "corvane-premium");
    // Without containers the check has to fetch a configuration, which is the only way to reach
    // the challenge.
    entry.insert("containers", QJsonArray());
    const QString id = m_f->storeEntry(entry);
    m_f->serversController.setDefaultServer(id);
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(challengeReply("c3", "aW1n")));

    m_f->controller.validateConfig();
    const auto &state = m_f->controller.captchaState();
    QVERIFY(state.awaitingUser);
    QCOMPARE(state.mode, SubscriptionUiController::CaptchaState::Update);
    QCOMPARE(state.serverId, id);
    QCOMPARE(state.countryCode, QString("nl"));
    QVERIFY(state.isConnectEvent);
    QVERIFY(state.resumeConnect);
    QVERIFY(state.countryName.isEmpty());
    QVERIFY(!state.reloadServiceConfig);
    QVERIFY(!state.subscriptionRefreshNeeded);
    QCOMPARE(state.updateProtocolData.clientUuid,
             bodyOf(m_gateway.requests().first()).value("public_key").toString());
}

namespace {

// The device "this-device" stands for the installation the test runs as.
QByteArray accountReply(const QString &thisDevice = QStringLiteral("this-device"))
{
    const QJsonArray countries{
        QJsonObject{ { "server_country_code", "nl" }, { "server_country_name", "Netherlands" } },
        QJsonObject{ { "server_country_code", "fi" }, { "server_country_name", "Finland" } },
        QJsonObject{ { "server_country_code", "de" }, { "server_country_name", "Germany" } },
    };
    // Two of the three entries are gateway_account and one is country_config. The device list is
    // expected to show the first two alone, with the caller's installation at index 0.
    const QJsonArray issued{
        QJsonObject{ { "source_type", "gateway_account" },
                     { "installation_uuid", thisDevice },
                     { "os_version", "Linux" } },
        QJsonObject{ { "source_type", "gateway_account" },
                     { "installation_uuid", "other-device" },
                     { "os_version", "Android 14" },
                     { "worker_last_updated", "2026-03-05T23:30:00Z" } },
        QJsonObject{ { "source_type", "country_config" },
                     { "installation_uuid", "native-file" },
                     { "server_country_code", "fi" } },
    };
    return compact(
            QJsonObject{ { "http_status", 200 },
                         { "available_countries", countries },
                         { "issued_configs", issued },
                         { "active_device_count", 2 },
                         { "max_device_count", 5 },
                         { "subscription_end_date", "2031-01-01T00:00:00Z" },
                         { "support_info", QJsonObject{ { "email", "help@example.org" } } } });
}

} // namespace

void tst_SubscriptionUiController::accountInfo()
{
    const QString id = m_f->storeEntry(serviceEntry("Hosted NL", "corvane-premium"));
    // Read before the route is set, because the reply has to name this very installation for the
    // current device to be recognised. An empty identifier would make that comparison meaningless.
    const QString uuid = m_f->settings->repo()->getInstallationUuid(true);
    QVERIFY(!uuid.isEmpty());
    m_gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(accountReply(uuid)));
    QSignalSpy accountReset(&m_f->accountModel, &QAbstractItemModel::modelReset);

    // Without a reload only the account model is filled.
    QVERIFY(m_f->controller.getAccountInfo(id, false));
    QVERIFY(m_f->signalLog.isEmpty());
    QCOMPARE(accountReset.count(), 1);
    QCOMPARE(m_f->accountModel.getAvailableCountries().size(), 3);
    QCOMPARE(m_f->accountModel.getIssuedConfigsInfo().size(), 3);
    QCOMPARE(m_f->countryModel.rowCount(), 0);
    QCOMPARE(m_f->devicesModel.rowCount(), 0);

    // A reload fills the countries of this service and the devices of the account.
    QVERIFY(m_f->controller.getAccountInfo(id, true));
    QVERIFY(m_f->signalLog.isEmpty());
    // The second call asked the gateway again and did not reuse the data of the first.
    QCOMPARE(m_gateway.requestCount(), 2);
    QCOMPARE(m_gateway.requests().last().path, QString("/v1/account_info"));
    QCOMPARE(m_f->countryModel.serverId(), id);
    QCOMPARE(m_f->countryModel.rowCount(), 3);
    // The devices of the account, this installation marked.
    const int isCurrentDevice = m_f->devicesModel.roleNames().key("isCurrentDevice");
    // Three configurations were issued but two rows appear: the country_config entry is no device.
    QCOMPARE(m_f->devicesModel.rowCount(), 2);
    QVERIFY(m_f->devicesModel.data(m_f->devicesModel.index(0), isCurrentDevice).toBool());
    QVERIFY(!m_f->devicesModel.data(m_f->devicesModel.index(1), isCurrentDevice).toBool());
}

void tst_SubscriptionUiController::accountInfoErrors_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("signal");
    QTest::newRow("gateway error")
            << true << QByteArray(R"({"http_status":500})") << "errorOccurred(1100)";
    QTest::newRow("rate limited") << true << QByteArray(R"({"http_status":429})")
                                  << "errorOccurred(1120)";
    // The reply is a good one, so the error can come only from the identifier that matches no
    // stored service.
    QTest::newRow("no such service") << false << accountReply() << "errorOccurred(101)";
}

void tst_SubscriptionUiController::accountInfoErrors()
{
    QFETCH(bool, stored);
    QFETCH(QByteArray, reply);
    QFETCH(QString, signal);
    const QString id = stored ? m_f->storeEntry(serviceEntry("Hosted NL", "corvane-premium"))
                              : QStringLiteral("no-such-server");
    m_gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(reply));
    // Counting starts after the setup. Zero resets of either model means that a failed reload
    // leaves what the page already shows in place.
    QSignalSpy accountReset(&m_f->accountModel, &QAbstractItemModel::modelReset);
    QSignalSpy countryReset(&m_f->countryModel, &QAbstractItemModel::modelReset);
    QVERIFY(!m_f->controller.getAccountInfo(id, true));
    QCOMPARE(m_f->signalLog, QStringList{ signal });
    QCOMPARE(accountReset.count(), 0);
    QCOMPARE(countryReset.count(), 0);
}

// The wait before a reload is a real second unless a test shortens it, and it comes before
// the request.
void tst_SubscriptionUiController::accountReloadWaits()
{
    const QString id = m_f->storeEntry(serviceEntry("Hosted NL", "corvane-premium"));
    m_gateway.setRoute("/v1/account_info", FakeApiGateway::Reply::json(accountReply()));
    SubscriptionUiController &controller = m_f->controller;
    // Set here so that the test does not depend on the delay the fixture starts with.
    controller.setAccountReloadDelayForTesting(1000);

    // Stays at -1 if the timer never fires during the call. A wait that blocked the event loop
    // would therefore fail the comparison with 0 below, and so would a request sent before the
    // wait: at 900 ms of 1000 the count would already be 1.
    int requestsAtTimer = -1;
    QTimer::singleShot(900, this, [&] { requestsAtTimer = m_gateway.requestCount(); });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(controller.getAccountInfo(id, true));
    QVERIFY(clock.elapsed() >= 1000);
    // The timer ran inside the wait, and no request had gone out by then.
    QCOMPARE(requestsAtTimer, 0);
    QCOMPARE(m_gateway.requestCount(), 1);

    // Without a reload there is no wait, so the same call has to finish in less than the delay
    // still set.
    clock.restart();
    QVERIFY(controller.getAccountInfo(id, false));
    QVERIFY(clock.elapsed() < 1000);
}

void tst_SubscriptionUiController::removal()
{
    const QString id = m_f->storeEntry(serviceEntry("Hosted NL", "corvane-premium"));
    const QString own = m_f->storeEntry(ownServerEntry());

    // Clears the configuration but keeps the server in the list: the count further down is still
    // 2.
    m_f->controller.removeApiConfig(id);
    QVERIFY(!m_f->serversController.hasInstalledContainers(id));
    // Reported also when there was nothing to clear.
    m_f->controller.removeApiConfig("no-such-server");
    QCOMPARE(m_f->signalLog,
             QStringList({ "apiConfigRemoved(API config removed)",
                           "apiConfigRemoved(API config removed)" }));
    // Removing a configuration is done locally and the gateway is not told.
    QCOMPARE(m_gateway.requestCount(), 0);
    m_f->signalLog.clear();

    // A self-hosted server is not the gateway's to remove.
    m_f->controller.removeServer(own);
    m_f->controller.removeServer(QString());
    QVERIFY(m_f->signalLog.isEmpty());
    QCOMPARE(m_f->serversController.getServersCount(), 2);

    // The gateway refuses to revoke, yet the server is removed and no error is reported. A user
    // can thus get rid of an entry even when the gateway fails.
    m_gateway.setRoute("/v1/revoke_config", FakeApiGateway::Reply::json(R"({"http_status":500})"));
    m_f->controller.removeServer(id);
    QCOMPARE(m_f->signalLog, QStringList{ "apiServerRemoved(Server 'Hosted NL' was removed)" });
    QCOMPARE(m_f->serversController.getServersCount(), 1);
    // The remaining server moves up from index 1 to 0, so an index taken before a removal must not
    // be used after it.
    QCOMPARE(m_f->serversController.getServerId(0), own);
    QCOMPARE(m_gateway.requests().last().path, QString("/v1/revoke_config"));
}

// The window stays live: a gateway call that takes 5 s blocks in a nested loop in which the
// GUI thread's timers keep running. Only a frozen window fails; the worst lateness is printed.
void tst_SubscriptionUiController::windowStaysLive()
{
    m_f->selectService("corvane-free");
    m_gateway.setRoute(
            "/v1/config",
            FakeApiGateway::Reply::json(configReply(serviceEntry("Issued"))).withDelay(5000));
    GuiThreadProbe probe;
    QElapsedTimer clock;
    clock.start();
    // Started just before the call and stopped right after it, so the figures cover the import and
    // not the setup or the checks.
    probe.start();
    QVERIFY(m_f->controller.importFreeFromGateway());
    probe.stop();
    // Proves that the import really waited for the delayed reply. If it returned early, the probe
    // would have watched a call too short to show a freeze.
    QVERIFY(clock.elapsed() >= 5000);
    qInfo("free import with a 5 s gateway: %d ticks, worst lateness %lld ms", probe.ticks(),
          probe.worstLatenessMs());
    QVERIFY2(probe.report(QLatin1String(QTest::currentTestFunction())),
             "the window froze (figures above)");
}

// Supplies main() with the application object that the event loops and timers need. The moc
// include after it is required because a class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(tst_SubscriptionUiController)
#include "tst_subscriptionuicontroller.moc"
