#pragma once

#include "configs/containerconfig.h"
#include "core/containerenum.h"
#include "core/errorcode.h"
#include "server/dockercontainerstatus.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// What the maintenance operations decide from texts and tables alone: the
// state and secret read back from a container, which container becomes the
// default, and the checked command line of the local sshfs. Kept apart from
// the SSH work so that every rule can be checked against a table.
namespace corvane::MaintenanceRules {

// Markers the maintenance commands print only when their own commands went
// through: the server's exit statuses never reach the program.
inline const QString rebootMarker = QStringLiteral("corvane_reboot=accepted");
inline const QString removedAllMarker = QStringLiteral("corvane_removed_all=ok");
inline const QString stateMarker = QStringLiteral("corvane_container_state=ok");

// The output of `docker inspect --format '{{.State.Status}}' … || echo
// 'not_found'`, trimmed and compared exactly.
DockerContainerStatus containerStatusFromInspect(const QString &output);

// The trimmed text when it is exactly 32 hexadecimal digits, else "".
QString proxySecretFrom(const QString &output);

// MTProxy, Telemt and TProxy: the containers that can be stopped, started and
// asked for their secret.
bool isMtProtoProxy(DockerContainer container);
// Whether removing the container takes its data volume too.
bool removalTakesDataVolume(DockerContainer container);

// A container the user can connect through on this platform: never a
// service (Tor site, DNS, SFTP, SOCKS5, the proxies) nor None.
bool canBeDefault(DockerContainer container);
// The first container of the map (enumeration order) that canBeDefault,
// else None.
DockerContainer firstDefaultCandidate(const QMap<DockerContainer, ContainerConfig> &containers);

// A secret holding both "BEGIN" and "PRIVATE KEY" is a private key's text.
bool isPrivateKeySecret(const QString &secret);

// One sshfs run: the folder it mounts on and its arguments, every value in
// an argument of its own.
struct SftpMount
{
    QString mountPoint;
    QStringList arguments;
};

// Checks the values and builds the mount: "<home>/sftp:<host>:<port>"
// mounted from "<user>@<host>:/" with the server's key checked against
// knownHostsFile and the password read from standard input. InternalError
// when a value could change what sshfs or ssh does: a user name that is not
// a plain name, a host that is neither an address nor a host name, a port
// outside 1-65535, a password with a line break, or a known-hosts path with
// characters that ssh's option reader would take apart.
ErrorCode buildSftpMount(const QString &home, const QString &hostName, const QString &port,
                         const QString &userName, const QString &password,
                         const QString &knownHostsFile, SftpMount &mount);

// Whether the mount table (the text of /proc/self/mountinfo) has a mount on
// mountPoint; the table's octal escapes are undone before comparing.
bool mountTableHas(const QByteArray &mountInfo, const QString &mountPoint);

} // namespace corvane::MaintenanceRules
