// Import and export of a 10,000-site list through the site split-tunnelling
// controller, with the settings store behind it, next to the same list's
// bare parse into a map and the bare write of its JSON text.
#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/ipsplittunnelingcontroller.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int siteCount = 10000;

// A list as users share them: mostly host names with one to three addresses,
// some bare addresses and subnets.
QByteArray siteList()
{
    QJsonArray sites;
    for (int i = 0; i < siteCount; ++i) {
        QJsonObject site;
        QJsonArray ips;
        switch (i % 4) {
        case 0:
            site.insert("hostname",
                        QStringLiteral("10.%1.%2.0/24").arg(i / 256 % 256).arg(i % 256));
            break;
        case 1:
            site.insert("hostname", QStringLiteral("192.0.%1.%2").arg(i / 256 % 256).arg(i % 256));
            break;
        default:
            site.insert("hostname", QStringLiteral("https://service-%1.example.com/path").arg(i));
            for (int a = 0; a < 1 + i % 3; ++a)
                ips.append(QStringLiteral("198.51.%1.%2").arg(a).arg(i % 256));
        }
        site.insert("ip", ips.isEmpty() ? QString() : ips.first().toString());
        site.insert("ips", ips);
        sites.append(site);
    }
    return QJsonDocument(sites).toJson(QJsonDocument::Indented);
}

struct World
{
    SecureQSettings store{ QStringLiteral("BenchOrg"), QStringLiteral("SiteList") };
    SecureAppSettingsRepository repo{ &store };
    IpSplitTunnelingController controller{ &repo };
};

void BM_ImportSiteList(benchmark::State &state)
{
    World world;
    const QByteArray data = siteList();
    QString message;
    for (auto _ : state) {
        if (!world.controller.importSitesFromJson(data, true, message))
            state.SkipWithError("import refused");
    }
    state.counters["sites"] = double(world.controller.getCurrentSites().size());
}
BENCHMARK(BM_ImportSiteList)->Unit(benchmark::kMillisecond);

void BM_ExportSiteList(benchmark::State &state)
{
    World world;
    QString message;
    world.controller.importSitesFromJson(siteList(), true, message);
    for (auto _ : state)
        benchmark::DoNotOptimize(world.controller.exportSitesToJson());
    state.counters["sites"] = double(world.controller.getCurrentSites().size());
}
BENCHMARK(BM_ExportSiteList)->Unit(benchmark::kMillisecond);

// The import's baseline: the same bytes parsed and each site's addresses put
// under its name, nothing checked or stored.
void BM_ParseSiteListBare(benchmark::State &state)
{
    const QByteArray data = siteList();
    qsizetype count = 0;
    for (auto _ : state) {
        QMap<QString, QStringList> sites;
        for (const QJsonValue &element : QJsonDocument::fromJson(data).array()) {
            const QJsonObject entry = element.toObject();
            QStringList addresses;
            for (const QJsonValue &ip : entry.value(QLatin1String("ips")).toArray())
                addresses.append(ip.toString());
            sites.insert(entry.value(QLatin1String("hostname")).toString(), addresses);
        }
        count = sites.size();
        benchmark::DoNotOptimize(sites);
    }
    state.counters["sites"] = double(count);
}
BENCHMARK(BM_ParseSiteListBare)->Unit(benchmark::kMillisecond);

// The export's baseline: the same JSON document written as indented text.
void BM_WriteSiteListBare(benchmark::State &state)
{
    const QJsonDocument document = QJsonDocument::fromJson(siteList());
    for (auto _ : state)
        benchmark::DoNotOptimize(document.toJson(QJsonDocument::Indented));
}
BENCHMARK(BM_WriteSiteListBare)->Unit(benchmark::kMillisecond);

// Adding one site to a stored list of N, then taking it out again (not
// timed). `written` includes handing over the write of the settings file
// that the change asks for: the caller's whole cost, the write itself where
// it runs on the caller's thread (a small file), the wait for the store
// where a write-out on the writer thread holds it (a large one). Without it,
// the changes pile up in the store and are written when it ends.
void addOneSite(benchmark::State &state, bool written)
{
    const int count = int(state.range(0));
    SecureQSettings store{ QStringLiteral("BenchOrg"), QStringLiteral("AddSite-%1").arg(count) };
    SecureAppSettingsRepository repo{ &store };
    QMap<QString, QStringList> sites;
    for (int i = 0; i < count; ++i)
        sites.insert(QStringLiteral("service-%1.example.com").arg(i),
                     { QStringLiteral("198.51.100.%1").arg(i % 250) });
    repo.removeAllVpnSites(corvane::route_mode_ns::VpnOnlyForwardSites);
    repo.addVpnSites(corvane::route_mode_ns::VpnOnlyForwardSites, sites);
    store.flush();
    const QString site = QStringLiteral("added.example.com");
    for (auto _ : state) {
        repo.addVpnSite(corvane::route_mode_ns::VpnOnlyForwardSites, site, { "203.0.113.7" });
        if (written)
            QCoreApplication::processEvents();
        state.PauseTiming();
        repo.removeVpnSite(corvane::route_mode_ns::VpnOnlyForwardSites, site);
        if (written)
            QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["file_KiB"] = double(QFileInfo(store.fileName()).size()) / 1024;
}

void BM_AddOneSite(benchmark::State &state)
{
    addOneSite(state, false);
}
BENCHMARK(BM_AddOneSite)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A fixed count: each round writes the file twice (the untimed removal
// too), which on a busy disk takes far longer than the timed part.
void BM_AddOneSiteWritten(benchmark::State &state)
{
    addOneSite(state, true);
}
BENCHMARK(BM_AddOneSiteWritten)
        ->Arg(10)
        ->Arg(1000)
        ->Arg(10000)
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    return runWithBaselines(argc, argv,
                            { { "BM_ImportSiteList", "BM_ParseSiteListBare" },
                              { "BM_ExportSiteList", "BM_WriteSiteListBare" },
                              { "BM_AddOneSite/1000", "BM_AddOneSite/10" },
                              { "BM_AddOneSite/10000", "BM_AddOneSite/10" },
                              { "BM_AddOneSiteWritten/1000/iterations:200",
                                "BM_AddOneSiteWritten/10/iterations:200", 2.0 },
                              { "BM_AddOneSiteWritten/10000/iterations:200",
                                "BM_AddOneSiteWritten/10/iterations:200", 2.0 } });
}
