/*
 * Times three models fed from JSON (news items, a client table and saved Xray configurations),
 * each against a baseline that does the bare JSON or settings work on data of the same size. The
 * generators run before the timed loops, so building the input is not measured. Benchmarks that
 * need settings open their own store and pass it by pointer to a repository and from there to the
 * model. main redirects the home and configuration directories before it runs the benchmarks, and
 * that order keeps their writes in a temporary directory.
 */
#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "models/clientmanagementmodel.h"
#include "models/newsmodel.h"
#include "models/xrayconfigsnapshotsmodel.h"
#include "settings/secureappsettingsrepository.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Shared by the stores, which differ in their second name, so the news, snapshot and plain-write
// benchmarks do not see each other's values.
const QString org = QStringLiteral("ListModelsBench");

// Item i lies (i * 7919) % count hours before now. With 1,000 items, item 1 is 919 hours back and
// item 2 is 838. 7919 is prime, so the hours are all different unless count is a multiple of it.
// The product is an int and fits up to i = 271181.
QJsonArray newsList(int count)
{
    const QDateTime base = QDateTime::currentDateTimeUtc();
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        // Shuffled times, some in other zones and a few unreadable, as a
        // service answer may carry them.
        const QDateTime time = base.addSecs(-qint64((i * 7919) % count) * 3600);
        QString stamp = time.toString(Qt::ISODate);
        // The same instant written with a +03:00 offset, so sorting the texts would give a
        // different order from sorting the times.
        if (i % 3 == 1)
            stamp = time.toOffsetFromUtc(3 * 3600).toString(Qt::ISODate);
        // Comes after the offset case so that clearing wins: item 100 first gets a +03:00 stamp
        // and is then emptied. Of 1,000 items, 20 end up without a time.
        if (i % 50 == 0)
            stamp.clear();
        list.append(QJsonObject{
                { "id", QStringLiteral("news-%1").arg(i) },
                { "title", QStringLiteral("Title of the news number %1").arg(i) },
                { "content",
                  QStringLiteral("<p>Body %1 with <a href=\"https://example.com/%1\">a "
                                 "link</a> and some text to read.</p>")
                          .arg(i) },
                { "timestamp", stamp },
        });
    }
    return list;
}

QJsonArray clientTable(int count)
{
    QJsonArray table;
    for (int i = 0; i < count; ++i) {
        table.append(QJsonObject{
                { "clientId", QStringLiteral("Y2xpZW50LWtleS0%1LXB1YmxpYy1rZXk=").arg(i) },
                { "userData",
                  QJsonObject{
                          { "clientName", QStringLiteral("Client %1").arg(i) },
                          { "creationDate", "Mon Mar 4 10:11:12 2024" },
                          { "latestHandshake", "2 minutes ago" },
                          { "dataReceived", "1.5 MiB" },
                          { "dataSent", "310 KiB" },
                          { "allowed_ips",
                            QStringLiteral("10.8.%1.%2/32").arg(i / 250).arg(i % 250 + 2) } } },
        });
    }
    return table;
}

// Used by both snapshot benchmarks, so the entries they write carry the same server settings.
corvane::XrayServerConfig xhttpSettings()
{
    corvane::XrayServerConfig config;
    config.port = QStringLiteral("443");
    config.site = QStringLiteral("www.example.com");
    config.xrayTransport = QStringLiteral("xhttp");
    config.xraySecurity = QStringLiteral("reality");
    config.applyDefaults(true);
    return config;
}

} // namespace

// The news UI controller hands over a fresh answer of 1,000 items.
static void BM_NewsSetList(benchmark::State &state)
{
    // Declared in the order of use: the repository holds a pointer to the store and the model one
    // to the repository, and destruction runs the other way round.
    SecureQSettings store(org, QStringLiteral("news"));
    SecureAppSettingsRepository settings(&store);
    NewsModel model(&settings);
    const QJsonArray list = newsList(int(state.range(0)));
    for (auto _ : state)
        model.setNewsList(list);
    // The same list was set once per iteration, so this catches items that piled up across calls
    // as well as lost ones.
    if (model.rowCount() != state.range(0))
        state.SkipWithError("items lost");
}
BENCHMARK(BM_NewsSetList)->Arg(1000)->Unit(benchmark::kMillisecond);

// Baseline: only reading the four fields of every item, no sort, no model.
static void BM_NewsBareRead(benchmark::State &state)
{
    const QJsonArray list = newsList(int(state.range(0)));
    for (auto _ : state) {
        QList<NewsItem> items;
        items.reserve(list.size());
        for (const QJsonValue &value : list) {
            const QJsonObject o = value.toObject();
            // An empty timestamp parses to an invalid QDateTime and the item is kept, so the
            // baseline also handles all the items.
            items.append({ o.value("id").toString(), o.value("title").toString(),
                           o.value("content").toString(),
                           QDateTime::fromString(o.value("timestamp").toString(), Qt::ISODate) });
        }
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_NewsBareRead)->Arg(1000)->Unit(benchmark::kMillisecond);

// A client table arrives and the share page reads every role of every row.
static void BM_ClientsUpdateAndReadAll(benchmark::State &state)
{
    ClientManagementModel model;
    const QJsonArray table = clientTable(int(state.range(0)));
    // Fetched once before the loop, so building the role table is not part of the time.
    const QList<int> roles = model.roleNames().keys();
    for (auto _ : state) {
        model.updateModel(table);
        // The summed text length gives every read a use; otherwise the compiler could discard some
        // of the work.
        qsizetype characters = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            for (int role : roles)
                characters += model.data(index, role).toString().size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_ClientsUpdateAndReadAll)->Arg(10000)->Unit(benchmark::kMillisecond);

// Baseline: the same seven texts read straight from the JSON, once.
static void BM_ClientsBareRead(benchmark::State &state)
{
    const QJsonArray table = clientTable(int(state.range(0)));
    // These six lie under userData; the seventh text, clientId, is read from the client object
    // itself. A key missing from the JSON would add 0 characters and raise no error, so the names
    // must match those in clientTable.
    const char *keys[] = { "clientName",   "creationDate", "latestHandshake",
                           "dataReceived", "dataSent",     "allowed_ips" };
    for (auto _ : state) {
        qsizetype characters = 0;
        for (const QJsonValue &value : table) {
            const QJsonObject client = value.toObject();
            characters += client.value("clientId").toString().size();
            const QJsonObject userData = client.value("userData").toObject();
            for (const char *key : keys)
                characters += userData.value(QLatin1String(key)).toString().size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_ClientsBareRead)->Arg(10000)->Unit(benchmark::kMillisecond);

// One more copy saved with 100 stored: the whole list rewritten into the
// settings file.
static void BM_SnapshotCreate(benchmark::State &state)
{
    SecureQSettings store(org, QStringLiteral("snapshots"));
    SecureAppSettingsRepository settings(&store);
    // The library may call this function several times while it looks for an iteration count, and
    // the store's file outlives each call. Without the reset, copies from an earlier call would be
    // counted on top of the 100.
    settings.setXraySavedConfigs(QJsonArray());
    XrayConfigSnapshotsModel model(&settings, nullptr);
    const corvane::XrayServerConfig config = xhttpSettings();
    const int stored = int(state.range(0));
    for (int i = 0; i < stored; ++i)
        model.createFromCurrent(config);
    for (auto _ : state) {
        model.createFromCurrent(config);
        state.PauseTiming();
        // With 100 stored, the timed call makes 101 rows and index 100 is the last of them.
        // Removing it untimed brings the list back to 100; otherwise each iteration would write a
        // longer list than the one before.
        model.removeConfig(stored);
        state.ResumeTiming();
    }
    // Read after the last removal, so it gives the size for the stored copies without the extra
    // one that the timed write included.
    state.counters["stored bytes"] =
            double(settings.value(QStringLiteral("Xray/savedConfigs")).toByteArray().size());
}
BENCHMARK(BM_SnapshotCreate)->Arg(100)->Unit(benchmark::kMillisecond);

// Baseline: a ready JSON list of the same size written out compact and stored.
static void BM_SnapshotPlainWrite(benchmark::State &state)
{
    SecureQSettings store(org, QStringLiteral("snapshots-plain"));
    SecureAppSettingsRepository settings(&store);
    QJsonArray array;
    // The <= is deliberate arithmetic: with an argument of 100 it builds 101 entries, as many as
    // the model writes when it adds one copy to 100.
    for (int i = 0; i <= state.range(0); ++i)
        array.append(QJsonObject{ { "id", QStringLiteral("%1").arg(i) },
                                  { "displayName", "XHTTP Reality" },
                                  { "createdAt", "2024-05-01T10:00:00" },
                                  { "serverConfig", xhttpSettings().toJson() } });
    for (auto _ : state)
        settings.setXraySavedConfigs(array);
}
BENCHMARK(BM_SnapshotPlainWrite)->Arg(100)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    // Both variables are set before the application object and any store exist, because QSettings
    // works out its paths from them and may keep the result. The directory is declared first, so
    // it is removed last.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    return runWithBaselines(argc, argv,
                            { { "BM_NewsSetList/1000", "BM_NewsBareRead/1000" },
                              { "BM_ClientsUpdateAndReadAll/10000", "BM_ClientsBareRead/10000" },
                              { "BM_SnapshotCreate/100", "BM_SnapshotPlainWrite/100" } });
}
