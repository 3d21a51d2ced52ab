/*
 * Exercises how InstallController applies edited container settings to an installed server, drops
 * and reissues stored client profiles, and validates an entry before connecting. Each test row
 * gets fresh repositories over its own settings store, while one loopback SSH server is shared by
 * the whole run. Decision and storage tests work without that server; the SSH tests start with
 * REQUIRE_SERVER and skip when it is absent. A typical SSH test stores an administered entry,
 * calls updateServerConfig with the old and the edited ContainerConfig, then checks the error
 * code, the command log, files in the container and the stored entry. Client profiles come from a
 * fake configurator, so their ids are predictable.
 */
#include "../support/testports.h"
#include "configs/configuratorbase.h"
#include "configs/nativeserverconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "core/containerutils.h"
#include "core/protocolconstants.h"
#include "core/secureqsettings.h"
#include "installtestsupport.h"
#include "server/installcontroller.h"
#include "server/installerbase.h"
#include "server/scriptregistry.h"
#include "server/sshsession.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QtTest>

using namespace corvane;
using namespace std::chrono_literals;

// The SSH cases need the loopback server, which runs only as root.
#define REQUIRE_SERVER()                                                                           \
    do {                                                                                           \
        if (!m_server)                                                                             \
            QSKIP(qPrintable(m_why));                                                              \
    } while (false)

namespace {

// Stands in for the OpenVPN server inside the containers: started as
// "openvpn --config FILE --daemon", it leaves a process of that name behind
// with a UDP socket on the port FILE names.
const QByteArray kOpenVpnStandIn = R"SH(#!/bin/sh
port=$(awk '$1 == "port" { print $2; exit }' "$2")
( socat -u "UDP-RECV:$port" /dev/null & wait ) </dev/null >/dev/null 2>&1 &
exit 0
)SH";

// Issues a made-up client whose id names the container, without the server;
// can run something in the middle of the issuance.
class FakeConfigurator : public ConfiguratorBase
{
public:
    // Static because tests never hold an instance: the controller's side creates configurators
    // through the registered factory. init() sets it back to null, so a hook from one test does
    // not fire in the next.
    static inline std::function<void()> duringIssue;

    using ConfiguratorBase::ConfiguratorBase;
    // Works on a copy of the container's protocol settings and fills in the client part for the
    // WireGuard and Xray variants. Other variants come back unchanged with NoError, so an OpenVPN
    // or CWG profile is not issued here.
    ProtocolConfig createConfig(const ServerCredentials &, DockerContainer container,
                                const ContainerConfig &containerConfig, const DnsSettings &,
                                ErrorCode &error) override
    {
        // The hook runs before the result is built, which places its changes to the repository
        // between the controller's reading of the entry and its storing of the profile. An empty
        // std::function must not be called, hence the test.
        if (duringIssue)
            duringIssue();
        error = ErrorCode::NoError;
        ProtocolConfig config = containerConfig.protocolConfig;
        const QString id =
                QStringLiteral("client-of-") + ContainerUtils::containerToString(container);
        // get_if gives null when the variant holds another protocol, so at most one branch runs,
        // and it edits the copy that is returned.
        if (WireGuardProtocolConfig *wg = std::get_if<WireGuardProtocolConfig>(&config.variant)) {
            WireGuardClientConfig client;
            client.clientId = id;
            client.config = QStringLiteral("[Interface]\n");
            wg->clientConfig = client;
        } else if (XrayProtocolConfig *xray = std::get_if<XrayProtocolConfig>(&config.variant)) {
            XrayClientConfig client;
            client.clientId = id;
            client.config = QStringLiteral("{}");
            xray->clientConfig = client;
        }
        return config;
    }
};

// Builds a WireGuard record whose defaults serve as the baseline of a comparison: tests change one
// argument and leave the rest equal. The client part is set only for a non-empty id, so omitting
// it gives a record that hasClientConfig() reports as having no profile.
ContainerConfig wireGuard(const QString &port, const QString &subnet = "10.8.1.0",
                          const QString &clientId = QString())
{
    WireGuardProtocolConfig wg;
    wg.serverConfig.port = port;
    wg.serverConfig.subnetAddress = subnet;
    wg.serverConfig.transportProto = "udp";
    if (!clientId.isEmpty()) {
        WireGuardClientConfig client;
        client.clientId = clientId;
        client.config = "[Interface]\n";
        wg.clientConfig = client;
    }
    return ContainerConfig{ DockerContainer::WireGuard, wg };
}

// Cwg and Cwg2 share CwgProtocolConfig, so the container has to be passed in. The junk count and
// the cascade endpoint are parameters because the decisions treat them differently: the first
// forces a rebuild, the second is ignored.
ContainerConfig cwg(DockerContainer container, const QString &port, const QString &junk = "3",
                    const QString &cascade = QString())
{
    CwgProtocolConfig config;
    config.serverConfig.port = port;
    config.serverConfig.subnetAddress = "10.8.1.0";
    config.serverConfig.transportProto = "udp";
    config.serverConfig.junkPacketCount = junk;
    config.serverConfig.cascadeEndpoint = cascade;
    return ContainerConfig{ container, config };
}

// The cipher is the one server setting a caller can vary, so two records with different ciphers
// differ for the server in nothing else. The client part again depends on a non-empty id.
ContainerConfig openVpn(const QString &cipher, const QString &clientId = QString())
{
    OpenVpnProtocolConfig config;
    config.serverConfig.port = "1194";
    config.serverConfig.transportProto = "udp";
    config.serverConfig.subnetAddress = "10.8.0.0";
    config.serverConfig.cipher = cipher;
    config.serverConfig.hash = "SHA512";
    if (!clientId.isEmpty()) {
        OpenVpnClientConfig client;
        client.clientId = clientId;
        client.config = "client\n";
        config.clientConfig = client;
    }
    return ContainerConfig{ DockerContainer::OpenVpn, config };
}

// Serves both Xray and SSXray, which use the same settings type but are judged by different rules.
// The port is text and may be empty, which stands for 443 in the comparisons.
ContainerConfig xray(DockerContainer container, const QString &port, const QString &sni,
                     const QString &clientId = QString())
{
    XrayProtocolConfig config;
    config.serverConfig.port = port;
    config.serverConfig.transportProto = "tcp";
    config.serverConfig.site = "www.example.com";
    config.serverConfig.xraySni = sni;
    if (!clientId.isEmpty()) {
        XrayClientConfig client;
        client.clientId = clientId;
        client.config = "{}";
        config.clientConfig = client;
    }
    return ContainerConfig{ container, config };
}

// The tag is a setting of the running proxy, while the link is only stored for the user. Keeping
// them apart lets a test change one without the other.
ContainerConfig mtProxy(const QString &port, const QString &tag = QString(),
                        const QString &link = QString())
{
    MtProxyProtocolConfig config;
    config.port = port;
    config.tag = tag;
    config.tgLink = link;
    return ContainerConfig{ DockerContainer::MtProxy, config };
}

ContainerConfig telemt(const QString &port)
{
    TelemtProtocolConfig config;
    config.port = port;
    return ContainerConfig{ DockerContainer::Telemt, config };
}

// The host name is filled in because a TProxy installation without one is refused before any SSH,
// as tProxyHintsAreKeptUntilUsed shows.
ContainerConfig tProxy(const QString &port, const QString &httpPort,
                       const QString &carrier = QString())
{
    TProxyProtocolConfig config;
    config.port = port;
    config.httpPort = httpPort;
    config.carrierMode = carrier;
    config.hostname = "proxy.example.com";
    return ContainerConfig{ DockerContainer::TProxy, config };
}

// User name and password are fixed, so two records with the same port are equal in full. That is
// what shows that SOCKS5 is rebuilt even without a change.
ContainerConfig socks5(const QString &port)
{
    Socks5ProxyProtocolConfig config;
    config.port = port;
    config.userName = "proxy_user";
    config.password = "secret-of-the-test";
    return ContainerConfig{ DockerContainer::Socks5Proxy, config };
}

ContainerConfig sftp(const QString &port)
{
    SftpProtocolConfig config;
    config.port = port;
    return ContainerConfig{ DockerContainer::Sftp, config };
}

} // namespace

// Applying edited settings to installed containers, the stored client
// profiles and the check before connecting. The SSH cases run on the loopback
// server with the fake docker (root only); the decisions and the stored
// entries need no server.
class TestInstallUpdate : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. What is set here, the configurator registrations included, stays
    // in force for the whole process.
    void initTestCase()
    {
        // Has to come before any settings store is opened, so that the stores land in Qt's test
        // locations and not among the user's real settings.
        QStandardPaths::setTestModeEnabled(true);
        for (Proto proto : { Proto::WireGuard, Proto::Xray, Proto::OpenVpn, Proto::Cwg })
            ConfiguratorBase::registerConfigurator(proto, [](SshSession *session) {
                // The factory gets the SSH session of the operation under way and hands it to the
                // fake, whose createConfig does not use it. Issuing a profile therefore adds no
                // commands to the log.
                return std::make_unique<FakeConfigurator>(session);
            });
        // Gives null when the server cannot run and leaves the reason in m_why, which
        // REQUIRE_SERVER prints as the skip message. The key pair is written to m_key and used for
        // every login of the tests.
        m_server = installtest::startServer(m_dir.filePath("known_hosts"),
                                            { QStringLiteral("sudo"), QStringLiteral("docker"),
                                              QStringLiteral("xray"), QStringLiteral("cwg") },
                                            m_key, m_why);
        if (!m_server)
            return;
    }

    // Qt Test calls this before each data row, not just once per test function, so rows cannot see
    // one another's entries.
    void init()
    {
        // The random name gives each row an empty store. Tests rely on that, for example when they
        // expect serversCount() to be 0 after a refused update.
        m_settings = std::make_unique<SecureQSettings>(
                QStringLiteral("CorvaneTest"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
        m_appSettings = std::make_unique<SecureAppSettingsRepository>(m_settings.get());
        // The controller receives plain pointers to both repositories, so they are created first
        // and must outlive it. cleanup() takes everything down in the opposite order.
        m_controller = std::make_unique<InstallController>(m_servers.get(), m_appSettings.get());
        // Polling loops would otherwise really wait between looks. With an empty sleeper and a
        // retry pause of one millisecond, the tests take only the time of the commands themselves.
        m_controller->setPollSleeperForTesting([](std::chrono::milliseconds) {});
        m_controller->setRetryPauseForTesting(1ms);
        FakeConfigurator::duringIssue = nullptr;
        if (m_server) {
            // These files steer the fake tools and would carry over to the next row. The version
            // file, for one, is written by xrayInPlaceOrRebuilt to make the container report
            // another release.
            QFile::remove(m_server->folder() + "/busy-pids");
            QFile::remove(m_server->folder() + "/libexec/xray-version");
            // Tests count log lines and look at fixed positions, so the log must start empty for
            // each row.
            m_server->clearCommandLog();
        }
    }

    // Also runs after a failed or skipped row, so nothing here may assume that the test got as far
    // as creating a container or a script folder.
    void cleanup()
    {
        // Waits for a validation still on the pool.
        m_controller.reset();
        // The override is lifted before its folder is deleted. The other way round, the script
        // root would for a moment name a folder that is gone.
        setScriptRootForTesting(QString());
        m_scriptRoot.reset();
        m_appSettings.reset();
        m_servers.reset();
        m_settings.reset();
        if (m_server) {
            // Containers go first and volumes second, because docker refuses to remove a volume
            // that a container still uses. The Xray keys live on such a volume, so a leftover
            // would hand the next test an old key.
            m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                             "for c in $(docker ps -a --format '{{.Names}}'); do docker rm -f "
                             "\"$c\"; done; for v in $(docker volume ls -q); do docker volume rm "
                             "-f \"$v\"; done");
            QFile::remove(m_server->folder() + "/containershims/openvpn");
            m_server->setContainerSleepOne(QString());
        }
    }

    // --- the two decisions ----------------------------------------------------

    void decisions_data()
    {
        // The two answers are independent. An update without a rebuild means the change can be
        // made in the existing container, both together mean a new container, and neither means
        // that the stored entry alone changes.
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<ContainerConfig>("before");
        QTest::addColumn<ContainerConfig>("after");
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("rebuild");
        using C = DockerContainer;
        const auto row = [](const char *name, C container, const ContainerConfig &before,
                            const ContainerConfig &after, bool update, bool rebuild) {
            QTest::newRow(name) << container << before << after << update << rebuild;
        };
        // The client part belongs to the stored profile and not to the server, so gaining one is
        // no change for the container.
        row("WireGuard, client part only", C::WireGuard, wireGuard("51820"),
            wireGuard("51820", "10.8.1.0", "someone"), false, false);
        row("WireGuard, port", C::WireGuard, wireGuard("51820"), wireGuard("51821"), true, true);
        row("WireGuard, subnet", C::WireGuard, wireGuard("51820"), wireGuard("51820", "10.9.1.0"),
            true, true);
        // When the old record holds no WireGuard settings there is nothing to compare with. The
        // update is then required, but a rebuild is not inferred from the missing side.
        row("WireGuard, old holds no WireGuard", C::WireGuard, xray(C::Xray, "443", "a"),
            wireGuard("51820"), true, false);
        row("CWG, equal", C::Cwg, cwg(C::Cwg, "55424"), cwg(C::Cwg, "55424"), false, false);
        // The cascade endpoint is a server setting by its place in the record, yet it is left out
        // of the comparison, so editing it touches neither container nor server.
        row("CWG2, cascade only", C::Cwg2, cwg(C::Cwg2, "55424"),
            cwg(C::Cwg2, "55424", "3", "198.51.100.7"), false, false);
        row("CWG2, junk count", C::Cwg2, cwg(C::Cwg2, "55424"), cwg(C::Cwg2, "55424", "5"), true,
            true);
        // OpenVPN asks for an update even when the settings are equal. The matching row of
        // openVpnInPlaceOrRebuilt shows the effect: the configuration is written again in the
        // running container.
        row("OpenVPN, equal", C::OpenVpn, openVpn("AES-256-GCM"), openVpn("AES-256-GCM", "someone"),
            true, false);
        row("OpenVPN, cipher", C::OpenVpn, openVpn("AES-256-GCM"), openVpn("AES-128-GCM"), true,
            true);
        row("OpenVPN, neither holds OpenVPN", C::OpenVpn, wireGuard("1"), wireGuard("2"), true,
            false);
        row("Xray, equal", C::Xray, xray(C::Xray, "443", "a"), xray(C::Xray, "443", "a", "id"),
            false, false);
        // For plain Xray a new SNI only needs the server file rewritten. The same edit on SS-Xray
        // below requires a rebuild.
        row("Xray, SNI", C::Xray, xray(C::Xray, "443", "a"), xray(C::Xray, "443", "b"), true,
            false);
        // The empty port counts as 443, so the ports are equal and only the SNI differs: update
        // yes, rebuild no. Comparing the raw texts "" and "443" would wrongly ask for a rebuild.
        row("Xray, empty port is 443", C::Xray, xray(C::Xray, "", "a"), xray(C::Xray, "443", "b"),
            true, false);
        row("Xray, port", C::Xray, xray(C::Xray, "443", "a"), xray(C::Xray, "8443", "a"), true,
            true);
        // effectiveXrayPort gives 443 for a record without Xray settings, which differs from 8443.
        // The expected false shows that missing settings are handled before the ports are
        // compared.
        row("Xray, new holds no Xray", C::Xray, xray(C::Xray, "8443", "a"), wireGuard("1"), true,
            false);
        // SS-Xray reports an update even for equal settings, yet nothing is sent for such a pair:
        // storedOnly runs the same case against a closed port and succeeds.
        row("SS-Xray, equal", C::SSXray, xray(C::SSXray, "443", "a"), xray(C::SSXray, "443", "a"),
            true, false);
        row("SS-Xray, SNI", C::SSXray, xray(C::SSXray, "443", "a"), xray(C::SSXray, "443", "b"),
            true, true);
        row("MTProxy, links only", C::MtProxy, mtProxy("443"), mtProxy("443", "", "tg://proxy"),
            false, false);
        row("MTProxy, empty port is 443", C::MtProxy, mtProxy(""), mtProxy("443"), false, false);
        // The tag can be applied in place, followed by a restart of the container, as
        // mtProxyInPlaceIsRestartedAndSnapshotted traces. A new port needs a new container.
        row("MTProxy, tag", C::MtProxy, mtProxy("443"), mtProxy("443", "abcdef"), true, false);
        row("MTProxy, port", C::MtProxy, mtProxy("443"), mtProxy("8443"), true, true);
        row("Telemt, empty port is 443", C::Telemt, telemt(""), telemt("443"), false, false);
        row("Telemt, port", C::Telemt, telemt("443"), telemt("993"), true, true);
        // Both ports have a default of their own. Stored empty ports and the written-out 443 and
        // 80 describe the same server, so saving the page unchanged must not cause a rebuild.
        row("TProxy, empty ports are 443 and 80", C::TProxy, tProxy("", ""), tProxy("443", "80"),
            false, false);
        row("TProxy, HTTP port", C::TProxy, tProxy("443", "80"), tProxy("443", "8080"), true, true);
        row("TProxy, port", C::TProxy, tProxy("443", "80"), tProxy("8443", "80"), true, true);
        row("TProxy, carrier", C::TProxy, tProxy("443", "80"), tProxy("443", "80", "websocket"),
            true, false);
        // SOCKS5 gives the same answer whatever the records hold. The next row passes two default
        // records to show that the settings are not even needed for it.
        row("SOCKS5, equal", C::Socks5Proxy, socks5("38080"), socks5("38080"), true, true);
        row("SOCKS5, holding no SOCKS5 settings", C::Socks5Proxy, ContainerConfig{},
            ContainerConfig{}, true, true);
        // A changed SFTP port counts as an update but not as a rebuild, unlike the port of the
        // proxies above.
        row("SFTP, port", C::Sftp, sftp("222"), sftp("2222"), true, false);
        row("DNS", C::Dns, ContainerConfig{}, ContainerConfig{}, true, false);
        row("Tor web site", C::TorWebSite, ContainerConfig{}, ContainerConfig{}, true, false);
    }
    void decisions()
    {
        QFETCH(DockerContainer, container);
        QFETCH(ContainerConfig, before);
        QFETCH(ContainerConfig, after);
        QFETCH(bool, update);
        QFETCH(bool, rebuild);
        // Both decisions are static and depend on their arguments alone, so neither the controller
        // nor the repositories take part.
        QCOMPARE(InstallController::isUpdateDockerContainerRequired(container, before, after),
                 update);
        QCOMPARE(InstallController::isReinstallContainerRequired(container, before, after),
                 rebuild);
    }

    void effectiveXrayPort_data()
    {
        // The port falls back to 443 both when the field is empty and when the record holds
        // another protocol. Callers therefore get a usable port text without first checking the
        // variant.
        QTest::addColumn<ContainerConfig>("config");
        QTest::addColumn<QString>("port");
        QTest::newRow("no Xray settings") << wireGuard("51820") << "443";
        QTest::newRow("empty port") << xray(DockerContainer::Xray, "", "a") << "443";
        QTest::newRow("set port") << xray(DockerContainer::Xray, "8443", "a") << "8443";
    }
    void effectiveXrayPort()
    {
        QFETCH(ContainerConfig, config);
        QFETCH(QString, port);
        QCOMPARE(InstallController::effectiveXrayPort(config), port);
    }

    void xrayVersionOutput_data()
    {
        using P = InstallController::XrayBinaryProbe;
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("expected");
        // The rows spell the expected release out, so moving to a new release means editing them
        // together with the constant and the Dockerfile.
        QTest::newRow("our release")
                << "Xray 26.10.31 (Xray, Penetrates Everything.) 1a2b3c (go1.25 linux/amd64)\n"
                << int(P::Same);
        QTest::newRow("with a v, other case") << "xray v26.10.31\n" << int(P::Same);
        // The version line need not come first, and the gap after the name may be wider than one
        // space.
        QTest::newRow("after other output") << "warning: x\nXray  26.10.31\n" << int(P::Same);
        QTest::newRow("another release") << "Xray 25.3.6 (Xray)\n" << int(P::Different);
        // 26.10.310 begins with the expected 26.10.31. A prefix comparison would call them the
        // same, so the whole last number has to be read.
        QTest::newRow("a longer patch number") << "Xray 26.10.310\n" << int(P::Different);
        QTest::newRow("two parts only") << "Xray 26.10\n" << int(P::Unknown);
        // Output without a complete version is Unknown, not Different. The distinction matters
        // because a Different release leads to a rebuild, while an unreadable one is treated as
        // the expected release and the container is kept.
        QTest::newRow("no binary") << "sh: 1: xray: not found\n" << int(P::Unknown);
        QTest::newRow("nothing") << "" << int(P::Unknown);
    }
    void xrayVersionOutput()
    {
        QFETCH(QString, output);
        QFETCH(int, expected);
        QCOMPARE(int(InstallController::parseXrayVersionOutput(output)), expected);
    }

    // Ties the constant to the image: both must be raised together. If they drifted apart, a
    // container just built from this image would report a release that differs from the expected
    // one, and a small edit would rebuild it.
    void expectedXrayReleaseIsTheImagesRelease()
    {
        QFile dockerfile(":/server_scripts/xray/Dockerfile");
        QVERIFY(dockerfile.open(QIODevice::ReadOnly));
        // Captures the text between the quotes of the ARG line. If the line is reworded the match
        // fails and so does the test, which is better than silently comparing nothing.
        const QRegularExpressionMatch match =
                QRegularExpression("ARG XRAY_RELEASE=\"([^\"]+)\"")
                        .match(QString::fromUtf8(dockerfile.readAll()));
        QVERIFY(match.hasMatch());
        QCOMPARE(match.captured(1), QString(protocols::xray::expectedServerXrayRelease));
    }

    // --- stored entries without SSH -------------------------------------------

    void updateClientConfigStoresByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("administered") << int(serverConfigUtils::SelfHostedAdmin);
        QTest::newRow("shared") << int(serverConfigUtils::SelfHostedUser);
        QTest::newRow("imported") << int(serverConfigUtils::Native);
    }
    void updateClientConfigStoresByKind()
    {
        QFETCH(int, kind);
        // The entry starts with port 55424 and no client part. The new record brings port 40000
        // and a client id, so finding both afterwards proves that the stored record was replaced.
        const QString id = addEntryOfKind(serverConfigUtils::ConfigType(kind));
        QCOMPARE(int(m_servers->serverKind(id)), kind);
        ContainerConfig config = cwg(DockerContainer::Cwg2, "40000");
        CwgClientConfig client;
        client.clientId = "new-client";
        client.config = "[Interface]\n";
        config.getCwgProtocolConfig()->clientConfig = client;
        // Imported entries carry this flag, as addEntryOfKind sets it, so the updated record keeps
        // it as well.
        if (kind == serverConfigUtils::Native)
            config.getCwgProtocolConfig()->serverConfig.isThirdPartyConfig = true;
        QCOMPARE(m_controller->updateClientConfig(id, DockerContainer::Cwg2, config),
                 ErrorCode::NoError);
        // Each kind is stored in its own JSON form. Writing the update in the form of another kind
        // could turn, say, a shared entry into an administered one, so the kind is read again.
        QCOMPARE(int(m_servers->serverKind(id)), kind);
        const ContainerConfig stored = storedConfig(id, DockerContainer::Cwg2);
        QCOMPARE(stored.protocolConfig.clientId(), QStringLiteral("new-client"));
        QCOMPARE(stored.getCwgProtocolConfig()->serverConfig.port, QStringLiteral("40000"));
    }

    void updateClientConfigOfAnUnknownServer()
    {
        ContainerConfig config = wireGuard("51820");
        // An update must not create the entry it fails to find, hence the count of 0 below.
        QCOMPARE(m_controller->updateClientConfig("no-such-id", DockerContainer::WireGuard, config),
                 ErrorCode::InternalError);
        QCOMPARE(m_servers->serversCount(), 0);
    }

    void clearCachedProfile_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<bool>("acts");
        QTest::newRow("WireGuard") << DockerContainer::WireGuard << true;
        QTest::newRow("OpenVPN") << DockerContainer::OpenVpn << true;
        QTest::newRow("SS-Xray") << DockerContainer::SSXray << true;
        // These containers are services without a client profile, so clearing must leave their
        // entry untouched and ask for no revocation.
        for (DockerContainer service :
             { DockerContainer::Sftp, DockerContainer::Socks5Proxy, DockerContainer::Dns,
               DockerContainer::TorWebSite, DockerContainer::MtProxy, DockerContainer::Telemt,
               DockerContainer::TProxy })
            QTest::newRow(qPrintable(ContainerUtils::containerToString(service)))
                    << service << false;
    }
    void clearCachedProfile()
    {
        QFETCH(DockerContainer, container);
        QFETCH(bool, acts);
        // Every container holds a record with an issued client part where its
        // kind has one.
        ContainerConfig config = container == DockerContainer::OpenVpn
                ? openVpn("AES-256-GCM", "issued-one")
                : container == DockerContainer::SSXray
                ? xray(container, "443", "a", "issued-one")
                : wireGuard("51820", "10.8.1.0", "issued-one");
        // For the services the record is a WireGuard one with a client part, relabelled here. It
        // gives clearCachedProfile something it could wrongly drop, so "nothing changed" is a real
        // result and not just an empty record.
        config.container = container;
        const QString id = addAdminEntry({ { container, config } });
        const QJsonObject before = *m_servers->serverJsonById(id);
        // The spy records only what is emitted after its creation, so it has to exist before the
        // call. Its three arguments are the server id, the container's settings and the container.
        QSignalSpy revocation(m_controller.get(), &InstallController::clientRevocationRequested);

        m_controller->clearCachedProfile(id, container);
        if (!acts) {
            QCOMPARE(revocation.size(), 0);
            QCOMPARE(*m_servers->serverJsonById(id), before);
            return;
        }
        // The entry has already lost its client part, but the signal carries the settings from
        // before the clearing. The receiver needs the client id to revoke, and after the call it
        // can no longer be read from the repository.
        QVERIFY(!storedConfig(id, container).protocolConfig.hasClientConfig());
        QCOMPARE(revocation.size(), 1);
        QCOMPARE(revocation.at(0).at(0).toString(), id);
        const auto revoked = revocation.at(0).at(1).value<ContainerConfig>();
        QCOMPARE(revoked.protocolConfig.clientId(), QStringLiteral("issued-one"));
        QCOMPARE(revocation.at(0).at(2).value<DockerContainer>(), container);

        // The call that client management's adminConfigRevoked makes next
        // finds nothing stored and asks to revoke an empty profile.
        m_controller->clearCachedProfile(id, container);
        QCOMPARE(revocation.size(), 2);
        QVERIFY(!revocation.at(1).at(1).value<ContainerConfig>().protocolConfig.hasClientConfig());
    }

    void clearCachedProfileOnlyForAdministeredServers()
    {
        // Only an administered server can have a client revoked on it. For a shared entry, and for
        // an unknown id, the call does nothing: no signal, no change to the entry, no error.
        const QString id = addEntryOfKind(serverConfigUtils::SelfHostedUser);
        const QJsonObject before = *m_servers->serverJsonById(id);
        QSignalSpy revocation(m_controller.get(), &InstallController::clientRevocationRequested);
        m_controller->clearCachedProfile(id, DockerContainer::Cwg2);
        m_controller->clearCachedProfile("no-such-id", DockerContainer::Cwg2);
        QCOMPARE(revocation.size(), 0);
        QCOMPARE(*m_servers->serverJsonById(id), before);
    }

    void tProxyHintsAreKeptUntilUsed()
    {
        // Consumed by the next TProxy installation whatever its outcome; the
        // installation here fails before any SSH for want of a host name.
        m_controller->setTProxyInstallHints(QString(), "admin@example.com");
        // The record starts empty. The e-mail address found in it at the end was put there by the
        // installation from the hint, before it gave up.
        ContainerConfig config;
        ServerCredentials nowhere;
        nowhere.hostName = "127.0.0.1";
        // Nothing has to listen on this port, because the missing host name ends the installation
        // before a connection is tried.
        nowhere.port = 1;
        QCOMPARE(m_controller->installContainer(nowhere, DockerContainer::TProxy, 443,
                                                TransportProto::Tcp, config),
                 ErrorCode::InternalError);
        QCOMPARE(config.getTProxyProtocolConfig()->acmeEmail, QStringLiteral("admin@example.com"));
    }

    // --- validation before connecting -----------------------------------------

    void validation_data()
    {
        // Rows name their entry instead of holding an id: Qt Test calls the data function before
        // init(), when there is no repository to add entries to. validation() turns the name into
        // a stored entry.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<ErrorCode>("expected");
        QTest::newRow("administered, with a profile") << "admin-with-profile" << ErrorCode::NoError;
        QTest::newRow("shared, with a profile") << "user-with-profile" << ErrorCode::NoError;
        QTest::newRow("imported, with a profile") << "native-with-profile" << ErrorCode::NoError;
        QTest::newRow("shared, without a profile")
                << "user-without-profile" << ErrorCode::InternalError;
        QTest::newRow("shared, client part without native text")
                << "user-empty-part" << ErrorCode::InternalError;
        QTest::newRow("no default container")
                << "admin-no-default" << ErrorCode::NoInstalledContainersError;
        // This entry also has no profile, so one would have to be issued on the server. Without a
        // host name that cannot start, and the result is an error rather than a connection
        // attempt.
        QTest::newRow("administered, no host name") << "admin-no-host" << ErrorCode::InternalError;
        QTest::newRow("unknown server") << "unknown" << ErrorCode::InternalError;
    }
    void validation()
    {
        QFETCH(QString, entry);
        QFETCH(ErrorCode, expected);
        // Credentials of a closed port: any SSH attempt would fail the check.
        QString id = QStringLiteral("no-such-id");
        ContainerConfig withProfile = cwg(DockerContainer::Cwg2, "40000");
        CwgClientConfig client;
        client.clientId = "issued";
        client.config = "[Interface]\n";
        withProfile.getCwgProtocolConfig()->clientConfig = client;
        const ContainerConfig without = cwg(DockerContainer::Cwg2, "40000");
        // The administered entry already has its profile, so validation must accept it without
        // contacting the server. Any attempt would hit the closed port and turn the expected
        // success into an error.
        if (entry == "admin-with-profile")
            id = addAdminEntry({ { DockerContainer::Cwg2, withProfile } }, closedPort());
        else if (entry == "user-with-profile")
            id = addEntryOfKind(serverConfigUtils::SelfHostedUser, withProfile);
        else if (entry == "native-with-profile")
            id = addEntryOfKind(serverConfigUtils::Native, withProfile);
        else if (entry == "user-without-profile")
            id = addEntryOfKind(serverConfigUtils::SelfHostedUser, without);
        else if (entry == "user-empty-part") {
            // The client part exists but holds only an MTU. Validation must look for the native
            // configuration text and not merely for the presence of a client part, because there
            // would be nothing to connect with.
            ContainerConfig emptyPart = without;
            CwgClientConfig unissued;
            unissued.mtu = "1376";
            emptyPart.getCwgProtocolConfig()->clientConfig = unissued;
            id = addEntryOfKind(serverConfigUtils::SelfHostedUser, emptyPart);
        } else if (entry == "admin-no-default")
            id = addAdminEntry({}, closedPort());
        else if (entry == "admin-no-host")
            id = addAdminEntry({ { DockerContainer::Cwg2, without } }, closedPort(), QString());

        // Both signals append to one list, so the test checks their order as well as their number:
        // on failure the error comes first and "valid 0" second, on success there is "valid 1"
        // alone.
        QStringList order;
        // With this object as context the lambda runs in the test's thread, although the
        // validation works on a pool thread. The list therefore needs no lock, but the signals
        // arrive only while the event loop runs.
        connect(m_controller.get(), &InstallController::validationErrorOccurred, this,
                [&order](ErrorCode code) { order << QStringLiteral("error %1").arg(int(code)); });
        connect(m_controller.get(), &InstallController::configValidated, this,
                [&order](bool valid) { order << QStringLiteral("valid %1").arg(valid); });
        m_controller->validateConfig(id);
        // The call returns before any result is delivered. A caller may thus connect or update its
        // own state right after validateConfig without missing a signal.
        QVERIFY(order.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(order.contains("valid 1") || order.contains("valid 0"), 60000);
        // Comparing the whole list also catches an extra signal, such as an error reported next to
        // a success. The bool prints as 1 or 0.
        if (expected == ErrorCode::NoError)
            QCOMPARE(order, QStringList{ "valid 1" });
        else
            QCOMPARE(order,
                     (QStringList{ QStringLiteral("error %1").arg(int(expected)), "valid 0" }));
    }

    void validationIssuesTheAdministratorsProfile_data()
    {
        // The second column is the number of clientAppendRequested signals. Issuing a WireGuard
        // profile announces the new client, while issuing one for Xray stays silent.
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<int>("registrations");
        QTest::newRow("WireGuard") << DockerContainer::WireGuard << 1;
        QTest::newRow("Xray, never registered") << DockerContainer::Xray << 0;
    }
    void validationIssuesTheAdministratorsProfile()
    {
        REQUIRE_SERVER();
        QFETCH(DockerContainer, container);
        QFETCH(int, registrations);
        // Neither record has a client part, so validation has to issue a profile and needs the
        // real server this time.
        const ContainerConfig config = container == DockerContainer::Xray
                ? xray(container, "443", "a")
                : wireGuard("51820");
        const QString id = addAdminEntry({ { container, config } }, m_server->port());
        // The user renames the server while the profile is issued.
        FakeConfigurator::duringIssue = [this, id] {
            // Runs inside createConfig and changes the entry the controller has already read. If
            // the controller then saved its earlier copy, the new name would be lost, so it must
            // store the profile into a freshly read entry.
            auto entry = m_servers->selfHostedAdminConfig(id);
            entry->description = QStringLiteral("Renamed meanwhile");
            m_servers->editServer(id, entry->toJson(), serverConfigUtils::SelfHostedAdmin);
        };
        QSignalSpy appended(m_controller.get(), &InstallController::clientAppendRequested);
        QSignalSpy validated(m_controller.get(), &InstallController::configValidated);
        QSignalSpy failed(m_controller.get(), &InstallController::validationErrorOccurred);
        m_controller->validateConfig(id);
        // wait() runs the event loop until the signal arrives. It cannot have been missed, since
        // validation delivers its result after validateConfig has returned.
        QVERIFY(validated.wait(60000));
        QCOMPARE(failed.size(), 0);
        QCOMPARE(validated.at(0).at(0).toBool(), true);

        const auto entry = m_servers->selfHostedAdminConfig(id);
        QCOMPARE(entry->description, QStringLiteral("Renamed meanwhile"));
        // Both changes have to survive together: the rename made during issuance and the profile
        // made by it.
        QCOMPARE(entry->containerConfig(container).protocolConfig.clientId(),
                 "client-of-" + ContainerUtils::containerToString(container));
        QCOMPARE(appended.size(), registrations);
        if (registrations) {
            // The first argument is the server id and the third the name under which the client is
            // registered, built from the local system's name.
            QCOMPARE(appended.at(0).at(0).toString(), id);
            QCOMPARE(appended.at(0).at(2).toString(),
                     "Admin [" + QSysInfo::prettyProductName() + "]");
        }
    }

    // --- applying edited settings: no SSH -------------------------------------

    void storedOnly_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<ContainerConfig>("before");
        QTest::addColumn<ContainerConfig>("after");
        QTest::addColumn<bool>("withHost");
        QTest::newRow("WireGuard, client part only")
                << DockerContainer::WireGuard << wireGuard("51820")
                << wireGuard("51820", "10.8.1.0", "edited") << true;
        // Nothing goes to the server, so credentials are not asked for.
        QTest::newRow("CWG, equal, entry without a host name")
                << DockerContainer::Cwg << cwg(DockerContainer::Cwg, "55424")
                << cwg(DockerContainer::Cwg, "55424") << false;
        // The decision reports an update for this pair, yet no SSH work follows from it. The
        // edited client part is simply stored.
        QTest::newRow("SS-Xray, equal")
                << DockerContainer::SSXray << xray(DockerContainer::SSXray, "443", "a")
                << xray(DockerContainer::SSXray, "443", "a", "edited") << true;
    }
    void storedOnly()
    {
        QFETCH(DockerContainer, container);
        QFETCH(ContainerConfig, before);
        QFETCH(ContainerConfig, after);
        QFETCH(bool, withHost);
        // The entry points at a closed port, so a single SSH attempt would make the update fail.
        // NoError is therefore proof that nothing was sent, even on a machine where the loopback
        // server does not run.
        const QString id = addAdminEntry({ { container, before } }, closedPort(),
                                         withHost ? "127.0.0.1" : QString(), "Stored");
        QSignalSpy revocation(m_controller.get(), &InstallController::clientRevocationRequested);
        // The last argument accepts the loss of Xray keys during a rebuild. It is false here, and
        // matters only in xrayRebuildKeepsKeysOutsideTheVolume.
        QCOMPARE(m_controller->updateServerConfig(id, container, before, after, false),
                 ErrorCode::NoError);
        // Comparing the JSON covers the client part too: the edited record must be stored as a
        // whole, not just its server settings.
        QCOMPARE(storedConfig(id, container).toJson(), after.toJson());
        QCOMPARE(revocation.size(), 0);
        if (m_server)
            QVERIFY(m_server->commandLog().isEmpty());
    }

    void updateNeedsAnAdministeredEntry()
    {
        ContainerConfig after = wireGuard("51821");
        // The port differs, so this pair would require work on the server. The missing entry is
        // reported before that.
        QCOMPARE(m_controller->updateServerConfig("no-such-id", DockerContainer::WireGuard,
                                                  wireGuard("51820"), after, false),
                 ErrorCode::InternalError);
        // A change for the server needs complete credentials.
        const QString id = addAdminEntry({ { DockerContainer::WireGuard, wireGuard("51820") } },
                                         closedPort(), QString(), "Stored");
        // Taken before the failing call. An update that cannot reach the server must leave the old
        // settings in place, or the entry would describe a port the server does not use.
        const QJsonObject before = *m_servers->serverJsonById(id);
        QCOMPARE(m_controller->updateServerConfig(id, DockerContainer::WireGuard,
                                                  wireGuard("51820"), after, false),
                 ErrorCode::InternalError);
        QCOMPARE(*m_servers->serverJsonById(id), before);
    }

    // --- applying edited settings on the loopback server ----------------------

    void socks5AlwaysRebuilds()
    {
        REQUIRE_SERVER();
        const ContainerConfig before = socks5(QString::number(freeTcpPort()));
        const QString id = addAdminEntry({ { DockerContainer::Socks5Proxy, before } });
        QSignalSpy revocation(m_controller.get(), &InstallController::clientRevocationRequested);
        // The edited record is passed by reference and may be completed by the controller, so it
        // cannot be the const one. The comparison at the end uses it as it stands after the call.
        ContainerConfig after = before;
        QCOMPARE(m_controller->updateServerConfig(id, DockerContainer::Socks5Proxy, before, after,
                                                  false),
                 ErrorCode::NoError);
        const QStringList log = m_server->commandLog();
        // Before and after are equal, so the image build in the log can only come from the rule
        // that SOCKS5 is rebuilt on every update.
        QVERIFY2(!log.filter("sudo docker build").isEmpty(), qPrintable(log.join('\n')));
        QVERIFY(m_server->containerRunning("corvane-socks5proxy"));
        // A service has no profile to drop.
        QCOMPARE(revocation.size(), 0);
        QCOMPARE(storedConfig(id, DockerContainer::Socks5Proxy).toJson(), after.toJson());
    }

    void openVpnInPlaceOrRebuilt_data()
    {
        // The same test covers both paths. With an unchanged cipher the settings are written again
        // in the running container; AES-128-GCM in place of AES-256-GCM builds a new one, and the
        // issued profile is dropped.
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("no server-side change") << "AES-256-GCM" << false;
        QTest::newRow("another cipher") << "AES-128-GCM" << true;
    }
    void openVpnInPlaceOrRebuilt()
    {
        REQUIRE_SERVER();
        QFETCH(QString, cipher);
        QFETCH(bool, rebuilt);
        // The run script's PKI (a 2048-bit dh) is not what this test is about.
        QVERIFY(overrideScript(
                "server_scripts/openvpn/run_container.sh",
                "sudo docker run -d --name $CONTAINER_NAME $CONTAINER_NAME\n"
                "sudo docker exec -i $CONTAINER_NAME sh -c 'mkdir -p "
                "/opt/corvane/openvpn && echo stand-in >/opt/corvane/openvpn/ca.crt'\n"));
        QVERIFY(runContainer("corvane-openvpn", "-p 1194:1194/udp"));
        // The host folder that shows up as /opt/corvane/openvpn in the container. Files can be
        // placed and read here directly, without commands that would appear in the log.
        const QString openVpnFolder =
                m_server->containerFolder("corvane-openvpn") + "/opt-corvane/openvpn";
        QVERIFY(QDir().mkpath(openVpnFolder));
        // A revocation list with years left: applying settings checks it
        // and leaves it as it is.
        QVERIFY(writeLongRevocationList(openVpnFolder + "/crl.pem"));
        // The start script starts the server once its authority is there;
        // here a stand-in listens where the server file says.
        QVERIFY(installtest::writeFile(openVpnFolder + "/ca.crt", "stand-in\n"));
        QVERIFY(installtest::writeFile(m_server->folder() + "/containershims/openvpn",
                                       kOpenVpnStandIn, true));
        m_server->setContainerSleepOne("0.05");
        // The preparation above has run docker commands of its own. They must go before the update
        // starts, because the in-place case compares the complete log.
        m_server->clearCommandLog();
        // The old record carries an issued profile and the edited one does not. A rebuild has a
        // client to revoke as a result, and the stored entry must end without one in both rows.
        const ContainerConfig before = openVpn("AES-256-GCM", "issued-one");
        const QString id = addAdminEntry({ { DockerContainer::OpenVpn, before } });
        QSignalSpy revocation(m_controller.get(), &InstallController::clientRevocationRequested);
        ContainerConfig after = openVpn(cipher);
        // The user renames the server while the update waits for the server
        // (the timer fires in the SSH layer's event loop).
        QTimer::singleShot(0, this, [this, id] {
            // Changes the entry after the update has begun. The controller has to read the entry
            // again when it stores the result, or the old description would come back.
            auto entry = m_servers->selfHostedAdminConfig(id);
            entry->description = QStringLiteral("Renamed meanwhile");
            m_servers->editServer(id, entry->toJson(), serverConfigUtils::SelfHostedAdmin);
        });
        QCOMPARE(m_controller->updateServerConfig(id, DockerContainer::OpenVpn, before, after,
                                                  false),
                 ErrorCode::NoError);
        QCOMPARE(m_servers->selfHostedAdminConfig(id)->description,
                 QStringLiteral("Renamed meanwhile"));
        const QStringList log = installtest::normalised(m_server->commandLog());
        // Normalising replaces the random parts of temporary names with RANDOM, so that the lines
        // can be compared with fixed texts. The build count then tells the two paths apart.
        QCOMPARE(log.filter("sudo docker build").size(), rebuilt ? 1 : 0);
        // Only a rebuild asks for a revocation, and exactly once. Writing the configuration in
        // place keeps the server's authority, so issued clients remain valid.
        QCOMPARE(revocation.size(), rebuilt ? 1 : 0);
        QFile serverFile(m_server->containerFolder("corvane-openvpn") +
                         "/opt-corvane/openvpn/server.conf");
        // Checked on both paths: the file the server reads must name the wanted cipher, whether it
        // was rewritten in place or made anew.
        QVERIFY(serverFile.open(QIODevice::ReadOnly));
        QVERIFY(serverFile.readAll().contains("cipher " + cipher.toUtf8()));
        if (!rebuilt) {
            // The configure script's upload, run and removal, then the start
            // script's upload and start, the check that the container kept
            // running, then the revocation list's and the certificates' checks.
            qInfo() << "OpenVPN in place:" << log.size() << "commands";
            // The order is part of the contract. The server file has to be written before the
            // start script starts the server, and the checks come after the start. Adding or
            // moving a command in the controller means updating this list.
            const QStringList expected{
                "scp -t  '/tmp/RANDOM.tmp'",
                "sudo docker exec -i corvane-openvpn mkdir -p  \"$(dirname "
                "/opt/corvane/RANDOM.sh)\"",
                "sudo docker cp /tmp/RANDOM.tmp corvane-openvpn://opt/corvane/RANDOM.sh",
                "sudo shred -u /tmp/RANDOM.tmp",
                "sudo docker exec -i corvane-openvpn bash /opt/corvane/RANDOM.sh ",
                "sudo docker exec -i corvane-openvpn rm /opt/corvane/RANDOM.sh ",
                "scp -t  '/tmp/RANDOM.tmp'",
                "sudo docker exec -i corvane-openvpn mkdir -p  \"$(dirname "
                "/opt/corvane/start.sh)\"",
                "sudo docker cp /tmp/RANDOM.tmp corvane-openvpn://opt/corvane/start.sh",
                "sudo shred -u /tmp/RANDOM.tmp",
                "sudo docker exec -d corvane-openvpn sh -c \"chmod a+x /opt/corvane/start.sh && "
                "/opt/corvane/start.sh 2>&1 | { dd bs=1 count=65536 2>/dev/null; cat >/dev/null; "
                "} >/opt/corvane/start.log\" && echo corvane_started=ok",
                "for look in 1 2 3 4 5 6 7 8 9 10; do first=$(sudo docker inspect -f "
                "'{{.State.Status}} {{.State.StartedAt}}' corvane-openvpn) || break; case "
                "\"$first\" in running*) sleep 1; [ \"$(sudo docker inspect -f '{{.State.Status}} "
                "{{.State.StartedAt}}' corvane-openvpn)\" = \"$first\" ] && echo "
                "corvane_container_running=ok && break;; esac; sleep 1; done",
                // The check that the server itself serves, run in the container.
                "scp -t  '/tmp/RANDOM.tmp'",
                "sudo docker exec -i corvane-openvpn mkdir -p  \"$(dirname "
                "/opt/corvane/RANDOM.sh)\"",
                "sudo docker cp /tmp/RANDOM.tmp corvane-openvpn://opt/corvane/RANDOM.sh",
                "sudo shred -u /tmp/RANDOM.tmp",
                "sudo docker exec -i corvane-openvpn bash /opt/corvane/RANDOM.sh ",
                "sudo docker exec -i corvane-openvpn rm /opt/corvane/RANDOM.sh ",
                "sudo docker exec -i corvane-openvpn sh -c 'openssl crl -in "
                "/opt/corvane/openvpn/crl.pem -noout -nextupdate'",
                "sudo docker exec -i corvane-openvpn sh -c 'cd /opt/corvane/openvpn && [ -e "
                "CorvaneReq.crt ] && { printf \"server\"; openssl x509 -noout -enddate -in "
                "CorvaneReq.crt; printf \"authority\"; openssl x509 -noout -enddate -in ca.crt; }'",
            };
            // Each copy carries the check of what arrived (the upload's own
            // tests judge it); compared here without it.
            static const QRegularExpression uploadCheck(
                    " && sudo docker exec -i corvane-openvpn sh -c 'echo corvane_upload=.*'$");
            QStringList commands;
            for (const QString &command : log) {
                // A copy without its arrival check fails here at once. Stripping the check
                // silently would hide that it went missing, since the remaining text would still
                // match the list.
                if (command.startsWith("sudo docker cp "))
                    QVERIFY2(uploadCheck.match(command).hasMatch(), qPrintable(command));
                commands << QString(command).remove(uploadCheck);
            }
            QCOMPARE(commands, expected);
        }
        // The stored settings are the edited ones; a rebuild's dropped
        // profile was written before them and stays dropped.
        QCOMPARE(storedConfig(id, DockerContainer::OpenVpn).toJson(), after.toJson());
    }

    // The messaging-service proxies keep a snapshot of their saved settings
    // in the container, so it follows every stored edit.
    void proxySettingsStoredOnly_data()
    {
        // The last column is a text that must appear in the snapshot after the update: the edited
        // value where there is one, otherwise a value from the edited record.
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<ContainerConfig>("before");
        QTest::addColumn<ContainerConfig>("after");
        QTest::addColumn<QString>("snapshot");
        QTest::addColumn<QString>("edited");
        QTest::newRow("MTProxy, links only")
                << DockerContainer::MtProxy << mtProxy("443")
                << mtProxy("443", "", "tg://proxy?server=edited") << "corvane-mtproxy-client.json"
                << "tg://proxy?server=edited";
        // The decision sees no difference between the empty port and 443, but the stored text does
        // change. The snapshot has to follow the stored record and not the decision.
        QTest::newRow("Telemt, empty port is 443") << DockerContainer::Telemt << telemt("")
                                                   << telemt("443") << "corvane-telemt-client.json"
                                                   << "443";
        QTest::newRow("TProxy, empty ports are 443 and 80")
                << DockerContainer::TProxy << tProxy("", "") << tProxy("443", "80")
                << "corvane-tproxy-client.json"
                << "proxy.example.com";
    }
    void proxySettingsStoredOnly()
    {
        REQUIRE_SERVER();
        QFETCH(DockerContainer, container);
        QFETCH(ContainerConfig, before);
        QFETCH(ContainerConfig, after);
        QFETCH(QString, snapshot);
        QFETCH(QString, edited);
        const QString name = ContainerUtils::containerToString(container);
        QVERIFY(m_server->createContainer(name));
        // Creating the container is preparation and must not count among the four commands
        // expected below.
        m_server->clearCommandLog();
        const QString id = addAdminEntry({ { container, before } });
        QCOMPARE(m_controller->updateServerConfig(id, container, before, after, false),
                 ErrorCode::NoError);
        // The snapshot's upload alone: copy to the host, into the container,
        // and the host copy shredded.
        const QStringList log = installtest::normalised(m_server->commandLog());
        // The fourth command beside the two copies and the shredding is the mkdir that makes the
        // target folder in the container, the same sequence as in the OpenVPN list above.
        QCOMPARE(log.size(), 4);
        QVERIFY(log.filter("configure").isEmpty() && log.filter("docker restart").isEmpty());
        // The snapshot is read from the container's data folder on the host, so this check adds no
        // command to the log.
        QFile file(m_server->containerFolder(name) + "/data/" + snapshot);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(edited.toUtf8()));
        QCOMPARE(storedConfig(id, container).toJson(), after.toJson());
    }

    void mtProxyInPlaceIsRestartedAndSnapshotted()
    {
        REQUIRE_SERVER();
        // The container's own image: after a restart its start script runs
        // the proxy.
        QVERIFY(m_server->createContainer(
                "corvane-mtproxy",
                scriptData(ProtocolScriptType::Dockerfile, DockerContainer::MtProxy)));
        m_server->clearCommandLog();
        const ContainerConfig before = mtProxy("443");
        // Only the tag differs, which is the in-place case: an update is required, a rebuild is
        // not.
        ContainerConfig after = mtProxy("443", "0123456789abcdef0123456789abcdef");
        const QString id = addAdminEntry({ { DockerContainer::MtProxy, before } });
        QSignalSpy revocation(m_controller.get(), &InstallController::clientRevocationRequested);
        const ErrorCode updated = m_controller->updateServerConfig(id, DockerContainer::MtProxy,
                                                                   before, after, false);
        // Many steps can fail here, so the message is the controller's own account of the last
        // failure and not just an error number.
        QVERIFY2(updated == ErrorCode::NoError, qPrintable(m_controller->lastFailureDetail()));
        const QStringList log = installtest::normalised(m_server->commandLog());
        QVERIFY(log.filter("sudo docker build").isEmpty());
        // indexOf with a regular expression looks for an entry that matches in full, hence the
        // ".*" at the end. A missing command gives -1, which the check on the order below rejects.
        const int started = int(log.indexOf(QRegularExpression(
                "^sudo docker exec -d corvane-mtproxy sh -c .*/opt/corvane/start.sh.*")));
        const int restarted =
                int(log.indexOf("sudo docker restart corvane-mtproxy && echo corvane_restart=ok"));
        // The start, the check that the container kept running, the check
        // that the proxy serves, the restart and the same check again.
        QVERIFY2(started >= 0 && restarted > started + 2, qPrintable(log.join('\n')));
        QVERIFY(log.at(started + 1).contains("echo corvane_container_running=ok"));
        // Counts the scripts run inside the container with sh in the half-open range from "from"
        // up to, but not including, "to". Each match adds 1 to the sum.
        const auto checks = [&log](int from, int to) {
            int found = 0;
            for (int i = from; i < to; ++i)
                found += log.at(i).startsWith(
                        "sudo docker exec -i corvane-mtproxy sh /opt/corvane/");
            return found;
        };
        QCOMPARE(checks(started, restarted), 1);
        // Then the snapshot: four commands, the last of this operation.
        QCOMPARE(checks(restarted, int(log.size()) - 4), 1);
        // The four commands are the upload, the mkdir, the copy into the container and the
        // shredding. In a log of 20 lines the copy is at index 18, and it is the one that names
        // the file.
        QVERIFY2(log.at(log.size() - 2).contains("corvane-mtproxy-client.json"),
                 qPrintable(log.join('\n')));
        QFile file(m_server->containerFolder("corvane-mtproxy") +
                   "/data/corvane-mtproxy-client.json");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("0123456789abcdef0123456789abcdef"));
        QCOMPARE(revocation.size(), 0);
        QCOMPARE(storedConfig(id, DockerContainer::MtProxy).getMtProxyProtocolConfig()->tag,
                 QStringLiteral("0123456789abcdef0123456789abcdef"));
    }

    void cwg2RebuildStoresVersion31()
    {
        REQUIRE_SERVER();
        // Two separately reserved ports make the old and new settings differ, which is what leads
        // to the rebuild.
        const ContainerConfig before = cwg(DockerContainer::Cwg2, QString::number(freeUdpPort()));
        const QString id = addAdminEntry({ { DockerContainer::Cwg2, before } });
        ContainerConfig after = cwg(DockerContainer::Cwg2, QString::number(freeUdpPort()));
        // The caller asks for version 2, but a rebuilt container speaks the current protocol. The
        // controller corrects the caller's record as well as the stored one, so the two cannot
        // disagree.
        after.getCwgProtocolConfig()->serverConfig.protocolVersion = "2";
        QCOMPARE(m_controller->updateServerConfig(id, DockerContainer::Cwg2, before, after, false),
                 ErrorCode::NoError);
        QVERIFY(!m_server->commandLog().filter("sudo docker build").isEmpty());
        QCOMPARE(after.getCwgProtocolConfig()->serverConfig.protocolVersion, QStringLiteral("3.1"));
        QCOMPARE(storedConfig(id, DockerContainer::Cwg2)
                         .getCwgProtocolConfig()
                         ->serverConfig.protocolVersion,
                 QStringLiteral("3.1"));
    }

    void xrayInPlaceOrRebuilt_data()
    {
        QTest::addColumn<QString>("versionLine"); // empty: the shim's own release
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("expected release: rewritten in place") << QString() << false;
        QTest::newRow("no version line: as expected") << "xray: unknown command" << false;
        QTest::newRow("another release: rebuilt") << "Xray 1.8.4 (Xray)" << true;
    }
    void xrayInPlaceOrRebuilt()
    {
        REQUIRE_SERVER();
        QFETCH(QString, versionLine);
        QFETCH(bool, rebuilt);
        const int port = freeTcpPort();
        ContainerConfig before;
        // A real installation provides the keys on the volume, the server file and a complete
        // record, which the edit below starts from.
        QCOMPARE(m_controller->installContainer(credentials(), DockerContainer::Xray, port,
                                                TransportProto::Tcp, before),
                 ErrorCode::NoError);
        const QString id = addAdminEntry({ { DockerContainer::Xray, before } });
        // Remembered to show later that neither path makes new keys. A new private key would break
        // every profile handed out so far.
        const QByteArray privateKey = volumeFile("xray_private.key");
        QVERIFY(!privateKey.trimmed().isEmpty());
        // Written after the installation, so only the probe of the update sees the other release.
        if (!versionLine.isEmpty())
            QVERIFY(installtest::writeFile(m_server->folder() + "/libexec/xray-version",
                                           versionLine.toUtf8() + "\n"));
        m_server->clearCommandLog();

        ContainerConfig after = before;
        // A changed SNI alone never asks for a rebuild of Xray. When one happens in the third row,
        // it is the reported release that caused it.
        after.getXrayProtocolConfig()->serverConfig.xraySni = "edited.example.org";
        QVERIFY(InstallController::isUpdateDockerContainerRequired(DockerContainer::Xray, before,
                                                                   after));
        QSignalSpy revocation(m_controller.get(), &InstallController::clientRevocationRequested);
        QCOMPARE(m_controller->updateServerConfig(id, DockerContainer::Xray, before, after, false),
                 ErrorCode::NoError);
        const QStringList log = installtest::normalised(m_server->commandLog());
        // The release has to be known before anything is changed, since it decides between the two
        // paths. value(0) gives an empty text for an empty log, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(
                log.value(0),
                QStringLiteral("sudo docker exec corvane-xray xray version 2>/dev/null | head -1"));
        QCOMPARE(log.filter("sudo docker build").size(), rebuilt ? 1 : 0);
        if (!rebuilt)
            qInfo() << "Xray in place:" << log.size() << "commands, the probe and" << log.size() - 1
                    << "of the server file's swap";
        // The keys stayed; issued Xray profiles stay valid, none is revoked.
        QCOMPARE(volumeFile("xray_private.key"), privateKey);
        QCOMPARE(revocation.size(), 0);
        // The edit has to reach the file the server reads on either path, not just the stored
        // entry.
        QVERIFY(volumeFile("server.json").contains("edited.example.org"));
        QCOMPARE(storedConfig(id, DockerContainer::Xray).toJson(), after.toJson());
    }

    void xrayPortIsCheckedBeforeTheRebuild()
    {
        REQUIRE_SERVER();
        const ContainerConfig before = xray(DockerContainer::Xray, "443", "a");
        const QString id = addAdminEntry({ { DockerContainer::Xray, before } });
        // Keeps listening on a port of its own choice until the test ends, so the port is
        // certainly taken when the controller looks.
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost));
        // Moving from 443 to another port requires a rebuild. That would remove the working
        // container first, so the new port has to be found free before that.
        ContainerConfig after =
                xray(DockerContainer::Xray, QString::number(taken.serverPort()), "a");
        const QJsonObject stored = *m_servers->serverJsonById(id);
        QCOMPARE(m_controller->updateServerConfig(id, DockerContainer::Xray, before, after, false),
                 ErrorCode::ServerPortAlreadyAllocatedError);
        // Exactly two commands show that the old container was not touched. After this error the
        // user can pick another port and still has a running server.
        const QStringList log = m_server->commandLog();
        // The probe, then the port check; nothing was removed or built.
        QCOMPARE(log.size(), 2);
        QVERIFY(log.at(1).contains("lsof"));
        // The refused port must not be stored either, or clients would be configured for a port
        // that nothing serves.
        QCOMPARE(*m_servers->serverJsonById(id), stored);
    }

    // An Xray container of the older layout keeps its keys in the container,
    // not on the data volume: a rebuild saves them first and writes them
    // back onto the new volume.
    void xrayRebuildKeepsKeysOutsideTheVolume_data()
    {
        // "real" is a marker that the test replaces with a freshly made key; any other text is
        // written to the key file as it stands.
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<bool>("startable");
        QTest::addColumn<bool>("acceptKeyLoss");
        QTest::addColumn<ErrorCode>("expected");
        QTest::newRow("keys saved and restored") << "real" << true << false << ErrorCode::NoError;
        // The file exists but holds only white space. The update must stop before the rebuild,
        // because going on would destroy the old container with its key unsaved.
        QTest::newRow("unreadable key") << " \n"
                                        << true << false << ErrorCode::XrayKeyMigrationFailed;
        // A container that cannot be started cannot hand over its keys. The controller does not
        // decide on the loss itself: it reports that a confirmation is needed, and the last row
        // repeats the call with the loss accepted.
        QTest::newRow("cannot be started")
                << "real" << false << false << ErrorCode::XrayKeyMigrationNeedsConfirm;
        QTest::newRow("cannot be started, loss accepted")
                << "real" << false << true << ErrorCode::NoError;
    }
    void xrayRebuildKeepsKeysOutsideTheVolume()
    {
        REQUIRE_SERVER();
        QFETCH(QString, keyText);
        QFETCH(bool, startable);
        QFETCH(bool, acceptKeyLoss);
        QFETCH(ErrorCode, expected);

        QVERIFY(m_server->createContainer("corvane-xray"));
        // The container's /opt/corvane/xray as seen from the host. Keys placed here belong to the
        // container itself and disappear with it.
        const QString dir = m_server->containerFolder("corvane-xray") + "/opt-corvane/xray/";
        QVERIFY(QDir().mkpath(dir));
        const QString privateKey = keyText == "real" ? x25519PrivateKey() : keyText;
        QVERIFY(!privateKey.isEmpty());
        const QMap<QString, QString> files{
            { "xray_private.key", privateKey },
            { "xray_uuid.key", "5b0f1e6a-3c1d-4a55-9a43-0c8f6f1a2b11" },
            { "xray_short_id.key", "0123456789abcdef" },
            { "server.json", "{\"inbounds\":[{\"port\":443,\"settings\":{\"clients\":[]}}]}" },
        };
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY(installtest::writeFile(dir + it.key(), it.value().toUtf8() + "\n"));
        // Not a valid public key on purpose. The public key follows from the private one, so this
        // text must not be needed for the rebuild.
        QVERIFY(installtest::writeFile(dir + "xray_public.key", "derived-below\n"));
        // Stops the container and deletes its root folder on the host, after which starting it
        // again fails.
        if (!startable) {
            QVERIFY(m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                                     "docker stop corvane-xray")
                            .contains("corvane-xray"));
            QVERIFY(QDir(m_server->folder() + "/docker/containers/corvane-xray/root")
                            .removeRecursively());
        }
        m_server->clearCommandLog();

        const ContainerConfig before = xray(DockerContainer::Xray, "443", "a");
        const QString id = addAdminEntry({ { DockerContainer::Xray, before } });
        const QJsonObject stored = *m_servers->serverJsonById(id);
        // The new port forces the rebuild; the SNI stays the same.
        ContainerConfig after = xray(DockerContainer::Xray, QString::number(freeTcpPort()), "a");
        QCOMPARE(m_controller->updateServerConfig(id, DockerContainer::Xray, before, after,
                                                  acceptKeyLoss),
                 expected);
        const QStringList log = m_server->commandLog();
        // Both refusals must come before any harm is done: no image was built and the stored entry
        // is unchanged, so the call can be repeated.
        if (expected != ErrorCode::NoError) {
            QCOMPARE(*m_servers->serverJsonById(id), stored);
            QVERIFY(log.filter("sudo docker build").isEmpty());
            return;
        }
        QVERIFY(m_server->containerRunning("corvane-xray"));
        // With the loss accepted, the new container gets a key of its own, so the private key on
        // the volume must differ from the old one.
        if (acceptKeyLoss) {
            // The old container's keys were not looked for.
            QVERIFY(log.filter("corvane_running=").isEmpty());
            QVERIFY(volumeFile("xray_private.key").trimmed() != privateKey.toUtf8());
        } else {
            // volumeFile trims the text, which removes the line end that was written with the key.
            // The client id must survive as well, since issued profiles contain it.
            QCOMPARE(volumeFile("xray_private.key"), privateKey.toUtf8());
            QCOMPARE(volumeFile("xray_uuid.key"), files.value("xray_uuid.key").toUtf8());
        }
        // Neither record had a client part, so this one was issued in the course of the rebuild.
        QVERIFY(storedConfig(id, DockerContainer::Xray).protocolConfig.hasClientConfig());
    }

private:
    // Needs a running test server and is therefore called only after REQUIRE_SERVER. The secret is
    // the private key and not a password.
    ServerCredentials credentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }

    // Reserves a port that nothing listens on. One use is a target whose connections fail, the
    // other, under the name freeTcpPort, a port that a container can take.
    static int closedPort() { return testPorts::reserve(testPorts::Kind::Tcp); }
    static int freeTcpPort() { return closedPort(); }
    static int freeUdpPort() { return testPorts::reserve(testPorts::Kind::Udp); }

    // An administered entry: the test server's credentials (or a closed port
    // of loopback), the first container as default.
    QString addAdminEntry(const QList<QPair<DockerContainer, ContainerConfig>> &containers,
                          int port = -1, const QString &host = "127.0.0.1",
                          const QString &description = "Stored")
    {
        SelfHostedAdminServerConfig server;
        server.hostName = host;
        // Without the test server the entry still gets complete but useless credentials, so tests
        // that must not connect can run anywhere.
        server.userName = m_server ? m_server->keyUser() : QStringLiteral("root");
        server.password = m_server ? m_key.privateKey : QStringLiteral("not-a-key");
        // A port given by the caller wins. Otherwise the entry points at the test server, or at a
        // closed port when there is none.
        server.port = port > 0 ? port : (m_server ? m_server->port() : closedPort());
        server.description = description;
        for (const auto &[container, config] : containers) {
            // A copy is stored with its container field set to the key it is filed under. A
            // default ContainerConfig can thus be passed in, and key and record agree.
            ContainerConfig stored = config;
            stored.container = container;
            server.containers.insert(container, stored);
        }
        // An empty list leaves the default container unset, which is how validation() gets its
        // entry without an installed container.
        if (!containers.isEmpty())
            server.defaultContainer = containers.first().first;
        return m_servers->addServer(QString(), server.toJson(), serverConfigUtils::SelfHostedAdmin)
                .id;
    }

    // The record is filed under Cwg2 for each kind, so callers look it up there. Administered
    // entries point at a closed port, and the other two use addresses reserved for documentation,
    // so none leads to a real server.
    QString addEntryOfKind(serverConfigUtils::ConfigType kind,
                           ContainerConfig config = cwg(DockerContainer::Cwg2, "55424"))
    {
        if (kind == serverConfigUtils::SelfHostedAdmin)
            return addAdminEntry({ { DockerContainer::Cwg2, config } }, closedPort());
        config.container = DockerContainer::Cwg2;
        if (kind == serverConfigUtils::Native) {
            config.getCwgProtocolConfig()->serverConfig.isThirdPartyConfig = true;
            NativeServerConfig server;
            server.hostName = "198.51.100.1";
            server.description = "Imported";
            server.containers.insert(DockerContainer::Cwg2, config);
            server.defaultContainer = DockerContainer::Cwg2;
            return m_servers->addServer(QString(), server.toJson(), kind).id;
        }
        SelfHostedUserServerConfig server;
        server.hostName = "198.51.100.2";
        server.description = "Shared";
        server.containers.insert(DockerContainer::Cwg2, config);
        server.defaultContainer = DockerContainer::Cwg2;
        return m_servers->addServer(QString(), server.toJson(), kind).id;
    }

    // Reads the entry from the repository again, so tests see what was stored and not what the
    // controller holds in memory. The kind is asked first, since each getter is for one kind; an
    // unknown id gives an empty record.
    ContainerConfig storedConfig(const QString &id, DockerContainer container) const
    {
        switch (m_servers->serverKind(id)) {
        case serverConfigUtils::SelfHostedAdmin:
            return m_servers->selfHostedAdminConfig(id)->containerConfig(container);
        case serverConfigUtils::SelfHostedUser:
            return m_servers->selfHostedUserConfig(id)->containerConfig(container);
        case serverConfigUtils::Native:
            return m_servers->nativeConfig(id)->containerConfig(container);
        default:
            return {};
        }
    }

    QByteArray volumeFile(const QString &name) const
    {
        QFile file(m_server->folder() + "/docker/volumes/corvane-xray-data/" + name);
        // The marker keeps a missing file apart from an empty one and shows up readably in a
        // failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("<missing>");
    }

    // A real X25519 private key in Xray's text form, so that the configure
    // script can derive its public key.
    static QString x25519PrivateKey()
    {
        QProcess openssl;
        openssl.start("openssl", { "genpkey", "-algorithm", "X25519", "-outform", "DER" });
        // Also covers a machine without openssl, where the process never starts. The caller checks
        // for the empty result.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return {};
        // In the DER form the raw key is the last 32 of 48 bytes, after a fixed header. Those 32
        // bytes become 43 characters of URL-safe Base64 once the padding is left out.
        return QString::fromLatin1(openssl.readAllStandardOutput().right(32).toBase64(
                QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    }

    // The image has the same name as the container, hence %2 twice. Both texts are passed to arg()
    // in one call, so a percent sign in the options is not taken for a placeholder.
    bool runContainer(const QString &name, const QString &options)
    {
        // Starts as a failure, so a connection that never delivers an exit code is not taken for
        // success.
        int exitCode = -1;
        QString error;
        m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                         QStringLiteral("docker run -d %1 --name %2 %2").arg(options, name),
                         &exitCode, &error);
        if (exitCode != 0)
            qWarning() << "docker run" << name << error;
        return exitCode == 0;
    }

    // A revocation list of a throwaway authority that ends in ten years.
    bool writeLongRevocationList(const QString &target)
    {
        // The authority exists only inside this function: the folder is deleted on return, so just
        // the copied list remains.
        QTemporaryDir pki;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Batch mode answers the prompts that would otherwise block the process until its timeout.
        environment.insert("EASYRSA_BATCH", "1");
        environment.insert("EASYRSA_PKI", pki.filePath("pki"));
        environment.insert("EASYRSA_ALGO", "ec");
        environment.insert("EASYRSA_REQ_CN", "test authority");
        environment.insert("EASYRSA_CRL_DAYS", "3650");
        // The steps build on one another: the folder structure, then the authority without a
        // passphrase, then the list it signs. The first failure ends the function with easyrsa's
        // message.
        for (const QStringList &step :
             { QStringList{ "init-pki" }, QStringList{ "build-ca", "nopass" },
               QStringList{ "gen-crl" } }) {
            QProcess easyrsa;
            easyrsa.setProcessEnvironment(environment);
            easyrsa.setWorkingDirectory(pki.path());
            easyrsa.start("/usr/share/easy-rsa/easyrsa", step);
            if (!easyrsa.waitForFinished(60000) || easyrsa.exitCode() != 0) {
                qWarning() << "easyrsa" << step << easyrsa.readAllStandardError();
                return false;
            }
        }
        // QFile::copy does not overwrite an existing file, so an old list would make the copy
        // fail.
        QFile::remove(target);
        return QFile::copy(pki.filePath("pki/crl.pem"), target);
    }

    // Replaces one resource text for this test: the tree is copied into a
    // folder of the test and served from there.
    bool overrideScript(const QString &relative, const QString &text)
    {
        // The whole tree is copied, not just the replaced file, because the script root replaces
        // the resources as a whole: other scripts of the same operation are read from the folder
        // too.
        m_scriptRoot = std::make_unique<QTemporaryDir>();
        for (const char *top : { ":/server_scripts", ":/client_scripts" }) {
            QDirIterator it(QString::fromLatin1(top), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString source = it.next();
                // mid(1) drops the colon of the resource path: ":/server_scripts/xray/Dockerfile"
                // becomes "/server_scripts/xray/Dockerfile" below the folder.
                const QString target = m_scriptRoot->path() + source.mid(1);
                QDir().mkpath(QFileInfo(target).path());
                if (!QFile::copy(source, target))
                    return false;
            }
        }
        // Files copied out of Qt resources are read-only, so the copy is removed and written anew
        // instead of being opened for writing.
        QFile::remove(m_scriptRoot->path() + "/" + relative);
        if (!installtest::writeFile(m_scriptRoot->path() + "/" + relative, text.toUtf8()))
            return false;
        // Switched only when the folder is complete. If a copy fails, the function returns earlier
        // and the built-in scripts stay in use.
        setScriptRootForTesting(m_scriptRoot->path());
        return true;
    }

    // Holds the server's known_hosts file. It is declared before m_server, so it is destroyed
    // after it and the file stays in place for as long as the server lives.
    QTemporaryDir m_dir;
    // Null when the server could not start, which the tests read as "no SSH here". It is shared by
    // all rows, so tests must leave it in the state cleanup() can restore.
    std::unique_ptr<SshTestServer> m_server;
    QString m_why;
    SshTestServer::Key m_key;
    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<SecureAppSettingsRepository> m_appSettings;
    // Declared after the repositories it points to, so that it is destroyed before them even if
    // cleanup() has not run.
    std::unique_ptr<InstallController> m_controller;
    // Set by overrideScript for a single test; null means that the built-in scripts are in use.
    std::unique_ptr<QTemporaryDir> m_scriptRoot;
};

// Runs with a core application, so no display is needed while queued signals and timers still
// work. The include of the moc file has to follow because the class with Q_OBJECT is defined in
// this source file.
QTEST_GUILESS_MAIN(TestInstallUpdate)
#include "tst_installupdate.moc"
