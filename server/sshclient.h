#pragma once

#include "configs/servercredentials.h"
#include "core/errorcode.h"

#include <QFileDevice>
#include <QObject>
#include <QString>

#include <fcntl.h>

#include <chrono>
#include <functional>

// The library's handle types, declared here so that the header does not pull
// libssh into every file that includes it.
struct ssh_session_struct;
struct ssh_channel_struct;
struct ssh_scp_struct;

namespace libssh {

// How an upload meets an existing remote file. The client only carries the
// value; SshSession picks between replacing and appending by it.
enum ScpOverwriteMode { ScpOverwriteExisting = O_TRUNC, ScpAppendToExisting = O_APPEND };

class Client;

// One chunk of a command's output and the client running it; any code other
// than NoError stops the command with that code. An empty function discards
// the stream.
using OutputCallback = std::function<corvane::ErrorCode(const QString &, Client &)>;

// One libssh client session: connects and authenticates, runs one command at a
// time on an exec channel, answers a prompt of the running command, copies a
// file by SCP and decrypts private keys.
//
// Network waits run on a thread pool of their own while the calling thread
// waits in a nested event loop (timers and painting go on; user input is held
// back). Output callbacks run on that pool's thread.
//
// The server's host key is trusted on first use and kept per host and port in
// the program's own known-hosts file (OpenSSH's format, so ssh and sshfs can be
// given the same file); a changed key is refused with SshHostKeyChangedError.
//
// Command texts and output may carry secrets: nothing here logs them.
class Client : public QObject
{
    Q_OBJECT

public:
    explicit Client(QObject *parent = nullptr);
    ~Client() override;

    corvane::ErrorCode connectToHost(const corvane::ServerCredentials &credentials);
    void disconnectFromHost();
    // Connects to the host and port of credentials, checks the server's host
    // key (keeping it on first use) and disconnects without logging in: for
    // another SSH program that will be given the same known-hosts file.
    corvane::ErrorCode verifyHostKey(const corvane::ServerCredentials &credentials);
    // The SHA256 fingerprint of the key the server shows, as OpenSSH prints
    // it; connects without checking or keeping the key and without logging in.
    // keyType, when given, receives the key's type as the protocol names it
    // ("ssh-ed25519", "ecdsa-sha2-nistp256", "ssh-rsa").
    corvane::ErrorCode serverKeyFingerprint(const corvane::ServerCredentials &credentials,
                                            QString &fingerprint, QString *keyType = nullptr);

    corvane::ErrorCode executeCommand(const QString &command, const OutputCallback &stdOutCallback,
                                      const OutputCallback &stdErrCallback);
    corvane::ErrorCode writeResponse(const QString &data);

    corvane::ErrorCode scpFileCopy(ScpOverwriteMode overwriteMode, const QString &localPath,
                                   const QString &remotePath);

    corvane::ErrorCode getDecryptedPrivateKey(const corvane::ServerCredentials &credentials,
                                              QString &decryptedPrivateKey,
                                              const std::function<QString()> &passphraseCallback);

    corvane::ErrorCode closeChannel();
    void closeScpSession();

    // Maps the session's current library error, logging its text.
    corvane::ErrorCode fromLibsshErrorCode();
    // The mapping behind it: a library error code and its text.
    static corvane::ErrorCode fromLibsshError(int code, const QString &text);
    static corvane::ErrorCode fromFileErrorCode(QFileDevice::FileError fileError);

    // The passphrase supplier handed to the library when it imports a key.
    static int callback(const char *prompt, char *buf, size_t len, int echo, int verify,
                        void *userdata);

    // The fingerprint the user confirmed for a server whose key is not on
    // file yet: its first login keeps the key only when it has this
    // fingerprint, else it is refused. An empty fingerprint drops it.
    static void confirmFirstKey(const QString &host, int port, const QString &fingerprint);

    // The program's known-hosts file: <app data>/known_hosts.
    static QString knownHostsFilePath();

    // Waits, unbounded, until every task on the SSH layer's own pool has
    // ended. The application calls it at quit, before its objects go.
    static void waitForWorkerPool();

    // Test seams, changing nothing but the value they name. An empty path or a
    // zero duration restores the default.
    static void setKnownHostsFilePathForTests(const QString &path);
    // The library's time-out for every network wait, connecting included.
    static void setTimeoutForTests(std::chrono::milliseconds timeout);
    // How long a command may stay silent before the server is asked whether
    // it is still there.
    static void setKeepAliveIntervalForTests(std::chrono::milliseconds interval);

signals:
    void writeToChannelFinished();
    void scpFileCopyFinished();

private:
    // A new library session connected to the host with its key checked, not
    // yet logged in.
    corvane::ErrorCode openCheckedConnection(const corvane::ServerCredentials &credentials);
    // The same before the host key is looked at.
    corvane::ErrorCode openConnection(const corvane::ServerCredentials &credentials);
    QString currentServerFingerprint(QString *keyType = nullptr) const;
    corvane::ErrorCode authenticate(const corvane::ServerCredentials &credentials);
    corvane::ErrorCode checkHostKey(const corvane::ServerCredentials &credentials);
    corvane::ErrorCode readCommandOutput(const OutputCallback &stdOutCallback,
                                         const OutputCallback &stdErrCallback);
    corvane::ErrorCode pushFile(const QString &localPath, const QString &remotePath);
    // Fails a connection: the mapped error, with the library session released.
    corvane::ErrorCode failConnection(corvane::ErrorCode code);

    ssh_session_struct *m_session = nullptr;
    ssh_channel_struct *m_channel = nullptr;
    ssh_scp_struct *m_scpSession = nullptr;

    static std::function<QString()> m_passphraseCallback;
};

} // namespace libssh
