// The connection controller: the pre-check, the VPN configuration of every
// kind of server, the WireGuard-family normalisation, the refusal of
// containers without configurator, payloads sent before the request, and the
// service check that asks the service itself.
#include "configs/configuratorbase.h"
#include "core/containerutils.h"
#include "core/protocolutils.h"
#include "core/secureqsettings.h"
#include "core/utils.h"
#include "fakeprivilegedservice.h"
#include "messagecatcher.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "socatpeer.h"
#include "vpn/connectioncontroller.h"
#include "vpn/ipcclient.h"
#include "vpn/vpnconnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::Proto;
using serverConfigUtils::ConfigType;

namespace {

// The base behaviour only: DNS placeholders filled, nothing else.
class PassThroughConfigurator : public ConfiguratorBase
{
public:
    using ConfiguratorBase::ConfiguratorBase;
    // Reports an error and an empty result, so a test that ends up creating a configuration cannot
    // pass for one that used a stored one. The VPN entries opened successfully here bring their
    // client part along in last_config.
    corvane::ProtocolConfig createConfig(const corvane::ServerCredentials &, DockerContainer,
                                         const corvane::ContainerConfig &,
                                         const corvane::DnsSettings &, ErrorCode &error) override
    {
        error = ErrorCode::NotImplementedError;
        return {};
    }
};

// Registration is a static call on ConfiguratorBase and not tied to a controller, so doing it once
// in initTestCase serves all tests.
void registerPassThrough(Proto proto)
{
    ConfiguratorBase::registerConfigurator(proto, [](SshSession *session) {
        // A new configurator is made on each call of the factory and ownership passes to the
        // caller; the session is merely handed through.
        return std::make_unique<PassThroughConfigurator>(session);
    });
}

// Needed because last_config holds JSON as text inside a string, not as a nested object. The
// failure messages below use it too.
QString text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// One stored container: its protocol object with an issued client part.
QJsonObject containerEntry(DockerContainer container, const QJsonObject &client,
                           bool thirdParty = false)
{
    const QString name = corvane::ContainerUtils::containerToString(container);
    const QString key = corvane::ProtocolUtils::protoToString(
            corvane::ContainerUtils::defaultProtocol(container));
    QJsonObject protocol{ { "port", "51820" } };
    // An empty client leaves last_config out, which is how the Dns container is built in
    // configurationPerKind_data.
    if (!client.isEmpty())
        protocol.insert("last_config", text(client));
    if (thirdParty)
        protocol.insert("isThirdPartyConfig", true);
    QJsonObject entry{ { "container", name } };
    // A container whose default protocol has no name keeps just its "container" key, and the
    // client passed in is then dropped.
    if (!key.isEmpty())
        entry.insert(key, protocol);
    return entry;
}

// The two DNS placeholders must be filled by the time the configuration is sent;
// configurationPerKind compares the resulting text. The same client serves OpenVpn and Xray
// entries as well, since the pass-through configurator does not depend on the format.
const QJsonObject wireGuardClient{ { "config",
                                     "[Interface]\nDNS = $PRIMARY_DNS, $SECONDARY_DNS\n" },
                                   { "hostName", "203.0.113.30" },
                                   { "port", 51820 },
                                   { "client_ip", "10.8.1.2" } };

// Builds the entry from which native and gateway are derived. Whether it counts as an admin's or a
// user's depends on the kind passed to add as well, so the admin argument and the ConfigType in a
// row have to agree.
QJsonObject selfHosted(DockerContainer container, bool admin = true,
                       const QJsonObject &client = wireGuardClient)
{
    QJsonObject entry{ { "hostName", "203.0.113.30" },
                       { "description", "Home server" },
                       { "defaultContainer",
                         corvane::ContainerUtils::containerToString(container) } };
    QJsonArray containers;
    // For None the array stays empty but the key is still inserted, so the entry reads as a server
    // with nothing installed.
    if (container != DockerContainer::None)
        containers.append(containerEntry(container, client));
    entry.insert("containers", containers);
    // The credentials are what sets an admin entry apart; without them the entry holds just the
    // issued client part.
    if (admin) {
        entry.insert("userName", "root");
        entry.insert("password", "secret");
        entry.insert("port", 22);
    }
    return entry;
}

QJsonObject native(DockerContainer container)
{
    // Starts from an entry without credentials, then replaces its containers. QJsonObject::insert
    // overwrites an existing key, so the container built by selfHosted does not remain beside the
    // one marked as third-party.
    QJsonObject entry = selfHosted(container, false);
    QJsonArray containers;
    if (container != DockerContainer::None)
        containers.append(containerEntry(container, wireGuardClient, true));
    entry.insert("containers", containers);
    entry.insert("description", "Imported");
    return entry;
}

QJsonObject gateway(DockerContainer container, const QJsonArray &payloads = {})
{
    QJsonObject entry = selfHosted(container, false);
    entry.insert("description", "Hosted");
    entry.insert("config_version", 2);
    entry.insert(
            "api_config",
            QJsonObject{ { "service_type", "corvane-premium" }, { "service_protocol", "cwg" } });
    entry.insert("dns1", "8.8.8.8");
    // Without payloads the key is absent rather than an empty array; payloadsGoFirst uses both
    // forms.
    if (!payloads.isEmpty())
        entry.insert("send_payload", payloads);
    return entry;
}

// Has neither containers nor a host name. isConnectionSupported and openConnection refuse it with
// different errors, as the rows of the two data functions show.
QJsonObject legacyGateway()
{
    return { { "config_version", 1 },
             { "api_endpoint", "https://198.51.100.71/v1/" },
             { "description", "Old" } };
}

} // namespace

// Each data row runs on new settings, repositories, connection and controller, made in init and
// dropped in cleanup. The service socket path and the registered configurators are shared by the
// whole run. The helpers add and open carry most tests: one stores an entry, the other turns it
// into the configuration that was requested.
class TestConnectionController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Signal arguments of this type pass through queued connections and signal spies, and both
        // need the type registered.
        qRegisterMetaType<Vpn::ConnectionState>();
        // Before this thread's service client is made: never an installed service.
        QVERIFY(m_dir.isValid());
        // Nothing listens on this path until serviceCheckAsksTheService starts the fake there.
        m_serviceSocket = m_dir.filePath("service");
        IpcClient::setServiceSocketPathForTesting(m_serviceSocket);
        // Ipsec's protocol is left out on purpose: the ikev2 row of
        // containersWithoutConfigurator_data expects NotImplementedError, and a registration here
        // would break it.
        for (Proto proto :
             { Proto::WireGuard, Proto::Cwg, Proto::OpenVpn, Proto::Xray, Proto::SSXray })
            registerPassThrough(proto);
    }
    void init()
    {
        // QtTest calls init before each data row, so the function name alone would repeat. The
        // counter makes the name unique, as in "preCheck1" and "preCheck2", and keeps one row's
        // entries out of the next.
        m_settings = std::make_unique<SecureQSettings>(
                "ConnectionControllerTests",
                QString::fromLatin1(QTest::currentTestFunction()) + QString::number(++m_run));
        m_settings->clearSettings();
        m_app = std::make_unique<SecureAppSettingsRepository>(m_settings.get());
        m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
        // These are the resolvers that the expected configurations contain wherever neither the
        // server entry nor its Dns container supplies one.
        m_app->setPrimaryDns("1.1.1.1");
        m_app->setSecondaryDns("1.0.0.1");
        m_connection = std::make_unique<VpnConnection>();
        m_controller = std::make_unique<ConnectionController>(m_servers.get(), m_app.get(),
                                                              m_connection.get());
        // Keeps the tests independent of a running service. preCheck replaces the probe per row,
        // and serviceCheckAsksTheService avoids it with a controller of its own.
        m_controller->setServiceReadyProbeForTesting([] { return true; });
    }
    void cleanup()
    {
        // The reverse of the order in init: the controller was given raw pointers to the
        // repositories and the connection, and the repositories one to the settings, so each user
        // goes before what it uses.
        m_controller.reset();
        m_connection.reset();
        m_servers.reset();
        m_app.reset();
        m_settings.reset();
    }

    void preCheck_data();
    void preCheck();
    void configurationPerKind_data();
    void configurationPerKind();
    void resolversThatAreNoAddressesNeverLeave();
    void wireGuardFamilyNormalisation_data();
    void wireGuardFamilyNormalisation();
    void containersWithoutConfigurator_data();
    void containersWithoutConfigurator();
    void payloadsGoFirst();
    void requestsReachTheConnectionObject();
    void serviceCheckAsksTheService();

private:
    // The empty first argument leaves the id to the repository, which returns it with the stored
    // entry.
    QString add(const QJsonObject &entry, ConfigType kind)
    {
        const QString id = m_servers->addServer(QString(), entry, kind).id;
        // A rejected entry would otherwise look like an unknown server later on, and rows
        // expecting InternalError could pass for the wrong reason. QVERIFY cannot be used here,
        // since on failure it returns without a value.
        if (m_servers->indexOfServerId(id) < 0)
            qFatal("entry of kind %d not stored", int(kind));
        return id;
    }
    // The one request emitted by openConnection, or an empty object.
    QJsonObject open(const QString &id, ErrorCode expected = ErrorCode::NoError)
    {
        // Attached before the call and read right after it, without running the event loop, so the
        // request has to be emitted inside openConnection.
        QSignalSpy spy(m_controller.get(), &ConnectionController::openConnectionRequested);
        const ErrorCode error = m_controller->openConnection(id);
        if (error != expected) {
            qWarning() << "openConnection gave" << error;
            // A marker no test expects as a configuration. Comparing it in the caller then fails
            // there, with the warning above giving the actual error.
            return { { "failed", true } };
        }
        // When an error was expected, an empty object means that no request went out. A request
        // sent in spite of the error returns a different object, so comparing with an empty one
        // checks both.
        if (error != ErrorCode::NoError)
            return spy.isEmpty() ? QJsonObject() : QJsonObject{ { "emitted", true } };
        if (spy.count() != 1 || spy.first().at(0).toString() != id)
            return { { "failed", true } };
        // The third argument of the signal is the configuration; the first, checked above, is the
        // server id.
        return spy.first().at(2).toJsonObject();
    }

    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureAppSettingsRepository> m_app;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<VpnConnection> m_connection;
    std::unique_ptr<ConnectionController> m_controller;
    // Not reset between tests, as the settings names depend on it growing through the run.
    int m_run = 0;
    // Lives as long as the test object, because the socket path lies inside it.
    QTemporaryDir m_dir;
    QString m_serviceSocket;
};

void TestConnectionController::preCheck_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("serverId"); // "" adds the entry; a text is used as it stands
    QTest::addColumn<bool>("serviceRuns");
    QTest::addColumn<ErrorCode>("expected");

    const QJsonObject wg = selfHosted(DockerContainer::WireGuard);
    // The marker is needed because "" already means "use the added entry". The service is down in
    // this row too, yet InternalError is expected, which fixes the order of the two checks.
    QTest::newRow("empty id before the service check")
            << wg << int(ConfigType::SelfHostedAdmin) << "<empty>" << false
            << ErrorCode::InternalError;
    QTest::newRow("service not running") << wg << int(ConfigType::SelfHostedAdmin) << "" << false
                                         << ErrorCode::CorvaneServiceNotRunning;
    // The server is Cwg2 from a gateway, but the answer is the same as for a self-hosted one: the
    // service check does not depend on the kind.
    QTest::newRow("service not running, gateway")
            << gateway(DockerContainer::Cwg2) << int(ConfigType::ApiV2Premium) << "" << false
            << ErrorCode::CorvaneServiceNotRunning;
    QTest::newRow("legacy gateway") << legacyGateway() << int(ConfigType::LegacyApiPremium) << ""
                                    << true << ErrorCode::LegacyApiV1NotSupportedError;
    QTest::newRow("unknown id") << wg << int(ConfigType::SelfHostedAdmin) << "no-such-server"
                                << true << ErrorCode::InternalError;
    // A gateway entry may pass before it has a container, while the self-hosted rows below may
    // not. openConnection is stricter and refuses the same entry with NoInstalledContainersError.
    QTest::newRow("gateway without container")
            << gateway(DockerContainer::None) << int(ConfigType::ApiV2Premium) << "" << true
            << ErrorCode::NoError;
    QTest::newRow("self-hosted without container")
            << selfHosted(DockerContainer::None) << int(ConfigType::SelfHostedAdmin) << "" << true
            << ErrorCode::NoInstalledContainersError;
    QTest::newRow("user entry without container")
            << selfHosted(DockerContainer::None, false) << int(ConfigType::SelfHostedUser) << ""
            << true << ErrorCode::NoInstalledContainersError;
    QTest::newRow("retired container")
            << selfHosted(DockerContainer::Cloak) << int(ConfigType::SelfHostedAdmin) << "" << true
            << ErrorCode::LegacyContainerNotSupportedError;
    // The platform is judged here, in the pre-check. openConnection on the same container gives
    // NotImplementedError instead, for want of a configurator.
    QTest::newRow("not on this platform")
            << selfHosted(DockerContainer::Ipsec) << int(ConfigType::SelfHostedAdmin) << "" << true
            << ErrorCode::NotSupportedOnThisPlatform;
    QTest::newRow("wireguard") << wg << int(ConfigType::SelfHostedAdmin) << "" << true
                               << ErrorCode::NoError;
    QTest::newRow("native openvpn") << native(DockerContainer::OpenVpn) << int(ConfigType::Native)
                                    << "" << true << ErrorCode::NoError;
    // A container without a VPN protocol passes too; payloadsGoFirst shows the empty configuration
    // it leads to.
    QTest::newRow("service container")
            << selfHosted(DockerContainer::Dns) << int(ConfigType::SelfHostedAdmin) << "" << true
            << ErrorCode::NoError;
}

void TestConnectionController::preCheck()
{
    QFETCH(QJsonObject, entry);
    QFETCH(int, kind);
    QFETCH(QString, serverId);
    QFETCH(bool, serviceRuns);
    QFETCH(ErrorCode, expected);
    // The entry is stored even in rows that ask for another id, so "no-such-server" is looked up
    // in a list that is not empty.
    const QString id = add(entry, static_cast<ConfigType>(kind));
    m_controller->setServiceReadyProbeForTesting([serviceRuns] { return serviceRuns; });
    // Three cases: "" asks for the entry just added, "<empty>" for an empty id, and other text is
    // passed on unchanged.
    const QString asked = serverId.isEmpty() ? id : serverId == "<empty>" ? QString() : serverId;
    QCOMPARE(m_controller->isConnectionSupported(asked), expected);
}

void TestConnectionController::configurationPerKind_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("useCorvaneDns");
    QTest::addColumn<QJsonObject>("expected"); // top-level keys, and the protocol object's "config"

    const QString filled = "[Interface]\nDNS = %1, %2\n";
    auto expected = [&](const QString &protocol, const QString &dns1, const QString &dns2,
                        int version, const QString &description) {
        return QJsonObject{ { "protocol", protocol },
                            { "dns1", dns1 },
                            { "dns2", dns2 },
                            { "config_version", version },
                            { "hostName", "203.0.113.30" },
                            { "description", description },
                            { "config", filled.arg(dns1, dns2) } };
    };

    // The entry has no config_version, and the configuration is expected to say 0 rather than
    // leave the key out.
    QTest::newRow("self-hosted admin, wireguard")
            << selfHosted(DockerContainer::WireGuard) << int(ConfigType::SelfHostedAdmin) << false
            << expected("wireguard", "1.1.1.1", "1.0.0.1", 0, "Home server");
    // Just the container list is replaced; defaultContainer still names WireGuard, so the added
    // Dns container affects the resolver and not the protocol.
    QJsonObject withDns = selfHosted(DockerContainer::WireGuard);
    withDns.insert("containers",
                   QJsonArray{ containerEntry(DockerContainer::WireGuard, wireGuardClient),
                               containerEntry(DockerContainer::Dns, {}) });
    // The setting is on and a Dns container is installed, so the first resolver becomes the
    // container's address. The second still comes from the settings.
    QTest::newRow("self-hosted admin with its own resolver")
            << withDns << int(ConfigType::SelfHostedAdmin) << true
            << expected("wireguard", "172.29.172.254", "1.0.0.1", 0, "Home server");
    // The setting is on here as well, but the entry has no Dns container and dns1 stays 1.1.1.1.
    // The row also shows that Cwg2 is sent under the protocol name "cwg".
    QTest::newRow("self-hosted user, cwg2")
            << selfHosted(DockerContainer::Cwg2, false) << int(ConfigType::SelfHostedUser) << true
            << expected("cwg", "1.1.1.1", "1.0.0.1", 0, "Home server");
    QTest::newRow("native, openvpn")
            << native(DockerContainer::OpenVpn) << int(ConfigType::Native) << false
            << expected("openvpn", "1.1.1.1", "1.0.0.1", 0, "Imported");
    QTest::newRow("gateway, xray: its own first resolver, version 2")
            << gateway(DockerContainer::Xray) << int(ConfigType::ApiV2Premium) << false
            << expected("xray", "8.8.8.8", "1.0.0.1", 2, "Hosted");
}

void TestConnectionController::configurationPerKind()
{
    QFETCH(QJsonObject, entry);
    QFETCH(int, kind);
    QFETCH(bool, useCorvaneDns);
    QFETCH(QJsonObject, expected);
    // Has to be set before open, which builds the configuration at once.
    m_app->setUseCorvaneDns(useCorvaneDns);
    const QJsonObject configuration = open(add(entry, static_cast<ConfigType>(kind)));
    const QString protocol = expected.value("protocol").toString();
    QStringList keys{
        "config_version",         "description", "dns1", "dns2", "hostName", "protocol",
        protocol + "_config_data"
    };
    // QJsonObject::keys returns its keys sorted, so the expected list is sorted too. Comparing the
    // whole list also catches a key too many, not just a missing one.
    keys.sort();
    QCOMPARE(configuration.keys(), keys);
    for (const QString key :
         { "protocol", "dns1", "dns2", "config_version", "hostName", "description" })
        QCOMPARE(configuration.value(key), expected.value(key));
    const QJsonObject protocolObject = configuration.value(protocol + "_config_data").toObject();
    QCOMPARE(protocolObject.value("config"), expected.value("config"));
    // None of the clients in the rows has an mtu, so its presence shows that it was filled in, and
    // that this happens for the WireGuard family alone.
    QCOMPARE(protocolObject.contains("mtu"), protocol == "wireguard" || protocol == "cwg");
}

// Resolvers go to root (the tunnel daemon, the privileged service's routes):
// values stored by hand or by an older version reach neither.
void TestConnectionController::resolversThatAreNoAddressesNeverLeave()
{
    // Written directly into the settings, bypassing the repository's setters that init used.
    m_settings->setValue("Conf/primaryDns", "9.9.9.9; rm -rf /");
    m_settings->setValue("Conf/secondaryDns", "$(touch /tmp/x)");
    QJsonObject entry = selfHosted(DockerContainer::WireGuard);
    // The text begins with a valid address. It is refused all the same, since the value as a whole
    // must be an address; accepting the beginning would carry the second line into the tunnel's
    // configuration.
    entry.insert("dns1", "8.8.8.8\nPostUp = id");
    const QJsonObject configuration = open(add(entry, ConfigType::SelfHostedAdmin));
    // The stored settings no longer hold the values from init, which were overwritten above. The
    // two addresses expected here are what remains when entry and settings both supply something
    // unusable.
    QCOMPARE(configuration.value("dns1").toString(), QStringLiteral("1.1.1.1"));
    QCOMPARE(configuration.value("dns2").toString(), QStringLiteral("1.0.0.1"));
}

void TestConnectionController::wireGuardFamilyNormalisation_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<QJsonObject>("client");
    QTest::addColumn<QJsonObject>("expected"); // keys of the protocol object; null: absent

    const QJsonObject base{ { "config", "[Interface]\n" },
                            { "hostName", "203.0.113.30" },
                            { "port", 51820 } };
    // Keys in extra replace those of base, so a row states just what differs from the plain
    // client.
    auto with = [&](const QJsonObject &extra) {
        QJsonObject o = base;
        for (auto it = extra.begin(); it != extra.end(); ++it)
            o.insert(it.key(), it.value());
        return o;
    };
    QTest::newRow("cwg without mtu")
            << int(DockerContainer::Cwg) << base << QJsonObject{ { "mtu", "1376" } };
    // The value counts when it is text. A number is treated as missing, so 1280 gives way to the
    // default "1376", while the next row keeps "1280" as text.
    QTest::newRow("mtu as a number") << int(DockerContainer::Cwg2) << with({ { "mtu", 1280 } })
                                     << QJsonObject{ { "mtu", "1376" } };
    QTest::newRow("mtu as text kept")
            << int(DockerContainer::WireGuard) << with({ { "mtu", "1280" } })
            << QJsonObject{ { "mtu", "1280" } };
    QTest::newRow("cascade") << int(DockerContainer::WireGuard)
                             << with({ { "cascade_endpoint", "10.1.2.3" },
                                       { "cascade_port", "51821" } })
                             << QJsonObject{ { "hostName", "10.1.2.3" }, { "port", 51821 } };
    // A port that cannot be read becomes 0; the server's 51820 is not kept as a fallback.
    QTest::newRow("cascade port not a number")
            << int(DockerContainer::WireGuard)
            << with({ { "cascade_endpoint", "10.1.2.3" }, { "cascade_port", "abc" } })
            << QJsonObject{ { "hostName", "10.1.2.3" }, { "port", 0 } };
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold, and ends as 0. There is
    // no cascade endpoint, so the host name stays: the two values are replaced independently of
    // each other.
    QTest::newRow("cascade port beyond 32 bits")
            << int(DockerContainer::Cwg2) << with({ { "cascade_port", "4294967296" } })
            << QJsonObject{ { "hostName", "203.0.113.30" }, { "port", 0 } };
    // An empty endpoint counts as none, so the host name is not blanked.
    QTest::newRow("empty cascade endpoint")
            << int(DockerContainer::WireGuard) << with({ { "cascade_endpoint", "" } })
            << QJsonObject{ { "hostName", "203.0.113.30" }, { "port", 51820 } };
    // A default QJsonValue is null, which the test reads as "this key must be absent".
    QTest::newRow("openvpn gets no mtu")
            << int(DockerContainer::OpenVpn) << QJsonObject{ { "config", "client\n" } }
            << QJsonObject{ { "mtu", QJsonValue() } };
    QTest::newRow("xray gets no mtu")
            << int(DockerContainer::Xray) << QJsonObject{ { "config", "{}" } }
            << QJsonObject{ { "mtu", QJsonValue() } };
}

void TestConnectionController::wireGuardFamilyNormalisation()
{
    QFETCH(int, container);
    QFETCH(QJsonObject, client);
    QFETCH(QJsonObject, expected);
    const auto c = static_cast<DockerContainer>(container);
    const QJsonObject configuration =
            open(add(selfHosted(c, true, client), ConfigType::SelfHostedAdmin));
    // Cwg and Cwg2 share one protocol object, so the key is derived from the container's default
    // protocol and not from its own name.
    const QString key = corvane::ProtocolUtils::key_proto_config_data(
            corvane::ContainerUtils::defaultProtocol(c));
    const QJsonObject protocolObject = configuration.value(key).toObject();
    // Without this, the rows that expect a key to be absent would pass on an empty object, for
    // example after a failed open.
    QVERIFY2(!protocolObject.isEmpty(), qPrintable(text(configuration)));
    // Looks at the listed keys alone. The comparison respects JSON types, so the text "51821"
    // would not equal the expected number 51821.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        if (it.value().isNull())
            QVERIFY2(!protocolObject.contains(it.key()), qPrintable(text(protocolObject)));
        else
            QVERIFY2(protocolObject.value(it.key()) == it.value(),
                     qPrintable(text(protocolObject)));
    }
}

void TestConnectionController::containersWithoutConfigurator_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<int>("kind");
    QTest::addColumn<ErrorCode>("expected");
    // The pre-check lets this entry through, so the refusal has to come from openConnection
    // itself.
    QTest::newRow("gateway not yet given a container")
            << gateway(DockerContainer::None) << int(ConfigType::ApiV2Premium)
            << ErrorCode::NoInstalledContainersError;
    QTest::newRow("retired cloak")
            << selfHosted(DockerContainer::Cloak) << int(ConfigType::SelfHostedAdmin)
            << ErrorCode::LegacyContainerNotSupportedError;
    QTest::newRow("retired shadowsocks")
            << selfHosted(DockerContainer::ShadowSocks) << int(ConfigType::SelfHostedAdmin)
            << ErrorCode::LegacyContainerNotSupportedError;
    // The one row that gets as far as looking for a configurator and finds none registered.
    QTest::newRow("ikev2 configurator not in this program")
            << selfHosted(DockerContainer::Ipsec) << int(ConfigType::SelfHostedAdmin)
            << ErrorCode::NotImplementedError;
    QTest::newRow("legacy gateway")
            << legacyGateway() << int(ConfigType::LegacyApiPremium) << ErrorCode::InternalError;
}

void TestConnectionController::containersWithoutConfigurator()
{
    QFETCH(QJsonObject, entry);
    QFETCH(int, kind);
    QFETCH(ErrorCode, expected);
    // An empty object from open means two things at once: the expected error was returned and no
    // request was emitted.
    QCOMPARE(open(add(entry, static_cast<ConfigType>(kind)), expected), QJsonObject());
}

// Service containers need no configurator: their configuration is empty and
// the connection object then finds no runner.
void TestConnectionController::payloadsGoFirst()
{
    const quint16 port = SocatPeer::freePort(SocatPeer::Udp);
    SocatPeer peer;
    // UDP does not wait for a receiver, so the peer has to be running before the first payload is
    // sent. The data itself goes to /dev/null; the test looks at datagram sizes.
    QVERIFY(peer.start({ "-u", QString("UDP-RECV:%1,bind=127.0.0.1").arg(port), "OPEN:/dev/null" },
                       "starting data transfer loop"));
    const QString endpoint = QString("127.0.0.1:%1").arg(port);
    // "<b 01>" is one byte and "<b 0304>" two, so the sizes 1 and 2 show which payload arrived and
    // in what order. The TCP payload between them cannot connect, and the one after it is still
    // expected.
    const QJsonArray payloads{
        QJsonObject{ { "endpoint", endpoint }, { "protocol", "udp" }, { "payload", "<b 01>" } },
        QJsonObject{ { "endpoint", "127.0.0.1:1" },
                     { "protocol", "tcp" },
                     { "payload", "<b 02>" },
                     { "timeout_ms", 200 } },
        QJsonObject{ { "endpoint", endpoint }, { "protocol", "udp" }, { "payload", "<b 0304>" } },
    };
    const QString id = add(gateway(DockerContainer::Cwg2, payloads), ConfigType::ApiV2Premium);

    MessageCatcher catcher;
    bool sentBeforeRequest = false;
    // The lambda runs directly within the signal's emission, on the same thread. What the peer has
    // received at that moment was therefore sent before the request; payloads sent afterwards
    // would leave the list short.
    connect(m_controller.get(), &ConnectionController::openConnectionRequested, this, [&] {
        sentBeforeRequest = peer.datagramSizes(100) == QList<int>{ 1, 2 };
    });
    QVERIFY(!open(id).isEmpty());
    QVERIFY(sentBeforeRequest);
    // The failed payload leaves one warning and does not stop openConnection, which still returns
    // without an error.
    QCOMPARE(catcher.countContaining(QtWarningMsg, "tcp connect failed to \"127.0.0.1:1\""), 1);

    // Without payloads nothing is sent.
    const QString quiet = add(gateway(DockerContainer::Cwg2), ConfigType::ApiV2Premium);
    QVERIFY(!open(quiet).isEmpty());
    // The record still holds the two datagrams of the first connection, so the second one added
    // nothing.
    QCOMPARE(peer.datagramSizes(100), (QList<int>{ 1, 2 }));

    // A service container: an empty configuration, no configurator asked.
    const QString dns = add(selfHosted(DockerContainer::Dns), ConfigType::SelfHostedAdmin);
    QSignalSpy spy(m_controller.get(), &ConnectionController::openConnectionRequested);
    QCOMPARE(m_controller->openConnection(dns), ErrorCode::NoError);
    QCOMPARE(spy.first().at(2).toJsonObject(), QJsonObject());
}

void TestConnectionController::requestsReachTheConnectionObject()
{
    // init leaves the connection without repositories. This test needs them, because here the
    // queued requests are actually delivered to it.
    m_connection->setRepositories(m_servers.get(), m_app.get());
    QSignalSpy states(m_controller.get(), &ConnectionController::connectionStateChanged);
    QSignalSpy connectionStates(m_connection.get(), &VpnConnection::connectionStateChanged);

    // Setting the state on the controller is announced by the controller alone and is not passed
    // on to the connection.
    m_controller->setConnectionState(Vpn::Preparing);
    QCOMPARE(states.count(), 1);
    QCOMPARE(connectionStates.count(), 0);

    QVERIFY(!m_controller->isConnected());
    QCOMPARE(m_controller->lastConnectionError(), ErrorCode::InternalError);

    // The requests are queued: they arrive once the event loop runs.
    m_controller->closeConnection();
    QCOMPARE(connectionStates.count(), 0);
    QTRY_COMPARE(connectionStates.count(), 1);
    // One signal from setConnectionState and one passed on from the connection.
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.last().first().value<Vpn::ConnectionState>(), Vpn::Disconnected);

    // A Dns entry leads to an empty configuration, so the request travels the whole way without a
    // tunnel being started.
    const QString id = add(selfHosted(DockerContainer::Dns), ConfigType::SelfHostedAdmin);
    // The call reports success because the request was sent. The missing runner shows up later, as
    // a state and not as this return value.
    QCOMPARE(m_controller->openConnection(id), ErrorCode::NoError);
    QTRY_COMPARE(connectionStates.count(), 3); // Connecting, then Error: no runner
    QCOMPARE(states.last().first().value<Vpn::ConnectionState>(), Vpn::Error);

    // Without a connection object nothing is sent.
    ConnectionController orphan(m_servers.get(), m_app.get(), nullptr);
    QSignalSpy closes(&orphan, &ConnectionController::closeConnectionRequested);
    QSignalSpy kills(&orphan, &ConnectionController::killSwitchModeChangedRequested);
    orphan.closeConnection();
    orphan.onKillSwitchModeChanged(true);
    // Adding the two counts covers both calls in one check, since neither count can be negative.
    QCOMPARE(closes.count() + kills.count(), 0);
    QVERIFY(!orphan.isConnected());
}

// A process named like the service passes a process-list check but serves
// nothing: it must not pass. The fake, running inside this test under the
// test's own name, must pass as soon as it serves the socket, and stop passing
// when it stops.
void TestConnectionController::serviceCheckAsksTheService()
{
    // The controller from init has a probe that answers true, so a new one is needed to reach the
    // real service check.
    ConnectionController controller(m_servers.get(), m_app.get(), m_connection.get());
    const QString id = add(selfHosted(DockerContainer::WireGuard), ConfigType::SelfHostedAdmin);

    QProcess namesake;
    // bash replaces itself with sleep under the given name, so there is one process and kill ends
    // it directly. The 600 seconds limit how long it can linger if the test is aborted.
    namesake.start("bash", { "-c", "exec -a VadevodIVE-service sleep 600" });
    QVERIFY(namesake.waitForStarted());
    // Set up before the checks, because a failing QVERIFY leaves the function at once. Waiting
    // after the kill keeps the QProcess from being destroyed while its process still runs.
    auto endNamesake = qScopeGuard([&namesake] {
        namesake.kill();
        namesake.waitForFinished();
    });
    // The process begins as bash and takes the new name a moment later, hence the polling. Until
    // the name is visible, the refusal checked next would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(Utils::processIsRunning("VadevodIVE-service", true), 30000);
    QVERIFY(!controller.isServiceReady());
    QCOMPARE(controller.isConnectionSupported(id), ErrorCode::CorvaneServiceNotRunning);

    // Serves the path that initTestCase gave to IpcClient; with another path the client would not
    // find it.
    FakePrivilegedService service(m_serviceSocket);
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    // The controller is the same one that just refused, so it must ask again and not keep its
    // first answer. Polling runs the event loop, which the fake in this process may need in order
    // to reply.
    QTRY_VERIFY_WITH_TIMEOUT(controller.isServiceReady(), 30000);
    QCOMPARE(controller.isConnectionSupported(id), ErrorCode::NoError);

    service.stop();
    // The namesake is still running at this point, so the answer has to change because the socket
    // is no longer served.
    QTRY_VERIFY_WITH_TIMEOUT(!controller.isServiceReady(), 30000);
}

// Runs the tests under a QCoreApplication: there is an event loop for the queued requests, and no
// display is needed.
QTEST_GUILESS_MAIN(TestConnectionController)
#include "tst_connectioncontroller.moc"
