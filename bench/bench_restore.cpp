#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "settings/backupcheck.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A self-hosted entry with two containers, about the size a user's own
// server takes in a backup.
QJsonObject serverEntry(int i)
{
    const QJsonArray containers{
        QJsonObject{ { "container", "corvane-wireguard" },
                     { "wireguard",
                       QJsonObject{ { "port", "51820" },
                                    { "last_config", QString(600, QLatin1Char('c')) } } } },
        QJsonObject{ { "container", "corvane-dns" } },
    };
    return QJsonObject{ { "format_version", 1 },
                        { "description", QStringLiteral("Server %1").arg(i) },
                        { "hostName", QStringLiteral("192.0.2.%1").arg(i % 250) },
                        { "containers", containers },
                        { "defaultContainer", "corvane-wireguard" },
                        { "userName", "root" },
                        { "password", "secret" },
                        { "port", 22 },
                        { "storageServerId", QStringLiteral("server-%1").arg(i) } };
}

QByteArray backupOf(int servers)
{
    QJsonArray list;
    for (int i = 0; i < servers; ++i)
        list.append(serverEntry(i));
    const QJsonObject backup{
        { "Conf/primaryDns", "9.9.9.9" },
        { "Conf/allowedDnsServers", QJsonArray{ "1.1.1.1", "8.8.8.8" } },
        { "Servers/serversList",
          QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)) },
        { "Servers/defaultServerId", "server-0" },
    };
    return QJsonDocument(backup).toJson(QJsonDocument::Indented);
}

} // namespace

// A whole restore on the thread that asks for it: the checks (limits, names),
// the store, the server list read back and the settings file written.
static void BM_RestoreBackup(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray backup = backupOf(count);
    SecureQSettings store(QStringLiteral("BenchOrg"), QStringLiteral("restore"));
    SecureAppSettingsRepository settings(&store);
    SecureServersRepository servers(&store);
    for (auto _ : state) {
        const backupCheck::CheckedBackup checked = backupCheck::check(backup);
        if (checked.error != corvane::ErrorCode::NoError ||
            !settings.restoreAppConfig(checked.object))
            state.SkipWithError("refused");
        servers.invalidateCache();
        if (servers.serversCount() != count)
            state.SkipWithError("wrong server count");
        // The settings object writes the file when its update event is handled.
        QCoreApplication::processEvents();
    }
    state.counters["backup bytes"] = double(backup.size());
}
BENCHMARK(BM_RestoreBackup)->Arg(1000)->Unit(benchmark::kMillisecond);

// The baseline: Qt's JSON parser alone on the backup and on its server list.
static void BM_ParseBackupJson(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray backup = backupOf(count);
    for (auto _ : state) {
        const QJsonObject object = QJsonDocument::fromJson(backup).object();
        const QJsonArray list =
                QJsonDocument::fromJson(object.value("Servers/serversList").toString().toUtf8())
                        .array();
        if (list.size() != count)
            state.SkipWithError("wrong server count");
    }
}
BENCHMARK(BM_ParseBackupJson)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);

    return runWithBaselines(argc, argv, { { "BM_RestoreBackup/1000", "BM_ParseBackupJson/1000" } });
}
