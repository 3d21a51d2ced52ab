// The tunnel daemon's activate request built from a stored entry with many
// allowed ranges: every value parsed into a typed value and the request written
// from those. The baseline is the compact JSON text of the same configuration,
// the least any request of that size costs to write; the client part's parse
// alone is measured beside them, next to the same part turned whole into
// plain Qt values.
#include "baselinereporter.h"
#include "vpn/localsocketcontroller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject configuration(int ranges)
{
    QJsonArray allowed;
    for (int i = 0; i < ranges; ++i) {
        // Half IPv4, half IPv6, as a split list of real sites would be.
        allowed.append(i % 2 ? QStringLiteral("2001:db8:%1::/48").arg(i, 0, 16)
                             : QStringLiteral("10.%1.%2.0/24").arg(i / 256 % 256).arg(i % 256));
    }
    const QJsonObject client{ { "hostName", "203.0.113.10" },
                              { "port", 55424 },
                              { "client_ip", "10.8.1.2" },
                              { "client_priv_key", QString(QByteArray(32, 'p').toBase64()) },
                              { "server_pub_key", QString(QByteArray(32, 's').toBase64()) },
                              { "psk_key", QString(QByteArray(32, 'k').toBase64()) },
                              { "mtu", "1376" },
                              { "persistent_keep_alive", "25-35" },
                              { "allowed_ips", allowed },
                              { "Jc", "4" },
                              { "H1", "100-200" },
                              { "I1", "<r 2><b 0x858000010001000000000000>" } };
    return { { "protocol", "cwg" },
             { "dns1", "1.1.1.1" },
             { "dns2", "1.0.0.1" },
             { "killSwitchOption", "true" },
             { "allowedDnsServers", QJsonArray{ "9.9.9.9" } },
             { "splitTunnelType", 0 },
             { "splitTunnelSites", QJsonArray() },
             { "cwg_config_data", client } };
}

void BM_ActivateRequest(benchmark::State &state)
{
    const QJsonObject config = configuration(int(state.range(0)));
    for (auto _ : state) {
        const LocalSocketController::ActivateRequest request =
                LocalSocketController::activateRequest(config);
        if (!request.error.ok()) {
            state.SkipWithError("refused");
            return;
        }
        benchmark::DoNotOptimize(request.json);
    }
}
BENCHMARK(BM_ActivateRequest)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CompactJson(benchmark::State &state)
{
    const QJsonObject config = configuration(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument(config).toJson(QJsonDocument::Compact));
}
BENCHMARK(BM_CompactJson)->Arg(10000)->Unit(benchmark::kMillisecond);

// The client part's parse alone, to tell it from the writing of the request.
void BM_ParseClientPart(benchmark::State &state)
{
    const QJsonObject client =
            configuration(int(state.range(0))).value("cwg_config_data").toObject();
    for (auto _ : state) {
        corvane::WireGuardClientValues values;
        benchmark::DoNotOptimize(corvane::WireGuardClientValues::parse(client, values));
    }
}
BENCHMARK(BM_ParseClientPart)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ClientPartAsVariants(benchmark::State &state)
{
    const QJsonObject client =
            configuration(int(state.range(0))).value("cwg_config_data").toObject();
    for (auto _ : state)
        benchmark::DoNotOptimize(client.toVariantMap());
}
BENCHMARK(BM_ClientPartAsVariants)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithBaselines(argc, argv,
                            { { "BM_ActivateRequest/10000", "BM_CompactJson/10000" },
                              { "BM_ParseClientPart/10000", "BM_ClientPartAsVariants/10000" } });
}
