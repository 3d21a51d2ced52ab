/*
 * Drives GatewayController over real HTTP on loopback and checks what it returns, stores, logs and
 * tells the privileged service. One fake gateway and one fake service are started for the whole
 * run, and init() and cleanup() wipe their routes, requests and calls between tests. A typical
 * test makes a settings file, turns it into an environment with useFake(), builds a controller
 * from that, posts, and then compares the error code and reply with what the fakes recorded. The
 * pure mapping functions are checked from tables without any network. Tests on aborting a request
 * use a route that hangs and a 60 second timeout, so a quick end can only come from the abort.
 */
#include "../support/testports.h"
#include "fakeapigateway.h"
#include "fakeprivilegedservice.h"
#include "gateway/gatewaycontroller.h"
#include "messagecatcher.h"
#include "settingstestsupport.h"

#include "core/networkutilities.h"
#include "vpn/ipcclient.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

using corvane::ErrorCode;
using corvane::GatewayEnvironment;

namespace {

// In milliseconds, for requests that are expected to end by themselves. Tests that abort a hanging
// request pass 60000 instead, so that the timeout cannot be what ended it.
constexpr int requestTimeout = 6000;

// A port on loopback that nobody listens on: connections are refused at once.
quint16 closedPort()
{
    // The port is only reserved and no server is started on it, so a URL built from it stands for
    // a gateway or relay that is down, without waiting for a timeout.
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// The developer override in the settings takes the key as base64 text, while a GatewayEnvironment
// built by hand, as in refusedConfiguration(), takes the PEM itself.
QString keyBase64(const QByteArray &pem)
{
    // Base64 output is plain ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(pem.toBase64());
}

// Reads the library state saved under the key "cgw_state", byte for byte as the repository returns
// it. An empty result means that nothing has been stored yet, which several tests check before or
// after a post.
QByteArray stored(const settingstest::SettingsFile &settings)
{
    return settings.repo()->readGatewayProxyUrls(QStringLiteral("cgw_state"));
}

} // namespace

// The gateway controller against the fake API gateway, with a real settings
// repository and its developer gateway override, and the fake privileged
// service for the strict kill switch.
class tst_GatewayController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four slots by name: the first pair runs once around the whole run,
    // init() and cleanup() run around every test function and again around every data row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row and reads its columns with QFETCH. Column names and types must agree between the
    // two.
    void libraryConfig_data();
    void libraryConfig();
    void libraryOptions_data();
    void libraryOptions();
    void mapResultCode_data();
    void mapResultCode();

    void endpointPath_data();
    void endpointPath();
    void replyCodes_data();
    void replyCodes();
    void refusedConfiguration_data();
    void refusedConfiguration();
    void environmentSeam();

    void stateWrittenOnlyWhenChanged();
    void workingRelayPassesThroughSettings();
    void refusedStoredStateIsReplaced();
    void noRepository();

    void traceLevels();
    void logHoldsNoSecrets();

    void nestedLoopRunsTimers();
    void postAsyncCarriesOneResult();
    void quitDuringPost();
    void shutdownDuringPostAsync();
    void cancelDuringPostAsync();
    void destroyWithRequestInFlight();

    void strictKillSwitchAllowsBeforeRequest();
    void strictKillSwitchRelayThenGateway();
    void strictKillSwitchFailures_data();
    void strictKillSwitchFailures();
    void strictKillSwitchOff();

private:
    // An empty endpoint means the fake gateway itself. Tests that need a dead gateway pass a URL
    // on closedPort(), and those that need relays also pass the storage URL from which the relay
    // list is fetched.
    GatewayEnvironment useFake(settingstest::SettingsFile &settings,
                               const QString &endpoint = QString(),
                               const QString &storages = QString());
    // A small request body for tests in which the content does not matter. It has neither
    // service_type nor user_country_code, so libraryOptions() gives empty texts for both.
    QJsonObject body() const { return { { "cli_name", "VadevodIVE" } }; }

    // One server on one port plays the gateway, the relay storage and the relays. Only the path
    // tells the roles apart, for example /v1/config, /endpoints.json and /relay/v1/config.
    FakeApiGateway m_gateway;
    // Holds the socket of the fake service. It is declared before m_service, so the directory
    // outlives the service when the members are destroyed in reverse order.
    QTemporaryDir m_socketDir;
    std::unique_ptr<FakePrivilegedService> m_service;
};

void tst_GatewayController::initTestCase()
{
    // Comes before any SettingsFile is made, so that the settings used by the tests are set up for
    // a test run.
    settingstest::initTestEnvironment();
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    QVERIFY(m_socketDir.isValid());
    // Before this thread's client of the privileged service is made.
    IpcClient::setServiceSocketPathForTesting(m_socketDir.filePath("ipc"));
    // Started once: this thread's client keeps its replica for the whole run.
    m_service = std::make_unique<FakePrivilegedService>(m_socketDir.filePath("ipc"));
    // The socket path was set above, before the service starts, and both sides use the same "ipc"
    // name in the temporary directory. A mismatch would make the strict kill switch tests see a
    // service that is not running.
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
}

void tst_GatewayController::cleanupTestCase()
{
    // Ends requests that may still be running while the fakes they talk to exist. Only then are
    // the service and the gateway taken down.
    GatewayController::shutdown();
    m_service.reset();
    m_gateway.stop();
}

void tst_GatewayController::init()
{
    // Routes set by an earlier test or row would otherwise answer this one, and leftover requests
    // would spoil the exact counts that many tests compare. A path without a route is answered by
    // the echo that endpointPath() relies on.
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
}

void tst_GatewayController::cleanup()
{
    // An empty function takes the seam out again. environmentSeam() installs a lambda that refers
    // to its own locals, so it must not stay installed after that test, even when a check there
    // fails early.
    GatewayController::setEnvironmentSourceForTesting({});
    // Scripted answers and delays from strictKillSwitchFailures() must not reach the next row, and
    // the recorded calls must start from zero because tests compare the full list of call names.
    m_service->resetScript();
    m_service->clearCalls();
}

// The developer gateway override of the settings, pointed at the fake.
GatewayEnvironment tst_GatewayController::useFake(settingstest::SettingsFile &settings,
                                                  const QString &endpoint, const QString &storages)
{
    settings.repo()->setDevGatewayConfig(endpoint.isEmpty() ? m_gateway.baseUrl() + "/" : endpoint,
                                         storages, keyBase64(m_gateway.publicKeyPem()));
    // The override only counts once it is switched on, so both calls come before the environment
    // is read. The false below means that this is not a test purchase.
    settings.repo()->toggleDevGatewayEnv(true);
    return GatewayController::environmentFor(settings.repo(), false);
}

// The expected JSON has its keys in alphabetical order, because QJsonObject keeps them sorted and
// the comparison is made on the compact text. A new field must be put in its sorted place in all
// three rows.
void tst_GatewayController::libraryConfig_data()
{
    QTest::addColumn<GatewayEnvironment>("environment");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QByteArray>("json");

    // The two storages of the primary list become two array entries and the single fallback
    // becomes an array of one. The line breaks of the key must come out as \n escapes in the JSON.
    QTest::newRow("every field")
            << GatewayEnvironment{ "https://gw.example/", "PEM\ntext\n",
                                   "https://a.example/, https://b.example/", "https://c.example/",
                                   false }
            << 6000
            << QByteArray(
                       R"({"gateway_endpoint":"https://gw.example/",)"
                       R"("is_dev_environment":false,"proxy_health_timeout_msecs":1000,)"
                       R"("proxy_request_timeout_msecs":6000,"proxy_storage_timeout_msecs":6000,)"
                       R"("public_key_pem":"PEM\ntext\n","request_timeout_msecs":6000,)"
                       R"("s3_fallback_endpoints":["https://c.example/"],)"
                       R"("s3_primary_endpoints":["https://a.example/","https://b.example/"]})");
    // Split at ", " only, empty parts dropped; a comma without blank stays inside a URL.
    QTest::newRow("split rules")
            << GatewayEnvironment{ "http://127.0.0.1:1/", "k",
                                   ", https://a/, , https://b/,https://c/", "", true }
            << 250
            << QByteArray(
                       R"({"gateway_endpoint":"http://127.0.0.1:1/",)"
                       R"("is_dev_environment":true,"proxy_health_timeout_msecs":1000,)"
                       R"("proxy_request_timeout_msecs":6000,"proxy_storage_timeout_msecs":6000,)"
                       R"("public_key_pem":"k","request_timeout_msecs":250,)"
                       R"("s3_fallback_endpoints":[],)"
                       R"("s3_primary_endpoints":["https://a/","https://b/,https://c/"]})");
    // Missing values are still written, as empty texts and empty arrays, so the set of keys does
    // not depend on the environment. Only request_timeout_msecs follows the timeout argument: the
    // row above passes 250 and the three proxy timeouts keep their values.
    QTest::newRow("empty environment")
            << GatewayEnvironment{} << 6000
            << QByteArray(R"({"gateway_endpoint":"","is_dev_environment":false,)"
                          R"("proxy_health_timeout_msecs":1000,"proxy_request_timeout_msecs":6000,)"
                          R"("proxy_storage_timeout_msecs":6000,"public_key_pem":"",)"
                          R"("request_timeout_msecs":6000,"s3_fallback_endpoints":[],)"
                          R"("s3_primary_endpoints":[]})");
}

void tst_GatewayController::libraryConfig()
{
    QFETCH(GatewayEnvironment, environment);
    QFETCH(int, timeout);
    QFETCH(QByteArray, json);
    // Comparing the text and not the objects also catches an extra key or a number that turned
    // into a string.
    QCOMPARE(QJsonDocument(GatewayController::libraryConfig(environment, timeout))
                     .toJson(QJsonDocument::Compact),
             json);
}

// Two fields are taken out of the request body and nothing else is passed on: api_key in the first
// row leaves no trace in the result. A missing field gives an empty text instead of a missing key.
void tst_GatewayController::libraryOptions_data()
{
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("neither") << QJsonObject{ { "api_key", "k" } }
                             << QByteArray(R"({"service_type":"","user_country_code":""})");
    QTest::newRow("both") << QJsonObject{
        { "service_type", "corvane-premium" }, { "user_country_code", "de" }
    } << QByteArray(R"({"service_type":"corvane-premium","user_country_code":"de"})");
    // An array and a number are not converted: 7 becomes "" and not "7", the same as if the field
    // were absent.
    QTest::newRow("not texts") << QJsonObject{ { "service_type", QJsonArray{ "a" } },
                                               { "user_country_code", 7 } }
                               << QByteArray(R"({"service_type":"","user_country_code":""})");
}

void tst_GatewayController::libraryOptions()
{
    QFETCH(QJsonObject, body);
    QFETCH(QByteArray, json);
    QCOMPARE(QJsonDocument(GatewayController::libraryOptions(body)).toJson(QJsonDocument::Compact),
             json);
}

// The first column is the result code of the library, the second the decrypted reply. Only code 0
// makes the reply count, and then its http_status can still turn success into an error.
void tst_GatewayController::mapResultCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<ErrorCode>("expected");

    QTest::newRow("0 ok") << 0 << QByteArray(R"({"http_status":200})") << ErrorCode::NoError;
    // An empty body has no http_status to read, which counts as success and not as a failed
    // download.
    QTest::newRow("0 empty body") << 0 << QByteArray() << ErrorCode::NoError;
    QTest::newRow("0 with 404") << 0 << QByteArray(R"({"http_status":404})")
                                << ErrorCode::ApiNotFoundError;
    // Cancelling and timing out share one error code. That is why the tests that quit, shut down,
    // cancel or destroy all expect ApiConfigTimeoutError.
    QTest::newRow("1 cancelled") << 1 << QByteArray() << ErrorCode::ApiConfigTimeoutError;
    QTest::newRow("2 invalid argument") << 2 << QByteArray() << ErrorCode::ApiConfigDownloadError;
    QTest::newRow("3 key") << 3 << QByteArray() << ErrorCode::ApiMissingCgwPublicKey;
    QTest::newRow("4 timeout") << 4 << QByteArray() << ErrorCode::ApiConfigTimeoutError;
    QTest::newRow("5 tls") << 5 << QByteArray() << ErrorCode::ApiConfigSslError;
    // The body says 404, yet the result stays a download error: with a code other than 0 the
    // http_status is not consulted.
    QTest::newRow("6 unreachable, body ignored")
            << 6 << QByteArray(R"({"http_status":404})") << ErrorCode::ApiConfigDownloadError;
    QTest::newRow("7 decryption") << 7 << QByteArray() << ErrorCode::ApiConfigDecryptionError;
    QTest::newRow("8 unknown") << 8 << QByteArray() << ErrorCode::ApiConfigDownloadError;
    // Values outside the known range, negative ones included, fall back to the general download
    // error.
    QTest::newRow("-1 unknown") << -1 << QByteArray() << ErrorCode::ApiConfigDownloadError;
}

void tst_GatewayController::mapResultCode()
{
    QFETCH(int, code);
    QFETCH(QByteArray, body);
    QFETCH(ErrorCode, expected);
    QCOMPARE(GatewayController::mapResultCode(code, body), expected);
}

// The "%1" stands where the base URL would go and is removed wherever it occurs. "%1v1/%1services"
// becomes "v1/services", and with the slash at the end of the base URL the fake sees /v1/services.
void tst_GatewayController::endpointPath_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("path");

    QTest::newRow("placeholder in front") << "%1v1/news"
                                          << "/v1/news";
    QTest::newRow("no placeholder") << "v1/news"
                                    << "/v1/news";
    QTest::newRow("placeholder inside") << "v1/%1news"
                                        << "/v1/news";
    QTest::newRow("every placeholder") << "%1v1/%1services"
                                       << "/v1/services";
}

void tst_GatewayController::endpointPath()
{
    QFETCH(QString, endpoint);
    QFETCH(QString, path);
    settingstest::SettingsFile settings;
    GatewayController controller(useFake(settings), requestTimeout, false, settings.repo());
    // These two fields are sent as part of the body as well; the comparison below shows that
    // taking out the options does not remove service_type from it.
    const QJsonObject sent{ { "api_key", "k" }, { "service_type", "corvane-premium" } };
    QByteArray reply;
    QCOMPARE(controller.post(endpoint, sent, reply), ErrorCode::NoError);
    // The fake echoes the body it decrypted: sent compactly, as it stands.
    QCOMPARE(reply, QJsonDocument(sent).toJson(QJsonDocument::Compact));
    const QList<FakeApiGateway::Request> requests = m_gateway.requests();
    // Exactly one request also shows that a healthy gateway is reached directly, with no relay
    // list fetched first.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().path, path);
    QCOMPARE(requests.first().body, reply);
}

// End to end counterpart of mapResultCode(): the status comes from inside the decrypted JSON, not
// from a code set by the test. The third column shows what the caller gets along with an error.
void tst_GatewayController::replyCodes_data()
{
    QTest::addColumn<FakeApiGateway::Reply>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QByteArray>("expectedBody");

    QTest::newRow("status 200") << FakeApiGateway::Reply::json(R"({"http_status":200,"a":1})")
                                << ErrorCode::NoError << QByteArray(R"({"http_status":200,"a":1})");
    // An error drawn from http_status leaves the reply in place, so the caller can still read
    // details such as the captcha_id in the next row.
    QTest::newRow("status 404 keeps the body")
            << FakeApiGateway::Reply::json(R"({"http_status":404})") << ErrorCode::ApiNotFoundError
            << QByteArray(R"({"http_status":404})");
    QTest::newRow("captcha required")
            << FakeApiGateway::Reply::json(R"({"http_status":402,"captcha_id":"c"})")
            << ErrorCode::ApiCaptchaRequiredError
            << QByteArray(R"({"http_status":402,"captcha_id":"c"})");
    // Text that does not parse as JSON has no http_status and so passes as a success, unchanged.
    QTest::newRow("not JSON") << FakeApiGateway::Reply::text("plain words") << ErrorCode::NoError
                              << QByteArray("plain words");
    // The reply cannot be decrypted, so there is nothing to hand over and the buffer must come
    // back empty.
    QTest::newRow("under another key") << FakeApiGateway::Reply::otherKey()
                                       << ErrorCode::ApiConfigDecryptionError << QByteArray();
}

void tst_GatewayController::replyCodes()
{
    QFETCH(FakeApiGateway::Reply, reply);
    QFETCH(ErrorCode, code);
    QFETCH(QByteArray, expectedBody);
    m_gateway.setRoute("/v1/config", reply);
    settingstest::SettingsFile settings;
    GatewayController controller(useFake(settings), requestTimeout, false, settings.repo());
    // Filled in advance to prove that post() overwrites the buffer in each case. In the decryption
    // row it must be emptied, not left at "stale".
    QByteArray received = "stale";
    QCOMPARE(controller.post("%1v1/config", body(), received), code);
    QCOMPARE(received, expectedBody);
}

void tst_GatewayController::refusedConfiguration_data()
{
    QTest::addColumn<bool>("withEndpoint");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<int>("criticals"); // the refused client's one message, or none

    // Without a key the build has no hosted service: nothing is tried and
    // nothing is logged, the answer says so.
    QTest::newRow("no key") << true << false << ErrorCode::ApiServiceNotInThisBuild << 0;
    // With a key but no endpoint a client is attempted and refused, which logs one critical
    // message. The two rows without a key stop earlier and log none.
    QTest::newRow("no endpoint") << false << true << ErrorCode::ApiConfigDownloadError << 1;
    QTest::newRow("neither") << false << false << ErrorCode::ApiServiceNotInThisBuild << 0;
}

void tst_GatewayController::refusedConfiguration()
{
    QFETCH(bool, withEndpoint);
    QFETCH(bool, withKey);
    QFETCH(ErrorCode, code);
    QFETCH(int, criticals);
    settingstest::SettingsFile settings;
    // Built by hand rather than through useFake(), which replaces an empty endpoint by the fake's
    // own URL and could not express the missing one.
    const GatewayEnvironment environment{ withEndpoint ? m_gateway.baseUrl() + "/" : QString(),
                                          withKey ? m_gateway.publicKeyPem() : QByteArray(), "", "",
                                          true };
    // The key alone decides this: a missing endpoint still counts as having a hosted service.
    QCOMPARE(environment.hasHostedService(), withKey);
    // Made before the controller, because the message about the refused client is logged during
    // construction.
    MessageCatcher catcher;
    GatewayController controller(environment, requestTimeout, false, settings.repo());
    // The total and the count of the expected text are both compared with the same number, so a
    // further message of another kind fails the test too.
    QCOMPARE(catcher.messages().size(), criticals);
    QCOMPARE(catcher.count(QtCriticalMsg,
                           "GatewayController: failed to create gateway client "
                           "(missing key or endpoint?)"),
             criticals);
    QByteArray reply = "stale";
    QCOMPARE(controller.post("%1v1/services", body(), reply), code);
    QCOMPARE(reply, QByteArray());
    // The asynchronous way must give the same code as post(), and its future must finish although
    // no request is ever sent.
    QFuture<GatewayController::Result> future = controller.postAsync("%1v1/services", body());
    future.waitForFinished();
    QCOMPARE(future.result().first, code);
    // Nothing reached the library's gateway, the log or the settings.
    QCOMPARE(m_gateway.requestCount(), 0);
    // Still the same number after two posts: the refusal is logged once per controller, not once
    // per request.
    QCOMPARE(catcher.messages().size(), criticals);
    QVERIFY(!settings.keysOnDisk().contains("Conf/proxyUrls/cgw_state"));
}

void tst_GatewayController::environmentSeam()
{
    settingstest::SettingsFile settings;
    // Without the seam a test purchase goes to the built-in development deployment.
    QVERIFY(GatewayController::environmentFor(settings.repo(), true).gatewayEndpoint !=
            m_gateway.baseUrl() + "/");
    // Uses the key and URL of the fake directly, so the settings need no developer override for
    // the post further down to succeed.
    const GatewayEnvironment fake{ m_gateway.baseUrl() + "/", m_gateway.publicKeyPem(), "", "",
                                   true };
    // Records the argument of each call. The comparison with a list of one element proves both
    // that the flag was passed through and that the source was asked once.
    QList<bool> asked;
    GatewayController::setEnvironmentSourceForTesting([&](bool isTestPurchase) {
        asked.append(isTestPurchase);
        return fake;
    });
    const GatewayEnvironment environment = GatewayController::environmentFor(settings.repo(), true);
    QCOMPARE(environment, fake);
    QCOMPARE(asked, QList<bool>{ true });
    GatewayController controller(environment, requestTimeout, false, settings.repo());
    QByteArray reply;
    QCOMPARE(controller.post("%1v1/config", body(), reply), ErrorCode::NoError);
    // The replaced environment is a working one, not just an equal value: the request really
    // arrives at the fake.
    QCOMPARE(m_gateway.requestCount(), 1);
}

// Settings writes are detected by planting a value the library would not export. If it is still
// there after a post, nothing was written; if it is gone, the state was written again.
void tst_GatewayController::stateWrittenOnlyWhenChanged()
{
    settingstest::SettingsFile settings;
    const GatewayEnvironment environment = useFake(settings);
    QVERIFY(stored(settings).isEmpty());
    {
        GatewayController controller(environment, requestTimeout, false, settings.repo());
        QByteArray reply;
        QCOMPARE(controller.post("%1v1/a", body(), reply), ErrorCode::NoError);
        // Nothing was stored yet, so the first export is written.
        const QByteArray first = stored(settings);
        // Only the beginning is compared, as the rest of the exported state is up to the library.
        QVERIFY(first.startsWith(R"({"version":1)"));
        // A marker in its place shows whether the next request writes again:
        // the export has not changed, so it must not.
        settings.repo()->writeGatewayProxyUrls("cgw_state", "marker");
        QCOMPARE(controller.post("%1v1/b", body(), reply), ErrorCode::NoError);
        QCOMPARE(stored(settings), QByteArray("marker"));
    }
    {
        // A state equal to the stored one, restored at construction, is not written either.
        settings.repo()->writeGatewayProxyUrls("cgw_state", R"({"version":1})");
        GatewayController controller(environment, requestTimeout, false, settings.repo());
        // Now the file gets the same JSON with one blank behind it. The controller still compares
        // with what it restored, so the blank must survive the post; a needless write would remove
        // it.
        settings.repo()->writeGatewayProxyUrls("cgw_state", R"({"version":1} )");
        QByteArray reply;
        QCOMPARE(controller.post("%1v1/c", body(), reply), ErrorCode::NoError);
        QCOMPARE(stored(settings), QByteArray(R"({"version":1} )"));
    }
}

// First request: the gateway refuses, the relay list is fetched, the relay answers, and its URL
// ends up in the saved state. Second request: a new controller starts from that state and goes to
// the relay at once.
void tst_GatewayController::workingRelayPassesThroughSettings()
{
    // The gateway itself refuses connections; the storage list names the fake
    // as the only relay.
    const QString relay = m_gateway.baseUrl() + "/relay/";
    // The storage URL is the fake's root, so the list is looked up at /endpoints.json. It is a
    // plain JSON array of relay URLs.
    m_gateway.setRoute("/endpoints.json",
                       FakeApiGateway::Reply::raw(QJsonDocument(QJsonArray{ relay }).toJson()));
    settingstest::SettingsFile settings;
    const GatewayEnvironment environment =
            useFake(settings, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()),
                    m_gateway.baseUrl() + "/");
    {
        // The inner block ends this controller before the settings are reopened, so the repository
        // it was given is no longer in use.
        GatewayController controller(environment, requestTimeout, false, settings.repo());
        QByteArray reply;
        QCOMPARE(controller.post("%1v1/config", body(), reply), ErrorCode::NoError);
    }
    const QJsonObject state = QJsonDocument::fromJson(stored(settings)).object();
    QCOMPARE(state.value("working_proxy").toString(), relay);

    // Written to the file, read by a new store and a new controller: the saved
    // relay is tried first, so no relay list is fetched again.
    settings.reopen();
    // Drops the requests of the first round, so that the count of one below belongs to the second
    // controller alone.
    m_gateway.clearRequests();
    GatewayController next(environment, requestTimeout, false, settings.repo());
    QByteArray reply;
    QCOMPARE(next.post("%1v1/services", body(), reply), ErrorCode::NoError);
    const QList<FakeApiGateway::Request> requests = m_gateway.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QStringLiteral("POST"));
    // The relay URL ends in /relay/ and the path is appended to it, just as for the gateway
    // itself.
    QCOMPARE(requests.first().path, QStringLiteral("/relay/v1/services"));
}

// Text that is not a valid state must neither stop the controller from being built nor stay in the
// settings: the request succeeds and its export takes the place of "not a state".
void tst_GatewayController::refusedStoredStateIsReplaced()
{
    settingstest::SettingsFile settings;
    const GatewayEnvironment environment = useFake(settings);
    settings.repo()->writeGatewayProxyUrls("cgw_state", "not a state");
    GatewayController controller(environment, requestTimeout, false, settings.repo());
    QByteArray reply;
    QCOMPARE(controller.post("%1v1/a", body(), reply), ErrorCode::NoError);
    QVERIFY(stored(settings).startsWith(R"({"version":1)"));
}

void tst_GatewayController::noRepository()
{
    settingstest::SettingsFile settings;
    const GatewayEnvironment environment = useFake(settings);
    // A null repository is allowed and means that state is neither restored nor saved. The
    // settings file only supplied the environment, so it must stay without a state.
    GatewayController controller(environment, requestTimeout, false, nullptr);
    QByteArray reply;
    QCOMPARE(controller.post("%1v1/a", body(), reply), ErrorCode::NoError);
    QCOMPARE(m_gateway.requestCount(), 1);
    QVERIFY(stored(settings).isEmpty());
}

// The level of a trace follows the outcome: debug for a direct success, info for a success with a
// suspicious attempt on the way, warning for a failure. Each post must log exactly one trace
// message.
void tst_GatewayController::traceLevels()
{
    settingstest::SettingsFile settings;
    // Picks out the traces only, since other messages may be logged during the same post.
    const auto traceMessages = [](const MessageCatcher &catcher) {
        QList<MessageCatcher::Message> found;
        for (const MessageCatcher::Message &m : catcher.messages())
            if (m.text.startsWith("cgw trace:"))
                found.append(m);
        return found;
    };
    // A trace is one message of several lines: the path without its placeholder, then at least one
    // line indented by exactly four blanks. A failed check here returns from the lambda only, but
    // the test is still marked as failed.
    const auto checkShape = [](const MessageCatcher::Message &m, const QString &path) {
        const QStringList lines = m.text.split('\n');
        QCOMPARE(lines.first(), "cgw trace: " + path);
        QVERIFY(lines.size() >= 2);
        for (const QString &line : lines.mid(1)) {
            QVERIFY2(line.startsWith("    ") && !line.startsWith("     "), qPrintable(line));
        }
    };

    {
        // Accepted at once: debug.
        MessageCatcher catcher;
        GatewayController controller(useFake(settings), requestTimeout, false, settings.repo());
        QByteArray reply;
        QCOMPARE(controller.post("%1v1/direct", body(), reply), ErrorCode::NoError);
        const auto found = traceMessages(catcher);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().type, QtDebugMsg);
        checkShape(found.first(), "v1/direct");
        QVERIFY(!found.first().text.contains("suspicious"));
    }
    {
        // Accepted through a relay after a suspicious attempt: info.
        m_gateway.setRoute(
                "/endpoints.json",
                FakeApiGateway::Reply::raw(
                        QJsonDocument(QJsonArray{ m_gateway.baseUrl() + "/r/" }).toJson()));
        // A settings file of its own name, so that the state saved by the direct request above
        // plays no part in how the relay is found.
        settingstest::SettingsFile other(settingstest::appName() + "-relay");
        MessageCatcher catcher;
        GatewayController controller(
                useFake(other, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()),
                        m_gateway.baseUrl() + "/"),
                requestTimeout, false, other.repo());
        QByteArray reply;
        QCOMPARE(controller.post("%1v1/relayed", body(), reply), ErrorCode::NoError);
        const auto found = traceMessages(catcher);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().type, QtInfoMsg);
        QVERIFY(found.first().text.contains("suspicious"));
        checkShape(found.first(), "v1/relayed");
    }
    {
        // Failed: warning.
        MessageCatcher catcher;
        // The gateway is down and no storage is named, so there is nowhere to get a relay from and
        // the request has to fail.
        GatewayController controller(
                useFake(settings, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())),
                requestTimeout, false, settings.repo());
        QByteArray reply;
        QCOMPARE(controller.post("%1v1/failed", body(), reply), ErrorCode::ApiConfigDownloadError);
        const auto found = traceMessages(catcher);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().type, QtWarningMsg);
        checkShape(found.first(), "v1/failed");
    }
}

// Sends and receives recognisable values by each route a request can take here, namely direct,
// refused by status, by relay and failed, and then searches the whole log for them.
void tst_GatewayController::logHoldsNoSecrets()
{
    const QByteArray apiKey = "api-key-5b0c1e7d9f";
    const QByteArray privateKey = "cHEqjnV1XK8eNEgrRMO8RTZaSrJ=";
    const QByteArray config = "vpn://AAAA_issued_config_7f3e";
    const QByteArray replyKey = "reply-api-key-31c7";
    m_gateway.setRoute("/v1/config",
                       FakeApiGateway::Reply::json(R"({"http_status":200,"config":")" + config +
                                                   R"(","api_key":")" + replyKey + R"("})"));
    m_gateway.setRoute(
            "/v1/denied",
            FakeApiGateway::Reply::json(R"({"http_status":402,"api_key":")" + replyKey + R"("})"));
    m_gateway.setRoute("/endpoints.json",
                       FakeApiGateway::Reply::raw(
                               QJsonDocument(QJsonArray{ m_gateway.baseUrl() + "/r/" }).toJson()));
    // The issued config is part of the request as well as of the reply, so one search covers both
    // directions. replyKey occurs in replies only.
    const QJsonObject sent{ { "api_key", QString::fromLatin1(apiKey) },
                            { "public_key", QString::fromLatin1(privateKey) },
                            { "config", QString::fromLatin1(config) } };

    settingstest::SettingsFile settings;
    // Lives outside the blocks below, so that it gathers the messages of all four controllers,
    // those logged while they are built and destroyed included.
    MessageCatcher catcher;
    for (const QString &endpoint :
         { QStringLiteral("%1v1/config"), QStringLiteral("%1v1/denied") }) {
        GatewayController direct(useFake(settings), requestTimeout, false, settings.repo());
        QByteArray reply;
        direct.post(endpoint, sent, reply);
        // Proves that the secret really passed through the controller. The code is not compared,
        // because the second endpoint answers with status 402.
        QVERIFY(reply.contains(replyKey));
    }
    {
        // Through a relay, and failing outright.
        settingstest::SettingsFile relayed(settingstest::appName() + "-relay");
        GatewayController controller(
                useFake(relayed, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()),
                        m_gateway.baseUrl() + "/"),
                requestTimeout, false, relayed.repo());
        QByteArray reply;
        QCOMPARE(controller.post("%1v1/config", sent, reply), ErrorCode::NoError);
        // Without storages and without a repository there is neither a relay list nor a saved
        // relay, which forces the failing path.
        GatewayController failing(
                GatewayEnvironment{ QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()),
                                    m_gateway.publicKeyPem(), "", "", true },
                requestTimeout, false, nullptr);
        QCOMPARE(failing.post("%1v1/config", sent, reply), ErrorCode::ApiConfigDownloadError);
    }
    // Makes sure that there is something to search: with no traces in the log the loop below would
    // pass without proving anything.
    QVERIFY(catcher.countContaining(QtDebugMsg, "cgw trace:") >= 2);
    const QString log = catcher.dump();
    // Of the public key a slice of 40 characters from offset 30 is looked for, so a log that holds
    // just this part of the PEM is caught too.
    for (const QByteArray &secret :
         { apiKey, privateKey, config, replyKey, m_gateway.publicKeyPem().mid(30, 40) })
        QVERIFY2(!log.contains(QString::fromLatin1(secret)), secret.constData());
}

// post() blocks its caller but must keep the event loop of the thread turning. The timer is due
// after 20 ms and the reply after 500 ms, so the timer has to fire while post() is still waiting.
void tst_GatewayController::nestedLoopRunsTimers()
{
    m_gateway.setRoute("/v1/slow", FakeApiGateway::Reply::echo().withDelay(500));
    settingstest::SettingsFile settings;
    GatewayController controller(useFake(settings), requestTimeout, false, settings.repo());
    bool returned = false;
    bool firedDuringPost = false;
    // No loop runs between the post and the check, so with a post that blocked the thread the
    // lambda would not run in time and the flag would stay false.
    QTimer::singleShot(20, this, [&] { firedDuringPost = !returned; });
    QByteArray reply;
    QCOMPARE(controller.post("%1v1/slow", body(), reply), ErrorCode::NoError);
    returned = true;
    QVERIFY(firedDuringPost);
}

void tst_GatewayController::postAsyncCarriesOneResult()
{
    m_gateway.setRoute("/v1/news", FakeApiGateway::Reply::json(R"({"http_status":404})"));
    settingstest::SettingsFile settings;
    auto controller = QSharedPointer<GatewayController>::create(useFake(settings), requestTimeout,
                                                                false, settings.repo());
    QFuture<GatewayController::Result> future = controller->postAsync("%1v1/news", body());
    QFutureWatcher<GatewayController::Result> watcher;
    // Both spies are connected before setFuture(), so that signals of a request that ends quickly
    // are not missed.
    QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
    QSignalSpy ready(&watcher, &QFutureWatcherBase::resultReadyAt);
    watcher.setFuture(future);
    // wait() returns false if the signal came before it was called; the count covers that case.
    QVERIFY(finished.wait(30000) || finished.count() == 1);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(future.resultCount(), 1);
    QCOMPARE(future.result().first, ErrorCode::ApiNotFoundError);
    QCOMPARE(future.result().second, QByteArray(R"({"http_status":404})"));
    // Completed on the gateway's own pool: a continuation without context runs there.
    QThread *thread = nullptr;
    QThread *poolThread = nullptr;
    // The lambda writes to locals of this test. waitForFinished() is called on the future returned
    // by then(), so the continuation has run before thread is read and before the locals go.
    controller->postAsync("%1v1/news", body())
            .then([&](const GatewayController::Result &) { thread = QThread::currentThread(); })
            .waitForFinished();
    GatewayController::threadPool()->start([&] { poolThread = QThread::currentThread(); });
    // Waits for the pool to become idle, so that poolThread is set before it is read below.
    GatewayController::threadPool()->waitForDone();
    QVERIFY(thread && thread != QThread::currentThread());
    QVERIFY(poolThread);
}

void tst_GatewayController::quitDuringPost()
{
    m_gateway.setRoute("/v1/hang", FakeApiGateway::Reply::hang());
    settingstest::SettingsFile settings;
    const GatewayEnvironment environment = useFake(settings);
    // Starts as NoError, and afterQuit as -1, so a post that did not return from its nested loop
    // cannot be taken for a pass.
    ErrorCode code = ErrorCode::NoError;
    qint64 afterQuit = -1;
    QElapsedTimer sinceQuit;
    // Inside the application's own loop, as in the program: the post's nested
    // loop ends with the quit.
    QTimer::singleShot(0, this, [&] {
        GatewayController controller(environment, 60000, false, settings.repo());
        QByteArray reply;
        code = controller.post("%1v1/hang", body(), reply);
        afterQuit = sinceQuit.elapsed();
    });
    // Runs inside the nested loop of the post, which started at 0 ms. It waits until the request
    // has reached the fake, so the quit really hits a request in flight.
    QTimer::singleShot(300, this, [&] {
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway.requestCount(), 1, 30000);
        // Started just before the quit, so the time read after post() covers only the unwinding.
        sinceQuit.start();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    QCOMPARE(code, ErrorCode::ApiConfigTimeoutError);
    // The request timeout is 60 seconds, so a return within one second must come from the quit.
    QVERIFY2(afterQuit >= 0 && afterQuit < 1000, qPrintable(QString::number(afterQuit)));
}

void tst_GatewayController::shutdownDuringPostAsync()
{
    m_gateway.setRoute("/v1/hang", FakeApiGateway::Reply::hang());
    settingstest::SettingsFile settings;
    auto controller = QSharedPointer<GatewayController>::create(useFake(settings), 60000, false,
                                                                settings.repo());
    QFuture<GatewayController::Result> future = controller->postAsync("%1v1/hang", body());
    // Without this wait the shutdown might come before the request was sent, and an aborted
    // transfer would not be tested.
    QTRY_COMPARE_WITH_TIMEOUT(m_gateway.requestCount(), 1, 30000);
    QElapsedTimer timer;
    timer.start();
    GatewayController::shutdown();
    // Checked without waiting: shutdown() may return only when the running requests have completed
    // their futures.
    QVERIFY(future.isFinished());
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(future.result().first, ErrorCode::ApiConfigTimeoutError);

    // Later requests run normally.
    m_gateway.setRoute("/v1/after", FakeApiGateway::Reply::echo());
    QByteArray reply;
    QCOMPARE(controller->post("%1v1/after", body(), reply), ErrorCode::NoError);
}

void tst_GatewayController::cancelDuringPostAsync()
{
    m_gateway.setRoute("/v1/hang", FakeApiGateway::Reply::hang());
    settingstest::SettingsFile settings;
    const GatewayEnvironment environment = useFake(settings);
    GatewayController controller(environment, 60000, false, settings.repo());
    GatewayController other(environment, 60000, false, settings.repo());
    QFuture<GatewayController::Result> future = controller.postAsync("%1v1/hang", body());
    QFuture<GatewayController::Result> untouched = other.postAsync("%1v1/hang", body());
    // Both requests must be in flight, or the check that the second one is untouched would prove
    // nothing.
    QTRY_COMPARE_WITH_TIMEOUT(m_gateway.requestCount(), 2, 30000);
    QElapsedTimer timer;
    timer.start();
    controller.cancel();
    future.waitForFinished();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(future.result().first, ErrorCode::ApiConfigTimeoutError);
    // One controller's cancel leaves another's request alone.
    QVERIFY(!untouched.isFinished());
    // The second request hangs too and would otherwise last until its 60 second timeout.
    other.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(untouched.isFinished(), 5000);
}

// The destructor must end the request and complete its future. The future is declared outside the
// block, so it can be examined after the controller is gone.
void tst_GatewayController::destroyWithRequestInFlight()
{
    m_gateway.setRoute("/v1/hang", FakeApiGateway::Reply::hang());
    settingstest::SettingsFile settings;
    QFuture<GatewayController::Result> future;
    {
        GatewayController controller(useFake(settings), 60000, false, settings.repo());
        future = controller.postAsync("%1v1/hang", body());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway.requestCount(), 1, 30000);
    }
    QVERIFY(future.isFinished());
    QCOMPARE(future.result().first, ErrorCode::ApiConfigTimeoutError);
}

void tst_GatewayController::strictKillSwitchAllowsBeforeRequest()
{
    // -1 means that the service was not called. Atomic, since the observer may run on another
    // thread than the test.
    std::atomic<int> seenByGateway{ -1 };
    // Notes how many requests the gateway had seen when the service was called. The 0 expected
    // below proves that the address was allowed before the request went out.
    m_service->setCallObserver([&](const FakeCall &call) {
        if (call.slot == "addKillSwitchAllowedRange")
            seenByGateway = m_gateway.requestCount();
    });
    settingstest::SettingsFile settings;
    GatewayController controller(useFake(settings), requestTimeout, true, settings.repo());
    MessageCatcher catcher;
    QByteArray reply;
    QCOMPARE(controller.post("%1v1/config", body(), reply), ErrorCode::NoError);
    // The observer refers to a local of this test and must not be called once that is gone.
    m_service->setCallObserver({});
    QCOMPARE(m_service->callNames(), QStringList{ "addKillSwitchAllowedRange" });
    // The first argument of the call is the list of addresses, without scheme and port.
    QCOMPARE(m_service->calls().first().args.first().toStringList(), QStringList{ "127.0.0.1" });
    QCOMPARE(seenByGateway.load(), 0);
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(catcher.countContaining(QtWarningMsg, "addKillSwitchAllowedRange"), 0);
}

void tst_GatewayController::strictKillSwitchRelayThenGateway()
{
    // Two names of one address: the saved relay by name, the gateway by the
    // literal that name resolves to; the address goes twice, relay first.
    const QString address = NetworkUtilities::getIPAddress("localhost");
    if (address.isEmpty())
        QSKIP("localhost does not resolve here");
    const QString literalHost = address.contains(':') ? "[" + address + "]" : address;
    settingstest::SettingsFile settings;
    // Written before the controller is built, because the saved relay is read at construction.
    // Nothing listens on the relay's port; only its host matters here.
    settings.repo()->writeGatewayProxyUrls(
            "cgw_state",
            QStringLiteral(R"({"version":1,"working_proxy":"http://localhost:%1/relay/"})")
                    .arg(closedPort())
                    .toUtf8());
    const GatewayEnvironment environment = useFake(
            settings, QStringLiteral("http://%1:%2/").arg(literalHost).arg(m_gateway.port()));
    GatewayController controller(environment, requestTimeout, true, settings.repo());
    QByteArray reply;
    // The code is left unchecked, as this test is about the list that went to the service and not
    // about the outcome of the request.
    controller.post("%1v1/config", body(), reply);
    QCOMPARE(m_service->callNames(), QStringList{ "addKillSwitchAllowedRange" });
    // Duplicates are removed by host name before the names are resolved. "localhost" and its
    // literal differ as names, so the same address appears twice.
    QCOMPARE(m_service->calls().first().args.first().toStringList(),
             (QStringList{ address, address }));

    // One host named twice goes once.
    m_service->clearCalls();
    settings.repo()->writeGatewayProxyUrls(
            "cgw_state",
            QStringLiteral(R"({"version":1,"working_proxy":"http://127.0.0.1:%1/relay/"})")
                    .arg(closedPort())
                    .toUtf8());
    GatewayController sameHost(useFake(settings), requestTimeout, true, settings.repo());
    sameHost.post("%1v1/config", body(), reply);
    QCOMPARE(m_service->calls().first().args.first().toStringList(), QStringList{ "127.0.0.1" });
}

// Three ways in which the allowing call can fail, each with the one warning it must log. An answer
// that comes too late is treated like a refusal.
void tst_GatewayController::strictKillSwitchFailures_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("warning");

    QTest::newRow("service absent") << "absent"
                                    << "IpcClient::withInterface(): Service is not running";
    QTest::newRow("answers false")
            << "false"
            << "GatewayController::prepareRequest(): Failed to execute remote "
               "addKillSwitchAllowedRange call";
    QTest::newRow("answers late")
            << "late"
            << "GatewayController::prepareRequest(): Failed to execute remote "
               "addKillSwitchAllowedRange call";
}

void tst_GatewayController::strictKillSwitchFailures()
{
    QFETCH(QString, mode);
    QFETCH(QString, warning);
    if (mode == "false")
        m_service->setReply("addKillSwitchAllowedRange", false);
    // Longer than the controller waits for the answer, so the call counts as failed although the
    // service would have agreed.
    if (mode == "late")
        m_service->setReplyDelay("addKillSwitchAllowedRange", 2500);

    settingstest::SettingsFile settings;
    const GatewayEnvironment environment = useFake(settings);
    MessageCatcher catcher;
    // A start value that differs from the expected NoError, so a request that did not run cannot
    // pass.
    ErrorCode code = ErrorCode::InternalError;
    // Kept as a lambda so that the same steps can run on this thread or on a fresh one. The
    // controller is built inside it and so belongs to the thread that uses it.
    const auto request = [&] {
        GatewayController controller(environment, requestTimeout, true, settings.repo());
        QByteArray reply;
        code = controller.post("%1v1/config", body(), reply);
    };
    if (mode == "absent") {
        // A thread whose client of the privileged service looks where none listens.
        IpcClient::setServiceSocketPathForTesting(m_socketDir.filePath("nobody"));
        // This thread's client is already connected and would not notice the changed path, so only
        // a new thread can meet a missing service.
        std::unique_ptr<QThread> thread(QThread::create(request));
        thread->start();
        QVERIFY(thread->wait(30000));
        // Put back, so that clients made later by other threads find the fake service again.
        IpcClient::setServiceSocketPathForTesting(m_socketDir.filePath("ipc"));
    } else {
        request();
    }
    // The request goes all the same.
    QCOMPARE(code, ErrorCode::NoError);
    QCOMPARE(m_gateway.requestCount(), 1);
    // Exactly one warning: the failed call is neither repeated nor reported twice.
    QCOMPARE(catcher.count(QtWarningMsg, warning), 1);
}

// The third constructor argument is the strict kill switch. With false the service must not be
// contacted at all, although it is running and would answer.
void tst_GatewayController::strictKillSwitchOff()
{
    settingstest::SettingsFile settings;
    GatewayController controller(useFake(settings), requestTimeout, false, settings.repo());
    QByteArray reply;
    QCOMPARE(controller.post("%1v1/config", body(), reply), ErrorCode::NoError);
    QCOMPARE(m_service->calls().size(), 0);
}

// Creates a QCoreApplication without a GUI, which the timers, the nested loops and
// quitDuringPost() need. The moc file is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(tst_GatewayController)
#include "tst_gatewaycontroller.moc"
