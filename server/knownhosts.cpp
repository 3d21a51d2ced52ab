#include "server/knownhosts.h"

#include "core/logger.h"
#include "server/sshclient.h"
#include "settings/serverscontroller.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace corvane::KnownHosts {

namespace {

Logger &knownHostsLogger()
{
    static Logger instance(QStringLiteral("KnownHosts"));
    return instance;
}

// The entry's fields when its host list names `name` (plain entries only:
// the program never writes hashed ones).
bool namesHost(const QList<QByteArray> &fields, const QByteArray &name)
{
    if (fields.size() < 3 || fields.first().startsWith('#') || fields.first().startsWith('@'))
        return false;
    for (const QByteArray &host : fields.first().split(','))
        if (host == name)
            return true;
    return false;
}

QList<QByteArray> fieldsOf(const QByteArray &line)
{
    return line.simplified().split(' ');
}

} // namespace

QString fingerprintOfBlob(const QByteArray &keyBlob)
{
    return QStringLiteral("SHA256:") +
            QString::fromLatin1(QCryptographicHash::hash(keyBlob, QCryptographicHash::Sha256)
                                        .toBase64(QByteArray::OmitTrailingEquals));
}

QString entryName(const QString &host, int port)
{
    return port == 22 ? host : QStringLiteral("[%1]:%2").arg(host).arg(port);
}

QString storedFingerprint(const QString &host, int port)
{
    QFile file(libssh::Client::knownHostsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray name = entryName(host, port).toUtf8();
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = fieldsOf(line);
        if (!namesHost(fields, name))
            continue;
        const auto blob = QByteArray::fromBase64Encoding(fields.at(2),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        if (blob && !blob.decoded.isEmpty())
            return fingerprintOfBlob(blob.decoded);
    }
    return {};
}

ErrorCode forget(const QString &host, int port)
{
    const QString path = libssh::Client::knownHostsFilePath();
    QFile file(path);
    if (!file.exists())
        return ErrorCode::NoError;
    if (!file.open(QIODevice::ReadOnly))
        return ErrorCode::OpenError;
    const QByteArray name = entryName(host, port).toUtf8();
    QByteArray kept;
    int removed = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (namesHost(fieldsOf(line), name)) {
            ++removed;
            continue;
        }
        if (!line.isEmpty())
            kept += line + '\n';
    }
    file.close();
    if (removed == 0)
        return ErrorCode::NoError;
    // The file is read by ssh and sshfs too: a failed write keeps the old one.
    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly) ||
        !save.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        save.write(kept) != kept.size() || !save.commit()) {
        knownHostsLogger().error() << "Cannot rewrite the known-hosts file" << path;
        return ErrorCode::PermissionsError;
    }
    knownHostsLogger().info() << "Forgot" << removed << "saved key(s) of a server";
    return ErrorCode::NoError;
}

ErrorCode forgetRemovedServer(const ServerCredentials &removed, const ServersController &remaining)
{
    if (removed.hostName.isEmpty())
        return ErrorCode::NoError;
    for (int i = 0; i < remaining.getServersCount(); ++i) {
        const ServerCredentials other = remaining.getServerCredentials(remaining.getServerId(i));
        if (other.hostName == removed.hostName && other.port == removed.port)
            return ErrorCode::NoError;
    }
    return forget(removed.hostName, removed.port);
}

ErrorCode serverFingerprint(const ServerCredentials &credentials, QString &fingerprint)
{
    libssh::Client client;
    return client.serverKeyFingerprint(credentials, fingerprint);
}

QString changedKeyMessage(const ServerCredentials &credentials)
{
    QString current;
    serverFingerprint(credentials, current);
    const QString stored = storedFingerprint(credentials.hostName, credentials.port);
    return ::errorString(ErrorCode::SshHostKeyChangedError) + QLatin1Char('\n') +
            QObject::tr("Saved key: %1").arg(stored.isEmpty() ? QStringLiteral("-") : stored) +
            QLatin1Char('\n') +
            QObject::tr("Key the server shows now: %1")
                    .arg(current.isEmpty() ? QStringLiteral("-") : current);
}

} // namespace corvane::KnownHosts
