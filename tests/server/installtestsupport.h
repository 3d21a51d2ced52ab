#pragma once

#include "server/sshclient.h"
#include "sshtestserver.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <unistd.h>

#include <chrono>
#include <memory>

// The loopback server the installer tests run against (root only): the fake
// sudo and docker (and xray when asked), and shims that keep the host scripts
// away from the machine's packages, services, kernel settings and firewall.
namespace installtest {

inline bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    if (executable)
        return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::ExeOther);
    return true;
}

// A proxy's container as its image leaves it: started by its start script,
// which runs the program's stand-in on the port the service check reads.
// `name` is the container's name (corvane-mtproxy, corvane-telemt,
// corvane-tproxy); the folder is the test server's folder of that container.
inline const QString kStartScriptImage = QStringLiteral(
        "FROM debian:12-slim\nENTRYPOINT [ \"/bin/sh\", \"/opt/corvane/start.sh\" ]\n");
inline bool writeProxyStartFiles(const QString &containerFolder, const QString &name)
{
    QByteArray start = "#!/bin/sh\nexec mtproto-proxy -u root -H 1080 /data/proxy-multi.conf\n";
    if (name == QLatin1String("corvane-telemt")) {
        start = "#!/bin/sh\nexec telemt /data/config.toml\n";
        if (!writeFile(containerFolder + QStringLiteral("/data/config.toml"), "port = 1080\n"))
            return false;
    } else if (name == QLatin1String("corvane-tproxy")) {
        start = "#!/bin/sh\nmtproto-proxy -u root -H 2398 /data/proxy-multi.conf &\n"
                "tproxy-server &\ncaddy &\nwait\n";
    }
    return writeFile(containerFolder + QStringLiteral("/opt-corvane/start.sh"), start, true);
}

// A package manager and a service manager that only record; a fuser whose
// answer the test sets (folder()/busy-pids holds the lock holders).
const QByteArray kPackageShim = R"SH(#!/bin/sh
printf '%s\n' "apt-get $*" >>"$(dirname "$0")/../log/packages"
)SH";
const QByteArray kSystemctlShim = R"SH(#!/bin/sh
if [ "$1" = "is-active" ]; then echo active; fi
)SH";
const QByteArray kSysctlShim = R"SH(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done >>"$(dirname "$0")/../log/sysctl"
)SH";
const QByteArray kFuserShim = R"SH(#!/bin/sh
cat "$(dirname "$0")/../busy-pids" 2>/dev/null
exit 0
)SH";
// iptables works only inside a fake container's own network namespace: on
// the machine's namespace (the host scripts) it refuses and changes nothing.
const QByteArray kFirewallShim = R"SH(#!/bin/sh
[ "$(readlink /proc/self/ns/net)" != "@HOSTNET@" ] || {
    echo "firewall shim: not in a container" >&2
    exit 3
}
exec /usr/sbin/@PROGRAM@ "$@"
)SH";

inline std::unique_ptr<SshTestServer> startServer(const QString &knownHosts, QStringList shims,
                                                  SshTestServer::Key &key, QString &why)
{
    using namespace std::chrono_literals;
    libssh::Client::setKnownHostsFilePathForTests(knownHosts);
    libssh::Client::setTimeoutForTests(120s);
    SshTestServer::Options options;
    options.shims = std::move(shims);
    options.users = {};
    options.rootPassword = false;
    why = SshTestServer::whyUnavailable(options);
    if (!SshTestServer::isRoot())
        why = QStringLiteral("the installer runs on the test server only as root (namespaces, "
                             "fake containers)");
    if (!why.isEmpty())
        return nullptr;
    auto server = std::make_unique<SshTestServer>(options);
    if (!server->start()) {
        why = server->errorString();
        return nullptr;
    }
    key = server->generateKey(SshTestServer::KeyType::Ed25519, server->keyUser());
    const QString dir = server->folder() + QStringLiteral("/shims/");
    // What readlink prints for the machine's network namespace: "net:[inode]".
    char link[128] = {};
    const ssize_t length = ::readlink("/proc/self/ns/net", link, sizeof link - 1);
    const QByteArray hostNs(link, length > 0 ? int(length) : 0);
    bool ok = !hostNs.isEmpty() && !key.privateKey.isEmpty() &&
            writeFile(dir + "apt-get", kPackageShim, true) &&
            writeFile(dir + "systemctl", kSystemctlShim, true) &&
            writeFile(dir + "sysctl", kSysctlShim, true) &&
            writeFile(dir + "fuser", kFuserShim, true);
    for (const char *program : { "iptables", "ip6tables" })
        ok = ok &&
                writeFile(dir + program,
                          QByteArray(kFirewallShim)
                                  .replace("@HOSTNET@", hostNs)
                                  .replace("@PROGRAM@", program),
                          true);
    if (!ok) {
        why = QStringLiteral("could not prepare the test server's shims");
        return nullptr;
    }
    return server;
}

// Commands of the log with the session's random names made fixed, so that
// two runs can be compared.
inline QStringList normalised(const QStringList &log)
{
    static const QRegularExpression random(QStringLiteral("[A-Za-z0-9]{16}\\.(sh|tmp)"));
    QStringList out;
    for (QString command : log)
        out << command.replace(random, QStringLiteral("RANDOM.\\1"));
    return out;
}

} // namespace installtest
