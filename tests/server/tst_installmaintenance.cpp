/*
 * Runs the maintenance operations of InstallController against a local SSH test server on which
 * sudo, docker and other tools are replaceable scripts. A typical test stores an entry for that
 * server, starts containers through the fake docker, calls one operation and then checks three
 * things: the returned code, the commands the server logged and the stored entry. The server lives
 * for the whole run, while settings, repositories and controller are built anew for each row.
 * Tests make tools fail by swapping scripts or setting static switches of the fake configurator,
 * so the restoring done in init and cleanup is what keeps rows independent. Commands used for
 * preparation are logged too, which is why many tests clear the log just before the call they
 * measure.
 */
#include "../support/testports.h"
#include "configs/configuratorbase.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "installfakes.h"
#include "installtestsupport.h"
#include "server/dockercontainerstatus.h"
#include "server/installcontroller.h"
#include "server/installerbase.h"
#include "server/mtproxycontainerdiagnostics.h"
#include "server/sshsession.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <functional>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

using installtest::AnsweringInstaller;
using installtest::FakeConfigurator;

// Records the reboot instead of doing it: the test server's commands run on
// this machine.
const QByteArray kRebootShim = R"SH(#!/bin/sh
printf '%s\n' "reboot $*" >>"$(dirname "$0")/../log/reboot"
)SH";
// Takes the place of apt-get in the "failing" row of packageUpgrade. It writes nothing to
// log/packages, which that test relies on, and cleanup puts the working script back.
const QByteArray kFailingPackageShim = R"SH(#!/bin/sh
echo "E: Could not get lock /var/lib/dpkg/lock-frontend" >&2
exit 100
)SH";
// The fake docker, except that a volume is never removed.
const QByteArray kVolumeKeepingDocker = R"SH(#!/bin/sh
if [ "$1" = volume ] && [ "$2" = rm ]; then exit 0; fi
exec "$(dirname "$0")/../libexec/docker" "$@"
)SH";

// Failures of the server's own tools, each as the tool reports it: sudo
// refusing the user, the Docker daemon down, or only the commands that change
// something refused by the daemon (listings still answer).
const QByteArray kRefusingSudo = "#!/bin/sh\n"
                                 "echo 'sudo: a password is required' >&2\n"
                                 "exit 1\n";
// Fails for every docker command, listings included, so an operation that first asks what exists
// gets no answer at all.
const QByteArray kDaemonDownDocker =
        "#!/bin/sh\n"
        "echo 'Cannot connect to the Docker daemon at unix:///var/run/docker.sock. Is the docker "
        "daemon running?' >&2\n"
        "exit 1\n";
// The case looks at the first two arguments joined by a space. "rm -f x" matches 'rm '* and
// "volume rm x" matches 'volume rm', while "ps -a" matches nothing and is passed on to the fake
// docker with its arguments unchanged.
const QByteArray kChangeRefusingDocker =
        "#!/bin/sh\n"
        "case \"$1 $2\" in\n"
        "stop* | 'rm '* | rmi* | start* | restart* | 'volume rm' | 'network rm')\n"
        "    echo 'Error response from daemon: write /var/lib/docker/state: no space left on "
        "device' >&2\n"
        "    exit 1\n"
        "    ;;\n"
        "esac\n"
        "exec \"$(dirname \"$0\")/../libexec/docker\" \"$@\"\n";

// Exactly 32 hexadecimal digits. proxySecret cuts it to 31 and extends it to 33 to test the length
// on both sides, so a change of its length breaks those rows.
const QString kSecret = QStringLiteral("00112233445566778899aabbccddeeff");

} // namespace

// Qt Test runs the private slots: a slot ending in _data fills the table for the slot of the same
// name, and init and cleanup surround every row of it, not just every function. The helpers under
// "private:" are no slots, so they are not taken for tests.
class TestInstallMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends the standard locations to test folders, so that nothing here reads or writes the
        // user's own data. It has to come before the first settings object is made.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        // Besides the server this fills m_key, the login key used by credentials() and runSsh, or
        // else the reason why no server could be started.
        m_server = installtest::startServer(
                m_dir.filePath("known_hosts"),
                { QStringLiteral("sudo"), QStringLiteral("docker"), QStringLiteral("curl") }, m_key,
                why);
        // m_server stays null after this skip, and init and cleanup both test for that before they
        // touch the server.
        if (!m_server)
            QSKIP(qPrintable(why));
        // Installed before any test can call rebootServer, because without this script the command
        // could reach the reboot of the machine running the tests.
        QVERIFY(installtest::writeFile(shim("reboot"), kRebootShim, true));
        for (Proto proto : { Proto::WireGuard, Proto::Xray })
            ConfiguratorBase::registerConfigurator(proto, [](SshSession *session) {
                // The registration is static and lasts for the whole run; a fake is made for each
                // session that asks for one. Only these two protocols get it, which is why scans
                // issue profiles for WireGuard and Xray.
                return std::make_unique<FakeConfigurator>(session);
            });
    }

    // Builds everything a row may change. The order matters: the repositories keep working on the
    // settings object and the controller on both repositories, all through plain pointers.
    void init()
    {
        if (!m_server)
            QSKIP("no test server");
        // The random application name gives each row an empty store, so serverIdAt(0) is the entry
        // that the row itself added.
        m_settings = std::make_unique<SecureQSettings>(
                QStringLiteral("CorvaneTest"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
        m_appSettings = std::make_unique<SecureAppSettingsRepository>(m_settings.get());
        m_controller = std::make_unique<InstallController>(m_servers.get(), m_appSettings.get());
        // The waits between polls return at once. The row that polls 30 times would otherwise
        // spend the real delay after each poll.
        m_controller->setPollSleeperForTesting([](std::chrono::milliseconds) {});
        // These switches are static members and outlive the test that set them. A failure or a
        // callback left over from one row would act in the next one.
        FakeConfigurator::failWith = ErrorCode::NoError;
        FakeConfigurator::failFor = DockerContainer::None;
        FakeConfigurator::duringIssue = nullptr;
        FakeConfigurator::issued = 0;
        // Left behind by the "busy" and "cancelled" rows of packageUpgrade; with it in place the
        // next upgrade would find the lock held.
        QFile::remove(m_server->folder() + "/busy-pids");
        // Drops what the cleanup of the previous row ran on the server, so that counts in this row
        // start from zero.
        m_server->clearCommandLog();
    }

    // Also runs after a failed check, so tests may return early with a tool replaced and
    // containers still running.
    void cleanup()
    {
        if (m_server) {
            installtest::writeFile(shim("apt-get"), installtest::kPackageShim, true);
            for (const char *tool : { "docker", "sudo" }) {
                // The usual docker and sudo are links into libexec, and a plain file means that a
                // test replaced the tool. isFile follows links and is true for both, so isSymLink
                // has to tell them apart.
                if (QFileInfo(shim(tool)).isFile() && !QFileInfo(shim(tool)).isSymLink()) {
                    QFile::remove(shim(tool));
                    QFile::link(QStringLiteral("../libexec/") + tool, shim(tool));
                }
            }
            // Must come after the tools are restored, since a docker that refuses changes would
            // leave all containers in place. Containers go before volumes, because docker does not
            // remove a volume that a container still uses.
            m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                             "for c in $(docker ps -a --format '{{.Names}}'); do docker rm -f "
                             "\"$c\"; done; for v in $(docker volume ls -q); do docker volume rm "
                             "-f \"$v\"; done");
        }
        // The reverse of the order in init, so that no object is left holding a pointer to one
        // already destroyed.
        m_controller.reset();
        m_appSettings.reset();
        m_servers.reset();
        m_settings.reset();
    }

    // --- every operation needs a complete stored entry -------------------------

    void entryIsRequired_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("stored"); // false: no such id; true: stored without a secret
        // These names are the ones run() understands. Eight operations with two kinds of entry
        // each give 16 rows.
        for (const char *operation : { "reboot", "upgrade", "remove all", "remove one", "scan",
                                       "enable", "status", "secret" }) {
            QTest::addRow("%s, no entry", operation) << QString(operation) << false;
            QTest::addRow("%s, incomplete credentials", operation) << QString(operation) << true;
        }
    }
    void entryIsRequired()
    {
        QFETCH(QString, operation);
        QFETCH(bool, stored);
        QString id = QStringLiteral("no-such-id");
        if (stored) {
            // The entry is found by its id but lacks the secret, so the operation has to refuse it
            // for its content and not because the lookup failed.
            ServerCredentials partial = credentials();
            partial.secretData.clear();
            QString added;
            m_controller->addEmptyServer(partial, added);
            id = m_servers->serverIdAt(0);
        }
        int status = -1;
        // Starts as a non-empty text, so the check for an empty secret below passes only if the
        // fetch really replaced it.
        QString secret = QStringLiteral("untouched");
        const ErrorCode result = run(operation, id, &status, &secret);
        // The fetch returns just a string and no error code, and run() reports NoError for it. The
        // empty result is the only sign of the refusal.
        if (operation == "secret") {
            QCOMPARE(secret, QString());
        } else {
            QCOMPARE(result, ErrorCode::InternalError);
        }
        // The query must set the status even when it refuses, because -1 is what the caller put
        // there before.
        if (operation == "status")
            QCOMPARE(status, int(DockerContainerStatus::Unknown));
        // Nothing reached the server: the entry is checked before a command is sent, not after a
        // failed login.
        QVERIFY(m_server->commandLog().isEmpty());
    }

    // --- reboot and package upgrade ---------------------------------------------

    void rebootIsOneCommand()
    {
        const QString id = addEntry({});
        QCOMPARE(m_controller->rebootServer(id), ErrorCode::NoError);
        // A second command after the reboot could find the connection gone, so everything has to
        // fit into a single one.
        QCOMPARE(m_server->commandLog().size(), 1);
        QVERIFY2(m_server->commandLog().first().startsWith("sudo sh -c "),
                 qPrintable(m_server->commandLog().first()));
        // The script writes to ../log seen from its own folder, so shims/reboot ends up in
        // log/reboot of the server's folder.
        QFile log(m_server->folder() + "/log/reboot");
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The script prints "reboot $*". With no arguments the part after the space is empty,
        // which leaves the blank before the line end.
        QCOMPARE(log.readAll(), QByteArray("reboot \n"));
    }

    void packageUpgrade_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<ErrorCode>("expected");
        // Counts every command logged on the server by the call, polls of the lock included.
        QTest::addColumn<int>("commands");
        // One poll of the lock, then the upgrade script's one logical line.
        QTest::newRow("the upgrade finishes") << "idle" << ErrorCode::NoError << 2;
        QTest::newRow("the package manager fails")
                << "failing" << ErrorCode::ServerPacketManagerError << 2;
        // All 30 commands are polls. The limit ends the wait, the upgrade itself is not started,
        // and the result is the same code as for a failing package manager.
        QTest::newRow("the lock is never released")
                << "busy" << ErrorCode::ServerPacketManagerError << 30;
        // The first poll finds the lock held, the sleeper cancels, and the wait ends before a
        // second poll, hence one command.
        QTest::newRow("cancelled during the wait")
                << "cancelled" << ErrorCode::ServerCancelInstallation << 1;
    }
    void packageUpgrade()
    {
        QFETCH(QString, situation);
        QFETCH(ErrorCode, expected);
        QFETCH(int, commands);
        const QString id = addEntry({});
        if (situation == "failing")
            QVERIFY(installtest::writeFile(shim("apt-get"), kFailingPackageShim, true));
        // The file stays for the whole row, so the lock never becomes free by itself. What tells
        // "busy" from "cancelled" is only the sleeper set below.
        if (situation == "busy" || situation == "cancelled")
            QVERIFY(installtest::writeFile(m_server->folder() + "/busy-pids", " 4242\n"));
        // The sleeper is called between two polls, which makes it a fixed point for the
        // cancellation. No second thread or timing is needed.
        if (situation == "cancelled")
            m_controller->setPollSleeperForTesting(
                    [this](std::chrono::milliseconds) { m_controller->cancelInstallation(); });
        // The file outlasts a row. Without removing it, the check at the end could see the upgrade
        // of an earlier one.
        QFile::remove(m_server->folder() + "/log/packages");

        QCOMPARE(m_controller->updateServerPackages(id), expected);
        QCOMPARE(m_server->commandLog().size(), commands);
        // Only the working apt-get script leaves this file. It is missing when the script fails
        // and also when the upgrade is never reached.
        QCOMPARE(QFile::exists(m_server->folder() + "/log/packages"), situation == "idle");
    }

    // --- removal ------------------------------------------------------------------

    void removeAllContainers()
    {
        // Xray is stored but has no container on the server. The entry must still end up empty, so
        // clearing it does not depend on finding a container for each stored one.
        const QString id = addEntry({ DockerContainer::WireGuard, DockerContainer::Xray },
                                    DockerContainer::Xray);
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        m_server->clearCommandLog();
        QCOMPARE(m_controller->removeAllContainers(id), ErrorCode::NoError);
        const auto entry = m_servers->selfHostedAdminConfig(id);
        QVERIFY(entry->containers.isEmpty());
        QCOMPARE(entry->defaultContainer, DockerContainer::None);
        // Only the containers and the default are cleared; the rest of the entry stays.
        QCOMPARE(entry->description, QStringLiteral("Stored"));
        // The removal starts from the server's own list and not from the stored one. The -a makes
        // docker list stopped containers as well.
        QVERIFY(m_server->commandLog().first().contains("docker ps -a"));
    }

    void failedRemovalLeavesTheEntry_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("every container") << true;
        QTest::newRow("one container") << false;
    }
    void failedRemovalLeavesTheEntry()
    {
        QFETCH(bool, all);
        // The entry points at a port where no server answers, while its login data are the valid
        // ones, so it passes the check for a complete entry and fails at the connection.
        const QString id = addEntry({ DockerContainer::WireGuard, DockerContainer::Xray },
                                    DockerContainer::WireGuard, unreachablePort());
        // Comparing the whole entry as JSON catches any changed field, not only the containers and
        // the default.
        const QJsonObject before = m_servers->selfHostedAdminConfig(id)->toJson();
        const ErrorCode result = all
                ? m_controller->removeAllContainers(id)
                : m_controller->removeContainer(id, DockerContainer::WireGuard);
        // Accepts the codes from 300 to 399, so the row does not depend on which connection
        // failure is reported.
        QVERIFY2(int(result) >= 300 && int(result) < 400, qPrintable(QString::number(int(result))));
        QCOMPARE(m_servers->selfHostedAdminConfig(id)->toJson(), before);
    }

    // Each step that changes the server, with each of the server's tools
    // failing in turn: the step's own code, and the stored entry (containers,
    // default, proxy flags) exactly as it was.
    void failedStepChangesNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<ErrorCode>("expected");
        // Each operation has one code of its own for all three failures, which gives 4 times 3
        // rows. The reboot is added apart because it involves no docker command that could fail.
        const QList<std::pair<const char *, ErrorCode>> steps = {
            { "remove all", ErrorCode::ServerContainersNotRemoved },
            { "remove one", ErrorCode::ServerContainerNotRemoved },
            { "enable", ErrorCode::ServerContainerStateNotChanged },
            { "disable", ErrorCode::ServerContainerStateNotChanged },
        };
        for (const auto &[operation, code] : steps)
            for (const char *failure : { "sudo refuses", "daemon down", "change refused" })
                QTest::addRow("%s, %s", operation, failure)
                        << QString(operation) << QString(failure) << code;
        QTest::newRow("reboot, sudo refuses")
                << "reboot"
                << "sudo refuses" << ErrorCode::ServerRebootNotAccepted;
    }
    void failedStepChangesNothing()
    {
        // The tools are replaced only after the preparation, since starting the containers and the
        // first disabling need the working ones.
        QFETCH(QString, operation);
        QFETCH(QString, failure);
        QFETCH(ErrorCode, expected);
        // WireGuard is the default and is also what "remove one" removes, so a premature save
        // would change both the container list and the default. MTProxy carries the enabled flag
        // that the other two steps could change.
        const QString id = addEntry(
                { DockerContainer::WireGuard, DockerContainer::MtProxy, DockerContainer::Xray },
                DockerContainer::WireGuard);
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-mtproxy", QString()));
        if (operation == "enable") {
            // Stopped, and stored as stopped, so that a start is a change.
            QCOMPARE(m_controller->setDockerContainerEnabledState(id, DockerContainer::MtProxy,
                                                                  false),
                     ErrorCode::NoError);
        }
        const QJsonObject before = m_servers->selfHostedAdminConfig(id)->toJson();
        // False in the "enable" rows, where MTProxy was just stopped, and true in the others. The
        // same check at the end therefore covers both directions.
        const bool wasRunning = m_server->containerRunning("corvane-mtproxy");

        if (failure == "sudo refuses") {
            // The link is removed first so that the new script becomes a file of its own. Writing
            // to the link would reach the tool in libexec, which the other tests need again.
            QVERIFY(QFile::remove(shim("sudo")));
            QVERIFY(installtest::writeFile(shim("sudo"), kRefusingSudo, true));
        } else {
            // The same holds here with more at stake: kChangeRefusingDocker hands listings on to
            // libexec/docker and would call itself if it had been written there.
            QVERIFY(QFile::remove(shim("docker")));
            QVERIFY(installtest::writeFile(
                    shim("docker"),
                    failure == "daemon down" ? kDaemonDownDocker : kChangeRefusingDocker, true));
        }
        // run() knows no "disable" and would fall through to fetching the secret, which reports
        // NoError. The null pointers are fine for what is left, the removals and the reboot, as
        // these use neither the status nor the secret.
        const ErrorCode result = operation == "disable"
                ? m_controller->setDockerContainerEnabledState(id, DockerContainer::MtProxy, false)
                : operation == "enable"
                ? m_controller->setDockerContainerEnabledState(id, DockerContainer::MtProxy, true)
                : run(operation, id, nullptr, nullptr);
        QCOMPARE(result, expected);
        QCOMPARE(m_servers->selfHostedAdminConfig(id)->toJson(), before);
        QCOMPARE(m_server->containerRunning("corvane-mtproxy"), wasRunning);
        // For "remove all" and "remove one" this is the container that should have gone. It must
        // still run, since the entry still lists it.
        QVERIFY(m_server->containerRunning("corvane-wireguard"));
    }

    void removeContainer_data()
    {
        QTest::addColumn<QList<DockerContainer>>("stored");
        QTest::addColumn<DockerContainer>("defaultContainer");
        QTest::addColumn<DockerContainer>("removed");
        // The default expected after the removal; None means that nothing suitable is left.
        QTest::addColumn<DockerContainer>("newDefault");
        using C = DockerContainer;
        // Removing the default makes the scan through the remaining containers necessary: of
        // WireGuard and Xray, WireGuard is chosen.
        QTest::newRow("the default Cwg2 gives way to WireGuard")
                << QList<C>{ C::Cwg2, C::WireGuard, C::Xray } << C::Cwg2 << C::Cwg2 << C::WireGuard;
        // The default is chosen anew only if it was itself removed. Xray goes, Cwg2 is still there
        // and stays.
        QTest::newRow("another container leaves the default")
                << QList<C>{ C::Cwg2, C::WireGuard, C::Xray } << C::Cwg2 << C::Xray << C::Cwg2;
        QTest::newRow("the last container") << QList<C>{ C::Xray } << C::Xray << C::Xray << C::None;
        // A service never becomes the default: there is nothing to connect to.
        QTest::newRow("only services remain")
                << QList<C>{ C::WireGuard, C::Dns, C::Sftp, C::MtProxy } << C::WireGuard
                << C::WireGuard << C::None;
        // A stored entry may well have a service as its default. Removing it moves the default to
        // OpenVPN, the VPN container that is left.
        QTest::newRow("the default MTProxy, with its volume")
                << QList<C>{ C::OpenVpn, C::MtProxy } << C::MtProxy << C::MtProxy << C::OpenVpn;
    }
    void removeContainer()
    {
        QFETCH(QList<DockerContainer>, stored);
        QFETCH(DockerContainer, defaultContainer);
        QFETCH(DockerContainer, removed);
        QFETCH(DockerContainer, newDefault);
        const QString id = addEntry(stored, defaultContainer);
        const QString name = ContainerUtils::containerToString(removed);
        // Only these two get a data volume here, named after the container, for example
        // corvane-xray-data. The other rows run without one.
        const bool withVolume =
                removed == DockerContainer::Xray || removed == DockerContainer::MtProxy;
        QVERIFY(runContainer(
                name, withVolume ? QString("-v %1-data:/opt/corvane/xray").arg(name) : QString()));
        // Without this the later check that the container is gone would also pass if it had never
        // started.
        QVERIFY(m_server->containerRunning(name));

        QCOMPARE(m_controller->removeContainer(id, removed), ErrorCode::NoError);
        const auto entry = m_servers->selfHostedAdminConfig(id);
        QVERIFY(!entry->containers.contains(removed));
        // Together with the check above this shows that exactly the one container left the entry
        // and the others stayed.
        QCOMPARE(entry->containers.size(), stored.size() - 1);
        QCOMPARE(entry->defaultContainer, newDefault);
        QVERIFY(!m_server->containerRunning(name));
        // Asks docker directly, not through the controller, so the answer does not depend on the
        // code under test. In rows without a volume the check after it holds in any case.
        const QString volumes =
                m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath, "docker volume ls -q");
        QVERIFY2(!volumes.contains(name + "-data"), qPrintable(volumes));
    }

    void dataVolumeThatSurvivesKeepsTheEntry()
    {
        const QString id = addEntry({ DockerContainer::WireGuard, DockerContainer::Xray },
                                    DockerContainer::Xray);
        QVERIFY(runContainer("corvane-xray", "-v corvane-xray-data:/opt/corvane/xray"));
        QVERIFY(QFile::remove(shim("docker")));
        // This docker answers "volume rm" with success and keeps the volume. The expected error
        // can therefore come only from looking at the volumes afterwards, not from the exit
        // status.
        QVERIFY(installtest::writeFile(shim("docker"), kVolumeKeepingDocker, true));
        const QJsonObject before = m_servers->selfHostedAdminConfig(id)->toJson();
        QCOMPARE(m_controller->removeContainer(id, DockerContainer::Xray),
                 ErrorCode::ServerDataVolumeNotRemoved);
        // The entry keeps Xray even though the volume is all that went wrong, so data left on the
        // server does not lose its stored counterpart.
        QCOMPARE(m_servers->selfHostedAdminConfig(id)->toJson(), before);
    }

    // --- adoption -------------------------------------------------------------------

    void scanAdoptsWhatRuns()
    {
        const QString id = addEntry({});
        // The options read host port, container port, transport. For MTProxy below the two ports
        // differ, 8444 outside and 443 inside.
        QVERIFY(runContainer("corvane-xray", "-p 8443:8443/tcp"));
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-sftp", "-p 2222:22/tcp"));
        QVERIFY(runContainer("corvane-socks5proxy", "-p 38080:38080/tcp"));
        QVERIFY(runContainer("corvane-mtproxy", "-p 8444:443/tcp"));
        m_server->clearCommandLog();
        // Both spies are created after addEntry, so they count only what the scan itself causes.
        QSignalSpy appended(m_controller.get(), &InstallController::clientAppendRequested);
        QSignalSpy edited(m_servers.get(), &SecureServersRepository::serverEdited);

        QCOMPARE(m_controller->scanServerForInstalledContainers(id), ErrorCode::NoError);

        const auto entry = m_servers->selfHostedAdminConfig(id);
        // The keys come in the order of the container map, not in the order of starting: Xray was
        // started first, yet WireGuard is listed first.
        QCOMPARE(entry->containers.keys(),
                 (QList<DockerContainer>{ DockerContainer::WireGuard, DockerContainer::Xray,
                                          DockerContainer::Sftp, DockerContainer::Socks5Proxy,
                                          DockerContainer::MtProxy }));
        // Two VPN containers were adopted, and the default is the first of them in the order of
        // the keys.
        QCOMPARE(entry->defaultContainer, DockerContainer::WireGuard);
        // The port is stored as text. Both the published port and the server.json written by
        // writeXrayServerFile say 8443, so a change to one of them has to be made in the other
        // too.
        QCOMPARE(entry->containers.value(DockerContainer::Xray)
                         .getXrayProtocolConfig()
                         ->serverConfig.port,
                 QStringLiteral("8443"));
        QVERIFY(entry->containers.value(DockerContainer::Xray).protocolConfig.hasClientConfig());
        // One profile each for WireGuard and Xray. The three services are adopted without one.
        QCOMPARE(FakeConfigurator::issued, 2);
        // Registered: WireGuard's profile; never Xray's, never a service's.
        QCOMPARE(appended.size(), 1);
        QCOMPARE(appended.at(0).at(1).toString(), QStringLiteral("client-of-corvane-wireguard"));
        // One edit for five containers: the scan collects everything and saves once, so listeners
        // never see an entry with only some of them.
        QCOMPARE(edited.size(), 1);
        qInfo() << "adopting 5 containers:" << m_server->commandLog().size()
                << "commands of the scan, and" << FakeConfigurator::issued << "issuances";
        // An upper bound of five commands per container on average, which fails when a change adds
        // more round trips to each adoption. The exact number is only printed above.
        QVERIFY(m_server->commandLog().size() <= 25);
    }

    void scanChoosesTheDefault_data()
    {
        QTest::addColumn<QList<DockerContainer>>("stored");
        QTest::addColumn<DockerContainer>("storedDefault");
        // The default after the scan. SFTP and the SOCKS5 proxy run on the server in every row.
        QTest::addColumn<DockerContainer>("expected");
        using C = DockerContainer;
        QTest::newRow("services only leave None") << QList<C>{} << C::None << C::None;
        // Dns is a service and does not even run here. A default that is already stored is kept
        // without asking whether the scan would have chosen it.
        QTest::newRow("a stored default stays") << QList<C>{ C::Dns } << C::Dns << C::Dns;
        // The stored SOCKS5 proxy must not stop the choice: the entry already has a container but
        // no default, so the newly found Xray takes that place.
        QTest::newRow("the first VPN container after a stored service")
                << QList<C>{ C::Socks5Proxy } << C::None << C::Xray;
    }
    void scanChoosesTheDefault()
    {
        QFETCH(QList<DockerContainer>, stored);
        QFETCH(DockerContainer, storedDefault);
        QFETCH(DockerContainer, expected);
        const QString id = addEntry(stored, storedDefault);
        QVERIFY(runContainer("corvane-sftp", "-p 2222:22/tcp"));
        QVERIFY(runContainer("corvane-socks5proxy", "-p 38080:38080/tcp"));
        // Xray runs only in the row that expects it, which leaves the other two with nothing but
        // services to find.
        if (expected == DockerContainer::Xray)
            QVERIFY(runContainer("corvane-xray", "-p 8443:8443/tcp"));
        QCOMPARE(m_controller->scanServerForInstalledContainers(id), ErrorCode::NoError);
        QCOMPARE(m_servers->selfHostedAdminConfig(id)->defaultContainer, expected);
    }

    void scanKeepsWhatTheEntryHolds()
    {
        // addEntry stores port 1080 for both, while the containers publish 40123 and 38080. An
        // unchanged entry thus shows that the scan does not replace stored settings with what it
        // could read from the server.
        const QString id = addEntry({ DockerContainer::WireGuard, DockerContainer::Socks5Proxy },
                                    DockerContainer::WireGuard);
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-socks5proxy", "-p 38080:38080/tcp"));
        const QJsonObject before = m_servers->selfHostedAdminConfig(id)->toJson();
        QSignalSpy edited(m_servers.get(), &SecureServersRepository::serverEdited);
        QSignalSpy appended(m_controller.get(), &InstallController::clientAppendRequested);
        QCOMPARE(m_controller->scanServerForInstalledContainers(id), ErrorCode::NoError);
        QCOMPARE(m_servers->selfHostedAdminConfig(id)->toJson(), before);
        // Counts saves apart from their content. Writing back an identical entry would pass the
        // comparison above but still notify listeners.
        QCOMPARE(edited.size(), 0);
        QCOMPARE(appended.size(), 0);
        // A new profile for a stored container would replace or duplicate the one the user already
        // has.
        QCOMPARE(FakeConfigurator::issued, 0);
    }

    void failedScanSavesNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<ErrorCode>("expected");
        QTest::newRow("an issuance fails") << "issue" << ErrorCode::SshTimeoutError;
        QTest::newRow("a read-back fails") << "read" << ErrorCode::ServerDockerFailedError;
        // The expected code is not read in this row; the test checks the range of connection
        // errors instead.
        QTest::newRow("the server cannot be reached") << "ssh" << ErrorCode::NoError;
    }
    void failedScanSavesNothing()
    {
        QFETCH(QString, failure);
        QFETCH(ErrorCode, expected);
        // Only the stored entry gets the wrong port. runContainer logs in with the server's own
        // data, so the containers below start in this row too.
        const QString id =
                addEntry({}, DockerContainer::None, failure == "ssh" ? unreachablePort() : 0);
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        QVERIFY(runContainer("corvane-xray", "-p 8443:8443/tcp"));
        if (failure == "issue") {
            // Only Xray's issuance fails. WireGuard could be adopted, but the scan saves either
            // everything it found or nothing.
            FakeConfigurator::failFor = DockerContainer::Xray;
            FakeConfigurator::failWith = ErrorCode::SshTimeoutError;
        } else if (failure == "read") {
            // The replaced installer fails for Xray and succeeds for WireGuard, again one good and
            // one bad container. The factory belongs to this controller and disappears with it in
            // cleanup.
            m_controller->setInstallerFactoryForTesting([](DockerContainer container,
                                                           QObject *parent) {
                return std::make_unique<AnsweringInstaller>(
                        container == DockerContainer::Xray ? ErrorCode::ServerDockerFailedError
                                                           : ErrorCode::NoError,
                        parent);
            });
        }
        QSignalSpy edited(m_servers.get(), &SecureServersRepository::serverEdited);
        const ErrorCode result = m_controller->scanServerForInstalledContainers(id);
        if (failure == "ssh")
            QVERIFY2(int(result) >= 300 && int(result) < 400,
                     qPrintable(QString::number(int(result))));
        else
            QCOMPARE(result, expected);
        // Checked in addition to the empty container list, because a save of the unchanged entry
        // would leave that list empty as well.
        QCOMPARE(edited.size(), 0);
        QVERIFY(m_servers->selfHostedAdminConfig(id)->containers.isEmpty());
    }

    void scanKeepsEditsMadeMeanwhile()
    {
        const QString id = addEntry({});
        QVERIFY(runContainer("corvane-wireguard", "-p 40123:40123/udp"));
        // The user renames the server while the profile is issued.
        FakeConfigurator::duringIssue = [this, id] {
            // Reads the entry as it is stored at that moment, changes one field and saves it while
            // the scan is still under way.
            auto entry = m_servers->selfHostedAdminConfig(id);
            entry->description = QStringLiteral("Renamed meanwhile");
            m_servers->editServer(id, entry->toJson(),
                                  serverConfigUtils::ConfigType::SelfHostedAdmin);
        };
        QCOMPARE(m_controller->scanServerForInstalledContainers(id), ErrorCode::NoError);
        const auto entry = m_servers->selfHostedAdminConfig(id);
        // The scan has to add its containers to the entry as it stands at the end. Saving a copy
        // read at the start would bring back the description "Stored".
        QCOMPARE(entry->description, QStringLiteral("Renamed meanwhile"));
        QCOMPARE(entry->containers.keys(), QList<DockerContainer>{ DockerContainer::WireGuard });
    }

    // --- the SSH check --------------------------------------------------------------

    void checkSshConnection_data()
    {
        QTest::addColumn<QString>("secret"); // "password", "key", "encrypted key"
        QTest::addColumn<QString>("answer"); // what the passphrase callback says; "-": no callback
        QTest::addColumn<ErrorCode>("expected");
        // How often the passphrase callback must be called, which also shows that a wrong
        // passphrase is not asked for again.
        QTest::addColumn<int>("asked");
        QTest::newRow("password, no callback") << "password"
                                               << "-" << ErrorCode::NoError << 0;
        QTest::newRow("password never asks") << "password"
                                             << "unused" << ErrorCode::NoError << 0;
        // The key is not encrypted, and still the check fails without a callback. The next row
        // uses the same kind of key with a callback and succeeds without calling it.
        QTest::newRow("key without a callback") << "key"
                                                << "-" << ErrorCode::SshPrivateKeyError << 0;
        QTest::newRow("plain key does not ask") << "key"
                                                << "unused" << ErrorCode::NoError << 0;
        QTest::newRow("encrypted key, right passphrase")
                << "encrypted key"
                << "open sesame" << ErrorCode::NoError << 1;
        // The callback's answer is compared with "open sesame", the passphrase the test gives to
        // the key it generates.
        QTest::newRow("encrypted key, wrong passphrase")
                << "encrypted key"
                << "wrong" << ErrorCode::SshPrivateKeyError << 1;
    }
    void checkSshConnection()
    {
        QFETCH(QString, secret);
        QFETCH(QString, answer);
        QFETCH(ErrorCode, expected);
        QFETCH(int, asked);
        // QFAIL inside the helper returns only from the helper. The check on the next line is what
        // ends this test when the server did not start.
        startLoginServer();
        QVERIFY(m_loginServer);
        const SshTestServer::User user = m_loginServer->user(SshTestServer::Role::PasswordAndKey);
        ServerCredentials login;
        login.hostName = m_loginServer->host();
        login.port = m_loginServer->port();
        login.userName = user.name;
        if (secret == "password") {
            login.secretData = user.password;
        } else {
            // Every key row generates its own key for the user, and only the encrypted kind gets a
            // passphrase.
            const SshTestServer::Key key = m_loginServer->generateKey(
                    secret == "key" ? SshTestServer::KeyType::Ed25519
                                    : SshTestServer::KeyType::Ed25519Passphrase,
                    user.name, secret == "key" ? QString() : QStringLiteral("open sesame"));
            QVERIFY(!key.privateKey.isEmpty());
            login.secretData = key.privateKey;
        }
        // checkSshConnection may replace the secret in the login data it is given, so the first
        // value is kept for comparison.
        const QString original = login.secretData;
        m_loginServer->clearCommandLog();

        int calls = 0;
        // Left empty for the answer "-". An empty function is how a caller says that it cannot ask
        // for a passphrase.
        std::function<QString()> callback;
        if (answer != "-")
            callback = [&calls, answer] {
                ++calls;
                return answer;
            };
        QString output;
        QCOMPARE(m_controller->checkSshConnection(login, output, callback), expected);
        QCOMPARE(calls, asked);
        if (expected == ErrorCode::NoError) {
            // The output comes from the real uname of the machine running the tests, so this line
            // expects a Linux host.
            QVERIFY2(output.contains("Linux"), qPrintable(output));
            QCOMPARE(m_loginServer->commandLog(), QStringList{ "uname -a" });
        } else {
            // A key that cannot be read ends the check before any command, and the caller keeps
            // the secret it passed in.
            QVERIFY(m_loginServer->commandLog().isEmpty());
            QCOMPARE(login.secretData, original);
        }
        // A decrypted key takes the encrypted one's place for the caller.
        if (secret == "encrypted key" && expected == ErrorCode::NoError) {
            QVERIFY(login.secretData != original);
            // Not only different but again a private key in text form, so the caller can use it
            // for later logins without the passphrase.
            QVERIFY(login.secretData.contains("PRIVATE KEY"));
        }
    }

    // --- the MTProto proxies: start, stop, state, secret ------------------------------

    void enableAndDisable_data()
    {
        QTest::addColumn<DockerContainer>("container");
        // The program that refuses to start, if any.
        QTest::addColumn<QString>("refused");
        QTest::newRow("MTProxy") << DockerContainer::MtProxy << QString();
        QTest::newRow("Telemt") << DockerContainer::Telemt << QString();
        QTest::newRow("TProxy") << DockerContainer::TProxy << QString();
        // The name completes the marker file, here refuse-mtproto-proxy in libexec.
        QTest::newRow("MTProxy, its program does not start")
                << DockerContainer::MtProxy << "mtproto-proxy";
        QTest::newRow("TProxy, its front does not start") << DockerContainer::TProxy << "caddy";
    }
    void enableAndDisable()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, refused);
        const QString id = addEntry({ DockerContainer::WireGuard, container });
        const QString name = ContainerUtils::containerToString(container);
        // Plain runContainer would not do: whether the service started can only be judged in a
        // container that has a start script and its files.
        QVERIFY(runProxyContainer(container));
        QVERIFY(m_server->setContainerSleepOne("0.05"));
        // The setting belongs to the server, which later tests share. The guard resets it even
        // when a check below returns early.
        const auto sleepBack = qScopeGuard([this] { m_server->setContainerSleepOne(QString()); });

        // Stopping comes first because the container is running at this point. Each of the two
        // passes is then a real change, and the second starts from what the first left.
        for (bool enabled : { false, true }) {
            // The refusal applies only to the pass that enables. Stopping has to work in every
            // row.
            const bool fails = enabled && !refused.isEmpty();
            const QString refusal = m_server->folder() + "/libexec/refuse-" + refused;
            if (fails)
                QVERIFY(installtest::writeFile(refusal, QByteArray()));
            // Removes the marker at the end of the pass, also after a failed check; otherwise the
            // program would refuse to start in later tests.
            const auto refusalBack = qScopeGuard([refusal, fails] {
                if (fails)
                    QFile::remove(refusal);
            });
            m_server->clearCommandLog();
            const ErrorCode result =
                    m_controller->setDockerContainerEnabledState(id, container, enabled);
            // Only the first command is fixed. Enabling goes on to look at the service inside the
            // container, so more commands may follow.
            QVERIFY(m_server->commandLog().first().startsWith(
                    QString("sudo docker %1 %2 ").arg(enabled ? "start" : "stop", name)));
            // A service that does not start leaves the switch as it was:
            // the container stopped again, stored as stopped.
            const bool nowEnabled = enabled && !fails;
            if (fails) {
                QCOMPARE(result, ErrorCode::ServerServiceNotStarted);
                // The code alone does not say which service failed. The detail names it the way
                // the user knows it.
                const QString detail = m_controller->lastFailureDetail();
                QVERIFY2(detail.startsWith(ContainerUtils::containerHumanName(container) +
                                           " did not start in its container."),
                         qPrintable(detail));
            } else {
                QCOMPARE(result, ErrorCode::NoError);
            }
            QCOMPARE(m_server->containerRunning(name), nowEnabled);
            // The stored flag must follow the container. After a refused start both say stopped,
            // not the state that was asked for.
            QCOMPARE(isEnabled(m_servers->selfHostedAdminConfig(id)->containerConfig(container)),
                     nowEnabled);
            // Asks the server once more through the public query, so that flag, container and
            // reported status are all compared with the same value.
            int status = -1;
            QCOMPARE(m_controller->queryDockerContainerStatus(id, container, status),
                     ErrorCode::NoError);
            QCOMPARE(status,
                     int(nowEnabled ? DockerContainerStatus::Running
                                    : DockerContainerStatus::Stopped));
        }
    }

    void enableOnlyForTheProxies_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::newRow("SFTP") << DockerContainer::Sftp;
        QTest::newRow("WireGuard") << DockerContainer::WireGuard;
        // None is not in the entry at all, while the other two are stored. All three are refused
        // in the same way.
        QTest::newRow("None") << DockerContainer::None;
    }
    void enableOnlyForTheProxies()
    {
        QFETCH(DockerContainer, container);
        const QString id = addEntry({ DockerContainer::Sftp, DockerContainer::WireGuard });
        QCOMPARE(m_controller->setDockerContainerEnabledState(id, container, false),
                 ErrorCode::InternalError);
        QCOMPARE(m_controller->fetchDockerContainerSecret(id, container), QString());
        // Covers both calls above: the kind of container is checked before a connection is used.
        QVERIFY(m_server->commandLog().isEmpty());
    }

    void disableWithoutStoredSettingsSavesNothing()
    {
        const QString id = addEntry({ DockerContainer::WireGuard });
        // Telemt runs on the server, but the entry holds only WireGuard. The stop works and there
        // are no settings in which the flag could be recorded.
        QVERIFY(runContainer("corvane-telemt", QString()));
        QSignalSpy edited(m_servers.get(), &SecureServersRepository::serverEdited);
        QCOMPARE(m_controller->setDockerContainerEnabledState(id, DockerContainer::Telemt, false),
                 ErrorCode::NoError);
        QVERIFY(!m_server->containerRunning("corvane-telemt"));
        // The scan is what adopts containers. Switching one off must not add it to the entry or
        // save the entry unchanged.
        QCOMPARE(edited.size(), 0);
    }

    void containerStatus_data()
    {
        QTest::addColumn<QString>("state"); // "running", "stopped", "missing", "unreachable"
        QTest::addColumn<int>("expected");
        QTest::newRow("running") << "running" << int(DockerContainerStatus::Running);
        // The container still exists, which is what sets this row apart from "no such container".
        QTest::newRow("stopped: exited") << "stopped" << int(DockerContainerStatus::Stopped);
        QTest::newRow("no such container") << "missing" << int(DockerContainerStatus::NotFound);
        QTest::newRow("server unreachable") << "unreachable" << int(DockerContainerStatus::Unknown);
    }
    void containerStatus()
    {
        QFETCH(QString, state);
        QFETCH(int, expected);
        const QString id = addEntry({ DockerContainer::MtProxy }, DockerContainer::None,
                                    state == "unreachable" ? unreachablePort() : 0);
        if (state == "running" || state == "stopped")
            QVERIFY(runContainer("corvane-mtproxy", QString()));
        // Stops the container without the controller, so the stored entry knows nothing of it. The
        // answer "stopped" has to come from the server.
        if (state == "stopped")
            m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                             "docker stop corvane-mtproxy");
        m_server->clearCommandLog();
        int status = -1;
        const ErrorCode result =
                m_controller->queryDockerContainerStatus(id, DockerContainer::MtProxy, status);
        QCOMPARE(status, expected);
        if (state == "unreachable") {
            QVERIFY2(int(result) >= 300 && int(result) < 400,
                     qPrintable(QString::number(int(result))));
        } else {
            QCOMPARE(result, ErrorCode::NoError);
            // The state is read with one command, including the case where the container does not
            // exist.
            QCOMPARE(m_server->commandLog().size(), 1);
        }
    }

    void proxySecret_data()
    {
        // Null and empty differ here: isNull in the test decides whether a file is written at all.
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<QString>("expected");
        // The line end after the 32 digits must be cut off before the length is checked, or this
        // secret would count as 33 characters.
        QTest::newRow("32 digits") << (kSecret + "\n").toUtf8() << kSecret;
        QTest::newRow("31 digits") << kSecret.left(31).toUtf8() << QString();
        QTest::newRow("33 digits") << (kSecret + "a").toUtf8() << QString();
        // Has the right length, 31 digits and one letter, so only the check of the characters can
        // reject it.
        QTest::newRow("not hexadecimal") << (kSecret.left(31) + "z").toUtf8() << QString();
        QTest::newRow("no secret file") << QByteArray() << QString();
    }
    void proxySecret()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        const QString id = addEntry({ DockerContainer::Telemt });
        QVERIFY(runContainer("corvane-telemt", QString()));
        // Written into the folder that backs the container, where the cat below finds it as
        // /data/secret.
        if (!file.isNull())
            QVERIFY(installtest::writeFile(
                    m_server->containerFolder("corvane-telemt") + "/data/secret", file));
        m_server->clearCommandLog();
        QCOMPARE(m_controller->fetchDockerContainerSecret(id, DockerContainer::Telemt), expected);
        // The same single command in every row. Whether the secret is valid is decided after
        // reading, and a missing file causes no second attempt.
        QCOMPARE(m_server->commandLog(),
                 QStringList{ "sudo docker exec corvane-telemt cat /data/secret" });
    }

    void proxyDiagnostics_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<ErrorCode>("expected");
        // Also decides which values the test expects for the client count and the last refresh.
        QTest::addColumn<int>("commands");
        QTest::newRow("MTProxy listening")
                << "listening" << DockerContainer::MtProxy << ErrorCode::NoError << 1;
        QTest::newRow("Telemt not listening")
                << "idle" << DockerContainer::Telemt << ErrorCode::NoError << 1;
        // TProxy can be switched on and off like the other proxies but has no diagnostics, so it
        // is refused without a command.
        QTest::newRow("not a proxy with diagnostics")
                << "idle" << DockerContainer::TProxy << ErrorCode::InternalError << 0;
        QTest::newRow("no such entry")
                << "no entry" << DockerContainer::MtProxy << ErrorCode::InternalError << 0;
        // No command is logged since the test server is never reached. The expected code is not
        // used for this row.
        QTest::newRow("server unreachable")
                << "unreachable" << DockerContainer::MtProxy << ErrorCode::NoError << 0;
    }
    void proxyDiagnostics()
    {
        QFETCH(QString, situation);
        QFETCH(DockerContainer, container);
        QFETCH(ErrorCode, expected);
        QFETCH(int, commands);
        QString id = addEntry({ container }, DockerContainer::None,
                              situation == "unreachable" ? unreachablePort() : 0);
        if (situation == "no entry")
            id = QStringLiteral("no-such-id");
        QVERIFY(runContainer(ContainerUtils::containerToString(container), QString()));
        QTcpServer listener;
        // Plays the proxy's public port on this machine. It never accepts a connection, which is
        // enough, because the system completes the connection for a listening socket.
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        if (situation != "listening") {
            // A port nobody listens on.
            const quint16 port = listener.serverPort();
            listener.close();
            QVERIFY(!listener.isListening() && port > 0);
        }
        const int port = situation == "listening" ? listener.serverPort() : unreachablePort();
        m_server->clearCommandLog();

        // Whatever a run finds starts from the reset values.
        MtProxyContainerDiagnostics diagnostics;
        // Every field starts with a value that no row expects to find again, so a field the query
        // forgets to reset shows up below.
        diagnostics.portReachable = diagnostics.upstreamReachable = true;
        diagnostics.clientsConnected = 7;
        diagnostics.lastConfigRefresh = diagnostics.statsEndpoint = QStringLiteral("stale");
        const ErrorCode result =
                m_controller->queryMtProxyDiagnostics(id, container, port, diagnostics);
        if (situation == "unreachable")
            QVERIFY2(int(result) >= 300 && int(result) < 400,
                     qPrintable(QString::number(int(result))));
        else
            QCOMPARE(result, expected);
        QCOMPARE(m_server->commandLog().size(), commands);
        QCOMPARE(diagnostics.portReachable, situation == "listening");
        // The test server has no network: the upstream never answers.
        QVERIFY(!diagnostics.upstreamReachable);
        // With the container's answer the count is 0, as nobody is connected. Without an answer it
        // is -1, for unknown, and never the 7 from above.
        QCOMPARE(diagnostics.clientsConnected, commands == 1 ? 0 : -1);
        QVERIFY(diagnostics.statsEndpoint.isEmpty());
        // Checked only where no command ran. When the container did answer, the query may fill
        // this field.
        if (commands == 0)
            QVERIFY(diagnostics.lastConfigRefresh.isEmpty());
    }

    // The installation page asks from tasks on the global pool.
    void queriesRunFromThePool()
    {
        const QString id = addEntry({ DockerContainer::MtProxy });
        QVERIFY(runContainer("corvane-mtproxy", QString()));
        QVERIFY(installtest::writeFile(
                m_server->containerFolder("corvane-mtproxy") + "/data/secret", kSecret.toUtf8()));
        // The task gets a plain pointer, so the controller has to stay alive until the task has
        // finished.
        InstallController *controller = m_controller.get();
        auto future = QtConcurrent::run([controller, id] {
            int status = -1;
            const ErrorCode result =
                    controller->queryDockerContainerStatus(id, DockerContainer::MtProxy, status);
            // Puts status and error into one number: an error becomes its negative code, so a
            // failed comparison below shows which one it was.
            return QPair<int, QString>(
                    result == ErrorCode::NoError ? status : -int(result),
                    controller->fetchDockerContainerSecret(id, DockerContainer::MtProxy));
        });
        // Waits with the event loop of this thread running, unlike future.result(), which would
        // block it. Results are read only once the task is done.
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 120000);
        QCOMPARE(future.result().first, int(DockerContainerStatus::Running));
        QCOMPARE(future.result().second, kSecret);
    }

private:
    // Maps the operation names of the tables to calls. An unknown name ends up at the secret, so a
    // new operation needs its own branch here. The status and secret pointers may be null only for
    // operations that do not write through them.
    ErrorCode run(const QString &operation, const QString &id, int *status, QString *secret)
    {
        if (operation == "reboot")
            return m_controller->rebootServer(id);
        if (operation == "upgrade")
            return m_controller->updateServerPackages(id);
        if (operation == "remove all")
            return m_controller->removeAllContainers(id);
        if (operation == "remove one")
            return m_controller->removeContainer(id, DockerContainer::WireGuard);
        if (operation == "scan")
            return m_controller->scanServerForInstalledContainers(id);
        if (operation == "enable")
            return m_controller->setDockerContainerEnabledState(id, DockerContainer::MtProxy, true);
        if (operation == "status")
            return m_controller->queryDockerContainerStatus(id, DockerContainer::MtProxy, *status);
        *secret = m_controller->fetchDockerContainerSecret(id, DockerContainer::MtProxy);
        return ErrorCode::NoError;
    }

    // Each getter returns null unless the container is of its kind, so at most one branch applies.
    // A container that is none of the three proxies counts as not enabled.
    static bool isEnabled(const ContainerConfig &config)
    {
        if (const MtProxyProtocolConfig *c = config.getMtProxyProtocolConfig())
            return c->isEnabled;
        if (const TelemtProtocolConfig *c = config.getTelemtProtocolConfig())
            return c->isEnabled;
        if (const TProxyProtocolConfig *c = config.getTProxyProtocolConfig())
            return c->isEnabled;
        return false;
    }

    // The path of a tool's replaceable script. The server must be running.
    QString shim(const QString &name) const
    {
        return m_server->folder() + QStringLiteral("/shims/") + name;
    }

    // Login data of the user who logs in by key: the private key itself goes into the secret
    // field, not the path that runSsh takes.
    ServerCredentials credentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }

    // A reserved TCP port on which these tests expect no answer, for entries whose connection has
    // to fail.
    static int unreachablePort() { return testPorts::reserve(testPorts::Kind::Tcp); }

    // Starts a container from an image of the same name, for example "docker run -d -p
    // 8443:8443/tcp --name corvane-xray corvane-xray". Passing both values to one arg call keeps a
    // percent sign in the options from being replaced again.
    bool runContainer(const QString &name, const QString &options)
    {
        // Starts as a failure, so a login that never gets as far as docker is not taken for
        // success.
        int exitCode = -1;
        QString error;
        m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                         QStringLiteral("docker run -d %1 --name %2 %2").arg(options, name),
                         &exitCode, &error);
        if (exitCode != 0)
            qWarning() << "docker run" << name << error;
        // The Xray strategy reads the server file back: without one the scan
        // ends with InternalError, as on a real server.
        if (exitCode == 0 && name == QLatin1String("corvane-xray"))
            return writeXrayServerFile(m_server->containerFolder(name));
        return exitCode == 0;
    }

    // Each step needs the one before it: the image folder must exist before the Dockerfile is
    // written, the image before the container runs, and the container's folder before the start
    // files go in. The chain stops at the first failure.
    bool runProxyContainer(DockerContainer container)
    {
        const QString name = ContainerUtils::containerToString(container);
        const QString image = m_server->folder() + "/docker/images/" + name;
        return QDir().mkpath(image) &&
                installtest::writeFile(image + "/Dockerfile",
                                       installtest::kStartScriptImage.toUtf8()) &&
                runContainer(name, QString()) &&
                installtest::writeProxyStartFiles(m_server->containerFolder(name), name);
    }

    static bool writeXrayServerFile(const QString &containerFolder)
    {
        const QString dir = containerFolder + QStringLiteral("/opt-corvane/xray");
        QDir().mkpath(dir);
        QFile file(dir + QStringLiteral("/server.json"));
        const QByteArray json = R"({"inbounds":[{"port":8443,"protocol":"vless",)"
                                R"("settings":{"clients":[],"decryption":"none"},)"
                                R"("streamSettings":{"network":"tcp","security":"none"}}]})";
        // Comparing with the full size makes a partly written file count as a failure; a scan
        // reading it would otherwise fail for a reason hard to find.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(json) == json.size();
    }

    // A self-hosted entry of the test server holding the containers at stored
    // settings of their own (port 1080); port 0 keeps the server's port.
    QString addEntry(const QList<DockerContainer> &containers,
                     DockerContainer defaultContainer = DockerContainer::None, int port = 0)
    {
        SelfHostedAdminServerConfig server;
        const ServerCredentials c = credentials();
        server.hostName = c.hostName;
        server.userName = c.userName;
        // The entry has one field for the secret, so the private key is stored as the password.
        server.password = c.secretData;
        server.port = port > 0 ? port : c.port;
        server.description = QStringLiteral("Stored");
        server.defaultContainer = defaultContainer;
        for (DockerContainer container : containers) {
            InstallerBase base;
            // Port 1080 differs from the ports the containers publish in the scan tests, which is
            // how those tell stored settings from adopted ones.
            server.containers.insert(container,
                                     base.createBaseConfig(container, 1080, TransportProto::Tcp));
        }
        // Returns the id the repository gave the entry, which is how the tests refer to it from
        // then on.
        return m_servers
                ->addServer(QString(), server.toJson(),
                            serverConfigUtils::ConfigType::SelfHostedAdmin)
                .id;
    }

    // A second server with a password user, started on first use.
    void startLoginServer()
    {
        if (m_loginServer)
            return;
        SshTestServer::Options options;
        // No replaced tools on this server, because the login test runs nothing but uname.
        options.shims = {};
        options.users = { SshTestServer::Role::PasswordAndKey };
        options.rootPassword = false;
        auto server = std::make_unique<SshTestServer>(options);
        if (!server->start())
            QFAIL(qPrintable(server->errorString()));
        // Stored only after a successful start, so a null pointer means failure and the next row
        // tries again.
        m_loginServer = std::move(server);
    }

    // Members are destroyed in reverse order: the controller goes before the repositories, these
    // before the settings, and the folder holding known_hosts after the servers. Keep this order
    // when adding members.
    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    std::unique_ptr<SshTestServer> m_loginServer;
    SshTestServer::Key m_key;
    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<SecureAppSettingsRepository> m_appSettings;
    std::unique_ptr<InstallController> m_controller;
};

// Runs without a display but still with an event loop, which signals and the wait in
// queriesRunFromThePool need.
QTEST_GUILESS_MAIN(TestInstallMaintenance)
#include "tst_installmaintenance.moc"
