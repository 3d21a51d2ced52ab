#include "core/secureqsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString org = QStringLiteral("BenchOrg");

// A server list of about 1 MB in the form the server repository stores it.
QByteArray largeServerList()
{
    QJsonArray servers;
    QByteArray json;
    for (int i = 0; json.size() < 1024 * 1024; ++i) {
        QJsonObject server{
            { "hostName", QStringLiteral("192.0.2.%1").arg(i % 250) },
            { "description", QStringLiteral("Server number %1 with a longer description").arg(i) },
            { "defaultContainer", "corvane-xray" },
            { "userName", "root" },
            { "password", "p@ss\"word\\with=special;chars" },
            { "containers",
              QJsonArray{ QJsonObject{
                      { "container", "corvane-wireguard" },
                      { "wireguard",
                        QJsonObject{ { "port", "51820" },
                                     { "last_config", QString(400, QLatin1Char('c')) } } } } } }
        };
        servers.append(server);
        if (i % 50 == 0)
            json = QJsonDocument(servers).toJson(QJsonDocument::Compact);
    }
    return QJsonDocument(servers).toJson(QJsonDocument::Compact);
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

// Start-up: open the settings file holding a 1 MB server list and read from it.
static void BM_OpenLargeFileAndReadFirstValue(benchmark::State &state)
{
    const QString app = QStringLiteral("large");
    QString path;
    {
        SecureQSettings store(org, app);
        store.setValue("Conf/autoConnect", true);
        store.setValue("Servers/serversList", largeServerList());
        path = store.fileName();
    }
    state.counters["file bytes"] = double(QFile(path).size());
    const bool readList = state.range(0) != 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        touch(path, ++round);
        state.ResumeTiming();
        SecureQSettings store(org, app);
        if (readList)
            benchmark::DoNotOptimize(store.value("Servers/serversList"));
        else
            benchmark::DoNotOptimize(store.value("Conf/autoConnect"));
    }
}
BENCHMARK(BM_OpenLargeFileAndReadFirstValue)
        ->ArgName("serverList")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
