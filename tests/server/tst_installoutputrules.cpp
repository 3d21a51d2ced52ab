/*
 * Feeds sample server output to the rules that judge each step of an installation, and compares
 * the error code, poll state, command list or script they return with the expected one. A test
 * that needs many cases is a pair: the function ending in _data fills a table, and its namesake
 * runs once for each row and fetches the columns by name, so names and types must agree on both
 * sides. Other tests work on the real script texts, checking that they parse, carry their step
 * markers and have their placeholders filled in. Local sh and grep processes are started for this,
 * so both must be on the PATH.
 */
#include "core/containerutils.h"
#include "server/installcontroller.h"
#include "server/installoutputrules.h"
#include "server/scriptregistry.h"
#include "server/scriptvars.h"
#include "server/servicecheck.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace corvane;
using corvane::InstallOutputRules::Output;
namespace Rules = corvane::InstallOutputRules;

// Needed to use the enum as a test column, because QTest stores and fetches column values by their
// meta type. The macro specialises a Qt template, so it has to stay at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(Rules::BusyPoll)

namespace {

// A long line of filler, so that a text lands across a chunk boundary.
const QString kFiller = QString(2040, QLatin1Char('x'));

// Output as the collector makes it when the server's text arrives in two
// chunks cut at `cut`: the collected text has a line break at the cut.
Output splitOutput(const QString &printed, int cut)
{
    // With "abcd" cut at 2, the text becomes "ab\ncd\n" while rawStdOut stays "abcd". A marker
    // that spans the cut is therefore broken in the first and whole in the second, which is the
    // difference the chunk tests rely on.
    Output output;
    output.text = printed.left(cut) + '\n' + printed.mid(cut) + '\n';
    output.rawStdOut = printed;
    return output;
}

// Builds the smallest configuration the port check can read. The type put into protocolConfig has
// to fit the container's default protocol. Port and transport are stored exactly as given, even
// when empty, so that a test can reach the fallback to the protocol's defaults.
ContainerConfig configOf(DockerContainer container, const QString &port, const QString &transport)
{
    ContainerConfig config;
    config.container = container;
    switch (ContainerUtils::defaultProtocol(container)) {
    case Proto::OpenVpn: {
        OpenVpnProtocolConfig openVpn;
        openVpn.serverConfig.port = port;
        openVpn.serverConfig.transportProto = transport;
        config.protocolConfig = openVpn;
        break;
    }
    case Proto::WireGuard: {
        WireGuardProtocolConfig wireGuard;
        wireGuard.serverConfig.port = port;
        wireGuard.serverConfig.transportProto = transport;
        config.protocolConfig = wireGuard;
        break;
    }
    case Proto::Xray: {
        XrayProtocolConfig xray;
        xray.serverConfig.port = port;
        xray.serverConfig.transportProto = transport;
        config.protocolConfig = xray;
        break;
    }
    // Port and transport are dropped for this protocol and for Dns below; the tests pass empty
    // strings for both.
    case Proto::TorWebSite:
        config.protocolConfig = TorProtocolConfig{};
        break;
    case Proto::Dns:
        config.protocolConfig = DnsProtocolConfig{};
        break;
    // Other protocols leave protocolConfig as it was constructed. A test for such a container has
    // to fill it itself, as the TProxy rows of portCheckCommands_data do.
    default:
        break;
    }
    return config;
}

// Runs text with sh -n: parses it without running anything.
bool shellParses(const QString &text, QString *error)
{
    QProcess sh;
    sh.start(QStringLiteral("sh"), { QStringLiteral("-n") });
    // On this path the error text is left untouched, so the caller's failure message may be empty
    // even though the check failed.
    if (!sh.waitForStarted(10000))
        return false;
    sh.write(text.toUtf8());
    // With -n and no file name, sh reads the script from standard input until it ends. Without
    // closing the channel it would go on waiting for more text, and the wait below would run out
    // its 30 seconds.
    sh.closeWriteChannel();
    sh.waitForFinished(30000);
    *error = QString::fromUtf8(sh.readAllStandardError());
    return sh.exitStatus() == QProcess::NormalExit && sh.exitCode() == 0;
}

} // namespace

// The class has no fields, so tests share nothing except the constant filler text, and a row's
// data reaches its test through the QTest table. A new private slot becomes a test by itself,
// unless its name ends in _data.
class TestInstallOutputRules : public QObject
{
    Q_OBJECT

private slots:
    // The rows also fix an order of precedence. A rule that matches the text beats the run code:
    // "a password is required" together with SshTimeoutError gives ServerUserPasswordRequired. The
    // run code is returned when no rule matches.
    void sudoRules_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("output");
        QTest::addColumn<ErrorCode>("runCode");
        QTest::addColumn<ErrorCode>("expected");

        // Put in front of the rows about other rules, so that the missing group membership of a
        // user who is not root cannot be what decides them.
        const QString groups = "alice : alice sudo\n";
        QTest::newRow("sudoer, quiet sudo")
                << "alice" << groups << ErrorCode::NoError << ErrorCode::NoError;
        QTest::newRow("wheel only") << "alice"
                                    << "alice : alice wheel\n"
                                    << ErrorCode::NoError << ErrorCode::NoError;
        // Silence is a failure for an ordinary user: without a line that shows the sudo or wheel
        // group, membership counts as missing even though the run code is NoError.
        QTest::newRow("no group line")
                << "alice"
                << "" << ErrorCode::NoError << ErrorCode::ServerUserNotInSudo;
        // This output has no group line either, so the row also shows that a missing sudo is
        // reported ahead of a missing membership.
        QTest::newRow("sudo missing")
                << "alice"
                << "sh: 1: sudo: not found\n"
                << ErrorCode::NoError << ErrorCode::ServerSudoPackageIsNotPreinstalled;
        // The line holds both "sudo:" and "not found", but it is uname that was not found. A rule
        // that looked for the two words separately would wrongly report sudo as missing.
        QTest::newRow("uname missing under sudo is not sudo missing")
                << "alice" << groups + "sudo: uname: command not found\n"
                << ErrorCode::NoError << ErrorCode::NoError;
        QTest::newRow("root skips membership") << "root"
                                               << "" << ErrorCode::NoError << ErrorCode::NoError;
        // Root is excused from the membership rule, not from the others: an unreachable home
        // directory still fails.
        QTest::newRow("root without home")
                << "root"
                << "sh: 1: cd: can't cd to /root\n"
                << ErrorCode::NoError << ErrorCode::ServerUserDirectoryNotAccessible;
        QTest::newRow("home permission denied")
                << "alice" << groups + "cd: /home/alice: Permission denied\n"
                << ErrorCode::NoError << ErrorCode::ServerUserDirectoryNotAccessible;
        QTest::newRow("sudoers refusal")
                << "alice" << groups + "alice is not in the sudoers file.\n"
                << ErrorCode::NoError << ErrorCode::ServerUserNotAllowedInSudoers;
        // "visudoers_ok" contains the letters "sudoers", so the rule has to match a whole word and
        // not a substring.
        QTest::newRow("sudoers inside a word is not a refusal")
                << "alice" << groups + "visudoers_ok\n"
                << ErrorCode::NoError << ErrorCode::NoError;
        // The word "sudoers" does not occur here, so this refusal has to be recognised by its "not
        // allowed" wording.
        QTest::newRow("not allowed to run")
                << "alice" << groups + "Sorry, user alice is not allowed to execute\n"
                << ErrorCode::NoError << ErrorCode::ServerUserNotAllowedInSudoers;
        QTest::newRow("password required")
                << "alice" << groups + "sudo: a password is required\n"
                << ErrorCode::NoError << ErrorCode::ServerUserPasswordRequired;
        QTest::newRow("rules before the SSH code")
                << "alice" << groups + "sudo: a password is required\n"
                << ErrorCode::SshTimeoutError << ErrorCode::ServerUserPasswordRequired;
        // Root with empty output triggers none of the text rules, which leaves the run code as the
        // answer.
        QTest::newRow("SSH code otherwise")
                << "root"
                << "" << ErrorCode::SshTimeoutError << ErrorCode::SshTimeoutError;
    }
    void sudoRules()
    {
        QFETCH(QString, user);
        QFETCH(QString, output);
        QFETCH(ErrorCode, runCode);
        QFETCH(ErrorCode, expected);
        QCOMPARE(Rules::sudoCheckResult(Output::of(output), user, runCode), expected);
    }

    void busyPoll_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<Rules::BusyPoll>("expected");
        QTest::newRow("idle") << "" << Rules::BusyPoll::Free;
        QTest::newRow("lock holders") << " 4242 4243\n" << Rules::BusyPoll::Busy;
        // Output that is not empty does not by itself mean busy. If this message counted as a lock
        // holder, a server without fuser would look busy at each poll, however long the caller
        // waited.
        QTest::newRow("no fuser") << "fuser not installed\n" << Rules::BusyPoll::Free;
        QTest::newRow("no cat") << "cat not installed\n" << Rules::BusyPoll::Free;
        // A third state apart from Busy, since waiting would not make a package manager appear.
        QTest::newRow("no package manager") << "Packet manager not found\nInternal error\n"
                                            << Rules::BusyPoll::NoPackageManager;
    }
    void busyPoll()
    {
        QFETCH(QString, output);
        QFETCH(Rules::BusyPoll, expected);
        QCOMPARE(Rules::busyPollResult(Output::of(output)), expected);
    }

    void dockerInstallRules_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QString>("output");
        QTest::addColumn<ErrorCode>("expected");

        // What a successful step prints. It is added to some failure rows to show that a bad
        // marker wins even when Docker's version is present as well.
        const QString good = "Docker version 24.0.7\nLinux 6.1.0-13-amd64\n";
        QTest::newRow("installed") << DockerContainer::WireGuard << good << ErrorCode::NoError;
        QTest::newRow("any lock") << DockerContainer::WireGuard
                                  << "E: Could not get lock /var/lib/dpkg/lock-frontend\n" + good
                                  << ErrorCode::ServerPacketManagerError;
        QTest::newRow("podman") << DockerContainer::WireGuard
                                << "Container runtime is not supported\n"
                                << ErrorCode::ServerContainerRuntimeNotSupported;
        QTest::newRow("docker not found")
                << DockerContainer::WireGuard << "bash: line 1: docker: command not found\n"
                << ErrorCode::ServerDockerFailedError;
        // The same missing sudo that sudoCheckResult reports as ServerSudoPackageIsNotPreinstalled
        // is a plain Docker failure at this step.
        QTest::newRow("sudo not found") << DockerContainer::Xray << "sudo: not found\n"
                                        << ErrorCode::ServerDockerFailedError;
        QTest::newRow("service down")
                << DockerContainer::Xray << "Container runtime service not running\n" + good
                << ErrorCode::ContainerRuntimeServiceNotRunning;
        // Both rules match this text, so the row pins their order. The bare word "lock" is enough
        // for the package manager error.
        QTest::newRow("lock before podman")
                << DockerContainer::Xray << "lock\nContainer runtime is not supported\n"
                << ErrorCode::ServerPacketManagerError;
        // The lowest accepted kernel is 4.14, so 4.13 is the nearest version that must fail. The
        // rule applies to Cwg2; the same version passes for Cwg further down.
        QTest::newRow("kernel 4.13 for cwg2")
                << DockerContainer::Cwg2 << "Docker version 24\nLinux 4.13.0-1-generic\n"
                << ErrorCode::ServerLinuxKernelTooOld;
        // Two rules match here as well: 3.10 is too old and "lock" is present. The kernel verdict
        // has to come first.
        QTest::newRow("kernel rule before the lock rule")
                << DockerContainer::Cwg2 << "lock\nLinux 3.10.0\n"
                << ErrorCode::ServerLinuxKernelTooOld;
        // The boundary itself is accepted. The output has no Docker version line, so the absence
        // of that line is not a failure either.
        QTest::newRow("kernel 4.14 passes") << DockerContainer::Cwg2 << "Linux 4.14.1\n"
                                            << ErrorCode::NoError;
        // Minor 4 is less than 14, but major 5 is greater than 4. The numbers have to be compared
        // major first; comparing the minor alone would refuse this kernel.
        QTest::newRow("kernel 5.4 passes") << DockerContainer::Cwg2 << "Linux 5.4.0\n"
                                           << ErrorCode::NoError;
        QTest::newRow("old kernel only matters for cwg2")
                << DockerContainer::Cwg << "Linux 4.13.0\n"
                << ErrorCode::NoError;
        // Without a "Linux" line the version is unknown, and unknown passes. Treating it as
        // version 0 would block the installation.
        QTest::newRow("no kernel line, no judgement")
                << DockerContainer::Cwg2 << "Docker version 24\n"
                << ErrorCode::NoError;
        // The cut falls at 2040 + 12 = 2052, twelve characters into the marker. The collected text
        // then holds "Container ru", a line break and "ntime service not running", while the raw
        // stream keeps the phrase whole.
        Output split = splitOutput(kFiller + "Container runtime service not running\n",
                                   kFiller.size() + 12);
        // The output column is a single string, so both texts travel in it joined by \x01, and
        // dockerInstallRules takes them apart again. The other rows must not contain that
        // character.
        QTest::newRow("marker split at a chunk boundary")
                << DockerContainer::Xray << split.text + '\x01' + split.rawStdOut
                << ErrorCode::ContainerRuntimeServiceNotRunning;
    }
    void dockerInstallRules()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, output);
        QFETCH(ErrorCode, expected);
        // "\x01" separates a collected text from its raw stream.
        const Output value = output.contains('\x01')
                ? Output{ output.section('\x01', 0, 0), output.section('\x01', 1), QString() }
                : Output::of(output);
        // NoError is passed as the run code, so the expected verdict has to come from the text.
        QCOMPARE(Rules::dockerInstallResult(value, container, ErrorCode::NoError), expected);
    }

    void splitMarkerIsMissedInCollectedTextAlone()
    {
        // The collected text alone hides a marker cut by a chunk boundary:
        // the raw stream is what finds it.
        const Output split = splitOutput(kFiller + "Container runtime service not running\n",
                                         kFiller.size() + 12);
        // rawStdOut stays empty in this copy, which is the one difference from the split output
        // used in the second comparison.
        Output textOnly;
        textOnly.text = split.text;
        // The first result pins a limit of the collected text, not a wish: the marker is there,
        // but broken. Since the second call has the same text, its error can come from nowhere but
        // the raw stream. A rule that learnt to join broken lines would make the first comparison
        // fail.
        QCOMPARE(Rules::dockerInstallResult(textOnly, DockerContainer::Xray, ErrorCode::NoError),
                 ErrorCode::NoError);
        QCOMPARE(Rules::dockerInstallResult(split, DockerContainer::Xray, ErrorCode::NoError),
                 ErrorCode::ContainerRuntimeServiceNotRunning);
    }

    void buildRules_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<ErrorCode>("expected");
        QTest::newRow("built") << "Successfully built 1234\n" << ErrorCode::NoError;
        // The text also ends in "failed to solve", which elsewhere in this table goes with
        // ServerDockerFailedError. The specific cause has to be tried before the general one, or
        // the user would lose the useful message.
        QTest::newRow("cgroups v2") << "runc doesn't work on cgroups v2\nfailed to solve"
                                    << ErrorCode::ServerDockerOnCgroupsV2;
        QTest::newRow("cgroup mount point")
                << "cgroup mountpoint does not exist" << ErrorCode::ServerCgroupMountpoint;
        QTest::newRow("rate limit")
                << "You have reached your pull rate limit." << ErrorCode::DockerPullRateLimit;
        // "You have reached" is not enough for the rate limit error; the pull rate limit has to be
        // named too. The next row adds "failed to solve" to the same words and gets the general
        // Docker failure.
        QTest::newRow("have reached alone") << "You have reached the end" << ErrorCode::NoError;
        QTest::newRow("have reached with a failure")
                << "You have reached the end\nfailed to solve: x"
                << ErrorCode::ServerDockerFailedError;
        QTest::newRow("non-zero step")
                << "The command '/bin/sh -c apk add' returned a non-zero code: 1"
                << ErrorCode::ServerDockerFailedError;
        QTest::newRow("no base image") << "Unable to find image 'alpine:3.15' locally"
                                       << ErrorCode::ServerDockerFailedError;
        // A download that fails inside a build step counts as a failed build, even without one of
        // Docker's own error phrases in the text.
        QTest::newRow("download failed")
                << "curl: (7) Couldn't connect to server" << ErrorCode::ServerDockerFailedError;
        // This has to keep its own code instead of falling into the general Docker failure,
        // because retrying the build would not help while the disk is full.
        QTest::newRow("disk full")
                << "failed to register layer: write /usr/lib/x: no space left on device"
                << ErrorCode::ServerDiskFull;
        QTest::newRow("daemon down")
                << "Cannot connect to the Docker daemon at unix:///var/run/docker.sock. Is the "
                   "docker daemon running?"
                << ErrorCode::ContainerRuntimeServiceNotRunning;
    }
    void buildRules()
    {
        QFETCH(QString, output);
        QFETCH(ErrorCode, expected);
        QCOMPARE(Rules::buildResult(Output::of(output), ErrorCode::NoError), expected);
    }

    void runRules_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<ErrorCode>("expected");
        QTest::newRow("started") << "2f1c0d\n" << ErrorCode::NoError;
        // Three wordings lead to this one code: "address already in use" here, a container name
        // "already in use", and "port is already allocated" further down.
        QTest::newRow("port taken")
                << "docker: Error response from daemon: driver failed programming external "
                   "connectivity: listen tcp4 0.0.0.0:443: bind: address already in use."
                << ErrorCode::ServerPortAlreadyAllocatedError;
        // A taken container name shares the code of a taken port, so a caller cannot tell the two
        // apart from the result alone.
        QTest::newRow("name taken") << "The container name \"/corvane-xray\" is already in use by "
                                       "container \"ab\"."
                                    << ErrorCode::ServerPortAlreadyAllocatedError;
        QTest::newRow("bad publish")
                << "docker: invalid publish opts format" << ErrorCode::ServerDockerFailedError;
        QTest::newRow("no image") << "Error: No such image: corvane-xray"
                                  << ErrorCode::ServerDockerFailedError;
        // Docker's own words for the refusals a run meets on real servers.
        QTest::newRow("port allocated")
                << "docker: Error response from daemon: driver failed programming external "
                   "connectivity on endpoint corvane-xray (3f2a): Bind for 0.0.0.0:443 failed: "
                   "port is already allocated."
                << ErrorCode::ServerPortAlreadyAllocatedError;
        // "Error response from daemon" also opens the port and disk rows, so that phrase cannot
        // decide by itself. The refusal has to be recognised by the runtime's part of the message.
        QTest::newRow("runtime refusal")
                << "docker: Error response from daemon: failed to create shim task: OCI runtime "
                   "create failed: runc create failed: unable to start container process: "
                   "error during container init: permission denied: unknown."
                << ErrorCode::ServerContainerRuntimeRefused;
        QTest::newRow("daemon down")
                << "docker: Cannot connect to the Docker daemon at unix:///var/run/docker.sock. "
                   "Is the docker daemon running?.\nSee 'docker run --help'."
                << ErrorCode::ContainerRuntimeServiceNotRunning;
        QTest::newRow("disk full")
                << "docker: Error response from daemon: mkdir /var/lib/docker/overlay2/ab-init: "
                   "no space left on device."
                << ErrorCode::ServerDiskFull;
    }

    // The wait for a running container: its marker only when the container
    // was seen running twice with the same start.
    void runningCheck_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<ErrorCode>("runCode");
        QTest::addColumn<ErrorCode>("expected");
        QTest::newRow("running") << "corvane_container_running=ok\n"
                                 << ErrorCode::NoError << ErrorCode::NoError;
        // Success has to be proved by the marker here. Empty output with a clean run code
        // therefore means that the container did not stay up.
        QTest::newRow("never stayed")
                << "" << ErrorCode::NoError << ErrorCode::ServerContainerNotRunning;
        QTest::newRow("missing") << "Error: No such object: corvane-xray\n"
                                 << ErrorCode::NoError << ErrorCode::ServerContainerNotRunning;
        // The output is as empty as in the "never stayed" row, but the run code explains why.
        // Reporting the container as stopped would blame it for a broken connection.
        QTest::newRow("SSH failed")
                << "" << ErrorCode::SshTimeoutError << ErrorCode::SshTimeoutError;
    }
    void runningCheck()
    {
        QFETCH(QString, output);
        QFETCH(ErrorCode, runCode);
        QFETCH(ErrorCode, expected);
        QCOMPARE(Rules::runningCheckResult(Output::of(output), runCode), expected);
    }
    // Uses the rows of runRules_data, which stands above the runningCheck pair. QTest matches the
    // two by name, so the distance does not matter, but renaming one means renaming the other.
    void runRules()
    {
        QFETCH(QString, output);
        QFETCH(ErrorCode, expected);
        QCOMPARE(Rules::runResult(Output::of(output), ErrorCode::NoError), expected);
    }

    void configureRules_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QString>("output");
        QTest::addColumn<ErrorCode>("expected");
        QTest::newRow("configured") << DockerContainer::Xray << "done\n" << ErrorCode::NoError;
        // The name in the message has to be the container being configured. The same sentence
        // about corvane-dns, two rows down, leaves the Xray result at NoError.
        QTest::newRow("missing container")
                << DockerContainer::Xray
                << "Error response from daemon: No such container: corvane-xray"
                << ErrorCode::ServerContainerMissingError;
        // The same message in lower case has to give the same code, so the comparison must ignore
        // case.
        QTest::newRow("missing, all lower case")
                << DockerContainer::Xray
                << "error response from daemon: no such container: corvane-xray"
                << ErrorCode::ServerContainerMissingError;
        QTest::newRow("another container missing")
                << DockerContainer::Xray
                << "Error response from daemon: No such container: corvane-dns"
                << ErrorCode::NoError;
        // This message gives an id instead of the container's name, so it is accepted without a
        // name check, but only in a short output, as the next row shows.
        QTest::newRow("stopped, short")
                << DockerContainer::WireGuard
                << "Error response from daemon: Container 2f1c is not running"
                << ErrorCode::ServerContainerMissingError;
        // 700 filler characters, a line break and the message bring the text above the limit of
        // 700, so "is not running" is no longer taken as the step's failure. The row adds the end
        // marker because WireGuard would otherwise fail for the lack of it.
        const QString longText =
                QString(700, 'y') + "\nError response from daemon: Container 2f1c is not running";
        QTest::newRow("stopped, 700 characters or more")
                << DockerContainer::WireGuard << longText + "\ncorvane_configured=ok\n"
                << ErrorCode::NoError;
        // The VPN containers' scripts end in a check of the files their
        // service starts from.
        QTest::newRow("WireGuard files written")
                << DockerContainer::WireGuard << "corvane_configured=ok\n"
                << ErrorCode::NoError;
        // For this container a missing end marker is a failure, whatever else was printed. The
        // rule does not need to know the text "command not found".
        QTest::newRow("WireGuard script stopped half-way")
                << DockerContainer::WireGuard << "wg: command not found\n"
                << ErrorCode::ServerContainerNotConfigured;
        // The marker counts when it stands on a line of its own. Here the shell merely quotes the
        // command that should have printed it, and a plain substring search would take that for
        // success.
        QTest::newRow("OpenVPN marker only quoted")
                << DockerContainer::OpenVpn << "sh: line 1: echo corvane_configured=ok: not found\n"
                << ErrorCode::ServerContainerNotConfigured;
        QTest::newRow("CorvaneWG files written")
                << DockerContainer::Cwg2 << "corvane_configured=ok\n"
                << ErrorCode::NoError;
        // Empty output passes for Xray, unlike for WireGuard above. Its script reports trouble
        // with a failure marker, which the next row covers.
        QTest::newRow("Xray has no end check") << DockerContainer::Xray << "" << ErrorCode::NoError;
        QTest::newRow("keys not made") << DockerContainer::Xray << "corvane_xray_keygen=failed\n"
                                       << ErrorCode::XrayKeyGenerationFailed;
        // Both failures are in the text. The missing container is the cause, so it has to be
        // reported ahead of the keys.
        QTest::newRow("missing before keys")
                << DockerContainer::Xray
                << "Error response from daemon: No such container: corvane-xray\n"
                   "corvane_xray_keygen=failed"
                << ErrorCode::ServerContainerMissingError;
    }
    void configureRules()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, output);
        QFETCH(ErrorCode, expected);
        // This rule takes no run code, unlike the others here that return an error code, so it
        // cannot report an SSH failure; the verdict rests on the text and the container.
        QCOMPARE(Rules::configureResult(Output::of(output), container), expected);
    }

    // The steps of a run script, each vouched for by its own marker: the
    // first one missing names the failure, after Docker's own words.
    void runSteps_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<ErrorCode>("expected");
        QTest::newRow("every step") << "2f1c\ncorvane_step=run\ncorvane_step=network\n"
                                       "corvane_step=device\ncorvane_step=pki\n"
                                    << ErrorCode::NoError;
        // No known phrase matches and the run marker is absent, so the first step is the one that
        // failed. This catches Docker messages nobody has listed yet.
        QTest::newRow("run refused without a known phrase") << "docker: something new went wrong\n"
                                                            << ErrorCode::ServerDockerFailedError;
        // The run marker is missing here too, but a known phrase gives a more exact answer than
        // the general failure of the run step.
        QTest::newRow("run refused, port taken")
                << "docker: Error response from daemon: Bind for 0.0.0.0:1194 failed: port is "
                   "already allocated.\n"
                << ErrorCode::ServerPortAlreadyAllocatedError;
        // The markers for network, device and pki are all absent. The first of them in script
        // order, network, names the error; the later ones are missing as a consequence.
        QTest::newRow("network missing")
                << "2f1c\ncorvane_step=run\nError response from daemon: network corvane-dns-net "
                   "not found\n"
                << ErrorCode::ServerContainerNetworkNotJoined;
        QTest::newRow("no tunnel device")
                << "2f1c\ncorvane_step=run\ncorvane_step=network\nmknod: /dev/net/tun: "
                   "Operation not permitted\n"
                << ErrorCode::ServerContainerDeviceNotPrepared;
        QTest::newRow("authority not made")
                << "corvane_step=run\ncorvane_step=network\ncorvane_step=device\n"
                   "Easy-RSA error: failed to build the CA\n"
                << ErrorCode::ServerPkiNotCreated;
        // The text "corvane_step=pki" is present, but inside an error message and not on a line of
        // its own, so the step still counts as missing.
        QTest::newRow("marker only quoted")
                << "corvane_step=run\ncorvane_step=network\ncorvane_step=device\n"
                   "bash: echo corvane_step=pki: not found\n"
                << ErrorCode::ServerPkiNotCreated;
    }
    void runSteps()
    {
        QFETCH(QString, output);
        QFETCH(ErrorCode, expected);
        // The real OpenVPN run script is used, so the step names come from the script itself. A
        // step added to it needs a change in the list below and a new marker in the rows.
        const QString script =
                scriptData(ProtocolScriptType::RunContainer, DockerContainer::OpenVpn);
        QCOMPARE(Rules::runSteps(script), (QStringList{ "run", "network", "device", "pki" }));
        QCOMPARE(Rules::runStepsResult(Output::of(output), Rules::runSteps(script),
                                       ErrorCode::NoError),
                 expected);
        // An SSH failure is its own answer.
        QCOMPARE(Rules::runStepsResult(Output::of(QString()), Rules::runSteps(script),
                                       ErrorCode::SshTimeoutError),
                 ErrorCode::SshTimeoutError);
    }

    // Every run script vouches for each of its lines that the service needs.
    void everyRunScriptLineHasItsMarker_data()
    {
        QTest::addColumn<DockerContainer>("container");
        // Rows are made from the list of containers, so a new container with a run script is held
        // to the marker rule without a change here. Containers without such a script get no row.
        for (DockerContainer container : ContainerUtils::allContainers()) {
            if (!scriptData(ProtocolScriptType::RunContainer, container).isEmpty())
                QTest::newRow(qPrintable(ContainerUtils::containerToString(container)))
                        << container;
        }
    }
    void everyRunScriptLineHasItsMarker()
    {
        QFETCH(DockerContainer, container);
        const QString script = scriptData(ProtocolScriptType::RunContainer, container);
        int commands = 0;
        // Each physical line is taken as one whole command. A command continued over several lines
        // would fail below, because its first part does not end in a marker.
        for (const QString &line : script.split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith('#'))
                continue;
            // Counted before the exception below, so the address alias line is included in the
            // total. The final comparison adds one for it.
            ++commands;
            // The address alias is set again by the start script each time.
            if (line.contains("ifconfig eth0:0"))
                continue;
            // The && makes the marker appear only after the command before it succeeded; a
            // semicolon would report success in either case. The $ leaves no room for anything
            // after the marker, and step names are limited to lower-case letters.
            QVERIFY2(line.contains(QRegularExpression("&& echo corvane_step=[a-z]+$")),
                     qPrintable(line));
        }
        // Checks that runSteps finds the same steps as the loop. Four marked lines and one alias
        // line give 5 commands, and 4 steps plus 1 match that. The addition is at most one, so a
        // second alias line in a script would fail here.
        QCOMPARE(Rules::runSteps(script).size() + (script.contains("ifconfig eth0:0") ? 1 : 0),
                 commands);
    }

    // The check after a start: its marker, or the service named with the
    // start log's lines.
    void serviceCheckVerdict_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QString>("output");
        QTest::addColumn<ErrorCode>("expected");
        QTest::addColumn<QString>("detail");
        QTest::newRow("serving") << DockerContainer::OpenVpn << "corvane_service=up\n"
                                 << ErrorCode::NoError << QString();
        // The "corvane_log: " prefix is removed from the line, and the text is placed under a
        // heading after the sentence that names the service.
        QTest::newRow("not serving, with its log")
                << DockerContainer::OpenVpn
                << "corvane_service=down\ncorvane_log: Options error: Unrecognized option or "
                   "missing or extra parameter(s) in server.conf:28: frobnicate (2.6.3)\n"
                << ErrorCode::ServerServiceNotStarted
                << "OpenVPN did not start in its container.\nIts last log lines:\nOptions "
                   "error: Unrecognized option or missing or extra parameter(s) in "
                   "server.conf:28: frobnicate (2.6.3)";
        // Without log lines the heading is left out too, so the message does not end in an empty
        // section.
        QTest::newRow("not serving, no log")
                << DockerContainer::WireGuard << "corvane_service=down\n"
                << ErrorCode::ServerServiceNotStarted
                << "WireGuard did not start in its container.";
        // No output at all is treated like "down": the service counts as started only when its
        // marker says so.
        QTest::newRow("nothing printed")
                << DockerContainer::Xray << QString() << ErrorCode::ServerServiceNotStarted
                << "XRay did not start in its container.";
    }
    void serviceCheckVerdict()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QString, output);
        QFETCH(ErrorCode, expected);
        QFETCH(QString, detail);
        QString said;
        QCOMPARE(ServiceCheck::result(container, output, &said), expected);
        // The message is compared for failures alone, so these rows demand nothing of its content
        // after a success.
        if (expected != ErrorCode::NoError)
            QCOMPARE(said, detail);
    }

    // The checks are shell the container's sh reads; containers without a
    // service of their own to look at have none.
    void serviceCheckScriptsParse()
    {
        // Collects the containers that gave at least one script. Empty scripts are skipped in the
        // loop, so without this list a check that vanished would pass unnoticed.
        QList<DockerContainer> checked;
        for (DockerContainer container : ContainerUtils::allContainers()) {
            for (const auto start : { ServiceCheck::Start::Exec, ServiceCheck::Start::Restart }) {
                const QString script = ServiceCheck::script(container, start);
                if (script.isEmpty())
                    continue;
                if (!checked.contains(container))
                    checked << container;
                QString error;
                QVERIFY2(shellParses(script, &error), qPrintable(error));
                // An equality, so it works in both directions: the launch marker has to be in the
                // Exec script and must be absent from the Restart one.
                QCOMPARE(script.contains("corvane_start=launched"),
                         start == ServiceCheck::Start::Exec);
            }
        }
        // The containers that must have a check. Others may have one as well; their scripts are
        // parsed above but not demanded here.
        for (DockerContainer served :
             { DockerContainer::OpenVpn, DockerContainer::WireGuard, DockerContainer::Cwg,
               DockerContainer::Cwg2, DockerContainer::Xray, DockerContainer::MtProxy,
               DockerContainer::Telemt, DockerContainer::TProxy, DockerContainer::Socks5Proxy })
            QVERIFY2(checked.contains(served),
                     qPrintable(ContainerUtils::containerHumanName(served)));
    }

    void portCheckCommands_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<ContainerConfig>("config");
        QTest::addColumn<QStringList>("expected");

        // In the shell, || and && have equal rank and group from the left, so "|| true" makes the
        // first part succeed and lsof is tried whatever which found. The commands are compared
        // character by character, so a changed space in the rule needs the same change here.
        const QString base = "which lsof > /dev/null 2>&1 || true && sudo lsof -i -P -n "
                             "2>/dev/null | grep -E '%1'";
        // The group after the port demands a character that is not a digit, or the end of the
        // line. Without it, a search for 51820 would also find longer numbers that begin with it.
        QTest::newRow("udp") << DockerContainer::WireGuard
                             << configOf(DockerContainer::WireGuard, "51820", "udp")
                             << QStringList{ base.arg(":51820([^0-9]|$)") + " | grep -i udp" };
        // A TCP port also shows up in lsof for established connections, which do not occupy it as
        // a listener; the LISTEN filter drops them. UDP sockets have no such state, so the udp
        // command goes without the filter.
        QTest::newRow("tcp listens only")
                << DockerContainer::OpenVpn << configOf(DockerContainer::OpenVpn, "1194", "tcp")
                << QStringList{ base.arg(":1194([^0-9]|$)") + " | grep -i tcp | grep LISTEN" };
        // One command for each transport, since the two need different filters. The order is part
        // of the expectation: tcp comes first.
        QTest::newRow("tcpandudp, two commands")
                << DockerContainer::Xray << configOf(DockerContainer::Xray, "8443", "tcpandudp")
                << QStringList{ base.arg(":8443([^0-9]|$)") + " | grep -i tcp | grep LISTEN",
                                base.arg(":8443([^0-9]|$)") + " | grep -i udp" };
        // The empty strings are replaced by port 443 and tcp, instead of leaving a pattern without
        // a number.
        QTest::newRow("empty port and transport take the protocol's defaults")
                << DockerContainer::Xray << configOf(DockerContainer::Xray, "", "")
                << QStringList{ base.arg(":443([^0-9]|$)") + " | grep -i tcp | grep LISTEN" };

        // Built by hand because configOf has no case for this protocol. httpPort is left unset at
        // first, to reach its default of 80 in the first row.
        ContainerConfig tProxy;
        tProxy.container = DockerContainer::TProxy;
        TProxyProtocolConfig tProxyConfig;
        tProxyConfig.port = "8443";
        tProxy.protocolConfig = tProxyConfig;
        QTest::newRow("tproxy web port defaults to 80")
                << DockerContainer::TProxy << tProxy
                << QStringList{ base.arg(":8443([^0-9]|$)|:80([^0-9]|$)") +
                                " | grep -i tcp | grep LISTEN" };
        // The earlier row already holds its own copy of the configuration, so this change does not
        // reach it. protocolConfig was copied from tProxyConfig too, which is why it has to be
        // assigned again.
        tProxyConfig.httpPort = "8443";
        tProxy.protocolConfig = tProxyConfig;
        // Equal ports are searched once, so the pattern has one alternative instead of the same
        // one twice.
        QTest::newRow("tproxy web port equal to the main port")
                << DockerContainer::TProxy << tProxy
                << QStringList{ base.arg(":8443([^0-9]|$)") + " | grep -i tcp | grep LISTEN" };
        // With no port given and no default to take, -1 goes into the pattern. A command is still
        // produced, unlike for Dns below, where the list is empty.
        QTest::newRow("tor web site: no default port")
                << DockerContainer::TorWebSite << configOf(DockerContainer::TorWebSite, "", "")
                << QStringList{ base.arg(":-1([^0-9]|$)") + " | grep -i tcp | grep LISTEN" };
        QTest::newRow("dns: no command")
                << DockerContainer::Dns << configOf(DockerContainer::Dns, "", "") << QStringList{};
    }
    void portCheckCommands()
    {
        QFETCH(DockerContainer, container);
        QFETCH(ContainerConfig, config);
        QFETCH(QStringList, expected);
        QCOMPARE(Rules::portCheckCommands(container, config), expected);
    }

    void portPatternMatchesOnlyThatPort_data()
    {
        QTest::addColumn<QString>("lsofLine");
        QTest::addColumn<bool>("matches");
        QTest::newRow("listening") << "nginx 1 root 6u IPv4 0t0 TCP *:8443 (LISTEN)" << true;
        // The port is the last thing on the line, so no character follows it. This reaches the $
        // half of the pattern's closing group.
        QTest::newRow("end of line") << "x 1 root 6u IPv4 0t0 UDP *:8443" << true;
        // After 8443 comes the digit 0, which the closing group refuses. This is the case a plain
        // search for ":8443" would get wrong.
        QTest::newRow("longer port") << "x 1 root 6u IPv4 0t0 TCP *:84430 (LISTEN)" << false;
        QTest::newRow("shorter port") << "x 1 root 6u IPv4 0t0 TCP *:844 (LISTEN)" << false;
    }
    void portPatternMatchesOnlyThatPort()
    {
        QFETCH(QString, lsofLine);
        QFETCH(bool, matches);
        // The udp transport gives a single command, so value(0) is the whole result. If the list
        // were empty, the pattern would be empty too, and since that matches each line, the two
        // rows expecting false would fail.
        const QString command =
                Rules::portCheckCommands(DockerContainer::Xray,
                                         configOf(DockerContainer::Xray, "8443", "udp"))
                        .value(0);
        // The pattern is the text between the first pair of single quotes. This depends on the
        // command having no single quote before the one that opens the grep expression.
        const QString pattern = command.section('\'', 1, 1);
        // The same extended expression, read by the real grep.
        QProcess grep;
        // The arguments go to grep directly and no shell strips quotes, which is why the pattern
        // was taken out of them first.
        grep.start("grep", { "-E", pattern });
        QVERIFY(grep.waitForStarted(10000));
        grep.write(lsofLine.toUtf8() + '\n');
        grep.closeWriteChannel();
        QVERIFY(grep.waitForFinished(30000));
        // grep exits with 0 for a match and 1 for none. An expression it cannot read gives 2,
        // which counts as no match here and would show up in the rows expecting true.
        QCOMPARE(grep.exitCode() == 0, matches);
    }

    void scanLines_data()
    {
        QTest::addColumn<QString>("line");
        // The container and transport are written as the numbers of their enums; in these rows 1
        // goes with tcp and 0 with udp. Inserting a value into the container enum shifts the
        // numbers and breaks the rows.
        QTest::addColumn<QString>("expected"); // "container port transport", ";"-separated

        // Three mappings of one container, for IPv4, IPv6 and udp, are reduced to a single entry.
        // The first one, tcp, gives the transport.
        QTest::newRow("xray on 8443") << "corvane-xray 0.0.0.0:8443->8443/tcp, :::8443->8443/tcp, "
                                         "0.0.0.0:8443->8443/udp"
                                      << "8 8443 1";
        QTest::newRow("wireguard udp") << "corvane-wireguard 0.0.0.0:40123->40123/udp"
                                       << "3 40123 0";
        // There is no "->" because no host port is published, so the exposed container port itself
        // is reported.
        QTest::newRow("tor web site, exposed only") << "corvane-torwebsite 80/tcp"
                                                    << "10 80 1";
        QTest::newRow("dns, exposed only") << "corvane-dns 53/tcp, 53/udp"
                                           << "11 53 1";
        // An empty expectation means that the line yields no entry. The name begins like that of
        // an OpenVPN container, so a match on the beginning alone would be too loose.
        QTest::newRow("retired cloak") << "corvane-openvpn-cloak 0.0.0.0:443->443/tcp"
                                       << "";
        QTest::newRow("unknown name") << "corvane-whatever 0.0.0.0:1->1/tcp"
                                      << "";
        QTest::newRow("not ours") << "nginx 0.0.0.0:80->80/tcp"
                                  << "";
        // A known prefix is not enough: with no port listed there is nothing to report, and the
        // line is skipped.
        QTest::newRow("ours without ports") << "corvane-sftp "
                                            << "";
        // The host part before "->" has no number, which gives port 0. The container port 38080 is
        // not used in its place, but the container is still reported.
        QTest::newRow("host port not a number") << "corvane-socks5proxy [::]:->38080/tcp"
                                                << "13 0 1";
    }
    void scanLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QStringList found;
        for (const Rules::ScannedContainer &each : Rules::scanDockerPsLine(line))
            found << QStringLiteral("%1 %2 %3")
                             .arg(int(each.container))
                             .arg(each.port)
                             .arg(int(each.transport));
        QCOMPARE(found.join(';'), expected);
    }

    void removalScript_data()
    {
        QTest::addColumn<bool>("removeDataVolume");
        QTest::newRow("container only") << false;
        QTest::newRow("with data volume") << true;
    }
    void removalScript()
    {
        QFETCH(bool, removeDataVolume);
        ServerCredentials credentials;
        credentials.hostName = "192.0.2.1";
        // Starts as a failure, so the comparison below proves that the function really set NoError
        // and did not just leave the variable alone.
        ErrorCode error = ErrorCode::InternalError;
        const QString script = Rules::buildRemoveContainerScript(
                genBaseVars(credentials, DockerContainer::Xray, QString(), QString()),
                removeDataVolume, error);
        QCOMPARE(error, ErrorCode::NoError);
        // The placeholder must be gone, or the shell would expand it as an unset variable and the
        // docker commands would run without a name.
        QVERIFY(!script.contains("$CONTAINER_NAME"));
        // The v flag removes the container's anonymous volumes and leaves named ones in place. The
        // data volume therefore needs a removal of its own, which happens only when asked for.
        QVERIFY(script.contains("sudo docker rm -fv corvane-xray"));

        // The logical lines, as the session sends them.
        QStringList lines;
        // Joins lines that end in a backslash with the ones after them. "a \" followed by "b"
        // becomes one entry, with the backslash and line break kept for sh to resolve. Text still
        // pending at the end of the script would not be added.
        QString pending;
        for (const QString &line : script.split('\n', Qt::SkipEmptyParts)) {
            pending = pending.isEmpty() ? line : pending + '\n' + line;
            if (!line.endsWith('\\')) {
                lines << pending;
                pending.clear();
            }
        }
        const QStringList loops = lines.filter("docker volume rm");
        const QStringList markers = lines.filter("corvane_volume_left=");
        // When the data volume is to be kept, neither its removal nor the marker about it may
        // appear in the script.
        if (!removeDataVolume) {
            QVERIFY(loops.isEmpty() && markers.isEmpty());
            return;
        }
        // The loop has to be one logical line from "for" to "done". Lines are sent one at a time,
        // so a loop spread over several would reach the shell in pieces. The break ends the
        // retries once a removal succeeds.
        QCOMPARE(loops.size(), 1);
        QVERIFY(loops.first().startsWith("for "));
        QVERIFY(loops.first().endsWith("done"));
        QVERIFY(loops.first().contains("sudo docker volume rm -f corvane-xray-data && break"));
        QCOMPARE(markers.size(), 1);
        QVERIFY(markers.first().startsWith("echo \"corvane_volume_left="));
        // Docker's name filter matches parts of names. Without ^ and $, a volume whose name merely
        // contains this one would be reported as left over.
        QVERIFY(markers.first().contains("name=^corvane-xray-data$"));
        // Each logical line is parsed by itself, which also catches a quote or block opened in one
        // line and closed in another.
        for (const QString &line : lines) {
            QString why;
            QVERIFY2(shellParses(line, &why), qPrintable(line + ": " + why));
        }
    }

    void leftoverVolume_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("survived");
        // The marker is printed in either case; what decides is the text after it. Nothing after
        // it means that the volume is gone.
        QTest::newRow("gone") << "corvane-xray\ncorvane_volume_left=\n" << false;
        QTest::newRow("still there") << "corvane_volume_left=corvane-xray-data\n" << true;
        // A blank after the marker is not a volume name, so the value has to be trimmed before it
        // is tested.
        QTest::newRow("blank after the marker") << "corvane_volume_left= \n" << false;
        // Without the marker the answer is false as well. False therefore means that no leftover
        // was reported, not that the removal was confirmed.
        QTest::newRow("no marker") << "" << false;
    }
    void leftoverVolume()
    {
        QFETCH(QString, output);
        QFETCH(bool, survived);
        QCOMPARE(Rules::dataVolumeSurvivedRemoval(output), survived);
    }

    void readBack_data()
    {
        QTest::addColumn<DockerContainer>("container");
        QTest::addColumn<QJsonObject>("before");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QJsonObject>("expected");

        // Exactly 32 hexadecimal digits in both cases of letters, so that the accepted length and
        // alphabet are both covered.
        const QString secret = "0123456789abcdef0123456789ABCDEF";
        const QString mtOutput = "[*] Secret:    " + secret +
                "\n[*] tg:// link:   tg://proxy?server=192.0.2.1&port=443&secret=" + secret +
                "\n[*] t.me link:    https://t.me/proxy?server=192.0.2.1&port=443&secret=" +
                secret + "\n";
        QTest::newRow("mtproxy: all three")
                << DockerContainer::MtProxy << QJsonObject{} << mtOutput
                << QJsonObject{ { "mtproxy_secret", secret },
                                { "mtproxy_tg_link",
                                  "tg://proxy?server=192.0.2.1&port=443&secret=" + secret },
                                { "mtproxy_tme_link",
                                  "https://t.me/proxy?server=192.0.2.1&port=443&secret=" +
                                          secret } };
        // One digit short of 32, so the text is not taken as a secret. The stored value has to
        // survive instead of being cleared or replaced by the shorter one.
        QTest::newRow("mtproxy: 31 digits set nothing")
                << DockerContainer::MtProxy << QJsonObject{ { "mtproxy_secret", "kept" } }
                << "[*] Secret:    " + secret.left(31) + "\n"
                << QJsonObject{ { "mtproxy_secret", "kept" } };
        // The labels are there but nothing follows them. The links must stay unset, while the
        // secret from the same output is still taken.
        QTest::newRow("telemt: empty link lines leave the links")
                << DockerContainer::Telemt << QJsonObject{}
                << "[*] Secret:    " + secret + "\n[*] tg:// link:   \n[*] t.me link:    \n"
                << QJsonObject{ { "telemt_secret", secret } };
        const QString tpOutput = "[*] Secret:    " + secret +
                "\n[*] Hostname:  proxy.example.net\n[*] tg:// link:   tg://webproxy?h=1"
                "\n[*] t.me link:    https://t.me/webproxy?h=1\n";
        QTest::newRow("tproxy: found host name")
                << DockerContainer::TProxy << QJsonObject{} << tpOutput
                << QJsonObject{ { "tproxy_secret", secret },
                                { "tproxy_hostname", "proxy.example.net" },
                                { "tproxy_tg_link", "tg://webproxy?h=1" },
                                { "tproxy_tme_link", "https://t.me/webproxy?h=1" } };
        // The output offers another host name, but one is already stored and is kept. The secret
        // and the links are still updated, so the exception covers this field alone.
        QTest::newRow("tproxy: the user's host name wins")
                << DockerContainer::TProxy << QJsonObject{ { "tproxy_hostname", "mine.example" } }
                << tpOutput
                << QJsonObject{ { "tproxy_secret", secret },
                                { "tproxy_hostname", "mine.example" },
                                { "tproxy_tg_link", "tg://webproxy?h=1" },
                                { "tproxy_tme_link", "https://t.me/webproxy?h=1" } };
        // The whole output is the address followed by a line feed, which must not end up in the
        // stored site name.
        QTest::newRow("tor: onion without the line feed")
                << DockerContainer::TorWebSite << QJsonObject{}
                << "abcdefghijklmnopqrstuvwxyz234567abcdefghijklmnopqrstuvwx.onion\n"
                << QJsonObject{
                       { "site", "abcdefghijklmnopqrstuvwxyz234567abcdefghijklmnopqrstuvwx.onion" }
                   };
        // The output is full of values that MtProxy would accept. The container type decides what
        // is read, so a type without such fields has to ignore them.
        QTest::newRow("others: nothing")
                << DockerContainer::Socks5Proxy << QJsonObject{} << mtOutput << QJsonObject{};
    }
    void readBack()
    {
        QFETCH(DockerContainer, container);
        QFETCH(QJsonObject, before);
        QFETCH(QString, output);
        QFETCH(QJsonObject, expected);

        // Places the fields under the container's protocol key and lets fromJson build the
        // configuration, so the rows can name just the fields they care about.
        const auto keyed = [container](const QJsonObject &fields) {
            QJsonObject json{ { "container", ContainerUtils::containerToString(container) } };
            json.insert(ContainerUtils::containerTypeToProtocolString(container), fields);
            return ContainerConfig::fromJson(json);
        };
        ContainerConfig config = keyed(before);
        // Changes the configuration in place, so the fields already in it show what is kept and
        // what is overwritten.
        InstallController::updateContainerConfigAfterInstallation(container, config, output);
        const QJsonObject fields =
                config.toJson()
                        .value(ContainerUtils::containerTypeToProtocolString(container))
                        .toObject();
        // The expected fields go through the same conversion from and to JSON as the result.
        // Defaults that the conversion adds or drops are then alike on both sides and cannot cause
        // a difference.
        const QJsonObject wanted =
                keyed(expected)
                        .toJson()
                        .value(ContainerUtils::containerTypeToProtocolString(container))
                        .toObject();
        QCOMPARE(fields, wanted);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include has to follow
// the class, because a Q_OBJECT class defined in a .cpp file gets its meta object code this way;
// without it the program would not link.
QTEST_GUILESS_MAIN(TestInstallOutputRules)
#include "tst_installoutputrules.moc"
