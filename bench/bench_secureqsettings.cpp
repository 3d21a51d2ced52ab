#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "serverlistfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString org = QStringLiteral("BenchOrg");

// A site list of `count` sites as the split-tunnelling settings store it.
QVariantMap siteMap(int count)
{
    QVariantMap sites;
    for (int i = 0; i < count; ++i)
        sites.insert(QStringLiteral("service-%1.example.com").arg(i),
                     QStringList{ QStringLiteral("198.51.100.%1").arg(i % 250) });
    return sites;
}

// A settings file of `servers` servers and `sites` sites, as a user's.
QString prepareFile(const QString &app, int servers, int sites)
{
    QSettings settings(org, app);
    settings.setValue("Conf/autoConnect", true);
    settings.setValue("Conf/AllSites", siteMap(sites));
    settings.setValue("Servers/serversList", benchfixture::serversListJson(servers));
    settings.setValue("Servers/defaultServerId", "server-0");
    return settings.fileName();
}

// Qt keeps the parsed file in memory while its time stamp stays the same; a
// new time stamp makes the next open read and parse the file, as a new run would.
void touch(const QString &path, int round)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(-1000 - round),
                         QFileDevice::FileModificationTime);
}

// Opens the file afresh each round and reads `key` through `read`.
template <typename Read> void readAfresh(benchmark::State &state, const QString &path, Read read)
{
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        touch(path, ++round);
        state.ResumeTiming();
        read();
    }
    state.counters["file bytes"] = double(QFile(path).size());
}

} // namespace

// The repositories read settings through value() on every getter.
static void BM_CachedValue(benchmark::State &state)
{
    SecureQSettings store(org, QStringLiteral("cached"));
    store.setValue("Conf/autoConnect", true);
    const QString key = QStringLiteral("Conf/autoConnect");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.value(key, false));
}
BENCHMARK(BM_CachedValue);

// The baseline: QSettings' own lookup of a value it has parsed.
static void BM_QSettingsValue(benchmark::State &state)
{
    QSettings settings(org, QStringLiteral("cached"));
    settings.setValue("Conf/autoConnect", true);
    const QString key = QStringLiteral("Conf/autoConnect");
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.value(key, false));
}
BENCHMARK(BM_QSettingsValue);

// Start-up: open the settings file of 1 / 1,000 / 10,000 servers and read a
// small value from it, as the program does before anything else.
static void BM_StoreOpens(benchmark::State &state)
{
    const QString app = QStringLiteral("servers-%1").arg(state.range(0));
    const QString path = prepareFile(app, int(state.range(0)), 10);
    readAfresh(state, path, [&] {
        SecureQSettings store(org, app);
        if (store.value("Servers/defaultServerId").toString().isEmpty())
            state.SkipWithError("no default server");
    });
}
BENCHMARK(BM_StoreOpens)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The baseline: plain QSettings opening the same file for the same value.
static void BM_QSettingsOpens(benchmark::State &state)
{
    const QString app = QStringLiteral("servers-%1").arg(state.range(0));
    const QString path = prepareFile(app, int(state.range(0)), 10);
    readAfresh(state, path, [&] {
        QSettings settings(org, app);
        if (settings.value("Servers/defaultServerId").toString().isEmpty())
            state.SkipWithError("no default server");
    });
}
BENCHMARK(BM_QSettingsOpens)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The other baseline: the file's bytes read, nothing more.
static void BM_ReadFile(benchmark::State &state)
{
    const QString app = QStringLiteral("servers-%1").arg(state.range(0));
    const QString path = prepareFile(app, int(state.range(0)), 10);
    readAfresh(state, path, [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            state.SkipWithError("no file");
    });
}
BENCHMARK(BM_ReadFile)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Start-up: open the settings file of 1 / 1,000 / 10,000 servers and read the
// server list from it.
static void BM_StoreReadsServerList(benchmark::State &state)
{
    const QString app = QStringLiteral("servers-%1").arg(state.range(0));
    const QString path = prepareFile(app, int(state.range(0)), 10);
    readAfresh(state, path, [&] {
        SecureQSettings store(org, app);
        if (store.value("Servers/serversList").toByteArray().isEmpty())
            state.SkipWithError("no list");
    });
}
BENCHMARK(BM_StoreReadsServerList)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The baseline: plain QSettings reading the same list.
static void BM_QSettingsReadsServerList(benchmark::State &state)
{
    const QString app = QStringLiteral("servers-%1").arg(state.range(0));
    const QString path = prepareFile(app, int(state.range(0)), 10);
    readAfresh(state, path, [&] {
        QSettings settings(org, app);
        if (settings.value("Servers/serversList").toByteArray().isEmpty())
            state.SkipWithError("no list");
    });
}
BENCHMARK(BM_QSettingsReadsServerList)
        ->Arg(1)
        ->Arg(1000)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond);

// The other baseline: the file's bytes read and Qt's JSON parser on the list.
static void BM_ReadFileAndParseList(benchmark::State &state)
{
    const QString app = QStringLiteral("servers-%1").arg(state.range(0));
    const QString path = prepareFile(app, int(state.range(0)), 10);
    const QByteArray list = benchfixture::serversListJson(int(state.range(0)));
    readAfresh(state, path, [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().size() < list.size())
            state.SkipWithError("short file");
        benchmark::DoNotOptimize(QJsonDocument::fromJson(list));
    });
}
BENCHMARK(BM_ReadFileAndParseList)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Start-up: the site list of 10 / 10,000 sites beside 1,000 servers.
static void BM_StoreReadsSites(benchmark::State &state)
{
    const QString app = QStringLiteral("sites-%1").arg(state.range(0));
    const QString path = prepareFile(app, 1000, int(state.range(0)));
    readAfresh(state, path, [&] {
        SecureQSettings store(org, app);
        if (store.value("Conf/AllSites").toMap().size() != state.range(0))
            state.SkipWithError("wrong site count");
    });
}
BENCHMARK(BM_StoreReadsSites)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// The baseline: plain QSettings reading the same sites.
static void BM_QSettingsReadsSites(benchmark::State &state)
{
    const QString app = QStringLiteral("sites-%1").arg(state.range(0));
    const QString path = prepareFile(app, 1000, int(state.range(0)));
    readAfresh(state, path, [&] {
        QSettings settings(org, app);
        if (settings.value("Conf/AllSites").toMap().size() != state.range(0))
            state.SkipWithError("wrong site count");
    });
}
BENCHMARK(BM_QSettingsReadsSites)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    return runWithBaselines(
            argc, argv,
            { { "BM_CachedValue", "BM_QSettingsValue" },
              { "BM_StoreOpens/1", "BM_QSettingsOpens/1" },
              { "BM_StoreOpens/1000", "BM_QSettingsOpens/1000" },
              { "BM_StoreOpens/10000", "BM_QSettingsOpens/10000" },
              { "BM_StoreOpens/1000", "BM_ReadFile/1000" },
              { "BM_StoreOpens/10000", "BM_ReadFile/10000" },
              { "BM_StoreOpens/10000", "BM_StoreOpens/1000" },
              { "BM_StoreReadsServerList/1", "BM_QSettingsReadsServerList/1" },
              { "BM_StoreReadsServerList/1000", "BM_QSettingsReadsServerList/1000" },
              { "BM_StoreReadsServerList/10000", "BM_QSettingsReadsServerList/10000" },
              { "BM_StoreReadsServerList/1", "BM_ReadFileAndParseList/1" },
              { "BM_StoreReadsServerList/1000", "BM_ReadFileAndParseList/1000" },
              { "BM_StoreReadsServerList/10000", "BM_ReadFileAndParseList/10000" },
              { "BM_StoreReadsServerList/10000", "BM_StoreReadsServerList/1000" },
              { "BM_StoreReadsSites/10", "BM_QSettingsReadsSites/10" },
              { "BM_StoreReadsSites/10000", "BM_QSettingsReadsSites/10000" },
              { "BM_StoreReadsSites/10000", "BM_StoreReadsSites/10" } });
}
