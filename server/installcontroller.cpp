/*
 * Installs, updates and registers service containers on a host reached over SSH. Each remote step
 * fills a script with variables, runs it through SshSession while a Collector gathers the output,
 * and lets InstallOutputRules turn output and run code into an ErrorCode. setupContainer fixes the
 * order of the steps: host checks, Docker, removal of the old container, build, run, configure and
 * start. The same ContainerConfig passes through the steps by reference and picks up what the
 * configure script prints. The entry points first scan the server for running containers, install
 * the wanted one if it is not among them, have configurators issue the administrator's profiles,
 * store the entry and announce the new clients by signal.
 */
#include "server/installcontroller.h"

#include "configs/configuratorbase.h"
#include "configs/dnssettings.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "core/logger.h"
#include "core/protocolconstants.h"
#include "core/protocolutils.h"
#include "server/cwginstaller.h"
#include "server/installerbase.h"
#include "server/installoutputrules.h"
#include "server/livepause.h"
#include "server/mtproxyinstaller.h"
#include "server/openvpninstaller.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/servicecheck.h"
#include "server/sftpinstaller.h"
#include "server/socks5installer.h"
#include "server/sshsession.h"
#include "server/telemtinstaller.h"
#include "server/torinstaller.h"
#include "server/tproxyinstaller.h"
#include "server/wireguardinstaller.h"
#include "server/xrayconfigurator.h"
#include "server/xrayinstaller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using corvane::InstallOutputRules::Output;
namespace Rules = corvane::InstallOutputRules;

namespace {

Logger &installControllerLogger()
{
    static Logger instance(QStringLiteral("InstallController"));
    return instance;
}

// Together with the pause below this bounds the wait for a busy package manager: 30 polls with
// 10000 ms after each make 300 seconds, plus the time the polls themselves take over SSH.
constexpr int kBusyPolls = 30;
constexpr std::chrono::milliseconds kBusyPollPause{ 10000 };
// Three attempts per file have at most two pauses between them, because no pause follows the last
// one.
constexpr int kKeyReadAttempts = 3;

// Counted as a plain, case-sensitive substring of standard output, so it has to match the prompt
// character for character; otherwise no answer is written.
const QString kDockerPrompt = QStringLiteral("Automatically restart Docker daemon?");

// The Xray container's data volume and the files on it that issued profiles
// depend on.
const QString kXrayDataDir = QStringLiteral("/opt/corvane/xray");
// The keys are paths inside the container. readXrayStateBeforeVolumeMigration saves all five or
// fails, and the restore writes each text back to the same path, so a file added here is carried
// across a rebuild without further changes.
const QString kXrayStateFiles[] = {
    corvane::protocols::xray::PrivateKeyPath,   corvane::protocols::xray::PublicKeyPath,
    corvane::protocols::xray::uuidPath,         corvane::protocols::xray::shortidPath,
    corvane::protocols::xray::serverConfigPath,
};
// One step's output: both streams into one text, each chunk followed by a
// line break, and each stream as it came. Callbacks run on the SSH worker
// while the caller waits; the caller reads after the run.
class Collector
{
public:
    // The callback keeps a plain pointer to this collector, so the collector must outlive the run
    // it is handed to. The chunks "ab" and "c" become "ab", "c" on separate lines in text, but the
    // unbroken "abc" in rawStdOut; look in the raw stream for whatever a chunk border may split.
    SshSession::OutputCallback stdOut()
    {
        return [this](const QString &chunk, libssh::Client &) {
            QMutexLocker lock(&m_mutex);
            m_output.text += chunk + QLatin1Char('\n');
            m_output.rawStdOut += chunk;
            return ErrorCode::NoError;
        };
    }
    SshSession::OutputCallback stdErr()
    {
        return [this](const QString &chunk, libssh::Client &) {
            QMutexLocker lock(&m_mutex);
            m_output.text += chunk + QLatin1Char('\n');
            m_output.rawStdErr += chunk;
            return ErrorCode::NoError;
        };
    }
    // Answers Docker's restart question each time it appears. Looked for in
    // the raw stream, so a question split between two chunks is still seen.
    SshSession::OutputCallback stdOutAnsweringDockerPrompt()
    {
        return [this](const QString &chunk, libssh::Client &client) {
            int asked = 0;
            {
                QMutexLocker lock(&m_mutex);
                m_output.text += chunk + QLatin1Char('\n');
                m_output.rawStdOut += chunk;
                // Counts over the whole stream received so far and not over the chunk. After the
                // first question the count is 1 and the answered number 0, so it replies; the next
                // chunk without a question still counts 1, which is not above the stored 1, and
                // nothing is written.
                asked = int(m_output.rawStdOut.count(kDockerPrompt));
                if (asked <= m_promptsAnswered)
                    return ErrorCode::NoError;
                m_promptsAnswered = asked;
            }
            // Written after the inner block has released the mutex, so a slow network write does
            // not hold up another callback or a reader of the output.
            return client.writeResponse(QStringLiteral("yes"));
        };
    }
    // Hands out a copy taken under the lock, so the caller can go on using it independently of the
    // collector.
    Output output()
    {
        QMutexLocker lock(&m_mutex);
        return m_output;
    }

private:
    QMutex m_mutex;
    Output m_output;
    int m_promptsAnswered = 0;
};

// Host-wide scripts pass DockerContainer::None here and container scripts pass their own
// container. The result also fills $CONTAINER_NAME in the commands written out in this code, so
// those must go through filled() before they are sent.
corvane::ScriptVars baseVars(const ServerCredentials &credentials, DockerContainer container)
{
    return corvane::genBaseVars(credentials, container, QString(), QString());
}

// For the steps whose scripts depend on the configured protocol: build, run, configure and start.
// The config must therefore have its final port and protocol values before the build begins.
corvane::ScriptVars baseAndProtocolVars(const ServerCredentials &credentials,
                                        DockerContainer container, const ContainerConfig &config)
{
    return baseVars(credentials, container) +
            corvane::genProtocolVarsForContainer(container, config);
}

// Every value reaches the shell checked per field or quoted (ScriptSplicing):
// a configured value never changes what a command does.
QString filled(const QString &script, const corvane::ScriptVars &vars, ErrorCode &error)
{
    // Reset first, so a code left from an earlier call cannot be mistaken for this one's. A text
    // is returned on failure too; callers must test error before sending anything.
    error = ErrorCode::NoError;
    const QString text = corvane::ScriptSplicing::fillScript(script, vars, error);
    if (error != ErrorCode::NoError)
        installControllerLogger().warning() << "a script value was refused; nothing sent";
    return text;
}

// An entry lacking one of these cannot be logged in to, so installContainer refuses it before
// opening a session. Port 0 counts as not set.
bool credentialsComplete(const ServerCredentials &credentials)
{
    return !credentials.hostName.isEmpty() && !credentials.userName.isEmpty() &&
            !credentials.secretData.isEmpty() && credentials.port >= 1;
}

// Read from the settings at each call, so a profile is issued with the DNS servers chosen at that
// moment.
corvane::DnsSettings dnsSettingsOf(const SecureAppSettingsRepository *settings)
{
    return corvane::DnsSettings{ settings->primaryDns(), settings->secondaryDns() };
}

} // namespace

// Both repositories are kept as plain pointers and are not owned; they have to outlive the
// controller.
InstallController::InstallController(SecureServersRepository *serversRepository,
                                     SecureAppSettingsRepository *appSettingsRepository,
                                     QObject *parent)
    : QObject(parent), m_serversRepository(serversRepository),
      m_appSettingsRepository(appSettingsRepository)
{
}

InstallController::~InstallController()
{
    stopAllSftpMounts();
}

// Only raises a flag, which the poll in isServerDpkgBusy reads before each question to the server.
// A script or pause already under way is not interrupted, so with the usual pause the cancellation
// may show only about ten seconds later.
void InstallController::cancelInstallation()
{
    m_cancelRequested = true;
}

// An empty function brings back the real pause, since isServerDpkgBusy falls back to livePause
// when none is set.
void InstallController::setPollSleeperForTesting(PollSleeper sleeper)
{
    m_pollSleeper = std::move(sleeper);
}

// Applies to the pause between attempts at reading an Xray state file, not to the poll of the
// package manager.
void InstallController::setRetryPauseForTesting(std::chrono::milliseconds pause)
{
    m_retryPause = pause;
}

QString InstallController::adminClientName()
{
    return QStringLiteral("Admin [%1]").arg(QSysInfo::prettyProductName());
}

// The returned pointer owns the strategy even when it also has the controller as its Qt parent.
// Deleting it first detaches it from the parent, so it must be dropped before the controller goes;
// otherwise both would delete it.
std::unique_ptr<InstallerBase> InstallController::createInstaller(DockerContainer container)
{
    // A strategy made on another thread (status queries run on the pool)
    // cannot have the controller as its parent.
    QObject *parent = QThread::currentThread() == thread() ? this : nullptr;
    // A factory set by a test replaces the whole choice below, including the base fallback, and
    // gets the same parent, which is null on a foreign thread.
    if (m_installerFactory)
        return m_installerFactory(container, parent);
    // One line per container with a strategy of its own; the others get the
    // base, which reads nothing back.
    switch (container) {
    case DockerContainer::Cwg:
        return std::make_unique<CwgInstaller>(parent);
    case DockerContainer::Cwg2:
        return std::make_unique<CwgInstaller>(parent);
    case DockerContainer::WireGuard:
        return std::make_unique<WireguardInstaller>(parent);
    case DockerContainer::OpenVpn:
        return std::make_unique<OpenVpnInstaller>(parent);
    case DockerContainer::Xray:
        return std::make_unique<XrayInstaller>(parent);
    case DockerContainer::SSXray:
        return std::make_unique<XrayInstaller>(parent);
    case DockerContainer::TorWebSite:
        return std::make_unique<TorInstaller>(parent);
    case DockerContainer::Sftp:
        return std::make_unique<SftpInstaller>(parent);
    case DockerContainer::Socks5Proxy:
        return std::make_unique<Socks5Installer>(parent);
    case DockerContainer::MtProxy:
        return std::make_unique<MtProxyInstaller>(parent);
    case DockerContainer::Telemt:
        return std::make_unique<TelemtInstaller>(parent);
    case DockerContainer::TProxy:
        return std::make_unique<TProxyInstaller>(parent);
    default:
        break;
    }
    // Containers without a case still get a working object, so callers can use the result without
    // testing it for null.
    return std::make_unique<InstallerBase>(parent);
}

void InstallController::setInstallerFactoryForTesting(InstallerFactory factory)
{
    m_installerFactory = std::move(factory);
}

// The defaults come from the container's strategy; nothing is asked of the server here.
ContainerConfig InstallController::generateConfig(DockerContainer container, int port,
                                                  corvane::TransportProto transportProto)
{
    return createInstaller(container)->generateConfig(container, port, transportProto);
}

// ---------------------------------------------------------------------------
// Host checks

ErrorCode InstallController::isUserInSudo(const ServerCredentials &credentials,
                                          SshSession &sshSession)
{
    // Runs first in setupContainer because the later steps call sudo. The user name goes to the
    // rules along with the output, since the verdict is about this very user.
    ErrorCode error;
    const QString script = filled(corvane::scriptData(corvane::SharedScriptType::CheckUserInSudo),
                                  baseVars(credentials, DockerContainer::None), error);
    if (error != ErrorCode::NoError)
        return error;
    Collector collector;
    const ErrorCode run =
            sshSession.runScript(credentials, script, collector.stdOut(), collector.stdErr());
    return Rules::sudoCheckResult(collector.output(), credentials.userName, run);
}

ErrorCode InstallController::isServerDpkgBusy(const ServerCredentials &credentials,
                                              SshSession &sshSession)
{
    // Clears a request left from an earlier attempt, which would otherwise end this one at its
    // first poll. For the same reason a cancellation counts only from this point on.
    m_cancelRequested = false;

    ErrorCode error;
    const QString script = filled(corvane::scriptData(corvane::SharedScriptType::CheckServerIsBusy),
                                  baseVars(credentials, DockerContainer::None), error);
    if (error != ErrorCode::NoError)
        return error;

    const PollSleeper sleeper = m_pollSleeper ? m_pollSleeper : PollSleeper(&corvane::livePause);

    // Captures by reference the locals of this function, and the session, while it runs on a pool
    // thread. That holds because the function does not return before the future has finished;
    // returning earlier would leave the lambda with dead references.
    auto poll = [&]() -> ErrorCode {
        for (int busyPolls = 0;;) {
            // Checked at the head of each round, so a request made during the pause ends the wait
            // without another script being sent.
            if (m_cancelRequested)
                return ErrorCode::ServerCancelInstallation;
            Collector collector;
            const ErrorCode run = sshSession.runScript(credentials, script, collector.stdOut(),
                                                       collector.stdErr());
            // A poll that could not ask the server knows nothing about the
            // lock: the failure is the answer, not "not busy".
            if (run != ErrorCode::NoError)
                return run;
            switch (Rules::busyPollResult(collector.output())) {
            case Rules::BusyPoll::NoPackageManager:
                return ErrorCode::ServerPacketManagerError;
            case Rules::BusyPoll::Free:
                return ErrorCode::NoError;
            case Rules::BusyPoll::Busy:
                break;
            }
            // Emitted on the pool thread. A receiver living in another thread gets it through its
            // event queue when the connection is automatic; a direct connection would run the slot
            // on the pool.
            emit serverIsBusy(true);
            sleeper(kBusyPollPause);
            // Counts only busy answers, after their pause. The counter reaches 30 after the
            // thirtieth busy answer, and the wait then ends with the same error as a missing
            // package manager.
            if (++busyPolls >= kBusyPolls)
                return ErrorCode::ServerPacketManagerError;
        }
    };

    // The poll runs on the pool while a local event loop keeps this thread handling events, which
    // lets cancelInstallation be called from here during the wait. Other slots of the thread may
    // run as well, so callers must expect re-entry. The signal is connected before the future is
    // set, so that its end is not missed.
    QFutureWatcher<ErrorCode> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<ErrorCode>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), poll));
    // The watcher reports through this thread's queue, so an end before the
    // loop runs is still seen.
    loop.exec();
    // Sent after each finished poll, whether free, failed or cancelled, and also when the server
    // was never busy, so a receiver can reset its display without knowing the result.
    emit serverIsBusy(false);
    return watcher.future().result();
}

ErrorCode InstallController::installDockerWorker(const ServerCredentials &credentials,
                                                 DockerContainer container, SshSession &sshSession)
{
    ErrorCode error;
    const QString script = filled(corvane::scriptData(corvane::SharedScriptType::InstallDocker),
                                  baseVars(credentials, DockerContainer::None), error);
    if (error != ErrorCode::NoError)
        return error;

    Collector collector;
    const ErrorCode run = sshSession.runScript(
            credentials, script, collector.stdOutAnsweringDockerPrompt(), collector.stdErr());
    // Copied before the extra conntrack step, whose text goes into a collector of its own. The
    // verdict at the end thus rests on the Docker script's output alone.
    const Output output = collector.output();
    qDebug().noquote() << "InstallController::installDockerWorker" << output.text;

    // These three proxies get one more host script. It is a best effort: a refused script or a
    // failed run neither stops the installation nor changes the returned code.
    if (container == DockerContainer::MtProxy || container == DockerContainer::Telemt ||
        container == DockerContainer::TProxy) {
        const QString conntrack =
                filled(corvane::scriptData(corvane::SharedScriptType::InstallConntrack),
                       baseVars(credentials, DockerContainer::None), error);
        if (error == ErrorCode::NoError) {
            Collector conntrackOutput;
            sshSession.runScript(credentials, conntrack, conntrackOutput.stdOut(),
                                 conntrackOutput.stdErr());
            qDebug().noquote() << "InstallController::installDockerWorker install_conntrack:"
                               << conntrackOutput.output().text;
        }
    }

    return Rules::dockerInstallResult(output, container, run);
}

ErrorCode InstallController::isServerPortBusy(const ServerCredentials &credentials,
                                              DockerContainer container,
                                              const ContainerConfig &config, SshSession &sshSession)
{
    // The rules decide which commands a container needs for its ports. With no command there is
    // nothing to check, and the server is not contacted.
    const QStringList commands = Rules::portCheckCommands(container, config);
    if (commands.isEmpty())
        return ErrorCode::NoError;

    const corvane::ScriptVars vars = baseVars(credentials, container);
    // One collector serves all the commands, so output from one of them is enough to report a port
    // as taken. Silence means free: a check command must print nothing when it finds no user of
    // the port.
    Collector collector;
    for (const QString &command : commands) {
        ErrorCode error;
        const QString script = filled(command, vars, error);
        if (error != ErrorCode::NoError)
            return error;
        const ErrorCode run =
                sshSession.runScript(credentials, script, collector.stdOut(), collector.stdErr());
        // A check that could not run says nothing about the port, so its error is returned and not
        // read as free.
        if (run != ErrorCode::NoError)
            return run;
    }
    return collector.output().isEmpty() ? ErrorCode::NoError
                                        : ErrorCode::ServerPortAlreadyAllocatedError;
}

ErrorCode InstallController::prepareHostWorker(const ServerCredentials &credentials,
                                               DockerContainer container, SshSession &sshSession)
{
    ErrorCode error;
    const QString script = filled(corvane::scriptData(corvane::SharedScriptType::PrepareHost),
                                  baseVars(credentials, container), error);
    if (error != ErrorCode::NoError)
        return error;
    // No output is collected, so only the code of the run itself decides; what the script prints
    // has no influence on the result.
    return sshSession.runScript(credentials, script, {}, {});
}

ErrorCode InstallController::setupServerFirewall(const ServerCredentials &credentials,
                                                 SshSession &sshSession)
{
    // Returns its result like the other steps, but startContainerSteps ignores it, so a server
    // that refuses these settings still gets its container.
    ErrorCode error;
    const QString script = filled(corvane::scriptData(corvane::SharedScriptType::SetupHostFirewall),
                                  baseVars(credentials, DockerContainer::None), error);
    if (error != ErrorCode::NoError)
        return error;
    return sshSession.runScript(credentials, script, {}, {});
}

// ---------------------------------------------------------------------------
// Container steps

ErrorCode InstallController::buildContainerWorker(const ServerCredentials &credentials,
                                                  DockerContainer container,
                                                  const ContainerConfig &config,
                                                  SshSession &sshSession)
{
    // The container's name is also its folder on the host. The path built from it has to agree
    // with the place where the build script looks for the Dockerfile.
    const QString dockerName = corvane::ContainerUtils::containerToString(container);
    const QString dockerfilePath = QStringLiteral("/opt/corvane/%1/Dockerfile").arg(dockerName);

    // A missing file is no error: the exit status is not read.
    ErrorCode result = sshSession.runScript(
            credentials, QStringLiteral("sudo rm %1").arg(dockerfilePath), {}, {});
    if (result != ErrorCode::NoError)
        return result;

    // Uploaded as it stands in the resources, without filling in variables. Values that depend on
    // the installation can enter only through the build script, which is filled below.
    const QByteArray dockerfile =
            corvane::scriptData(corvane::ProtocolScriptType::Dockerfile, container).toUtf8();
    result = sshSession.uploadFileToHost(credentials, dockerfile, dockerfilePath,
                                         libssh::ScpOverwriteExisting);
    if (result != ErrorCode::NoError)
        return result;

    ErrorCode error;
    const QString script = filled(corvane::scriptData(corvane::SharedScriptType::BuildContainer),
                                  baseAndProtocolVars(credentials, container, config), error);
    if (error != ErrorCode::NoError)
        return error;
    Collector collector;
    const ErrorCode run =
            sshSession.runScript(credentials, script, collector.stdOut(), collector.stdErr());
    // The run code tells only how the SSH run went; the rules read the output as well to see
    // whether the build itself succeeded.
    return Rules::buildResult(collector.output(), run);
}

ErrorCode InstallController::runContainerWorker(const ServerCredentials &credentials,
                                                DockerContainer container,
                                                const ContainerConfig &config,
                                                SshSession &sshSession)
{
    // Needs the image made by buildContainerWorker and a free container name, which is why
    // setupContainer removes the old container first.
    ErrorCode error;
    const QString script =
            filled(corvane::scriptData(corvane::ProtocolScriptType::RunContainer, container),
                   baseAndProtocolVars(credentials, container, config), error);
    if (error != ErrorCode::NoError)
        return error;
    // Docker's complaints about ports and images come on standard error, so
    // it is read too.
    Collector collector;
    const ErrorCode run =
            sshSession.runScript(credentials, script, collector.stdOut(), collector.stdErr());
    // The expected steps are taken from the filled script that was just sent, so the check follows
    // the script when its steps change and needs no separate list.
    const ErrorCode verdict =
            Rules::runStepsResult(collector.output(), Rules::runSteps(script), run);
    if (verdict != ErrorCode::NoError)
        return verdict;
    // A container may be created and stop again at once, so an accepted run is followed by a look
    // at whether it stays up.
    return waitUntilRunning(credentials, container, sshSession);
}

ErrorCode InstallController::waitUntilRunning(const ServerCredentials &credentials,
                                              DockerContainer container, SshSession &sshSession)
{
    // There is no loop here: one command goes to the server and its output gives the verdict, so
    // waiting, if there is some, is part of that command. Used after the run and again after the
    // start script, since either can leave the container stopped.
    Collector collector;
    const ErrorCode run = sshSession.runScript(
            credentials,
            Rules::runningCheckCommand(corvane::ContainerUtils::containerToString(container)),
            collector.stdOut(), collector.stdErr());
    return Rules::runningCheckResult(collector.output(), run);
}

ErrorCode InstallController::configureContainerWorker(const ServerCredentials &credentials,
                                                      DockerContainer container,
                                                      ContainerConfig &config,
                                                      SshSession &sshSession)
{
    // The end check is joined with a line break, because a script without a final newline would
    // otherwise run together with it. Both are filled in one pass, so the check sees the same
    // values as the script it judges.
    ErrorCode error;
    // The check that the service's files were written comes last: a script
    // that stopped half-way never prints its marker.
    const QString script =
            filled(corvane::scriptData(corvane::ProtocolScriptType::ConfigureContainer, container) +
                           QLatin1Char('\n') + Rules::configureEndCheck(container),
                   baseAndProtocolVars(credentials, container, config), error);
    if (error != ErrorCode::NoError)
        return error;

    Collector collector;
    const ErrorCode run = sshSession.runContainerScript(credentials, container, script,
                                                        collector.stdOut(), collector.stdErr());
    // A failed run is returned before the output is judged or the config touched, so config
    // changes only after a complete configure step.
    if (run != ErrorCode::NoError)
        return run;

    const Output output = collector.output();
    const ErrorCode verdict = Rules::configureResult(output, container);
    if (verdict == ErrorCode::ServerContainerMissingError) {
        // The daemon's answer may quote the script's output, which carries
        // proxy secrets: its length says enough.
        qDebug() << "configureContainerWorker: Docker daemon reports container missing/stopped, "
                    "output of"
                 << output.text.size() << "characters";
        return verdict;
    }
    if (verdict != ErrorCode::NoError)
        return verdict;

    // Must come before the snapshots below, which save this config: taken earlier, they would lack
    // the secret and the links just read from the output.
    updateContainerConfigAfterInstallation(container, config, output.printed());
    // The proxies keep the saved settings beside their files; a failed upload
    // is only logged by the installer.
    if (container == DockerContainer::MtProxy)
        MtProxyInstaller::uploadClientSettingsSnapshot(sshSession, credentials, container, config);
    else if (container == DockerContainer::Telemt)
        TelemtInstaller::uploadClientSettingsSnapshot(sshSession, credentials, container, config);
    else if (container == DockerContainer::TProxy)
        TProxyInstaller::uploadClientSettingsSnapshot(sshSession, credentials, container, config);
    return ErrorCode::NoError;
}

void InstallController::updateContainerConfigAfterInstallation(DockerContainer container,
                                                               ContainerConfig &config,
                                                               const QString &output)
{
    // The messaging service's short-link host, as the configure scripts print it.
    static const QString linkHost = QRegularExpression::escape(QStringLiteral("t.me"));
    // Matches a line such as "[*] Secret:" followed by spaces and 32 hexadecimal digits in either
    // case, and captures only the digits. The patterns are static, so each is compiled once and
    // then shared by all calls.
    static const QRegularExpression secret(
            QStringLiteral("\\[\\*\\]\\s+Secret:\\s+([0-9a-fA-F]{32})"),
            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tgProxyLink(
            QStringLiteral("\\[\\*\\]\\s+tg://\\s+link:\\s+(tg://proxy\\?[^\\s]+)"));
    // Both %1 markers take the escaped host, so its dot matches only a dot. The capture starts at
    // "https" and runs to the next white space, leaving out the label in front.
    static const QRegularExpression webProxyLink(
            QStringLiteral("\\[\\*\\]\\s+%1\\s+link:\\s+(https://%1/proxy\\?[^\\s]+)")
                    .arg(linkHost));
    static const QRegularExpression tgWebProxyLink(
            QStringLiteral("\\[\\*\\]\\s+tg://\\s+link:\\s+(tg://webproxy\\?[^\\s]+)"));
    static const QRegularExpression webWebProxyLink(
            QStringLiteral("\\[\\*\\]\\s+%1\\s+link:\\s+(https://%1/webproxy\\?[^\\s]+)")
                    .arg(linkHost));
    static const QRegularExpression hostname(QStringLiteral("\\[\\*\\]\\s+Hostname:\\s+(\\S+)"));

    // Writes the first capture when the pattern matches; else keeps field.
    const auto take = [&output](const QRegularExpression &pattern, QString &field) {
        const QRegularExpressionMatch match = pattern.match(output);
        if (match.hasMatch())
            field = match.captured(1);
    };

    switch (container) {
    case DockerContainer::TorWebSite:
        if (corvane::TorProtocolConfig *tor = config.getTorProtocolConfig()) {
            qDebug() << "corvane-tor onions, output of" << output.size() << "characters";
            // The whole output is the value here: "abc.onion" and a line break become "abc.onion".
            // The configure script must print nothing else, since further lines would be joined
            // onto the address.
            QString site = output;
            tor->serverConfig.site = site.remove(QLatin1Char('\n'));
        }
        break;
    case DockerContainer::MtProxy:
        if (corvane::MtProxyProtocolConfig *mtProxy = config.getMtProxyProtocolConfig()) {
            qDebug() << "corvane mtproxy, output of" << output.size() << "characters";
            take(secret, mtProxy->secret);
            take(tgProxyLink, mtProxy->tgLink);
            take(webProxyLink, mtProxy->tmeLink);
        }
        break;
    case DockerContainer::Telemt:
        if (corvane::TelemtProtocolConfig *telemt = config.getTelemtProtocolConfig()) {
            qDebug() << "corvane-telemt configure stdout of" << output.size() << "characters";
            take(secret, telemt->secret);
            take(tgProxyLink, telemt->tgLink);
            take(webProxyLink, telemt->tmeLink);
        }
        break;
    case DockerContainer::TProxy:
        // Takes the webproxy patterns where the two proxies above take the plain ones; the secret
        // has the same form for all three.
        if (corvane::TProxyProtocolConfig *tProxy = config.getTProxyProtocolConfig()) {
            take(secret, tProxy->secret);
            take(tgWebProxyLink, tProxy->tgLink);
            take(webWebProxyLink, tProxy->tmeLink);
            // A host name the user gave wins over the one the script found.
            if (tProxy->hostname.isEmpty())
                take(hostname, tProxy->hostname);
        }
        break;
    default:
        break;
    }
}

ErrorCode InstallController::startupContainerWorker(const ServerCredentials &credentials,
                                                    DockerContainer container,
                                                    const ContainerConfig &config,
                                                    SshSession &sshSession)
{
    // A container without a start script is done once it runs and is configured. It returns here
    // as a success, without the service check at the end.
    const QString startScript =
            corvane::scriptData(corvane::ProtocolScriptType::ContainerStartup, container);
    if (startScript.isEmpty())
        return ErrorCode::NoError;

    const corvane::ScriptVars vars = baseAndProtocolVars(credentials, container, config);
    ErrorCode error;
    const QString script = filled(startScript, vars, error);
    if (error != ErrorCode::NoError)
        return error;
    // The filled script replaces an earlier one, so a container that is set up again starts with
    // the present values and not with those of the last run.
    ErrorCode result = sshSession.uploadTextFileToContainer(container, credentials, script,
                                                            QStringLiteral("/opt/corvane/start.sh"),
                                                            libssh::ScpOverwriteExisting);
    if (result != ErrorCode::NoError)
        return result;

    // The script's output is kept for the check's verdict, cut at 64 KiB:
    // what comes after is read and dropped, so a talkative service neither
    // fills the disk nor blocks on its output. dd writes each byte as it
    // comes (head would hold them in its buffer).
    const QString start =
            filled(QStringLiteral("sudo docker exec -d $CONTAINER_NAME sh -c \"chmod a+x "
                                  "/opt/corvane/start.sh && /opt/corvane/start.sh 2>&1 | { dd bs=1 "
                                  "count=65536 2>/dev/null; cat >/dev/null; } >%1\" && echo "
                                  "corvane_started=ok")
                           .arg(QLatin1String(corvane::ServiceCheck::startLogPath)),
                   vars, error);
    if (error != ErrorCode::NoError)
        return error;
    Collector collector;
    result = sshSession.runScript(credentials, start, collector.stdOut(), collector.stdErr());
    if (result != ErrorCode::NoError)
        return result;
    // The SSH run can succeed while docker exec fails, which shows as a missing marker. The rules
    // are asked first for a more exact complaint of the daemon; if they find none, the fixed code
    // makes sure that a missing marker never counts as success.
    if (!collector.output().contains(QStringLiteral("corvane_started=ok"))) {
        const ErrorCode daemon = Rules::runResult(collector.output(), ErrorCode::NoError);
        return daemon != ErrorCode::NoError ? daemon : ErrorCode::ServerContainerNotRunning;
    }
    // A start script that kills the container's first process takes the
    // container down with it.
    result = waitUntilRunning(credentials, container, sshSession);
    if (result != ErrorCode::NoError)
        return result;
    // Docker took the start: only the service itself can say it runs.
    QString detail;
    result = corvane::ServiceCheck::waitUntilServing(sshSession, credentials, container,
                                                     corvane::ServiceCheck::Start::Exec, &detail);
    // The text is stored for lastFailureDetail with this code only; other results leave the stored
    // text as it was.
    if (result == ErrorCode::ServerServiceNotStarted)
        setFailureDetail(detail);
    return result;
}

// The list is emptied at the start of installServer and of the installContainer that takes a
// server id, so skippedContainers describes the latest of those calls and should be read before
// the next one.
void InstallController::skipContainer(DockerContainer container, ErrorCode reason)
{
    installControllerLogger().warning()
            << "left out the container" << corvane::ContainerUtils::containerToString(container)
            << "found on the server:" << int(reason);
    m_skippedContainers.append({ container, reason });
}

QList<InstallController::SkippedContainer> InstallController::skippedContainers() const
{
    return m_skippedContainers;
}

// The lock lets the detail be written on one thread while another asks for it; the reader gets a
// copy.
void InstallController::setFailureDetail(const QString &detail)
{
    QMutexLocker lock(&m_failureDetailMutex);
    m_failureDetail = detail;
}

QString InstallController::lastFailureDetail() const
{
    QMutexLocker lock(&m_failureDetailMutex);
    return m_failureDetail;
}

// ---------------------------------------------------------------------------
// The pipeline

ErrorCode InstallController::setupContainer(const ServerCredentials &credentials,
                                            DockerContainer container, ContainerConfig &config,
                                            bool isUpdate, bool acceptXrayKeyLoss)
{
    // One session serves all steps. The order matters: sudo is needed by what follows, the package
    // manager must be free before Docker is installed, and Docker must be there before a container
    // is touched. A late step may fail after config was already changed, so callers should keep
    // config only on NoError.
    SshSession sshSession;

    ErrorCode result = isUserInSudo(credentials, sshSession);
    if (result != ErrorCode::NoError)
        return result;
    result = isServerDpkgBusy(credentials, sshSession);
    if (result != ErrorCode::NoError)
        return result;
    result = installDockerWorker(credentials, container, sshSession);
    if (result != ErrorCode::NoError)
        return result;
    // During an update the old container is still running and holds its own port, so the check
    // would report the very service that is about to be replaced.
    if (!isUpdate) {
        result = isServerPortBusy(credentials, container, config, sshSession);
        if (result != ErrorCode::NoError)
            return result;
    }
    result = prepareHostWorker(credentials, container, sshSession);
    if (result != ErrorCode::NoError)
        return result;

    XrayState xrayState;
    // Has to happen before the removal, because files that live only inside the old container
    // vanish with it. For a fresh installation, or when the loss was accepted, the state stays
    // empty and the later restore does nothing.
    if (isUpdate && !acceptXrayKeyLoss) {
        result = readXrayStateBeforeVolumeMigration(credentials, container, sshSession, xrayState);
        if (result != ErrorCode::NoError)
            return result;
    }

    // A fresh installation starts without the volume of an earlier one; an
    // update keeps it.
    const bool removeDataVolume = !isUpdate &&
            (container == DockerContainer::Xray || container == DockerContainer::MtProxy ||
             container == DockerContainer::Telemt || container == DockerContainer::TProxy);
    ErrorCode error;
    const QString removeScript = Rules::buildRemoveContainerScript(baseVars(credentials, container),
                                                                   removeDataVolume, error);
    if (error != ErrorCode::NoError)
        return error;
    Collector removal;
    const ErrorCode removed =
            sshSession.runScript(credentials, removeScript, removal.stdOut(), removal.stdErr());
    qDebug() << "InstallController::setupContainer removeContainer finished";
    // Checked before the plain run error, so that whenever the volume was to go, a failed run is
    // reported as a volume that may still be there. Building on it would mix old keys or settings
    // into an installation meant to be new.
    if (removeDataVolume &&
        (removed != ErrorCode::NoError ||
         Rules::dataVolumeSurvivedRemoval(removal.output().matchable())))
        return ErrorCode::ServerDataVolumeNotRemoved;
    if (removed != ErrorCode::NoError)
        return removed;
    // An old container left in place would make the new one's run fail on
    // its name, or keep running the old settings.
    if (!Rules::containerRemoved(removal.output()))
        return ErrorCode::ServerContainerNotRemoved;

    // Nothing has been started yet at this point, so a failed build returns without the clean-up
    // that follows the next step.
    qDebug() << "buildContainerWorker start";
    result = buildContainerWorker(credentials, container, config, sshSession);
    if (result != ErrorCode::NoError)
        return result;
    // The steps from the first run on sit in one function, so that a single check here covers a
    // failure in each of them. The clean-up does not touch result: the caller sees the error that
    // stopped the installation.
    result = startContainerSteps(credentials, container, config, sshSession, xrayState);
    // A container this installation started and could not finish goes, so
    // that the next attempt does not find it running and take it for a
    // working one. An update's failure is undone by its caller.
    if (result != ErrorCode::NoError && !isUpdate)
        removeUnfinishedContainer(credentials, container, sshSession);
    return result;
}

ErrorCode InstallController::startContainerSteps(const ServerCredentials &credentials,
                                                 DockerContainer container, ContainerConfig &config,
                                                 SshSession &sshSession, const XrayState &xrayState)
{
    // The container must run before files can be copied into it. The saved Xray files go in before
    // the configure script and the server config, so both find the old keys in place; restoring
    // them later would overwrite what those steps wrote.
    ErrorCode result = runContainerWorker(credentials, container, config, sshSession);
    if (result != ErrorCode::NoError)
        return result;
    result = restoreXrayStateIntoDataVolume(credentials, container, sshSession, xrayState);
    if (result != ErrorCode::NoError)
        return result;
    result = configureContainerWorker(credentials, container, config, sshSession);
    if (result != ErrorCode::NoError)
        return result;

    if (container == DockerContainer::Xray || container == DockerContainer::SSXray) {
        // Comes after the configure script and before the start script. A failure here ends the
        // steps, so the service is not started on a config that was not written.
        result = writeXrayServerConfig(credentials, container, config, sshSession);
        if (result != ErrorCode::NoError)
            return result;
    }

    // Forwarding and kernel settings help but are not required.
    setupServerFirewall(credentials, sshSession);
    return startupContainerWorker(credentials, container, config, sshSession);
}

void InstallController::removeUnfinishedContainer(const ServerCredentials &credentials,
                                                  DockerContainer container, SshSession &sshSession)
{
    // Asks for removal without the data volume. For the containers whose volume matters, the next
    // fresh installation removes it itself. Failure is only logged, because the caller already has
    // the error to report.
    ErrorCode error;
    const QString script =
            Rules::buildRemoveContainerScript(baseVars(credentials, container), false, error);
    if (error != ErrorCode::NoError)
        return;
    Collector removal;
    const ErrorCode removed =
            sshSession.runScript(credentials, script, removal.stdOut(), removal.stdErr());
    if (removed != ErrorCode::NoError || !Rules::containerRemoved(removal.output()))
        installControllerLogger().warning()
                << "the unfinished container"
                << corvane::ContainerUtils::containerToString(container) << "could not be removed";
}

ErrorCode InstallController::installContainer(const ServerCredentials &credentials,
                                              DockerContainer container, int port,
                                              corvane::TransportProto transportProto,
                                              ContainerConfig &config)
{
    // Replaces whatever the caller's config held with fresh defaults for this port and transport.
    config = generateConfig(container, port, transportProto);

    if (container == DockerContainer::TProxy) {
        corvane::TProxyProtocolConfig *tProxy = config.getTProxyProtocolConfig();
        if (tProxy) {
            if (!m_tProxyHostNameHint.isEmpty())
                tProxy->hostname = m_tProxyHostNameHint;
            if (!m_tProxyAcmeEmailHint.isEmpty())
                tProxy->acmeEmail = m_tProxyAcmeEmailHint;
        }
        // The hints serve one installation and are dropped whatever its outcome, so a later one
        // cannot inherit a foreign host name. A retry has to call setTProxyInstallHints again.
        m_tProxyHostNameHint.clear();
        m_tProxyAcmeEmailHint.clear();
        // Both values are required; without them the call ends before the server is contacted.
        if (!tProxy || tProxy->hostname.isEmpty() || tProxy->acmeEmail.isEmpty())
            return ErrorCode::InternalError;
    }

    // The first flag marks a fresh installation, so ports are checked and an old volume may go.
    // The second is read for updates only and has no effect here.
    return setupContainer(credentials, container, config, false, false);
}

ErrorCode InstallController::installServer(const ServerCredentials &credentials,
                                           DockerContainer container, int port,
                                           corvane::TransportProto transportProto,
                                           bool &wasContainerInstalled)
{
    // NoError with this still false means that the container was already running and has only been
    // taken into the new entry. It turns true as soon as the installation succeeded and stays so
    // if a later step fails.
    wasContainerInstalled = false;
    m_skippedContainers.clear();
    SshSession sshSession;

    QMap<DockerContainer, ContainerConfig> found;
    ErrorCode result = getAlreadyInstalledContainers(credentials, found, sshSession);
    if (result != ErrorCode::NoError)
        return result;

    if (!found.contains(container)) {
        ContainerConfig config;
        result = installContainer(credentials, container, port, transportProto, config);
        if (result != ErrorCode::NoError)
            return result;
        found.insert(container, config);
        wasContainerInstalled = true;
    }

    // Collected apart from the scan so that a broken container can be left out. If WireGuard is
    // found beside a requested Xray and its profile fails, the entry gets Xray alone; if Xray's
    // own profile fails, no entry is stored.
    QMap<DockerContainer, ContainerConfig> prepared;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        ContainerConfig config = it.value();
        // A container this platform cannot use skips the profile but still joins the entry,
        // because it does exist on the server.
        if (corvane::ContainerUtils::isSupportedByCurrentPlatform(it.key())) {
            result = prepareContainerConfig(it.key(), credentials, config, sshSession);
            // Another container that is broken does not stop this one: it
            // is left out and named.
            if (result != ErrorCode::NoError && it.key() != container) {
                skipContainer(it.key(), result);
                continue;
            }
            if (result != ErrorCode::NoError)
                return result;
        }
        prepared.insert(it.key(), config);
    }

    corvane::SelfHostedAdminServerConfig server;
    server.hostName = credentials.hostName;
    server.userName = credentials.userName;
    server.password = credentials.secretData;
    server.port = credentials.port;
    server.description = m_serversRepository->nextAvailableServerName();
    server.containers = prepared;
    server.defaultContainer = container;
    // The host name steps in when the repository offers no free name, so the entry is not left
    // with an empty name for that reason.
    server.name = server.description.isEmpty() ? server.hostName : server.description;

    const auto added = m_serversRepository->addServer(
            QString(), server.toJson(), serverConfigUtils::ConfigType::SelfHostedAdmin);
    if (added.error != ErrorCode::NoError)
        return added.error;
    const QString &serverId = added.id;

    // The signals carry the id that addServer gave out, so they can only follow a successful save.
    // Containers that were skipped are not in prepared and are not announced.
    const QString clientName = adminClientName();
    for (auto it = prepared.cbegin(); it != prepared.cend(); ++it)
        adminAppendRequested(serverId, it.key(), it.value(), clientName);
    return ErrorCode::NoError;
}

ErrorCode InstallController::installContainer(const QString &serverId, DockerContainer container,
                                              int port, corvane::TransportProto transportProto,
                                              bool &wasContainerInstalled)
{
    // The counterpart of installServer for a server that is already listed: same scan and
    // installation, but the results are merged into the existing entry. Other containers found
    // running are added too, not just the requested one.
    wasContainerInstalled = false;
    m_skippedContainers.clear();
    const std::optional<corvane::SelfHostedAdminServerConfig> server =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!server)
        return ErrorCode::InternalError;
    const ServerCredentials credentials = server->credentials();
    if (!credentialsComplete(credentials))
        return ErrorCode::InternalError;

    SshSession sshSession;
    QMap<DockerContainer, ContainerConfig> found;
    ErrorCode result = getAlreadyInstalledContainers(credentials, found, sshSession);
    if (result != ErrorCode::NoError)
        return result;

    if (!found.contains(container)) {
        ContainerConfig config;
        result = installContainer(credentials, container, port, transportProto, config);
        if (result != ErrorCode::NoError)
            return result;
        found.insert(container, config);
        wasContainerInstalled = true;
    }

    const QString clientName = adminClientName();
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        // Compared with the entry as read at the start. A container it already names keeps its
        // stored config, and no second client is issued for it.
        if (server->containerConfig(it.key()).container != DockerContainer::None)
            continue;
        ContainerConfig config = it.value();
        result = processContainerForAdmin(it.key(), config, credentials, sshSession, serverId,
                                          clientName);
        if (result != ErrorCode::NoError && it.key() != container) {
            skipContainer(it.key(), result);
            continue;
        }
        if (result != ErrorCode::NoError)
            return result;

        // The operation may have run for minutes: write into the entry as it
        // is now, so edits made meanwhile (a rename, another container) stay.
        std::optional<corvane::SelfHostedAdminServerConfig> current =
                m_serversRepository->selfHostedAdminConfig(serverId);
        // The server may have been deleted from the list while the operation ran; it is not
        // brought back.
        if (!current)
            return ErrorCode::InternalError;
        current->updateContainerConfig(it.key(), config);
        // Saved after each container, so those handled before a later failure remain in the entry.
        result = storeAdminEntry(serverId, *current);
        if (result != ErrorCode::NoError)
            return result;
    }
    return ErrorCode::NoError;
}

// ---------------------------------------------------------------------------
// Entries and the administrator's profile

bool InstallController::isServerAlreadyExists(const ServerCredentials &credentials,
                                              int &serverIndex)
{
    // The list's own lookup of servers with SSH access: the host compared as
    // the known-hosts file names it, so a name in other letters is the same
    // server. The first in the list is named.
    serverIndex = -1;
    // Several entries can reach the same host and port, and the repository's order is not relied
    // on: with indexes 4 and then 2 the value goes from -1 to 4 to 2. An id without an index is
    // passed over.
    for (const QString &id :
         m_serversRepository->serversReachingSsh(credentials.hostName, credentials.port)) {
        const int index = m_serversRepository->indexOfServerId(id);
        if (index >= 0 && (serverIndex < 0 || index < serverIndex))
            serverIndex = index;
    }
    return serverIndex >= 0;
}

ErrorCode InstallController::addEmptyServer(const ServerCredentials &credentials, QString &serverId)
{
    // Records the access data alone: no session is opened and no container is looked for. The id
    // is assigned whatever the outcome, so the returned code must be checked before it is used.
    corvane::SelfHostedAdminServerConfig server;
    server.hostName = credentials.hostName;
    server.userName = credentials.userName;
    server.password = credentials.secretData;
    server.port = credentials.port;
    server.description = m_serversRepository->nextAvailableServerName();
    server.name = server.description.isEmpty() ? server.hostName : server.description;
    const auto added = m_serversRepository->addServer(
            QString(), server.toJson(), serverConfigUtils::ConfigType::SelfHostedAdmin);
    serverId = added.id;
    return added.error;
}

ErrorCode InstallController::storeAdminEntry(const QString &serverId,
                                             const corvane::SelfHostedAdminServerConfig &entry)
{
    // Replaces the stored entry as a whole. Callers must start from a freshly read entry, or they
    // would undo changes made since.
    return m_serversRepository->editServer(serverId, entry.toJson(),
                                           serverConfigUtils::ConfigType::SelfHostedAdmin)
            ? ErrorCode::NoError
            : ErrorCode::SettingNotSaved;
}

ErrorCode InstallController::prepareContainerConfig(DockerContainer container,
                                                    const ServerCredentials &credentials,
                                                    ContainerConfig &config, SshSession &sshSession)
{
    // Containers that need no profile count as a success with config unchanged, so callers can
    // pass each container they find without sorting them first.
    if (!corvane::ContainerUtils::isSupportedByCurrentPlatform(container) ||
        corvane::ContainerUtils::containerService(container) == corvane::ServiceType::Other)
        return ErrorCode::NoError;
    // An Xray config that already carries a client keeps it and is not replaced by a newly issued
    // one.
    if ((container == DockerContainer::Xray || container == DockerContainer::SSXray) &&
        config.protocolConfig.hasClientConfig())
        return ErrorCode::NoError;

    const corvane::Proto protocol = corvane::ContainerUtils::defaultProtocol(container);
    // The configurator works over the caller's session through a plain pointer; it is destroyed at
    // the end of this function, while the session still exists.
    const std::unique_ptr<ConfiguratorBase> configurator =
            ConfiguratorBase::create(protocol, &sshSession);
    // The retired containers have no configurator; nothing is issued for them.
    if (!configurator) {
        installControllerLogger().warning()
                << "no configurator for container" << static_cast<int>(container);
        return ErrorCode::NoError;
    }
    ErrorCode error = ErrorCode::NoError;
    const corvane::ProtocolConfig issued = configurator->createConfig(
            credentials, container, config, dnsSettingsOf(m_appSettingsRepository), error);
    // The issued profile is taken over only on success, so after an error config still holds what
    // the scan or the setup put there.
    if (error == ErrorCode::NoError)
        config.protocolConfig = issued;
    return error;
}

ErrorCode InstallController::processContainerForAdmin(
        DockerContainer container, ContainerConfig &config, const ServerCredentials &credentials,
        SshSession &sshSession, const QString &serverId, const QString &clientName)
{
    if (corvane::ContainerUtils::isSupportedByCurrentPlatform(container)) {
        const ErrorCode result = prepareContainerConfig(container, credentials, config, sshSession);
        if (result != ErrorCode::NoError)
            return result;
    }
    // Emitted before the caller stores the entry. A receiver that runs at once must use the
    // arguments it is given and not expect to find the container in the entry yet.
    adminAppendRequested(serverId, container, config, clientName);
    return ErrorCode::NoError;
}

void InstallController::adminAppendRequested(const QString &serverId, DockerContainer container,
                                             const ContainerConfig &config,
                                             const QString &clientName)
{
    // Stays silent, without an error, when there is no client to announce: for Xray, for services
    // of type Other, and for a config without a client or with an empty client id. SSXray is not
    // excluded and is announced like the rest.
    if (container == DockerContainer::Xray ||
        corvane::ContainerUtils::containerService(container) == corvane::ServiceType::Other ||
        !config.protocolConfig.hasClientConfig())
        return;
    const QString clientId = config.protocolConfig.clientId();
    if (clientId.isEmpty())
        return;
    emit clientAppendRequested(serverId, clientId, clientName, container);
}

// Must be called before each fresh TProxy installation, which uses the two values once and then
// clears them.
void InstallController::setTProxyInstallHints(const QString &hostName, const QString &acmeEmail)
{
    m_tProxyHostNameHint = hostName;
    m_tProxyAcmeEmailHint = acmeEmail;
}

// ---------------------------------------------------------------------------
// Xray state across a rebuild

ErrorCode
InstallController::readXrayStateBeforeVolumeMigration(const ServerCredentials &credentials,
                                                      DockerContainer container,
                                                      SshSession &sshSession, XrayState &state)
{
    // Emptied first, so the early returns below hand back an empty state, and restoring an empty
    // state changes nothing.
    state.clear();
    if (container != DockerContainer::Xray)
        return ErrorCode::NoError;

    // Prints three markers whose values stay empty when the answer is no. A stopped container is
    // started first, because its files are read from it while it runs. The name filter is anchored
    // at both ends, so a container whose name merely contains this one is not taken for it.
    const QString probe =
            QStringLiteral(
                    "echo \"corvane_container=$(sudo docker ps -a -q -f name=^$CONTAINER_NAME$ | "
                    "head -1)\"\n"
                    "if [ -n \"$(sudo docker ps -a -q -f name=^$CONTAINER_NAME$ | head -1)\" ] && "
                    "[ -z \"$(sudo docker ps -q -f name=^$CONTAINER_NAME$ | head -1)\" ]; then "
                    "sudo "
                    "docker start $CONTAINER_NAME > /dev/null 2>&1; sleep 2; fi\n"
                    "echo \"corvane_running=$(sudo docker ps -q -f name=^$CONTAINER_NAME$ | head "
                    "-1)\"\n"
                    "echo \"corvane_mounted=$(sudo docker inspect -f '{{range .Mounts}}{{if and "
                    "(eq .Destination \"%1\") (eq .Name "
                    "\"$CONTAINER_NAME-data\")}}yes{{end}}{{end}}' "
                    "$CONTAINER_NAME 2>/dev/null | head -1)\"\n")
                    .arg(kXrayDataDir);
    ErrorCode error;
    const QString script = filled(probe, baseVars(credentials, DockerContainer::Xray), error);
    if (error != ErrorCode::NoError)
        return error;
    Collector collector;
    if (sshSession.runScript(credentials, script, collector.stdOut(), collector.stdErr()) !=
        ErrorCode::NoError)
        return ErrorCode::XrayKeyMigrationFailed;

    // At least one visible character must follow the equals sign directly, so the bare line
    // "corvane_container=" does not match and counts as a no.
    static const QRegularExpression containerMarker(QStringLiteral("corvane_container=(\\S+)"));
    static const QRegularExpression runningMarker(QStringLiteral("corvane_running=(\\S+)"));
    static const QRegularExpression mountedMarker(QStringLiteral("corvane_mounted=(\\S+)"));
    const QString output = collector.output().matchable();
    // The order of the tests decides. Without a container there is nothing to save; with the named
    // volume mounted the files survive the removal by themselves. Only then does a container that
    // would not start matter: its files cannot be read, so the caller must confirm the loss and
    // repeat with acceptXrayKeyLoss.
    if (!containerMarker.match(output).hasMatch())
        return ErrorCode::NoError;
    if (mountedMarker.match(output).hasMatch())
        return ErrorCode::NoError;
    if (!runningMarker.match(output).hasMatch())
        return ErrorCode::XrayKeyMigrationNeedsConfirm;

    for (const QString &path : kXrayStateFiles) {
        bool read = false;
        for (int attempt = 0; attempt < kKeyReadAttempts && !read; ++attempt) {
            ErrorCode readError = ErrorCode::NoError;
            const QString text =
                    QString::fromUtf8(sshSession.getTextFileFromContainer(
                                              DockerContainer::Xray, credentials, path, readError))
                            .trimmed();
            // A blank file is treated like a failed read, since restoring an empty key would be no
            // better than losing it. Texts are kept without white space at their ends.
            if (readError == ErrorCode::NoError && !text.isEmpty()) {
                state.insert(path, text);
                read = true;
            } else if (attempt + 1 < kKeyReadAttempts) {
                // With three attempts the pause follows attempts 0 and 1; after attempt 2 the test
                // 3 < 3 is false and the loop ends at once.
                corvane::livePause(m_retryPause);
            }
        }
        // One unreadable file stops the update while the old container still exists, so a partial
        // set of keys never replaces the complete one.
        if (!read)
            return ErrorCode::XrayKeyMigrationFailed;
    }
    return ErrorCode::NoError;
}

ErrorCode InstallController::restoreXrayStateIntoDataVolume(const ServerCredentials &credentials,
                                                            DockerContainer container,
                                                            SshSession &sshSession,
                                                            const XrayState &state)
{
    // The host copy of each file is made with the session's 0600 SCP mode and
    // shredded after the copy into the container.
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        // The map's key is the target path and its value the text. The function runs for each
        // container, but only an Xray update can have filled the state.
        if (sshSession.uploadTextFileToContainer(container, credentials, it.value(), it.key(),
                                                 libssh::ScpOverwriteExisting) !=
            ErrorCode::NoError)
            return ErrorCode::XrayKeyMigrationFailed;
    }
    return ErrorCode::NoError;
}

ErrorCode InstallController::writeXrayServerConfig(const ServerCredentials &credentials,
                                                   DockerContainer container,
                                                   ContainerConfig &config, SshSession &sshSession)
{
    // Written in place, not staged: the start script runs the engine after.
    XrayConfigurator configurator(&sshSession);
    // Takes the same DNS settings as prepareContainerConfig, so the server config and the profiles
    // issued later are based on one source.
    return configurator.writeServerConfigForSetup(credentials, container, config,
                                                  dnsSettingsOf(m_appSettingsRepository), false);
}

// ---------------------------------------------------------------------------
// Containers already on the server

ErrorCode
InstallController::getAlreadyInstalledContainers(const ServerCredentials &credentials,
                                                 QMap<DockerContainer, ContainerConfig> &installed,
                                                 SshSession &sshSession)
{
    // docker ps without -a lists running containers only, so a stopped one is not found and the
    // callers install it anew. Each line holds the name, a space and the published ports, the form
    // scanDockerPsLine is given.
    Collector collector;
    const ErrorCode run = sshSession.runScript(
            credentials, QStringLiteral("sudo docker ps --format '{{.Names}} {{.Ports}}'"),
            collector.stdOut(), collector.stdErr());
    if (run != ErrorCode::NoError)
        return run;

    // The raw stream: a line split between two chunks is whole there.
    const QStringList lines =
            collector.output().rawStdOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // A line may yield several containers or none; one that yields none adds nothing to the
        // result.
        for (const Rules::ScannedContainer &found : Rules::scanDockerPsLine(line)) {
            const std::unique_ptr<InstallerBase> installer = createInstaller(found.container);
            // Starts from defaults with the published port and transport, which the strategy then
            // overwrites with what it reads from the container. When it gets no usable answer,
            // these defaults are what is stored.
            ContainerConfig config =
                    installer->createBaseConfig(found.container, found.port, found.transport);
            // Its two ports are the published ones, read from the whole line.
            if (found.container == DockerContainer::TProxy)
                if (corvane::TProxyProtocolConfig *tProxy = config.getTProxyProtocolConfig())
                    TProxyInstaller::applyDockerPublishedPorts(line, *tProxy);
            const ErrorCode read = installer->extractConfigFromContainer(
                    found.container, credentials, sshSession, config);
            // No usable answer keeps the default; anything else ends the scan.
            if (read != ErrorCode::NoError && read != ErrorCode::ServerContainerMissingError)
                return read;
            // A container met twice keeps the config of the later line. If a later read ends the
            // scan with an error, the map is already partly filled, so callers must not use it
            // then.
            installed.insert(found.container, config);
        }
    }
    return ErrorCode::NoError;
}
