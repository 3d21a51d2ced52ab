/*
 * Turns texts read from a server, container types and sign-in values into decisions. The checks in
 * the unnamed namespace each judge one value, and buildSftpMount joins them, filling its result
 * only when all of them pass. mountTableHas can then find the folder buildSftpMount named, since
 * both use QDir::cleanPath. The functions keep no state between calls apart from their compiled
 * patterns.
 */
#include "server/maintenancerules.h"

#include "core/containerutils.h"

#include <QDir>
#include <QHostAddress>
#include <QRegularExpression>

namespace corvane::MaintenanceRules {

namespace {

// Adds no anchors of its own: a pattern passed in must carry \A and \z, or a match in the middle
// of the value would count.
bool wholeMatch(const QString &value, const QRegularExpression &pattern)
{
    return pattern.match(value).hasMatch();
}

bool isPlainUserName(const QString &value)
{
    // The first character cannot be "-", so the argument that begins with this name cannot look
    // like an option.
    static const QRegularExpression re(QStringLiteral("\\A[A-Za-z0-9_][A-Za-z0-9._-]{0,63}\\z"));
    return wholeMatch(value, re);
}

bool isHostName(const QString &value)
{
    // Labels hold 1 to 63 characters and none starts with a hyphen; one final dot is allowed.
    static const QRegularExpression re(QStringLiteral(
            "\\A[A-Za-z0-9_]([A-Za-z0-9_-]{0,62})(\\.[A-Za-z0-9_]([A-Za-z0-9_-]{0,62}))*\\.?\\z"));
    // The pattern bounds each label but not their number, so the whole length is limited here.
    return value.size() <= 253 && wholeMatch(value, re);
}

// An address without a zone: a zone ("%eth0") would reach ssh's percent
// expansion and a file name.
bool isAddress(const QString &value, bool &isIpv6)
{
    QHostAddress address;
    if (value.contains(QLatin1Char('%')) || !address.setAddress(value))
        return false;
    isIpv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    return true;
}

bool isPort(const QString &value)
{
    static const QRegularExpression re(QStringLiteral("\\A[0-9]{1,5}\\z"));
    const int port = value.toInt();
    // Both tests are needed: toInt reads "+22" as 22, which the pattern refuses, and "99999" fits
    // the pattern but not the range. Unreadable text gives 0 and fails the range.
    return wholeMatch(value, re) && port >= 1 && port <= 65535;
}

// sshfs splits its -o lists at commas and ssh's option reader splits at
// blanks and quotes and expands "%" and "~"; the path is given in double
// quotes, so only what would end or bend those quotes is refused.
bool isQuotablePath(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c == QChar(0x7f) || c == QLatin1Char(',') ||
            c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('%') ||
            c == QLatin1Char('\''))
            return false;
    }
    return true;
}

// The mount table writes blanks, tabs, line breaks and backslashes as "\ooo".
QString unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            // For "\040" the digits "040" are octal 32, a blank. A value above 255, such as "\777"
            // (511), is no byte, so its backslash is kept as text.
            if (ok && digits.size() == 3 && value < 256) {
                out.append(char(value));
                // Together with the loop's own step this passes all four characters of the escape.
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    // UTF-8 is decoded only after all escapes are undone, so a character whose bytes were escaped
    // one by one comes out whole.
    return QString::fromUtf8(out);
}

} // namespace

DockerContainerStatus containerStatusFromInspect(const QString &output)
{
    const QString state = output.trimmed();
    if (state == QLatin1String("running"))
        return DockerContainerStatus::Running;
    if (state.isEmpty() || state == QLatin1String("not_found"))
        return DockerContainerStatus::NotFound;
    if (state == QLatin1String("exited") || state == QLatin1String("created") ||
        state == QLatin1String("paused"))
        return DockerContainerStatus::Stopped;
    // Any other state, such as "restarting" or "dead", is reported as neither running nor stopped.
    return DockerContainerStatus::Unknown;
}

QString proxySecretFrom(const QString &output)
{
    static const QRegularExpression secret(QStringLiteral("^[0-9a-fA-F]{32}$"));
    const QString trimmed = output.trimmed();
    return secret.match(trimmed).hasMatch() ? trimmed : QString();
}

bool isMtProtoProxy(DockerContainer container)
{
    return container == DockerContainer::MtProxy || container == DockerContainer::Telemt ||
            container == DockerContainer::TProxy;
}

bool removalTakesDataVolume(DockerContainer container)
{
    return container == DockerContainer::Xray || isMtProtoProxy(container);
}

bool canBeDefault(DockerContainer container)
{
    return container != DockerContainer::None &&
            !ContainerUtils::isUnsupportedContainer(container) &&
            ContainerUtils::isSupportedByCurrentPlatform(container) &&
            ContainerUtils::containerService(container) != ServiceType::Other;
}

DockerContainer firstDefaultCandidate(const QMap<DockerContainer, ContainerConfig> &containers)
{
    for (auto it = containers.cbegin(); it != containers.cend(); ++it) {
        if (canBeDefault(it.key()))
            return it.key();
    }
    return DockerContainer::None;
}

bool isPrivateKeySecret(const QString &secret)
{
    return secret.contains(QLatin1String("BEGIN")) && secret.contains(QLatin1String("PRIVATE KEY"));
}

ErrorCode buildSftpMount(const QString &home, const QString &hostName, const QString &port,
                         const QString &userName, const QString &password,
                         const QString &knownHostsFile, SftpMount &mount)
{
    // A refused call leaves an empty mount, not the one of an earlier call.
    mount = {};
    bool isIpv6 = false;
    // The address test comes first because it sets isIpv6; an IPv6 address could not pass as a
    // host name, whose pattern has no colon.
    const bool hostOk = isAddress(hostName, isIpv6) || isHostName(hostName);
    // The password is only checked here and never enters mount, so the caller has to write it to
    // sshfs's standard input, where a line break would end it early.
    if (!hostOk || !isPort(port) || !isPlainUserName(userName) ||
        password.contains(QLatin1Char('\n')) || password.contains(QLatin1Char('\r')) ||
        password.contains(QChar(0)) || !isQuotablePath(knownHostsFile) || home.isEmpty())
        return ErrorCode::InternalError;

    // The host name holds no "/", so the mount point is a direct child of the
    // home folder.
    mount.mountPoint = QDir::cleanPath(home) + QStringLiteral("/sftp:%1:%2").arg(hostName, port);
    // The brackets keep an IPv6 address's own colons apart from the one before the remote path.
    // The mount point above uses the address without them.
    const QString remoteHost = isIpv6 ? QLatin1Char('[') + hostName + QLatin1Char(']') : hostName;
    // With strict checking ssh refuses a server whose key is not in knownHostsFile yet, so the key
    // must be kept there before the mount starts. "-f" keeps sshfs in the foreground, so its
    // process lasts as long as the mount.
    mount.arguments = {
        QStringLiteral("%1@%2:/").arg(userName, remoteHost),
        mount.mountPoint,
        QStringLiteral("-o"),
        QStringLiteral("port=") + port,
        QStringLiteral("-f"),
        QStringLiteral("-o"),
        QStringLiteral("reconnect"),
        // Debian's sshfs knows no "rellinks"; this is its way of keeping
        // absolute links on the server pointing inside the mount.
        QStringLiteral("-o"),
        QStringLiteral("transform_symlinks"),
        QStringLiteral("-o"),
        QStringLiteral("UserKnownHostsFile=\"%1\"").arg(knownHostsFile),
        QStringLiteral("-o"),
        QStringLiteral("StrictHostKeyChecking=yes"),
        QStringLiteral("-o"),
        QStringLiteral("password_stdin"),
    };
    return ErrorCode::NoError;
}

bool mountTableHas(const QByteArray &mountInfo, const QString &mountPoint)
{
    // Cleaning drops a trailing slash, which the table does not write.
    const QString wanted = QDir::cleanPath(mountPoint);
    for (const QByteArray &line : mountInfo.split('\n')) {
        // id, parent id, major:minor, root, mount point, ...
        const QList<QByteArray> fields = line.split(' ');
        // Splitting at blanks works only because blanks inside a field are still escaped:
        // "/mnt/a\040b" is one field and becomes "/mnt/a b" afterwards. The size test passes over
        // the empty text behind the last line break.
        if (fields.size() > 4 && unescapeMountField(fields.at(4)) == wanted)
            return true;
    }
    return false;
}

} // namespace corvane::MaintenanceRules
