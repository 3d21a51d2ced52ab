/*
 * Sends one gateway request whose relay and gateway have different host names but the same
 * address, then checks what the privileged service was told to allow. main moves the process into
 * its namespaces, initTestCase starts the resolver, the fake gateway and the fake service, and the
 * test posts through a GatewayController. The evidence comes from three recorders: the service's
 * calls, the resolver's queries and the gateway's request count.
 */
#include "fakeapigateway.h"
#include "fakeprivilegedservice.h"
#include "gateway/gatewaycontroller.h"
#include "privateresolver.h"
#include "settingstestsupport.h"

#include "vpn/ipcclient.h"

#include <QTemporaryDir>
#include <QTest>

using corvane::ErrorCode;

// The strict kill switch with host names from a resolver of the test's own
// (dnsmasq in a private network and mount namespace): two names of one address
// send that address twice, the saved relay's first.
class tst_GatewayKillSwitchNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoNamesOfOneAddress();

private:
    privateresolver::Resolver m_resolver;
    bool m_resolverUp = false;
    FakeApiGateway m_gateway;
    QTemporaryDir m_socketDir;
    // Declared after m_socketDir and so destroyed before it, while the directory holding its
    // socket path still exists.
    std::unique_ptr<FakePrivilegedService> m_service;
};

void tst_GatewayKillSwitchNames::initTestCase()
{
    settingstest::initTestEnvironment();
    // The result is kept instead of checked here, because the test hands it to
    // REQUIRE_PRIVATE_RESOLVER before doing anything else.
    m_resolverUp = m_resolver.start({ "127.0.0.1 relay.test", "127.0.0.1 gateway.test" });
    QVERIFY2(m_gateway.start(), qPrintable(m_gateway.errorString()));
    QVERIFY(m_socketDir.isValid());
    // IpcClient and the fake service get the same path, so the controller's calls land in the
    // fake.
    IpcClient::setServiceSocketPathForTesting(m_socketDir.filePath("ipc"));
    m_service = std::make_unique<FakePrivilegedService>(m_socketDir.filePath("ipc"));
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
}

void tst_GatewayKillSwitchNames::twoNamesOfOneAddress()
{
    REQUIRE_PRIVATE_RESOLVER(m_resolverUp, m_resolver);
    settingstest::SettingsFile settings;
    // A saved relay that is no longer there: the request falls back to the gateway.
    settings.repo()->writeGatewayProxyUrls(
            "cgw_state", R"({"version":1,"working_proxy":"http://relay.test:9/relay/"})");
    settings.repo()->setDevGatewayConfig(
            QStringLiteral("http://gateway.test:%1/").arg(m_gateway.port()), QString(),
            QString::fromLatin1(m_gateway.publicKeyPem().toBase64()));
    // Switched on before environmentFor is called below, so that the environment is read with the
    // development gateway's settings in place.
    settings.repo()->toggleDevGatewayEnv(true);
    GatewayController controller(GatewayController::environmentFor(settings.repo(), false), 6000,
                                 true, settings.repo());
    QByteArray reply;
    QCOMPARE(controller.post("%1v1/config", { { "cli_name", "VadevodIVE" } }, reply),
             ErrorCode::NoError);
    QCOMPARE(m_service->callNames(), QStringList{ "addKillSwitchAllowedRange" });
    QCOMPARE(m_service->calls().first().args.first().toStringList(),
             (QStringList{ "127.0.0.1", "127.0.0.1" }));
    QVERIFY(m_resolver.ipv4Queries("relay.test") >= 1);
    QVERIFY(m_resolver.ipv4Queries("gateway.test") >= 1);
    // The relay is on port 9, not the gateway's port, so the one request counted is the fallback.
    QCOMPARE(m_gateway.requestCount(), 1);
}

int main(int argc, char **argv)
{
    privateresolver::reexecInNamespaces(argc, argv);
    QCoreApplication app(argc, argv);
    tst_GatewayKillSwitchNames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gatewaykillswitchnames.moc"
