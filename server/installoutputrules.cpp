/*
 * Turns what a server printed during an installation step into one error code, and builds the
 * shell commands whose answers are read here. The verdict functions test phrases in a fixed order
 * and the first hit decides, so a specific phrase has to stand before a broader one that may share
 * the same output. Several builders have a verdict as partner: the command echoes a marker
 * starting with "corvane_" and the verdict looks for that very text, so both must change together.
 * Apart from constant patterns and tables, nothing is kept between calls.
 */
#include "server/installoutputrules.h"

#include "core/containerutils.h"
#include "core/protocolutils.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"

#include <QRegularExpression>

#include <algorithm>

namespace corvane::InstallOutputRules {

Output Output::of(const QString &text)
{
    return Output{ text, text, QString() };
}

// The line breaks keep the end of one part from joining the start of the next into a phrase nobody
// printed. Patterns that need a whole line or a word boundary run on this string.
QString Output::matchable() const
{
    return text + QLatin1Char('\n') + rawStdOut + QLatin1Char('\n') + rawStdErr;
}

QString Output::printed() const
{
    // Without this case, text from standard output alone would gain a line break at its end.
    if (rawStdErr.isEmpty())
        return rawStdOut;
    return rawStdOut + QLatin1Char('\n') + rawStdErr;
}

bool Output::contains(const QString &needle, Qt::CaseSensitivity cs) const
{
    // With the chunks "Permission de" and "nied", text holds a line break inside the phrase and
    // misses it, while the raw stream holds "Permission denied" and finds it.
    return text.contains(needle, cs) || rawStdOut.contains(needle, cs) ||
            rawStdErr.contains(needle, cs);
}

// The order settles which code wins, since sudo's complaints share words. For an ordinary user,
// "not in the sudoers file" passes the group test because "sudoers" holds "sudo", and then gives
// ServerUserNotAllowedInSudoers. Empty output gives ServerUserNotInSudo, but runCode for root.
ErrorCode sudoCheckResult(const Output &output, const QString &userName, ErrorCode runCode)
{
    const bool isRoot = userName == QLatin1String("root");
    // "sudo: uname: command not found" shows that sudo itself ran, so a text with "uname:" is left
    // out.
    if (!isRoot && output.contains(QStringLiteral("sudo:")) &&
        !output.contains(QStringLiteral("uname:")) && output.contains(QStringLiteral("not found")))
        return ErrorCode::ServerSudoPackageIsNotPreinstalled;
    if (!isRoot && !output.contains(QStringLiteral("sudo")) &&
        !output.contains(QStringLiteral("wheel")))
        return ErrorCode::ServerUserNotInSudo;
    if (output.contains(QStringLiteral("can't cd to")) ||
        output.contains(QStringLiteral("Permission denied")) ||
        output.contains(QStringLiteral("No such file or directory")))
        return ErrorCode::ServerUserDirectoryNotAccessible;
    static const QRegularExpression sudoers(QStringLiteral("\\bsudoers\\b"));
    if (sudoers.match(output.matchable()).hasMatch() ||
        output.contains(QStringLiteral("is not allowed to")) ||
        output.contains(QStringLiteral("can't do that")))
        return ErrorCode::ServerUserNotAllowedInSudoers;
    // "sudo: a password is required" gets this far because it holds "sudo" but neither "not found"
    // nor the word "sudoers".
    if (output.contains(QStringLiteral("password is required")) ||
        output.contains(QStringLiteral("authentication is required")))
        return ErrorCode::ServerUserPasswordRequired;
    return runCode;
}

BusyPoll busyPollResult(const Output &output)
{
    // Tested first, because such a server may lack fuser as well and would then count as Free.
    if (output.contains(QStringLiteral("Packet manager not found")))
        return BusyPoll::NoPackageManager;
    // Without fuser (or cat) the lock cannot be looked at: go on.
    if (output.contains(QStringLiteral("fuser not installed")) ||
        output.contains(QStringLiteral("cat not installed")) || output.isEmpty())
        return BusyPoll::Free;
    // Whatever the tests above do not name counts as a held lock, so a new harmless message needs
    // its own test before this line.
    return BusyPoll::Busy;
}

ErrorCode dockerInstallResult(const Output &output, DockerContainer container, ErrorCode runCode)
{
    if (container == DockerContainer::Cwg2) {
        static const QRegularExpression kernel(QStringLiteral("Linux\\s+(\\d+)\\.(\\d+)[^\\d]*"));
        const QRegularExpressionMatch match = kernel.match(output.matchable());
        if (match.hasMatch()) {
            // The parts are compared as integers: 4.9 is older than 4.14, though it sorts after it
            // as text. "Linux 4.9.0" is refused, 4.14 and 5.4 pass. Output without a kernel
            // version skips the rule.
            const int major = match.captured(1).toInt();
            const int minor = match.captured(2).toInt();
            if (major < 4 || (major == 4 && minor < 14))
                return ErrorCode::ServerLinuxKernelTooOld;
        }
    }
    // Stands before the "not found" pattern, so a lock message decides even when a missing docker
    // command follows from it.
    if (output.contains(QStringLiteral("lock")))
        return ErrorCode::ServerPacketManagerError;
    if (output.contains(QStringLiteral("Container runtime is not supported")))
        return ErrorCode::ServerContainerRuntimeNotSupported;
    // The dot does not match a line break, so the command's name and "not found" must share a
    // line, as in "bash: docker: command not found".
    static const QRegularExpression notFound(QStringLiteral("^.*(?:sudo:|docker:).*not found.*$"),
                                             QRegularExpression::MultilineOption);
    if (notFound.match(output.matchable()).hasMatch())
        return ErrorCode::ServerDockerFailedError;
    if (output.contains(QStringLiteral("Container runtime service not running")))
        return ErrorCode::ContainerRuntimeServiceNotRunning;
    return runCode;
}

// Docker's refusals that any step touching the daemon may meet.
static ErrorCode daemonResult(const Output &output)
{
    if (output.contains(QStringLiteral("no space left on device"), Qt::CaseInsensitive))
        return ErrorCode::ServerDiskFull;
    if (output.contains(QStringLiteral("Cannot connect to the Docker daemon")) ||
        output.contains(QStringLiteral("Is the docker daemon running")))
        return ErrorCode::ContainerRuntimeServiceNotRunning;
    // NoError means only that no phrase matched; the callers then go on with their own tests.
    return ErrorCode::NoError;
}

ErrorCode buildResult(const Output &output, ErrorCode runCode)
{
    const ErrorCode daemon = daemonResult(output);
    if (daemon != ErrorCode::NoError)
        return daemon;
    if (output.contains(QStringLiteral("doesn't work on cgroups v2")))
        return ErrorCode::ServerDockerOnCgroupsV2;
    if (output.contains(QStringLiteral("cgroup mountpoint does not exist")))
        return ErrorCode::ServerCgroupMountpoint;
    // Must come before "failed to solve", which can stand in the same message and would hide the
    // cause. Two phrases are tested because other words may stand between them.
    if (output.contains(QStringLiteral("have reached")) &&
        output.contains(QStringLiteral("pull rate limit")))
        return ErrorCode::DockerPullRateLimit;
    if (output.contains(QStringLiteral("returned a non-zero code")) ||
        output.contains(QStringLiteral("failed to solve")) ||
        output.contains(QStringLiteral("Unable to find image")) ||
        output.contains(QStringLiteral("Couldn't connect to server")))
        return ErrorCode::ServerDockerFailedError;
    return runCode;
}

ErrorCode runResult(const Output &output, ErrorCode runCode)
{
    const ErrorCode daemon = daemonResult(output);
    if (daemon != ErrorCode::NoError)
        return daemon;
    // Tested before the runtime's phrases: "failed to create shim task" followed by "address
    // already in use" has to give the port's code.
    if (output.contains(QStringLiteral("address already in use")) ||
        output.contains(QStringLiteral("port is already allocated")) ||
        output.contains(QStringLiteral("is already in use by container")))
        return ErrorCode::ServerPortAlreadyAllocatedError;
    if (output.contains(QStringLiteral("OCI runtime")) ||
        output.contains(QStringLiteral("failed to create shim task")))
        return ErrorCode::ServerContainerRuntimeRefused;
    if (output.contains(QStringLiteral("invalid publish")) ||
        output.contains(QStringLiteral("Unable to find image")) ||
        output.contains(QStringLiteral("No such image")))
        return ErrorCode::ServerDockerFailedError;
    return runCode;
}

namespace {

// Must stay the same text as in the pattern of runSteps(): that one finds the marker in the
// script, this one in the output.
const QString stepMarker = QStringLiteral("corvane_step=");

struct RunStep
{
    // A plain C string, so that the table below can be constexpr.
    const char *name;
    ErrorCode code;
};
// Each step of the run scripts and what its failure is called.
constexpr RunStep runStepCodes[] = {
    { "run", ErrorCode::ServerDockerFailedError },
    { "network", ErrorCode::ServerContainerNetworkNotJoined },
    { "device", ErrorCode::ServerContainerDeviceNotPrepared },
    { "pki", ErrorCode::ServerPkiNotCreated },
};

ErrorCode runStepCode(const QString &step)
{
    for (const RunStep &known : runStepCodes)
        if (step == QLatin1String(known.name))
            return known.code;
    // A step without a table entry still counts as failed, under the general Docker code.
    return ErrorCode::ServerDockerFailedError;
}

} // namespace

QStringList runSteps(const QString &script)
{
    // The marker must end its line and the name may hold small letters only. "echo
    // corvane_step=run" gives "run"; "echo corvane_step=run2" gives no step, so it would not be
    // checked later.
    static const QRegularExpression marker(QStringLiteral("echo corvane_step=([a-z]+)\\s*$"),
                                           QRegularExpression::MultilineOption);
    QStringList steps;
    for (auto it = marker.globalMatch(script); it.hasNext();)
        steps << it.next().captured(1);
    return steps;
}

// With the steps run, network and device and only "corvane_step=run" printed, network is the first
// without its line and gives ServerContainerNetworkNotJoined. A runCode other than NoError ends
// the check before any marker is looked at, and an empty list leaves the verdict to runResult()
// alone.
ErrorCode runStepsResult(const Output &output, const QStringList &steps, ErrorCode runCode)
{
    const ErrorCode docker = runResult(output, runCode);
    if (docker != ErrorCode::NoError)
        return docker;
    // Whole lines of standard output only: a quoted command in an error
    // message is no marker.
    const QStringList printed = output.rawStdOut.split(QLatin1Char('\n'));
    for (const QString &step : steps) {
        const QString line = stepMarker + step;
        // Trimming lets a line that ends in a carriage return count as well.
        const bool seen = std::any_of(printed.cbegin(), printed.cend(),
                                      [&line](const QString &l) { return l.trimmed() == line; });
        if (!seen)
            return runStepCode(step);
    }
    return ErrorCode::NoError;
}

ErrorCode configureResult(const Output &output, DockerContainer container)
{
    if (output.contains(QStringLiteral("Error response from daemon"), Qt::CaseInsensitive)) {
        // Both phrases are needed, so that a missing container of another name is not taken for
        // this one.
        const bool missing =
                output.contains(QStringLiteral("No such container"), Qt::CaseInsensitive) &&
                output.contains(ContainerUtils::containerToString(container), Qt::CaseInsensitive);
        // A short answer only: a long configure output may quote such a line
        // from a step that did not matter.
        const bool stopped = output.text.size() <= 699 &&
                output.contains(QStringLiteral("is not running"), Qt::CaseInsensitive);
        if (missing || stopped)
            return ErrorCode::ServerContainerMissingError;
    }
    if (output.contains(QStringLiteral("corvane_xray_keygen=failed")))
        return ErrorCode::XrayKeyGenerationFailed;
    // Containers without an end check print no marker, so asking for one would fail each of their
    // installations. For the others the marker must be a whole line of standard output.
    if (!configureEndCheck(container).isEmpty() &&
        !output.rawStdOut.split(QLatin1Char('\n'))
                 .contains(QStringLiteral("corvane_configured=ok")))
        return ErrorCode::ServerContainerNotConfigured;
    return ErrorCode::NoError;
}

QString configureEndCheck(DockerContainer container)
{
    // A key file holds a key (a failed key tool leaves a blank line), and the
    // interface's or server's file is there.
    QString folder;
    QString file;
    switch (container) {
    case DockerContainer::OpenVpn:
        return QStringLiteral("[ -s /opt/corvane/openvpn/server.conf ] && echo "
                              "corvane_configured=ok\n");
    case DockerContainer::WireGuard:
        folder = QStringLiteral("/opt/corvane/wireguard");
        file = QStringLiteral("wg0.conf");
        break;
    case DockerContainer::Cwg:
        folder = QStringLiteral("/opt/corvane/cwg");
        file = QStringLiteral("wg0.conf");
        break;
    case DockerContainer::Cwg2:
        // The folder is the one Cwg uses; only the name of the server file differs.
        folder = QStringLiteral("/opt/corvane/cwg");
        file = QStringLiteral("cwg0.conf");
        break;
    default:
        return {};
    }
    // The marker is printed only if both greps succeed: "PrivateKey = " with nothing behind it
    // fails the second one. arg() fills %1 at each of its places.
    return QStringLiteral("grep -q '[^[:space:]]' %1/wireguard_server_public_key.key && grep -q "
                          "'^PrivateKey = [^[:space:]]' %1/%2 && echo corvane_configured=ok\n")
            .arg(folder, file);
}

QStringList portCheckCommands(DockerContainer container, const ContainerConfig &config)
{
    if (container == DockerContainer::Dns)
        return {};

    const Proto protocol = ContainerUtils::defaultProtocol(container);
    QStringList fixed = ContainerUtils::fixedPortsForContainer(container);

    // An empty port or transport in the configuration stands for the protocol's default.
    QString port = config.protocolConfig.port();
    if (port.isEmpty())
        port = QString::number(ProtocolUtils::defaultPort(protocol));

    if (container == DockerContainer::TProxy) {
        if (const TProxyProtocolConfig *tProxy = config.getTProxyProtocolConfig()) {
            QString webPort = tProxy->httpPort;
            if (webPort.isEmpty())
                webPort = QStringLiteral("80");
            if (!fixed.contains(webPort) && webPort != port)
                fixed.append(webPort);
        }
    }

    QString transport = config.protocolConfig.transportProto();
    if (transport.isEmpty())
        transport = ProtocolUtils::transportProtoToString(
                ProtocolUtils::defaultTransportProto(protocol), protocol);

    // The main port comes first and a repeated port is taken once: 443 with the fixed ports 80 and
    // 443 gives 443, 80.
    QStringList ports{ port };
    for (const QString &extra : std::as_const(fixed)) {
        if (!ports.contains(extra))
            ports.append(extra);
    }
    // The character after the number must not be a digit, so port 80 is found in "*:80 (LISTEN)"
    // but not in "*:8080 (LISTEN)".
    QStringList alternatives;
    for (const QString &each : std::as_const(ports))
        alternatives.append(QStringLiteral(":%1([^0-9]|$)").arg(each));

    const QString base = QStringLiteral("which lsof > /dev/null 2>&1 || true && sudo lsof -i -P -n "
                                        "2>/dev/null | grep -E '%1'")
                                 .arg(alternatives.join(QLatin1Char('|')));
    // UDP has no LISTEN state, so one shared filter would lose its lines; each transport gets its
    // own command.
    if (transport == QLatin1String("tcpandudp"))
        return { base + QStringLiteral(" | grep -i tcp | grep LISTEN"),
                 base + QStringLiteral(" | grep -i udp") };

    QString command = base + QStringLiteral(" | grep -i %1").arg(transport);
    // Without this, a connection going out to the same port number on another machine would count
    // as a port in use.
    if (transport == QLatin1String("tcp"))
        command += QStringLiteral(" | grep LISTEN");
    return { command };
}

QList<ScannedContainer> scanDockerPsLine(const QString &line)
{
    // The lazy part stops at the first published port: "corvane-x :::8443->443/tcp" gives the host
    // port 8443 and tcp, not the 443 inside the container.
    static const QRegularExpression published(
            QStringLiteral("(corvane[-a-z0-9]*).*?:([0-9]*)->[0-9]*/(udp|tcp).*"));
    // "corvane-dns 53/tcp, 53/udp" has no arrow and so fails the pattern above; here it gives 53
    // and tcp.
    static const QRegularExpression unpublished(
            QStringLiteral("(corvane-(?:torwebsite|dns)).*?([0-9]*)/(udp|tcp).*"));

    QList<ScannedContainer> found;
    for (const QRegularExpression *pattern : { &published, &unpublished }) {
        const QRegularExpressionMatch match = pattern->match(line);
        if (!match.hasMatch())
            continue;
        const DockerContainer container = ContainerUtils::containerFromString(match.captured(1));
        if (container == DockerContainer::None || ContainerUtils::isUnsupportedContainer(container))
            continue;
        // The patterns accept an empty number, which toInt() refuses; the container is still
        // reported, with port 0.
        bool isNumber = false;
        const int port = match.captured(2).toInt(&isNumber);
        found.append({ container, isNumber ? port : 0,
                       ProtocolUtils::transportProtoFromString(match.captured(3)) });
    }
    return found;
}

QString buildRemoveContainerScript(const ScriptVars &vars, bool removeDataVolume, ErrorCode &error)
{
    QString script = scriptData(SharedScriptType::RemoveContainer);
    // The loop tries five times and stops at the first success. The echo then names the volume
    // only if it is still there; ^ and $ keep a volume with a longer name from matching.
    if (removeDataVolume) {
        // The session runs every logical line on its own: the retry loop
        // must stay one line to run as one shell loop.
        script += QStringLiteral(
                "\nfor attempt in 1 2 3 4 5; do sudo docker volume rm -f $CONTAINER_NAME-data "
                "&& break; sleep 1; done"
                "\necho \"corvane_volume_left=$(sudo docker volume ls -q -f "
                "name=^$CONTAINER_NAME-data$ | head -1)\"\n");
    }
    error = ErrorCode::NoError;
    return ScriptSplicing::fillScript(script, vars, error);
}

bool dataVolumeSurvivedRemoval(const QString &output)
{
    // A removed volume leaves nothing behind the equals sign, and \S+ needs at least one
    // character. Output without the line gives false too.
    static const QRegularExpression left(QStringLiteral("corvane_volume_left=(\\S+)"));
    return left.match(output).hasMatch();
}

bool containerRemoved(const Output &output)
{
    return output.contains(QStringLiteral("corvane_container_removed=ok"));
}

QString runningCheckCommand(const QString &dockerName)
{
    // Running at two looks a second apart, with the same start time: a
    // container that keeps restarting shows another start, or "restarting".
    const QString inspect =
            QStringLiteral("sudo docker inspect -f '{{.State.Status}} {{.State.StartedAt}}' %1")
                    .arg(dockerName);
    // Two equal answers such as "running T1" print the marker and end the loop; "running T1" then
    // "running T2" means a restart, and another look follows. If inspect fails, the loop ends at
    // once without the marker. Ten looks with at most two sleeps each limit the sleeping to twenty
    // seconds.
    return QStringLiteral("for look in 1 2 3 4 5 6 7 8 9 10; do first=$(%1) || break; "
                          "case \"$first\" in running*) sleep 1; [ \"$(%1)\" = \"$first\" ] && "
                          "echo corvane_container_running=ok && break;; esac; sleep 1; done")
            .arg(inspect);
}

ErrorCode runningCheckResult(const Output &output, ErrorCode runCode)
{
    // The run's own failure goes first, so a broken connection is not reported as a container that
    // does not run.
    if (runCode != ErrorCode::NoError)
        return runCode;
    if (output.contains(QStringLiteral("corvane_container_running=ok")))
        return ErrorCode::NoError;
    return ErrorCode::ServerContainerNotRunning;
}

} // namespace corvane::InstallOutputRules
