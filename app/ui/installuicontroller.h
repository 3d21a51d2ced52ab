#pragma once

#include "configs/containerconfig.h"
#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"
#include "core/protocolenum.h"

#include <QObject>
#include <QRegularExpression>
#include <QString>

class ConnectionController;
class CwgConfigModel;
class InstallController;
class MtProxyConfigModel;
class OpenVpnConfigModel;
class ProtocolsModel;
class ServersController;
class SettingsController;
class SftpConfigModel;
class Socks5ProxyConfigModel;
class TProxyConfigModel;
class TelemtConfigModel;
class TorConfigModel;
class UsersController;
class WireGuardConfigModel;
class XrayConfigModel;

// The QML adaptor of the installation, published by the composition root. It
// holds the objects it works on; none of them is owned.
//
// Every slot runs on the GUI thread. Most back-end calls are synchronous: the
// SSH layer waits in nested event loops, so the window stays live meanwhile.
// Container queries, removals of Xray containers and the guarded server-side
// updates run on the global thread pool; their results come back through a
// future watcher that is a child of this controller and goes after its result.
class InstallUiController : public QObject
{
    Q_OBJECT

public:
    InstallUiController(InstallController *installController, ServersController *serversController,
                        SettingsController *settingsController, ProtocolsModel *protocolsModel,
                        UsersController *usersController, CwgConfigModel *cwgConfigModel,
                        WireGuardConfigModel *wireGuardConfigModel,
                        OpenVpnConfigModel *openVpnConfigModel, XrayConfigModel *xrayConfigModel,
                        TorConfigModel *torConfigModel, SftpConfigModel *sftpConfigModel,
                        Socks5ProxyConfigModel *socks5ProxyConfigModel,
                        MtProxyConfigModel *mtProxyConfigModel,
                        TelemtConfigModel *telemtConfigModel, TProxyConfigModel *tProxyConfigModel,
                        ConnectionController *connectionController, QObject *parent = nullptr);

    // Loads the editor of protocolIndex from the stored configuration of the
    // container; a protocol without an editor, or a configuration holding
    // another protocol, leaves every editor as it was.
    void updateProtocolConfigModel(const QString &serverId, int containerIndex, int protocolIndex);
    // config names containerIndex in any case; its protocol part becomes the
    // editor's when the protocol has one (true), else stays (false).
    // The first message of the editor's field checks for the part being
    // saved (the client part or the server's), empty when all pass.
    QString editorFieldError(int protocolIndex, bool clientPart) const;
    // The host field's message for a text the credentials would not keep:
    // a port outside 1-65535, more than one ":" outside an IPv6 address, or
    // brackets that hold no IPv6 address; empty when the text passes.
    Q_INVOKABLE QString hostFieldError(const QString &hostName) const;
    bool buildContainerConfigFromModel(int containerIndex, int protocolIndex,
                                       corvane::ContainerConfig &config);

public slots:
    // Installation and the server as a whole.
    void install(corvane::DockerContainer container, int port,
                 corvane::TransportProto transportProto, const QString &serverId);
    void setProcessedServerCredentials(const QString &hostName, const QString &userName,
                                       const QString &secretData);
    void clearProcessedServerCredentials();
    // False without logging in when the server's key is not on file yet:
    // serverKeyConfirmationRequested then shows its fingerprint, and after
    // confirmServerKey the check runs again.
    bool checkSshConnection();
    void confirmServerKey(const QString &fingerprint);
    void setEncryptedPassphrase(const QString &passphrase);
    void addEmptyServer();
    void scanServerForInstalledContainers(const QString &serverId);
    void rebootServer(const QString &serverId);
    void updateServerPackages(const QString &serverId);
    void removeServer(const QString &serverId);
    // After a legitimate rebuild of the server: its next connection keeps the
    // key it then shows.
    void forgetServerKey(const QString &serverId);
    // Forgets the key last refused as changed (serverKeyChanged), whichever
    // host and port it was met on: the server's SSH or its SFTP container.
    // The text for the user, or "" when there was none or the file could not
    // be written (installationErrorOccurred).
    QString forgetRefusedServerKey();
    // A changed key met by another page's SSH work on the stored server:
    // reported as this controller reports its own (serverKeyChanged).
    void reportServerKeyChanged(const QString &serverId);
    void removeAllContainers(const QString &serverId);
    // The SFTP container's key is asked for as a new server's is
    // (serverKeyConfirmationRequested, then confirmServerKey and a second
    // call); sshfs starts only with that key on file.
    void mountSftpDrive(const QString &serverId, const QString &port, const QString &password,
                        const QString &username);
    void validateConfig();
    QRegularExpression ipAddressRegExp();

    // Editors and stored configurations.
    void updateProtocols(const QString &serverId, int containerIndex);
    void openServerSettings(const QString &serverId, int containerIndex, int protocolIndex);
    void openClientSettings(const QString &serverId, int containerIndex, int protocolIndex);
    void updateServerConfig(const QString &serverId, int containerIndex, int protocolIndex,
                            bool closePage = true, bool acceptXrayKeyLoss = false);
    void updateClientConfig(const QString &serverId, int containerIndex, int protocolIndex,
                            bool closePage = true);
    void clearCachedProfile(const QString &serverId, int containerIndex);
    int defaultPort(int protocolIndex);
    int getPortForInstall(int protocolIndex);
    int defaultTransportProto(int protocolIndex);
    bool defaultPortChangeable(int protocolIndex);
    bool defaultTransportProtoChangeable(int protocolIndex);

    // One installed container.
    void removeContainer(const QString &serverId, int containerIndex);
    void setContainerEnabled(const QString &serverId, int containerIndex, bool enabled);
    void refreshContainerStatus(const QString &serverId, int containerIndex);
    void refreshContainerDiagnostics(const QString &serverId, int containerIndex, int port);
    void fetchContainerSecret(const QString &serverId, int containerIndex);

signals:
    void installContainerFinished(const QString &finishMessage, bool isServiceInstall);
    void installServerFinished(const QString &finishMessage);
    void updateContainerFinished(const QString &message, bool closePage);
    void scanServerFinished(bool isInstalledContainerFound);
    void rebootServerFinished(const QString &finishedMessage);
    void updateServerPackagesFinished(const QString &finishedMessage);
    void removeServerFinished(const QString &finishedMessage);
    void forgetServerKeyFinished(const QString &finishedMessage);
    void removeAllContainersFinished(const QString &finishedMessage);
    void removeContainerFinished(const QString &finishedMessage);
    void setContainerEnabledFinished(bool enabled);
    void containerStatusRefreshed(int status, int errorCode);
    void containerDiagnosticsRefreshed(bool portReachable, bool upstreamReachable,
                                       int clientsConnected, const QString &lastConfigRefresh,
                                       const QString &statsEndpoint);
    void containerSecretFetched(const QString &secret);
    void installationErrorOccurred(corvane::ErrorCode errorCode);
    // The server's key differs from the saved one: the error's text with
    // both fingerprints; canForget when a saved key is there to forget
    // (forgetRefusedServerKey).
    void serverKeyChanged(const QString &message, bool canForget);
    // The first connection to a server: the SHA256 fingerprint of its key, for
    // the user to confirm.
    // keyType is the key's short name ("ED25519"), keyFile where the
    // server keeps it for the user to compare.
    void serverKeyConfirmationRequested(const QString &fingerprint, const QString &keyType,
                                        const QString &keyFile);
    void wrongInstallationUser(const QString &message);
    // A save refused before anything was sent: the message names the field.
    void settingsRefused(const QString &message);
    // A failure the server explained: the code's text with what it said
    // (a service that did not start, with its log's last lines).
    void installationFailedWithDetail(const QString &message);
    void xrayKeyMigrationNeedsConfirm(const QString &message);
    void serverAlreadyExists(int serverIndex);
    void passphraseRequestStarted();
    void passphraseRequestFinished();
    void serverIsBusy(bool isBusy);
    // Raised by the installing page; the wiring hands it to the installer.
    void cancelInstallation();
    void cachedProfileCleared(const QString &message);
    void configValidated(bool isValid);

private:
    void reportError(corvane::ErrorCode result, const corvane::ServerCredentials &credentials);
    // A line per container found on the server and left out, with why.
    QString skippedContainersNote() const;
    void installOnNewServer(corvane::DockerContainer container, int port,
                            corvane::TransportProto transportProto);
    void installOnStoredServer(corvane::DockerContainer container, int port,
                               corvane::TransportProto transportProto, const QString &serverId);
    // Asked by the key import while the SSH check runs: waits in a nested
    // event loop for setEncryptedPassphrase.
    QString askPassphrase();
    // The protocols model after a change of the stored entry.
    void refreshAfterUpdate(const QString &serverId, int containerIndex, int protocolIndex,
                            bool closePage);
    void onServerConfigUpdated(corvane::ErrorCode result, const QString &serverId,
                               int containerIndex, int protocolIndex, bool closePage, bool isProxy);

    // Runs task on the global pool; handler gets its result on this
    // controller's thread. The task holds copies of what it uses.
    template <typename Task, typename Handler> void runOnPool(Task task, Handler handler);

    InstallController *m_installController;
    ServersController *m_serversController;
    SettingsController *m_settingsController;
    ProtocolsModel *m_protocolsModel;
    UsersController *m_usersController;
    CwgConfigModel *m_cwgConfigModel;
    WireGuardConfigModel *m_wireGuardConfigModel;
    OpenVpnConfigModel *m_openVpnConfigModel;
    XrayConfigModel *m_xrayConfigModel;
    TorConfigModel *m_torConfigModel;
    SftpConfigModel *m_sftpConfigModel;
    Socks5ProxyConfigModel *m_socks5ProxyConfigModel;
    MtProxyConfigModel *m_mtProxyConfigModel;
    TelemtConfigModel *m_telemtConfigModel;
    TProxyConfigModel *m_tProxyConfigModel;
    ConnectionController *m_connectionController;

    // What the credentials page typed for a server not stored yet.
    corvane::ServerCredentials m_processedServerCredentials;
    QString m_confirmedServerKey;
    // The SFTP endpoint ("host:port") and fingerprint the mount last asked
    // about: a confirmation counts for that endpoint and key only.
    QString m_sftpKeyAskedFor;
    QString m_sftpKeyAsked;
    // The server whose profile validateConfig checks.
    QString m_validatingServerId;
    // Where the key last reported as changed was met, for "Forget".
    QString m_refusedKeyHost;
    int m_refusedKeyPort = 0;
    // The answer to the key's passphrase request; kept only while the SSH
    // check that asked for it runs.
    QString m_encryptedPassphrase;
    // A guarded server-side update is on the pool.
    bool m_isUpdatingServerConfig = false;
};
