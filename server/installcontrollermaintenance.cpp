// InstallController: looking after a server and its containers once they
// exist (reboot, upgrade, removal, adoption, login check, proxy start and stop,
// state and secret, the SFTP mount).

#include "server/installcontroller.h"

#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "core/logger.h"
#include "core/ossignalhandler.h"
#include "server/dockercontainerstatus.h"
#include "server/installoutputrules.h"
#include "server/maintenancerules.h"
#include "server/mtproxycontainerdiagnostics.h"
#include "server/mtproxyinstaller.h"
#include "server/scriptregistry.h"
#include "server/scriptvars.h"
#include "server/servicecheck.h"
#include "server/sshclient.h"
#include "server/sshsession.h"
#include "settings/secureserversrepository.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
namespace Maintenance = corvane::MaintenanceRules;

namespace {

// The instance is built on the first call, and C++ makes that initialisation happen once even when
// two threads arrive together. Use this accessor instead of a namespace-level object, whose
// construction order against other files' globals would be undefined.
Logger &installMaintenanceLogger()
{
    static Logger instance(QStringLiteral("InstallController"));
    return instance;
}

// Applies only while m_sshfsProgram is empty. The path is absolute, so PATH has no say in which
// program runs.
const QString kDefaultSshfsProgram = QStringLiteral("/usr/bin/sshfs");
// How long sshfs may take to start. A program that cannot start says so at
// once; one that starts late on a busy machine is still a mount on its way,
// not a missing program to stop.
constexpr int kSshfsStartWaitMs = 5000;
const QString kFusermountProgram = QStringLiteral("/usr/bin/fusermount3");
// The dynamic property ties a process to its folder: mountSftpDrive writes it and
// stopAllSftpMounts reads it back, so both have to use this one name.
const char *const kMountPointProperty = "corvaneMountPoint";
// How often and how long the mount table is looked at for a new mount: ssh
// gives up on an unanswered connection well within the limit.
constexpr int kMountPollMs = 100;
// At one look every 100 ms, 120000 ms allows for about 1200 looks before the watch gives up.
constexpr qint64 kMountWatchLimitMs = 120000;
// Bounds one fusermount3 run. stopAllSftpMounts may make two in a row for a busy folder, so the
// wait there can be twice this.
constexpr int kUnmountWaitMs = 10000;
constexpr int kSshfsExitWaitMs = 5000;

// What one command printed. Callbacks run on the SSH worker while the caller
// waits; the caller reads after the run.
class CommandOutput
{
public:
    // Every chunk followed by a line break, both streams into one text; the
    // raw streams kept as well, so a marker cut by a chunk boundary is still
    // found.
    SshSession::OutputCallback collectLine(QString *raw)
    {
        // The callback keeps this and a pointer into m_output, so the CommandOutput has to outlive
        // the run it is handed to. Chunks "remo" and "ved" become "remo\nved\n" in text but
        // "removed" in the raw stream, which is why both forms are kept.
        return [this, raw](const QString &chunk, libssh::Client &) {
            QMutexLocker lock(&m_mutex);
            m_output.text += chunk + QLatin1Char('\n');
            *raw += chunk;
            return ErrorCode::NoError;
        };
    }
    SshSession::OutputCallback collectStdOut() { return collectLine(&m_output.rawStdOut); }
    SshSession::OutputCallback collectStdErr() { return collectLine(&m_output.rawStdErr); }
    // Standard output only, chunk after chunk without line breaks.
    SshSession::OutputCallback stdOutOnly()
    {
        // A short answer split in two, such as "run" and "ning", is joined back to "running". Only
        // rawStdOut is filled here; text stays empty, so callers of this variant read the raw
        // stream.
        return [this](const QString &chunk, libssh::Client &) {
            QMutexLocker lock(&m_mutex);
            m_output.rawStdOut += chunk;
            return ErrorCode::NoError;
        };
    }
    corvane::InstallOutputRules::Output output()
    {
        // A copy is taken under the lock, so the caller can go on reading it without holding the
        // mutex.
        QMutexLocker lock(&m_mutex);
        return m_output;
    }

private:
    // Guards the whole of m_output, including the raw streams that collectLine reaches through its
    // pointer.
    QMutex m_mutex;
    corvane::InstallOutputRules::Output m_output;
};

QString dockerName(DockerContainer container)
{
    return corvane::ContainerUtils::containerToString(container);
}

// Looks in the mount table of this process. A table that cannot be opened counts as "not mounted":
// watchSftpMount then keeps polling, and stopAllSftpMounts goes straight to ending the program.
bool isMounted(const QString &mountPoint)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    return Maintenance::mountTableHas(table.readAll(), mountPoint);
}

// Runs fusermount3 with the arguments and waits a bounded time for it.
bool runFusermount(const QStringList &arguments)
{
    QProcess process;
    process.setProgram(kFusermountProgram);
    process.setArguments(arguments);
    OsSignalHandler::unblockTerminationSignalsInChild(process);
    process.start();
    // False covers a program that never started as well as one that overran the limit. kill() does
    // nothing in the first case; in the second, the wait after it reaps the child before the
    // QProcess is destroyed.
    if (!process.waitForFinished(kUnmountWaitMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    // The exit code means something only after a normal exit, so the status is tested first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// Shared first step of the methods that take a server id: it looks up the stored entry and accepts
// it only with a host, a user, a secret and a port above 0. An unknown id and an incomplete entry
// both give InternalError. The out parameter is already overwritten when the completeness check
// fails, so callers must go by the return value.
ErrorCode InstallController::maintenanceCredentials(const QString &serverId,
                                                    ServerCredentials &credentials) const
{
    const std::optional<corvane::SelfHostedAdminServerConfig> server =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!server)
        return ErrorCode::InternalError;
    credentials = server->credentials();
    if (credentials.hostName.isEmpty() || credentials.userName.isEmpty() ||
        credentials.secretData.isEmpty() || credentials.port <= 0)
        return ErrorCode::InternalError;
    return ErrorCode::NoError;
}

// Success is judged by the marker in the output and not by the result of the run, because a server
// going down may cut the connection before the command ends in an orderly way.
ErrorCode InstallController::rebootServer(const QString &serverId)
{
    ServerCredentials credentials;
    const ErrorCode prologue = maintenanceCredentials(serverId, credentials);
    if (prologue != ErrorCode::NoError)
        return prologue;
    // The marker comes from the shell sudo started once reboot has accepted
    // the request (it returns as soon as the system has queued it, before
    // anything stops): a reboot the system refuses prints none.
    SshSession sshSession;
    CommandOutput collected;
    // The && chain lets echo run only when a reboot command exists and has returned success. The
    // inner quotes keep the whole chain inside the shell that sudo starts.
    const ErrorCode run = sshSession.runScript(
            credentials,
            QStringLiteral("sudo sh -c 'command -v reboot >/dev/null && reboot && echo %1'")
                    .arg(Maintenance::rebootMarker),
            collected.collectStdOut(), collected.collectStdErr());
    // Looked at before the run's error: a marker that arrived proves acceptance even if the
    // session broke right after it.
    if (collected.output().contains(Maintenance::rebootMarker))
        return ErrorCode::NoError;
    // A failed run reports its own error; a run that went through without printing the marker
    // means the system turned the request down.
    return run != ErrorCode::NoError ? run : ErrorCode::ServerRebootNotAccepted;
}

// Runs the shared update script and returns its verdict. Nothing in the stored server entry
// changes.
ErrorCode InstallController::updateServerPackages(const QString &serverId)
{
    ServerCredentials credentials;
    ErrorCode result = maintenanceCredentials(serverId, credentials);
    if (result != ErrorCode::NoError)
        return result;
    SshSession sshSession;
    // Asked first, so that the update script is not started when this check returns an error, for
    // instance while another package operation is under way.
    result = isServerDpkgBusy(credentials, sshSession);
    if (result != ErrorCode::NoError)
        return result;

    CommandOutput collected;
    result = sshSession.runScript(
            credentials, corvane::scriptData(corvane::SharedScriptType::UpdateServerPackages),
            collected.collectStdOut(), collected.collectStdErr());
    if (result != ErrorCode::NoError)
        return result;

    const corvane::InstallOutputRules::Output output = collected.output();
    // A run without an error is not enough: the script must also have printed this line. The text
    // has to stay the same in the script, or every update would be reported as a package manager
    // error.
    if (!output.contains(QStringLiteral("Packages update finished"))) {
        qDebug().noquote() << "InstallController::updateServerPackages" << output.text;
        return ErrorCode::ServerPacketManagerError;
    }
    return ErrorCode::NoError;
}

// Clears the server first and the stored entry second. A failure on the server returns before the
// entry is touched, so the containers stay listed and the removal can be tried again.
ErrorCode InstallController::removeAllContainers(const QString &serverId)
{
    ServerCredentials credentials;
    ErrorCode result = maintenanceCredentials(serverId, credentials);
    if (result != ErrorCode::NoError)
        return result;
    SshSession sshSession;
    CommandOutput collected;
    result = sshSession.runScript(
            credentials, corvane::scriptData(corvane::SharedScriptType::RemoveAllContainers),
            collected.collectStdOut(), collected.collectStdErr());
    if (result != ErrorCode::NoError)
        return result;
    if (!collected.output().contains(Maintenance::removedAllMarker)) {
        installMaintenanceLogger().error()
                << "removeAllContainers: something of ours is still on the server";
        return ErrorCode::ServerContainersNotRemoved;
    }

    // Read only after the script has ended, so that changes made to the entry during a long
    // removal are not overwritten with an older copy. If the entry has disappeared by then,
    // InternalError is returned although the server has been cleared.
    std::optional<corvane::SelfHostedAdminServerConfig> current =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!current)
        return ErrorCode::InternalError;
    current->containers.clear();
    // With no containers left, the default must not keep pointing at one that is gone.
    current->defaultContainer = DockerContainer::None;
    return storeAdminEntry(serverId, *current);
}

// Removes one container on the server and, only once the output confirms it, takes it out of the
// stored entry. Each failure before that leaves the entry as it was.
ErrorCode InstallController::removeContainer(const QString &serverId, DockerContainer container)
{
    ServerCredentials credentials;
    ErrorCode result = maintenanceCredentials(serverId, credentials);
    if (result != ErrorCode::NoError)
        return result;

    const bool removeDataVolume = Maintenance::removalTakesDataVolume(container);
    // The builder reports failure through its last argument, so result has to be checked before
    // the script is used.
    const QString script = corvane::InstallOutputRules::buildRemoveContainerScript(
            corvane::genBaseVars(credentials, container, QString(), QString()), removeDataVolume,
            result);
    if (result != ErrorCode::NoError)
        return result;
    SshSession sshSession;
    CommandOutput collected;
    result = sshSession.runScript(credentials, script, collected.collectStdOut(),
                                  collected.collectStdErr());
    if (result != ErrorCode::NoError)
        return result;
    // The volume is checked before the container, so a volume left behind gets its own error even
    // when the container is gone too. When the volume was not meant to go, its survival is no
    // failure and the check is skipped.
    if (removeDataVolume &&
        corvane::InstallOutputRules::dataVolumeSurvivedRemoval(collected.output().matchable()))
        return ErrorCode::ServerDataVolumeNotRemoved;
    if (!corvane::InstallOutputRules::containerRemoved(collected.output()))
        return ErrorCode::ServerContainerNotRemoved;

    std::optional<corvane::SelfHostedAdminServerConfig> current =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!current)
        return ErrorCode::InternalError;
    // Done before the default is chosen again: firstDefaultCandidate reads this map and could
    // otherwise pick the container just removed.
    current->containers.remove(container);
    // A service never becomes the default: the user could not connect
    // through it.
    if (current->defaultContainer == container)
        current->defaultContainer = Maintenance::firstDefaultCandidate(current->containers);
    return storeAdminEntry(serverId, *current);
}

// Adopts containers that are on the server but not in the stored entry. With A stored and A and B
// found, only B goes through processContainerForAdmin and is written; A keeps its stored
// configuration.
ErrorCode InstallController::scanServerForInstalledContainers(const QString &serverId)
{
    ServerCredentials credentials;
    ErrorCode result = maintenanceCredentials(serverId, credentials);
    if (result != ErrorCode::NoError)
        return result;
    const corvane::SelfHostedAdminServerConfig stored =
            *m_serversRepository->selfHostedAdminConfig(serverId);

    SshSession sshSession;
    QMap<DockerContainer, ContainerConfig> found;
    result = getAlreadyInstalledContainers(credentials, found, sshSession);
    if (result != ErrorCode::NoError)
        return result;

    const QString clientName = adminClientName();
    // Collected apart from the stored entry, which is written once after the loop. If the third of
    // three containers fails, this method writes none of them.
    QMap<DockerContainer, ContainerConfig> adopted;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (stored.containers.contains(it.key()))
            continue;
        ContainerConfig config = it.value();
        // Works on a copy, since found is walked through const iterators, and may change that
        // copy; the changed version is what gets adopted.
        result = processContainerForAdmin(it.key(), config, credentials, sshSession, serverId,
                                          clientName);
        if (result != ErrorCode::NoError)
            return result;
        adopted.insert(it.key(), config);
    }
    // Nothing new was found, so the entry is not written at all.
    if (adopted.isEmpty())
        return ErrorCode::NoError;

    // The issuances may have taken minutes: write into the entry as it is
    // now, so edits made meanwhile stay.
    std::optional<corvane::SelfHostedAdminServerConfig> current =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!current)
        return ErrorCode::InternalError;
    for (auto it = adopted.cbegin(); it != adopted.cend(); ++it) {
        // A container that was added to the entry while the loop above ran keeps the configuration
        // it got there.
        if (current->containers.contains(it.key()))
            continue;
        current->containers.insert(it.key(), it.value());
        // Fills the default only when there is none, so an existing choice stays. QMap walks its
        // keys in ascending order, so the first adopted container that may be a default wins.
        if (current->defaultContainer == DockerContainer::None &&
            Maintenance::canBeDefault(it.key()))
            current->defaultContainer = it.key();
    }
    return storeAdminEntry(serverId, *current);
}

// The credentials are both input and output: a private key in secretData is replaced by its
// decrypted form, so the caller can go on using them without asking for the passphrase again. A
// key without a callback is refused before anything is tried.
ErrorCode InstallController::checkSshConnection(ServerCredentials &credentials, QString &output,
                                                const std::function<QString()> &passphraseCallback)
{
    SshSession sshSession;
    if (Maintenance::isPrivateKeySecret(credentials.secretData)) {
        if (!passphraseCallback)
            return ErrorCode::SshPrivateKeyError;
        QString decrypted;
        const ErrorCode decryption =
                sshSession.getDecryptedPrivateKey(credentials, decrypted, passphraseCallback);
        if (decryption != ErrorCode::NoError)
            return decryption;
        credentials.secretData = decrypted;
    }
    ErrorCode result = ErrorCode::NoError;
    // The error comes back through result while the text goes to output, so output is set even
    // when the check fails.
    output = sshSession.checkSshConnection(credentials, result);
    return result;
}

// Starts or stops a proxy container and then records the new state. The steps run in the order
// server, service check, stored flag, so a failure in the first two returns with the stored
// isEnabled unchanged.
ErrorCode InstallController::setDockerContainerEnabledState(const QString &serverId,
                                                            DockerContainer container, bool enabled)
{
    if (!Maintenance::isMtProtoProxy(container))
        return ErrorCode::InternalError;
    ServerCredentials credentials;
    ErrorCode result = maintenanceCredentials(serverId, credentials);
    if (result != ErrorCode::NoError)
        return result;

    SshSession sshSession;
    // Used for the switch itself and for undoing a start. The marker follows &&, so it is printed
    // only if docker returned success; a run without an error and without the marker becomes
    // ServerContainerStateNotChanged.
    const auto changeState = [&](bool start) {
        const QString command = start ? QStringLiteral("sudo docker start %1 && echo %2")
                                      : QStringLiteral("sudo docker stop %1 && echo %2");
        CommandOutput collected;
        const ErrorCode run = sshSession.runScript(
                credentials, command.arg(dockerName(container), Maintenance::stateMarker),
                collected.collectStdOut(), collected.collectStdErr());
        if (run != ErrorCode::NoError)
            return run;
        return collected.output().contains(Maintenance::stateMarker)
                ? ErrorCode::NoError
                : ErrorCode::ServerContainerStateNotChanged;
    };
    result = changeState(enabled);
    if (result != ErrorCode::NoError)
        return result;
    if (enabled) {
        // Docker starting the container says nothing of the proxy inside.
        QString detail;
        result = corvane::ServiceCheck::waitUntilServing(
                sshSession, credentials, container, corvane::ServiceCheck::Start::Restart, &detail);
        if (result != ErrorCode::NoError) {
            // Stopped again, so that the container stays as the switch shows it.
            if (changeState(false) != ErrorCode::NoError)
                installMaintenanceLogger().warning()
                        << "a container whose service did not start was left running";
            // The detail is passed on only for a service that did not start. Other errors, such as
            // a lost connection, are returned on their own.
            if (result == ErrorCode::ServerServiceNotStarted)
                setFailureDetail(detail);
            return result;
        }
    }

    std::optional<corvane::SelfHostedAdminServerConfig> current =
            m_serversRepository->selfHostedAdminConfig(serverId);
    // The container has already changed state by now, so an entry that vanished meanwhile leaves
    // nothing to record and is no error.
    if (!current)
        return ErrorCode::NoError;
    // A local copy: flag points into it, and the new value reaches the entry only through
    // updateContainerConfig and storeAdminEntry below.
    ContainerConfig config = current->containerConfig(container);
    bool *flag = nullptr;
    if (corvane::MtProxyProtocolConfig *mtProxy = config.getMtProxyProtocolConfig())
        flag = &mtProxy->isEnabled;
    else if (corvane::TelemtProtocolConfig *telemt = config.getTelemtProtocolConfig())
        flag = &telemt->isEnabled;
    else if (corvane::TProxyProtocolConfig *tProxy = config.getTProxyProtocolConfig())
        flag = &tProxy->isEnabled;
    // The configuration holds none of the three proxy types, so there is no flag to store; the
    // switch on the server still counts as done.
    if (!flag)
        return ErrorCode::NoError;
    *flag = enabled;
    current->updateContainerConfig(container, config);
    return storeAdminEntry(serverId, *current);
}

ErrorCode InstallController::queryDockerContainerStatus(const QString &serverId,
                                                        DockerContainer container, int &status)
{
    // Set before the first step that can fail, so each early return leaves Unknown and not a value
    // from an earlier query.
    status = corvane::DockerContainerStatus::Unknown;
    ServerCredentials credentials;
    ErrorCode result = maintenanceCredentials(serverId, credentials);
    if (result != ErrorCode::NoError)
        return result;

    SshSession sshSession;
    CommandOutput collected;
    // When inspect fails, its error text is dropped and echo prints not_found instead. A container
    // that does not exist therefore comes back as an answer to be translated, not as a failed run.
    result = sshSession.runScript(
            credentials,
            QStringLiteral("sudo docker inspect --format '{{.State.Status}}' %1 2>/dev/null || "
                           "echo 'not_found'")
                    .arg(dockerName(container)),
            collected.stdOutOnly(), {});
    if (result != ErrorCode::NoError)
        return result;
    status = Maintenance::containerStatusFromInspect(collected.output().rawStdOut);
    return ErrorCode::NoError;
}

ErrorCode InstallController::queryMtProxyDiagnostics(const QString &serverId,
                                                     DockerContainer container, int port,
                                                     MtProxyContainerDiagnostics &diagnostics)
{
    // Reset first, so that a failed credential lookup does not leave the caller with the figures
    // of an earlier query.
    diagnostics = MtProxyContainerDiagnostics{};
    ServerCredentials credentials;
    const ErrorCode result = maintenanceCredentials(serverId, credentials);
    if (result != ErrorCode::NoError)
        return result;
    SshSession sshSession;
    return MtProxyInstaller::queryDiagnostics(sshSession, credentials, container, port,
                                              diagnostics);
}

// Reads the secret from the file inside the proxy container. Another kind of container, incomplete
// credentials and a failed run all give an empty string, so the caller cannot tell the reasons
// apart.
QString InstallController::fetchDockerContainerSecret(const QString &serverId,
                                                      DockerContainer container)
{
    if (!Maintenance::isMtProtoProxy(container))
        return QString();
    ServerCredentials credentials;
    if (maintenanceCredentials(serverId, credentials) != ErrorCode::NoError)
        return QString();

    SshSession sshSession;
    CommandOutput collected;
    // docker exec works only in a running container, so the file cannot be read this way while the
    // proxy is stopped. Standard error is not collected, which keeps messages out of the text the
    // secret is taken from.
    const ErrorCode result = sshSession.runScript(
            credentials,
            QStringLiteral("sudo docker exec %1 cat %2")
                    .arg(dockerName(container), QStringLiteral("/data/secret")),
            collected.stdOutOnly(), {});
    if (result != ErrorCode::NoError)
        return QString();
    return Maintenance::proxySecretFrom(collected.output().rawStdOut);
}

// ---------------------------------------------------------------------------
// The SFTP mount

void InstallController::setSshfsProgramForTesting(const QString &program)
{
    // An empty path brings back the default program.
    m_sshfsProgram = program;
}

void InstallController::setUrlOpenerForTesting(UrlOpener opener)
{
    // An empty opener brings back QDesktopServices.
    m_urlOpener = std::move(opener);
}

// Plans the mount, has the host key checked, prepares the folder, then starts sshfs and hands it
// the password. NoError means that the program is running, not that the mount stands: a wrong
// password shows only later, and watchSftpMount opens the folder if the mount appears.
ErrorCode InstallController::mountSftpDrive(const ServerCredentials &credentials,
                                            const QString &port, const QString &password,
                                            const QString &userName)
{
    // The process is the controller's child and its output is read here.
    if (QThread::currentThread() != thread()) {
        installMaintenanceLogger().error() << "mountSftpDrive called off the controller's thread";
        return ErrorCode::InternalError;
    }

    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    Maintenance::SftpMount mount;
    // Runs before any network or disk step, so a refused value leaves no folder and no process
    // behind. The known hosts path comes from the SSH layer, so the plan and the key check below
    // refer to the same file.
    const ErrorCode planned =
            Maintenance::buildSftpMount(home, credentials.hostName, port, userName, password,
                                        libssh::Client::knownHostsFilePath(), mount);
    if (planned != ErrorCode::NoError) {
        // Only the lengths are logged, which is enough to spot an empty or cut value without
        // putting the value itself into the log.
        installMaintenanceLogger().warning()
                << "mountSftpDrive: a value of the mount was refused ("
                << credentials.hostName.size() << "character host," << port.size()
                << "character port," << userName.size() << "character user)";
        return planned;
    }

    // sshfs is told to trust only a key on file: the SSH layer checks the
    // container's key first and keeps it on first use, without logging in.
    {
        ServerCredentials sftp;
        sftp.hostName = credentials.hostName;
        sftp.port = port.toInt();
        sftp.userName = userName;
        libssh::Client client;
        const ErrorCode hostKey = client.verifyHostKey(sftp);
        if (hostKey != ErrorCode::NoError)
            return hostKey;
    }

    // mkpath also succeeds when the folder already exists, so mounting again at the same place
    // passes.
    if (!QDir().mkpath(mount.mountPoint)) {
        installMaintenanceLogger().error()
                << "mountSftpDrive: cannot make the mount point" << mount.mountPoint;
        return ErrorCode::InternalError;
    }
    // A link planted at that name must not send the mount elsewhere.
    if (QFileInfo(QFileInfo(mount.mountPoint).canonicalFilePath()).path() !=
        QFileInfo(home).canonicalFilePath()) {
        // With links resolved, the mount point must lie directly in the home folder. If
        // /home/u/drive is a link to /tmp/x, its resolved parent is /tmp and not /home/u, and the
        // mount is refused. Home is resolved too, so a home folder that is itself a link still
        // passes.
        installMaintenanceLogger().error()
                << "mountSftpDrive: the mount point leads out of the home folder";
        return ErrorCode::InternalError;
    }

    // On an early return the last shared pointer goes and deletes the process, which also takes it
    // off the controller's list of children. After a successful start, m_sftpMountProcesses keeps
    // it alive.
    QSharedPointer<QProcess> process(new QProcess(this));
    // Errors and normal output arrive on one channel, so the single readyRead handler below sees
    // both.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setProgram(m_sshfsProgram.isEmpty() ? kDefaultSshfsProgram : m_sshfsProgram);
    process->setArguments(mount.arguments);
    process->setProperty(kMountPointProperty, mount.mountPoint);
    // Has to come before start(): a child inherits its parent's signal mask, and stopAllSftpMounts
    // relies on terminate() being able to reach sshfs.
    OsSignalHandler::unblockTerminationSignalsInChild(*process);

    // A weak pointer: the process holds this connection, and a strong one
    // would keep it alive for ever.
    const QPointer<QProcess> weak(process.data());
    connect(process.data(), &QProcess::readyRead, this, [weak] {
        if (!weak)
            return;
        const QString text = QString::fromUtf8(weak->readAll());
        qDebug().noquote() << "sshfs:" << text;
    });

    process->start(QIODevice::ReadWrite);
    if (!process->waitForStarted(kSshfsStartWaitMs)) {
        qDebug() << "mountSftpDrive process not started";
        qDebug().noquote() << process->program() << mount.arguments.join(QLatin1Char(' '));
        return ErrorCode::ServerContainerMissingError;
    }
    // The line break marks the end of the password for a program reading one line. write() only
    // queues the bytes; they go out as the controller's event loop runs or during a later blocking
    // wait on the process.
    process->write((password + QLatin1Char('\n')).toUtf8());
    // Without this entry the process would be deleted, and with it killed, as soon as the method
    // returns; it is also how stopAllSftpMounts finds it.
    m_sftpMountProcesses.append(process);
    watchSftpMount(process, mount.mountPoint);
    return ErrorCode::NoError;
}

// sshfs prints nothing once the mount stands, so the mount table is watched
// for it; the folder is opened the first time it appears.
void InstallController::watchSftpMount(const QSharedPointer<QProcess> &process,
                                       const QString &mountPoint)
{
    // A child of the process, so the polling cannot outlive the program it watches.
    auto *timer = new QTimer(process.data());
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    const QPointer<QProcess> weak(process.data());
    // QElapsedTimer is not a QObject and has no parent to free it. The destroyed signal comes both
    // after deleteLater() and when the process takes its child timer along, so one connection
    // covers both ends.
    connect(timer, &QTimer::destroyed, this, [elapsed] { delete elapsed; });
    connect(timer, &QTimer::timeout, this, [this, timer, elapsed, weak, mountPoint] {
        // The watch ends without opening anything when the process is gone, has ended, or the
        // limit has passed. Passing the limit stops only the polling; sshfs itself is left
        // running.
        if (!weak || weak->state() == QProcess::NotRunning ||
            elapsed->elapsed() > kMountWatchLimitMs) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (!isMounted(mountPoint))
            return;
        // Stopped before the folder is opened, so a later tick cannot open it a second time.
        timer->stop();
        timer->deleteLater();
        const QUrl url = QUrl::fromLocalFile(mountPoint);
        if (m_urlOpener)
            m_urlOpener(url);
        else
            QDesktopServices::openUrl(url);
    });
    connect(process.data(), &QProcess::finished, this,
            [mountPoint](int exitCode, QProcess::ExitStatus status) {
                // On Unix, QProcess reports an end by an unhandled signal as a crash, so a process
                // ended by kill() in stopAllSftpMounts is logged as "(crashed)" as well.
                qDebug() << "sshfs for" << mountPoint << "ended with" << exitCode
                         << (status == QProcess::CrashExit ? "(crashed)" : "");
            });
    timer->start(kMountPollMs);
}

// Releases the mounts one after another and blocks while doing so. A stuck one can take about 35
// seconds: two fusermount3 runs of 10 s each and three waits of 5 s. The list is not emptied; a
// second call skips the processes that have ended.
void InstallController::stopAllSftpMounts()
{
    for (const QSharedPointer<QProcess> &process : std::as_const(m_sftpMountProcesses)) {
        if (!process || process->state() == QProcess::NotRunning)
            continue;
        const QString mountPoint = process->property(kMountPointProperty).toString();
        // The mount is released before the program is stopped, because ending sshfs by force first
        // could leave a folder whose every access fails.
        if (isMounted(mountPoint)) {
            // A folder still in use is detached lazily rather than left as a
            // dead mount when sshfs ends; sshfs then ends by itself.
            if (!runFusermount({ QStringLiteral("-u"), mountPoint }))
                runFusermount({ QStringLiteral("-u"), QStringLiteral("-z"), mountPoint });
            // If sshfs has not ended within the wait, control falls through to terminate() below,
            // so that path also serves folders that were mounted.
            if (process->waitForFinished(kSshfsExitWaitMs))
                continue;
        }
        // Not mounted (yet): nothing to release, the program is stopped.
        process->terminate();
        // terminate() asks and sshfs may still clean up; kill() cannot be ignored and is used only
        // when the first wait runs out.
        if (!process->waitForFinished(kSshfsExitWaitMs)) {
            process->kill();
            process->waitForFinished(kSshfsExitWaitMs);
        }
    }
}
