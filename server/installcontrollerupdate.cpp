// InstallController: changing what is already installed (edited server
// settings, a rebuild, the stored client profiles) and the check before a
// connection.
#include "server/installcontroller.h"

#include "configs/dnssettings.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "core/cryptoutils.h"
#include "core/logger.h"
#include "core/protocolconstants.h"
#include "server/mtproxyinstaller.h"
#include "server/openvpncrl.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/servicecheck.h"
#include "server/sshsession.h"
#include "server/telemtinstaller.h"
#include "server/tproxyinstaller.h"
#include "server/xrayconfigurator.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrent>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;
using serverConfigUtils::ConfigType;

namespace {

// The logger is a function static, so it is built on the first call and does not depend on the
// order in which other files initialise their globals.
Logger &installUpdateLogger()
{
    static Logger instance(QStringLiteral("InstallController"));
    return instance;
}

// Only looks whether the fields are filled in; no connection is made. A port of 0 counts as
// missing, so a half-entered server is refused before the first SSH command instead of failing in
// the middle of an update.
bool updateCredentialsComplete(const ServerCredentials &credentials)
{
    return !credentials.hostName.isEmpty() && !credentials.userName.isEmpty() &&
            !credentials.secretData.isEmpty() && credentials.port >= 1;
}

// These three share two rules in the update path: a settings snapshot is uploaded for them after a
// change, and new files take effect only after a restart.
bool isMtProtoProxy(DockerContainer container)
{
    return container == DockerContainer::MtProxy || container == DockerContainer::Telemt ||
            container == DockerContainer::TProxy;
}

// An empty stored value stands for the default. Comparing through this helper makes an empty port
// equal to the default port written out, so filling in the default by hand does not count as a
// change.
QString updateOrDefault(const QString &value, QLatin1String fallback)
{
    return value.isEmpty() ? QString(fallback) : value;
}

// Both configurations' records of one alternative, or nulls.
template <typename Record>
std::pair<const Record *, const Record *>
bothRecords(const ContainerConfig &oldConfig, const ContainerConfig &newConfig,
            const Record *(ContainerConfig::*getter)() const)
{
    // The getter's parameter type is const, which picks the const overload where ContainerConfig
    // also has a mutable one. The pointers lead into the two configurations and are valid only as
    // long as those live, and either may be null when the configuration holds another protocol's
    // record.
    return { (oldConfig.*getter)(), (newConfig.*getter)() };
}

// The admin entry as it is now, with one container's configuration put in.
// Read again here rather than kept from the start of an operation: an update
// can run for minutes, and edits made meanwhile (a rename, another container,
// a dropped profile) must not be overwritten by an old copy.
ErrorCode storeAdminContainerConfig(SecureServersRepository *repository, const QString &serverId,
                                    DockerContainer container, const ContainerConfig &config)
{
    // Returns InternalError when the entry is gone and SettingNotSaved when the repository refuses
    // the write, so a caller can tell a removed server from a failed save.
    std::optional<corvane::SelfHostedAdminServerConfig> entry =
            repository->selfHostedAdminConfig(serverId);
    // Removed while the work ran: there is nothing left to store into.
    if (!entry)
        return ErrorCode::InternalError;
    // Only this container's part is replaced. The rest of the entry goes back as it was read a
    // moment ago.
    entry->updateContainerConfig(container, config);
    return repository->editServer(serverId, entry->toJson(), ConfigType::SelfHostedAdmin)
            ? ErrorCode::NoError
            : ErrorCode::SettingNotSaved;
}

// The proxies' installers keep their settings snapshot in the container; a
// failed upload is theirs to log and fails nothing here.
void uploadProxySettingsSnapshot(const ServerCredentials &credentials, DockerContainer container,
                                 const ContainerConfig &config, SshSession &sshSession)
{
    // Returns nothing on purpose: callers go on to store the configuration whatever becomes of the
    // upload. Other containers fall through to the default and cause no traffic.
    switch (container) {
    case DockerContainer::MtProxy:
        MtProxyInstaller::uploadClientSettingsSnapshot(sshSession, credentials, container, config);
        break;
    case DockerContainer::Telemt:
        TelemtInstaller::uploadClientSettingsSnapshot(sshSession, credentials, container, config);
        break;
    case DockerContainer::TProxy:
        TProxyInstaller::uploadClientSettingsSnapshot(sshSession, credentials, container, config);
        break;
    default:
        break;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The two decisions

bool InstallController::isUpdateDockerContainerRequired(DockerContainer container,
                                                        const ContainerConfig &oldConfig,
                                                        const ContainerConfig &newConfig)
{
    // Tells whether the server has to be touched at all. A record missing on either side gives
    // true, because without two records nothing proves that the server already matches. For the
    // cases below only the server part or the deployment settings count, so an edit to anything
    // else is just stored.
    switch (container) {
    case DockerContainer::Cwg:
    case DockerContainer::Cwg2: {
        const auto [before, after] = bothRecords<corvane::CwgProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getCwgProtocolConfig);
        return !before || !after ||
                !before->serverConfig.hasEqualServerSettings(after->serverConfig);
    }
    case DockerContainer::WireGuard: {
        const auto [before, after] = bothRecords<corvane::WireGuardProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getWireGuardProtocolConfig);
        return !before || !after ||
                !before->serverConfig.hasEqualServerSettings(after->serverConfig);
    }
    case DockerContainer::Xray: {
        const auto [before, after] = bothRecords<corvane::XrayProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getXrayProtocolConfig);
        return !before || !after ||
                !before->serverConfig.hasEqualServerSettings(after->serverConfig);
    }
    // The proxy records have no separate server part here, so the record itself decides which of
    // its fields matter to the deployed container.
    case DockerContainer::MtProxy: {
        const auto [before, after] = bothRecords<corvane::MtProxyProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getMtProxyProtocolConfig);
        return !before || !after || !before->equalsDockerDeploymentSettings(*after);
    }
    case DockerContainer::Telemt: {
        const auto [before, after] = bothRecords<corvane::TelemtProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getTelemtProtocolConfig);
        return !before || !after || !before->equalsDockerDeploymentSettings(*after);
    }
    case DockerContainer::TProxy: {
        const auto [before, after] = bothRecords<corvane::TProxyProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getTProxyProtocolConfig);
        return !before || !after || !before->equalsDockerDeploymentSettings(*after);
    }
    default:
        // Containers without a comparison of their own are always sent.
        return true;
    }
}

// Chooses between a rebuild and a rewrite in place, and is asked only after
// isUpdateDockerContainerRequired said yes. A missing record gives false here but true there, so
// such a configuration is applied in place and the container is not torn down.
bool InstallController::isReinstallContainerRequired(DockerContainer container,
                                                     const ContainerConfig &oldConfig,
                                                     const ContainerConfig &newConfig)
{
    namespace p = corvane::protocols;
    switch (container) {
    // OpenVPN has no case in the first decision, so it always gets this far. With equal settings
    // the answer is false, and the container is then reconfigured in place, which also gives its
    // revocation list the chance to be renewed.
    case DockerContainer::OpenVpn: {
        const auto [before, after] = bothRecords<corvane::OpenVpnProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getOpenVpnProtocolConfig);
        return before && after && !before->serverConfig.hasEqualServerSettings(after->serverConfig);
    }
    // This is the same comparison as in the first decision. With both records present, a change
    // that needs an update therefore always means a rebuild, and the in-place path is left for a
    // missing record.
    case DockerContainer::Cwg:
    case DockerContainer::Cwg2: {
        const auto [before, after] = bothRecords<corvane::CwgProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getCwgProtocolConfig);
        return before && after && !before->serverConfig.hasEqualServerSettings(after->serverConfig);
    }
    case DockerContainer::WireGuard: {
        const auto [before, after] = bothRecords<corvane::WireGuardProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getWireGuardProtocolConfig);
        return before && after && !before->serverConfig.hasEqualServerSettings(after->serverConfig);
    }
    case DockerContainer::Xray: {
        const auto [before, after] = bothRecords<corvane::XrayProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getXrayProtocolConfig);
        // Other settings are rewritten in place; the published port is fixed
        // when the container is run.
        return before && after && effectiveXrayPort(oldConfig) != effectiveXrayPort(newConfig);
    }
    case DockerContainer::SSXray: {
        const auto [before, after] = bothRecords<corvane::XrayProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getXrayProtocolConfig);
        return before && after && !before->serverConfig.hasEqualServerSettings(after->serverConfig);
    }
    // Only the published port forces a rebuild. A change of other deployment settings goes through
    // applyInPlace, which rewrites the files and restarts the container.
    case DockerContainer::MtProxy: {
        const auto [before, after] = bothRecords<corvane::MtProxyProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getMtProxyProtocolConfig);
        return before && after &&
                updateOrDefault(before->port, p::mtProxy::defaultPort) !=
                updateOrDefault(after->port, p::mtProxy::defaultPort);
    }
    case DockerContainer::Telemt: {
        const auto [before, after] = bothRecords<corvane::TelemtProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getTelemtProtocolConfig);
        return before && after &&
                updateOrDefault(before->port, p::telemt::defaultPort) !=
                updateOrDefault(after->port, p::telemt::defaultPort);
    }
    // TProxy publishes two ports, and a change of either one is enough. Each is compared with its
    // own default, so an empty httpPort equals defaultHttpPort and not defaultPort.
    case DockerContainer::TProxy: {
        const auto [before, after] = bothRecords<corvane::TProxyProtocolConfig>(
                oldConfig, newConfig, &ContainerConfig::getTProxyProtocolConfig);
        return before && after &&
                (updateOrDefault(before->port, p::tProxy::defaultPort) !=
                         updateOrDefault(after->port, p::tProxy::defaultPort) ||
                 updateOrDefault(before->httpPort, p::tProxy::defaultHttpPort) !=
                         updateOrDefault(after->httpPort, p::tProxy::defaultHttpPort));
    }
    case DockerContainer::Socks5Proxy:
        // Its user and password are set only when the container is run.
        return true;
    default:
        return false;
    }
}

// Gives the port Xray is taken to use, also when the configuration has no Xray record or an empty
// port. The rebuild decision and the busy-port check both compare through it, so they cannot
// disagree about whether the port changed.
QString InstallController::effectiveXrayPort(const ContainerConfig &config)
{
    const corvane::XrayProtocolConfig *xray = config.getXrayProtocolConfig();
    return xray ? updateOrDefault(xray->serverConfig.port, corvane::protocols::xray::defaultPort)
                : QString(corvane::protocols::xray::defaultPort);
}

// ---------------------------------------------------------------------------
// The Xray binary on the server

InstallController::XrayBinaryProbe InstallController::parseXrayVersionOutput(const QString &output)
{
    // Finds the first three-part number after the word Xray, with or without a leading v. For
    // example, "Xray 1.2.3 (...)" and "xray v1.2.3" both give "1.2.3". Text without such a number,
    // including empty output, is Unknown and not Different, because Different makes
    // updateServerConfig rebuild the container.
    static const QRegularExpression versionLine(QStringLiteral("Xray\\s+v?(\\d+\\.\\d+\\.\\d+)"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Worked out once, on the first call. The capture above never contains the v, so it is cut
    // from the constant too: "v1.2.3" has to become "1.2.3", or the text comparison below would
    // never match.
    static const QString expected = [] {
        QString release = QString(corvane::protocols::xray::expectedServerXrayRelease).trimmed();
        if (release.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
            release.remove(0, 1);
        return release.trimmed();
    }();

    const QRegularExpressionMatch match = versionLine.match(output);
    const QString version = match.hasMatch() ? match.captured(1) : QString();
    if (version.isEmpty())
        return XrayBinaryProbe::Unknown;
    return version == expected ? XrayBinaryProbe::Same : XrayBinaryProbe::Different;
}

// Asks the running container for its version. Whatever prevents an answer, be it a script that
// cannot be filled, a failed SSH run or unreadable output, ends as Unknown, so a passing fault
// does not cost the user a rebuild.
InstallController::XrayBinaryProbe
InstallController::probeXrayServerBinary(const ServerCredentials &credentials,
                                         SshSession &sshSession)
{
    ErrorCode error = ErrorCode::NoError;
    // The pipeline's exit status is that of head, so a container that is stopped or absent shows
    // up as empty output rather than as a script error. The parser then turns that into Unknown.
    const QString command = corvane::ScriptSplicing::fillScript(
            QStringLiteral("sudo docker exec $CONTAINER_NAME xray version 2>/dev/null | head -1"),
            corvane::genBaseVars(credentials, DockerContainer::Xray, QString(), QString()), error);
    if (error != ErrorCode::NoError)
        return XrayBinaryProbe::Unknown;

    // The callbacks run on the SSH worker while this thread waits.
    QMutex mutex;
    QString output;
    // Chunks are joined before parsing because the version line may arrive in pieces. NoError
    // tells the session to carry on.
    const SshSession::OutputCallback append = [&](const QString &chunk, libssh::Client &) {
        QMutexLocker lock(&mutex);
        output += chunk;
        return ErrorCode::NoError;
    };
    if (sshSession.runScript(credentials, command, append, append) != ErrorCode::NoError)
        return XrayBinaryProbe::Unknown;
    QMutexLocker lock(&mutex);
    return parseXrayVersionOutput(output);
}

// ---------------------------------------------------------------------------
// Applying edited settings

ErrorCode InstallController::updateServerConfig(const QString &serverId, DockerContainer container,
                                                const ContainerConfig &oldConfig,
                                                ContainerConfig &newConfig, bool acceptXrayKeyLoss)
{
    // Takes one of three paths: store only, rebuild the container, or reconfigure it in place. In
    // each the new configuration is stored last, after the server has accepted it, so a failure
    // before that leaves the stored settings as they were. The comparison itself needs neither the
    // server entry nor a connection.
    const bool updateRequired = isUpdateDockerContainerRequired(container, oldConfig, newConfig);

    const std::optional<corvane::SelfHostedAdminServerConfig> server =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!server)
        return ErrorCode::InternalError;
    const ServerCredentials credentials = server->credentials();
    SshSession sshSession;

    // Nothing here rebuilds or restarts the container. For the proxies the snapshot is still
    // refreshed, since it may carry edits that the deployment comparison ignores.
    if (!updateRequired) {
        installUpdateLogger().info()
                << "settings of" << corvane::ContainerUtils::containerToString(container)
                << "stored; nothing on the server changes";
        if (isMtProtoProxy(container))
            uploadProxySettingsSnapshot(credentials, container, newConfig, sshSession);
        return storeAdminContainerConfig(m_serversRepository, serverId, container, newConfig);
    }

    if (!updateCredentialsComplete(credentials))
        return ErrorCode::InternalError;

    bool rebuild = isReinstallContainerRequired(container, oldConfig, newConfig);
    // Asked whatever the settings say: an image of another release is
    // replaced by ours, since the server file we write is made for it.
    if (container == DockerContainer::Xray &&
        probeXrayServerBinary(credentials, sshSession) == XrayBinaryProbe::Different)
        rebuild = true;

    ErrorCode result = ErrorCode::NoError;
    if (rebuild) {
        installUpdateLogger().info()
                << "rebuilding" << corvane::ContainerUtils::containerToString(container);
        // The port is checked before the old container is removed, so a port taken by something
        // else ends the update while the old service is still in place. An unchanged port is not
        // asked about, as the container being replaced may itself be holding it.
        if (container == DockerContainer::Xray &&
            effectiveXrayPort(newConfig) != effectiveXrayPort(oldConfig)) {
            result = isServerPortBusy(credentials, container, newConfig, sshSession);
            if (result != ErrorCode::NoError)
                return result;
        }
        result = setupContainer(credentials, container, newConfig, true, acceptXrayKeyLoss);
        // Only this code leads to putting the old settings back. Any other error goes straight to
        // the return below.
        if (result == ErrorCode::ServerServiceNotStarted) {
            // The old container is gone: the previous settings are built
            // again, so that the server serves as it did.
            const QString detail = lastFailureDetail();
            // A copy, because the setup works on a configuration it may change, while oldConfig
            // has to stay as the caller gave it.
            ContainerConfig previous = oldConfig;
            const ErrorCode restored =
                    setupContainer(credentials, container, previous, true, acceptXrayKeyLoss);
            // The outcome of the restore goes only into the text shown to the user. The result
            // stays at the first failure, so the function returns an error and newConfig is not
            // stored even when the old service runs again.
            setFailureDetail(restoredNote(detail, restored));
            // Its keys were made anew either way.
            if (container != DockerContainer::Xray)
                clearCachedProfile(serverId, container);
        }
        if (result != ErrorCode::NoError)
            return result;
        // Marked only once the rebuild has succeeded, and before the store at the end of this
        // branch, so the stored version describes what now runs on the server.
        if (container == DockerContainer::Cwg2)
            if (corvane::CwgProtocolConfig *cwg = newConfig.getCwgProtocolConfig())
                cwg->serverConfig.protocolVersion = corvane::protocols::cwg::cwgV3;
        if (isMtProtoProxy(container))
            uploadProxySettingsSnapshot(credentials, container, newConfig, sshSession);
        // The Xray keys survive the rebuild, so its issued profiles stay valid.
        if (container != DockerContainer::Xray && !clearCachedProfile(serverId, container))
            return ErrorCode::SettingNotSaved;
        return storeAdminContainerConfig(m_serversRepository, serverId, container, newConfig);
    }

    installUpdateLogger().info() << "reconfiguring"
                                 << corvane::ContainerUtils::containerToString(container)
                                 << "in place";
    // Xray needs no restore step like the one in the other branch, because a refused file leaves
    // the running one alone. The DNS servers come from the application's settings, not from the
    // container's configuration.
    if (container == DockerContainer::Xray) {
        XrayConfigurator configurator(&sshSession);
        const corvane::DnsSettings dns{ m_appSettingsRepository->primaryDns(),
                                        m_appSettingsRepository->secondaryDns() };
        // Staged, tested with the engine and swapped, so a file the engine
        // refuses never replaces the running one.
        result = configurator.writeServerConfigForSetup(credentials, container, newConfig, dns,
                                                        true);
        if (result != ErrorCode::NoError)
            return result;
    } else if (container != DockerContainer::SSXray) {
        result = applyInPlace(credentials, container, newConfig, sshSession);
        // The restore is tried for a service that did not start and for a restart that failed.
        // Other errors are returned without it.
        if (result == ErrorCode::ServerServiceNotStarted ||
            result == ErrorCode::ServerRestartFailed) {
            // The files were replaced: the previous settings are written
            // back and started, so the server serves as it did.
            const QString detail = lastFailureDetail();
            ContainerConfig previous = oldConfig;
            const ErrorCode restored = applyInPlace(credentials, container, previous, sshSession);
            setFailureDetail(restoredNote(detail, restored));
        }
        if (result != ErrorCode::NoError)
            return result;
        // A server of an earlier version has a list that ends after 180 days.
        if (container == DockerContainer::OpenVpn) {
            const ErrorCode renewed = corvane::OpenVpnCrl::renewIfDue(
                    sshSession, credentials, container, QDateTime::currentDateTimeUtc());
            if (renewed != ErrorCode::NoError) {
                installUpdateLogger().warning()
                        << "the revocation list could not be renewed:" << int(renewed);
                return renewed;
            }
        }
        if (isMtProtoProxy(container))
            uploadProxySettingsSnapshot(credentials, container, newConfig, sshSession);
    }
    return storeAdminContainerConfig(m_serversRepository, serverId, container, newConfig);
}

// Writes the files, runs the startup step and, for the proxies, restarts the container and checks
// it. The first error ends it, and undoing what was already written is up to updateServerConfig,
// which calls this a second time with the previous settings.
ErrorCode InstallController::applyInPlace(const ServerCredentials &credentials,
                                          DockerContainer container, ContainerConfig &config,
                                          SshSession &sshSession)
{
    ErrorCode result = configureContainerWorker(credentials, container, config, sshSession);
    if (result != ErrorCode::NoError)
        return result;
    result = startupContainerWorker(credentials, container, config, sshSession);
    if (result != ErrorCode::NoError)
        return result;
    // The proxies read their files when the container starts.
    if (!isMtProtoProxy(container))
        return ErrorCode::NoError;
    QString detail;
    result = corvane::ServiceCheck::restartAndCheck(sshSession, credentials, container, &detail);
    // The detail is kept only for a service that did not start. The caller joins it with the note
    // about the restore.
    if (result == ErrorCode::ServerServiceNotStarted)
        setFailureDetail(detail);
    return result;
}

// Joins the reason for the failure and the outcome of the restore, one per line. With no detail
// the note stands alone, without an empty line above it.
QString InstallController::restoredNote(const QString &detail, ErrorCode restored)
{
    const QString note = restored == ErrorCode::NoError
            ? tr("The previous settings were restored on the server; the stored settings did "
                 "not change.")
            : tr("The previous settings could not be restored on the server (%1).")
                      .arg(errorString(restored));
    return detail.isEmpty() ? note : detail + QLatin1Char('\n') + note;
}

// ---------------------------------------------------------------------------
// Validation before connecting

InstallController::RunningValidations::~RunningValidations()
{
    // The workers use the controller through a captured pointer, so destruction blocks here until
    // the last one has returned. Otherwise a check still running would read a destroyed object.
    for (QFuture<ErrorCode> &future : m_futures)
        future.waitForFinished();
}

// Finished checks are dropped before the new one is added, so the list holds about as many entries
// as there are checks running and does not grow with every connection.
void InstallController::RunningValidations::add(const QFuture<ErrorCode> &future)
{
    m_futures.removeIf([](const QFuture<ErrorCode> &done) { return done.isFinished(); });
    m_futures.append(future);
}

// Returns at once and runs the check on the global thread pool. The answer comes as signals:
// configValidated is emitted in both cases, and on failure validationErrorOccurred goes out before
// it, so a listener knows the reason by the time it hears false.
void InstallController::validateConfig(const QString &serverId)
{
    auto *watcher = new QFutureWatcher<ErrorCode>(this);
    // Connected before setFuture below, so that a check which ends very quickly cannot finish
    // unnoticed.
    connect(watcher, &QFutureWatcher<ErrorCode>::finished, this, [this, watcher] {
        const ErrorCode result = watcher->result();
        watcher->deleteLater();
        if (result != ErrorCode::NoError) {
            emit validationErrorOccurred(result);
            emit configValidated(false);
        } else {
            emit configValidated(true);
        }
    });
    const QFuture<ErrorCode> future =
            QtConcurrent::run(QThreadPool::globalInstance(), [this, id = QString(serverId)] {
                // The check reads (and may save) servers, deciphered on this thread.
                const CryptoUtils::ThreadStateRelease release;
                return validateAndPrepareConfig(id);
            });
    m_runningValidations.add(future);
    watcher->setFuture(future);
}

// Succeeds when the server's default container already has a client profile, or when one could be
// issued and stored. It runs on a pool thread and may take as long as an SSH session does.
ErrorCode InstallController::validateAndPrepareConfig(const QString &serverId)
{
    const ConfigType kind = m_serversRepository->serverKind(serverId);
    DockerContainer container = DockerContainer::None;
    ContainerConfig config;
    // A generic lambda, because the three kinds of entry are different types that share
    // defaultContainer and containerConfig. It copies what is needed, so the temporary entry may
    // go away after the call.
    const auto takeDefault = [&](const auto &entry) {
        if (!entry)
            return false;
        container = entry->defaultContainer;
        config = entry->containerConfig(container);
        return true;
    };
    bool found = false;
    switch (kind) {
    case ConfigType::SelfHostedAdmin:
        found = takeDefault(m_serversRepository->selfHostedAdminConfig(serverId));
        break;
    case ConfigType::SelfHostedUser:
        found = takeDefault(m_serversRepository->selfHostedUserConfig(serverId));
        break;
    case ConfigType::Native:
        found = takeDefault(m_serversRepository->nativeConfig(serverId));
        break;
    default:
        break;
    }
    if (!found)
        return ErrorCode::InternalError;
    if (container == DockerContainer::None)
        return ErrorCode::NoInstalledContainersError;
    // A profile is there when its native text is: the settings editors save a
    // client part before anything was issued, and that part holds no profile.
    if (!config.protocolConfig.nativeConfig().isEmpty())
        return ErrorCode::NoError;
    // Only an administered server can have a profile issued for it.
    if (kind != ConfigType::SelfHostedAdmin)
        return ErrorCode::InternalError;

    // Read again as an admin entry because takeDefault kept only the container and its
    // configuration, and the credentials are needed now.
    const std::optional<corvane::SelfHostedAdminServerConfig> server =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!server)
        return ErrorCode::InternalError;
    const ServerCredentials credentials = server->credentials();
    if (!updateCredentialsComplete(credentials))
        return ErrorCode::InternalError;
    SshSession sshSession;
    // The configuration is passed in to receive the issued profile and is stored only on success,
    // so a failed attempt leaves the saved entry as it was.
    const ErrorCode result = processContainerForAdmin(container, config, credentials, sshSession,
                                                      serverId, adminClientName());
    if (result != ErrorCode::NoError)
        return result;
    return storeAdminContainerConfig(m_serversRepository, serverId, container, config);
}

// ---------------------------------------------------------------------------
// Stored client profiles

ErrorCode InstallController::updateClientConfig(const QString &serverId, DockerContainer container,
                                                ContainerConfig &config)
{
    // Changes only the stored entry and never contacts the server. Unlike
    // storeAdminContainerConfig it accepts all three kinds, and it saves under the kind it read,
    // so an imported server does not turn into an administered one.
    const ConfigType kind = m_serversRepository->serverKind(serverId);
    // The entry is taken by value, which gives the lambda its own copy to change before it is
    // written back.
    const auto store = [&](auto entry) {
        if (!entry)
            return ErrorCode::InternalError;
        entry->updateContainerConfig(container, config);
        return m_serversRepository->editServer(serverId, entry->toJson(), kind)
                ? ErrorCode::NoError
                : ErrorCode::SettingNotSaved;
    };
    switch (kind) {
    case ConfigType::SelfHostedAdmin:
        return store(m_serversRepository->selfHostedAdminConfig(serverId));
    case ConfigType::SelfHostedUser:
        return store(m_serversRepository->selfHostedUserConfig(serverId));
    case ConfigType::Native:
        return store(m_serversRepository->nativeConfig(serverId));
    default:
        return ErrorCode::InternalError;
    }
}

// Forgets the stored profile of a container and asks for its client to be revoked. True also
// covers having nothing to do: a service of type Other, a server that is not administered, or one
// already removed. False means only that the change could not be saved.
bool InstallController::clearCachedProfile(const QString &serverId, DockerContainer container)
{
    if (corvane::ContainerUtils::containerService(container) == corvane::ServiceType::Other ||
        m_serversRepository->serverKind(serverId) != ConfigType::SelfHostedAdmin)
        return true;
    std::optional<corvane::SelfHostedAdminServerConfig> server =
            m_serversRepository->selfHostedAdminConfig(serverId);
    if (!server)
        return true;
    // Copied before the clearing, because the revocation needs the profile that the next line
    // removes.
    const ContainerConfig revoked = server->containerConfig(container);
    server->clearCachedClientProfile(container);
    // A profile still stored is not revoked under the user's feet.
    if (storeAdminEntry(serverId, *server) != ErrorCode::NoError)
        return false;
    // Asked also when nothing was stored: client management finds no client
    // then and revokes nothing.
    emit clientRevocationRequested(serverId, revoked, container);
    return true;
}
