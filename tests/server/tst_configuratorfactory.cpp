// The configurator factory after the SSH layer's registration, and the road
// it opens: a WireGuard client issued on the loopback test server, stored as
// a self-hosted server, becomes a complete VPN configuration when the
// connection controller prepares a connection.
#include "configs/configuratorbase.h"
#include "core/configkeys.h"
#include "core/protocolutils.h"
#include "core/secureqsettings.h"
#include "server/registerconfigurators.h"
#include "server/sshsession.h"
#include "server/wireguardconfigurator.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "sshtestserver.h"
#include "vpn/connectioncontroller.h"
#include "wireguardtestcontainer.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::Proto;
using namespace std::chrono_literals;

// Checks that registration fills the configurator registry and that a configurator it hands out
// yields a usable connection. A table-driven test asks ConfiguratorBase::create for one protocol
// after another and looks at the class behind the returned pointer; an end-to-end test issues a
// client over SSH, stores it as a server entry and reads the arguments of the controller's signal.
// Both rest on initTestCase, which Qt Test calls first and which fills the registry. The
// end-to-end test empties the WireGuard slot for a moment and registers again, so the order of its
// steps matters.
class TestConfiguratorFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt then answers standard path lookups with its test locations, so nothing below touches
        // the settings of the user who runs the tests. It has to come before code that asks for
        // such a path.
        QStandardPaths::setTestModeEnabled(true);
        // The folder can fail to be made, on a full disk for example; the known hosts file is
        // placed in it later.
        QVERIFY(m_dir.isValid());
        // the request's container argument, by the names the signal uses
        qRegisterMetaType<DockerContainer>("corvane::DockerContainer");
        // The same C++ type under a second spelling: a lookup by text finds only the spellings
        // registered. The spy has to keep the argument as a QVariant that value<DockerContainer>()
        // can read back.
        qRegisterMetaType<DockerContainer>("corvane::ContainerEnumNS::DockerContainer");
        registerConfigurators();
    }
    void cleanupTestCase()
    {
        // Dropped here and not left to the member's destructor, so the server is gone before the
        // static client settings below change. When the root test was skipped the pointer is null
        // and reset does nothing.
        m_server.reset();
        libssh::Client::setKnownHostsFilePathForTests(QString());
        libssh::Client::setTimeoutForTests(0ms);
    }

    // Each protocol gives its configurator or none. Every registered
    // protocol has a row here.
    void factory_data()
    {
        QTest::addColumn<Proto>("proto");
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QString>("className"); // empty: null

        QTest::newRow("WireGuard") << Proto::WireGuard << true << "WireguardConfigurator";
        // Rows without a session expect the same class as rows with one: creating a configurator
        // must not depend on the session pointer.
        QTest::newRow("WireGuard without session")
                << Proto::WireGuard << false << "WireguardConfigurator";
        QTest::newRow("Cwg") << Proto::Cwg << true << "CwgConfigurator";
        QTest::newRow("Cwg without session") << Proto::Cwg << false << "CwgConfigurator";
        QTest::newRow("OpenVpn") << Proto::OpenVpn << true << "OpenVpnConfigurator";
        QTest::newRow("Ikev2") << Proto::Ikev2 << true << "Ikev2Configurator";
        QTest::newRow("Xray") << Proto::Xray << true << "XrayConfigurator";
        // Two protocols share one class here, so the expected name is the same as in the row
        // above.
        QTest::newRow("SSXray") << Proto::SSXray << true << "XrayConfigurator";
        QTest::newRow("Sftp with session") << Proto::Sftp << true << "";
        QTest::newRow("Unknown without session") << Proto::Unknown << false << "";
        // These protocols have no configurator, and a session must not change that. The row name
        // is formatted into Qt Test's own copy, so the temporary string behind qPrintable may end
        // with the statement.
        for (Proto proto : { Proto::TorWebSite, Proto::Dns, Proto::Socks5Proxy, Proto::MtProxy,
                             Proto::Telemt, Proto::TProxy })
            QTest::addRow("%s", qPrintable(corvane::ProtocolUtils::protoToString(proto)))
                    << proto << true << "";
    }
    void factory()
    {
        QFETCH(Proto, proto);
        QFETCH(bool, withSession);
        QFETCH(QString, className);
        // Declared before the configurator and so destroyed after it, which keeps the pointer
        // handed to create valid for the configurator's whole life.
        SshSession session;
        SshSession *const used = withSession ? &session : nullptr;
        // create returns an owning pointer, so the caller decides when the configurator ends.
        const std::unique_ptr<ConfiguratorBase> configurator =
                ConfiguratorBase::create(proto, used);
        if (className.isEmpty()) {
            QVERIFY(!configurator);
            return;
        }
        QVERIFY(configurator);
        // metaObject is virtual, so this gives the name of the derived class although the pointer
        // is to the base.
        QCOMPARE(QString::fromLatin1(configurator->metaObject()->className()), className);
        // A QObject parent deletes its children, and the unique_ptr deletes the object too; with a
        // parent it could be deleted twice.
        QVERIFY(!configurator->parent());
        if (proto != Proto::WireGuard && proto != Proto::Cwg)
            return;
        // The cast must work for both protocols, so CwgConfigurator has to stay derived from
        // WireguardConfigurator; isCwg is what tells the two apart.
        const auto *wireGuard = qobject_cast<WireguardConfigurator *>(configurator.get());
        QVERIFY(wireGuard);
        QCOMPARE(wireGuard->isCwg(), proto == Proto::Cwg);
    }

    // Stored self-hosted server, issued on the test server: the connection
    // controller emits the complete configuration; without the WireGuard
    // configurator it stops with 102 as before.
    void issuedServerConnects()
    {
        if (!SshTestServer::isRoot())
            QSKIP("needs root: the fake container runs a wireguard-go interface");
        // Set before the first session is opened, so that the key of the loopback host goes to the
        // temporary folder.
        libssh::Client::setKnownHostsFilePathForTests(m_dir.filePath("known_hosts"));
        libssh::Client::setTimeoutForTests(60s);
        SshTestServer::Options options;
        options.users.clear();
        options.rootPassword = false;
        m_server = std::make_unique<SshTestServer>(options);
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        const SshTestServer::Key key =
                m_server->generateKey(SshTestServer::KeyType::Ed25519, m_server->keyUser());
        QVERIFY(!key.privateKey.isEmpty());

        const DockerContainer container = DockerContainer::WireGuard;
        QVERIFY(WireGuardTestContainer::prepare(*m_server, container,
                                                "/opt/corvane/wireguard/wg0.conf",
                                                "/opt/corvane/wireguard", "wg0"));
        corvane::ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = key.privateKey;

        corvane::ContainerConfig containerConfig;
        containerConfig.container = container;
        containerConfig.protocolConfig = corvane::WireGuardProtocolConfig{};
        corvane::ProtocolConfig issued;
        {
            // The inner block ends the session and the configurator before the controller comes
            // into play, so the connection is prepared from stored data alone.
            SshSession session;
            const auto configurator = ConfiguratorBase::create(Proto::WireGuard, &session);
            QVERIFY(configurator);
            // Starts as an error, so the comparison below also fails when createConfig returns
            // without setting it.
            ErrorCode error = ErrorCode::UnknownError;
            issued = configurator->createConfig(credentials, container, containerConfig, {}, error);
            QCOMPARE(error, ErrorCode::NoError);
        }
        // get_if gives null when the variant holds another protocol, and the && keeps clientConfig
        // from being read then.
        const auto *wg = std::get_if<corvane::WireGuardProtocolConfig>(&issued.variant);
        QVERIFY(wg && wg->clientConfig);
        const corvane::WireGuardClientConfig client = *wg->clientConfig;
        containerConfig.protocolConfig = issued;

        SecureQSettings settings("ConfiguratorFactoryTests", "issuedServerConnects");
        // Settings under these names can outlast a run; without clearing, servers of an earlier
        // run would still be listed.
        settings.clearSettings();
        SecureAppSettingsRepository app(&settings);
        SecureServersRepository servers(&settings);
        // With this off, the two addresses set next are the ones expected as dns1 and dns2 and in
        // the DNS line of the text.
        app.setUseCorvaneDns(false);
        app.setPrimaryDns("9.9.9.9");
        app.setSecondaryDns("149.112.112.112");
        const QJsonObject entry{
            { "hostName", credentials.hostName },
            { "description", "Loopback" },
            { "userName", credentials.userName },
            { "password", credentials.secretData },
            { "port", credentials.port },
            { "defaultContainer", WireGuardTestContainer::name(container) },
            { "containers", QJsonArray{ containerConfig.toJson() } },
        };
        const QString id =
                servers.addServer(QString(), entry, serverConfigUtils::ConfigType::SelfHostedAdmin)
                        .id;
        QVERIFY(servers.indexOfServerId(id) >= 0);

        ConnectionController controller(&servers, &app, nullptr);
        // The spy records only what is emitted after it is made, so it precedes the first
        // openConnection.
        QSignalSpy requested(&controller, &ConnectionController::openConnectionRequested);

        // An empty entry leaves WireGuard without a configurator. openConnection must then return
        // the error and emit nothing, and the same controller must succeed once the registry is
        // filled again.
        ConfiguratorBase::registerConfigurator(Proto::WireGuard, {});
        QCOMPARE(controller.openConnection(id), ErrorCode::NotImplementedError);
        QCOMPARE(requested.count(), 0);

        registerConfigurators();
        QCOMPARE(controller.openConnection(id), ErrorCode::NoError);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toString(), id);
        QCOMPARE(requested.first().at(1).value<DockerContainer>(), container);

        namespace configKey = corvane::configKey;
        const QJsonObject vpn = requested.first().at(2).toJsonObject();
        QCOMPARE(vpn.value(configKey::protocol).toString(),
                 corvane::ProtocolUtils::protoToString(Proto::WireGuard));
        QCOMPARE(vpn.value(configKey::hostName).toString(), credentials.hostName);
        QCOMPARE(vpn.value(configKey::dns1).toString(), QStringLiteral("9.9.9.9"));
        QCOMPARE(vpn.value(configKey::dns2).toString(), QStringLiteral("149.112.112.112"));
        const QJsonObject protocol =
                vpn.value(corvane::ProtocolUtils::key_proto_config_data(Proto::WireGuard))
                        .toObject();
        // toString gives an empty string for a JSON number and toInt gives 0 for a JSON string, so
        // these lines also pin the types: mtu is text, port is a number.
        QCOMPARE(protocol.value(configKey::mtu).toString(), QStringLiteral("1376"));
        QCOMPARE(protocol.value(configKey::hostName).toString(), credentials.hostName);
        QCOMPARE(protocol.value(configKey::port).toInt(), 51820);
        QCOMPARE(protocol.value("client_priv_key").toString(), client.clientPrivKey);
        QCOMPARE(protocol.value("client_ip").toString(), QStringLiteral("10.8.1.1"));
        const QString text = protocol.value(configKey::config).toString();
        // The line breaks on both sides make this match a whole line. On failure only the length
        // is printed, since the text holds the private key.
        QVERIFY2(text.contains("\nDNS = 9.9.9.9, 149.112.112.112\n"),
                 qPrintable(QString::number(text.size())));
        QVERIFY(text.contains("\nPrivateKey = " + client.clientPrivKey + "\n"));
        QVERIFY(text.contains("\nAddress = 10.8.1.1/32\n"));
        QVERIFY(text.contains("\nPublicKey = " + client.serverPubKey + "\n"));
        QVERIFY(text.contains("\nPresharedKey = " + client.pskKey + "\n"));
        QVERIFY(text.contains("\nEndpoint = " + credentials.hostName + ":51820\n"));
        // Variables in the templates begin with a dollar sign, so one left in the text would be a
        // value that was not filled in.
        QVERIFY(!text.contains('$'));
    }

private:
    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed first, while the folder with the known hosts file
    // still exists.
    std::unique_ptr<SshTestServer> m_server;
};

QTEST_GUILESS_MAIN(TestConfiguratorFactory)
#include "tst_configuratorfactory.moc"
