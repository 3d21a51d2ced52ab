#include "baselinereporter.h"
#include "core/secureqsettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QVariantMap>

#include <benchmark/benchmark.h>

namespace {

// A site list of `count` sites with one address each, as the split-tunnelling
// settings keep it.
QVariantMap sites(int count)
{
    QVariantMap map;
    for (int i = 0; i < count; ++i)
        map.insert(QStringLiteral("site-%1.example.org").arg(i),
                   QStringList{ QStringLiteral("192.0.2.%1").arg(i % 250) });
    return map;
}

} // namespace

// What the window's thread pays for one change of a list that is `count`
// sites long: the change and the handling of the write-out request. A large
// file is written on the store's writer thread, so this stays flat.
static void BM_ChangeOnWindowThread(benchmark::State &state)
{
    const int count = int(state.range(0));
    SecureQSettings store(QStringLiteral("BenchOrg"), QStringLiteral("write-%1").arg(count));
    QVariantMap list = sites(count);
    store.setValue(QStringLiteral("Conf/ForwardSites"), list);
    store.flush();
    int round = 0;
    for (auto _ : state) {
        list.insert(QStringLiteral("added-%1.example.org").arg(round++), QStringList());
        store.setValue(QStringLiteral("Conf/ForwardSites"), list);
        QCoreApplication::processEvents();
        state.PauseTiming();
        store.flush(); // not the window's cost: the writer's
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChangeOnWindowThread)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same change written out on the calling thread, as every write was
// before: the cost that moved to the writer.
static void BM_ChangeWrittenInPlace(benchmark::State &state)
{
    const int count = int(state.range(0));
    SecureQSettings store(QStringLiteral("BenchOrg"), QStringLiteral("inplace-%1").arg(count));
    QVariantMap list = sites(count);
    store.setValue(QStringLiteral("Conf/ForwardSites"), list);
    store.flush();
    int round = 0;
    for (auto _ : state) {
        list.insert(QStringLiteral("added-%1.example.org").arg(round++), QStringList());
        store.setValue(QStringLiteral("Conf/ForwardSites"), list);
        store.flush();
    }
}
BENCHMARK(BM_ChangeWrittenInPlace)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    return runWithBaselines(argc, argv,
                            { { "BM_ChangeOnWindowThread/10000", "BM_ChangeOnWindowThread/10" },
                              { "BM_ChangeOnWindowThread/10000", "BM_ChangeWrittenInPlace/10000" },
                              { "BM_ChangeWrittenInPlace/10000", "BM_ChangeWrittenInPlace/10" } });
}
