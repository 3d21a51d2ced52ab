#include "app/services/settingscontroller.h"
#include "app/ui/serversuicontroller.h"
#include "app/ui/settingsuicontroller.h"
#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "models/containersmodel.h"
#include "models/serversmodel.h"
#include "settings/backupcheck.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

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

namespace {

// The application object that times every event the window's thread handles
// from its event loop: the longest is the longest the window stood still.
class SliceTimingApp : public QCoreApplication
{
public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || QThread::currentThread() != thread())
            return QCoreApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer clock;
        clock.start();
        const bool handled = QCoreApplication::notify(receiver, event);
        m_worstNs = qMax(m_worstNs, clock.nsecsElapsed());
        --m_depth;
        return handled;
    }

    void resetWorst() { m_worstNs = 0; }
    qint64 worstNs() const { return m_worstNs; }

private:
    int m_depth = 0;
    qint64 m_worstNs = 0;
};

SliceTimingApp *sliceApp = nullptr;

// What the window's restore reaches, over a settings file of its own that
// holds no servers yet, as at a first start.
struct RestoreWorld
{
    explicit RestoreWorld(int run)
        : store(QStringLiteral("BenchOrg"), QStringLiteral("restore-window-%1").arg(run)),
          settings(&store), servers(&store), serversController(&servers, &settings),
          settingsController(&servers, &settings),
          serversUi(&serversController, &settingsController, &serversModel, &containersModel,
                    &defaultContainersModel),
          settingsUi(&settingsController, &serversController)
    {
        store.clearSettings();
        store.flush();
    }

    SecureQSettings store;
    SecureAppSettingsRepository settings;
    SecureServersRepository servers;
    ServersController serversController;
    SettingsController settingsController;
    ServersModel serversModel;
    ContainersModel containersModel;
    ContainersModel defaultContainersModel;
    ServersUiController serversUi;
    SettingsUiController settingsUi;
};

int runs = 0;

} // namespace

// The window's restore as the program runs it: read and checked on a worker,
// stored on the window's thread, the rows built on a worker, the file written
// on the store's writer thread. The figure (the iteration's time) is the
// longest single piece of work the window's thread did from the call to the
// list shown with every server: the longest the window stood still.
static void BM_RestoreWindowWorstSlice(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray backup = backupOf(count);
    for (auto _ : state) {
        RestoreWorld world(++runs);
        // As the program's wiring does on a restore.
        QObject::connect(&world.settingsUi, &SettingsUiController::restoreBackupFinished,
                         &world.serversUi, [&world] { world.serversUi.updateModelInBackground(); });
        bool ended = false;
        QObject::connect(&world.settingsUi, &SettingsUiController::restoreEnded,
                         [&ended] { ended = true; });
        QEventLoop loop;
        QElapsedTimer limit;
        limit.start();
        sliceApp->resetWorst();
        world.settingsUi.restoreAppConfigFromData(backup);
        while (!(ended && world.serversModel.rowCount() == count) && limit.elapsed() < 60000)
            loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
        const qint64 worstNs = sliceApp->worstNs();
        if (world.serversModel.rowCount() != count) {
            state.SkipWithError("the list never showed every server");
            break;
        }
        state.SetIterationTime(double(worstNs) / 1e9);
        world.store.flush();
    }
}
BENCHMARK(BM_RestoreWindowWorstSlice)
        ->Arg(1000)
        ->Arg(1)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);

// The baseline: the same restore stored, listed and written in one piece on
// the calling thread (only the read and the check apart), as it ran before.
static void BM_RestoreInOnePiece(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray backup = backupOf(count);
    for (auto _ : state) {
        RestoreWorld world(++runs);
        const backupCheck::CheckedBackup checked = backupCheck::check(backup);
        QElapsedTimer clock;
        clock.start();
        if (checked.error != corvane::ErrorCode::NoError ||
            world.settingsController.restoreCheckedBackup(checked.object) !=
                    corvane::ErrorCode::NoError)
            state.SkipWithError("refused");
        world.serversUi.updateModel();
        world.store.flush();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (world.serversModel.rowCount() != count)
            state.SkipWithError("wrong server count");
    }
}
BENCHMARK(BM_RestoreInOnePiece)
        ->Arg(1000)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    SliceTimingApp app(argc, argv);
    sliceApp = &app;

    return runWithBaselines(argc, argv,
                            { { "BM_RestoreBackup/1000", "BM_ParseBackupJson/1000" },
                              { "BM_RestoreWindowWorstSlice/1000/iterations:10/manual_time",
                                "BM_RestoreInOnePiece/1000/iterations:10/manual_time" },
                              { "BM_RestoreWindowWorstSlice/1000/iterations:10/manual_time",
                                "BM_RestoreWindowWorstSlice/1/iterations:10/manual_time" } });
}
