/*
 * Checks, with Qt Test, what happens to a request that the gateway stops with a captcha challenge,
 * from the first refusal to the answer, the new image or the error that ends the wait. A test
 * first gets a challenge through one of the interrupt helpers or validateConfig, then changes the
 * route's reply and calls onCaptchaSolved or onRefreshCaptchaRequested. Results are read from
 * three places: the ordered signal log, the controller's captcha state, and the request bodies the
 * fake gateway recorded. Because the log and request counts are compared exactly, the helpers
 * clear the log, and routes, requests and fixture are renewed before each run.
 */
#include "guithreadprobe.h"
#include "subscriptionuifixture.h"

#include <QElapsedTimer>
#include <QTest>

using corvane::ErrorCode;
using namespace subscriptionui;

namespace {

// Hint text expected whenever a challenge carries none. Rows that pass an empty QString as the
// hint expect this text too, so an empty hint counts as no hint.
const QString kDefaultHint = QStringLiteral("Enter the digits from the image to continue");

// Builds the log line expected for a challenge, so that required("c2", "bmV3", "Again") gives
// "captchaRequired(c2,bmV3,Again)". The three values go into one arg() call, which fills all
// places at once, so a percent sign followed by a digit inside a value is not replaced again.
QString required(const QString &id, const QString &image, const QString &hint = kDefaultHint)
{
    return QStringLiteral("captchaRequired(%1,%2,%3)").arg(id, image, hint);
}

} // namespace

// The captcha flow of the subscription UI controller: answers and new images for an interrupted
// import, refresh and connect-road check, against the fake API gateway.
class tst_SubscriptionUiControllerCaptcha : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four slots by name: the first pair runs once around the whole class, the
    // second pair around each test function and, for a test with data, around each row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void idleFlow();

    // A slot ending in _data fills the table for the slot of the same name without the ending.
    // Renaming one of the pair alone breaks the link.
    void importAnswers_data();
    void importAnswers();
    void importNewImage_data();
    void importNewImage();
    void importNewImageSucceeds();

    void refreshAnswers_data();
    void refreshAnswers();
    void refreshNewImage_data();
    void refreshNewImage();
    void newImageKeysGoWithTheAnswer();
    void connectRoadResumes();
    void newEntryReplacesTheRequest();

    void windowStaysLive();

private:
    // Enters the flow with an interrupted free import (challenge "c1").
    void interruptImport();
    // Enters the flow with an interrupted refresh of a stored service (challenge "c1").
    QString interruptRefresh(const QString &countryCode, const QString &countryName, bool reload,
                             bool expired);

    // One gateway serves the whole class, so its routes and requests would carry over from test to
    // test if init() did not clear them. It is declared before the fixture that is built on it,
    // and is therefore destroyed after it.
    FakeApiGateway m_gateway;
    // Holds a value only between init() and cleanup(); each run gets its own controllers, stored
    // servers and signal log.
    std::unique_ptr<Fixture> m_f;
};

void tst_SubscriptionUiControllerCaptcha::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, since none of them can work without
    // the gateway.
    QVERIFY2(startGateway(m_gateway), qPrintable(m_gateway.errorString()));
}

void tst_SubscriptionUiControllerCaptcha::cleanupTestCase()
{
    // The client side is shut down first, while the gateway it talks to is still running.
    GatewayController::shutdown();
    m_gateway.stop();
}

void tst_SubscriptionUiControllerCaptcha::init()
{
    // Both are cleared because the tests count requests from zero: an interrupted request plus its
    // repeat must give exactly 2.
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    m_f = std::make_unique<Fixture>(m_gateway);
}

void tst_SubscriptionUiControllerCaptcha::cleanup()
{
    // Destroying the fixture here keeps two from overlapping: the assignment in init() builds the
    // new one before it lets go of the old one.
    m_f.reset();
}

void tst_SubscriptionUiControllerCaptcha::interruptImport()
{
    // The selected service decides what is imported; its type is later expected in the repeated
    // request and in the captcha state.
    m_f->selectService("corvane-free");
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(challengeReply("c1", "aW1n")));
    // A challenge makes the call return false, but it is logged as captchaRequired alone, with no
    // errorOccurred. This request is the first of the 2 that the callers count.
    QVERIFY(!m_f->controller.importFreeFromGateway());
    QCOMPARE(m_f->signalLog, QStringList{ required("c1", "aW1n") });
    QVERIFY(m_f->controller.isCaptchaAwaitingUser());
    // Callers compare the whole log, so the challenge that started the flow must not stay in it.
    m_f->signalLog.clear();
}

QString tst_SubscriptionUiControllerCaptcha::interruptRefresh(const QString &countryCode,
                                                              const QString &countryName,
                                                              bool reload, bool expired)
{
    // The expired flag goes into the stored entry, not into the gateway's reply, so a test can
    // start from a service already marked as expired.
    const QString id = m_f->storeEntry(serviceEntry(
            "Hosted NL", "corvane-premium", { { "subscription_expired_by_server", expired } }));
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(challengeReply("c1", "aW1n")));
    // On failure QVERIFY and QCOMPARE run a plain return, which does not compile in a function
    // that returns a QString; the lambda gives them a void function to leave. A failed check
    // leaves only the lambda: the test is marked as failed, but the id is still returned and the
    // caller goes on.
    [&] {
        QVERIFY(!m_f->controller.updateServiceFromGateway(id, countryCode, countryName, reload));
        QCOMPARE(m_f->signalLog, QStringList{ required("c1", "aW1n") });
        QVERIFY(m_f->controller.isCaptchaAwaitingUser());
    }();
    m_f->signalLog.clear();
    return id;
}

// Nothing waits: an answer only closes a dialog left open, a new image does nothing.
void tst_SubscriptionUiControllerCaptcha::idleFlow()
{
    QVERIFY(!m_f->controller.isCaptchaAwaitingUser());
    m_f->controller.onCaptchaSolved("c1", "123");
    QCOMPARE(m_f->signalLog, QStringList{ "captchaFlowDismissRequested" });
    m_f->signalLog.clear();
    m_f->controller.onRefreshCaptchaRequested();
    QVERIFY(m_f->signalLog.isEmpty());
    // Neither call may reach the gateway, as there is no request to repeat.
    QCOMPARE(m_gateway.requestCount(), 0);
}

void tst_SubscriptionUiControllerCaptcha::importAnswers_data()
{
    // The reply is what the gateway gives to the answer, not to the first import. Values in a row
    // must follow the order and types of the columns.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("awaiting");
    QTest::addColumn<int>("servers");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("correct") << configReply(serviceEntry("Issued")) << false << 1
                             << QStringList{ "captchaFlowDismissRequested",
                                             "installServerFromApiFinished(Free installed "
                                             "successfully.,-1)" };
    // A new challenge keeps the flow waiting, so the log holds only captchaRequired with the new
    // id and image. Rows that stop waiting start with captchaFlowDismissRequested instead, ahead
    // of the result or the error.
    QTest::newRow("wrong, new challenge")
            << challengeReply("c2", "bmV3", "Again", "invalid_captcha") << true << 0
            << QStringList{ required("c2", "bmV3", "Again") };
    QTest::newRow("expired challenge, new one")
            << challengeReply("c2", "bmV3", QString(), "refresh_captcha") << true << 0
            << QStringList{ required("c2", "bmV3") };
    QTest::newRow("still required")
            << challengeReply("c2", "bmV3") << true << 0 << QStringList{ required("c2", "bmV3") };
    // A refused answer that brings no new challenge leaves nothing to show the user, so the flow
    // ends with error 1118.
    QTest::newRow("wrong, no challenge")
            << QByteArray(R"({"http_status":402,"message":"invalid_captcha"})") << false << 0
            << QStringList{ "captchaFlowDismissRequested", "errorOccurred(1118)" };
    QTest::newRow("other error") << QByteArray(R"({"http_status":429})") << false << 0
                                 << QStringList{ "captchaFlowDismissRequested",
                                                 "errorOccurred(1120)" };
}

void tst_SubscriptionUiControllerCaptcha::importAnswers()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, awaiting);
    QFETCH(int, servers);
    QFETCH(QStringList, expected);
    interruptImport();
    // Read before the answer is sent, as the key in use when the import was stopped. The same
    // value is later looked for under public_key in the second request.
    const QString key = m_f->controller.captchaState().importProtocolData.clientUuid;
    // Replaces the challenge route, so it has to come after interruptImport(), which sets its own
    // reply for the same path.
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(reply));

    m_f->controller.onCaptchaSolved("c1", "1234");
    QCOMPARE(m_f->signalLog, expected);
    QCOMPARE(m_f->controller.isCaptchaAwaitingUser(), awaiting);
    QCOMPARE(m_f->serversController.getServersCount(), servers);
    // The first imported server must also become the default one. Rows that store nothing skip
    // this, having no server at index 0.
    if (servers > 0)
        QCOMPARE(m_f->serversController.getDefaultServerId(),
                 m_f->serversController.getServerId(0));

    // The answer repeats the import with the same keys.
    const QJsonObject body = bodyOf(m_gateway.requests().last());
    // One request for the interrupted import and one for the answer; a third would mean that the
    // import was sent again on its own.
    QCOMPARE(m_gateway.requestCount(), 2);
    QCOMPARE(body.value("captcha_id").toString(), QString("c1"));
    QCOMPARE(body.value("captcha_solution").toString(), QString("1234"));
    QCOMPARE(body.value("public_key").toString(), key);
    QCOMPARE(body.value("service_type").toString(), QString("corvane-free"));

    // The request is kept when the flow ends: only the waiting stops.
    QCOMPARE(m_f->controller.captchaState().serviceType, QString("corvane-free"));
}

void tst_SubscriptionUiControllerCaptcha::importNewImage_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("awaiting");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("new challenge") << challengeReply("c2", "bmV3", "Hint") << true
                                   << QStringList{ required("c2", "bmV3", "Hint") };
    // An id alone is not enough to go on: without an image the wait ends with error 1117. The
    // message invalid_captcha is absent here, unlike in the row that expects 1118.
    QTest::newRow("challenge without image")
            << QByteArray(R"({"http_status":402,"captcha_id":"c2"})") << false
            << QStringList{ "captchaFlowDismissRequested", "errorOccurred(1117)" };
    QTest::newRow("error") << QByteArray(R"({"http_status":500})") << false
                           << QStringList{ "captchaFlowDismissRequested", "errorOccurred(1100)" };
}

void tst_SubscriptionUiControllerCaptcha::importNewImage()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, awaiting);
    QFETCH(QStringList, expected);
    interruptImport();
    // Kept for comparison: a new image for an import reuses the keys, whereas a new image for a
    // refresh comes with new ones.
    const QString key = m_f->controller.captchaState().importProtocolData.clientUuid;
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(reply));

    m_f->controller.onRefreshCaptchaRequested();
    QCOMPARE(m_f->signalLog, expected);
    QCOMPARE(m_f->controller.isCaptchaAwaitingUser(), awaiting);
    // The import is sent again without an answer, with the same keys.
    QCOMPARE(m_gateway.requestCount(), 2);
    const QJsonObject body = bodyOf(m_gateway.requests().last());
    // The field has to be absent altogether; an empty solution would fail this check.
    QVERIFY(!body.contains("captcha_solution"));
    QCOMPARE(body.value("public_key").toString(), key);
    QCOMPARE(m_f->serversController.getServersCount(), 0);
}

// The gateway lets the repeated import through: the flow ends with the report of an answered
// challenge, the server is stored once, and the closed dialog's answer imports nothing.
void tst_SubscriptionUiControllerCaptcha::importNewImageSucceeds()
{
    interruptImport();
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(configReply(serviceEntry("Issued"))));
    // The reply is a finished configuration instead of an image, so this call alone completes the
    // import.
    m_f->controller.onRefreshCaptchaRequested();
    QCOMPARE(m_f->signalLog,
             QStringList({ "captchaFlowDismissRequested",
                           "installServerFromApiFinished(Free installed successfully.,-1)" }));
    QVERIFY(!m_f->controller.isCaptchaAwaitingUser());
    QCOMPARE(m_f->serversController.getServersCount(), 1);
    QCOMPARE(m_f->serversController.getDefaultServerId(), m_f->serversController.getServerId(0));
    m_f->signalLog.clear();

    // Plays the user answering a dialog whose request is already done. The count must stay at 2
    // and the servers at 1, or the late answer has imported a second time.
    m_f->controller.onCaptchaSolved("c1", "1234");
    QCOMPARE(m_f->signalLog, QStringList{ "captchaFlowDismissRequested" });
    QCOMPARE(m_gateway.requestCount(), 2);
    QCOMPARE(m_f->serversController.getServersCount(), 1);
}

void tst_SubscriptionUiControllerCaptcha::refreshAnswers_data()
{
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QString>("countryName");
    QTest::addColumn<bool>("reload");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("awaiting");
    QTest::addColumn<QStringList>("expected");

    // Shared by the three successful rows, so the difference in their signals comes from the
    // arguments of the interrupted refresh: a country gives changeApiCountryFinished, a reload
    // gives reloadServerFromApiFinished, and neither gives updateServerFromApiFinished.
    const QByteArray issued = configReply(serviceEntry());
    QTest::newRow("country change")
            << "fi"
            << "Finland" << false << false << issued << false
            << QStringList{ "captchaFlowDismissRequested",
                            "changeApiCountryFinished(Successfully changed the country of "
                            "connection to Finland)" };
    // The stored entry is marked as expired and the refresh succeeds, which adds
    // subscriptionRefreshNeeded before the reload is reported.
    QTest::newRow("reload of an expired service")
            << ""
            << "" << true << true << issued << false
            << QStringList{ "captchaFlowDismissRequested", "subscriptionRefreshNeeded",
                            "reloadServerFromApiFinished(API config reloaded)" };
    QTest::newRow("plain refresh")
            << ""
            << "" << false << false << issued << false
            << QStringList{ "captchaFlowDismissRequested", "updateServerFromApiFinished" };
    QTest::newRow("wrong, new challenge")
            << "fi"
            << "Finland" << false << false
            << challengeReply("c2", "bmV3", QString(), "invalid_captcha") << true
            << QStringList{ required("c2", "bmV3") };
    QTest::newRow("wrong, no challenge")
            << "fi"
            << "Finland" << false << false
            << QByteArray(R"({"http_status":402,"message":"invalid_captcha"})") << false
            << QStringList{ "captchaFlowDismissRequested", "errorOccurred(1118)" };
    // Expiry has a signal of its own and is not logged as errorOccurred.
    QTest::newRow("expired") << "fi"
                             << "Finland" << false << false << kExpiredReply << false
                             << QStringList{ "captchaFlowDismissRequested",
                                             "subscriptionExpiredOnServer" };
    QTest::newRow("error") << ""
                           << "" << true << false << QByteArray(R"({"http_status":500})") << false
                           << QStringList{ "captchaFlowDismissRequested", "errorOccurred(1100)" };
}

void tst_SubscriptionUiControllerCaptcha::refreshAnswers()
{
    QFETCH(QString, countryCode);
    QFETCH(QString, countryName);
    QFETCH(bool, reload);
    QFETCH(bool, expired);
    QFETCH(QByteArray, reply);
    QFETCH(bool, awaiting);
    QFETCH(QStringList, expected);
    // The arguments are given only here. The answer passes just an id and a solution, so country,
    // reload and the rest must come back from the held state.
    interruptRefresh(countryCode, countryName, reload, expired);
    const QString key = m_f->controller.captchaState().updateProtocolData.clientUuid;
    // Without this, two empty strings would satisfy the key comparison further down.
    QVERIFY(!key.isEmpty());
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(reply));

    m_f->controller.onCaptchaSolved("c1", "5678");
    QCOMPARE(m_f->signalLog, expected);
    QCOMPARE(m_f->controller.isCaptchaAwaitingUser(), awaiting);
    const QJsonObject body = bodyOf(m_gateway.requests().last());
    QCOMPARE(m_gateway.requestCount(), 2);
    QCOMPARE(body.value("captcha_id").toString(), QString("c1"));
    QCOMPARE(body.value("captcha_solution").toString(), QString("5678"));
    QCOMPARE(body.value("public_key").toString(), key);
    // The rows without a country expect "nl", which the test never passes to the controller as an
    // argument; the rows for Finland expect "fi".
    QCOMPARE(body.value("server_country_code").toString(),
             countryCode.isEmpty() ? QString("nl") : countryCode);
    // A refresh asked for directly is not a connect event. toBool() also gives false for a missing
    // field, so leaving it out passes as well.
    QVERIFY(!body.value("is_connect_event").toBool());
}

void tst_SubscriptionUiControllerCaptcha::refreshNewImage_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("awaiting");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("new challenge")
            << challengeReply("c2", "bmV3") << true << QStringList{ required("c2", "bmV3") };
    // Each row runs with the country change to Finland set in refreshNewImage(), hence this
    // success signal and not one of the other two.
    QTest::newRow("let through") << configReply(serviceEntry()) << false
                                 << QStringList{ "captchaFlowDismissRequested",
                                                 "changeApiCountryFinished(Successfully changed "
                                                 "the country of connection to Finland)" };
    QTest::newRow("expired") << kExpiredReply << false
                             << QStringList{ "captchaFlowDismissRequested",
                                             "subscriptionExpiredOnServer" };
    QTest::newRow("challenge without image")
            << QByteArray(R"({"http_status":402,"captcha_id":"c2"})") << false
            << QStringList{ "captchaFlowDismissRequested", "errorOccurred(1117)" };
    QTest::newRow("error") << QByteArray(R"({"http_status":429})") << false
                           << QStringList{ "captchaFlowDismissRequested", "errorOccurred(1120)" };
}

void tst_SubscriptionUiControllerCaptcha::refreshNewImage()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, awaiting);
    QFETCH(QStringList, expected);
    interruptRefresh("fi", "Finland", false, false);
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(reply));

    m_f->controller.onRefreshCaptchaRequested();
    QCOMPARE(m_f->signalLog, expected);
    QCOMPARE(m_f->controller.isCaptchaAwaitingUser(), awaiting);
    // The refresh is sent again, without an answer.
    QCOMPARE(m_gateway.requestCount(), 2);
    const QJsonObject body = bodyOf(m_gateway.requests().last());
    QVERIFY(!body.contains("captcha_solution"));
    // The chosen country must survive into the repeated request; otherwise the new image would
    // belong to a refresh for another country.
    QCOMPARE(body.value("server_country_code").toString(), QString("fi"));
}

// A new image comes with a request of its own, made with new keys: the answer that follows
// must send those keys, or the issued configuration would not match the stored private key.
void tst_SubscriptionUiControllerCaptcha::newImageKeysGoWithTheAnswer()
{
    const QString id = interruptRefresh("fi", "Finland", false, false);
    // A copy, not a reference, because the state it is read from is overwritten by the next call.
    const QString firstKey = m_f->controller.captchaState().updateProtocolData.clientUuid;

    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(challengeReply("c2", "bmV3")));
    m_f->controller.onRefreshCaptchaRequested();
    // Taken from the request as sent, so the later comparison shows that the state holds the key
    // the gateway really received.
    const QString secondKey = bodyOf(m_gateway.requests().last()).value("public_key").toString();
    QVERIFY(!secondKey.isEmpty());
    QVERIFY(secondKey != firstKey);
    QCOMPARE(m_f->controller.captchaState().updateProtocolData.clientUuid, secondKey);

    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(configReply(serviceEntry())));
    m_f->controller.onCaptchaSolved("c2", "42");
    const QJsonObject answer = bodyOf(m_gateway.requests().last());
    QCOMPARE(answer.value("captcha_id").toString(), QString("c2"));
    QCOMPARE(answer.value("public_key").toString(), secondKey);
    // The log was not cleared after the new image, so it covers both steps: the second challenge,
    // then the dismissal and the result.
    QCOMPARE(m_f->signalLog,
             QStringList({ required("c2", "bmV3"), "captchaFlowDismissRequested",
                           "changeApiCountryFinished(Successfully changed the country of "
                           "connection to Finland)" }));
    // Looked up by the id from the start: the refreshed configuration is expected under the same
    // entry.
    QCOMPARE(m_f->servers.apiV2Config(id)->apiConfig.serviceProtocol, QString("vless"));
}

// The connect road that a challenge stopped goes on once it is answered.
void tst_SubscriptionUiControllerCaptcha::connectRoadResumes()
{
    QJsonObject entry = serviceEntry("Hosted NL", "corvane-premium");
    // With no containers there is nothing to connect with yet, which makes the check fetch a
    // configuration. The last line of the test relies on this empty start to show that the answer
    // filled it.
    entry.insert("containers", QJsonArray());
    const QString id = m_f->storeEntry(entry);
    // validateConfig() takes no server id, so the entry is made the default one for it to work on.
    m_f->serversController.setDefaultServer(id);
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(challengeReply("c1", "aW1n")));
    m_f->controller.validateConfig();
    // The check reports false at once rather than staying open. Its success comes later as a
    // second configValidated, after the answer.
    QCOMPARE(m_f->signalLog, QStringList({ required("c1", "aW1n"), "configValidated(false)" }));
    m_f->signalLog.clear();

    // A wrong answer keeps the flow; the right one lets the connection go on.
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(
                               challengeReply("c2", "bmV3", QString(), "invalid_captcha")));
    m_f->controller.onCaptchaSolved("c1", "0000");
    QVERIFY(m_f->controller.isCaptchaAwaitingUser());
    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(configReply(serviceEntry())));
    m_f->controller.onCaptchaSolved("c2", "1234");
    // The wrong answer adds only the new challenge: no further configValidated(false) is sent
    // while the user can still try again.
    QCOMPARE(m_f->signalLog,
             QStringList({ required("c2", "bmV3"), "captchaFlowDismissRequested",
                           "configValidated(true)" }));
    QVERIFY(!m_f->controller.isCaptchaAwaitingUser());
    // Covers the stopped check, the wrong answer and the right one. Each must still be marked as a
    // connect event, or the repeat would look like an ordinary refresh to the gateway.
    for (const auto &request : m_gateway.requests()) {
        QVERIFY(bodyOf(request).value("is_connect_event").toBool());
        QCOMPARE(bodyOf(request).value("server_country_code").toString(), QString("nl"));
    }
    QVERIFY(m_f->serversController.hasInstalledContainers(id));
}

// At most one interrupted request is held: a new one replaces it, and the answer goes to it.
void tst_SubscriptionUiControllerCaptcha::newEntryReplacesTheRequest()
{
    interruptImport();
    // Starts while the import is still waiting. The helper's own log check shows that replacing it
    // emits nothing besides the new captchaRequired.
    const QString id = interruptRefresh("fi", "Finland", false, false);
    // A reference to the live state, so the checks on it are made before the answer can change it.
    const auto &state = m_f->controller.captchaState();
    QCOMPARE(state.mode, SubscriptionUiController::CaptchaState::Update);
    // The import's fields must be emptied, not just ignored, so that nothing of the old request
    // can mix with the new one.
    QVERIFY(state.serviceType.isEmpty());
    QVERIFY(state.importProtocolData.clientUuid.isEmpty());
    QCOMPARE(state.serverId, id);

    m_gateway.setRoute("/v1/config", FakeApiGateway::Reply::json(configReply(serviceEntry())));
    // Both challenges have the id "c1", so the id cannot tell them apart; the country change
    // signal shows which request was repeated.
    m_f->controller.onCaptchaSolved("c1", "1");
    QCOMPARE(m_f->signalLog,
             QStringList({ "captchaFlowDismissRequested",
                           "changeApiCountryFinished(Successfully changed the country of "
                           "connection to Finland)" }));
    // The refreshed service only: no import.
    QCOMPARE(m_f->serversController.getServersCount(), 1);
}

// An answer that takes the gateway 5 s keeps the window live.
void tst_SubscriptionUiControllerCaptcha::windowStaysLive()
{
    interruptImport();
    // The delay is set after the flow has been entered, so only the answer is slow.
    m_gateway.setRoute(
            "/v1/config",
            FakeApiGateway::Reply::json(configReply(serviceEntry("Issued"))).withDelay(5000));
    // Runs across the blocking call and records how late its ticks come on the GUI thread.
    GuiThreadProbe probe;
    QElapsedTimer clock;
    clock.start();
    probe.start();
    // Returns only when the import is finished, which is why the time and the server count can be
    // checked directly after it. Events have to be handled during the wait for the probe to tick.
    m_f->controller.onCaptchaSolved("c1", "1234");
    probe.stop();
    // Guards the measurement itself: had the call returned early, the probe would have had no long
    // wait to judge and a good result would mean nothing.
    QVERIFY(clock.elapsed() >= 5000);
    QCOMPARE(m_f->serversController.getServersCount(), 1);
    // Printed on success too, so the figures can be compared between runs.
    qInfo("captcha answer with a 5 s gateway: %d ticks, worst lateness %lld ms", probe.ticks(),
          probe.worstLatenessMs());
    QVERIFY2(probe.report(QLatin1String(QTest::currentTestFunction())),
             "the window froze (figures above)");
}

// Supplies main() with the application object and event loop support that the tests need. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(tst_SubscriptionUiControllerCaptcha)
#include "tst_subscriptionuicontrollercaptcha.moc"
