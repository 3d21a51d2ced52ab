#pragma once

#include "configs/servercredentials.h"
#include "core/containerenum.h"
#include "core/errorcode.h"
#include "server/scriptvars.h"
#include "server/sshclient.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// One SSH conversation with one server: runs scripts command by command on the
// host, runs a script inside a Docker container as one file, uploads bytes to
// the host, writes text into a container's file (replacing or appending),
// reads a container's file, checks a login and decrypts a private key.
//
// The connection opens on first use and stays until the session is destroyed.
// A session serves one operation at a time on the thread that made it.
//
// Commands and output may carry secrets: commands are logged by length only,
// output never. Paths inside a container must be plain paths (letters, digits
// and "._/+-"); another path is refused with InternalError before anything is
// sent. The host's temporary copy of an upload is shredded whatever happens
// after it was made.
class SshSession : public QObject
{
    Q_OBJECT

public:
    using OutputCallback = libssh::OutputCallback;

    explicit SshSession(QObject *parent = nullptr);
    ~SshSession() override;

    // Each line is its own command in its own shell; a line ending in a
    // backslash goes on with the next one; a command beginning with "#" is
    // skipped. The first failing command (a library error or a callback's
    // code) ends the script with that code; exit statuses are not read.
    corvane::ErrorCode runScript(const corvane::ServerCredentials &credentials, QString script,
                                 const OutputCallback &stdOutCallback,
                                 const OutputCallback &stdErrCallback);
    // The script runs as one file in one shell inside the container: sh for
    // the SOCKS5, MTProxy, Telemt and TProxy containers, bash for the others.
    corvane::ErrorCode runContainerScript(const corvane::ServerCredentials &credentials,
                                          corvane::DockerContainer container, QString script,
                                          const OutputCallback &stdOutCallback,
                                          const OutputCallback &stdErrCallback);

    // Plain substitution, pair by pair in list order (a name that starts a
    // longer one must come after it). Texts bound for a shell or a file on the
    // server go through corvane::ScriptSplicing, which checks the values.
    static QString replaceVars(const QString &text, const corvane::ScriptVars &vars);

    // ServerContainerMissingError when the container does not exist;
    // ServerUploadNotVerified when the file does not end in (or, replaced,
    // hold exactly) the bytes sent.
    corvane::ErrorCode uploadTextFileToContainer(corvane::DockerContainer container,
                                                 const corvane::ServerCredentials &credentials,
                                                 const QString &file, const QString &path,
                                                 libssh::ScpOverwriteMode overwriteMode);
    // A missing file or container gives empty bytes and NoError; on an error
    // the bytes are whatever arrived before it.
    QByteArray getTextFileFromContainer(corvane::DockerContainer container,
                                        const corvane::ServerCredentials &credentials,
                                        const QString &path, corvane::ErrorCode &errorCode);
    corvane::ErrorCode uploadFileToHost(const corvane::ServerCredentials &credentials,
                                        const QByteArray &data, const QString &remotePath,
                                        libssh::ScpOverwriteMode overwriteMode);
    QString checkSshConnection(const corvane::ServerCredentials &credentials,
                               corvane::ErrorCode &errorCode);
    corvane::ErrorCode getDecryptedPrivateKey(const corvane::ServerCredentials &credentials,
                                              QString &decryptedPrivateKey,
                                              const std::function<QString()> &passphraseCallback);

    // Whether path may be spliced into the session's container commands.
    static bool isPlainContainerPath(const QString &path);
    // Whether the container's "corvane_upload=<size> <sha256> -" line shows
    // that the bytes sent arrived: the file ends in them, and holds nothing
    // else when it was replaced.
    static bool uploadArrived(const QString &report, const QByteArray &sent, bool replaced);

private:
    // Runs one of the session's own container commands (no output wanted).
    corvane::ErrorCode runContainerCommand(const corvane::ServerCredentials &credentials,
                                           corvane::DockerContainer container,
                                           const QString &command,
                                           const OutputCallback &stdOutCallback,
                                           const OutputCallback &stdErrCallback);

    std::unique_ptr<libssh::Client> m_client;
};
