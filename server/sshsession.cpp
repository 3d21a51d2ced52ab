/*
 * Runs shell scripts on a server and inside its Docker containers, and carries text into and out
 * of those containers, through the one libssh client each SshSession owns. Container commands are
 * templates: arg() fills in the paths, the container name replaces $CONTAINER_NAME, and runScript
 * sends the result one command at a time. Text bound for a container goes by SCP to a temporary
 * file on the host, then through docker cp, and is checked by size and checksum before the host's
 * copy is shredded. Text read back travels as hexadecimal digits.
 */
#include "server/sshsession.h"

#include "core/containerutils.h"
#include "core/logger.h"
#include "core/utils.h"
#include "server/scriptregistry.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTemporaryFile>

using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::ServerCredentials;

namespace {

Logger &sshSessionLogger()
{
    // Built on the first call, so it does not depend on the order in which static objects of
    // different files are initialised.
    static Logger instance(QStringLiteral("SshSession"));
    return instance;
}

// The $(dirname ...) part is expanded by the host's shell, which gives the same answer as the
// container would because dirname only works on the text of the path.
const QString mkdirTemplate =
        QStringLiteral("sudo docker exec -i $CONTAINER_NAME mkdir -p  \"$(dirname %1)\"");
const QString copyTemplate = QStringLiteral("sudo docker cp %1 $CONTAINER_NAME:/%2");
// The quotes matter: without them the host's shell would take the >> for itself and append to a
// file on the host.
const QString appendTemplate =
        QStringLiteral("sudo docker exec -i $CONTAINER_NAME sh -c \"cat %1 >> %2\"");
const QString shredTemplate = QStringLiteral("sudo shred -u %1");
const QString runTemplate = QStringLiteral("sudo docker exec -i $CONTAINER_NAME %2 %1 ");
const QString removeTemplate = QStringLiteral("sudo docker exec -i $CONTAINER_NAME rm %1 ");
// What the container holds after an upload: the file's size and the checksum
// of its last bytes, the ones just sent (the whole file when replaced).
const QString verifyTemplate =
        QStringLiteral("sudo docker exec -i $CONTAINER_NAME sh -c 'echo corvane_upload=$(wc -c < "
                       "%1) $(tail -c %2 %1 | sha256sum)'");
// Hexadecimal keeps arbitrary bytes intact on a text stream. od stands in when xxd fails; -An
// drops the address column, whose digits would be decoded as data, and -v keeps repeated rows from
// being shortened to an asterisk.
const QString readHexTemplate = QStringLiteral(
        "sudo docker exec -i %1 sh -c \"xxd -p '%2' 2>/dev/null || od -An -v -tx1 '%2'\"");

// Only the Docker name is used in the session's own commands, and it is ours:
// no base list (and no address lookup) is needed for it.
QString withContainerName(const QString &command, DockerContainer container)
{
    return SshSession::replaceVars(command,
                                   { { QStringLiteral("$CONTAINER_NAME"),
                                       corvane::ContainerUtils::containerToString(container) } });
}

// The shell is named in the command and gets the script as its argument, so an uploaded script
// needs no execute permission.
QString shellFor(DockerContainer container)
{
    switch (container) {
    case DockerContainer::Socks5Proxy:
    case DockerContainer::MtProxy:
    case DockerContainer::Telemt:
    case DockerContainer::TProxy:
        return QStringLiteral("sh");
    default:
        return QStringLiteral("bash");
    }
}

// Collects the chunks of both streams, each followed by a line break. The
// worker thread writes while the caller waits; the caller reads only after.
struct SessionCollector
{
    QString text;
    QMutex mutex;

    // The returned function holds a pointer to this collector, which therefore has to outlive the
    // command it is passed to.
    SshSession::OutputCallback callback()
    {
        return [this](const QString &chunk, libssh::Client &) {
            QMutexLocker lock(&mutex);
            text += chunk + QLatin1Char('\n');
            return ErrorCode::NoError;
        };
    }
    QString take()
    {
        QMutexLocker lock(&mutex);
        return text;
    }
};

} // namespace

// The client gets no QObject parent, because the unique_ptr is its owner and a parent would delete
// it a second time.
SshSession::SshSession(QObject *parent)
    : QObject(parent), m_client(std::make_unique<libssh::Client>())
{
}

SshSession::~SshSession()
{
    m_client->disconnectFromHost();
}

// Paths go into shell commands unquoted, so spaces, quotes, $ and other characters special to the
// shell are refused, as is a leading dash that a tool would read as an option. "/opt/corvane/a.sh"
// passes; "", "/", "-f" and "a b" do not. \z, unlike $, also refuses a trailing line break.
bool SshSession::isPlainContainerPath(const QString &path)
{
    static const QRegularExpression plain(
            QStringLiteral("\\A/?[A-Za-z0-9._+][A-Za-z0-9._/+-]*\\z"));
    return plain.match(path).hasMatch();
}

// Each line, or group of lines joined by backslashes, is a command of its own, so a directory
// change or shell variable does not carry over to the next one. An if or a loop has to fit on one
// line or use continuations.
ErrorCode SshSession::runScript(const ServerCredentials &credentials, QString script,
                                const OutputCallback &stdOutCallback,
                                const OutputCallback &stdErrCallback)
{
    const ErrorCode connected = m_client->connectToHost(credentials);
    if (connected != ErrorCode::NoError)
        return connected;

    // With Windows line endings a continued line would end in a carriage return instead of its
    // backslash, and the test below would miss it.
    script.remove(QLatin1Char('\r'));
    qDebug() << "SshSession::Run script";

    QString pending;
    const QStringList lines = script.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // For "a \", "b", "c" the loop sends two commands: "a \" and "b" together with their line
        // break, then "c".
        pending = pending.isEmpty() ? line : pending + QLatin1Char('\n') + line;
        // The backslash and the line break stay: the server's shell reads
        // them as a continuation.
        if (line.endsWith(QLatin1Char('\\')))
            continue;
        const QString command = pending;
        pending.clear();
        // Tested on the joined text, so a comment line ending in a backslash takes the line after
        // it along. Only a # in the first column counts; an indented one is sent to the shell.
        if (command.startsWith(QLatin1Char('#')))
            continue;

        // Commands carry passwords and keys: their length says enough.
        sshSessionLogger().debug() << "command of" << int(command.size()) << "characters";
        const ErrorCode result = m_client->executeCommand(command, stdOutCallback, stdErrCallback);
        if (result != ErrorCode::NoError)
            return result;
    }
    qDebug() << "SshSession::runScript finished\n";
    return ErrorCode::NoError;
}

ErrorCode SshSession::runContainerCommand(const ServerCredentials &credentials,
                                          DockerContainer container, const QString &command,
                                          const OutputCallback &stdOutCallback,
                                          const OutputCallback &stdErrCallback)
{
    return runScript(credentials, withContainerName(command, container), stdOutCallback,
                     stdErrCallback);
}

// The script's text is uploaded as it stands: $CONTAINER_NAME is replaced in commands, not in file
// contents, so callers fill in variables beforehand.
ErrorCode SshSession::runContainerScript(const ServerCredentials &credentials,
                                         DockerContainer container, QString script,
                                         const OutputCallback &stdOutCallback,
                                         const OutputCallback &stdErrCallback)
{
    const QString path = QStringLiteral("/opt/corvane/%1.sh").arg(Utils::getRandomString(16));
    const ErrorCode uploaded = uploadTextFileToContainer(container, credentials, script, path,
                                                         libssh::ScpOverwriteExisting);
    if (uploaded != ErrorCode::NoError)
        return uploaded;

    const ErrorCode result =
            runContainerCommand(credentials, container, runTemplate.arg(path, shellFor(container)),
                                stdOutCallback, stdErrCallback);
    // Removal is tried even when the script failed, and its own result is dropped so that the
    // caller gets the script's. Its output reaches the same callbacks.
    runContainerCommand(credentials, container, removeTemplate.arg(path), stdOutCallback,
                        stdErrCallback);
    return result;
}

QString SshSession::replaceVars(const QString &text, const corvane::ScriptVars &vars)
{
    QString result = text;
    // Replacements run one after another on the growing result, so a value containing a later name
    // is itself replaced, and a name that begins another one has to come after it.
    for (const auto &[name, value] : vars)
        result.replace(name, value);
    return result;
}

ErrorCode SshSession::uploadFileToHost(const ServerCredentials &credentials, const QByteArray &data,
                                       const QString &remotePath,
                                       libssh::ScpOverwriteMode overwriteMode)
{
    const ErrorCode connected = m_client->connectToHost(credentials);
    if (connected != ErrorCode::NoError)
        return connected;

    // Private to this user (Qt's temporary files are 0600) and removed when
    // the call ends.
    QTemporaryFile local;
    if (!local.open())
        return libssh::Client::fromFileErrorCode(local.error());
    if (local.write(data) != data.size()) {
        const ErrorCode failed = libssh::Client::fromFileErrorCode(local.error());
        // A short write may leave no file error behind; returning that NoError would report a
        // failed upload as a success.
        return failed == ErrorCode::NoError ? ErrorCode::UnspecifiedError : failed;
    }
    // Closing flushes the buffered bytes, so the copy, which opens the file by name, sees all of
    // them. The file itself stays until this object is destroyed.
    local.close();
    return m_client->scpFileCopy(overwriteMode, local.fileName(), remotePath);
}

ErrorCode SshSession::uploadTextFileToContainer(DockerContainer container,
                                                const ServerCredentials &credentials,
                                                const QString &file, const QString &path,
                                                libssh::ScpOverwriteMode overwriteMode)
{
    // Refusals come before anything reaches the server.
    if (overwriteMode != libssh::ScpOverwriteExisting &&
        overwriteMode != libssh::ScpAppendToExisting)
        return ErrorCode::NotImplementedError;
    if (!isPlainContainerPath(path)) {
        sshSessionLogger().warning()
                << "refused a container path of" << int(path.size()) << "characters";
        return ErrorCode::InternalError;
    }

    const ErrorCode connected = m_client->connectToHost(credentials);
    if (connected != ErrorCode::NoError)
        return connected;

    const QString hostTemp = QStringLiteral("/tmp/%1.tmp").arg(Utils::getRandomString(16));
    // From here on the host may hold (part of) the text: shred it on every
    // way out, failures included.
    struct Shredder
    {
        SshSession *session;
        const ServerCredentials &credentials;
        // A reference, so the path has to be declared before the shredder: locals are destroyed in
        // reverse order, and the destructor still needs it.
        const QString &hostTemp;
        // The return value is already set when this runs, so a failed shred does not change what
        // the caller is told.
        ~Shredder() { session->runScript(credentials, shredTemplate.arg(hostTemp), {}, {}); }
    } shredder{ this, credentials, hostTemp };

    ErrorCode result =
            uploadFileToHost(credentials, file.toUtf8(), hostTemp, libssh::ScpOverwriteExisting);
    if (result != ErrorCode::NoError)
        return result;

    result = runContainerCommand(credentials, container, mkdirTemplate.arg(path), {}, {});
    if (result != ErrorCode::NoError)
        return result;

    // docker cp and the shell's append say little when the disk is full or
    // read-only: what arrived is compared with what was sent before anyone
    // reloads the file. The check rides on the write's own command, so an
    // upload costs no extra channel.
    const QByteArray sent = file.toUtf8();
    // The size is in UTF-8 bytes, as wc -c and tail -c count, not in characters: "é" counts as 2.
    const QString verify = verifyTemplate.arg(path, QString::number(sent.size()));
    SessionCollector output;
    if (overwriteMode == libssh::ScpOverwriteExisting) {
        // With && the report is printed only after a successful copy, so an older file of the same
        // content cannot pass for the new one.
        result = runContainerCommand(credentials, container,
                                     copyTemplate.arg(hostTemp, path) + QStringLiteral(" && ") +
                                             verify,
                                     output.callback(), output.callback());
    } else {
        // The file lands at the same /tmp path inside the container first.
        result = runContainerCommand(credentials, container, copyTemplate.arg(hostTemp, hostTemp),
                                     output.callback(), output.callback());
        if (result != ErrorCode::NoError)
            return result;
        result = runContainerCommand(credentials, container,
                                     appendTemplate.arg(hostTemp, path) + QStringLiteral(" && ") +
                                             verify,
                                     output.callback(), output.callback());
    }
    if (result != ErrorCode::NoError)
        return result;

    const QString text = output.take();
    // Tested before the checksum, since a missing container also leaves no report and would
    // otherwise come back as ServerUploadNotVerified.
    if (text.contains(QLatin1String("Error")) && text.contains(QLatin1String("No such container")))
        return ErrorCode::ServerContainerMissingError;
    if (!uploadArrived(text, sent, overwriteMode == libssh::ScpOverwriteExisting)) {
        sshSessionLogger().error() << "an upload of" << int(sent.size())
                                   << "bytes did not arrive whole in the container";
        return ErrorCode::ServerUploadNotVerified;
    }
    return ErrorCode::NoError;
}

// Appending 20 bytes to a 100-byte file reports 120 and the checksum of the last 20. The earlier
// size is not known here, so an append only needs at least 20, while a replacement needs exactly
// 20. Empty text works too: tail yields nothing, and both sides hash zero bytes.
bool SshSession::uploadArrived(const QString &report, const QByteArray &sent, bool replaced)
{
    // The optional space allows for versions of wc that pad the number. A report without this line
    // counts as not arrived.
    static const QRegularExpression line(
            QStringLiteral("corvane_upload=\\s*(\\d+)\\s+([0-9a-f]{64})\\b"));
    const QRegularExpressionMatch match = line.match(report);
    if (!match.hasMatch())
        return false;
    bool isNumber = false;
    const qint64 size = match.captured(1).toLongLong(&isNumber);
    if (!isNumber || size < sent.size() || (replaced && size != sent.size()))
        return false;
    const QByteArray digest = QCryptographicHash::hash(sent, QCryptographicHash::Sha256).toHex();
    return match.captured(2).toLatin1() == digest;
}

QByteArray SshSession::getTextFileFromContainer(DockerContainer container,
                                                const ServerCredentials &credentials,
                                                const QString &path, ErrorCode &errorCode)
{
    errorCode = ErrorCode::NoError;
    if (!isPlainContainerPath(path)) {
        sshSessionLogger().warning()
                << "refused a container path of" << int(path.size()) << "characters";
        errorCode = ErrorCode::InternalError;
        return {};
    }

    QString hex;
    QMutex mutex;
    const OutputCallback collect = [&hex, &mutex](const QString &chunk, libssh::Client &) {
        QMutexLocker lock(&mutex);
        hex += chunk;
        return ErrorCode::NoError;
    };
    const QString command =
            readHexTemplate.arg(corvane::ContainerUtils::containerToString(container), path);
    // Error messages go to the discarded standard error: a missing file reads
    // as empty.
    errorCode = runScript(credentials, command, collect, {});
    QMutexLocker lock(&mutex);
    // fromHex skips characters that are not hexadecimal digits, so the line breaks of xxd and the
    // spaces of od do no harm: "68 69" becomes "hi". After a failure this may be only part of the
    // file, so callers have to look at errorCode first.
    return QByteArray::fromHex(hex.toUtf8());
}

QString SshSession::checkSshConnection(const ServerCredentials &credentials, ErrorCode &errorCode)
{
    SessionCollector output;
    errorCode =
            runScript(credentials, corvane::scriptData(corvane::SharedScriptType::CheckConnection),
                      output.callback(), output.callback());
    // Whatever was collected is returned even when errorCode reports a failure, with both streams
    // mixed in order of arrival.
    return output.take();
}

ErrorCode SshSession::getDecryptedPrivateKey(const ServerCredentials &credentials,
                                             QString &decryptedPrivateKey,
                                             const std::function<QString()> &passphraseCallback)
{
    return m_client->getDecryptedPrivateKey(credentials, decryptedPrivateKey, passphraseCallback);
}
