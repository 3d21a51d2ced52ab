/*
 * Turns the window's requests about servers and their containers into calls of the install and
 * servers controllers and answers with signals. Typed credentials wait in
 * m_processedServerCredentials until a server is stored or found to exist, and a server key not
 * yet on file is confirmed in two calls: the first asks, the second connects. Settings travel from
 * the stored configuration into an editor model, back through buildContainerConfigFromModel to the
 * installer, and are then reloaded by refreshAfterUpdate. Longer work on Xray and proxy containers
 * goes through runOnPool, whose handler returns to this object's thread; the remaining calls block
 * their caller.
 */
#include "app/ui/installuicontroller.h"

#include "app/services/pagecontroller.h"
#include "core/containerutils.h"
#include "core/cryptoutils.h"
#include "core/hostport.h"
#include "core/logger.h"
#include "core/networkutilities.h"
#include "core/protocolutils.h"
#include "models/cwgconfigmodel.h"
#include "models/mtproxyconfigmodel.h"
#include "models/openvpnconfigmodel.h"
#include "models/protocolsmodel.h"
#include "models/sftpconfigmodel.h"
#include "models/socks5proxyconfigmodel.h"
#include "models/telemtconfigmodel.h"
#include "models/torconfigmodel.h"
#include "models/tproxyconfigmodel.h"
#include "models/wireguardconfigmodel.h"
#include "models/xrayconfigmodel.h"
#include "server/dockercontainerstatus.h"
#include "server/installcontroller.h"
#include "server/knownhosts.h"
#include "server/mtproxycontainerdiagnostics.h"
#include "server/sshclient.h"
#include "settings/serverscontroller.h"
#include "vpn/connectioncontroller.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPair>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

using namespace corvane;

namespace {

// Built at the first call, which C++ guarantees to happen once even when threads race for it, so
// it does not depend on the order in which globals are constructed.
Logger &installUiControllerLogger()
{
    static Logger instance(QStringLiteral("InstallUiController"));
    return instance;
}

QString humanName(DockerContainer container)
{
    return ContainerUtils::containerHumanNames().value(container);
}

// The containers that can be switched on and off and asked for their status and secret here. Their
// settings updates run on the pool and announce serverIsBusy; a container added to this group gets
// all of that.
bool isProxyContainer(DockerContainer container)
{
    return container == DockerContainer::MtProxy || container == DockerContainer::Telemt ||
            container == DockerContainer::TProxy;
}

// The containers whose settings update and removal both run on the pool.
bool isXrayContainer(DockerContainer container)
{
    return container == DockerContainer::Xray || container == DockerContainer::SSXray;
}

// Takes the page's protocol index, so updateServerConfig can check the Xray editor before it has
// looked at the container at all.
bool isXrayProtocol(int protocolIndex)
{
    return protocolIndex == Proto::Xray || protocolIndex == Proto::SSXray;
}

} // namespace

InstallUiController::InstallUiController(
        InstallController *installController, ServersController *serversController,
        SettingsController *settingsController, ProtocolsModel *protocolsModel,
        UsersController *usersController, CwgConfigModel *cwgConfigModel,
        WireGuardConfigModel *wireGuardConfigModel, OpenVpnConfigModel *openVpnConfigModel,
        XrayConfigModel *xrayConfigModel, TorConfigModel *torConfigModel,
        SftpConfigModel *sftpConfigModel, Socks5ProxyConfigModel *socks5ProxyConfigModel,
        MtProxyConfigModel *mtProxyConfigModel, TelemtConfigModel *telemtConfigModel,
        TProxyConfigModel *tProxyConfigModel, ConnectionController *connectionController,
        QObject *parent)
    : QObject(parent), m_installController(installController),
      m_serversController(serversController), m_settingsController(settingsController),
      m_protocolsModel(protocolsModel), m_usersController(usersController),
      m_cwgConfigModel(cwgConfigModel), m_wireGuardConfigModel(wireGuardConfigModel),
      m_openVpnConfigModel(openVpnConfigModel), m_xrayConfigModel(xrayConfigModel),
      m_torConfigModel(torConfigModel), m_sftpConfigModel(sftpConfigModel),
      m_socks5ProxyConfigModel(socks5ProxyConfigModel), m_mtProxyConfigModel(mtProxyConfigModel),
      m_telemtConfigModel(telemtConfigModel), m_tProxyConfigModel(tProxyConfigModel),
      m_connectionController(connectionController)
{
    connect(m_installController, &InstallController::configValidated, this,
            &InstallUiController::configValidated);
    // The signal carries no server, so the id that validateConfig remembered is used. A changed
    // key needs it: the message with both fingerprints is made from that server's credentials.
    connect(m_installController, &InstallController::validationErrorOccurred, this,
            [this](ErrorCode errorCode) {
                if (errorCode == ErrorCode::SshHostKeyChangedError)
                    reportServerKeyChanged(m_validatingServerId);
                else
                    emit installationErrorOccurred(errorCode);
            });
}

// Runs task on a pool thread and then handler, with the task's result, on this object's thread.
// The task must capture copies and leave this object's members alone; the handler may use them,
// because the watcher is a child of this object and its connection ends with it. The result type
// has to be copyable and cannot be void.
template <typename Task, typename Handler>
void InstallUiController::runOnPool(Task task, Handler handler)
{
    using Result = std::invoke_result_t<Task>;
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [watcher, handler = std::move(handler)]() mutable {
                // The result is copied out before the watcher is given up, so the handler does not
                // depend on how long the watcher lives.
                const Result result = watcher->result();
                watcher->deleteLater();
                handler(result);
            });
    // The tasks save servers, and the store enciphers on the saving thread:
    // the pool thread gives OpenSSL's state for it back with the task.
    watcher->setFuture(QtConcurrent::run([task = std::move(task)]() mutable {
        // A local declared before the task is called: its destructor runs after the task has
        // returned or thrown, on the same pool thread.
        const CryptoUtils::ThreadStateRelease release;
        return task();
    }));
}

// ---------------------------------------------------------------------------
// Credentials and the SSH check

namespace {

// A port given as text: 1-65535, else 0, which no connection takes.
int typedPort(const QString &text)
{
    // The conversion also clears ok for an empty text, trailing letters and a number too large for
    // int. So " 2222 " gives 2222, while "22a", "0" and "70000" give 0.
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    return ok && port >= 1 && port <= 65535 ? port : 0;
}

} // namespace

// Puts the host parser's verdict into words for the page; an empty string means the text is
// accepted. setProcessedServerCredentials uses the same parser, so a text that gets a message here
// gets port 0 there.
QString InstallUiController::hostFieldError(const QString &hostName) const
{
    switch (corvane::HostPort::parse(hostName).fault) {
    case corvane::HostPort::Fault::None:
        return QString();
    case corvane::HostPort::Fault::Port:
        return QCoreApplication::translate("QObject", "The port must lie between 1 and 65535");
    case corvane::HostPort::Fault::ManySeparators:
        return tr("The server IP address holds more than one port separator \":\". Write an IPv6 "
                  "address with a port as [address]:port");
    case corvane::HostPort::Fault::Brackets:
        return tr("The server IP address in brackets must be an IPv6 address, written as [address] "
                  "or [address]:port");
    case corvane::HostPort::Fault::Host:
        return tr("The server IP address is neither an IP address written in full nor a host name "
                  "of letters, digits, hyphens and dots");
    }
    // Reached only by a fault value that none of the cases names. The switch has no default, so
    // compilers that check enumerations can point out a missing case.
    return QString();
}

void InstallUiController::setProcessedServerCredentials(const QString &hostName,
                                                        const QString &userName,
                                                        const QString &secretData)
{
    // Copied before the members are overwritten, for the comparison at the end. A changed user
    // name or secret alone leaves the confirmed key valid, as the key depends on host and port.
    const ServerCredentials before = m_processedServerCredentials;
    // Read as the host field reads it; a text the field refuses keeps no
    // port, which no connection takes.
    const corvane::HostPort::Parsed typed = corvane::HostPort::parse(hostName);
    m_processedServerCredentials.hostName = typed.host;
    if (typed.fault != corvane::HostPort::Fault::None)
        m_processedServerCredentials.port = 0;
    else if (typed.port != 0)
        m_processedServerCredentials.port = typed.port;
    m_processedServerCredentials.userName = userName;
    m_processedServerCredentials.secretData = secretData;
    // A confirmed key belongs to the server it was shown for.
    if (m_processedServerCredentials.hostName != before.hostName ||
        m_processedServerCredentials.port != before.port)
        m_confirmedServerKey.clear();
}

// Second half of the key question: the page calls this with the fingerprint the user accepted and
// then repeats the call that asked. checkSshConnection uses the fingerprint up on its next
// connection attempt, and mountSftpDrive does so when it matches its own question.
void InstallUiController::confirmServerKey(const QString &fingerprint)
{
    m_confirmedServerKey = fingerprint;
}

// Used as soon as the typed data has served its purpose, so the password or key does not stay in
// this object. The confirmed fingerprint goes too, since it was given for that server.
void InstallUiController::clearProcessedServerCredentials()
{
    m_processedServerCredentials = ServerCredentials();
    m_confirmedServerKey.clear();
}

// Picks the signal for a failed call: a changed server key goes out with both fingerprints, a
// service that did not start with the installer's detail, and the rest as the bare code. The
// credentials must be those of the endpoint that was contacted, which for an SFTP mount is the
// container's and not the server's, because the stored key is looked up by their host and port.
void InstallUiController::reportError(ErrorCode result, const ServerCredentials &credentials)
{
    // A changed server key is shown with both fingerprints, so the user can
    // compare them with what the server's own console shows.
    if (result == ErrorCode::SshHostKeyChangedError) {
        // The number becomes the help link, as every other error's does.
        QString text = corvane::KnownHosts::changedKeyMessage(credentials);
        // Only a key on file can be forgotten: a first contact whose key is
        // not the one confirmed has none.
        const bool canForget =
                !corvane::KnownHosts::storedFingerprint(credentials.hostName, credentials.port)
                         .isEmpty();
        // Kept for forgetRefusedServerKey, which takes no argument. When there is no key on file
        // the earlier endpoint is wiped, so that a later call cannot forget the key of a different
        // server.
        m_refusedKeyHost = canForget ? credentials.hostName : QString();
        m_refusedKeyPort = canForget ? credentials.port : 0;
        // The message may begin with the plain numbered text; that part is exchanged for
        // errorMessage's version and the rest is kept. With a prefix of 20 characters, mid(20) is
        // what follows it. A message that begins otherwise is shown unchanged.
        const QString numbered = errorString(result);
        if (text.startsWith(numbered))
            text = errorMessage(result) + text.mid(numbered.size());
        emit serverKeyChanged(PageController::errorMessageText(result, text), canForget);
        return;
    }
    if (result == ErrorCode::ServerServiceNotStarted) {
        // Without a detail the code falls through to the plain error signal at the end.
        const QString detail = m_installController->lastFailureDetail();
        if (!detail.isEmpty()) {
            emit installationFailedWithDetail(PageController::errorMessageText(
                    result, errorMessage(result) + QLatin1Char('\n') + detail));
            return;
        }
    }
    emit installationErrorOccurred(result);
}

// One line for each container that was found but not added, with the reason. Each line starts with
// its own line break, so the note can be appended straight to a success message, and it is empty
// when nothing was skipped. The two-argument arg() fills both places in one pass, so a percent
// sign in the name is not taken for a placeholder.
QString InstallUiController::skippedContainersNote() const
{
    QString note;
    for (const InstallController::SkippedContainer &skipped :
         m_installController->skippedContainers())
        note += QLatin1Char('\n') +
                tr("%1 was found on the server but not added: %2 Remove it on the server's page "
                   "or install it again.")
                        .arg(humanName(skipped.container), errorString(skipped.reason));
    return note;
}

// Tries the typed credentials and returns true when the login worked. False has three meanings,
// told apart by the signal sent: an error, a request to confirm the server's key, or a login with
// the wrong user. After a confirmation the page calls this again, and the filled
// m_confirmedServerKey lets it pass the key question.
bool InstallUiController::checkSshConnection()
{
    // A passphrase left from an earlier check must not answer this one: askPassphrase returns
    // whatever this member holds when its request ends.
    m_encryptedPassphrase.clear();
    const ServerCredentials &typed = m_processedServerCredentials;
    // A server whose key is not on file yet shows its fingerprint to the
    // user first; nothing, a password least of all, is sent to it before the
    // user has confirmed it.
    if (m_confirmedServerKey.isEmpty() &&
        corvane::KnownHosts::storedFingerprint(typed.hostName, typed.port).isEmpty()) {
        QString fingerprint;
        QString keyType;
        const ErrorCode probed =
                corvane::KnownHosts::serverFingerprint(typed, fingerprint, &keyType);
        // Without a fingerprint there is nothing to confirm, so the check ends here and no login
        // is attempted.
        if (probed != ErrorCode::NoError) {
            reportError(probed, typed);
            return false;
        }
        emit serverKeyConfirmationRequested(fingerprint, corvane::KnownHosts::keyTypeLabel(keyType),
                                            corvane::KnownHosts::hostKeyFile(keyType));
        // Not a failure: the answer comes through confirmServerKey, followed by a new call.
        return false;
    }
    // Tells the SSH client which key to accept if this host and port are met for the first time.
    // When the key is already on file and nothing was confirmed, the fingerprint passed is empty.
    libssh::Client::confirmFirstKey(typed.hostName, typed.port, m_confirmedServerKey);
    QString output;
    const ErrorCode result = m_installController->checkSshConnection(
            m_processedServerCredentials, output, [this] { return askPassphrase(); });
    // Withdrawn before any of the returns below, so the confirmation does not carry over to a
    // later connection to the same endpoint.
    libssh::Client::confirmFirstKey(typed.hostName, typed.port, QString());
    // A confirmation serves one attempt. If that attempt failed and left no key on file, the next
    // check asks the user again.
    m_confirmedServerKey.clear();
    // The key was either opened or refused by now: its passphrase is not
    // kept for anything else.
    m_encryptedPassphrase.clear();
    if (result != ErrorCode::NoError) {
        reportError(result, m_processedServerCredentials);
        return false;
    }
    // The server prints this in English whatever language the window shows:
    // it is matched as the server writes it, never through the translation.
    if (output.contains(QLatin1String("Please login as the user"))) {
        // The page gets the server's sentence as one line.
        output.remove(QLatin1Char('\n'));
        emit wrongInstallationUser(output);
        return false;
    }
    return true;
}

// Called back by the installer during checkSshConnection when a key needs its passphrase. It
// blocks that call in a local event loop, so the window keeps working while the user types, and
// goes on when setEncryptedPassphrase sends passphraseRequestFinished. If the request ends without
// a passphrase being set, the result is empty, as checkSshConnection cleared the member
// beforehand.
QString InstallUiController::askPassphrase()
{
    QEventLoop loop;
    // A listener may answer while the request is still being announced; the
    // loop then has nothing left to wait for.
    bool answered = false;
    // The connection has to exist before the request is announced, or an immediate answer would be
    // missed and the loop would wait on.
    const QMetaObject::Connection connection =
            connect(this, &InstallUiController::passphraseRequestFinished, &loop, [&] {
                answered = true;
                loop.quit();
            });
    emit passphraseRequestStarted();
    if (!answered)
        loop.exec();
    // The lambda refers to the local flag and loop, so it must not be called once this method has
    // returned.
    disconnect(connection);
    return m_encryptedPassphrase;
}

void InstallUiController::setEncryptedPassphrase(const QString &passphrase)
{
    // Stored before the signal, which wakes askPassphrase; that method reads the member as soon as
    // its loop ends.
    m_encryptedPassphrase = passphrase;
    emit passphraseRequestFinished();
}

// ---------------------------------------------------------------------------
// Installation

void InstallUiController::install(DockerContainer container, int port,
                                  TransportProto transportProto, const QString &serverId)
{
    // The host name and the ACME address have no place among the install calls' arguments, so they
    // are handed over first, for new and stored servers alike.
    if (container == DockerContainer::TProxy && m_tProxyConfigModel)
        m_installController->setTProxyInstallHints(m_tProxyConfigModel->getHostname(),
                                                   m_tProxyConfigModel->getAcmeEmail());
    // An empty id stands for a server that is not stored yet and is reached with the typed
    // credentials.
    if (serverId.isEmpty())
        installOnNewServer(container, port, transportProto);
    else
        installOnStoredServer(container, port, transportProto, serverId);
}

// Installs with the typed credentials and, on success, makes the new entry the default unless the
// connection is busy. A server that is stored already is not installed to; its index is sent to
// the page instead.
void InstallUiController::installOnNewServer(DockerContainer container, int port,
                                             TransportProto transportProto)
{
    // A copy, so the failure report below uses the same values the installation was started with,
    // whatever happens to the member meanwhile.
    const ServerCredentials credentials = m_processedServerCredentials;
    int index = -1;
    if (m_installController->isServerAlreadyExists(credentials, index)) {
        // The server is stored already: what was typed for it is done with.
        clearProcessedServerCredentials();
        emit serverAlreadyExists(index);
        return;
    }

    // Stays false when the call succeeds without installing because the container was there
    // already; the wording of the message depends on it.
    bool installed = false;
    const ErrorCode result = m_installController->installServer(credentials, container, port,
                                                                transportProto, installed);
    // A failed installation keeps the typed credentials, so that the next
    // Install can try again without the credentials page.
    if (result != ErrorCode::NoError) {
        reportError(result, credentials);
        return;
    }

    // Relies on installServer adding the new server at the end of the list: with three servers
    // stored afterwards, its id is the one at index 2.
    const QString id = m_serversController->getServerId(m_serversController->getServersCount() - 1);
    const std::optional<SelfHostedAdminServerConfig> entry =
            m_serversController->selfHostedAdminConfig(id);
    if (!entry) {
        emit installationErrorOccurred(ErrorCode::InternalError);
        return;
    }

    QString message = installed
            ? tr("%1 installed successfully. ").arg(humanName(container))
            : tr("%1 is already installed on the server. ").arg(humanName(container));
    // The requested container accounts for one; a second one must have been found on the server.
    if (entry->containers.size() > 1)
        message += tr("\nAdded containers that were already installed on the server");
    message += skippedContainersNote();

    // The server of a running tunnel or attempt stays the default.
    const bool defaultStored =
            m_connectionController->isBusy() || m_serversController->setDefaultServer(id);
    // The server is stored with its own copy of the credentials.
    clearProcessedServerCredentials();
    // The typed credentials are cleared before this, so a listener that opens the credentials page
    // again starts from an empty state.
    emit installServerFinished(message);
    // Installed and listed, but the default stays where it was.
    if (!defaultStored)
        emit installationErrorOccurred(ErrorCode::SettingNotSaved);
}

// Installs on a server of the list. The entry is read before and after the installation, and the
// difference in its container count tells whether further containers were found on the way.
void InstallUiController::installOnStoredServer(DockerContainer container, int port,
                                                TransportProto transportProto,
                                                const QString &serverId)
{
    // The installer reads the stored credentials itself.
    clearProcessedServerCredentials();

    std::optional<SelfHostedAdminServerConfig> entry =
            m_serversController->selfHostedAdminConfig(serverId);
    if (!entry) {
        emit installationErrorOccurred(ErrorCode::InternalError);
        return;
    }
    // Taken now because entry is overwritten with the new state after the installation.
    const qsizetype before = entry->containers.size();

    bool installed = false;
    const ErrorCode result = m_installController->installContainer(serverId, container, port,
                                                                   transportProto, installed);
    if (result != ErrorCode::NoError) {
        reportError(result, m_serversController->getServerCredentials(serverId));
        return;
    }

    // The entry held so far is a value from before the installation, so it is fetched again to see
    // the containers that were added.
    entry = m_serversController->selfHostedAdminConfig(serverId);
    if (!entry) {
        emit installationErrorOccurred(ErrorCode::InternalError);
        return;
    }
    // Going from 2 containers to 3 gives 1, which a fresh installation explains by itself, so no
    // note is added. From 2 to 4 gives 2, more than 1, and the note appears. If nothing was
    // installed, a single addition is enough for it.
    const qsizetype added = entry->containers.size() - before;

    QString message = installed
            ? tr("%1 installed successfully. ").arg(humanName(container))
            : tr("%1 is already installed on the server. ").arg(humanName(container));
    // Containers other than the requested one joined the entry.
    if (added > (installed ? 1 : 0))
        message += tr("\nAlready installed containers were found on the server. All installed "
                      "containers have been added to the application");
    message += skippedContainersNote();

    // A service container is not something to connect through, so it does not become the default.
    // The conditions below run from left to right: for a service setDefaultContainer is not
    // reached, and defaultStored counts as true, so no error follows.
    const bool isServiceInstall = ContainerUtils::containerService(container) == ServiceType::Other;
    const bool defaultStored = isServiceInstall || m_connectionController->isConnected() ||
            m_serversController->setDefaultContainer(serverId, container);
    emit installContainerFinished(message, isServiceInstall);
    // Installed and listed, but the default container stays where it was.
    if (!defaultStored)
        emit installationErrorOccurred(ErrorCode::SettingNotSaved);
}

// Stores the typed server without asking for a container. The default server is set by the same
// rule as after an installation: while the connection is busy it is left alone, and that does not
// count as a failure.
void InstallUiController::addEmptyServer()
{
    // Refused, the typed credentials stay for another try.
    QString id;
    if (const ErrorCode result =
                m_installController->addEmptyServer(m_processedServerCredentials, id);
        result != ErrorCode::NoError) {
        emit installationErrorOccurred(result);
        return;
    }
    const bool defaultStored =
            m_connectionController->isBusy() || m_serversController->setDefaultServer(id);
    clearProcessedServerCredentials();
    emit installServerFinished(tr("Server added successfully"));
    if (!defaultStored)
        emit installationErrorOccurred(ErrorCode::SettingNotSaved);
}

// Looks for containers on a stored server and reports whether the entry gained any. Runs on the
// calling thread.
void InstallUiController::scanServerForInstalledContainers(const QString &serverId)
{
    std::optional<SelfHostedAdminServerConfig> entry =
            m_serversController->selfHostedAdminConfig(serverId);
    if (!entry) {
        emit installationErrorOccurred(ErrorCode::InternalError);
        return;
    }
    const qsizetype before = entry->containers.size();

    const ErrorCode result = m_installController->scanServerForInstalledContainers(serverId);
    if (result != ErrorCode::NoError) {
        reportError(result, m_serversController->getServerCredentials(serverId));
        return;
    }

    // Fetched again, since the scan changes the stored entry and not the value read above.
    entry = m_serversController->selfHostedAdminConfig(serverId);
    if (!entry) {
        emit installationErrorOccurred(ErrorCode::InternalError);
        return;
    }
    // True when the count grew: 2 before and 3 after. With 2 and 2 the page is told that nothing
    // new was found.
    emit scanServerFinished(entry->containers.size() > before);
}

// ---------------------------------------------------------------------------
// Server actions

void InstallUiController::rebootServer(const QString &serverId)
{
    // Read before the restart and used only in the success message; a failure is reported with the
    // server's credentials instead.
    const QString name = m_serversController->notificationDisplayName(serverId);
    const ErrorCode result = m_installController->rebootServer(serverId);
    if (result != ErrorCode::NoError) {
        reportError(result, m_serversController->getServerCredentials(serverId));
        return;
    }
    emit rebootServerFinished(tr("Server '%1' was rebooted").arg(name));
}

// Waits for the server's answer on the calling thread, like the restart above, and names the
// server in the message.
void InstallUiController::updateServerPackages(const QString &serverId)
{
    const QString name = m_serversController->notificationDisplayName(serverId);
    const ErrorCode result = m_installController->updateServerPackages(serverId);
    if (result != ErrorCode::NoError) {
        reportError(result, m_serversController->getServerCredentials(serverId));
        return;
    }
    emit updateServerPackagesFinished(tr("Packages on server '%1' were updated").arg(name));
}

void InstallUiController::removeAllContainers(const QString &serverId)
{
    // Read first, so the message does not depend on what the removal leaves of the entry.
    const QString name = m_serversController->notificationDisplayName(serverId);
    const ErrorCode result = m_installController->removeAllContainers(serverId);
    if (result != ErrorCode::NoError) {
        reportError(result, m_serversController->getServerCredentials(serverId));
        return;
    }
    emit removeAllContainersFinished(
            tr("All containers from server '%1' have been removed").arg(name));
}

// Takes the server out of the list; the install controller is not called. An empty id is ignored
// without a signal.
void InstallUiController::removeServer(const QString &serverId)
{
    if (serverId.isEmpty())
        return;
    const QString name = m_serversController->notificationDisplayName(serverId);
    // Host and port are needed for the stored key, and once the entry is gone they can no longer
    // be found by its id.
    const corvane::ServerCredentials credentials =
            m_serversController->getServerCredentials(serverId);
    if (!m_serversController->removeServer(serverId)) {
        emit installationErrorOccurred(ErrorCode::SettingNotSaved);
        return;
    }
    // Comes after the removal, so a removal that could not be saved leaves the key on file, and
    // the servers controller passed along no longer lists this server.
    corvane::KnownHosts::forgetRemovedServer(credentials, *m_serversController);
    emit removeServerFinished(tr("Server '%1' was removed").arg(name));
}

// Drops the stored key of a listed server, found by its host and port, so the next connection
// counts as a first contact.
void InstallUiController::forgetServerKey(const QString &serverId)
{
    if (serverId.isEmpty())
        return;
    const corvane::ServerCredentials credentials =
            m_serversController->getServerCredentials(serverId);
    // Keys are kept by host and port; without a host there is nothing to look up, and the call
    // ends without a signal.
    if (credentials.hostName.isEmpty())
        return;
    const ErrorCode result = corvane::KnownHosts::forget(credentials.hostName, credentials.port);
    if (result != ErrorCode::NoError) {
        emit installationErrorOccurred(result);
        return;
    }
    emit forgetServerKeyFinished(
            tr("The saved key of '%1' was forgotten. The key the server shows at the next "
               "connection will be saved.")
                    .arg(m_serversController->notificationDisplayName(serverId)));
}

// Forgets the key behind the last serverKeyChanged message, for which reportError noted host and
// port. The server may not be in the list at all, so no id is used. Returns the text to show, or
// an empty string when there was nothing to forget or forgetting failed; a failure also sends the
// error.
QString InstallUiController::forgetRefusedServerKey()
{
    if (m_refusedKeyHost.isEmpty())
        return QString();
    const ErrorCode result = corvane::KnownHosts::forget(m_refusedKeyHost, m_refusedKeyPort);
    // The noted endpoint is kept after a failure, so the same call can be tried again.
    if (result != ErrorCode::NoError) {
        emit installationErrorOccurred(result);
        return QString();
    }
    // Port 22 is SSH's standard port and is left out: the message names the host alone for 22, and
    // host:2222 for 2222.
    const QString name = m_refusedKeyPort == 22
            ? m_refusedKeyHost
            : QStringLiteral("%1:%2").arg(m_refusedKeyHost).arg(m_refusedKeyPort);
    // Cleared on success, so a second call finds nothing and returns an empty string.
    m_refusedKeyHost.clear();
    m_refusedKeyPort = 0;
    return tr("The saved key of '%1' was forgotten. The key the server shows at the next "
              "connection will be saved.")
            .arg(name);
}

// For callers that know a server by its id alone: looks up the credentials that reportError needs
// for the two fingerprints.
void InstallUiController::reportServerKeyChanged(const QString &serverId)
{
    const ServerCredentials credentials = m_serversController->getServerCredentials(serverId);
    // Background work can end after the entry has changed. Without a host no fingerprint can be
    // shown, so the bare code is sent.
    if (credentials.hostName.isEmpty()) {
        emit installationErrorOccurred(ErrorCode::SshHostKeyChangedError);
        return;
    }
    reportError(ErrorCode::SshHostKeyChangedError, credentials);
}

// Mounts a container's SFTP storage. If its key is neither on file nor confirmed, the call asks
// for a confirmation and returns; the page repeats it with the same arguments after
// confirmServerKey, and that second call mounts.
void InstallUiController::mountSftpDrive(const QString &serverId, const QString &port,
                                         const QString &password, const QString &username)
{
    const ServerCredentials server = m_serversController->getServerCredentials(serverId);
    // The container's own SSH endpoint: its key, not the server's, is the
    // one asked for, kept and reported.
    ServerCredentials sftp;
    // The password is not copied here: this record serves the key lookup, the probe and the error
    // report, while the mount gets the password as its own argument.
    sftp.hostName = server.hostName;
    sftp.port = typedPort(port);
    sftp.userName = username;
    const QString endpoint = QStringLiteral("%1:%2").arg(sftp.hostName).arg(sftp.port);
    // A confirmation counts when it answers the question asked for this very endpoint and names
    // the fingerprint shown then. If the question was for port 2222 and the call now names 2223,
    // it does not count and the new endpoint is probed. The same holds for a key confirmed for the
    // server's own SSH port.
    const bool confirmed = !m_confirmedServerKey.isEmpty() && m_sftpKeyAskedFor == endpoint &&
            m_confirmedServerKey == m_sftpKeyAsked;
    // Cleared on every call, so a question can be answered only by the call that follows it.
    m_sftpKeyAskedFor.clear();
    m_sftpKeyAsked.clear();
    // A port out of range or no user is refused by the mount itself, before
    // any contact.
    if (sftp.port != 0 && !sftp.userName.isEmpty() && !confirmed &&
        corvane::KnownHosts::storedFingerprint(sftp.hostName, sftp.port).isEmpty()) {
        QString fingerprint;
        QString keyType;
        const ErrorCode probed =
                corvane::KnownHosts::serverFingerprint(sftp, fingerprint, &keyType);
        if (probed != ErrorCode::NoError) {
            reportError(probed, sftp);
            return;
        }
        // Noted for the next call, which compares both the endpoint and the fingerprint.
        m_sftpKeyAskedFor = endpoint;
        m_sftpKeyAsked = fingerprint;
        emit serverKeyConfirmationRequested(fingerprint, corvane::KnownHosts::keyTypeLabel(keyType),
                                            corvane::KnownHosts::hostKeyFile(keyType));
        return;
    }
    // Only the confirmed key is kept on first contact; a server showing
    // another one by now is refused.
    if (confirmed) {
        // Set just ahead of the mount, and only after a valid confirmation. The member is emptied
        // at once, so it cannot serve a later server check as well.
        libssh::Client::confirmFirstKey(sftp.hostName, sftp.port, m_confirmedServerKey);
        m_confirmedServerKey.clear();
    }
    // Takes the port as typed and the server's own credentials, since the mount checks the port
    // itself; sftp.port is the number used for the key.
    const ErrorCode result = m_installController->mountSftpDrive(server, port, password, username);
    if (confirmed)
        libssh::Client::confirmFirstKey(sftp.hostName, sftp.port, QString());
    // Reported with the container's endpoint, so a changed key shows the fingerprints of the
    // container and not those of the server.
    if (result != ErrorCode::NoError)
        reportError(result, sftp);
}

// Starts the check of the default server's configuration. Without a default server the answer is
// an immediate false, so a listener is not left waiting.
void InstallUiController::validateConfig()
{
    const QString id = m_serversController->getDefaultServerId();
    if (id.isEmpty()) {
        emit configValidated(false);
        return;
    }
    // Answers later through the two connections of the constructor.
    m_validatingServerId = id;
    // The id is stored before this call, because a validation error may arrive while it still runs
    // and the handler reads the id.
    m_installController->validateConfig(id);
}

QRegularExpression InstallUiController::ipAddressRegExp()
{
    return NetworkUtilities::ipAddressRegExp();
}

// ---------------------------------------------------------------------------
// Editors and stored configurations

void InstallUiController::updateProtocols(const QString &serverId, int containerIndex)
{
    const auto container = static_cast<DockerContainer>(containerIndex);
    ContainerConfig config = m_serversController->getContainerConfig(serverId, container);
    // Set explicitly, so the model is told the requested container whatever the stored
    // configuration names.
    config.container = container;
    m_protocolsModel->updateModel(config);
}

// Loads the stored configuration of one container into the editor that belongs to the protocol.
// buildContainerConfigFromModel is the way back, and a protocol that gets an editor needs a case
// in both.
void InstallUiController::updateProtocolConfigModel(const QString &serverId, int containerIndex,
                                                    int protocolIndex)
{
    const auto container = static_cast<DockerContainer>(containerIndex);
    // Held in a local until the method ends, as the accessors below return pointers taken from it.
    const ContainerConfig config = m_serversController->getContainerConfig(serverId, container);

    // Loads editor from the alternative that accessor finds, when both exist.
    const auto load = [&](auto *editor, const auto *alternative) {
        // Nothing is loaded when the container holds no configuration of the asked protocol; the
        // editor then keeps its present content.
        if (editor && alternative)
            editor->updateModel(container, *alternative);
    };
    switch (protocolIndex) {
    case Proto::OpenVpn:
        load(m_openVpnConfigModel, config.getOpenVpnProtocolConfig());
        break;
    case Proto::WireGuard:
        load(m_wireGuardConfigModel, config.getWireGuardProtocolConfig());
        break;
    case Proto::Cwg:
        load(m_cwgConfigModel, config.getCwgProtocolConfig());
        break;
    // Both protocols share one configuration type and one editor.
    case Proto::Xray:
    case Proto::SSXray:
        load(m_xrayConfigModel, config.getXrayProtocolConfig());
        break;
    case Proto::TorWebSite:
        load(m_torConfigModel, config.getTorProtocolConfig());
        break;
    case Proto::Sftp:
        load(m_sftpConfigModel, config.getSftpProtocolConfig());
        break;
    case Proto::Socks5Proxy:
        load(m_socks5ProxyConfigModel, config.getSocks5ProxyProtocolConfig());
        break;
    case Proto::MtProxy:
        load(m_mtProxyConfigModel, config.getMtProxyProtocolConfig());
        break;
    case Proto::Telemt:
        load(m_telemtConfigModel, config.getTelemtProtocolConfig());
        break;
    case Proto::TProxy:
        load(m_tProxyConfigModel, config.getTProxyProtocolConfig());
        break;
    default:
        // Unknown, IKEv2, DNS and anything outside the enumeration: no editor.
        break;
    }
}

// Server and client settings are loaded the same way, because one editor holds both parts. They
// part at saving, where updateServerConfig and updateClientConfig check their own half of the
// fields.
void InstallUiController::openServerSettings(const QString &serverId, int containerIndex,
                                             int protocolIndex)
{
    updateProtocolConfigModel(serverId, containerIndex, protocolIndex);
}

void InstallUiController::openClientSettings(const QString &serverId, int containerIndex,
                                             int protocolIndex)
{
    updateProtocolConfigModel(serverId, containerIndex, protocolIndex);
}

// Returns the message of the first faulty field in the asked half of an editor, or an empty
// string. QVariantMap is sorted by key, so first means first by property name and the answer does
// not change between calls. Protocols other than the three below give an empty string here.
QString InstallUiController::editorFieldError(int protocolIndex, bool clientPart) const
{
    QVariantMap errors;
    if (protocolIndex == Proto::Cwg && m_cwgConfigModel)
        errors = m_cwgConfigModel->fieldErrors();
    else if (protocolIndex == Proto::WireGuard && m_wireGuardConfigModel)
        errors = m_wireGuardConfigModel->fieldErrors();
    else if (protocolIndex == Proto::OpenVpn && m_openVpnConfigModel)
        errors = m_openVpnConfigModel->fieldErrors();
    // The client part's properties are the ones named "client...".
    for (auto it = errors.cbegin(); it != errors.cend(); ++it) {
        // Both sides are booleans, so a field matches when it is a client field and the client
        // part is asked for, or neither. A key that starts with "client" is skipped for the server
        // part and found for the client part.
        if (it.key().startsWith(QLatin1String("client")) == clientPart)
            return it.value().toString();
    }
    return QString();
}

// Collects an editor's content into config and returns whether there was an editor. Just the
// container and the protocol part are set; the other fields stay as the caller passed them. After
// false the protocol part is unset, and the callers drop config.
bool InstallUiController::buildContainerConfigFromModel(int containerIndex, int protocolIndex,
                                                        ContainerConfig &config)
{
    config.container = static_cast<DockerContainer>(containerIndex);

    // A generic lambda, because the editors are unrelated types that share no more here than a
    // getProtocolConfig method.
    const auto take = [&config](auto *editor) {
        if (!editor)
            return false;
        config.protocolConfig = editor->getProtocolConfig();
        return true;
    };
    switch (protocolIndex) {
    case Proto::OpenVpn:
        return take(m_openVpnConfigModel);
    case Proto::WireGuard:
        return take(m_wireGuardConfigModel);
    case Proto::Cwg:
        return take(m_cwgConfigModel);
    case Proto::Xray:
    case Proto::SSXray:
        return take(m_xrayConfigModel);
    case Proto::TorWebSite:
        return take(m_torConfigModel);
    case Proto::Sftp:
        return take(m_sftpConfigModel);
    case Proto::Socks5Proxy:
        return take(m_socks5ProxyConfigModel);
    case Proto::MtProxy:
        return take(m_mtProxyConfigModel);
    case Proto::Telemt:
        return take(m_telemtConfigModel);
    case Proto::TProxy:
        return take(m_tProxyConfigModel);
    // The same protocols that updateProtocolConfigModel leaves without an editor.
    default:
        return false;
    }
}

// Saves the server part of an editor: checks the fields, builds the new configuration and passes
// it to the installer together with the stored one. Xray and proxy containers are updated on the
// pool and finish in onServerConfigUpdated; the others are finished before this returns.
// acceptXrayKeyLoss is set when the user has agreed to what xrayKeyMigrationNeedsConfirm asked.
void InstallUiController::updateServerConfig(const QString &serverId, int containerIndex,
                                             int protocolIndex, bool closePage,
                                             bool acceptXrayKeyLoss)
{
    // The Xray editor reports through its own list and a single error code; editorFieldError below
    // does not cover it.
    if (isXrayProtocol(protocolIndex) && m_xrayConfigModel &&
        !m_xrayConfigModel->validationErrors().isEmpty()) {
        emit installationErrorOccurred(ErrorCode::XrayServerConfigInvalid);
        return;
    }
    // Refused before anything reaches the server. Faults in client fields do not stop a server
    // update.
    if (const QString refusal = editorFieldError(protocolIndex, false); !refusal.isEmpty()) {
        emit settingsRefused(refusal);
        return;
    }

    ContainerConfig newConfig;
    if (!buildContainerConfigFromModel(containerIndex, protocolIndex, newConfig))
        return;
    const auto container = static_cast<DockerContainer>(containerIndex);
    // What is stored now, before the update; the installer gets it beside the new values and so
    // can tell what has changed.
    const ContainerConfig oldConfig = m_serversController->getContainerConfig(serverId, container);

    const bool isProxy = isProxyContainer(container);
    // These are updated on the calling thread, so neither the running flag nor serverIsBusy is
    // needed.
    if (!isProxy && !isXrayContainer(container)) {
        const ErrorCode result = m_installController->updateServerConfig(
                serverId, container, oldConfig, newConfig, acceptXrayKeyLoss);
        if (result != ErrorCode::NoError) {
            reportError(result, m_serversController->getServerCredentials(serverId));
            return;
        }
        refreshAfterUpdate(serverId, containerIndex, protocolIndex, closePage);
        return;
    }

    // One rebuild of an Xray or proxy container at a time: a second request
    // while one runs is dropped, and the page may repeat it afterwards.
    if (m_isUpdatingServerConfig) {
        installUiControllerLogger().info() << "server settings update dropped: another one runs";
        return;
    }
    // Set here and cleared in onServerConfigUpdated, both on this object's thread, so a plain bool
    // is enough. Each return placed between this line and the start of the task would have to
    // clear it, or later updates would be dropped.
    m_isUpdatingServerConfig = true;
    if (isProxy)
        emit serverIsBusy(true);

    InstallController *installController = m_installController;
    // The task works on copies and the installer's pointer; the model and the signals are touched
    // only in the handler. The task is mutable so that its own copy of newConfig can be passed as
    // a non-const argument.
    runOnPool(
            [installController, serverId, container, oldConfig, newConfig,
             acceptXrayKeyLoss]() mutable {
                return installController->updateServerConfig(serverId, container, oldConfig,
                                                             newConfig, acceptXrayKeyLoss);
            },
            [this, serverId, containerIndex, protocolIndex, closePage, isProxy](ErrorCode result) {
                onServerConfigUpdated(result, serverId, containerIndex, protocolIndex, closePage,
                                      isProxy);
            });
}

// Ends an update that ran on the pool, back on this object's thread.
void InstallUiController::onServerConfigUpdated(ErrorCode result, const QString &serverId,
                                                int containerIndex, int protocolIndex,
                                                bool closePage, bool isProxy)
{
    // Cleared before any signal is sent, so a listener may start the next update directly, for
    // example the repeated one after a confirmation.
    m_isUpdatingServerConfig = false;
    if (isProxy)
        emit serverIsBusy(false);
    // A question and not a failure: the update was not carried through, and the page can repeat it
    // with acceptXrayKeyLoss set. It is handled before the general test, which would show it as an
    // error.
    if (result == ErrorCode::XrayKeyMigrationNeedsConfirm) {
        emit xrayKeyMigrationNeedsConfirm(errorString(result));
        return;
    }
    if (result != ErrorCode::NoError) {
        reportError(result, m_serversController->getServerCredentials(serverId));
        return;
    }
    refreshAfterUpdate(serverId, containerIndex, protocolIndex, closePage);
}

// Saves the client part of an editor. It checks client fields only and runs on the calling thread
// for all containers, without the running flag that guards the server updates.
void InstallUiController::updateClientConfig(const QString &serverId, int containerIndex,
                                             int protocolIndex, bool closePage)
{
    if (const QString refusal = editorFieldError(protocolIndex, true); !refusal.isEmpty()) {
        emit settingsRefused(refusal);
        return;
    }
    ContainerConfig newConfig;
    // A protocol without an editor has nothing to save; the call ends without a signal.
    if (!buildContainerConfigFromModel(containerIndex, protocolIndex, newConfig))
        return;
    const ErrorCode result = m_installController->updateClientConfig(
            serverId, static_cast<DockerContainer>(containerIndex), newConfig);
    if (result != ErrorCode::NoError) {
        reportError(result, m_serversController->getServerCredentials(serverId));
        return;
    }
    refreshAfterUpdate(serverId, containerIndex, protocolIndex, closePage);
}

// Last step of a successful update. Both models are filled from the stored configuration and not
// from what was typed, so the page shows any value the installer changed or added. They are filled
// before the signal, as its listeners may read them or close the page.
void InstallUiController::refreshAfterUpdate(const QString &serverId, int containerIndex,
                                             int protocolIndex, bool closePage)
{
    m_protocolsModel->updateModel(m_serversController->getContainerConfig(
            serverId, static_cast<DockerContainer>(containerIndex)));
    updateProtocolConfigModel(serverId, containerIndex, protocolIndex);
    emit updateContainerFinished(tr("Settings updated successfully"), closePage);
}

// Drops the profile kept for a container that is used to connect. Service containers are left out
// without a signal.
void InstallUiController::clearCachedProfile(const QString &serverId, int containerIndex)
{
    const auto container = static_cast<DockerContainer>(containerIndex);
    if (ContainerUtils::containerService(container) == ServiceType::Other)
        return;
    // The call yields no code, just whether it succeeded; a failure is shown as a setting that
    // could not be saved.
    if (!m_installController->clearCachedProfile(serverId, container)) {
        emit installationErrorOccurred(ErrorCode::SettingNotSaved);
        return;
    }
    emit cachedProfileCleared(tr("%1 cached profile cleared").arg(humanName(container)));
    // Read again from the store, because the clearing changed the entry the model was filled from.
    m_protocolsModel->updateModel(m_serversController->getContainerConfig(serverId, container));
}

// This and the four methods after it let the page ask for a protocol's defaults by number. The
// cast checks no range, so the number must be one of the enumeration's values.
int InstallUiController::defaultPort(int protocolIndex)
{
    return ProtocolUtils::defaultPort(static_cast<Proto>(protocolIndex));
}

int InstallUiController::getPortForInstall(int protocolIndex)
{
    return ProtocolUtils::getPortForInstall(static_cast<Proto>(protocolIndex));
}

int InstallUiController::defaultTransportProto(int protocolIndex)
{
    return ProtocolUtils::defaultTransportProto(static_cast<Proto>(protocolIndex));
}

bool InstallUiController::defaultPortChangeable(int protocolIndex)
{
    return ProtocolUtils::defaultPortChangeable(static_cast<Proto>(protocolIndex));
}

bool InstallUiController::defaultTransportProtoChangeable(int protocolIndex)
{
    return ProtocolUtils::defaultTransportProtoChangeable(static_cast<Proto>(protocolIndex));
}

// ---------------------------------------------------------------------------
// One installed container

void InstallUiController::removeContainer(const QString &serverId, int containerIndex)
{
    const auto container = static_cast<DockerContainer>(containerIndex);
    // Both names as they are before the removal changes the entry.
    const QString message = tr("%1 has been removed from the server '%2'")
                                    .arg(humanName(container),
                                         m_serversController->notificationDisplayName(serverId));

    // The other containers, proxies included, are removed on the calling thread; Xray ones take
    // the pool and hold the page with serverIsBusy meanwhile.
    if (!isXrayContainer(container)) {
        const ErrorCode result = m_installController->removeContainer(serverId, container);
        if (result != ErrorCode::NoError) {
            reportError(result, m_serversController->getServerCredentials(serverId));
            return;
        }
        emit removeContainerFinished(message);
        return;
    }

    emit serverIsBusy(true);
    InstallController *installController = m_installController;
    // The message is captured ready-made, since the entry may no longer hold the container when
    // the handler runs.
    runOnPool([installController, serverId,
               container] { return installController->removeContainer(serverId, container); },
              [this, message, serverId](ErrorCode result) {
                  // Sent first and for every outcome, so the page is released before it shows an
                  // error and does not stay blocked after a failure.
                  emit serverIsBusy(false);
                  if (result != ErrorCode::NoError) {
                      reportError(result, m_serversController->getServerCredentials(serverId));
                      return;
                  }
                  emit removeContainerFinished(message);
              });
}

// Starts or stops a proxy container on the pool. For other containers the call does nothing and
// sends no signal.
void InstallUiController::setContainerEnabled(const QString &serverId, int containerIndex,
                                              bool enabled)
{
    const auto container = static_cast<DockerContainer>(containerIndex);
    if (!isProxyContainer(container))
        return;
    emit serverIsBusy(true);
    InstallController *installController = m_installController;
    runOnPool(
            [installController, serverId, container, enabled] {
                return installController->setDockerContainerEnabledState(serverId, container,
                                                                         enabled);
            },
            [this, serverId, container, enabled](ErrorCode result) {
                emit serverIsBusy(false);
                if (result != ErrorCode::NoError) {
                    reportError(result, m_serversController->getServerCredentials(serverId));
                    return;
                }
                // Refreshed ahead of the signal, so that its listeners find the new state in the
                // model.
                m_protocolsModel->updateModel(
                        m_serversController->getContainerConfig(serverId, container));
                emit setContainerEnabledFinished(enabled);
            });
}

// Asks for a proxy container's state without serverIsBusy, so the page stays usable while the
// answer is on its way.
void InstallUiController::refreshContainerStatus(const QString &serverId, int containerIndex)
{
    const auto container = static_cast<DockerContainer>(containerIndex);
    if (!isProxyContainer(container))
        return;
    InstallController *installController = m_installController;
    runOnPool(
            [installController, serverId, container] {
                int status = DockerContainerStatus::Unknown;
                const ErrorCode result =
                        installController->queryDockerContainerStatus(serverId, container, status);
                // A failed query never reports a state it did not read.
                if (result != ErrorCode::NoError)
                    return QPair<int, int>(DockerContainerStatus::Unknown, int(result));
                // The pair holds the state and the error code, both as int, in the order
                // containerStatusRefreshed takes them.
                return QPair<int, int>(status, int(ErrorCode::NoError));
            },
            [this, serverId](const QPair<int, int> &result) {
                // Sent after a failure too, with the state Unknown and the code, so a waiting page
                // gets its answer. Only a changed key is reported separately as well, since the
                // number alone cannot show the two fingerprints.
                emit containerStatusRefreshed(result.first, result.second);
                if (result.second == int(ErrorCode::SshHostKeyChangedError))
                    reportServerKeyChanged(serverId);
            });
}

// Narrower than isProxyContainer: TProxy is left out here, and a call for it ends without a
// signal.
void InstallUiController::refreshContainerDiagnostics(const QString &serverId, int containerIndex,
                                                      int port)
{
    const auto container = static_cast<DockerContainer>(containerIndex);
    if (container != DockerContainer::MtProxy && container != DockerContainer::Telemt)
        return;
    InstallController *installController = m_installController;
    runOnPool(
            [installController, serverId, container, port] {
                MtProxyContainerDiagnostics diagnostics;
                const ErrorCode result = installController->queryMtProxyDiagnostics(
                        serverId, container, port, diagnostics);
                // Only success or failure is passed on; the code itself is dropped, so a failed
                // query is seen by the page as an empty record and not as an error message.
                return QPair<bool, MtProxyContainerDiagnostics>(result == ErrorCode::NoError,
                                                                diagnostics);
            },
            [this](const QPair<bool, MtProxyContainerDiagnostics> &result) {
                // What a failed run found is not shown: the page gets the
                // empty record.
                const MtProxyContainerDiagnostics diagnostics =
                        result.first ? result.second : MtProxyContainerDiagnostics();
                emit containerDiagnosticsRefreshed(
                        diagnostics.portReachable, diagnostics.upstreamReachable,
                        diagnostics.clientsConnected, diagnostics.lastConfigRefresh,
                        diagnostics.statsEndpoint);
            });
}

// Fetches a proxy container's secret on the pool. The installer returns a string without a code,
// so no error is reported from here and the page receives whatever text came back.
void InstallUiController::fetchContainerSecret(const QString &serverId, int containerIndex)
{
    const auto container = static_cast<DockerContainer>(containerIndex);
    if (!isProxyContainer(container))
        return;
    InstallController *installController = m_installController;
    runOnPool(
            [installController, serverId, container] {
                return installController->fetchDockerContainerSecret(serverId, container);
            },
            [this](const QString &secret) { emit containerSecretFetched(secret); });
}
