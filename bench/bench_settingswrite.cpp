#include "baselinereporter.h"
#include "core/routemodes.h"
#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr auto mode = corvane::route_mode_ns::VpnOnlyForwardSites;

// A store whose "only these sites" list holds `count` sites with one address
// each, written out, and the settings repository the sites page uses on it.
struct SiteList
{
    std::unique_ptr<SecureQSettings> store;
    std::unique_ptr<SecureAppSettingsRepository> settings;

    SiteList(const QString &name, int count)
        : store(std::make_unique<SecureQSettings>(QStringLiteral("BenchOrg"), name)),
          settings(std::make_unique<SecureAppSettingsRepository>(store.get()))
    {
        store->clearSettings();
        QMap<QString, QStringList> sites;
        for (int i = 0; i < count; ++i)
            sites.insert(QStringLiteral("site-%1.example.org").arg(i),
                         QStringList{ QStringLiteral("192.0.2.%1").arg(i % 250) });
        settings->addVpnSites(mode, sites);
        store->flush();
    }
};

} // namespace

// What the window's thread pays when the user adds one site to a list that is
// `count` sites long, the way the sites page adds it: the change, and the
// handling of the write-out request it posts. A large file is written on the
// store's writer thread, so this stays flat.
static void BM_AddSiteOnWindowThread(benchmark::State &state)
{
    const int count = int(state.range(0));
    SiteList list(QStringLiteral("add-%1").arg(count), count);
    int round = 0;
    for (auto _ : state) {
        list.settings->addVpnSite(mode, QStringLiteral("added-%1.example.org").arg(round++),
                                  QStringList{ QStringLiteral("198.51.100.7") });
        QCoreApplication::processEvents();
        state.PauseTiming();
        list.store->flush(); // not the window's cost: the writer's
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddSiteOnWindowThread)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same change until it is in the file: the writer thread's share
// included (the edit again on its own copy, the whole file written).
static void BM_AddSiteWrittenOut(benchmark::State &state)
{
    const int count = int(state.range(0));
    SiteList list(QStringLiteral("written-%1").arg(count), count);
    int round = 0;
    for (auto _ : state) {
        list.settings->addVpnSite(mode, QStringLiteral("added-%1.example.org").arg(round++),
                                  QStringList{ QStringLiteral("198.51.100.7") });
        QCoreApplication::processEvents();
        list.store->flush();
    }
}
BENCHMARK(BM_AddSiteWrittenOut)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    return runWithBaselines(argc, argv,
                            { { "BM_AddSiteOnWindowThread/10000", "BM_AddSiteOnWindowThread/10" },
                              { "BM_AddSiteOnWindowThread/10000", "BM_AddSiteWrittenOut/10000" },
                              { "BM_AddSiteWrittenOut/10000", "BM_AddSiteWrittenOut/10" } });
}
