#pragma once

#include "configs/containerconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"
#include "core/protocolenum.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class InstallerBase;
namespace corvane {
struct SelfHostedAdminServerConfig;
}
struct MtProxyContainerDiagnostics;
class QProcess;
class QUrl;
class SecureAppSettingsRepository;
class SecureServersRepository;
class SshSession;

// Turns a Linux server reached over SSH into a server of this program and
// keeps its stored entry in step with what runs there: host checks, Docker,
// one container per service built from the resource scripts, the service
// configured inside it and read back, the administrator's client profile,
// and the self-hosted admin entry in the server repository.
//
// Lives on the GUI thread. Every operation is synchronous: the SSH layer
// waits in nested event loops, so the user interface stays live and a cancel
// request can arrive during the package-manager wait, the only step that
// honours it. Every operation opens its own SshSession.
class InstallController : public QObject
{
    Q_OBJECT

public:
    using XrayState = QMap<QString, QString>;
    using PollSleeper = std::function<void(std::chrono::milliseconds)>;

    InstallController(SecureServersRepository *serversRepository,
                      SecureAppSettingsRepository *appSettingsRepository,
                      QObject *parent = nullptr);
    ~InstallController() override;

    // The container's strategy, owned by the caller. Parented to the
    // controller when made on its thread.
    std::unique_ptr<InstallerBase> createInstaller(corvane::DockerContainer container);
    corvane::ContainerConfig generateConfig(corvane::DockerContainer container, int port,
                                            corvane::TransportProto transportProto);

    // The set-up pipeline: checks, Docker, old container removed, image
    // built, container run, configured and started. isUpdate rebuilds an
    // installed container (no port check, data volume kept, Xray state saved
    // unless acceptXrayKeyLoss). Never touches the stored entry.
    corvane::ErrorCode setupContainer(const corvane::ServerCredentials &credentials,
                                      corvane::DockerContainer container,
                                      corvane::ContainerConfig &config, bool isUpdate,
                                      bool acceptXrayKeyLoss);

    // A fresh installation with a generated configuration.
    corvane::ErrorCode installContainer(const corvane::ServerCredentials &credentials,
                                        corvane::DockerContainer container, int port,
                                        corvane::TransportProto transportProto,
                                        corvane::ContainerConfig &config);
    // A server not stored yet: adopts what runs there, installs the container
    // when missing, stores one entry. Stores nothing on any failure.
    corvane::ErrorCode installServer(const corvane::ServerCredentials &credentials,
                                     corvane::DockerContainer container, int port,
                                     corvane::TransportProto transportProto,
                                     bool &wasContainerInstalled);
    // A stored admin server: each newly found or installed container is
    // saved as soon as it is prepared.
    corvane::ErrorCode installContainer(const QString &serverId, corvane::DockerContainer container,
                                        int port, corvane::TransportProto transportProto,
                                        bool &wasContainerInstalled);

    bool isServerAlreadyExists(const corvane::ServerCredentials &credentials, int &serverIndex);
    // InternalError when the credentials make no entry the list keeps,
    // SettingNotSaved when the settings store refused it.
    corvane::ErrorCode addEmptyServer(const corvane::ServerCredentials &credentials,
                                      QString &serverId);

    corvane::ErrorCode prepareContainerConfig(corvane::DockerContainer container,
                                              const corvane::ServerCredentials &credentials,
                                              corvane::ContainerConfig &config,
                                              SshSession &sshSession);
    corvane::ErrorCode processContainerForAdmin(corvane::DockerContainer container,
                                                corvane::ContainerConfig &config,
                                                const corvane::ServerCredentials &credentials,
                                                SshSession &sshSession, const QString &serverId,
                                                const QString &clientName);
    void adminAppendRequested(const QString &serverId, corvane::DockerContainer container,
                              const corvane::ContainerConfig &config, const QString &clientName);
    void setTProxyInstallHints(const QString &hostName, const QString &acmeEmail);

    // What the server said of the last ServerServiceNotStarted: the service
    // named, with its log's last lines (the code's text cannot carry them).
    QString lastFailureDetail() const;

    // Containers found running on the server that the last installServer or
    // installContainer left out because their profile could not be made,
    // with the code that said why.
    struct SkippedContainer
    {
        corvane::DockerContainer container;
        corvane::ErrorCode reason;
    };
    QList<SkippedContainer> skippedContainers() const;

    // Host checks.
    corvane::ErrorCode isUserInSudo(const corvane::ServerCredentials &credentials,
                                    SshSession &sshSession);
    corvane::ErrorCode isServerDpkgBusy(const corvane::ServerCredentials &credentials,
                                        SshSession &sshSession);
    corvane::ErrorCode installDockerWorker(const corvane::ServerCredentials &credentials,
                                           corvane::DockerContainer container,
                                           SshSession &sshSession);
    corvane::ErrorCode isServerPortBusy(const corvane::ServerCredentials &credentials,
                                        corvane::DockerContainer container,
                                        const corvane::ContainerConfig &config,
                                        SshSession &sshSession);
    corvane::ErrorCode prepareHostWorker(const corvane::ServerCredentials &credentials,
                                         corvane::DockerContainer container,
                                         SshSession &sshSession);
    corvane::ErrorCode setupServerFirewall(const corvane::ServerCredentials &credentials,
                                           SshSession &sshSession);

    // Container steps.
    corvane::ErrorCode buildContainerWorker(const corvane::ServerCredentials &credentials,
                                            corvane::DockerContainer container,
                                            const corvane::ContainerConfig &config,
                                            SshSession &sshSession);
    corvane::ErrorCode runContainerWorker(const corvane::ServerCredentials &credentials,
                                          corvane::DockerContainer container,
                                          const corvane::ContainerConfig &config,
                                          SshSession &sshSession);
    corvane::ErrorCode configureContainerWorker(const corvane::ServerCredentials &credentials,
                                                corvane::DockerContainer container,
                                                corvane::ContainerConfig &config,
                                                SshSession &sshSession);
    corvane::ErrorCode startupContainerWorker(const corvane::ServerCredentials &credentials,
                                              corvane::DockerContainer container,
                                              const corvane::ContainerConfig &config,
                                              SshSession &sshSession);
    // Reads the configure script's marker lines into config; a field whose
    // line is missing keeps its value.
    static void updateContainerConfigAfterInstallation(corvane::DockerContainer container,
                                                       corvane::ContainerConfig &config,
                                                       const QString &output);

    // The Xray keys and server file across a rebuild of a container that
    // keeps them outside its data volume.
    corvane::ErrorCode
    readXrayStateBeforeVolumeMigration(const corvane::ServerCredentials &credentials,
                                       corvane::DockerContainer container, SshSession &sshSession,
                                       XrayState &state);
    corvane::ErrorCode restoreXrayStateIntoDataVolume(const corvane::ServerCredentials &credentials,
                                                      corvane::DockerContainer container,
                                                      SshSession &sshSession,
                                                      const XrayState &state);

    // Adds every container of this program running on the server, with its
    // configuration read back, to installed (which is not emptied first).
    corvane::ErrorCode getAlreadyInstalledContainers(
            const corvane::ServerCredentials &credentials,
            QMap<corvane::DockerContainer, corvane::ContainerConfig> &installed,
            SshSession &sshSession);

    // "Admin [<operating system>]".
    static QString adminClientName();

    // Reconfiguration and validation of what is installed
    // (installcontrollerupdate.cpp).
    //
    // Applies edited server-side settings of one installed container: nothing
    // on the server, an in-place reconfiguration or a rebuild, then newConfig
    // (as the steps left it) is stored into the entry as it is at that moment.
    // A failure leaves the stored entry as it was.
    corvane::ErrorCode updateServerConfig(const QString &serverId,
                                          corvane::DockerContainer container,
                                          const corvane::ContainerConfig &oldConfig,
                                          corvane::ContainerConfig &newConfig,
                                          bool acceptXrayKeyLoss);
    // Whether anything must be done on the server, and whether the container
    // must be rebuilt for the edit.
    static bool isUpdateDockerContainerRequired(corvane::DockerContainer container,
                                                const corvane::ContainerConfig &oldConfig,
                                                const corvane::ContainerConfig &newConfig);
    static bool isReinstallContainerRequired(corvane::DockerContainer container,
                                             const corvane::ContainerConfig &oldConfig,
                                             const corvane::ContainerConfig &newConfig);
    // The Xray port of a configuration, "443" when it has none.
    static QString effectiveXrayPort(const corvane::ContainerConfig &config);

    // What the server's Xray binary says of its release, against the one our
    // image installs.
    enum class XrayBinaryProbe { Unknown, Same, Different };
    XrayBinaryProbe probeXrayServerBinary(const corvane::ServerCredentials &credentials,
                                          SshSession &sshSession);
    static XrayBinaryProbe parseXrayVersionOutput(const QString &output);

    // Answers through validationErrorOccurred (on failure) and then
    // configValidated; the work runs on the global pool.
    void validateConfig(const QString &serverId);
    corvane::ErrorCode validateAndPrepareConfig(const QString &serverId);
    // Stores a container configuration into an admin, shared or imported
    // entry; no SSH.
    corvane::ErrorCode updateClientConfig(const QString &serverId,
                                          corvane::DockerContainer container,
                                          corvane::ContainerConfig &config);
    // Drops the stored client profile of a VPN container and asks client
    // management to revoke it. Also the receiving end of adminConfigRevoked.
    // False when the settings store refused it: the profile stays, and
    // nothing is revoked.
    bool clearCachedProfile(const QString &serverId, corvane::DockerContainer container);

    // Maintenance of a stored server and its containers. Each operation that
    // takes a server id needs a self-hosted admin entry with complete SSH
    // credentials (InternalError otherwise) and opens one SshSession; the
    // entry changes only after the server-side step succeeded, and is read
    // again just before it is written.
    corvane::ErrorCode rebootServer(const QString &serverId);
    corvane::ErrorCode updateServerPackages(const QString &serverId);
    corvane::ErrorCode removeAllContainers(const QString &serverId);
    // A removed default gives way to the first remaining container a user can
    // connect through, else None.
    corvane::ErrorCode removeContainer(const QString &serverId, corvane::DockerContainer container);
    // Adopts the containers of this program that run on the server and that
    // the entry does not hold yet; held ones keep their stored settings.
    corvane::ErrorCode scanServerForInstalledContainers(const QString &serverId);
    // A private-key secret is decrypted first (asking passphraseCallback when
    // the key needs it) and replaces the secret in credentials.
    corvane::ErrorCode checkSshConnection(corvane::ServerCredentials &credentials, QString &output,
                                          const std::function<QString()> &passphraseCallback);
    // MTProxy, Telemt and TProxy only.
    corvane::ErrorCode setDockerContainerEnabledState(const QString &serverId,
                                                      corvane::DockerContainer container,
                                                      bool enabled);
    // status: a corvane::DockerContainerStatus, Unknown on every failure.
    corvane::ErrorCode queryDockerContainerStatus(const QString &serverId,
                                                  corvane::DockerContainer container, int &status);
    // One diagnostics run of an MTProxy or Telemt container listening on port;
    // diagnostics is reset first and keeps the reset values on any failure.
    corvane::ErrorCode queryMtProxyDiagnostics(const QString &serverId,
                                               corvane::DockerContainer container, int port,
                                               MtProxyContainerDiagnostics &diagnostics);
    // The proxy's 32-digit hexadecimal secret; "" on any failure.
    QString fetchDockerContainerSecret(const QString &serverId, corvane::DockerContainer container);
    // Mounts the SFTP container on "<home>/sftp:<host>:<port>" with sshfs,
    // after the SSH layer has checked the container's host key (kept on first
    // use in the program's known-hosts file, which sshfs is given). The folder
    // is opened once the mount appears; mounts are released when the
    // controller goes. Runs on the controller's thread.
    corvane::ErrorCode mountSftpDrive(const corvane::ServerCredentials &credentials,
                                      const QString &port, const QString &password,
                                      const QString &userName);
    // Test seams, changing nothing but what they name: the sshfs program
    // (/usr/bin/sshfs), and what opens the mounted folder (the desktop's
    // file manager).
    using UrlOpener = std::function<bool(const QUrl &url)>;
    void setSshfsProgramForTesting(const QString &program);
    void setUrlOpenerForTesting(UrlOpener opener);

    // Test seams, changing nothing but what they name: the pause between
    // busy polls (10 s), and the pause between key-file read attempts.
    void setPollSleeperForTesting(PollSleeper sleeper);
    void setRetryPauseForTesting(std::chrono::milliseconds pause);
    // Strategies made by the test instead of the factory table.
    using InstallerFactory = std::function<std::unique_ptr<InstallerBase>(
            corvane::DockerContainer container, QObject *parent)>;
    void setInstallerFactoryForTesting(InstallerFactory factory);

public slots:
    void cancelInstallation();

signals:
    void configValidated(bool isValid);
    void validationErrorOccurred(corvane::ErrorCode errorCode);
    void serverIsBusy(bool isBusy);
    void cancelInstallationRequested();
    void clientRevocationRequested(const QString &serverId,
                                   const corvane::ContainerConfig &containerConfig,
                                   corvane::DockerContainer container);
    void clientAppendRequested(const QString &serverId, const QString &clientId,
                               const QString &clientName, corvane::DockerContainer container);

private:
    // Stores the admin entry: NoError, or SettingNotSaved when the store
    // refused it.
    corvane::ErrorCode storeAdminEntry(const QString &serverId,
                                       const corvane::SelfHostedAdminServerConfig &entry);
    corvane::ErrorCode writeXrayServerConfig(const corvane::ServerCredentials &credentials,
                                             corvane::DockerContainer container,
                                             corvane::ContainerConfig &config,
                                             SshSession &sshSession);
    // Waits until the container runs and stays running: NoError, or
    // ServerContainerNotRunning.
    corvane::ErrorCode waitUntilRunning(const corvane::ServerCredentials &credentials,
                                        corvane::DockerContainer container, SshSession &sshSession);
    void stopAllSftpMounts();
    // The set-up steps from the container's run to its start.
    corvane::ErrorCode startContainerSteps(const corvane::ServerCredentials &credentials,
                                           corvane::DockerContainer container,
                                           corvane::ContainerConfig &config, SshSession &sshSession,
                                           const XrayState &xrayState);
    // Removes a container this installation started and could not finish;
    // a failure is only logged (the installation's own error is the answer).
    void removeUnfinishedContainer(const corvane::ServerCredentials &credentials,
                                   corvane::DockerContainer container, SshSession &sshSession);
    void setFailureDetail(const QString &detail);
    // Configure and start in place (and restart the proxies, which read
    // their files only then).
    corvane::ErrorCode applyInPlace(const corvane::ServerCredentials &credentials,
                                    corvane::DockerContainer container,
                                    corvane::ContainerConfig &config, SshSession &sshSession);
    // The failure's detail with what the roll-back did.
    static QString restoredNote(const QString &detail, corvane::ErrorCode restored);
    void skipContainer(corvane::DockerContainer container, corvane::ErrorCode reason);
    // Maintenance helpers: the stored entry's credentials, and the mount watch.
    corvane::ErrorCode maintenanceCredentials(const QString &serverId,
                                              corvane::ServerCredentials &credentials) const;
    void watchSftpMount(const QSharedPointer<QProcess> &process, const QString &mountPoint);

    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
    // Written by the GUI thread, read by the polling task on the pool.
    std::atomic_bool m_cancelRequested{ false };
    QString m_tProxyHostNameHint;
    QString m_tProxyAcmeEmailHint;
    QList<QSharedPointer<QProcess>> m_sftpMountProcesses;
    // Written by operations that may run on the pool, read by the window.
    mutable QMutex m_failureDetailMutex;
    QString m_failureDetail;
    QList<SkippedContainer> m_skippedContainers;

    PollSleeper m_pollSleeper;
    InstallerFactory m_installerFactory;
    std::chrono::milliseconds m_retryPause{ 500 };

    QString m_sshfsProgram;
    UrlOpener m_urlOpener;

    // Validation tasks still on the pool use the controller: the last member,
    // so that its destructor waits for them before anything else goes.
    class RunningValidations
    {
    public:
        RunningValidations() = default;
        RunningValidations(const RunningValidations &) = delete;
        RunningValidations &operator=(const RunningValidations &) = delete;
        ~RunningValidations();
        void add(const QFuture<corvane::ErrorCode> &future);

    private:
        QList<QFuture<corvane::ErrorCode>> m_futures;
    };
    RunningValidations m_runningValidations;
};
