#include "sshclient.h"

#include "core/cryptoutils.h"
#include "core/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <libssh/libssh.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace libssh {

namespace {

Logger &sshClientLogger()
{
    static Logger instance(QStringLiteral("SshClient"));
    return instance;
}

constexpr int outputBlockSize = 2048;
constexpr qint64 scpChunkSize = 16384;
// Every uploaded file is read back only by root-level commands on the host
// (docker cp, shred, builds), so the owner alone needs access to it.
constexpr int scpFilePermissions = 0600;

constexpr std::chrono::milliseconds defaultTimeout{ 30000 };
constexpr std::chrono::milliseconds defaultKeepAliveInterval{ 15000 };
// How long one wait for output lasts before the loop looks at both streams
// again; standard error does not wake a wait on standard output.
constexpr int outputPollSliceMs = 50;

// The environment request the keep-alive probe sends. A live sshd refuses
// environment requests once a command runs; the refusal is recorded as a
// session error with this text, which is ours and not the command's.
const char *const probeVariable = "VADEVODIVE_KEEPALIVE";
const char *const probeDenialText = "Channel request env failed";

std::atomic<qint64> timeoutOverrideMs{ 0 };
std::atomic<qint64> keepAliveOverrideMs{ 0 };

QMutex &seamMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &knownHostsPathOverride()
{
    static QString path;
    return path;
}

// Keys the user confirmed for servers not yet on file, by "[host]:port":
// the first login keeps only the key with that fingerprint.
QHash<QString, QString> &confirmedFirstKeys()
{
    static QHash<QString, QString> keys;
    return keys;
}

QMutex &confirmedFirstKeysMutex()
{
    static QMutex mutex;
    return mutex;
}

QString hostAndPort(const QString &host, int port)
{
    return QStringLiteral("[%1]:%2").arg(host).arg(port);
}

QMutex &passphraseMutex()
{
    static QMutex mutex;
    return mutex;
}

qint64 timeoutMs()
{
    const qint64 value = timeoutOverrideMs.load();
    return value > 0 ? value : qint64(defaultTimeout.count());
}

qint64 keepAliveIntervalMs()
{
    const qint64 value = keepAliveOverrideMs.load();
    return value > 0 ? value : qint64(defaultKeepAliveInterval.count());
}

// SSH waits get a pool of their own: a caller that itself runs on the global
// pool waits for its worker, and with both on one pool a few such callers
// would take every thread and wait forever.
QThreadPool *workerPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(qMax(8, QThread::idealThreadCount() * 4));
        // No job runs on past the application object. The wait returns
        // before each thread's very end, so the jobs themselves give back
        // what OpenSSL keeps per thread (see waitForWorker).
        qAddPostRoutine([] { workerPool()->waitForDone(); });
        return p;
    }();
    return pool;
}

// Runs a worker on the SSH pool and waits for it in a nested event loop that
// holds back user input. The watcher reports through this thread's event
// queue, so an end before the loop starts is still seen.
template <typename Function>
corvane::ErrorCode waitForWorker(Client *client, void (Client::*finished)(), Function function)
{
    QFutureWatcher<corvane::ErrorCode> watcher;
    QEventLoop loop;
    if (finished) {
        QObject::connect(&watcher, &QFutureWatcher<corvane::ErrorCode>::finished, client, finished);
        QObject::connect(client, finished, &loop, &QEventLoop::quit);
    } else {
        QObject::connect(&watcher, &QFutureWatcher<corvane::ErrorCode>::finished, &loop,
                         &QEventLoop::quit);
    }
    // libssh uses OpenSSL on the worker: the job gives its thread's state back.
    watcher.setFuture(QtConcurrent::run(workerPool(), [function = std::move(function)]() mutable {
        const CryptoUtils::ThreadStateRelease release;
        return function();
    }));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return watcher.future().result();
}

// One output block as text: UTF-8 up to the first zero byte.
QString blockText(const char *data, int size)
{
    return QString::fromUtf8(data, qstrnlen(data, uint(size)));
}

} // namespace

std::function<QString()> Client::m_passphraseCallback;

Client::Client(QObject *parent) : QObject(parent) { }

Client::~Client() = default;

QString Client::knownHostsFilePath()
{
    {
        QMutexLocker locker(&seamMutex());
        if (!knownHostsPathOverride().isEmpty())
            return knownHostsPathOverride();
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
            QStringLiteral("/known_hosts");
}

void Client::setKnownHostsFilePathForTests(const QString &path)
{
    QMutexLocker locker(&seamMutex());
    knownHostsPathOverride() = path;
}

void Client::setTimeoutForTests(std::chrono::milliseconds timeout)
{
    timeoutOverrideMs = timeout.count();
}

void Client::waitForWorkerPool()
{
    workerPool()->waitForDone();
}

void Client::setKeepAliveIntervalForTests(std::chrono::milliseconds interval)
{
    keepAliveOverrideMs = interval.count();
}

corvane::ErrorCode Client::connectToHost(const corvane::ServerCredentials &credentials)
{
    if (m_session) {
        if (ssh_is_connected(m_session))
            return corvane::ErrorCode::NoError;
        ssh_free(m_session);
        m_session = nullptr;
    }

    const corvane::ErrorCode opened = openCheckedConnection(credentials);
    if (opened != corvane::ErrorCode::NoError)
        return opened;

    const corvane::ErrorCode authenticated = authenticate(credentials);
    if (authenticated != corvane::ErrorCode::NoError)
        return failConnection(authenticated);
    return corvane::ErrorCode::NoError;
}

corvane::ErrorCode Client::verifyHostKey(const corvane::ServerCredentials &credentials)
{
    disconnectFromHost();
    const corvane::ErrorCode opened = openCheckedConnection(credentials);
    disconnectFromHost();
    return opened;
}

corvane::ErrorCode Client::openCheckedConnection(const corvane::ServerCredentials &credentials)
{
    const corvane::ErrorCode opened = openConnection(credentials);
    if (opened != corvane::ErrorCode::NoError)
        return opened;
    const corvane::ErrorCode hostKey = checkHostKey(credentials);
    if (hostKey != corvane::ErrorCode::NoError)
        return failConnection(hostKey);
    return corvane::ErrorCode::NoError;
}

void Client::confirmFirstKey(const QString &host, int port, const QString &fingerprint)
{
    QMutexLocker locker(&confirmedFirstKeysMutex());
    if (fingerprint.isEmpty())
        confirmedFirstKeys().remove(hostAndPort(host, port));
    else
        confirmedFirstKeys().insert(hostAndPort(host, port), fingerprint);
}

corvane::ErrorCode Client::serverKeyFingerprint(const corvane::ServerCredentials &credentials,
                                                QString &fingerprint, QString *keyType)
{
    disconnectFromHost();
    fingerprint.clear();
    const corvane::ErrorCode opened = openConnection(credentials);
    if (opened != corvane::ErrorCode::NoError)
        return opened;
    fingerprint = currentServerFingerprint(keyType);
    disconnectFromHost();
    return fingerprint.isEmpty() ? corvane::ErrorCode::SshInternalError
                                 : corvane::ErrorCode::NoError;
}

QString Client::currentServerFingerprint(QString *keyType) const
{
    ssh_key key = nullptr;
    if (!m_session || ssh_get_server_publickey(m_session, &key) != SSH_OK)
        return {};
    if (keyType) {
        const char *name = ssh_key_type_to_char(ssh_key_type(key));
        *keyType = name ? QString::fromLatin1(name) : QString();
    }
    unsigned char *hash = nullptr;
    size_t length = 0;
    QString fingerprint;
    if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &length) == 0) {
        fingerprint = QStringLiteral("SHA256:") +
                QString::fromLatin1(
                              QByteArray(reinterpret_cast<const char *>(hash), qsizetype(length))
                                      .toBase64(QByteArray::OmitTrailingEquals));
        ssh_clean_pubkey_hash(&hash);
    }
    ssh_key_free(key);
    return fingerprint;
}

corvane::ErrorCode Client::openConnection(const corvane::ServerCredentials &credentials)
{
    m_session = ssh_new();
    if (!m_session) {
        sshClientLogger().debug() << "Failed to create ssh session";
        return corvane::ErrorCode::InternalError;
    }

    const QByteArray host = credentials.hostName.toUtf8();
    const int port = credentials.port;
    const QByteArray user = credentials.userName.toUtf8();
    const int verbosity = SSH_LOG_NOLOG;
    const qint64 timeout = timeoutMs();
    const long timeoutSeconds = long(timeout / 1000);
    const long timeoutMicroseconds = long((timeout % 1000) * 1000);
    // The user's own ssh configuration is not read: it could send us to
    // another host or known-hosts file than the ones given here.
    const bool processConfig = false;
    const QByteArray knownHosts = QFile::encodeName(knownHostsFilePath());

    // The library checks the host name's syntax; one it refuses (a blank, a
    // line break) never reaches the connection or the known-hosts file. The
    // known-hosts file is set before connecting, so that the key exchange asks
    // for the key type already on file for this host.
    if (ssh_options_set(m_session, SSH_OPTIONS_HOST, host.constData()) != SSH_OK ||
        ssh_options_set(m_session, SSH_OPTIONS_PORT, &port) != SSH_OK ||
        ssh_options_set(m_session, SSH_OPTIONS_USER, user.constData()) != SSH_OK ||
        ssh_options_set(m_session, SSH_OPTIONS_LOG_VERBOSITY, &verbosity) != SSH_OK ||
        ssh_options_set(m_session, SSH_OPTIONS_TIMEOUT, &timeoutSeconds) != SSH_OK ||
        ssh_options_set(m_session, SSH_OPTIONS_TIMEOUT_USEC, &timeoutMicroseconds) != SSH_OK ||
        ssh_options_set(m_session, SSH_OPTIONS_PROCESS_CONFIG, &processConfig) != SSH_OK ||
        ssh_options_set(m_session, SSH_OPTIONS_KNOWNHOSTS, knownHosts.constData()) != SSH_OK ||
        ssh_options_set(m_session, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, knownHosts.constData()) !=
                SSH_OK) {
        sshClientLogger().error() << "Refused the connection settings for"
                                  << credentials.hostName.size()
                                  << "character host name:" << ssh_get_error(m_session);
        return failConnection(corvane::ErrorCode::SshInternalError);
    }

    ssh_session session = m_session;
    const corvane::ErrorCode connected = waitForWorker(this, nullptr, [session] {
        return ssh_connect(session) == SSH_OK ? corvane::ErrorCode::NoError
                                              : corvane::ErrorCode::UnknownError;
    });
    if (connected != corvane::ErrorCode::NoError) {
        const corvane::ErrorCode mapped = fromLibsshErrorCode();
        return failConnection(mapped == corvane::ErrorCode::NoError
                                      ? corvane::ErrorCode::SshInternalError
                                      : mapped);
    }

    return corvane::ErrorCode::NoError;
}

corvane::ErrorCode Client::failConnection(corvane::ErrorCode code)
{
    disconnectFromHost();
    return code;
}

corvane::ErrorCode Client::checkHostKey(const corvane::ServerCredentials &credentials)
{
    const QString path = knownHostsFilePath();
    const ssh_known_hosts_e state = ssh_session_is_known_server(m_session);
    switch (state) {
    case SSH_KNOWN_HOSTS_OK:
        return corvane::ErrorCode::NoError;
    case SSH_KNOWN_HOSTS_CHANGED:
    case SSH_KNOWN_HOSTS_OTHER:
        // Fingerprints are public: they go to the log so that the user can
        // compare them with what the server's console shows.
        sshClientLogger().error()
                << "The server's host key differs from the one on file in" << path
                << "for this host and port; refusing the connection. The server shows"
                << currentServerFingerprint() << ". If the server's key was replaced on"
                << "purpose, forget the saved server key in the server's settings.";
        return corvane::ErrorCode::SshHostKeyChangedError;
    case SSH_KNOWN_HOSTS_UNKNOWN:
    case SSH_KNOWN_HOSTS_NOT_FOUND: {
        // A key the user confirmed: a server showing another one now is not
        // the one the user saw, and gets neither trust nor a login.
        QString confirmed;
        {
            QMutexLocker locker(&confirmedFirstKeysMutex());
            confirmed =
                    confirmedFirstKeys().value(hostAndPort(credentials.hostName, credentials.port));
        }
        if (!confirmed.isEmpty() && confirmed != currentServerFingerprint()) {
            sshClientLogger().error()
                    << "The server's host key is not the one confirmed; refusing the"
                    << "connection. The server shows" << currentServerFingerprint();
            return corvane::ErrorCode::SshHostKeyChangedError;
        }
        // First contact: the key is kept. The folder and file are private from
        // the start; the library would create them with the umask's modes.
        const QFileInfo info(path);
        QDir().mkpath(info.absolutePath());
        QFile::setPermissions(info.absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
        QFile file(path);
        if (!file.open(QIODevice::Append) ||
            !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            sshClientLogger().error() << "Cannot write the known-hosts file" << path;
            return corvane::ErrorCode::SshInternalError;
        }
        file.close();
        if (ssh_session_update_known_hosts(m_session) != SSH_OK) {
            sshClientLogger().error() << "Cannot record the server's host key in" << path << ":"
                                      << ssh_get_error(m_session);
            return corvane::ErrorCode::SshInternalError;
        }
        sshClientLogger().info() << "Trusting the server's host key on first use; recorded in"
                                 << path;
        return corvane::ErrorCode::NoError;
    }
    case SSH_KNOWN_HOSTS_ERROR:
        break;
    }
    sshClientLogger().error() << "Cannot check the server's host key against" << path << ":"
                              << ssh_get_error(m_session);
    return corvane::ErrorCode::SshInternalError;
}

corvane::ErrorCode Client::authenticate(const corvane::ServerCredentials &credentials)
{
    const QByteArray user = credentials.userName.toUtf8();
    const bool isKey = credentials.secretData.contains(QLatin1String("BEGIN")) &&
            credentials.secretData.contains(QLatin1String("PRIVATE KEY"));

    // The server's answer to a login can take a second (a password goes
    // through its PAM stack): the round trips run on the pool, as the
    // connection does, so the window keeps drawing meanwhile.
    ssh_session session = m_session;
    if (!isKey) {
        const QByteArray password = credentials.secretData.toUtf8();
        int rc = SSH_AUTH_ERROR;
        waitForWorker(this, nullptr, [session, &user, &password, &rc] {
            rc = ssh_userauth_password(session, user.constData(), password.constData());
            return corvane::ErrorCode::NoError;
        });
        if (rc == SSH_AUTH_SUCCESS)
            return corvane::ErrorCode::NoError;
        if (rc == SSH_AUTH_PARTIAL) {
            // The server wants another method as well; the login did not
            // succeed, whatever the library's error state says.
            sshClientLogger().error()
                    << "The server accepted the password but asks for more methods";
            return corvane::ErrorCode::SshRequestDeniedError;
        }
        const corvane::ErrorCode mapped = fromLibsshErrorCode();
        return mapped == corvane::ErrorCode::NoError ? corvane::ErrorCode::SshRequestDeniedError
                                                     : mapped;
    }

    ssh_key privateKey = nullptr;
    ssh_key publicKey = nullptr;
    int rc = ssh_pki_import_privkey_base64(credentials.secretData.toUtf8().constData(), nullptr,
                                           &Client::callback, nullptr, &privateKey);
    if (rc == SSH_OK)
        rc = ssh_pki_export_privkey_to_pubkey(privateKey, &publicKey);
    // The key is read here: its passphrase may be asked in the window.
    if (rc == SSH_OK) {
        waitForWorker(this, nullptr, [session, &user, publicKey, privateKey, &rc] {
            rc = ssh_userauth_try_publickey(session, user.constData(), publicKey);
            if (rc == SSH_AUTH_SUCCESS)
                rc = ssh_userauth_publickey(session, user.constData(), privateKey);
            return corvane::ErrorCode::NoError;
        });
    }
    ssh_key_free(publicKey);
    ssh_key_free(privateKey);

    if (rc == SSH_AUTH_SUCCESS)
        return corvane::ErrorCode::NoError;
    if (rc == SSH_AUTH_PARTIAL) {
        sshClientLogger().error() << "The server accepted the key but asks for more methods";
        return corvane::ErrorCode::SshRequestDeniedError;
    }
    sshClientLogger().error() << ssh_get_error(m_session);
    const corvane::ErrorCode mapped = fromLibsshErrorCode();
    return mapped == corvane::ErrorCode::NoError ? corvane::ErrorCode::SshPrivateKeyFormatError
                                                 : mapped;
}

void Client::disconnectFromHost()
{
    if (!m_session)
        return;
    if (ssh_is_connected(m_session))
        ssh_disconnect(m_session);
    ssh_free(m_session);
    m_session = nullptr;
}

corvane::ErrorCode Client::executeCommand(const QString &command,
                                          const OutputCallback &stdOutCallback,
                                          const OutputCallback &stdErrCallback)
{
    // Opening the channel waits on the network too, so it runs in the worker
    // with the rest: the calling thread's timers keep running meanwhile.
    const QByteArray commandBytes = command.toUtf8();
    return waitForWorker(this, &Client::writeToChannelFinished, [&] {
        m_channel = ssh_channel_new(m_session);
        if (!m_channel || ssh_channel_open_session(m_channel) != SSH_OK ||
            !ssh_channel_is_open(m_channel))
            return closeChannel();

        sshClientLogger().debug() << "SSH chanel opened";

        if (ssh_channel_request_exec(m_channel, commandBytes.constData()) != SSH_OK)
            return closeChannel();
        return readCommandOutput(stdOutCallback, stdErrCallback);
    });
}

// Reads both streams as data arrives: a command writing much to standard
// error would otherwise fill the channel's window while standard output is
// still being read, and stop. Standard error is held until standard output has
// ended, so callers still see all of standard output first.
//
// A stream ends only at end of file or when the channel closes; a silent
// command is never cut off. When nothing has arrived for a keep-alive
// interval, the server is asked for a reply; none within the time-out means it
// has stopped answering.
corvane::ErrorCode Client::readCommandOutput(const OutputCallback &stdOutCallback,
                                             const OutputCallback &stdErrCallback)
{
    char buffer[outputBlockSize];
    QList<QByteArray> heldStdErr;
    bool stdOutEnded = false;
    bool stdErrEnded = false;
    QElapsedTimer silence;
    silence.start();

    while (!stdOutEnded || !stdErrEnded) {
        // Reading one stream takes in whatever packets have come, so the
        // other stream's last data, its end and the close can all arrive
        // during this turn: only a turn begun on a closed channel that
        // reads nothing shows that nothing is left.
        const bool closedBefore = ssh_channel_is_closed(m_channel);
        bool progressed = false;

        if (!stdOutEnded) {
            const int n = ssh_channel_read_nonblocking(m_channel, buffer, sizeof buffer, 0);
            if (n > 0) {
                progressed = true;
                if (stdOutCallback) {
                    const corvane::ErrorCode code = stdOutCallback(blockText(buffer, n), *this);
                    if (code != corvane::ErrorCode::NoError) {
                        closeChannel();
                        return code;
                    }
                }
            } else if (n < 0) {
                // End of file, or a read error, which ends the stream the same
                // way; the session's error then becomes the result.
                stdOutEnded = true;
            }
        }
        if (!stdErrEnded) {
            const int n = ssh_channel_read_nonblocking(m_channel, buffer, sizeof buffer, 1);
            if (n > 0) {
                progressed = true;
                if (stdErrCallback)
                    heldStdErr.append(QByteArray(buffer, n));
            } else if (n < 0) {
                stdErrEnded = true;
            }
        }
        if (closedBefore && !progressed)
            break;
        if (progressed) {
            silence.restart();
            continue;
        }
        if (ssh_channel_is_closed(m_channel))
            continue; // closed during this turn: one more turn drains it

        // Once standard output has ended, only standard error can still wake us.
        const int polled =
                ssh_channel_poll_timeout(m_channel, outputPollSliceMs, stdOutEnded ? 1 : 0);
        if (polled > 0 || polled == SSH_EOF)
            continue;
        if (polled == SSH_ERROR)
            break;
        if (silence.elapsed() < keepAliveIntervalMs())
            continue;

        const int probe = ssh_channel_request_env(m_channel, probeVariable, "1");
        if (probe == SSH_AGAIN) {
            sshClientLogger().error() << "The server has not answered for"
                                      << (silence.elapsed() / 1000) << "s; ending the command";
            closeChannel();
            return corvane::ErrorCode::SshTimeoutError;
        }
        if (probe == SSH_ERROR && ssh_get_error_code(m_session) != SSH_REQUEST_DENIED)
            break;
        silence.restart();
    }

    for (const QByteArray &block : std::as_const(heldStdErr)) {
        const corvane::ErrorCode code =
                stdErrCallback(blockText(block.constData(), int(block.size())), *this);
        if (code != corvane::ErrorCode::NoError) {
            closeChannel();
            return code;
        }
    }
    return closeChannel();
}

corvane::ErrorCode Client::writeResponse(const QString &data)
{
    if (!m_channel) {
        sshClientLogger().error() << "ssh channel not initialized";
        return fromLibsshErrorCode();
    }
    const QByteArray bytes = data.toUtf8();
    const int written = ssh_channel_write(m_channel, bytes.constData(), uint32_t(bytes.size()));
    if (written == bytes.size())
        ssh_channel_write(m_channel, "\n", 1);
    return fromLibsshErrorCode();
}

corvane::ErrorCode Client::closeChannel()
{
    if (m_channel) {
        if (ssh_channel_is_eof(m_channel))
            ssh_channel_send_eof(m_channel);
        if (ssh_channel_is_open(m_channel))
            ssh_channel_close(m_channel);
        ssh_channel_free(m_channel);
        m_channel = nullptr;
    }
    return fromLibsshErrorCode();
}

// libssh marks its SCP functions deprecated in favour of SFTP; the servers we
// set up are reached through scp's sink, so the warning is silenced here only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

corvane::ErrorCode Client::scpFileCopy(ScpOverwriteMode overwriteMode, const QString &localPath,
                                       const QString &remotePath)
{
    // Whether to replace or append is SshSession's choice, made by how it
    // moves the uploaded file into place; scp's sink always writes a whole file.
    Q_UNUSED(overwriteMode);

    // Starting the remote sink waits on the network, so it runs in the worker
    // too, as the command's channel does.
    const QByteArray remote = remotePath.toUtf8();
    const corvane::ErrorCode result = waitForWorker(this, &Client::scpFileCopyFinished, [&] {
        m_scpSession = ssh_scp_new(m_session, SSH_SCP_WRITE, remote.constData());
        if (!m_scpSession)
            return fromLibsshErrorCode();
        if (ssh_scp_init(m_scpSession) != SSH_OK)
            return fromLibsshErrorCode();
        return pushFile(localPath, remotePath);
    });
    closeScpSession();
    return result;
}

corvane::ErrorCode Client::pushFile(const QString &localPath, const QString &remotePath)
{
    // 64-bit: a file beyond 2 GiB must not be announced with a wrapped size.
    const qint64 size = QFileInfo(localPath).size();
    if (ssh_scp_push_file(m_scpSession, remotePath.toUtf8().constData(), size_t(size),
                          scpFilePermissions) != SSH_OK)
        return fromLibsshErrorCode();

    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return fromFileErrorCode(file.error());

    qint64 sent = 0;
    while (sent < size) {
        const qint64 chunk = qMin(scpChunkSize, size - sent);
        const QByteArray bytes = file.read(chunk);
        if (bytes.size() != chunk) {
            // A file that shrank since it was measured reads short without an
            // error; it still must not pass as copied.
            return file.error() == QFileDevice::NoError ? corvane::ErrorCode::ReadError
                                                        : fromFileErrorCode(file.error());
        }
        if (ssh_scp_write(m_scpSession, bytes.constData(), size_t(bytes.size())) != SSH_OK)
            return fromLibsshErrorCode();
        sent += chunk;
    }
    return corvane::ErrorCode::NoError;
}

void Client::closeScpSession()
{
    if (m_scpSession) {
        ssh_scp_free(m_scpSession);
        m_scpSession = nullptr;
    }
}

#pragma GCC diagnostic pop

corvane::ErrorCode
Client::getDecryptedPrivateKey(const corvane::ServerCredentials &credentials,
                               QString &decryptedPrivateKey,
                               const std::function<QString()> &passphraseCallback)
{
    {
        QMutexLocker locker(&passphraseMutex());
        m_passphraseCallback = passphraseCallback;
    }

    ssh_key privateKey = nullptr;
    if (ssh_pki_import_privkey_base64(credentials.secretData.toUtf8().constData(), nullptr,
                                      &Client::callback, nullptr, &privateKey) != SSH_OK) {
        ssh_key_free(privateKey);
        return corvane::ErrorCode::SshPrivateKeyError;
    }

    char *exported = nullptr;
    const int rc = ssh_pki_export_privkey_base64(privateKey, nullptr, nullptr, nullptr, &exported);
    ssh_key_free(privateKey);
    decryptedPrivateKey = exported ? QString::fromUtf8(exported) : QString();
    if (rc != SSH_OK) {
        sshClientLogger().debug() << "failed to export private key";
        ssh_string_free_char(exported);
        return corvane::ErrorCode::InternalError;
    }
    ssh_string_free_char(exported);
    return corvane::ErrorCode::NoError;
}

int Client::callback(const char *prompt, char *buf, size_t len, int echo, int verify,
                     void *userdata)
{
    Q_UNUSED(prompt);
    Q_UNUSED(echo);
    Q_UNUSED(verify);
    Q_UNUSED(userdata);

    std::function<QString()> provider;
    {
        QMutexLocker locker(&passphraseMutex());
        provider = m_passphraseCallback;
    }
    // Without a provider the library gets no passphrase, and the import fails.
    if (!provider || !buf || len == 0)
        return -1;

    const QByteArray passphrase = provider().toUtf8();
    const size_t count = qMin(size_t(passphrase.size()), len - 1);
    std::memcpy(buf, passphrase.constData(), count);
    buf[count] = '\0';
    return 0;
}

corvane::ErrorCode Client::fromLibsshErrorCode()
{
    // Without a session nothing can have worked; that is no success.
    if (!m_session)
        return corvane::ErrorCode::SshInternalError;
    const int code = ssh_get_error_code(m_session);
    if (code == SSH_NO_ERROR)
        return corvane::ErrorCode::NoError;

    const QString text = QString::fromUtf8(ssh_get_error(m_session));
    // The keep-alive probe's refusal is the answer it wanted, not a failure.
    if (code == SSH_REQUEST_DENIED && text == QLatin1String(probeDenialText))
        return corvane::ErrorCode::NoError;

    sshClientLogger().error() << text;
    return fromLibsshError(code, text);
}

corvane::ErrorCode Client::fromLibsshError(int code, const QString &text)
{
    if (code == SSH_NO_ERROR)
        return corvane::ErrorCode::NoError;
    if (text.contains(QLatin1String("Timeout connecting to")))
        return corvane::ErrorCode::SshTimeoutError;
    // A failed connect is reported as the system's own text for its errno, in the
    // locale the program runs in; a failed look-up by the library's own words.
    const auto systemText = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    if (text.contains(systemText(ECONNREFUSED)))
        return corvane::ErrorCode::SshConnectionRefusedError;
    if (text.contains(systemText(EHOSTUNREACH)) || text.contains(systemText(ENETUNREACH)))
        return corvane::ErrorCode::SshHostUnreachableError;
    if (text.contains(systemText(ETIMEDOUT)))
        return corvane::ErrorCode::SshTimeoutError;
    if (text.startsWith(QLatin1String("Failed to resolve hostname")))
        return corvane::ErrorCode::SshHostNotFoundError;
    switch (code) {
    case SSH_REQUEST_DENIED:
        return corvane::ErrorCode::SshRequestDeniedError;
    case SSH_EINTR:
        return corvane::ErrorCode::SshInterruptedError;
    case SSH_FATAL:
    default:
        return corvane::ErrorCode::SshInternalError;
    }
}

corvane::ErrorCode Client::fromFileErrorCode(QFileDevice::FileError fileError)
{
    switch (fileError) {
    case QFileDevice::NoError:
        return corvane::ErrorCode::NoError;
    case QFileDevice::ReadError:
        return corvane::ErrorCode::ReadError;
    case QFileDevice::FatalError:
        return corvane::ErrorCode::FatalError;
    case QFileDevice::OpenError:
        return corvane::ErrorCode::OpenError;
    case QFileDevice::AbortError:
        return corvane::ErrorCode::AbortError;
    case QFileDevice::PermissionsError:
        return corvane::ErrorCode::PermissionsError;
    default:
        return corvane::ErrorCode::UnspecifiedError;
    }
}

} // namespace libssh
