#pragma once

#include "../server/installtestsupport.h"
#include "../support/testports.h"
#include "app/ui/installuicontroller.h"
#include "configs/selfhostedadminserverconfig.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "guithreadprobe.h"
#include "models/cwgconfigmodel.h"
#include "models/mtproxyconfigmodel.h"
#include "models/openvpnconfigmodel.h"
#include "models/protocolsmodel.h"
#include "models/sftpconfigmodel.h"
#include "models/socks5proxyconfigmodel.h"
#include "models/telemtconfigmodel.h"
#include "models/torconfigmodel.h"
#include "models/tproxyconfigmodel.h"
#include "models/wireguardconfigmodel.h"
#include "models/xrayconfigmodel.h"
#include "server/installcontroller.h"
#include "server/installerbase.h"
#include "server/userscontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "vpn/connectioncontroller.h"
#include "vpn/vpnconnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUuid>

#include <memory>

// The installation UI controller over the real back ends of one test: a
// settings store of its own, the server list, the installer, client
// management, the editors and a connection controller whose tunnel state the
// test sets. The SSH cases run against the loopback server of the installer
// tests (root only), whose fake docker can be made slow or failing.
namespace installui {

using namespace corvane;

// The fake docker, slowed down before each build and run, as a real server
// that downloads and builds would be.
inline QByteArray slowDocker(const QString &seconds)
{
    return QByteArrayLiteral("#!/bin/sh\ncase \"$1\" in build|run) /bin/sleep ") +
            seconds.toUtf8() +
            QByteArrayLiteral(" ;; esac\nexec \"$(dirname \"$0\")/../libexec/docker\" \"$@\"\n");
}
// The fake docker, except that no image can be built: a step of the image
// fails as Docker reports it.
inline const QByteArray kFailingBuildDocker = R"SH(#!/bin/sh
if [ "$1" = build ]; then
    echo "The command '/bin/sh -c apt-get install -y 3proxy' returned a non-zero code: 100" >&2
    exit 1
fi
exec "$(dirname "$0")/../libexec/docker" "$@"
)SH";

class Stack
{
public:
    Stack()
        : settings(QStringLiteral("CorvaneTest"),
                   QUuid::createUuid().toString(QUuid::WithoutBraces)),
          servers(&settings), appSettings(&settings), installer(&servers, &appSettings),
          serversController(&servers, &appSettings), users(&servers),
          connectionController(&servers, &appSettings, &vpnConnection),
          controller(&installer, &serversController, nullptr, &protocols, &users, &cwg, &wireGuard,
                     &openVpn, &xray, &tor, &sftp, &socks5, &mtProxy, &telemt, &tProxy,
                     &connectionController)
    {
        installer.setPollSleeperForTesting([](std::chrono::milliseconds) {});
        installer.setRetryPauseForTesting(std::chrono::milliseconds(1));
    }
    ~Stack()
    {
        // Pool tasks of the controller use the installer.
        QThreadPool::globalInstance()->waitForDone();
    }

    // The tunnel as the connection object reports it; without repositories
    // the object sets up no network for it.
    void setConnected(bool connected)
    {
        // A tunnel comes up through Connecting, as the connection allows it.
        if (connected)
            vpnConnection.setConnectionState(Vpn::Connecting);
        vpnConnection.setConnectionState(connected ? Vpn::Connected : Vpn::Disconnected);
    }

    SecureQSettings settings;
    SecureServersRepository servers;
    SecureAppSettingsRepository appSettings;
    InstallController installer;
    ServersController serversController;
    UsersController users;
    VpnConnection vpnConnection;
    ConnectionController connectionController;
    ProtocolsModel protocols;
    CwgConfigModel cwg;
    WireGuardConfigModel wireGuard;
    OpenVpnConfigModel openVpn;
    XrayConfigModel xray;
    TorConfigModel tor;
    SftpConfigModel sftp;
    Socks5ProxyConfigModel socks5;
    MtProxyConfigModel mtProxy;
    TelemtConfigModel telemt;
    TProxyConfigModel tProxy;
    InstallUiController controller;
};

inline int freeTcpPort()
{
    return testPorts::reserve(testPorts::Kind::Tcp);
}

// A loopback port that nothing listens on.
inline int closedPort()
{
    return freeTcpPort();
}

inline QString humanName(DockerContainer container)
{
    return ContainerUtils::containerHumanNames().value(container);
}

// The test server, with its docker and the other shims of the installer
// tests.
class Server
{
public:
    bool start(QString &why)
    {
        m_server = installtest::startServer(
                m_dir.filePath("known_hosts"),
                { QStringLiteral("sudo"), QStringLiteral("docker"), QStringLiteral("xray") }, m_key,
                why);
        return m_server != nullptr;
    }

    SshTestServer *operator->() const { return m_server.get(); }
    explicit operator bool() const { return m_server != nullptr; }

    ServerCredentials credentials() const
    {
        ServerCredentials credentials;
        credentials.hostName = m_server->host();
        credentials.port = m_server->port();
        credentials.userName = m_server->keyUser();
        credentials.secretData = m_key.privateKey;
        return credentials;
    }

    QString shim(const QString &name) const
    {
        return m_server->folder() + QStringLiteral("/shims/") + name;
    }

    bool replaceDocker(const QByteArray &script) const
    {
        QFile::remove(shim(QStringLiteral("docker")));
        return installtest::writeFile(shim(QStringLiteral("docker")), script, true);
    }

    void restoreShims() const
    {
        const QString docker = shim(QStringLiteral("docker"));
        if (!QFileInfo(docker).isSymLink()) {
            QFile::remove(docker);
            QFile::link(QStringLiteral("../libexec/docker"), docker);
        }
        installtest::writeFile(shim(QStringLiteral("apt-get")), installtest::kPackageShim, true);
        QFile::remove(m_server->folder() + QStringLiteral("/busy-pids"));
    }

    // Every container and volume of the fake docker goes.
    void removeContainers() const
    {
        m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                         "for c in $(docker ps -a --format '{{.Names}}'); do docker rm -f \"$c\"; "
                         "done; for v in $(docker volume ls -q); do docker volume rm -f \"$v\"; "
                         "done");
    }

    bool runContainer(const QString &name, const QString &options) const
    {
        int exitCode = -1;
        QString error;
        m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath,
                         QStringLiteral("docker run -d %1 --name %2 %2").arg(options, name),
                         &exitCode, &error);
        if (exitCode != 0)
            qWarning() << "docker run" << name << error;
        return exitCode == 0;
    }

    // A proxy container that starts its program as the image does, so a
    // start is done once the program answers inside.
    bool runProxyContainer(const QString &name) const
    {
        const QString image = m_server->folder() + "/docker/images/" + name;
        return QDir().mkpath(image) &&
                installtest::writeFile(image + "/Dockerfile",
                                       installtest::kStartScriptImage.toUtf8()) &&
                runContainer(name, QString()) &&
                installtest::writeProxyStartFiles(m_server->containerFolder(name), name);
    }

    bool stopContainer(const QString &name) const
    {
        return m_server->runSsh(m_server->keyUser(), m_key.privateKeyPath, "docker stop " + name)
                .contains(name);
    }

    // A self-hosted entry of this server holding the containers at their
    // base settings (port 1080 where the container takes one); a port of 0
    // keeps the server's own, an empty host leaves the entry without
    // complete credentials.
    QString addEntry(SecureServersRepository &servers, const QList<ContainerConfig> &containers,
                     DockerContainer defaultContainer = DockerContainer::None, int port = 0,
                     const QString &host = QStringLiteral("127.0.0.1")) const
    {
        SelfHostedAdminServerConfig server;
        const ServerCredentials c = credentials();
        server.hostName = host;
        server.userName = c.userName;
        server.password = c.secretData;
        server.port = port > 0 ? port : c.port;
        server.description = QStringLiteral("Stored");
        server.defaultContainer = defaultContainer;
        for (const ContainerConfig &config : containers)
            server.containers.insert(config.container, config);
        return servers
                .addServer(QString(), server.toJson(),
                           serverConfigUtils::ConfigType::SelfHostedAdmin)
                .id;
    }

    static ContainerConfig baseConfig(DockerContainer container, int port = 1080)
    {
        InstallerBase base;
        return base.createBaseConfig(container, port, TransportProto::Tcp);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SshTestServer> m_server;
    SshTestServer::Key m_key;
};

// Every signal of the controller in the order it came, as
// "name(argument, ...)", so that a test can say what came and nothing else.
class SignalLog : public QObject
{
public:
    explicit SignalLog(InstallUiController *c)
    {
        using C = InstallUiController;
        connect(c, &C::installContainerFinished, this, [this](const QString &m, bool s) {
            add("installContainerFinished", { m, text(s) });
        });
        connect(c, &C::installServerFinished, this,
                [this](const QString &m) { add("installServerFinished", { m }); });
        connect(c, &C::updateContainerFinished, this, [this](const QString &m, bool close) {
            add("updateContainerFinished", { m, text(close) });
        });
        connect(c, &C::scanServerFinished, this,
                [this](bool found) { add("scanServerFinished", { text(found) }); });
        connect(c, &C::rebootServerFinished, this,
                [this](const QString &m) { add("rebootServerFinished", { m }); });
        connect(c, &C::updateServerPackagesFinished, this,
                [this](const QString &m) { add("updateServerPackagesFinished", { m }); });
        connect(c, &C::removeServerFinished, this,
                [this](const QString &m) { add("removeServerFinished", { m }); });
        connect(c, &C::forgetServerKeyFinished, this,
                [this](const QString &m) { add("forgetServerKeyFinished", { m }); });
        connect(c, &C::serverKeyChanged, this,
                [this](const QString &m) { add("serverKeyChanged", { m }); });
        connect(c, &C::serverKeyConfirmationRequested, this,
                [this](const QString &f, const QString &type, const QString &file) {
                    add("serverKeyConfirmationRequested", { f, type, file });
                });
        connect(c, &C::removeAllContainersFinished, this,
                [this](const QString &m) { add("removeAllContainersFinished", { m }); });
        connect(c, &C::removeContainerFinished, this,
                [this](const QString &m) { add("removeContainerFinished", { m }); });
        connect(c, &C::setContainerEnabledFinished, this,
                [this](bool e) { add("setContainerEnabledFinished", { text(e) }); });
        connect(c, &C::containerStatusRefreshed, this, [this](int status, int code) {
            add("containerStatusRefreshed", { QString::number(status), QString::number(code) });
        });
        connect(c, &C::containerDiagnosticsRefreshed, this,
                [this](bool port, bool upstream, int clients, const QString &refresh,
                       const QString &stats) {
                    add("containerDiagnosticsRefreshed",
                        { text(port), text(upstream), QString::number(clients), refresh, stats });
                });
        connect(c, &C::containerSecretFetched, this,
                [this](const QString &s) { add("containerSecretFetched", { s }); });
        connect(c, &C::installationErrorOccurred, this, [this](corvane::ErrorCode code) {
            add("installationErrorOccurred", { QString::number(int(code)) });
        });
        connect(c, &C::wrongInstallationUser, this,
                [this](const QString &m) { add("wrongInstallationUser", { m }); });
        connect(c, &C::settingsRefused, this,
                [this](const QString &m) { add("settingsRefused", { m }); });
        connect(c, &C::xrayKeyMigrationNeedsConfirm, this,
                [this](const QString &m) { add("xrayKeyMigrationNeedsConfirm", { m }); });
        connect(c, &C::serverAlreadyExists, this,
                [this](int index) { add("serverAlreadyExists", { QString::number(index) }); });
        connect(c, &C::passphraseRequestStarted, this,
                [this] { add("passphraseRequestStarted", {}); });
        connect(c, &C::passphraseRequestFinished, this,
                [this] { add("passphraseRequestFinished", {}); });
        connect(c, &C::serverIsBusy, this,
                [this](bool busy) { add("serverIsBusy", { text(busy) }); });
        connect(c, &C::cachedProfileCleared, this,
                [this](const QString &m) { add("cachedProfileCleared", { m }); });
        connect(c, &C::configValidated, this,
                [this](bool valid) { add("configValidated", { text(valid) }); });
    }

    QStringList entries;

    static QString entry(const char *name, const QStringList &arguments = {})
    {
        return QLatin1String(name) + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) +
                QLatin1Char(')');
    }
    static QString text(bool value)
    {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }

private:
    void add(const char *name, const QStringList &arguments) { entries << entry(name, arguments); }
};

// Whether the window stayed live while operation ran: the GUI thread's 20 ms
// probe against the load control of the same time (GuiThreadProbe). The
// figures are printed and kept.
template <typename Operation> bool probeWhile(const char *what, Operation operation)
{
    GuiThreadProbe probe(20);
    probe.start();
    operation();
    probe.stop();
    return probe.report(QLatin1String(what));
}

} // namespace installui
