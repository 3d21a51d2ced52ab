/*
 * Finds, removes and describes the keys saved for servers in the known-hosts file that the SSH
 * client uses. Lookup and removal turn host and port into one entry name and share the same
 * matching helpers, so an entry whose fingerprint is shown is also one that removal drops. The
 * file is read anew on each call and nothing is cached. Asking a server for its present key is
 * separate work that needs a connection.
 */
#include "server/knownhosts.h"

#include "core/logger.h"
#include "server/sshclient.h"
#include "settings/serverscontroller.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSaveFile>
#include <QUrl>

namespace corvane::KnownHosts {

namespace {

Logger &knownHostsLogger()
{
    // Built on first use, so it does not depend on the order in which static objects of the
    // program are set up.
    static Logger instance(QStringLiteral("KnownHosts"));
    return instance;
}

// One host pattern of an entry against the entry name: a hashed pattern
// ("|1|salt|hash", as `ssh-keygen -H` writes) is the HMAC-SHA1 of the name
// keyed with the salt; a plain one is compared without case, as ssh does.
bool patternNames(const QByteArray &pattern, const QByteArray &name)
{
    if (pattern.startsWith("|1|")) {
        // Behind the "|1|" exactly a salt and a hash must remain; any other count matches nothing.
        const QList<QByteArray> parts = pattern.mid(3).split('|');
        if (parts.size() != 2)
            return false;
        // Strict decoding refuses damaged text instead of skipping bad characters and comparing
        // with what is left.
        const auto salt = QByteArray::fromBase64Encoding(parts.at(0),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        const auto hash = QByteArray::fromBase64Encoding(parts.at(1),
                                                         QByteArray::AbortOnBase64DecodingErrors);
        if (!salt || !hash || salt.decoded.isEmpty())
            return false;
        return QMessageAuthenticationCode::hash(name, salt.decoded, QCryptographicHash::Sha1) ==
                hash.decoded;
    }
    // Only the pattern is lowered here, so name must already be in lower case, as entryName()
    // gives it.
    return pattern.toLower() == name;
}

// Whether the entry's host list names `name` (an entryName()).
bool namesHost(const QList<QByteArray> &fields, const QByteArray &name)
{
    // Blank and short lines, comments and lines with an "@" marker name no host, so forget() does
    // not count them as a match. The minimum of three fields is also what lets storedFingerprint()
    // read fields.at(2).
    if (fields.size() < 3 || fields.first().startsWith('#') || fields.first().startsWith('@'))
        return false;
    for (const QByteArray &host : fields.first().split(','))
        if (patternNames(host, name))
            return true;
    return false;
}

QList<QByteArray> fieldsOf(const QByteArray &line)
{
    // Tabs and repeated blanks become one blank, so the hosts stay field 0, the key type 1 and the
    // key 2.
    return line.simplified().split(' ');
}

} // namespace

QString fingerprintOfBlob(const QByteArray &keyBlob)
{
    // The digest's 32 bytes give 44 base64 characters; without the closing "=" 43 remain, the form
    // in which OpenSSH shows fingerprints.
    return QStringLiteral("SHA256:") +
            QString::fromLatin1(QCryptographicHash::hash(keyBlob, QCryptographicHash::Sha256)
                                        .toBase64(QByteArray::OmitTrailingEquals));
}

QString hostKey(const QString &host)
{
    // Names compare as DNS does: without case, an international name in its
    // ASCII form (libssh writes the name lower-cased).
    const QByteArray ace = QUrl::toAce(host.trimmed());
    // toAce() gives nothing for text it cannot take as a host name; the trimmed input is used
    // then.
    return (ace.isEmpty() ? host.trimmed() : QString::fromLatin1(ace)).toLower();
}

QString entryName(const QString &host, int port)
{
    const QString name = hostKey(host);
    // "Example.com" gives "example.com" on port 22 and "[example.com]:2222" on port 2222. Hashed
    // entries are computed over this whole text, brackets included.
    return port == 22 ? name : QStringLiteral("[%1]:%2").arg(name).arg(port);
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
        // The first matching entry with a decodable key wins; a damaged one is passed over. An
        // empty result means no file or no such key.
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
        // The search goes on after a hit, since a host may have one line for each key type.
        if (namesHost(fieldsOf(line), name)) {
            ++removed;
            continue;
        }
        // Splitting leaves an empty piece after the last line break; keeping it would add a blank
        // line at each rewrite.
        if (!line.isEmpty())
            kept += line + '\n';
    }
    // Closed before commit() replaces it, because Windows does not replace a file that is held
    // open.
    file.close();
    if (removed == 0)
        return ErrorCode::NoError;
    // The file is read by ssh and sshfs too: a failed write keeps the old one.
    QSaveFile save(path);
    // The permissions are narrowed before the content is written, and commit() runs only if each
    // earlier step succeeded.
    if (!save.open(QIODevice::WriteOnly) ||
        !save.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        save.write(kept) != kept.size() || !save.commit()) {
        knownHostsLogger().error() << "Cannot rewrite the known-hosts file" << path;
        return ErrorCode::PermissionsError;
    }
    knownHostsLogger().info() << "Forgot" << removed << "saved key(s) of a server";
    return ErrorCode::NoError;
}

// Keeps the saved key as long as another listed server uses the same host and port, since both
// share one entry.
ErrorCode forgetRemovedServer(const ServerCredentials &removed, const ServersController &remaining)
{
    if (removed.hostName.isEmpty())
        return ErrorCode::NoError;
    // Only the servers listed under that host and port are read: reading
    // every entry would hold the window on a long list.
    for (const QString &id : remaining.serversReachingSsh(removed.hostName, removed.port)) {
        const ServerCredentials other = remaining.getServerCredentials(id);
        // Compared through hostKey(), so "Example.com" and "example.com" count as one host.
        if (hostKey(other.hostName) == hostKey(removed.hostName) && other.port == removed.port)
            return ErrorCode::NoError;
    }
    return forget(removed.hostName, removed.port);
}

ErrorCode serverFingerprint(const ServerCredentials &credentials, QString &fingerprint,
                            QString *keyType)
{
    libssh::Client client;
    return client.serverKeyFingerprint(credentials, fingerprint, keyType);
}

namespace {

// OpenSSH's name of a host key type in its file names.
QString hostKeyKind(const QString &keyType)
{
    if (keyType == QLatin1String("ssh-ed25519"))
        return QStringLiteral("ed25519");
    if (keyType.startsWith(QLatin1String("ecdsa-sha2-")))
        return QStringLiteral("ecdsa");
    // The "rsa-sha2-" names are signature methods of the same RSA key, so they lead to the same
    // file.
    if (keyType == QLatin1String("ssh-rsa") || keyType.startsWith(QLatin1String("rsa-sha2-")))
        return QStringLiteral("rsa");
    if (keyType == QLatin1String("ssh-dss"))
        return QStringLiteral("dsa");
    return {};
}

} // namespace

QString hostKeyFile(const QString &keyType)
{
    const QString kind = hostKeyKind(keyType);
    // "ssh-ed25519" gives "/etc/ssh/ssh_host_ed25519_key.pub"; an unknown type gives an empty
    // string rather than a path with a gap.
    return kind.isEmpty() ? QString() : QStringLiteral("/etc/ssh/ssh_host_%1_key.pub").arg(kind);
}

QString keyTypeLabel(const QString &keyType)
{
    return hostKeyKind(keyType).toUpper();
}

// Connects to the server to ask for its present key, so the call can take as long as a connection
// does. An empty fingerprint is shown as "-".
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
