#include "../support/testports.h"
#include "configs/configuratorbase.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "installfakes.h"
#include "installtestsupport.h"
#include "server/installcontroller.h"
#include "server/installerbase.h"
#include "server/scriptregistry.h"
#include "server/sshsession.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QUuid>
#include <QtTest>

#include <atomic>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

using installtest::AnsweringInstaller;
using installtest::FakeConfigurator;

} // namespace

class TestInstallController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        m_server = installtest::startServer(m_dir.filePath("known_hosts"),
                                            { QStringLiteral("sudo"), QStringLiteral("docker") },
                                            m_key, why);
        if (!m_server)
            QSKIP(qPrintable(why));
        for (Proto proto : { Proto::WireGuard, Proto::Xray })
            ConfiguratorBase::registerConfigurator(proto, [](SshSession *session) {
                return std::make_unique<FakeConfigurator>(session);
            });
    }

    void init()
    {
        if (!m_server)
            QSKIP("no test server");
        m_settings = std::make_unique<SecureQSettings>(
                QStringLiteral("CorvaneTest"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
        m_appSettings = std::make_unique<SecureAppSettingsRepository>(m_settings.get());
        m_controller = std::make_unique<InstallController>(m_servers.get(), m_appSettings.get());
        m_controller->setPollSleeperForTesting([](std::chrono::milliseconds) {});
        m_controller->setRetryPauseForTesting(1ms);
        FakeConfigurator::failWith = ErrorCode::NoError;
        FakeConfigurator::failFor = DockerContainer::None;
        FakeConfigurator::duringIssue = nullptr;
        FakeConfigurator::issued = 0;
        QFile::remove(m_server->folder() + "/busy-pids");
        m_server->clearCommandLog();
    }

    void cleanup()
    {
        scriptRoot.reset();
        setScriptRootForTesting(QString());
        if (m_server)
            m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                             "for c in $(docker ps -a --format '{{.Names}}'); do docker rm -f "
                             "\"$c\"; done; docker volume rm -f corvane-xray-data");
        m_controller.reset();
        m_appSettings.reset();
        m_servers.reset();
        m_settings.reset();
    }

    // --- the package-manager wait -------------------------------------------

    void packageManagerWait_data()
    {
        QTest::addColumn<int>("busyPolls"); // -1: busy for ever
        QTest::addColumn<ErrorCode>("expected");
        QTest::addColumn<int>("polls");
        QTest::newRow("idle") << 0 << ErrorCode::NoError << 1;
        QTest::newRow("busy twice, then free") << 2 << ErrorCode::NoError << 3;
        QTest::newRow("busy for 30 polls") << -1 << ErrorCode::ServerPacketManagerError << 30;
    }
    void packageManagerWait()
    {
        QFETCH(int, busyPolls);
        QFETCH(ErrorCode, expected);
        QFETCH(int, polls);

        const QString busyFile = m_server->folder() + "/busy-pids";
        if (busyPolls != 0)
            QVERIFY(installtest::writeFile(busyFile, " 4242\n"));
        std::atomic_int sleeps = 0;
        std::atomic_bool tenSeconds = true;
        m_controller->setPollSleeperForTesting([&](std::chrono::milliseconds pause) {
            if (pause != 10000ms)
                tenSeconds = false;
            if (++sleeps == busyPolls)
                QFile::remove(busyFile);
        });
        QSignalSpy busy(m_controller.get(), &InstallController::serverIsBusy);
        SshSession session;
        QCOMPARE(m_controller->isServerDpkgBusy(credentials(), session), expected);

        QCOMPARE(m_server->commandLog().size(), polls);
        QVERIFY(tenSeconds);
        const int busyCount = busyPolls < 0 ? 30 : busyPolls;
        QCOMPARE(busy.size(), busyCount + 1);
        for (int i = 0; i < busyCount; ++i)
            QCOMPARE(busy.at(i).at(0).toBool(), true);
        QCOMPARE(busy.last().at(0).toBool(), false);
    }

    void cancelIsHonouredAtTheNextPoll()
    {
        QVERIFY(installtest::writeFile(m_server->folder() + "/busy-pids", " 4242\n"));
        // A cancel left over from before the wait is forgotten by it.
        m_controller->cancelInstallation();
        m_controller->setPollSleeperForTesting(
                [this](std::chrono::milliseconds) { m_controller->cancelInstallation(); });
        SshSession session;
        QCOMPARE(m_controller->isServerDpkgBusy(credentials(), session),
                 ErrorCode::ServerCancelInstallation);
        QCOMPARE(m_server->commandLog().size(), 1);
    }

    void cancelFromTheGuiThreadDuringTheWait()
    {
        // The wait keeps this thread's events going: a timer ticks, and the
        // cancel request arrives through the event loop.
        QVERIFY(installtest::writeFile(m_server->folder() + "/busy-pids", " 4242\n"));
        m_controller->setPollSleeperForTesting(
                [](std::chrono::milliseconds) { QThread::msleep(20); });
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(10);
        QTimer::singleShot(300, m_controller.get(), &InstallController::cancelInstallation);
        SshSession session;
        QCOMPARE(m_controller->isServerDpkgBusy(credentials(), session),
                 ErrorCode::ServerCancelInstallation);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    void failedPollIsNotAFreeLock()
    {
        ServerCredentials unreachable = credentials();
        unreachable.port = testPorts::reserve(testPorts::Kind::Tcp);
        QVERIFY(unreachable.port != 0);
        SshSession session;
        const ErrorCode result = m_controller->isServerDpkgBusy(unreachable, session);
        QVERIFY2(int(result) >= 300 && int(result) < 400, qPrintable(QString::number(int(result))));
    }

    // --- Docker, sudo and the free port --------------------------------------

    void dockerPromptIsAnswered_data()
    {
        QTest::addColumn<bool>("split");
        QTest::newRow("in one chunk") << false;
        QTest::newRow("split between two chunks") << true;
    }
    void dockerPromptIsAnswered()
    {
        QFETCH(bool, split);
        // A prompt that starts near the end of one 2048-byte chunk and ends
        // in the next; the answer is written where the test can read it.
        const QString answerFile =
                QStringLiteral("answer-") + QUuid::createUuid().toString(QUuid::Id128);
        const QString first = split ? QStringLiteral("Automatically rest") : QString();
        const QString second = split
                ? QStringLiteral("art Docker daemon? [yes/no] ")
                : QStringLiteral("Automatically restart Docker daemon? [yes/no] ");
        const QString script =
                QStringLiteral("printf '%s%s' \"$(head -c 2040 /dev/zero | tr '\\0' x)\" '") +
                first + QStringLiteral("'; sleep 1; printf '%s' '") + second +
                QStringLiteral("'; read -r -t 30 a; echo \"$a\" > /tmp/") + answerFile +
                QStringLiteral("; echo Docker version 24; echo Linux 6.1.0\n");
        QVERIFY(overrideScript("server_scripts/install_docker.sh", script));
        SshSession session;
        QCOMPARE(m_controller->installDockerWorker(credentials(), DockerContainer::WireGuard,
                                                   session),
                 ErrorCode::NoError);
        QFile answer(m_server->serverTmp() + "/" + answerFile);
        QVERIFY(answer.open(QIODevice::ReadOnly));
        QCOMPARE(answer.readAll(), QByteArray("yes\n"));
    }

    void sudoCheckAsRoot()
    {
        SshSession session;
        QCOMPARE(m_controller->isUserInSudo(credentials(), session), ErrorCode::NoError);
    }

    void freePort_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<bool>("onBoundPort");
        QTest::addColumn<ErrorCode>("expected");
        QTest::addColumn<int>("commands");
        QTest::newRow("tcp, listening")
                << "tcp" << true << ErrorCode::ServerPortAlreadyAllocatedError << 1;
        QTest::newRow("tcp, free") << "tcp" << false << ErrorCode::NoError << 1;
        QTest::newRow("udp, bound")
                << "udp" << true << ErrorCode::ServerPortAlreadyAllocatedError << 1;
        QTest::newRow("tcpandudp, listening")
                << "tcpandudp" << true << ErrorCode::ServerPortAlreadyAllocatedError << 2;
        QTest::newRow("tcpandudp, free") << "tcpandudp" << false << ErrorCode::NoError << 2;
    }
    void freePort()
    {
        QFETCH(QString, transport);
        QFETCH(bool, onBoundPort);
        QFETCH(ErrorCode, expected);
        QFETCH(int, commands);

        QTcpServer tcp;
        QUdpSocket udp;
        QVERIFY(tcp.listen(QHostAddress::LocalHost));
        QVERIFY(udp.bind(QHostAddress::LocalHost, 0));
        quint16 port = transport == "udp" ? udp.localPort() : tcp.serverPort();
        if (!onBoundPort) {
            QTcpServer other;
            QVERIFY(other.listen(QHostAddress::LocalHost));
            port = other.serverPort();
        }
        ContainerConfig config;
        config.container = DockerContainer::Xray;
        XrayProtocolConfig xray;
        xray.serverConfig.port = QString::number(port);
        xray.serverConfig.transportProto = transport;
        config.protocolConfig = xray;

        SshSession session;
        QCOMPARE(m_controller->isServerPortBusy(credentials(), DockerContainer::Xray, config,
                                                session),
                 expected);
        QCOMPARE(m_server->commandLog().size(), commands);
    }

    void dnsPortCheckSendsNothing()
    {
        ContainerConfig config;
        config.container = DockerContainer::Dns;
        config.protocolConfig = DnsProtocolConfig{};
        SshSession session;
        QCOMPARE(m_controller->isServerPortBusy(credentials(), DockerContainer::Dns, config,
                                                session),
                 ErrorCode::NoError);
        QVERIFY(m_server->commandLog().isEmpty());
    }

    // --- the scan of what already runs ----------------------------------------

    void scanAddsWhatRuns()
    {
        QVERIFY(runContainer("corvane-xray", "-p 8443:8443/tcp -p 8443:8443/udp"));
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-openvpn-cloak", "-p 4443:443/tcp"));
        QVERIFY(runContainer("corvane-sftp", "-p 2222:22/tcp"));
        QVERIFY(runContainer("corvane-socks5proxy", "-p 38080:38080/tcp"));
        m_server->clearCommandLog();

        // What the map held stays: the scan adds, never clears.
        QMap<DockerContainer, ContainerConfig> installed;
        ContainerConfig dns;
        dns.container = DockerContainer::Dns;
        installed.insert(DockerContainer::Dns, dns);

        SshSession session;
        QCOMPARE(m_controller->getAlreadyInstalledContainers(credentials(), installed, session),
                 ErrorCode::NoError);
        QCOMPARE(installed.keys(),
                 (QList<DockerContainer>{ DockerContainer::WireGuard, DockerContainer::Xray,
                                          DockerContainer::Dns, DockerContainer::Sftp,
                                          DockerContainer::Socks5Proxy }));
        QCOMPARE(installed.value(DockerContainer::Xray).getXrayProtocolConfig()->serverConfig.port,
                 QStringLiteral("8443"));
        QCOMPARE(installed.value(DockerContainer::WireGuard)
                         .getWireGuardProtocolConfig()
                         ->serverConfig.transportProto,
                 QStringLiteral("udp"));
        QCOMPARE(installed.value(DockerContainer::Sftp).getSftpProtocolConfig()->port,
                 QStringLiteral("2222"));
        // Five containers; each strategy that reads asks its container once.
        qInfo() << "scan of five containers:" << m_server->commandLog().size() << "commands";
        QVERIFY(m_server->commandLog().size() <= 25);
    }

    void scanTakesTProxyPortsFromTheWholeLine()
    {
        // The scan's pattern sees one port; the proxy's two are the published
        // ones, whatever the container's files say.
        QVERIFY(runContainer("corvane-tproxy", "-p 8443:443/tcp -p 8080:80/tcp"));
        QMap<DockerContainer, ContainerConfig> installed;
        SshSession session;
        QCOMPARE(m_controller->getAlreadyInstalledContainers(credentials(), installed, session),
                 ErrorCode::NoError);
        QVERIFY(installed.contains(DockerContainer::TProxy));
        const TProxyProtocolConfig *tProxy =
                installed[DockerContainer::TProxy].getTProxyProtocolConfig();
        QVERIFY(tProxy);
        QCOMPARE(tProxy->port, QStringLiteral("8443"));
        QCOMPARE(tProxy->httpPort, QStringLiteral("8080"));
    }

    void scanToleratesMissingContainerAnswers_data()
    {
        QTest::addColumn<ErrorCode>("answer");
        QTest::addColumn<ErrorCode>("expected");
        QTest::addColumn<bool>("added");
        QTest::newRow("no usable answer keeps the default")
                << ErrorCode::ServerContainerMissingError << ErrorCode::NoError << true;
        QTest::newRow("another error ends the scan") << ErrorCode::ServerDockerFailedError
                                                     << ErrorCode::ServerDockerFailedError << false;
    }
    void scanToleratesMissingContainerAnswers()
    {
        QFETCH(ErrorCode, answer);
        QFETCH(ErrorCode, expected);
        QFETCH(bool, added);
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-xray", "-p 8443:8443/tcp"));
        m_controller->setInstallerFactoryForTesting([answer](DockerContainer container,
                                                             QObject *parent) {
            return std::make_unique<AnsweringInstaller>(
                    container == DockerContainer::Xray ? answer : ErrorCode::NoError, parent);
        });
        QMap<DockerContainer, ContainerConfig> installed;
        SshSession session;
        QCOMPARE(m_controller->getAlreadyInstalledContainers(credentials(), installed, session),
                 expected);
        // The lines come in name order: WireGuard's was read before.
        QVERIFY(installed.contains(DockerContainer::WireGuard));
        QCOMPARE(installed.contains(DockerContainer::Xray), added);
    }

    // --- entries --------------------------------------------------------------

    void installServerAdoptsWhatRuns()
    {
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-xray", "-p 8443:8443/tcp"));
        QVERIFY(runContainer("corvane-socks5proxy", "-p 38080:38080/tcp"));
        QSignalSpy appended(m_controller.get(), &InstallController::clientAppendRequested);
        bool installed = true;
        QCOMPARE(m_controller->installServer(credentials(), DockerContainer::Xray, 443,
                                             TransportProto::Tcp, installed),
                 ErrorCode::NoError);
        QVERIFY(!installed);
        QCOMPARE(m_servers->serversCount(), 1);
        const QString id = m_servers->serverIdAt(0);
        const auto entry = m_servers->selfHostedAdminConfig(id);
        QVERIFY(entry);
        QCOMPARE(entry->defaultContainer, DockerContainer::Xray);
        QCOMPARE(entry->containers.keys(),
                 (QList<DockerContainer>{ DockerContainer::WireGuard, DockerContainer::Xray,
                                          DockerContainer::Socks5Proxy }));
        QCOMPARE(entry->description, QStringLiteral("Server 1"));
        QVERIFY(entry->dns1.isEmpty() && entry->dns2.isEmpty());
        QVERIFY(entry->containers.value(DockerContainer::Xray).protocolConfig.hasClientConfig());
        // One registration: WireGuard's. Never Xray, never a service.
        QCOMPARE(appended.size(), 1);
        QCOMPARE(appended.at(0).at(0).toString(), id);
        QCOMPARE(appended.at(0).at(1).toString(), QStringLiteral("client-of-corvane-wireguard"));
        QCOMPARE(appended.at(0).at(2).toString(), InstallController::adminClientName());
        QVERIFY(InstallController::adminClientName().startsWith("Admin ["));
    }

    void installServerStoresNothingOnFailure()
    {
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        FakeConfigurator::failFor = DockerContainer::WireGuard;
        FakeConfigurator::failWith = ErrorCode::SshTimeoutError;
        bool installed = true;
        QCOMPARE(m_controller->installServer(credentials(), DockerContainer::WireGuard, 40123,
                                             TransportProto::Udp, installed),
                 ErrorCode::SshTimeoutError);
        QCOMPARE(m_servers->serversCount(), 0);
    }

    // A broken container of another protocol found on the server does not
    // stop the one asked for: it is left out, and named with why.
    void anUnrelatedBrokenContainerIsLeftOut_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("new server") << false;
        QTest::newRow("stored server") << true;
    }
    void anUnrelatedBrokenContainerIsLeftOut()
    {
        QFETCH(bool, stored);
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-xray", "-p 8443:8443/tcp"));
        FakeConfigurator::failFor = DockerContainer::WireGuard;
        FakeConfigurator::failWith = ErrorCode::ServerCertificateNotIssued;
        bool installed = true;
        if (stored) {
            addEntry({});
            QCOMPARE(m_controller->installContainer(m_servers->serverIdAt(0), DockerContainer::Xray,
                                                    443, TransportProto::Tcp, installed),
                     ErrorCode::NoError);
        } else {
            QCOMPARE(m_controller->installServer(credentials(), DockerContainer::Xray, 443,
                                                 TransportProto::Tcp, installed),
                     ErrorCode::NoError);
        }
        QVERIFY(!installed);
        const auto entry = m_servers->selfHostedAdminConfig(m_servers->serverIdAt(0));
        QCOMPARE(entry->containers.keys(), QList<DockerContainer>{ DockerContainer::Xray });
        const QList<InstallController::SkippedContainer> skipped =
                m_controller->skippedContainers();
        QCOMPARE(skipped.size(), 1);
        QCOMPARE(skipped.first().container, DockerContainer::WireGuard);
        QCOMPARE(skipped.first().reason, ErrorCode::ServerCertificateNotIssued);
        // The running container is the user's: it stays.
        QVERIFY(m_server->containerRunning("corvane-wireguard"));

        // The one asked for failing is still the answer.
        FakeConfigurator::failFor = DockerContainer::Xray;
        m_servers->removeServer(m_servers->serverIdAt(0));
        QCOMPARE(m_controller->installServer(credentials(), DockerContainer::Xray, 443,
                                             TransportProto::Tcp, installed),
                 ErrorCode::ServerCertificateNotIssued);
    }

    void tProxyWithoutHintsFailsBeforeConnecting()
    {
        m_controller->setTProxyInstallHints(QString(), QStringLiteral("admin@example.com"));
        ContainerConfig config;
        QCOMPARE(m_controller->installContainer(credentials(), DockerContainer::TProxy, 443,
                                                TransportProto::Tcp, config),
                 ErrorCode::InternalError);
        QVERIFY(m_server->commandLog().isEmpty());
        // The hints went with that attempt: the e-mail alone is gone too.
        m_controller->setTProxyInstallHints(QStringLiteral("proxy.example.com"), QString());
        QCOMPARE(m_controller->installContainer(credentials(), DockerContainer::TProxy, 443,
                                                TransportProto::Tcp, config),
                 ErrorCode::InternalError);
        QVERIFY(m_server->commandLog().isEmpty());
    }

    void installContainerKeepsWhatWasSavedBeforeAFailure()
    {
        addEntry({ DockerContainer::Socks5Proxy });
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-xray", "-p 8443:8443/tcp"));
        QVERIFY(runContainer("corvane-socks5proxy", "-p 38081:38080/tcp"));
        FakeConfigurator::failFor = DockerContainer::Xray;
        FakeConfigurator::failWith = ErrorCode::XrayKeyGenerationFailed;
        bool installed = true;
        QCOMPARE(m_controller->installContainer(m_servers->serverIdAt(0), DockerContainer::Xray,
                                                443, TransportProto::Tcp, installed),
                 ErrorCode::XrayKeyGenerationFailed);
        const auto entry = m_servers->selfHostedAdminConfig(m_servers->serverIdAt(0));
        QCOMPARE(entry->containers.keys(),
                 (QList<DockerContainer>{ DockerContainer::WireGuard,
                                          DockerContainer::Socks5Proxy }));
        // The stored SOCKS5 settings were not replaced by what the server reports.
        QCOMPARE(entry->containers.value(DockerContainer::Socks5Proxy)
                         .getSocks5ProxyProtocolConfig()
                         ->port,
                 QStringLiteral("1080"));
    }

    void installContainerKeepsEditsMadeMeanwhile()
    {
        addEntry({});
        const QString id = m_servers->serverIdAt(0);
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-xray", "-p 8443:8443/tcp"));
        // The user renames the server while the profiles are issued.
        FakeConfigurator::duringIssue = [this, id] {
            auto entry = m_servers->selfHostedAdminConfig(id);
            entry->description = QStringLiteral("Renamed meanwhile");
            m_servers->editServer(id, entry->toJson(),
                                  serverConfigUtils::ConfigType::SelfHostedAdmin);
        };
        QSignalSpy appended(m_controller.get(), &InstallController::clientAppendRequested);
        bool installed = true;
        QCOMPARE(m_controller->installContainer(id, DockerContainer::Xray, 443, TransportProto::Tcp,
                                                installed),
                 ErrorCode::NoError);
        QVERIFY(!installed);
        const auto entry = m_servers->selfHostedAdminConfig(id);
        QCOMPARE(entry->description, QStringLiteral("Renamed meanwhile"));
        QCOMPARE(entry->containers.keys(),
                 (QList<DockerContainer>{ DockerContainer::WireGuard, DockerContainer::Xray }));
        QCOMPARE(appended.size(), 1);
    }

    void installContainerNeedsACompleteEntry()
    {
        bool installed = true;
        QCOMPARE(m_controller->installContainer(QStringLiteral("no-such-id"), DockerContainer::Xray,
                                                443, TransportProto::Tcp, installed),
                 ErrorCode::InternalError);
        QVERIFY(!installed);
        ServerCredentials partial = credentials();
        partial.secretData.clear();
        QString added;
        m_controller->addEmptyServer(partial, added);
        QCOMPARE(m_controller->installContainer(m_servers->serverIdAt(0), DockerContainer::Xray,
                                                443, TransportProto::Tcp, installed),
                 ErrorCode::InternalError);
        QVERIFY(m_server->commandLog().isEmpty());
    }

    void duplicateCheck()
    {
        ServerCredentials stored = credentials();
        stored.hostName = QStringLiteral("vpn.example.com");
        stored.port = 2222;
        QString id;
        QCOMPARE(m_controller->addEmptyServer(stored, id), ErrorCode::NoError);
        QCOMPARE(m_servers->serversCount(), 1);
        const auto entry = m_servers->selfHostedAdminConfig(m_servers->serverIdAt(0));
        QVERIFY(entry->containers.isEmpty());
        QCOMPARE(entry->defaultContainer, DockerContainer::None);

        int index = 7;
        ServerCredentials other = stored;
        other.userName = QStringLiteral("someone-else");
        QVERIFY(m_controller->isServerAlreadyExists(other, index));
        QCOMPARE(index, 0);
        // Host names compare as the known-hosts file names them.
        for (const char *same : { "VPN.Example.COM", " vpn.example.com " }) {
            other.hostName = QString::fromLatin1(same);
            index = 7;
            QVERIFY2(m_controller->isServerAlreadyExists(other, index), same);
            QCOMPARE(index, 0);
        }
        other.hostName = QStringLiteral("vpn2.example.com");
        QVERIFY(!m_controller->isServerAlreadyExists(other, index));
        QCOMPARE(index, -1);
        other = stored;
        other.port = 22;
        QVERIFY(!m_controller->isServerAlreadyExists(other, index));
        QVERIFY(m_server->commandLog().isEmpty());
    }

    // --- the Xray state across a rebuild --------------------------------------

    void xrayStateOnTheDataVolumeIsNotSaved()
    {
        QVERIFY(runContainer("corvane-xray", "-v corvane-xray-data:/opt/corvane/xray"));
        m_server->clearCommandLog();
        InstallController::XrayState state{ { "stale", "x" } };
        SshSession session;
        QCOMPARE(m_controller->readXrayStateBeforeVolumeMigration(
                         credentials(), DockerContainer::Xray, session, state),
                 ErrorCode::NoError);
        QVERIFY(state.isEmpty());
        QCOMPARE(m_server->commandLog().size(), 4);
    }

    void xrayStateOutsideTheVolumeIsRead_data()
    {
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<ErrorCode>("expected");
        QTest::newRow("keys present") << "  key-material \n" << ErrorCode::NoError;
        QTest::newRow("white space only") << " \n\t\n" << ErrorCode::XrayKeyMigrationFailed;
    }
    void xrayStateOutsideTheVolumeIsRead()
    {
        QFETCH(QString, keyText);
        QFETCH(ErrorCode, expected);
        QVERIFY(m_server->createContainer("corvane-xray"));
        const QString dir = m_server->containerFolder("corvane-xray") + "/opt-corvane/xray/";
        QVERIFY(QDir().mkpath(dir));
        for (const char *name : { "xray_private.key", "xray_public.key", "xray_uuid.key",
                                  "xray_short_id.key", "server.json" })
            QVERIFY(installtest::writeFile(dir + name, keyText.toUtf8()));
        m_server->clearCommandLog();

        InstallController::XrayState state;
        SshSession session;
        QCOMPARE(m_controller->readXrayStateBeforeVolumeMigration(
                         credentials(), DockerContainer::Xray, session, state),
                 expected);
        const int commands = m_server->commandLog().size();
        qInfo() << "Xray state save:" << commands << "commands";
        if (expected == ErrorCode::NoError) {
            QCOMPARE(state.size(), 5);
            QCOMPARE(state.value("/opt/corvane/xray/xray_private.key"),
                     QStringLiteral("key-material"));
            QCOMPARE(commands, 4 + 5);
        } else {
            // The first file gets its three attempts, then the read gives up.
            QVERIFY(state.isEmpty());
            QCOMPARE(commands, 4 + 3);
        }
    }

    void xrayContainerThatCannotStartNeedsConfirmation()
    {
        QVERIFY(m_server->createContainer("corvane-xray"));
        QVERIFY(m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                                 "docker stop corvane-xray")
                        .contains("corvane-xray"));
        // Without its root folder the container cannot start again.
        QVERIFY(QDir(m_server->folder() + "/docker/containers/corvane-xray/root")
                        .removeRecursively());
        InstallController::XrayState state;
        SshSession session;
        QCOMPARE(m_controller->readXrayStateBeforeVolumeMigration(
                         credentials(), DockerContainer::Xray, session, state),
                 ErrorCode::XrayKeyMigrationNeedsConfirm);
    }

    void xrayStateIsNotReadForOtherContainers()
    {
        InstallController::XrayState state{ { "stale", "x" } };
        SshSession session;
        QCOMPARE(m_controller->readXrayStateBeforeVolumeMigration(
                         credentials(), DockerContainer::SSXray, session, state),
                 ErrorCode::NoError);
        QVERIFY(state.isEmpty());
        QVERIFY(m_server->commandLog().isEmpty());
    }

    void xrayStateRestoreWritesTheServerFileFirst()
    {
        QVERIFY(runContainer("corvane-xray", "-v corvane-xray-data:/opt/corvane/xray"));
        m_server->clearCommandLog();
        const InstallController::XrayState state{
            { "/opt/corvane/xray/xray_private.key", "private" },
            { "/opt/corvane/xray/xray_uuid.key", "uuid" },
            { "/opt/corvane/xray/server.json", "{\"inbounds\":[]}" },
        };
        SshSession session;
        QCOMPARE(m_controller->restoreXrayStateIntoDataVolume(credentials(), DockerContainer::Xray,
                                                              session, state),
                 ErrorCode::NoError);
        QStringList copied;
        for (const QString &command : m_server->commandLog())
            if (command.startsWith("sudo docker cp "))
                copied << command.section(QStringLiteral(" && "), 0, 0).section(':', -1);
        QCOMPARE(copied,
                 (QStringList{ "//opt/corvane/xray/server.json",
                               "//opt/corvane/xray/xray_private.key",
                               "//opt/corvane/xray/xray_uuid.key" }));
        // Written as stored, without a trailing line feed, onto the volume.
        QFile file(m_server->folder() + "/docker/volumes/corvane-xray-data/xray_uuid.key");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("uuid"));

        m_server->clearCommandLog();
        QCOMPARE(m_controller->restoreXrayStateIntoDataVolume(credentials(), DockerContainer::Xray,
                                                              session, {}),
                 ErrorCode::NoError);
        QVERIFY(m_server->commandLog().isEmpty());
    }

private:
    ServerCredentials credentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }

    bool runContainer(const QString &name, const QString &options)
    {
        int exitCode = -1;
        QString error;
        m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                         QStringLiteral("docker run -d %1 --name %2 %2").arg(options, name),
                         &exitCode, &error);
        if (exitCode != 0)
            qWarning() << "docker run" << name << error;
        if (exitCode == 0 && name == QLatin1String("corvane-xray"))
            return writeXrayServerFile(m_server->containerFolder(name));
        return exitCode == 0;
    }

    // The server file our set-up leaves in an Xray container, which the scan
    // reads back (a container without one ends the scan).
    static bool writeXrayServerFile(const QString &containerFolder)
    {
        const QString dir = containerFolder + QStringLiteral("/opt-corvane/xray");
        QDir().mkpath(dir);
        QFile file(dir + QStringLiteral("/server.json"));
        const QByteArray json = R"({"inbounds":[{"port":8443,"protocol":"vless",)"
                                R"("settings":{"clients":[],"decryption":"none"},)"
                                R"("streamSettings":{"network":"tcp","security":"none"}}]})";
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(json) == json.size();
    }

    // A self-hosted entry of the test server with the given containers at
    // stored settings of their own (SOCKS5 on 1080).
    void addEntry(const QList<DockerContainer> &containers)
    {
        SelfHostedAdminServerConfig server;
        const ServerCredentials c = credentials();
        server.hostName = c.hostName;
        server.userName = c.userName;
        server.password = c.secretData;
        server.port = c.port;
        server.description = QStringLiteral("Stored");
        for (DockerContainer container : containers) {
            InstallerBase base;
            server.containers.insert(container,
                                     base.createBaseConfig(container, 1080, TransportProto::Tcp));
        }
        QCOMPARE(m_servers
                         ->addServer(QString(), server.toJson(),
                                     serverConfigUtils::ConfigType::SelfHostedAdmin)
                         .error,
                 corvane::ErrorCode::NoError);
    }

    // Replaces one resource text for this test: the tree is copied into a
    // folder of the test and served from there.
    bool overrideScript(const QString &relative, const QString &text)
    {
        scriptRoot = std::make_unique<QTemporaryDir>();
        for (const char *top : { ":/server_scripts", ":/client_scripts" }) {
            QDirIterator it(QString::fromLatin1(top), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString source = it.next();
                const QString target = scriptRoot->path() + source.mid(1);
                QDir().mkpath(QFileInfo(target).path());
                if (!QFile::copy(source, target))
                    return false;
            }
        }
        QFile::remove(scriptRoot->path() + "/" + relative);
        if (!installtest::writeFile(scriptRoot->path() + "/" + relative, text.toUtf8()))
            return false;
        setScriptRootForTesting(scriptRoot->path());
        return true;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<SecureAppSettingsRepository> m_appSettings;
    std::unique_ptr<InstallController> m_controller;
    std::unique_ptr<QTemporaryDir> scriptRoot;
};

QTEST_GUILESS_MAIN(TestInstallController)
#include "tst_installcontroller.moc"
