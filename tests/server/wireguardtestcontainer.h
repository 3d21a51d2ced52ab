#pragma once

#include "core/containerutils.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "sshtestserver.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTest>

// A WireGuard-family container of the loopback test server as a freshly
// configured server has it: key files, the interface file and a live
// userspace interface (wireguard-go, which needs root for its TUN device)
// that has loaded the file. The WireGuard container runs its own configure
// script; the CWG ones get the same files written directly.
namespace WireGuardTestContainer {

inline QString name(corvane::DockerContainer container)
{
    return corvane::ContainerUtils::containerToString(container);
}

inline bool prepare(SshTestServer &server, corvane::DockerContainer container,
                    const QString &interfaceFile, const QString &keyFolder,
                    const QString &interfaceName)
{
    const QString docker = name(container);
    if (!server.containerRunning(docker) && !server.createContainer(docker))
        return false;
    QString setup;
    if (container == corvane::DockerContainer::WireGuard) {
        corvane::ContainerConfig config;
        config.container = container;
        config.protocolConfig = corvane::WireGuardProtocolConfig{};
        corvane::ErrorCode error = corvane::ErrorCode::NoError;
        setup = corvane::ScriptSplicing::fillScript(
                corvane::scriptData(corvane::ProtocolScriptType::ConfigureContainer, container),
                corvane::genBaseVars(corvane::ServerCredentials{}, container, {}, {}) +
                        corvane::genProtocolVarsForContainer(container, config),
                error);
        if (error != corvane::ErrorCode::NoError)
            return false;
    } else {
        setup = QStringLiteral("mkdir -p %1 && k=$(wg genkey) && echo \"$k\" | wg pubkey > "
                               "%1/wireguard_server_public_key.key && wg genpsk > "
                               "%1/wireguard_psk.key && printf '[Interface]\\nPrivateKey = "
                               "%s\\nAddress = 10.8.1.0/24\\nListenPort = 55424\\n' \"$k\" > %2")
                        .arg(keyFolder, interfaceFile);
    }
    int code = -1;
    const QString setupOutput = server.runInContainer(docker, setup, &code, true);
    if (code != 0) {
        qWarning().noquote() << "setting up" << docker << "failed:" << setupOutput;
        return false;
    }
    // A fresh interface each time. Its control socket goes to a folder of
    // the container's own: the fake containers share the machine's /run. Only
    // this container's engine is stopped: the containers see every process of
    // the machine, and other tests run engines of their own.
    server.runInContainer(
            docker,
            QStringLiteral("mkdir -p /run/wireguard && { mountpoint -q /run/wireguard || mount -t "
                           "tmpfs sshtestwg /run/wireguard; } && pkill --ns $$ --nslist net -x "
                           "wireguard-go; "
                           "while pgrep --ns $$ --nslist net -x wireguard-go >/dev/null; do sleep "
                           "0.1; done; ip link del %1 "
                           "2>/dev/null; wireguard-go -f %1 >/tmp/wireguard-go.log 2>&1 </dev/null "
                           "&")
                    .arg(interfaceName),
            &code);
    QElapsedTimer timer;
    timer.start();
    do {
        server.runInContainer(docker, "wg show " + interfaceName + " >/dev/null 2>&1", &code);
        if (code == 0)
            break;
        QTest::qWait(100);
    } while (timer.elapsed() < 30000);
    const QString loaded = server.runInContainer(
            docker,
            QStringLiteral("grep -v -E '^(Address|DNS|MTU)' %1 > /tmp/stripped.conf && wg setconf "
                           "%2 /tmp/stripped.conf")
                    .arg(interfaceFile, interfaceName),
            &code, true);
    if (code != 0)
        qWarning().noquote() << "loading" << interfaceFile << "failed:" << loaded
                             << server.runInContainer(docker,
                                                      "tail -n 3 /tmp/wireguard-go.log; pgrep -a "
                                                      "wireguard",
                                                      nullptr, true);
    return code == 0;
}

// A file below /opt/corvane of the container, "<missing>" when absent.
inline QString file(const SshTestServer &server, corvane::DockerContainer container,
                    const QString &path)
{
    QFile f(server.containerFolder(name(container)) + "/opt-corvane/" +
            path.mid(QStringLiteral("/opt/corvane/").size()));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll())
                                       : QStringLiteral("<missing>");
}

inline bool writeFile(const SshTestServer &server, corvane::DockerContainer container,
                      const QString &path, const QString &text)
{
    QFile f(server.containerFolder(name(container)) + "/opt-corvane/" +
            path.mid(QStringLiteral("/opt/corvane/").size()));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            f.write(text.toUtf8()) == text.toUtf8().size();
}

// "<public key>\t<allowed ips>" lines of the live interface.
inline QString liveAllowedIps(SshTestServer &server, corvane::DockerContainer container,
                              const QString &interfaceName)
{
    return server.runInContainer(name(container), "wg show " + interfaceName + " allowed-ips");
}

} // namespace WireGuardTestContainer
