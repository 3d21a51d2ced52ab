// From connectToVpn to Connected for a WireGuard server: the configuration
// completed, the runner made (it connects to the daemon) and started, the
// daemon's handshake, and the network set-up of Connecting and Connected (IP
// stack reset and a waited DNS flush). The
// daemon and the privileged service are fakes on this machine that answer at
// once, and the server address is a literal, so no host lookup runs: what is
// measured is this program's own time plus two local round trips.
// Left out and named: the runner's destructor, which sleeps 200 ms.
// The baseline: the daemon's bare round trips of the same requests
// (daemonroundtrip.h); the privileged service's calls are not in it.
#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "daemonroundtrip.h"
#include "fakeprivilegedservice.h"
#include "faketunneldaemon.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/connectionnetworksetup.h"
#include "vpn/ipcclient.h"
#include "vpn/localsocketcontroller.h"
#include "vpn/vpnconnection.h"
#include "vpn/wireguardprotocol.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

// What the last connect sent the daemon.
QList<QByteArray> connectRequests;

QJsonObject configuration()
{
    const QJsonObject client{ { "hostName", "203.0.113.10" },
                              { "port", 51820 },
                              { "client_ip", "10.8.1.2" },
                              { "client_priv_key", QString(QByteArray(32, 'p').toBase64()) },
                              { "server_pub_key", QString(QByteArray(32, 's').toBase64()) },
                              { "psk_key", QString(QByteArray(32, 'k').toBase64()) },
                              { "mtu", "1376" },
                              { "allowed_ips", QJsonArray{ "0.0.0.0/0", "::/0" } } };
    return { { "protocol", "wireguard" },
             { "hostName", "203.0.113.10" },
             { "dns1", "1.1.1.1" },
             { "dns2", "1.0.0.1" },
             { "killSwitchOption", "true" },
             { "splitTunnelType", 0 },
             { "splitTunnelSites", QJsonArray() },
             { "wireguard_config_data", client } };
}

void BM_WireguardConnectToConnected(benchmark::State &state)
{
    QTemporaryDir dir;
    FakeTunnelDaemon daemon(dir.filePath(QStringLiteral("daemon.socket")));
    daemon.standardScript();
    if (!daemon.start()) {
        state.SkipWithError("fake daemon");
        return;
    }
    LocalSocketController::setSocketPathForTesting(daemon.socketPath());

    SecureQSettings store(QStringLiteral("CorvaneBench"), QStringLiteral("wireguardconnect"),
                          nullptr, true);
    SecureAppSettingsRepository appSettings(&store);
    // Only checked for null by the connection object and the set-up.
    auto *servers = reinterpret_cast<SecureServersRepository *>(&store);

    VpnConnection connection;
    connection.setRepositories(servers, &appSettings);
    // What the runner factory gives the WireGuard containers.
    connection.setRunnerFactoryForTesting(
            [](corvane::DockerContainer, const QJsonObject &config) -> VpnProtocol * {
                return new WireguardProtocol(config);
            });
    // The network set-up as the connection object runs it on each state.
    ConnectionNetworkSetup setup;
    setup.setRepositories(servers, &appSettings);
    QEventLoop loop;
    QObject::connect(&connection, &VpnConnection::connectionStateChanged, &loop,
                     [&](Vpn::ConnectionState s) {
                         setup.onConnectionStateChanged(s, connection.vpnConfiguration(),
                                                        connection.vpnProtocol().data(),
                                                        connection.remoteAddress());
                         if (s == Vpn::Connected)
                             loop.quit();
                     });
    const QJsonObject config = configuration();

    daemon.clearRequests();
    for (auto _ : state) {
        connection.connectToVpn(QStringLiteral("bench"), corvane::DockerContainer::WireGuard,
                                config);
        if (connection.connectionState() != Vpn::Connected)
            loop.exec();

        state.PauseTiming();
        connectRequests = daemon.rawRequests();
        connection.disconnectFromVpn(); // the runner's 200 ms destructor sleep
        QCoreApplication::processEvents();
        daemon.clearRequests();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WireguardConnectToConnected)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_BareDaemonRoundTrips(benchmark::State &state)
{
    runBareDaemonRoundTrips(state, connectRequests);
}
BENCHMARK(BM_BareDaemonRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    FakePrivilegedService service(dir.filePath(QStringLiteral("service")));
    if (!service.start()) {
        std::fprintf(stderr, "fake service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    IpcClient::setServiceSocketPathForTesting(service.socketPath());

    // The program logs every step to the console; it goes to /dev/null while
    // measuring, and the results to the real standard output.
    std::fflush(stdout);
    std::fflush(stderr);
    const int realOut = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::close(null);
    // Opened to append: opened anew, a file the output goes to would be emptied.
    std::ofstream out("/proc/self/fd/" + std::to_string(realOut), std::ios::app);
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&out);
    reporter.compare("BM_WireguardConnectToConnected/iterations:30",
                     "BM_BareDaemonRoundTrips/iterations:30");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.limitMissed() ? 1 : 0;
}
