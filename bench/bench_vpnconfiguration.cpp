// Completing a VPN configuration on the VPN thread with a large site list:
// the kill-switch and split-tunnelling keys, as connectToVpn adds them before
// it makes a runner (the runner itself is left out).
#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "vpn/vpnconnection.h"
#include "vpn/vpnprotocol.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    qsizetype sent = 0;
    connection.setRunnerFactoryForTesting(
            [&sent](corvane::DockerContainer, const QJsonObject &configuration) -> VpnProtocol * {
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

    for (auto _ : state)
        connection.connectToVpn(QStringLiteral("server"), corvane::DockerContainer::WireGuard,
                                configuration);
    state.counters["addresses"] = double(sent);
}
BENCHMARK(BM_CompleteWithSites)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietHandler);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
