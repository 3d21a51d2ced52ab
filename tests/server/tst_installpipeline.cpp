/*
 * Runs InstallController over SSH against a loopback test server and judges it by the returned
 * error code, the stored servers, the state of the containers and the server's log of executed
 * commands. One server, one settings store and its repositories serve all the tests, while init
 * gives each test a new controller and an empty log and cleanup removes the containers and
 * volumes. Faults are injected by replacing a docker or wg-quick shim, or by adding a marker file,
 * in the server's folder. Since that folder is shared, each fault has to be taken back before the
 * test's checks, as a failing check returns at once.
 */
#include "../support/testports.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "installtestsupport.h"
#include "server/installcontroller.h"
#include "server/sshsession.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QDir>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// wg-quick inside the containers, refusing to bring an interface up.
const QByteArray kRefusingWgQuick = R"SH(#!/bin/sh
[ "$1" = up ] || exit 0
echo "RTNETLINK answers: Operation not supported" >&2
exit 1
)SH";
// The real wg-quick, except for a file that asks for port @PORT@.
const QByteArray kPortRefusingWgQuick = R"SH(#!/bin/sh
if [ "$1" = up ] && grep -q "^ListenPort = @PORT@$" "$2"; then
    echo "RTNETLINK answers: Address already in use" >&2
    exit 1
fi
exec /usr/bin/wg-quick "$@"
)SH";

} // namespace

// The whole set-up pipeline on the loopback server: fake Docker containers
// with their own network and process namespaces, so that the WireGuard start
// script can bring up its interface and rules without touching the machine.
class TestInstallPipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's test mode moves the standard locations to separate test folders, so the run does
        // not read or write the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        // A null result means that the server could not be started, with the reason in why. The
        // skip then leaves before the settings and repositories exist, which is why init tests
        // m_server again before it uses them.
        m_server = installtest::startServer(
                m_dir.filePath("known_hosts"),
                { QStringLiteral("sudo"), QStringLiteral("docker"), QStringLiteral("xray") }, m_key,
                why);
        if (!m_server)
            QSKIP(qPrintable(why));
        // The random name gives each run a settings store of its own, so servers stored by one run
        // do not show up in the next.
        m_settings = std::make_unique<SecureQSettings>(
                QStringLiteral("CorvaneTest"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
        m_appSettings = std::make_unique<SecureAppSettingsRepository>(m_settings.get());
    }

    void init()
    {
        if (!m_server)
            QSKIP("no test server");
        // The controller is new for every test and data row, so the sleeper, the hints and the
        // last failure detail of one test do not reach the next. The repositories are not renewed:
        // servers stored by earlier tests remain, and tests therefore compare serversCount() with
        // a value taken beforehand, not with zero.
        m_controller = std::make_unique<InstallController>(m_servers.get(), m_appSettings.get());
        // Polling loops go round without real waiting. The cancel test puts its own sleeper in
        // place of this one.
        m_controller->setPollSleeperForTesting([](std::chrono::milliseconds) {});
        // The cancel test writes this file and leaves it behind; without the removal the next test
        // would begin with a server that looks busy.
        QFile::remove(m_server->folder() + "/busy-pids");
        m_server->clearCommandLog();
    }

    void cleanup()
    {
        // Runs after failed tests too. Containers go before volumes because Docker does not remove
        // a volume that a container still uses, not even with -f. The commands sent here do not
        // disturb the log checks, as init clears the log before the next test.
        m_controller.reset();
        if (m_server)
            m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                             "for c in $(docker ps -a --format '{{.Names}}'); do docker rm -f "
                             "\"$c\"; done; for v in $(docker volume ls -q); do docker volume rm "
                             "-f \"$v\"; done");
    }

    // Records the commands of a fresh installation, then those of a rebuild from the config which
    // that installation filled in, and compares the two lists entry by entry, order included.
    void wireGuardFreshThenUpdate()
    {
        const int port = freeUdpPort();
        ContainerConfig config;
        const ErrorCode installed = m_controller->installContainer(
                credentials(), DockerContainer::WireGuard, port, TransportProto::Udp, config);
        QVERIFY2(installed == ErrorCode::NoError, qPrintable(m_controller->lastFailureDetail()));
        // Normalising gives names that change from run to run a fixed form, such as RANDOM.sh for
        // a script, since otherwise two runs could not be compared as text.
        const QStringList fresh = installtest::normalised(m_server->commandLog());
        qInfo() << "fresh WireGuard set-up:" << fresh.size() << "commands";
        // An upper bound on the number of remote commands: a change that adds steps to the
        // pipeline has to stay within it. On failure the whole list is printed.
        QVERIFY2(fresh.size() <= 60, qPrintable(fresh.join('\n')));
        QVERIFY(m_server->containerRunning("corvane-wireguard"));
        const QString serverFile =
                m_server->containerFolder("corvane-wireguard") + "/opt-corvane/wireguard/wg0.conf";
        QFile file(serverFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("ListenPort = " + QByteArray::number(port)));

        // From here the log holds the rebuild alone.
        m_server->clearCommandLog();
        QCOMPARE(m_controller->setupContainer(credentials(), DockerContainer::WireGuard, config,
                                              true, false),
                 ErrorCode::NoError);
        const QStringList update = installtest::normalised(m_server->commandLog());

        // The update differs only by the port check (fresh only); WireGuard
        // has no data volume and no Xray state.
        QStringList expected = fresh;
        expected.removeIf([](const QString &c) { return c.contains("sudo lsof -i"); });
        // The count proves that the port check ran exactly once. Without it, removeIf would hide a
        // check that was missing or made twice, and the comparison below would still pass.
        QCOMPARE(fresh.size() - expected.size(), 1);
        QCOMPARE(update, expected);
        QVERIFY(m_server->containerRunning("corvane-wireguard"));
    }

    // Like the WireGuard test, but the two runs differ in more than the port check, so each list
    // is first reduced to the steps they share: the server-file step is cut from both, the
    // fresh-only commands from one and the probes from the other.
    void xrayFreshThenUpdate()
    {
        const int port = freeTcpPort();
        ContainerConfig config;
        QCOMPARE(m_controller->installContainer(credentials(), DockerContainer::Xray, port,
                                                TransportProto::Tcp, config),
                 ErrorCode::NoError);
        const QStringList fresh = installtest::normalised(m_server->commandLog());
        qInfo() << "fresh Xray set-up:" << fresh.size() << "commands";

        // The data volume of an earlier installation goes: the retry loop as
        // one command, the marker as the next.
        const int loop = indexOf(fresh,
                                 "for attempt in 1 2 3 4 5; do sudo docker volume rm -f "
                                 "corvane-xray-data && break; sleep 1; done");
        // Has to come before the next check: with loop at -1, loop + 1 would be 0 and the first
        // command of the log would be tested instead.
        QVERIFY2(loop >= 0, qPrintable(fresh.join('\n')));
        // value() returns an empty string past the end of the list, so a log that stops after the
        // loop fails the check and does not crash.
        QVERIFY(fresh.value(loop + 1).startsWith("echo \"corvane_volume_left=$(sudo docker volume "
                                                 "ls -q -f name=^corvane-xray-data$ | head -1)\""));
        const QString keyFile =
                m_server->folder() + "/docker/volumes/corvane-xray-data/xray_private.key";
        QFile key(keyFile);
        QVERIFY(key.open(QIODevice::ReadOnly));
        const QByteArray privateKey = key.readAll();
        // An empty key here would make the comparison at the end pass without proving anything.
        QVERIFY(!privateKey.trimmed().isEmpty());
        // The same QFile is opened again after the rebuild, and open() fails on a file that is
        // already open.
        key.close();

        // Rebuilt from the same server settings; the profile issued by the
        // server-file step is issued again, as in the fresh run.
        QVERIFY(config.protocolConfig.hasClientConfig());
        config.protocolConfig.clearClientConfig();
        m_server->clearCommandLog();
        QCOMPARE(m_controller->setupContainer(credentials(), DockerContainer::Xray, config, true,
                                              false),
                 ErrorCode::NoError);
        int serverFileCommands = 0;
        const QStringList update = withoutServerFileStep(
                installtest::normalised(m_server->commandLog()), &serverFileCommands);
        // withoutServerFileStep returns the log unchanged and a count of 0 when it does not find
        // its two landmarks, so a positive count shows that the step was really cut. The same goes
        // for the fresh log below.
        QVERIFY(serverFileCommands > 0);
        int freshServerFileCommands = 0;
        const QStringList freshPipeline = withoutServerFileStep(fresh, &freshServerFileCommands);
        QVERIFY(freshServerFileCommands > 0);

        // Fresh only: the port check and the volume removal. Update only: the
        // four state probes (the keys live on the mounted volume, so nothing
        // is read or written back).
        QStringList expected = freshPipeline;
        expected.removeIf([](const QString &c) {
            return c.contains("sudo lsof -i") || c.startsWith("for attempt in ") ||
                    c.startsWith("echo \"corvane_volume_left=");
        });
        // One port check, one removal loop and one volume marker make 3. A different number means
        // that a command is missing, repeated or worded differently, which the filter alone would
        // not show.
        QCOMPARE(freshPipeline.size() - expected.size(), 3);
        // Picks out the commands that ask for the container, its running state and its mount, as
        // well as docker start. Together they have to be four.
        const QStringList probes = update.filter(
                QRegularExpression("corvane_(container|running|mounted)=|docker start"));
        QCOMPARE(probes.size(), 4);
        QStringList withoutProbes = update;
        // Probes are removed by their text, wherever they stand, so their position in the pipeline
        // is not checked; the order of the remaining commands is.
        withoutProbes.removeIf([&probes](const QString &c) { return probes.contains(c); });
        // Prints both lists in full, as QCOMPARE on string lists reports only the first
        // difference. The fresh list still contains the server-file step, while the update list is
        // already without it.
        if (withoutProbes != expected)
            qWarning().noquote() << "fresh:\n"
                                 << fresh.join("\n") << "\nupdate:\n"
                                 << update.join("\n");
        QCOMPARE(withoutProbes, expected);
        QVERIFY(update.filter("getTextFileFromContainer").isEmpty());
        QVERIFY(update.filter("xxd -p").isEmpty());

        // The keys survived the rebuild.
        QVERIFY(key.open(QIODevice::ReadOnly));
        // Reads the file that the volume holds after the rebuild and expects the same bytes, so a
        // key generated anew would fail here.
        QCOMPARE(key.readAll(), privateKey);
    }

    void takenPortStopsAFreshInstallBeforeAnythingIsRemoved()
    {
        // Listens on a port chosen by the system and keeps it until the test returns. The server
        // runs on the same machine, so its port check meets this socket.
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost));
        ContainerConfig config;
        QCOMPARE(m_controller->installContainer(credentials(), DockerContainer::Xray,
                                                taken.serverPort(), TransportProto::Tcp, config),
                 ErrorCode::ServerPortAlreadyAllocatedError);
        // The order matters here: a port check made after the clean-up would return the same error
        // code but would already have removed a working container or its data.
        QVERIFY(m_server->commandLog().filter("docker rm").isEmpty());
        QVERIFY(m_server->commandLog().filter("volume rm").isEmpty());
    }

    // Docker refusing the run (in its own words), and a container that does
    // not stay running: the installation ends with the step's code, before
    // anything is configured, and no server is stored.
    void refusedRunStopsTheInstallation_data()
    {
        QTest::addColumn<QByteArray>("docker");
        QTest::addColumn<ErrorCode>("expected");
        // Last line of each replacement script: it hands the call on to the fake docker. The path
        // is built from $0, so the script has to lie in a folder next to libexec, as shims does.
        const QByteArray real = "exec \"$(dirname \"$0\")/../libexec/docker\" \"$@\"\n";
        // Only docker run fails, with 125, the status Docker uses when the run itself goes wrong;
        // all other subcommands still work. The message stands between double quotes in the shell
        // script, so it must not contain a double quote, a backquote, a dollar sign or a
        // backslash.
        const auto refusingRun = [&real](const QByteArray &message) {
            return "#!/bin/sh\nif [ \"$1\" = run ]; then echo \"" + message +
                    "\" >&2; exit 125; fi\n" + real;
        };
        QTest::newRow("port allocated")
                << refusingRun("docker: Error response from daemon: driver failed programming "
                               "external connectivity on endpoint corvane-wireguard: Bind for "
                               "0.0.0.0:51820 failed: port is already allocated.")
                << ErrorCode::ServerPortAlreadyAllocatedError;
        QTest::newRow("runtime refusal")
                << refusingRun("docker: Error response from daemon: failed to create shim task: "
                               "OCI runtime create failed: runc create failed: unable to start "
                               "container process: permission denied: unknown.")
                << ErrorCode::ServerContainerRuntimeRefused;
        QTest::newRow("daemon down")
                << refusingRun("docker: Cannot connect to the Docker daemon at "
                               "unix:///var/run/docker.sock. Is the docker daemon running?.")
                << ErrorCode::ContainerRuntimeServiceNotRunning;
        QTest::newRow("disk full")
                << refusingRun("docker: Error response from daemon: mkdir "
                               "/var/lib/docker/overlay2/x-init: no space left on device.")
                << ErrorCode::ServerDiskFull;
        // Running at one look, restarting at the next: a service that
        // keeps failing under --restart always.
        QTest::newRow("keeps restarting")
                << "#!/bin/sh\ncase \"$*\" in \"inspect -f \"*State.StartedAt*) "
                   "echo \"running $(date +%s%N)\"; exit 0;; esac\n" +
                        real
                << ErrorCode::ServerContainerNotRunning;
    }
    // Installs with the row's docker script in place of the shim. In the "keeps restarting" row
    // the script answers the inspect call with "running" and the current time in nanoseconds, so
    // two looks report different start times although both say running.
    void refusedRunStopsTheInstallation()
    {
        QFETCH(QByteArray, docker);
        QFETCH(ErrorCode, expected);
        const QString shim = m_server->folder() + "/shims/docker";
        // The shim is a link to libexec/docker. It is removed first because writing to it would
        // follow the link and overwrite the program that the replacement script itself calls.
        QVERIFY(QFile::remove(shim));
        QVERIFY(installtest::writeFile(shim, docker, true));
        const int servers = m_servers->serversCount();
        // Starts as true, so the check for false below proves that the controller has set it.
        bool installed = true;
        const ErrorCode result =
                m_controller->installServer(credentials(), DockerContainer::WireGuard,
                                            freeUdpPort(), TransportProto::Udp, installed);
        // The link is restored before the result is checked: a failing QCOMPARE leaves the
        // function at once and would hand the refusing docker to the following tests. The link
        // target is relative and resolves from the shims folder.
        QFile::remove(shim);
        QVERIFY(QFile::link("../libexec/docker", shim));
        QCOMPARE(result, expected);
        QVERIFY(!installed);
        QCOMPARE(m_servers->serversCount(), servers);
        // Nothing was configured inside a container that is not there.
        QVERIFY(m_server->commandLog().filter("bash /opt/corvane/").isEmpty());
    }

    // A run step that fails after Docker started the container: its own
    // code, the container this installation started removed, nothing stored,
    // and the next installation finds nothing in its way.
    void failedRunStepLeavesNothingBehind_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QByteArray>("docker");
        QTest::addColumn<ErrorCode>("expected");
        const QByteArray real = "exec \"$(dirname \"$0\")/../libexec/docker\" \"$@\"\n";
        // The pattern is compared with all arguments joined by spaces. "network connect"* has to
        // match from the start, while *mknod* matches anywhere, so it also catches a command
        // passed to docker exec. The pattern is inserted as it is, so one with a space needs its
        // own quotes, as in the first row.
        const auto failingOn = [&real](const QByteArray &pattern, const QByteArray &message) {
            return "#!/bin/sh\ncase \"$*\" in " + pattern + ") echo \"" + message +
                    "\" >&2; exit 1;; esac\n" + real;
        };
        QTest::newRow("network")
                << DockerContainer::WireGuard
                << failingOn("\"network connect\"*",
                             "Error response from daemon: network corvane-dns-net not found")
                << ErrorCode::ServerContainerNetworkNotJoined;
        QTest::newRow("tunnel device")
                << DockerContainer::OpenVpn
                << failingOn("*mknod*", "mknod: /dev/net/tun: Operation not permitted")
                << ErrorCode::ServerContainerDeviceNotPrepared;
        QTest::newRow("certificate authority")
                << DockerContainer::OpenVpn
                << failingOn("*easyrsa*", "Easy-RSA error: build-ca failed")
                << ErrorCode::ServerPkiNotCreated;
    }
    // Uses the same exchange of the docker shim as refusedRunStopsTheInstallation, but here docker
    // run succeeds and a later step fails, so there is a started container to take away again.
    void failedRunStepLeavesNothingBehind()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QByteArray, docker);
        QFETCH(ErrorCode, expected);
        const QString name = ContainerUtils::containerToString(container);
        const QString shim = m_server->folder() + "/shims/docker";
        QVERIFY(QFile::remove(shim));
        QVERIFY(installtest::writeFile(shim, docker, true));
        const int servers = m_servers->serversCount();
        bool installed = true;
        const ErrorCode result = m_controller->installServer(
                credentials(), container, freeUdpPort(), TransportProto::Udp, installed);
        QFile::remove(shim);
        QVERIFY(QFile::link("../libexec/docker", shim));
        QCOMPARE(result, expected);
        QVERIFY(!installed);
        QCOMPARE(m_servers->serversCount(), servers);
        QVERIFY(!m_server->containerRunning(name));
        // ps -a lists stopped containers as well, which containerRunning would not reveal. The
        // list can be expected to be empty because cleanup removes every container after each
        // test.
        QVERIFY(m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                                 "docker ps -a --format '{{.Names}}'")
                        .trimmed()
                        .isEmpty());
        // The next installation, of this server's other protocol here, is
        // not blocked.
        QCOMPARE(m_controller->installServer(credentials(), DockerContainer::WireGuard,
                                             freeUdpPort(), TransportProto::Udp, installed),
                 ErrorCode::NoError);
        // The failed attempt has left this false, so true can only come from the second
        // installation.
        QVERIFY(installed);
    }

    // A service that does not come up in its container: the installation
    // says so with the service's own words, removes what it started and
    // stores nothing; once the fault is gone the next attempt installs.
    void serviceThatDoesNotStartLeavesNothingBehind_data()
    {
        QTest::addColumn<DockerContainer>("container");
        // The program inside the container that fails, and what it says.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("said");
        const QString refused = QStringLiteral("refused to start by the test");
        QTest::newRow("WireGuard") << DockerContainer::WireGuard << "wg-quick"
                                   << "RTNETLINK answers: Operation not supported";
        QTest::newRow("CWG, older image") << DockerContainer::Cwg << "wg-quick"
                                          << "RTNETLINK answers: Operation not supported";
        QTest::newRow("MTProxy") << DockerContainer::MtProxy << "mtproto-proxy"
                                 << "mtproto-proxy: " + refused;
        QTest::newRow("Telemt") << DockerContainer::Telemt << "telemt"
                                << "telemt: " + refused;
        QTest::newRow("TProxy, its front") << DockerContainer::TProxy << "caddy"
                                           << "caddy: " + refused;
        QTest::newRow("SOCKS5") << DockerContainer::Socks5Proxy << "3proxy"
                                << "3proxy: " + refused;
    }
    // Sets the fault, installs and expects a refusal, takes the fault back and installs again with
    // the same controller and port. The second attempt shows that the first left nothing on the
    // server or in the controller that blocks a retry.
    void serviceThatDoesNotStartLeavesNothingBehind()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, program);
        QFETCH(QString, said);
        QVERIFY(m_server->setContainerSleepOne("0.05"));
        // Resets the value on every way out, including a failed check, since the setting belongs
        // to the shared server and not to this test.
        const auto sleepBack = qScopeGuard([this] { m_server->setContainerSleepOne(QString()); });
        // wg-quick refuses from the containers' shims; the proxies' stand-ins
        // refuse when their marker is there.
        const QString fault = program == "wg-quick"
                ? m_server->folder() + "/containershims/wg-quick"
                : m_server->folder() + "/libexec/refuse-" + program;
        // The containers' own wg-quick is a link into the shared shims: it
        // is put back, never written through.
        const auto putBack = [fault] {
            // Serves both kinds of fault: for a proxy it is enough that the marker disappears, for
            // wg-quick the link has to be made again as well.
            QFile::remove(fault);
            if (fault.endsWith("/wg-quick"))
                QFile::link("../libexec/wg-quick", fault);
        };
        // Covers a return between here and the explicit putBack() after the installation.
        auto faultBack = qScopeGuard(putBack);
        // The result is not checked because in the proxy rows there is normally no marker yet. In
        // the wg-quick rows this removes the link, so that the script below becomes a file of its
        // own.
        QFile::remove(fault);
        QVERIFY(installtest::writeFile(fault, program == "wg-quick" ? kRefusingWgQuick : "", true));
        const QString name = ContainerUtils::containerToString(container);
        const TransportProto transport =
                container == DockerContainer::WireGuard || container == DockerContainer::Cwg
                ? TransportProto::Udp
                : TransportProto::Tcp;
        // The port is reserved for the protocol that the service will use: UDP for WireGuard and
        // Cwg, TCP for the proxies.
        const int port = transport == TransportProto::Udp ? freeUdpPort() : freeTcpPort();
        if (container == DockerContainer::TProxy)
            m_controller->setTProxyInstallHints("proxy.example.com", "admin@example.com");
        const int servers = m_servers->serversCount();
        bool installed = true;
        const ErrorCode result =
                m_controller->installServer(credentials(), container, port, transport, installed);
        // Called here and not left to the guard, because the second installation below needs the
        // fault gone. The guard is then dismissed so that it does not run again at the end.
        putBack();
        faultBack.dismiss();
        QCOMPARE(result, ErrorCode::ServerServiceNotStarted);
        const QString detail = m_controller->lastFailureDetail();
        // The detail has to open with the readable name of the container and, by the next check,
        // also carry the words of the program, so neither a general message nor bare output is
        // enough.
        QVERIFY2(detail.startsWith(ContainerUtils::containerHumanName(container) +
                                   " did not start in its container."),
                 qPrintable(detail));
        QVERIFY2(detail.contains(said), qPrintable(detail));
        QVERIFY(!installed);
        QCOMPARE(m_servers->serversCount(), servers);
        QVERIFY(!m_server->containerRunning(name));

        // The hints are given again, so the test does not depend on whether they outlast the
        // failed attempt.
        if (container == DockerContainer::TProxy)
            m_controller->setTProxyInstallHints("proxy.example.com", "admin@example.com");
        const ErrorCode again =
                m_controller->installServer(credentials(), container, port, transport, installed);
        QVERIFY2(again == ErrorCode::NoError, qPrintable(m_controller->lastFailureDetail()));
        QVERIFY(installed);
    }

    // Settings that do not start are not kept: the previous ones are built
    // again on the server and stay stored.
    void settingsThatDoNotStartAreRolledBack()
    {
        QVERIFY(m_server->setContainerSleepOne("0.05"));
        bool installed = false;
        const int before = freeUdpPort();
        QCOMPARE(m_controller->installServer(credentials(), DockerContainer::WireGuard, before,
                                             TransportProto::Udp, installed),
                 ErrorCode::NoError);
        // The repository may still hold servers from earlier tests; the one just installed is
        // expected at the end of the list.
        const QString id = m_servers->serverIdAt(m_servers->serversCount() - 1);
        const ContainerConfig oldConfig =
                m_servers->selfHostedAdminConfig(id)->containerConfig(DockerContainer::WireGuard);
        ContainerConfig newConfig = oldConfig;
        const int after = freeUdpPort();
        // The port is the only difference between the two configs, so the refusal can be traced to
        // it.
        newConfig.getWireGuardProtocolConfig()->serverConfig.port = QString::number(after);

        // The interface refuses the new port only.
        const QString shim = m_server->folder() + "/containershims/wg-quick";
        const auto putBack = [shim] {
            QFile::remove(shim);
            QFile::link("../libexec/wg-quick", shim);
        };
        auto shimBack = qScopeGuard(putBack);
        QFile::remove(shim);
        // With 40001 as the new port the script looks for the line "ListenPort = 40001" in the
        // file given to wg-quick up, and the anchors keep 4000 or 400011 from matching. A file
        // with the old port goes on to /usr/bin/wg-quick, so the rollback can start. replace()
        // works on a temporary copy and leaves the constant as it is.
        QVERIFY(installtest::writeFile(
                shim, QByteArray(kPortRefusingWgQuick).replace("@PORT@", QByteArray::number(after)),
                true));
        const ErrorCode result = m_controller->updateServerConfig(id, DockerContainer::WireGuard,
                                                                  oldConfig, newConfig, false);
        putBack();
        shimBack.dismiss();
        // The update reports the failure of the new settings even though the rollback has worked;
        // the detail tells the user about the restored settings.
        QCOMPARE(result, ErrorCode::ServerServiceNotStarted);
        QVERIFY2(m_controller->lastFailureDetail().contains(
                         "The previous settings were restored on the server"),
                 qPrintable(m_controller->lastFailureDetail()));
        // The old port is checked in three places: the stored config here, then the configuration
        // file in the container and the running interface.
        QCOMPARE(m_servers->selfHostedAdminConfig(id)
                         ->containerConfig(DockerContainer::WireGuard)
                         .getWireGuardProtocolConfig()
                         ->serverConfig.port,
                 QString::number(before));
        QVERIFY(m_server->containerRunning("corvane-wireguard"));
        QFile file(m_server->containerFolder("corvane-wireguard") +
                   "/opt-corvane/wireguard/wg0.conf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("ListenPort = " + QByteArray::number(before)));
        // Asks the live interface, as the file alone would not show that WireGuard was started
        // again with it.
        QCOMPARE(m_server->runInContainer("corvane-wireguard", "wg show wg0 listen-port").trimmed(),
                 QString::number(before));
        QVERIFY(m_server->setContainerSleepOne(QString()));
    }

    // Covers a cancellation that arrives while the installation waits for a busy server.
    void cancelDuringTheWaitEndsBeforeDocker()
    {
        QVERIFY(installtest::writeFile(m_server->folder() + "/busy-pids", " 4242\n"));
        // The controller calls the sleeper between two polls, so the cancellation comes from
        // inside installContainer after the first poll. A second poll would raise the command
        // count below to 3.
        m_controller->setPollSleeperForTesting(
                [this](std::chrono::milliseconds) { m_controller->cancelInstallation(); });
        ContainerConfig config;
        QCOMPARE(m_controller->installContainer(credentials(), DockerContainer::WireGuard,
                                                freeUdpPort(), TransportProto::Udp, config),
                 ErrorCode::ServerCancelInstallation);
        // The sudo check and one poll; Docker was not touched.
        QCOMPARE(m_server->commandLog().size(), 2);
    }

private:
    // Logs in with the key pair made by startServer. secretData takes the text of the private key,
    // whereas runSsh elsewhere in the tests takes the path of its file.
    ServerCredentials credentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }
    static int freeTcpPort() { return testPorts::reserve(testPorts::Kind::Tcp); }
    static int freeUdpPort() { return testPorts::reserve(testPorts::Kind::Udp); }
    // The log without the Xray server-file step (between the configure
    // script's removal and the firewall): what it reads and writes depends on
    // what the volume already holds, which is not a difference of the
    // pipeline's own steps.
    static QStringList withoutServerFileStep(QStringList log, int *removed)
    {
        // indexOf compares whole entries, so the log has to be normalised and the texts have to
        // match exactly, including the space after RANDOM.sh below.
        const int firewall = int(log.indexOf("sudo sysctl -w net.ipv4.ip_forward=1"));
        // The configure script's run, then its removal.
        const int run =
                int(log.indexOf("sudo docker exec -i corvane-xray bash /opt/corvane/RANDOM.sh "));
        // The entry after the script's run is its removal, the last one kept before the cut. With
        // run at 10 and firewall at 20, configured is 11, entries 12 to 19 are erased and *removed
        // is 8. If either landmark is missing, or firewall does not come after the removal,
        // configured is -1 and nothing is cut.
        const int configured = run < 0 || run + 1 >= firewall ? -1 : run + 1;
        *removed = configured < 0 ? 0 : firewall - configured - 1;
        if (configured >= 0)
            log.erase(log.begin() + configured + 1, log.begin() + firewall);
        return log;
    }
    // Finds the first entry equal to the whole command, not one that merely contains it, and
    // returns -1 if there is none.
    static int indexOf(const QStringList &log, const QString &command)
    {
        return int(log.indexOf(command));
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // controller before the repositories it points to, those before the settings store, and the
    // server before the folder that holds its known_hosts file.
    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<SecureAppSettingsRepository> m_appSettings;
    std::unique_ptr<InstallController> m_controller;
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc file is included below
// because a class with Q_OBJECT is defined in a source file here and not in a header.
QTEST_GUILESS_MAIN(TestInstallPipeline)
#include "tst_installpipeline.moc"
