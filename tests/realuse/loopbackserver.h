#pragma once
// The loopback SSH server of the installer tests for a journey (root only:
// its fake containers are namespaces), with root's password login as a user
// types it, the shims that keep its host scripts off this machine, and a
// docker that can take its time as a far server does.
#include "tests/server/installtestsupport.h"

#include <QString>

#include <memory>
#include <unistd.h>

namespace realuse {

// The started server, or null with `why`. With `key`, also a key of the
// test's own, for preparing the containers a journey starts with.
inline std::unique_ptr<SshTestServer> startLoopbackServer(QString &why,
                                                          SshTestServer::Key *key = nullptr)
{
    SshTestServer::Options options;
    options.shims = { QStringLiteral("sudo"), QStringLiteral("docker") };
    options.users = {};
    options.rootPassword = true;
    why = SshTestServer::whyUnavailable(options);
    if (!SshTestServer::isRoot())
        why = QStringLiteral("the fake containers need root");
    if (!why.isEmpty())
        return nullptr;
    auto server = std::make_unique<SshTestServer>(options);
    if (!server->start()) {
        why = server->errorString();
        return nullptr;
    }
    if (key) {
        *key = server->generateKey(SshTestServer::KeyType::Ed25519, server->keyUser());
        if (key->privateKey.isEmpty()) {
            why = QStringLiteral("could not make the test's own key");
            return nullptr;
        }
    }
    const QString dir = server->folder() + QStringLiteral("/shims/");
    char link[128] = {};
    const ssize_t length = ::readlink("/proc/self/ns/net", link, sizeof link - 1);
    const QByteArray hostNs(link, length > 0 ? int(length) : 0);
    bool ok = !hostNs.isEmpty() &&
            installtest::writeFile(dir + "apt-get", installtest::kPackageShim, true) &&
            installtest::writeFile(dir + "systemctl", installtest::kSystemctlShim, true) &&
            installtest::writeFile(dir + "sysctl", installtest::kSysctlShim, true) &&
            installtest::writeFile(dir + "fuser", installtest::kFuserShim, true);
    for (const char *program : { "iptables", "ip6tables" })
        ok = ok &&
                installtest::writeFile(dir + program,
                                       QByteArray(installtest::kFirewallShim)
                                               .replace("@HOSTNET@", hostNs)
                                               .replace("@PROGRAM@", program),
                                       true);
    if (!ok) {
        why = QStringLiteral("could not prepare the test server's shims");
        return nullptr;
    }
    return server;
}

// The fake docker, waiting `seconds` before each of `commands` (a case
// pattern such as "build|run").
inline bool slowDocker(const SshTestServer &server, const QString &commands, const QString &seconds)
{
    const QString docker = server.folder() + QStringLiteral("/shims/docker");
    QFile::remove(docker);
    return installtest::writeFile(
            docker,
            QStringLiteral("#!/bin/sh\ncase \"$1\" in %1) /bin/sleep %2 ;; esac\n"
                           "exec \"$(dirname \"$0\")/../libexec/docker\" \"$@\"\n")
                    .arg(commands, seconds)
                    .toUtf8(),
            true);
}

} // namespace realuse
