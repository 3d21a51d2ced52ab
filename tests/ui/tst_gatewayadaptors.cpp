/*
 * Drives the adaptors that sit between the gateway back ends and the UI models. A test typically
 * scripts a reply on the shared fake gateway, builds its own settings, back end, model and adaptor
 * on the stack, calls the adaptor, then checks the emitted signals, the model and the requests
 * that arrived. For a request to reach the fake, the settings must first be pointed at it, and for
 * news a gateway server entry must be stored as well. The catalogue call returns with its result,
 * while news and update answers come through the event loop, so those tests wait on signal spies.
 * Besides the gateway, the news observer is state that outlives a test, so both are reset around
 * every test.
 */
#include "fakeapigateway.h"
#include "guithreadprobe.h"
#include "settingstestsupport.h"

#include "app/ui/apinewsuicontroller.h"
#include "app/ui/servicescataloguicontroller.h"
#include "app/ui/updateuicontroller.h"
#include "configs/serverconfigutils.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/newscontroller.h"
#include "gateway/servicescatalogcontroller.h"
#include "gateway/updatecontroller.h"
#include "models/apiservicesmodel.h"
#include "models/newsmodel.h"
#include "settings/secureserversrepository.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

using corvane::ErrorCode;

namespace {

// An upper bound and not an expected duration: the waits end as soon as their signal or condition
// arrives, so a large value costs time in a failing run only.
constexpr int kWaitMs = 30000;
// Long enough that a call which waited for the answer would be plain.
constexpr int kSlowGatewayMs = 5000;

// Ends the whole run through qFatal when the file cannot be opened. QVERIFY is no option here,
// since it leaves with a plain return and this function has to return a value.
QByteArray fixtureText(const char *name)
{
    // The path hangs on the environment variable. If that is unset the prefix is empty and the
    // path begins at /../models, so the open below is what catches it.
    QFile file(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") +
               QStringLiteral("/../models/fixtures/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", name);
    return file.readAll();
}

// A server entry with just enough in api_config to count as a gateway service. Without such an
// entry the news back end sends no request, as newsWithoutGatewayService checks.
QJsonObject gatewayEntry(const QString &serviceType)
{
    return QJsonObject{ { "config_version", 2 },
                        { "name", "Gateway" },
                        { "hostName", "203.0.113.5" },
                        { "api_config",
                          QJsonObject{ { "service_type", serviceType },
                                       { "service_protocol", "cwg" },
                                       { "user_country_code", "NL" } } } };
}

// Ids get rising dates in list order, so the last id is the newest: { "a", "b" } puts a on
// 2026-03-01 and b on 2026-03-02.
QByteArray newsReply(const QStringList &ids)
{
    QJsonArray news;
    // The day lands behind a fixed 0 in the timestamp, so the dates are valid for up to nine ids;
    // a tenth would give 2026-03-010.
    int day = 1;
    for (const QString &id : ids)
        news.append(
                QJsonObject{ { "id", id },
                             { "title", "Title " + id },
                             { "content", "Text" },
                             { "timestamp", QStringLiteral("2026-03-0%1T10:00:00Z").arg(day++) } });
    return QJsonDocument(QJsonObject{ { "news", news } }).toJson(QJsonDocument::Compact);
}

// Keeps the row order of the model, so comparing the result checks the sorting as well as the
// contents.
QStringList newsIds(const NewsModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, 0).data(NewsModel::IdRole).toString());
    return ids;
}

} // namespace

// The catalogue, news and update adaptors over their real back ends, which
// talk to the fake API gateway on loopback.
class tst_GatewayAdaptors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows these four by name: the first two run once around the whole class, the other
    // two around every test function and, for a data-driven one, around every row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void catalogueFillsModel();
    // Not a test itself: Qt Test calls it to build a table, then runs the slot without the _data
    // suffix once per row.
    void catalogueErrors_data();
    void catalogueErrors();
    void catalogueEmptyServiceList();
    void catalogueKeepsWindowLive();

    void newsWithoutController();
    void newsWithoutGatewayService();
    void newsFillModel();
    void newsErrorKeepsList_data();
    void newsErrorKeepsList();
    void newsDoesNotBlock();
    void newsOverlapping();
    void newsAfterControllerDeleted();

    void updateWithoutController();
    void updateRelaysOffer();
    void updateRelaysNotFoundAndFailure();
    void updateReleaseInfoText_data();
    void updateReleaseInfoText();
    void updateActions();

private:
    // Plain members and not slots, so Qt Test does not run them as tests.
    void useFake(settingstest::SettingsFile &settings);
    void storeGatewayService(SecureServersRepository &servers);

    // One server for the whole run. Because init() clears it, tests can compare request counts
    // with absolute numbers such as 1.
    FakeApiGateway m_gateway;
};

void tst_GatewayAdaptors::initTestCase()
{
    settingstest::initTestEnvironment();
    // The release text holds a localised month name, and the tests expect "3 Mar" and "24 Nov".
    // Without a fixed default locale the result would depend on the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A failure here makes Qt Test skip the test functions, which could not do their work without
    // the server.
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
}

void tst_GatewayAdaptors::cleanupTestCase()
{
    // The client side goes down first, while the fake server is still up.
    GatewayController::shutdown();
    m_gateway.stop();
}

// A route left behind would answer the next test with the wrong reply, and old requests would let
// a wait for the first request succeed too early.
void tst_GatewayAdaptors::init()
{
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
}

void tst_GatewayAdaptors::cleanup()
{
    // The observer set in newsAfterControllerDeleted refers to a local variable of that test. Left
    // in place, it would be called by a later news test and write to a dead stack frame. Resetting
    // it here also covers a test that failed half way.
    NewsController::setControllerObserverForTesting({});
}

// The developer gateway of the settings, pointed at the fake.
void tst_GatewayAdaptors::useFake(settingstest::SettingsFile &settings)
{
    // The PEM text is base64-encoded as a whole, which turns its several lines into a single one.
    settings.repo()->setDevGatewayConfig(m_gateway.baseUrl() + "/", QString(),
                                         QString::fromLatin1(m_gateway.publicKeyPem().toBase64()));
    settings.repo()->toggleDevGatewayEnv(true);
}

// The checks in here return from this helper only. If one fails, the test is marked as failed but
// the calling test still runs on.
void tst_GatewayAdaptors::storeGatewayService(SecureServersRepository &servers)
{
    const QJsonObject entry = gatewayEntry("corvane-premium");
    // The type is worked out from the entry itself, so the two arguments cannot disagree.
    QCOMPARE(
            servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry)).error,
            corvane::ErrorCode::NoError);
    QCOMPARE(servers.serversCount(), 1);
}

void tst_GatewayAdaptors::catalogueFillsModel()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    m_gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(fixtureText("services.json")));

    ServicesCatalogController backEnd(settings.repo());
    ApiServicesModel model;
    // Three empty placeholders, as many as the fixture has services, with the last one selected.
    // Index 2 stays valid after the fill, so ending on the first service shows that the selection
    // was really moved.
    model.updateModel(QJsonObject{
            { "services", QJsonArray{ QJsonObject(), QJsonObject(), QJsonObject() } } });
    model.setServiceIndex(2);
    ServicesCatalogUiController adaptor(&backEnd, &model);
    QSignalSpy errors(&adaptor, &ServicesCatalogUiController::errorOccurred);
    // Created after setServiceIndex(2), so that change is not counted.
    QSignalSpy selection(&model, &ApiServicesModel::serviceSelectionChanged);

    // The call comes back with the model already filled, so the checks below need no wait.
    QVERIFY(adaptor.fillAvailableServices());
    QCOMPARE(errors.count(), 0);
    QCOMPARE(m_gateway.requestCount(), 1);
    QCOMPARE(m_gateway.requests().last().path, QString("/v1/services"));
    QCOMPARE(model.rowCount(), 3);
    // The first service is selected even where the old selection still fits,
    // and the readers of the selection are told.
    QVERIFY(selection.count() >= 1);
    // The values from here on belong to the first service in services.json and have to change
    // along with that fixture.
    QCOMPARE(adaptor.getSelectedServiceType(), "corvane-premium");
    QCOMPARE(adaptor.getSelectedServiceName(), "Premium");
    QCOMPARE(adaptor.getSelectedServiceProtocol(), "cwg");
    QCOMPARE(adaptor.getCountryCode(), "de");
    QCOMPARE(adaptor.getStoreEndpoint(), "https://store.example.invalid");
    QCOMPARE(adaptor.getSelectedServiceInfo().value("region").toString(), "world");
    QCOMPARE(adaptor.getSelectedServiceCountries().size(), 40);
    QCOMPARE(adaptor.getSelectedServiceData("price").toString(), "from $4.17");
    // An unknown role name gives an invalid variant and not some default value.
    QVERIFY(!adaptor.getSelectedServiceData("no such role").isValid());
}

void tst_GatewayAdaptors::catalogueErrors_data()
{
    QTest::addColumn<QByteArray>("reply");
    // The enum must be known to the meta-type system, both for this column and for reading it back
    // out of the recorded signal.
    QTest::addColumn<ErrorCode>("code");

    // Well-formed JSON without a services key counts as a failure, unlike the present but empty
    // list in catalogueEmptyServiceList. In the other two rows the status is a field of the JSON
    // body, and the error code follows from it.
    QTest::newRow("no services in the reply")
            << QByteArray(R"({"items":[]})") << ErrorCode::ApiServicesMissingError;
    QTest::newRow("gateway 404") << QByteArray(R"({"http_status":404})")
                                 << ErrorCode::ApiNotFoundError;
    QTest::newRow("rate limit") << QByteArray(R"({"http_status":429})")
                                << ErrorCode::ApiRateLimitError;
}

// A failure is reported once and leaves the list and its selection as they
// were.
void tst_GatewayAdaptors::catalogueErrors()
{
    QFETCH(QByteArray, reply);
    QFETCH(ErrorCode, code);

    settingstest::SettingsFile settings;
    useFake(settings);
    m_gateway.setRoute("/v1/services", FakeApiGateway::Reply::json(reply));

    ServicesCatalogController backEnd(settings.repo());
    ApiServicesModel model;
    // Fills the model directly, without the gateway, so the failing call below is the first one
    // the adaptor makes.
    model.updateModel(QJsonDocument::fromJson(fixtureText("services.json")).object());
    // Row 1 on purpose: a successful fill selects row 0, so a selection that is still
    // "corvane-free" afterwards cannot come from a refill.
    model.setServiceIndex(1);
    ServicesCatalogUiController adaptor(&backEnd, &model);
    QSignalSpy errors(&adaptor, &ServicesCatalogUiController::errorOccurred);
    // Watches from after the model's own fill. Zero resets shows that the list was left alone and
    // not replaced by equal rows.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    QVERIFY(!adaptor.fillAvailableServices());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).value<ErrorCode>(), code);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(adaptor.getSelectedServiceType(), "corvane-free");
}

// The catalogue model reads a reply without a service list as one service
// described by the reply itself; the adaptor passes that on and selects it.
void tst_GatewayAdaptors::catalogueEmptyServiceList()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    m_gateway.setRoute("/v1/services",
                       FakeApiGateway::Reply::json(R"({"user_country_code":"nl","services":[]})"));

    ServicesCatalogController backEnd(settings.repo());
    ApiServicesModel model;
    ServicesCatalogUiController adaptor(&backEnd, &model);
    QSignalSpy errors(&adaptor, &ServicesCatalogUiController::errorOccurred);

    QVERIFY(adaptor.fillAvailableServices());
    QCOMPARE(errors.count(), 0);
    // The single row stands for the reply object: it has no service type or name, so both getters
    // give an empty string, while the country code "nl" is found at the top level of the reply.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(adaptor.getSelectedServiceType(), QString());
    QCOMPARE(adaptor.getSelectedServiceName(), QString());
    QCOMPARE(adaptor.getCountryCode(), "nl");
}

// The catalogue call blocks its caller in a nested loop; timers, and so the
// window's drawing, still run.
void tst_GatewayAdaptors::catalogueKeepsWindowLive()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    m_gateway.setRoute(
            "/v1/services",
            FakeApiGateway::Reply::json(fixtureText("services.json")).withDelay(kSlowGatewayMs));

    ServicesCatalogController backEnd(settings.repo());
    ApiServicesModel model;
    ServicesCatalogUiController adaptor(&backEnd, &model);

    // Must be running before the call, as its ticks during the call can be served only by the
    // nested loop.
    GuiThreadProbe probe;
    probe.start();
    QElapsedTimer call;
    call.start();
    const bool filled = adaptor.fillAvailableServices();
    const qint64 callMs = call.elapsed();
    probe.stop();

    // Printed ahead of the checks, so the figures are in the log even when one of them fails.
    qInfo("catalogue call %lld ms, worst GUI-thread timer lateness %lld ms over %d ticks", callMs,
          probe.worstLatenessMs(), probe.ticks());
    QVERIFY(filled);
    // Guards the measurement: with the 500 ms allowance the call must last at least 4500 ms. A
    // call that ended early would say nothing about the window during a long wait.
    QVERIFY2(callMs >= kSlowGatewayMs - 500, "the call returned before the gateway answered");
    QVERIFY2(probe.report(QLatin1String(QTest::currentTestFunction())),
             "the window froze (figures above)");
    QCOMPARE(model.rowCount(), 3);
}

void tst_GatewayAdaptors::newsWithoutController()
{
    settingstest::SettingsFile settings;
    NewsModel model(settings.repo());
    // A null back end is accepted, and a fetch then reports neither a result nor an error.
    ApiNewsUiController adaptor(&model, nullptr);
    QSignalSpy finished(&adaptor, &ApiNewsUiController::fetchNewsFinished);
    QSignalSpy errors(&adaptor, &ApiNewsUiController::errorOccurred);

    adaptor.fetchNews(true);
    // Gives queued signals a chance to arrive before their absence is checked.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(m_gateway.requestCount(), 0);
}

// Nothing to ask: an empty list, still reported as finished.
void tst_GatewayAdaptors::newsWithoutGatewayService()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    NewsController backEnd(settings.repo(), &servers);
    NewsModel model(settings.repo());
    ApiNewsUiController adaptor(&model, &backEnd);
    QSignalSpy finished(&adaptor, &ApiNewsUiController::fetchNewsFinished);
    QSignalSpy errors(&adaptor, &ApiNewsUiController::errorOccurred);

    adaptor.fetchNews(false);
    // With no request to make, the signal may already come during fetchNews(). wait() looks for a
    // further emission and would time out in that case, so the count is tested first.
    QVERIFY(finished.count() == 1 || finished.wait(kWaitMs));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(m_gateway.requestCount(), 0);
}

void tst_GatewayAdaptors::newsFillModel()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    // Has to come before the fetch, or there is no service to ask about and no request is sent.
    storeGatewayService(servers);
    m_gateway.setRoute("/v1/news", FakeApiGateway::Reply::json(newsReply({ "a", "b" })));

    NewsController backEnd(settings.repo(), &servers);
    NewsModel model(settings.repo());
    ApiNewsUiController adaptor(&model, &backEnd);
    QSignalSpy finished(&adaptor, &ApiNewsUiController::fetchNewsFinished);
    QSignalSpy errors(&adaptor, &ApiNewsUiController::errorOccurred);

    adaptor.fetchNews(true);
    // With a real request the answer needs the event loop, which wait() runs, so the signal falls
    // inside the wait.
    QVERIFY(finished.wait(kWaitMs));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(m_gateway.requests().last().path, QString("/v1/news"));
    // Newest first.
    QCOMPARE(newsIds(model), (QStringList{ "b", "a" }));
}

void tst_GatewayAdaptors::newsErrorKeepsList_data()
{
    // The flag does not decide whether an error is reported. Both rows expect one errorOccurred,
    // with the flag passed through as its second argument.
    QTest::addColumn<bool>("showError");
    QTest::newRow("shown") << true;
    QTest::newRow("quiet") << false;
}

void tst_GatewayAdaptors::newsErrorKeepsList()
{
    QFETCH(bool, showError);

    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    storeGatewayService(servers);
    NewsController backEnd(settings.repo(), &servers);
    NewsModel model(settings.repo());
    ApiNewsUiController adaptor(&model, &backEnd);
    QSignalSpy finished(&adaptor, &ApiNewsUiController::fetchNewsFinished);
    QSignalSpy errors(&adaptor, &ApiNewsUiController::errorOccurred);

    m_gateway.setRoute("/v1/news", FakeApiGateway::Reply::json(newsReply({ "a" })));
    adaptor.fetchNews(showError);
    QVERIFY(finished.wait(kWaitMs));

    // Swapped after the first fetch has finished, so the error can only meet the second one.
    m_gateway.setRoute("/v1/news", FakeApiGateway::Reply::json(R"({"http_status":429})"));
    // Created after the first fill, so the reset that brought in "a" is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    adaptor.fetchNews(showError);
    QVERIFY(errors.wait(kWaitMs));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).value<ErrorCode>(), ErrorCode::ApiRateLimitError);
    QCOMPARE(errors.first().at(1).toBool(), showError);
    // This one is from the first fetch: a failed fetch emits errorOccurred instead of
    // fetchNewsFinished, not both.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(newsIds(model), QStringList{ "a" });
}

// The call returns at once; the answer comes later through the event loop.
void tst_GatewayAdaptors::newsDoesNotBlock()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    storeGatewayService(servers);
    m_gateway.setRoute("/v1/news",
                       FakeApiGateway::Reply::json(newsReply({ "a" })).withDelay(kSlowGatewayMs));
    NewsController backEnd(settings.repo(), &servers);
    NewsModel model(settings.repo());
    ApiNewsUiController adaptor(&model, &backEnd);
    QSignalSpy finished(&adaptor, &ApiNewsUiController::fetchNewsFinished);

    QElapsedTimer call;
    call.start();
    adaptor.fetchNews(false);
    const qint64 callMs = call.elapsed();
    // The limit is 2500 ms, which leaves room for a slow machine, while a call that waited for the
    // answer would need about 5000.
    QVERIFY2(callMs < kSlowGatewayMs / 2, qPrintable(QString::number(callMs)));
    QCOMPARE(finished.count(), 0);
    // The gateway's own delay is added to the usual limit, 35000 ms in all.
    QVERIFY(finished.wait(kWaitMs + kSlowGatewayMs));
    QCOMPARE(newsIds(model), QStringList{ "a" });
}

// Two requests in flight: each completes, and the one that finishes last
// leaves its list.
void tst_GatewayAdaptors::newsOverlapping()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    storeGatewayService(servers);
    NewsController backEnd(settings.repo(), &servers);
    NewsModel model(settings.repo());
    ApiNewsUiController adaptor(&model, &backEnd);
    QSignalSpy finished(&adaptor, &ApiNewsUiController::fetchNewsFinished);

    m_gateway.setRoute("/v1/news",
                       FakeApiGateway::Reply::json(newsReply({ "slow" })).withDelay(1500));
    adaptor.fetchNews(false);
    // The first request must have reached the server before the route changes, or it could be
    // answered with "fast" too.
    QTRY_COMPARE_WITH_TIMEOUT(m_gateway.requestCount(), 1, kWaitMs);
    m_gateway.setRoute("/v1/news", FakeApiGateway::Reply::json(newsReply({ "fast" })));
    adaptor.fetchNews(false);

    // Ends at the first completion, which is the undelayed second request overtaking the one held
    // for 1500 ms.
    QVERIFY(finished.wait(kWaitMs));
    QCOMPARE(newsIds(model), QStringList{ "fast" });
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, kWaitMs);
    // The older request replaces the newer list: answers are applied in order of arrival, not in
    // order of asking.
    QCOMPARE(newsIds(model), QStringList{ "slow" });
}

// An answer that arrives after the adaptor was deleted touches neither the
// adaptor nor the model (AddressSanitizer would report a use of the freed
// adaptor).
void tst_GatewayAdaptors::newsAfterControllerDeleted()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    SecureServersRepository servers(settings.store());
    storeGatewayService(servers);
    m_gateway.setRoute("/v1/news",
                       FakeApiGateway::Reply::json(newsReply({ "late" })).withDelay(1000));

    // Atomic because the direct connection below runs its lambda in whichever thread destroys the
    // controller.
    std::atomic<bool> requestDone{ false };
    // Installed before the fetch, so that it sees the gateway controller made for this request.
    NewsController::setControllerObserverForTesting([&](GatewayController *controller) {
        // The gateway controller goes once the news continuation has run.
        QObject::connect(
                controller, &QObject::destroyed, controller, [&] { requestDone = true; },
                Qt::DirectConnection);
    });

    NewsController backEnd(settings.repo(), &servers);
    NewsModel model(settings.repo());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // On the heap, so that it can be deleted while its request is still in flight.
    auto *adaptor = new ApiNewsUiController(&model, &backEnd);
    int reported = 0;
    connect(adaptor, &ApiNewsUiController::fetchNewsFinished, this, [&] { ++reported; });
    connect(adaptor, &ApiNewsUiController::errorOccurred, this, [&] { ++reported; });

    adaptor->fetchNews(true);
    // Makes sure the request is out before the adaptor goes; the 1000 ms delay then keeps the
    // answer pending past the delete.
    QTRY_COMPARE_WITH_TIMEOUT(m_gateway.requestCount(), 1, kWaitMs);
    delete adaptor;

    // Waits for the real end of the request and not for a fixed time. Otherwise the zero counts
    // below could simply mean that the answer had not arrived yet.
    QTRY_VERIFY_WITH_TIMEOUT(requestDone.load(), kWaitMs);
    // Queued deliveries of the finished future run here, if any were left.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(reported, 0);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.rowCount(), 0);
}

void tst_GatewayAdaptors::updateWithoutController()
{
    // Null is accepted here too: the getters checked below fall back to empty, 0 or false.
    UpdateUiController adaptor(nullptr);
    QCOMPARE(adaptor.version(), QString());
    QCOMPARE(adaptor.releaseInfoText(), QString());
    QCOMPARE(adaptor.description(), QString());
    QVERIFY(adaptor.tags().isEmpty());
    QVERIFY(adaptor.newFeatures().isEmpty());
    QVERIFY(adaptor.improvements().isEmpty());
    QVERIFY(adaptor.bugFixes().isEmpty());
    QCOMPARE(adaptor.updateState(), 0);
    QCOMPARE(adaptor.isStoreUpdate(), false);
    QCOMPARE(adaptor.isCheckRunning(), false);
    // The actions have nothing to act on and do nothing.
    adaptor.checkForUpdates();
    adaptor.update();
    adaptor.retry();
    adaptor.install();
    QCOMPARE(adaptor.isCheckRunning(), false);
}

void tst_GatewayAdaptors::updateRelaysOffer()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    // Declared before the back end, which holds a pointer to it, so it is destroyed after the back
    // end. The other update tests keep the same order.
    QNetworkAccessManager manager;
    UpdateController backEnd(settings.repo(), &manager);
    backEnd.setCheckDelayForTesting(0);
    UpdateUiController adaptor(&backEnd);
    QSignalSpy found(&adaptor, &UpdateUiController::updateFound);
    QSignalSpy running(&adaptor, &UpdateUiController::isCheckRunningChanged);

    m_gateway.setRoute("/v1/app_update",
                       FakeApiGateway::Reply::json(R"({
        "update_available":true,"version":"5.2.0","release_date":"2026-03-03",
        "description":"Faster start","tags":["stable"],"new_features":["One","Two"],
        "improvements":["Better"],"bug_fixes":["Fixed"],
        "download_base_url":"https://downloads.example.invalid/"})")
                               .withDelay(300));
    adaptor.checkForUpdates();
    // The check runs on its own; the call does not wait for it.
    QCOMPARE(adaptor.isCheckRunning(), true);
    // One change for the start, reported during the call itself; the second, counted further down,
    // marks the end of the check.
    QCOMPARE(running.count(), 1);
    QCOMPARE(found.count(), 0);

    QVERIFY(found.wait(kWaitMs));
    QCOMPARE(found.count(), 1);
    QCOMPARE(running.count(), 2);
    QCOMPARE(adaptor.isCheckRunning(), false);
    QCOMPARE(adaptor.version(), "5.2.0");
    // Worked from the reply: 2026-03-03 becomes "3 Mar", without a leading zero, then a middle dot
    // and the version.
    QCOMPARE(adaptor.releaseInfoText(), QString::fromUtf8("3 Mar \u00B7 5.2.0"));
    QCOMPARE(adaptor.description(), "Faster start");
    QCOMPARE(adaptor.tags(), QStringList{ "stable" });
    QCOMPARE(adaptor.newFeatures(), (QStringList{ "One", "Two" }));
    QCOMPARE(adaptor.improvements(), QStringList{ "Better" });
    QCOMPARE(adaptor.bugFixes(), QStringList{ "Fixed" });
    // Finding an offer does not start a download.
    QCOMPARE(adaptor.updateState(), int(UpdateState::State::Idle));
    QCOMPARE(adaptor.isStoreUpdate(), false);
    // QML reads the same values through the properties.
    QCOMPARE(adaptor.property("version").toString(), "5.2.0");
    // property() looks the name up at run time, so a missing property would show up here as an
    // empty list and not as a build error.
    QCOMPARE(adaptor.property("newFeatures").toStringList(), (QStringList{ "One", "Two" }));
}

void tst_GatewayAdaptors::updateRelaysNotFoundAndFailure()
{
    settingstest::SettingsFile settings;
    useFake(settings);
    QNetworkAccessManager manager;
    UpdateController backEnd(settings.repo(), &manager);
    backEnd.setCheckDelayForTesting(0);
    UpdateUiController adaptor(&backEnd);
    QSignalSpy found(&adaptor, &UpdateUiController::updateFound);
    QSignalSpy notFound(&adaptor, &UpdateUiController::updateNotFound);
    QSignalSpy failed(&adaptor, &UpdateUiController::updateCheckFailed);

    m_gateway.setRoute("/v1/app_update",
                       FakeApiGateway::Reply::json(R"({"update_available":false})"));
    adaptor.checkForUpdates();
    QVERIFY(notFound.wait(kWaitMs));

    // Changed once the first result is in. The same adaptor is then used again, which also shows
    // that a finished check does not block the next one.
    m_gateway.setRoute("/v1/app_update", FakeApiGateway::Reply::json(R"({"http_status":500})"));
    adaptor.checkForUpdates();
    QVERIFY(failed.wait(kWaitMs));

    // Counted after both checks, so a check that raised the other's signal as well would show.
    QCOMPARE(notFound.count(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(found.count(), 0);
    QCOMPARE(adaptor.isCheckRunning(), false);
}

void tst_GatewayAdaptors::updateReleaseInfoText_data()
{
    QTest::addColumn<QString>("releaseDate");
    QTest::addColumn<QString>("text");
    QTest::newRow("ISO date") << "2026-03-03" << QString::fromUtf8("3 Mar \u00B7 5.2.0");
    QTest::newRow("two-digit day") << "2026-11-24" << QString::fromUtf8("24 Nov \u00B7 5.2.0");
    QTest::newRow("empty") << ""
                           << "5.2.0";
    // A date that cannot be read drops out together with its separator, leaving the bare version.
    QTest::newRow("not ISO") << "03.03.2026"
                             << "5.2.0";
    // The form is right but the day does not exist, so matching the pattern alone is not enough.
    QTest::newRow("no such day") << "2026-02-30"
                                 << "5.2.0";
}

void tst_GatewayAdaptors::updateReleaseInfoText()
{
    QFETCH(QString, releaseDate);
    QFETCH(QString, text);

    settingstest::SettingsFile settings;
    useFake(settings);
    QNetworkAccessManager manager;
    UpdateController backEnd(settings.repo(), &manager);
    backEnd.setCheckDelayForTesting(0);
    UpdateUiController adaptor(&backEnd);
    QSignalSpy found(&adaptor, &UpdateUiController::updateFound);

    m_gateway.setRoute("/v1/app_update",
                       FakeApiGateway::Reply::json(
                               QJsonDocument(QJsonObject{ { "update_available", true },
                                                          { "version", "5.2.0" },
                                                          { "release_date", releaseDate } })
                                       .toJson()));
    adaptor.checkForUpdates();
    // The offer is announced whatever the date looks like; a bad date affects the text only.
    QVERIFY(found.wait(kWaitMs));
    QCOMPARE(adaptor.releaseInfoText(), text);
}

// update() and retry() start the same download; this build has no update key
// here, so it ends in the download error, which the adaptor relays.
void tst_GatewayAdaptors::updateActions()
{
    settingstest::SettingsFile settings;
    QNetworkAccessManager manager;
    UpdateController backEnd(settings.repo(), &manager);
    backEnd.setUpdatePublicKeyForTesting(QByteArray());
    UpdateUiController adaptor(&backEnd);
    QSignalSpy state(&adaptor, &UpdateUiController::updateStateChanged);

    adaptor.update();
    // Polls the state instead of waiting for one signal, since the change may come during the call
    // or later, and other states may come first.
    QTRY_COMPARE_WITH_TIMEOUT(adaptor.updateState(), int(UpdateState::State::DownloadError),
                              kWaitMs);
    QVERIFY(state.count() >= 1);

    // Puts the state back, so that the second download error must come from retry() and is not
    // left over from update().
    backEnd.setUpdateState(UpdateState::State::Idle);
    QCOMPARE(adaptor.updateState(), int(UpdateState::State::Idle));
    // Done after the reset to Idle, which may itself be recorded as a change.
    state.clear();
    adaptor.retry();
    QTRY_COMPARE_WITH_TIMEOUT(adaptor.updateState(), int(UpdateState::State::DownloadError),
                              kWaitMs);
    QVERIFY(state.count() >= 1);

    // Nothing is ready to install: the state stays.
    state.clear();
    adaptor.install();
    QCOMPARE(adaptor.updateState(), int(UpdateState::State::DownloadError));
    QCOMPARE(state.count(), 0);
}

// Supplies main() with the application object that the timers, signals and waits above rely on. As
// the class is declared in a .cpp file, its moc output has to be included below for it to link.
QTEST_MAIN(tst_GatewayAdaptors)
#include "tst_gatewayadaptors.moc"
