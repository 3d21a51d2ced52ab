#include "fakeapigateway.h"
#include "messagecatcher.h"
#include "settingstestsupport.h"

#include "configs/serverconfigutils.h"
#include "core/errorcode.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/newscontroller.h"
#include "gateway/servicescatalogcontroller.h"
#include "gateway/updatecontroller.h"
#include "settings/gatewaybuildconfig.h"
#include "settings/secureserversrepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using corvane::ErrorCode;
using corvane::GatewayEnvironment;

namespace {

constexpr int kWaitMs = 30000;

} // namespace

// A build configured with -DCORVANE_GATEWAY_PROD_PUBLIC_KEY (a key made for
// this test when it is built; see CMakeLists.txt). Its hosted service is
// there: the catalogue behind the hosted-service card, the news and the update
// check each send their request under the build's key, the fake gateway opens
// it with the matching private key, and nothing says that this build has no
// hosted service. Only the gateway's address is moved to the fake.
class tst_GatewayKeyedBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void buildKeyIsTheGatewayKey();
    void catalogueUsesTheKey();
    void newsUseTheKey();
    void updateCheckUsesTheKey();

private:
    void expectOpenedRequest(const QString &path);

    FakeApiGateway m_gateway;
    std::unique_ptr<settingstest::SettingsFile> m_settings;
    std::unique_ptr<MessageCatcher> m_messages;
};

void tst_GatewayKeyedBuild::initTestCase()
{
    settingstest::initTestEnvironment();
    QVERIFY2(m_gateway.startWithKey(QStringLiteral(KEYED_BUILD_PRIVATE_KEY)),
             qPrintable(m_gateway.errorString()));
}

void tst_GatewayKeyedBuild::cleanupTestCase()
{
    GatewayController::shutdown();
    m_gateway.stop();
}

// The build's own environment, as the repository gives it, with the fake's
// address in place of the configured one.
void tst_GatewayKeyedBuild::init()
{
    m_gateway.clearRoutes();
    m_gateway.clearRequests();
    m_settings = std::make_unique<settingstest::SettingsFile>();
    GatewayEnvironment environment = m_settings->repo()->gatewayEnvironment(false);
    environment.gatewayEndpoint = m_gateway.baseUrl() + "/";
    environment.s3PrimaryEndpoints.clear();
    environment.s3FallbackEndpoints.clear();
    GatewayController::setEnvironmentSourceForTesting([environment](bool) { return environment; });
    m_messages = std::make_unique<MessageCatcher>();
}

void tst_GatewayKeyedBuild::cleanup()
{
    if (m_messages) {
        for (const MessageCatcher::Message &message : m_messages->messages()) {
            QVERIFY2(!message.text.contains(QLatin1String("not connected to a hosted service")),
                     qPrintable(message.text));
        }
    }
    m_messages.reset();
    GatewayController::setEnvironmentSourceForTesting({});
    m_settings.reset();
}

void tst_GatewayKeyedBuild::expectOpenedRequest(const QString &path)
{
    const QList<FakeApiGateway::Request> requests = m_gateway.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().path, path);
    QVERIFY2(requests.first().error.isEmpty(), qPrintable(requests.first().error));
}

// The key reaches the environment as the PEM the gateway's key pair has;
// the rest is the build's configuration.
void tst_GatewayKeyedBuild::buildKeyIsTheGatewayKey()
{
    GatewayController::setEnvironmentSourceForTesting({});
    const GatewayEnvironment environment =
            GatewayController::environmentFor(m_settings->repo(), false);
    QCOMPARE(environment.publicKeyPem, m_gateway.publicKeyPem());
    QVERIFY(environment.publicKeyPem.startsWith("-----BEGIN PUBLIC KEY-----\n"));
    QVERIFY(environment.hasHostedService());
    QCOMPARE(environment.gatewayEndpoint,
             QString::fromUtf8(corvane::gatewayBuildConfig::prodGatewayEndpoint));
    QVERIFY(!environment.isDevEnvironment);
    // Test purchases go to the development gateway, which has no key here.
    QVERIFY(!GatewayController::environmentFor(m_settings->repo(), true).hasHostedService());
}

// What the hosted-service card asks for first.
void tst_GatewayKeyedBuild::catalogueUsesTheKey()
{
    m_gateway.setRoute("/v1/services",
                       FakeApiGateway::Reply::json(R"({"services":[{"service_type":"a"}]})"));
    ServicesCatalogController catalog(m_settings->repo());
    QJsonObject response;
    QCOMPARE(catalog.fillAvailableServices(response), ErrorCode::NoError);
    QCOMPARE(response.value("services").toArray().size(), 1);
    expectOpenedRequest(QStringLiteral("/v1/services"));
}

void tst_GatewayKeyedBuild::newsUseTheKey()
{
    SecureServersRepository servers(m_settings->store());
    const QJsonObject entry{ { "config_version", 2 },
                             { "name", "Gateway" },
                             { "hostName", "203.0.113.5" },
                             { "api_config",
                               QJsonObject{ { "service_type", "corvane-free" },
                                            { "service_protocol", "cwg" },
                                            { "user_country_code", "NL" } } } };
    QCOMPARE(
            servers.addServer(QString(), entry, serverConfigUtils::configTypeFromJson(entry)).error,
            corvane::ErrorCode::NoError);
    m_gateway.setRoute("/v1/news", FakeApiGateway::Reply::json(R"([{"id":"a","title":"One"}])"));

    NewsController news(m_settings->repo(), &servers);
    QFuture<NewsController::Result> future = news.fetchNews();
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), kWaitMs);
    QCOMPARE(future.result().first, ErrorCode::NoError);
    QCOMPARE(future.result().second.size(), 1);
    expectOpenedRequest(QStringLiteral("/v1/news"));
}

void tst_GatewayKeyedBuild::updateCheckUsesTheKey()
{
    m_gateway.setRoute(
            "/v1/app_update",
            FakeApiGateway::Reply::json(R"({"http_status":200,"update_available":true,)"
                                        R"("version":"999.0.0",)"
                                        R"("download_base_url":"https://dl.example/r"})"));
    QNetworkAccessManager manager;
    UpdateController controller(m_settings->repo(), &manager);
    controller.setCheckDelayForTesting(0);
    QSignalSpy found(&controller, &UpdateController::updateFound);
    QSignalSpy unavailable(&controller, &UpdateController::updateCheckUnavailable);
    QSignalSpy failed(&controller, &UpdateController::updateCheckFailed);
    controller.checkForUpdates();
    QVERIFY(found.wait(kWaitMs));
    QCOMPARE(controller.getVersion(), QStringLiteral("999.0.0"));
    QCOMPARE(unavailable.size(), 0);
    QCOMPARE(failed.size(), 0);
    expectOpenedRequest(QStringLiteral("/v1/app_update"));
}

QTEST_GUILESS_MAIN(tst_GatewayKeyedBuild)
#include "tst_gatewaykeyedbuild.moc"
