/*
 * Times how one stored server entry is classified, read, written and copied, beside bare Qt JSON
 * work on the same data. typicalAdminEntry builds the entry, and each benchmark prepares its input
 * from it before the timed loop, so that building is not counted. The benchmarks share no state
 * and can run in any order. main pairs them by name for runWithBaselines, the measured one first
 * and its bare counterpart second; the names are plain strings, so renaming a function means
 * changing its string too.
 */
#include "baselinereporter.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

// A self-hosted server with four containers, each with an issued profile:
// the kind of entry the server list classifies on every read.
SelfHostedAdminServerConfig typicalAdminEntry()
{
    SelfHostedAdminServerConfig entry;
    entry.description = QStringLiteral("Home server");
    entry.hostName = QStringLiteral("203.0.113.50");
    entry.userName = QStringLiteral("root");
    entry.password = QString(2000, QLatin1Char('k')); // a private-key text
    entry.port = 22;
    entry.defaultContainer = DockerContainer::Cwg2;

    CwgProtocolConfig cwg;
    cwg.serverConfig.port = QStringLiteral("55424");
    cwg.serverConfig.junkPacketCount = QStringLiteral("4");
    CwgClientConfig cwgClient;
    // The filler texts of 600, 6000 and 3000 characters give the three profiles bulk, so the
    // timings include carrying long strings.
    cwgClient.config = QString(600, QLatin1Char('c'));
    cwgClient.clientId = QStringLiteral("client-id");
    cwg.clientConfig = cwgClient;
    entry.updateContainerConfig(DockerContainer::Cwg2,
                                ContainerConfig{ DockerContainer::Cwg2, cwg });

    OpenVpnProtocolConfig openVpn;
    openVpn.serverConfig.port = QStringLiteral("1194");
    openVpn.clientConfig =
            OpenVpnClientConfig{ QString(6000, QLatin1Char('o')), QStringLiteral("id"), false };
    entry.updateContainerConfig(DockerContainer::OpenVpn,
                                ContainerConfig{ DockerContainer::OpenVpn, openVpn });

    XrayProtocolConfig xray;
    xray.serverConfig.site = QStringLiteral("www.example.com");
    xray.serverConfig.applyDefaults(true);
    xray.clientConfig = XrayClientConfig{ QString(3000, QLatin1Char('x')), QStringLiteral("10808"),
                                          QStringLiteral("id") };
    entry.updateContainerConfig(DockerContainer::Xray,
                                ContainerConfig{ DockerContainer::Xray, xray });

    // Dns gets a default-constructed protocol config: no client profile is set here, unlike for
    // the three containers above.
    entry.updateContainerConfig(DockerContainer::Dns,
                                ContainerConfig{ DockerContainer::Dns, DnsProtocolConfig() });
    return entry;
}

void BM_ClassifyAdminEntry(benchmark::State &state)
{
    const QJsonObject json = typicalAdminEntry().toJson();
    // The result is not used, so without DoNotOptimize the compiler could drop the work being
    // timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(serverConfigUtils::configTypeFromJson(json));
}
BENCHMARK(BM_ClassifyAdminEntry);

void BM_ReadAdminEntry(benchmark::State &state)
{
    const QJsonObject json = typicalAdminEntry().toJson();
    // The config made in each pass is a temporary, so destroying it is timed along with building
    // it.
    for (auto _ : state)
        benchmark::DoNotOptimize(SelfHostedAdminServerConfig::fromJson(json));
}
BENCHMARK(BM_ReadAdminEntry);

void BM_WriteAdminEntry(benchmark::State &state)
{
    const SelfHostedAdminServerConfig entry = typicalAdminEntry();
    for (auto _ : state)
        benchmark::DoNotOptimize(entry.toJson());
}
BENCHMARK(BM_WriteAdminEntry);

void BM_CopyContainerMap(benchmark::State &state)
{
    const SelfHostedAdminServerConfig entry = typicalAdminEntry();
    for (auto _ : state) {
        // Each pass changes a fresh copy, so entry keeps its Cwg2 profile and every pass does the
        // same work.
        SelfHostedAdminServerConfig copy = entry;
        copy.clearCachedClientProfile(DockerContainer::Cwg2);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyContainerMap);

// The baselines: the same JSON turned whole into Qt values and back, with no
// checks and no typed fields.
void BM_BareJsonToVariants(benchmark::State &state)
{
    const QJsonObject json = typicalAdminEntry().toJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(json.toVariantMap());
}
BENCHMARK(BM_BareJsonToVariants);

void BM_BareVariantsToJson(benchmark::State &state)
{
    // The way to variants is done once here, leaving only the way back in the loop.
    const QVariantMap values = typicalAdminEntry().toJson().toVariantMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonObject::fromVariantMap(values));
}
BENCHMARK(BM_BareVariantsToJson);

// The same entry's stored JSON copied and the first container's client
// profile taken out of it.
void BM_BareCopyAndClearProfile(benchmark::State &state)
{
    const QJsonObject json = typicalAdminEntry().toJson();
    for (auto _ : state) {
        QJsonObject copy = json;
        // value(), at() and toObject() return copies, so an edit has to be put back level by
        // level: protocol into first, first into containers, containers into copy. Leaving out one
        // step would lose the change.
        QJsonArray containers = copy.value(QLatin1String("containers")).toArray();
        QJsonObject first = containers.at(0).toObject();
        // The loop looks for members that are objects instead of naming a protocol's key; plain
        // values are passed over.
        for (auto it = first.begin(); it != first.end(); ++it) {
            if (!it->isObject())
                continue;
            QJsonObject protocol = it->toObject();
            // Removing a key that is absent does nothing. The assignment below replaces the value
            // of an existing key, so the iterator stays valid.
            protocol.remove(QLatin1String("last_config"));
            *it = protocol;
        }
        containers.replace(0, first);
        copy.insert(QLatin1String("containers"), containers);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_BareCopyAndClearProfile);

} // namespace

int main(int argc, char **argv)
{
    // Reading and classifying share one baseline, since both start from the same JSON object.
    return runWithBaselines(argc, argv,
                            { { "BM_ReadAdminEntry", "BM_BareJsonToVariants" },
                              { "BM_ClassifyAdminEntry", "BM_BareJsonToVariants" },
                              { "BM_WriteAdminEntry", "BM_BareVariantsToJson" },
                              { "BM_CopyContainerMap", "BM_BareCopyAndClearProfile" } });
}
