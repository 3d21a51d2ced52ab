/*
 * Checks the services catalogue and news controllers end to end by running them against a fake
 * gateway on loopback and comparing error code, returned JSON and the request that arrived. Each
 * test builds its own settings file, points the developer gateway override at the fake, sets a
 * reply route where the answer matters, and then calls the controller. The fake is shared by the
 * whole class, so its routes and recorded requests are wiped before every test and data row. News
 * tests also fill a server repository, because the stored entries decide whether a request is sent
 * and what it carries.
 */
#include "../support/testports.h"
#include "fakeapigateway.h"
#include "settingstestsupport.h"

#include "configs/serverconfigutils.h"
#include "gateway/applanguage.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/gatewaypayloadbuilder.h"
#include "gateway/newscontroller.h"
#include "gateway/servicescatalogcontroller.h"
#include "messagecatcher.h"
#include "settings/gatewaybuildconfig.h"
#include "settings/secureserversrepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cstring>

using corvane::ErrorCode;

namespace {

// A port on loopback that nobody listens on: connections are refused at once.
quint16 closedPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// The service type and country code inside api_config are the two values the news request is built
// from. An entry without api_config, as in selfHostedEntry(), adds nothing to it.
QJsonObject gatewayEntry(const QString &serviceType, const QString &countryCode)
{
    return QJsonObject{ { "config_version", 2 },
                        { "name", "Gateway" },
                        { "hostName", "203.0.113.5" },
                        { "api_config",
                          QJsonObject{ { "service_type", serviceType },
                                       { "service_protocol", "cwg" },
                                       { "user_country_code", countryCode } } } };
}

QJsonObject selfHostedEntry()
{
    return QJsonObject{ { "name", "Own server" }, { "hostName", "198.51.100.7" } };
}

// Drops order and duplicates, so a caller that also cares about repeated items has to check the
// array size separately.
QSet<QString> asSet(const QJsonValue &value)
{
    QSet<QString> set;
    for (const QJsonValue &item : value.toArray())
        set.insert(item.toString());
    return set;
}

// Gives the body of the latest request, or an empty object when none arrived, so a missing request
// shows up as a failed comparison rather than a call to last() on an empty list. A check that a
// field is absent passes on that empty object too, so pair it with one that a field is present.
QJsonObject requestBody(const FakeApiGateway &gateway)
{
    const auto requests = gateway.requests();
    return requests.isEmpty() ? QJsonObject()
                              : QJsonDocument::fromJson(requests.last().body).object();
}

} // namespace

// The services catalogue and the news controllers against the fake API
// gateway, with real settings and server repositories.
class tst_CatalogAndNews : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these four by name: the TestCase pair once around the whole run, init() and
    // cleanup() around each test function and each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row.
    void catalogReplies_data();
    void catalogReplies();
    void catalogBodyHasCommonFieldsOnly();
    void catalogTransportFailureLeavesObject();

    void newsWithoutRequest_data();
    void newsWithoutRequest();
    void newsServicesList();
    void newsEmptyCountryCode();
    void newsReplies_data();
    void newsReplies();
    void newsThreads();
    void buildWithoutGatewayKey();

private:
    void useFake(settingstest::SettingsFile &settings, const QString &endpoint = QString());
    void addServer(SecureServersRepository &servers, const QJsonObject &entry);
    NewsController::Result waitFor(QFuture<NewsController::Result> future);

    // Started once and shared by all tests, so request counts are meaningful only because init()
    // resets them.
    FakeApiGateway m_gateway;
};

void tst_CatalogAndNews::initTestCase()
{
    // The test environment is set up before anything touches settings. If the start of the fake
    // fails, Qt Test runs none of the test functions.
    settingstest::initTestEnvironment();
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
}

void tst_CatalogAndNews::cleanupTestCase()
{
    // The client side is shut down while the fake is still up, and only then does the server go.
    GatewayController::shutdown();
    m_gateway.stop();
}

void tst_CatalogAndNews::init()
{
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
}

void tst_CatalogAndNews::cleanup()
{
    // The observer set in newsThreads() captures that function's locals by reference. Clearing it
    // here, which also happens after a failed check, keeps later tests from calling into a dead
    // stack frame.
    NewsController::setControllerObserverForTesting({});
}

// The developer gateway override of the settings, pointed at the fake.
void tst_CatalogAndNews::useFake(settingstest::SettingsFile &settings, const QString &endpoint)
{
    // An empty endpoint means the fake's base URL with a slash added; a caller passing its own
    // endpoint supplies the trailing slash itself. The key is the PEM text encoded once more in
    // base64, not the bare key data.
    settings.repo()->setDevGatewayConfig(endpoint.isEmpty() ? m_gateway.baseUrl() + "/" : endpoint,
                                         QString(),
                                         QString::fromLatin1(m_gateway.publicKeyPem().toBase64()));
    // Storing the override is not enough: it takes effect only while this switch is on, which
    // buildWithoutGatewayKey() uses to turn it off again.
    settings.repo()->toggleDevGatewayEnv(true);
}

void tst_CatalogAndNews::addServer(SecureServersRepository &servers, const QJsonObject &entry)
{
    // Counting before and after proves the entry was really stored. A failed QCOMPARE leaves only
    // this helper: the test is marked as failed, but the caller carries on.
    const int before = servers.serversCount();
    QCOMPARE(
            servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry)).error,
            corvane::ErrorCode::NoError);
    QCOMPARE(servers.serversCount(), before + 1);
}

NewsController::Result tst_CatalogAndNews::waitFor(QFuture<NewsController::Result> future)
{
    // The QTRY macro contains a bare return on failure, which would not compile in a function
    // returning a value, so it sits in a void lambda. It also keeps processing events while it
    // waits, up to 30 seconds.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 30000); }();
    // After a timeout result() would block, so a default result is returned instead; the failure
    // is already recorded by then.
    return future.isFinished() ? future.result() : NewsController::Result{};
}

void tst_CatalogAndNews::catalogReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QJsonObject>("expected");

    // The content the object has before the call. Rows that expect it back state that an error
    // leaves the caller's object untouched.
    const QJsonObject before{ { "before", true } };
    QTest::newRow("empty services array") << QByteArray(R"({"services":[]})") << ErrorCode::NoError
                                          << QJsonObject{ { "services", QJsonArray() } };
    // A text search, not a key lookup: the word inside a message passes.
    QTest::newRow("word in a message")
            << QByteArray(R"({"message":"no services today"})") << ErrorCode::NoError
            << QJsonObject{ { "message", "no services today" } };
    // The word is found, so the call succeeds, yet the text does not parse as an object: the
    // caller's content is replaced by an empty one.
    QTest::newRow("word in a text that is no object")
            << QByteArray("services are down") << ErrorCode::NoError << QJsonObject();
    QTest::newRow("word missing") << QByteArray(R"({"http_status":200,"items":[]})")
                                  << ErrorCode::ApiServicesMissingError << before;
    QTest::newRow("case matters") << QByteArray(R"({"Services":[]})")
                                  << ErrorCode::ApiServicesMissingError << before;
    // The status is read from the JSON body and wins over the word search: "services" is present
    // here, but the result is still the 404 error.
    QTest::newRow("404 with the word") << QByteArray(R"({"http_status":404,"services":[]})")
                                       << ErrorCode::ApiNotFoundError << before;
    QTest::newRow("429") << QByteArray(R"({"http_status":429,"message":"services"})")
                         << ErrorCode::ApiRateLimitError << before;
}

void tst_CatalogAndNews::catalogReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    QFETCH(QJsonObject, expected);

    settingstest::SettingsFile settings;
    useFake(settings);
    m_gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(reply));

    ServicesCatalogController controller(settings.repo());
    // The marker shows whether a success replaces or merges: with the reply {"services":[]} the
    // expected object has no "before" key, so the old content must be gone.
    QJsonObject response{ { "before", true } };
    QCOMPARE(controller.fillAvailableServices(response), code);
    QCOMPARE(response, expected);
    // Exactly one request, for error replies as well: a 429 or 404 must not lead to a second try.
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(m_gateway.requests().last().path, QStringLiteral("/v1/services"));
}

void tst_CatalogAndNews::catalogBodyHasCommonFieldsOnly()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    m_gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(R"({"services":[]})"));

    ServicesCatalogController controller(settings.repo());
    QJsonObject response;
    QCOMPARE(controller.fillAvailableServices(response), ErrorCode::NoError);
    // Whole objects are compared, so one extra field in the catalogue request fails the test. The
    // expected body is built afresh from the same settings, which requires the builder to give
    // equal output on both calls.
    QCOMPARE(requestBody(m_gateway), GatewayPayloadBuilder(settings.repo()).build());
}

void tst_CatalogAndNews::catalogTransportFailureLeavesObject()
{
    settingstest::SettingsFile settings;
    useFake(settings, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));

    ServicesCatalogController controller(settings.repo());
    const QJsonObject before{ { "services", QJsonArray{ "kept" } } };
    QJsonObject response = before;
    const ErrorCode code = controller.fillAvailableServices(response);
    // Only the presence of an error is checked, not which one; the number is printed to help when
    // it fails.
    QVERIFY2(code != ErrorCode::NoError, qPrintable(QString::number(int(code))));
    QCOMPARE(response, before);
}

void tst_CatalogAndNews::newsWithoutRequest_data()
{
    QTest::addColumn<QList<QJsonObject>>("entries");
    QTest::addColumn<bool>("withServers");
    QTest::addColumn<ErrorCode>("code");

    // Having nothing to ask about is a success with an empty list, whereas a missing repository is
    // an error.
    QTest::newRow("no servers") << QList<QJsonObject>() << true << ErrorCode::NoError;
    QTest::newRow("self-hosted only")
            << QList<QJsonObject>{ selfHostedEntry() } << true << ErrorCode::NoError;
    QTest::newRow("no server repository")
            << QList<QJsonObject>() << false << ErrorCode::InternalError;
}

void tst_CatalogAndNews::newsWithoutRequest()
{
    QFETCH(QList<QJsonObject>, entries);
    QFETCH(bool, withServers);
    QFETCH(ErrorCode, code);

    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    for (const QJsonObject &entry : entries)
        addServer(servers, entry);

    NewsController news(settings.repo(), withServers ? &servers : nullptr);
    const auto future = news.fetchNews();
    // Checked without waiting: when no request is needed, the future has to be finished already
    // when fetchNews() returns.
    QVERIFY(future.isFinished());
    QCOMPARE(future.result().first, code);
    QVERIFY(future.result().second.isEmpty());
    QCOMPARE(m_gateway.requestCount(), 0);
}

void tst_CatalogAndNews::newsServicesList()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    // Four entries with overlaps: the repeated premium one and the self-hosted one must add
    // nothing, leaving one country, NL, and two service types.
    addServer(servers, gatewayEntry("corvane-premium", "NL"));
    addServer(servers, selfHostedEntry());
    addServer(servers, gatewayEntry("corvane-premium", "NL"));
    addServer(servers, gatewayEntry("corvane-free", "NL"));

    NewsController news(settings.repo(), &servers);
    const QJsonObject list = news.getServicesList();
    // This counts the keys of the object, the country list and the service type list, not the
    // services.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.value("user_country_code").toArray(), QJsonArray{ "NL" });
    QCOMPARE(asSet(list.value("service_type")),
             (QSet<QString>{ "corvane-premium", "corvane-free" }));

    // No route is set for the news path, so this test is about the request; the fake's default
    // answer must still come out as NoError.
    QCOMPARE(waitFor(news.fetchNews()).first, ErrorCode::NoError);
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(m_gateway.requests().last().path, QStringLiteral("/v1/news"));
    const QJsonObject body = requestBody(m_gateway);
    // Arrays built from hash sets: their order is not part of the contract.
    QCOMPARE(body.value("user_country_code").toArray(), QJsonArray{ "NL" });
    QCOMPARE(asSet(body.value("service_type")),
             (QSet<QString>{ "corvane-premium", "corvane-free" }));
    // The set comparison above would hide a repeated type, so the length is checked too: two types
    // from three gateway entries.
    QCOMPARE(body.value("service_type").toArray().size(), 2);
    QCOMPARE(body.value("cli_name").toString(), QStringLiteral("VadevodIVE"));
    const QString locale = apiUtils::getAppLanguageCode(settings.repo());
    // The locale is sent only when the settings yield a language code; an empty code must leave
    // the key out rather than send an empty string.
    QCOMPARE(body.contains("locale"), !locale.isEmpty());
    if (!locale.isEmpty())
        QCOMPARE(body.value("locale").toString(), locale);
}

void tst_CatalogAndNews::newsEmptyCountryCode()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    addServer(servers, gatewayEntry("external-premium", ""));

    NewsController news(settings.repo(), &servers);
    // value() on a missing key also converts to an empty array, so this holds whether the list has
    // an empty array or no key at all. The request body below is stricter: the key must be absent.
    QCOMPARE(news.getServicesList().value("user_country_code").toArray(), QJsonArray());
    QCOMPARE(waitFor(news.fetchNews()).first, ErrorCode::NoError);
    const QJsonObject body = requestBody(m_gateway);
    QVERIFY(!body.contains("user_country_code"));
    // Also proves that a request arrived, without which the absence check above would pass on an
    // empty object.
    QCOMPARE(body.value("service_type").toArray(), QJsonArray{ "external-premium" });
}

void tst_CatalogAndNews::newsReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QJsonArray>("expected");

    const QByteArray items = R"([{"id":"a","title":"One"},{"id":"b","title":"Two"}])";
    const QJsonArray array = QJsonDocument::fromJson(items).array();
    QTest::newRow("array") << items << ErrorCode::NoError << array;
    // The pieces join to {"http_status":200,"news":[...]}, so a bare array and a wrapped one must
    // give the same two items.
    QTest::newRow("object with news") << QByteArray(R"({"http_status":200,"news":)" + items + "}")
                                      << ErrorCode::NoError << array;
    QTest::newRow("news is an object")
            << QByteArray(R"({"news":{"id":"a"}})") << ErrorCode::NoError << QJsonArray();
    QTest::newRow("object without news")
            << QByteArray(R"({"http_status":200})") << ErrorCode::NoError << QJsonArray();
    // Unreadable and empty replies count as no news, not as an error; the caller cannot tell them
    // from an empty list by the code.
    QTest::newRow("malformed") << QByteArray("[{\"id\":") << ErrorCode::NoError << QJsonArray();
    QTest::newRow("empty") << QByteArray() << ErrorCode::NoError << QJsonArray();
    // The same two items are in the reply, but the error status must discard them.
    QTest::newRow("429 with news") << QByteArray(R"({"http_status":429,"news":)" + items + "}")
                                   << ErrorCode::ApiRateLimitError << QJsonArray();
}

void tst_CatalogAndNews::newsReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);
    QFETCH(QJsonArray, expected);

    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    addServer(servers, gatewayEntry("corvane-free", "NL"));
    m_gateway.setRoute("/v1/news", FakeApiGateway::Reply::json(reply));

    NewsController news(settings.repo(), &servers);
    const NewsController::Result result = waitFor(news.fetchNews());
    QCOMPARE(result.first, code);
    QCOMPARE(result.second, expected);
}

// The continuation runs on the gateway's own pool; the gateway controller
// goes on the GUI thread once it has run, with no other reference left.
void tst_CatalogAndNews::newsThreads()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    addServer(servers, gatewayEntry("corvane-premium", "NL"));
    // Slow enough that the handler below is attached before the answer.
    m_gateway.setRoute("/v1/news",
                       FakeApiGateway::Reply::json(R"({"news":[{"id":"a"}]})").withDelay(500));

    // Atomic because the observer and the handler may write from another thread while the test
    // thread polls.
    std::atomic<QThread *> destroyedOn{ nullptr };
    NewsController::setControllerObserverForTesting([&](GatewayController *controller) {
        // With a direct connection the lambda runs in whichever thread destroys the controller, so
        // currentThread() records that thread. A queued one would report the receiver's thread
        // instead.
        QObject::connect(
                controller, &QObject::destroyed, controller,
                [&] { destroyedOn = QThread::currentThread(); }, Qt::DirectConnection);
    });

    NewsController news(settings.repo(), &servers);
    std::atomic<QThread *> handlerThread{ nullptr };
    // Starts at -1 so that a handler that never ran differs from one that received an empty list.
    std::atomic<int> items{ -1 };
    // Only the chained future is kept: it holds nothing of the controller.
    QFuture<void> done = news.fetchNews().then([&](const NewsController::Result &result) {
        handlerThread = QThread::currentThread();
        items = int(result.second.size());
    });
    // A continuation attached to a finished future runs at once in the attaching thread, which
    // would make the thread checks below meaningless. This confirms the delayed reply had not come
    // in yet.
    QVERIFY(!done.isFinished());

    QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 30000);
    QCOMPARE(items.load(), 1);
    QVERIFY(handlerThread.load() != QThread::currentThread());
    QVERIFY(GatewayController::threadPool()->contains(handlerThread.load()));
    // Destruction may come after the handler has finished, so it gets its own wait; the loop
    // processes events, which lets a deletion queued to this thread take place.
    QTRY_VERIFY_WITH_TIMEOUT(destroyedOn.load() != nullptr, 30000);
    QCOMPARE(destroyedOn.load(), QThread::currentThread());
}

// The build's own gateway, without the developer override: a build made without
// CORVANE_GATEWAY_PROD_PUBLIC_KEY (the default) has no hosted service. The card's
// catalogue and the news then answer that at once, without a request and
// without a warning or an error in the log. A build with a key behaves as the
// cases above, which reach the fake gateway through the override; one made
// through the build setting is tst_gatewaykeyedbuild.
void tst_CatalogAndNews::buildWithoutGatewayKey()
{
    settingstest::SettingsFile settings;
    if (std::strlen(corvane::gatewayBuildConfig::prodPublicKeyBase64) > 0)
        QSKIP("this build was configured with a gateway key");
    // Three states in turn: no override gives no hosted service, the override gives one, and
    // switching it off leaves its stored values without effect. The second check shows that the
    // later errors come from the missing key and not from broken settings.
    QVERIFY(!GatewayController::environmentFor(settings.repo(), false).hasHostedService());
    useFake(settings);
    QVERIFY(GatewayController::environmentFor(settings.repo(), false).hasHostedService());
    settings.repo()->toggleDevGatewayEnv(false);

    // Created after the setup, so the log check at the end covers the controller calls.
    MessageCatcher catcher;
    ServicesCatalogController catalog(settings.repo());
    QJsonObject response{ { "before", true } };
    QCOMPARE(catalog.fillAvailableServices(response), ErrorCode::ApiServiceNotInThisBuild);
    QCOMPARE(response, QJsonObject({ { "before", true } }));

    SecureServersRepository servers(settings.store());
    // A gateway entry is needed here: without one the news would end early with NoError, as in
    // newsWithoutRequest(), and never reach the check for a hosted service.
    addServer(servers, gatewayEntry("corvane-free", "NL"));
    NewsController news(settings.repo(), &servers);
    const NewsController::Result result = waitFor(news.fetchNews());
    QCOMPARE(result.first, ErrorCode::ApiServiceNotInThisBuild);
    QVERIFY(result.second.isEmpty());

    // The fake is still running and its address is still in the settings, so a request sent by
    // mistake would be counted.
    QCOMPARE(m_gateway.requestCount(), 0);
    for (const MessageCatcher::Message &message : catcher.messages())
        QVERIFY2(message.type == QtInfoMsg || message.type == QtDebugMsg, qPrintable(message.text));
}

// Runs on a core application without a GUI; its event loop support is what the QTRY waits rely on.
QTEST_GUILESS_MAIN(tst_CatalogAndNews)
#include "tst_catalogandnews.moc"
