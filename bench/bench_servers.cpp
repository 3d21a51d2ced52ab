#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "serverlistfixture.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString org = QStringLiteral("BenchOrg");

QString prepareFile(const QString &app, int servers, int defaultIndex = 0)
{
    SecureQSettings store(org, app);
    store.setValue("Servers/serversList", benchfixture::serversListJson(servers));
    store.setValue("Servers/defaultServerId", QStringLiteral("server-%1").arg(defaultIndex));
    return store.fileName();
}

// Qt keeps the parsed file while its time stamp stays; a new one makes the
// next open read and parse it, as a new run of the program would.
void touch(const QString &path, int round)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(-1000 - round),
                         QFileDevice::FileModificationTime);
}

} // namespace

// The server list model's rows: one description per server, 3 containers each.
static void BM_BuildServerDescriptions(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString app = QStringLiteral("describe-%1").arg(count);
    prepareFile(app, count);
    SecureQSettings store(org, app);
    SecureAppSettingsRepository settings(&store);
    SecureServersRepository servers(&store);
    ServersController controller(&servers, &settings);
    for (auto _ : state) {
        const auto rows = controller.buildServerDescriptions(true);
        if (rows.size() != count)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows.constData());
    }
}
BENCHMARK(BM_BuildServerDescriptions)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Its baseline: from the same list, already parsed, the fields a row shows
// read straight from each entry's JSON.
static void BM_ReadRowFieldsBare(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QJsonArray list = QJsonDocument::fromJson(benchfixture::serversListJson(count)).array();
    for (auto _ : state) {
        QList<QStringList> rows;
        rows.reserve(count);
        for (const QJsonValue &value : list) {
            const QJsonObject entry = value.toObject();
            QStringList row{ entry.value(QLatin1String("storageServerId")).toString(),
                             entry.value(QLatin1String("description")).toString(),
                             entry.value(QLatin1String("hostName")).toString(),
                             entry.value(QLatin1String("userName")).toString(),
                             entry.value(QLatin1String("defaultContainer")).toString() };
            for (const QJsonValue &container : entry.value(QLatin1String("containers")).toArray())
                row.append(container.toObject().value(QLatin1String("container")).toString());
            rows.append(row);
        }
        benchmark::DoNotOptimize(rows.constData());
    }
}
BENCHMARK(BM_ReadRowFieldsBare)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Renaming one server of 100: the entry is read, changed, classified, the
// whole list written and the settings file flushed to disk.
static void BM_EditOneOf100Servers(benchmark::State &state)
{
    const QString app = QStringLiteral("edit");
    const QString path = prepareFile(app, 100);
    SecureQSettings store(org, app);
    SecureAppSettingsRepository settings(&store);
    SecureServersRepository servers(&store);
    ServersController controller(&servers, &settings);
    int round = 0;
    for (auto _ : state) {
        controller.renameServer(QStringLiteral("server-%1").arg(round % 100),
                                QStringLiteral("Renamed %1").arg(round));
        // The settings object writes the file when its update event is handled.
        QCoreApplication::processEvents();
        ++round;
    }
    state.counters["file bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_EditOneOf100Servers)->Unit(benchmark::kMillisecond);

// Its baseline: the same change made bare, the list's JSON edited and written
// with a plain QSettings to a file of its own, flushed to disk.
static void BM_QSettingsEditOneOf100(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("bare.ini")), QSettings::IniFormat);
    settings.setValue("Servers/serversList", benchfixture::serversListJson(100));
    settings.sync();
    int round = 0;
    for (auto _ : state) {
        QJsonArray list =
                QJsonDocument::fromJson(settings.value("Servers/serversList").toByteArray())
                        .array();
        QJsonObject entry = list.at(round % 100).toObject();
        entry.insert(QLatin1String("description"), QStringLiteral("Renamed %1").arg(round));
        list.replace(round % 100, entry);
        settings.setValue("Servers/serversList", QJsonDocument(list).toJson());
        settings.sync();
        ++round;
    }
    state.counters["file bytes"] = double(QFile(settings.fileName()).size());
}
BENCHMARK(BM_QSettingsEditOneOf100)->Unit(benchmark::kMillisecond);

// Start-up: open the settings file and load the server list from it.
static void BM_LoadServersAtStart(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString app = QStringLiteral("load-%1").arg(count);
    const QString path = prepareFile(app, count);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        touch(path, ++round);
        state.ResumeTiming();
        auto store = std::make_unique<SecureQSettings>(org, app);
        auto servers = std::make_unique<SecureServersRepository>(store.get());
        if (servers->serversCount() != count)
            state.SkipWithError("wrong server count");
        // Closing flushes the default id written at start: later, not loading.
        state.PauseTiming();
        servers.reset();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["file bytes"] = double(QFile(path).size());
}
// Five repetitions: the 2x limit is judged on medians, not on one run that a
// busy machine can push either way.
BENCHMARK(BM_LoadServersAtStart)
        ->Arg(1)
        ->Arg(1000)
        ->Arg(10000)
        ->Repetitions(5)
        ->Unit(benchmark::kMillisecond);

// What the window needs first at start: whether there is a server, and the
// default server's entry (here the middle one), answered before a long list
// is read whole. The store is open already (its reading is timed above).
static void BM_DefaultServerAtStart(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString app = QStringLiteral("default-%1").arg(count);
    prepareFile(app, count, count / 2);
    const QString defaultId = QStringLiteral("server-%1").arg(count / 2);
    SecureQSettings store(org, app);
    for (auto _ : state) {
        auto servers = std::make_unique<SecureServersRepository>(&store);
        if (!servers->hasServers() || servers->defaultServerId() != defaultId ||
            !servers->serverJsonById(defaultId))
            state.SkipWithError("default server not found");
        // The end waits for the list's reading thread: not part of the start.
        state.PauseTiming();
        servers.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DefaultServerAtStart)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The baseline for loading: Qt's JSON parser alone on the same list bytes.
static void BM_ParseServersJson(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray bytes = benchfixture::serversListJson(count);
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (document.array().size() != count)
            state.SkipWithError("wrong server count");
    }
    state.counters["list bytes"] = double(bytes.size());
}
BENCHMARK(BM_ParseServersJson)
        ->Arg(1)
        ->Arg(1000)
        ->Arg(10000)
        ->Repetitions(5)
        ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    return runWithBaselines(
            argc, argv,
            { { "BM_BuildServerDescriptions/100", "BM_ReadRowFieldsBare/100" },
              { "BM_BuildServerDescriptions/1000", "BM_ReadRowFieldsBare/1000" },
              { "BM_EditOneOf100Servers", "BM_QSettingsEditOneOf100" },
              { "BM_LoadServersAtStart/1/repeats:5", "BM_ParseServersJson/1/repeats:5" },
              { "BM_LoadServersAtStart/1000/repeats:5", "BM_ParseServersJson/1000/repeats:5" },
              { "BM_LoadServersAtStart/10000/repeats:5", "BM_ParseServersJson/10000/repeats:5",
                2.0 },
              { "BM_DefaultServerAtStart/1", "BM_ParseServersJson/1/repeats:5" },
              { "BM_DefaultServerAtStart/1000", "BM_ParseServersJson/1000/repeats:5" },
              { "BM_DefaultServerAtStart/10000", "BM_ParseServersJson/10000/repeats:5" } });
}
