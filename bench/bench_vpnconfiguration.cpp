// Completing a VPN configuration on the VPN thread with a large site list:
// the kill-switch and split-tunnelling keys, as connectToVpn adds them before
// it makes a runner (the runner itself is left out).
//
// connectToVpn also runs the network set-up for Connecting and, as the factory
// makes no runner, for Error; each asks the privileged service. The fake
// service answers those at once (without it each waited a second for an
// absent service), and the time is taken by hand from the Connecting report to
// the runner factory, so only the completion is measured. The whole call is
// shown beside it as "call ms". The baseline: the same stored site map read
// and its addresses put in one JSON array, as the request carries them.
#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "fakeprivilegedservice.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "vpn/ipcclient.h"
#include "vpn/vpnconnection.h"
#include "vpn/vpnprotocol.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

void quietHandler(QtMsgType, const QMessageLogContext &, const QString &) { }

// 10,000 sites of 3 addresses each, as the site lists store them.
QVariantMap largeSiteMap(int sites)
{
    QVariantMap map;
    for (int i = 0; i < sites; ++i) {
        const int a = i / 250, b = i % 250;
        map.insert(QStringLiteral("site-%1.example.org").arg(i),
                   QStringList{ QStringLiteral("10.%1.%2.1").arg(a).arg(b),
                                QStringLiteral("10.%1.%2.2").arg(a).arg(b),
                                QStringLiteral("10.%1.%2.0/24").arg(a).arg(b) });
    }
    return map;
}

// This thread's processor time: on a busy machine it shows the work apart
// from the waits for a core.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_CompleteWithSites(benchmark::State &state)
{
    SecureQSettings settings(QStringLiteral("BenchOrg"), QStringLiteral("vpnconfiguration"));
    settings.clearSettings();
    SecureAppSettingsRepository app(&settings);
    SecureServersRepository servers(&settings);
    app.setSitesSplitTunnelingEnabled(true);
    app.setRouteMode(corvane::RouteMode::VpnOnlyForwardSites);
    app.setVpnSites(corvane::RouteMode::VpnOnlyForwardSites, largeSiteMap(int(state.range(0))));
    app.setAllowedDnsServers({ QStringLiteral("8.8.8.8") });

    VpnConnection connection;
    connection.setRepositories(&servers, &app);
    using Clock = std::chrono::steady_clock;
    Clock::time_point begin, end;
    double beginCpu = 0, endCpu = 0;
    // Reported after the set-up for Connecting, just before the completion.
    QObject::connect(&connection, &VpnConnection::connectionStateChanged, &connection,
                     [&](Vpn::ConnectionState state) {
                         if (state == Vpn::Connecting) {
                             beginCpu = threadCpuSeconds();
                             begin = Clock::now();
                         }
                     });
    qsizetype sent = 0;
    connection.setRunnerFactoryForTesting(
            [&](corvane::DockerContainer, const QJsonObject &configuration) -> VpnProtocol * {
                end = Clock::now();
                endCpu = threadCpuSeconds();
                sent = configuration.value(QStringLiteral("splitTunnelSites")).toArray().size();
                return nullptr;
            });
    const QJsonObject configuration{
        { "protocol", "wireguard" },
        { "wireguard_config_data", QJsonObject{ { "allowed_ips", "0.0.0.0/0, ::/0" } } },
        { "hostName", "192.0.2.1" },
        { "dns1", "1.1.1.1" },
        { "dns2", "9.9.9.9" },
    };

    double callSeconds = 0, completionCpuSeconds = 0;
    for (auto _ : state) {
        begin = end = {};
        const Clock::time_point call = Clock::now();
        connection.connectToVpn(QStringLiteral("server"), corvane::DockerContainer::WireGuard,
                                configuration);
        callSeconds += std::chrono::duration<double>(Clock::now() - call).count();
        if (begin == Clock::time_point{} || end < begin) {
            state.SkipWithError("the completion was not reached");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        completionCpuSeconds += endCpu - beginCpu;
    }
    state.counters["addresses"] = double(sent);
    state.counters["completion cpu ms"] =
            benchmark::Counter(completionCpuSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["call ms"] =
            benchmark::Counter(callSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CompleteWithSites)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareSiteAddresses(benchmark::State &state)
{
    SecureQSettings settings(QStringLiteral("BenchOrg"), QStringLiteral("vpnconfiguration-bare"));
    settings.clearSettings();
    SecureAppSettingsRepository app(&settings);
    app.setVpnSites(corvane::RouteMode::VpnOnlyForwardSites, largeSiteMap(int(state.range(0))));
    qsizetype sent = 0;
    for (auto _ : state) {
        const QVariantMap sites = app.vpnSites(corvane::RouteMode::VpnOnlyForwardSites);
        QJsonArray addresses;
        for (auto it = sites.cbegin(); it != sites.cend(); ++it) {
            for (const QString &address : it.value().toStringList())
                addresses.append(address);
        }
        sent = addresses.size();
        benchmark::DoNotOptimize(addresses);
    }
    state.counters["addresses"] = double(sent);
}
BENCHMARK(BM_BareSiteAddresses)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietHandler);

    FakePrivilegedService service(home.filePath(QStringLiteral("service")));
    if (!service.start()) {
        std::fprintf(stderr, "fake service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    IpcClient::setServiceSocketPathForTesting(service.socketPath());

    return runWithBaselines(
            argc, argv,
            { { "BM_CompleteWithSites/10000/manual_time", "BM_BareSiteAddresses/10000" } });
}
