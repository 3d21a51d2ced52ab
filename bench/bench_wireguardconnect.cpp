// From asking for a WireGuard tunnel to Connected, as the connection object
// drives it: Connecting through the network set-up, the runner made (it
// connects to the daemon) and started, the daemon's handshake, and Connected
// through the network set-up (IP stack reset and a waited DNS flush). The
// daemon and the privileged service are fakes on this machine that answer at
// once, and the server address is a literal, so no host lookup runs: what is
// measured is this program's own time plus two local round trips.
// Left out and named: the runner's destructor, which sleeps 200 ms.
#include "fakeprivilegedservice.h"
#include "faketunneldaemon.h"
#include "vpn/connectionnetworksetup.h"
#include "vpn/ipcclient.h"
#include "vpn/localsocketcontroller.h"
#include "vpn/wireguardprotocol.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

QJsonObject configuration()
{
    const QJsonObject client{ { "hostName", "203.0.113.10" },
                              { "port", 51820 },
                              { "client_ip", "10.8.1.2" },
                              { "client_priv_key", "cHJpdmF0ZQ==" },
                              { "server_pub_key", "c2VydmVyLWtleQ==" },
                              { "psk_key", "cHNr" },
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

// Only checked for null by the set-up.
SecureServersRepository *const servers = reinterpret_cast<SecureServersRepository *>(0x1);
SecureAppSettingsRepository *const appSettings =
        reinterpret_cast<SecureAppSettingsRepository *>(0x1);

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
    ConnectionNetworkSetup setup;
    setup.setRepositories(servers, appSettings);
    const QJsonObject config = configuration();

    for (auto _ : state) {
        setup.onConnectionStateChanged(Vpn::Connecting, config, nullptr, QString());
        auto runner = std::make_unique<WireguardProtocol>(config);
        QEventLoop loop;
        QObject::connect(runner.get(), &VpnProtocol::connectionStateChanged, &loop,
                         [&](Vpn::ConnectionState s) {
                             if (s == Vpn::Connected)
                                 loop.quit();
                         });
        runner->start();
        if (!runner->isConnected())
            loop.exec();
        setup.onConnectionStateChanged(Vpn::Connected, config, runner.get(),
                                       QStringLiteral("203.0.113.10"));

        state.PauseTiming();
        runner.reset(); // the 200 ms destructor sleep
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WireguardConnectToConnected)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
    std::ofstream out("/proc/self/fd/" + std::to_string(realOut));
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&out);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
