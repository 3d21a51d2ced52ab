#include "app/services/settingscontroller.h"
#include "app/ui/installuicontroller.h"
#include "app/ui/serversuicontroller.h"
#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "exchange/importcontroller.h"
#include "gateway/newscontroller.h"
#include "models/containersmodel.h"
#include "models/serversmodel.h"
#include "server/installcontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/resource.h>

namespace {

const QString org = QStringLiteral("BenchOrg");

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonArray selfHostedContainers()
{
    const QJsonObject client{ { "config", QString(300, QLatin1Char('c')) },
                              { "client_ip", "10.8.1.2" },
                              { "clientId", "client-key" },
                              { "allowed_ips", QJsonArray{ "0.0.0.0/0", "::/0" } } };
    return QJsonArray{
        QJsonObject{ { "container", "corvane-cwg2" },
                     { "cwg",
                       QJsonObject{ { "port", "55424" },
                                    { "protocol_version", "3.1" },
                                    { "Jc", "4" },
                                    { "last_config", compact(client) } } } },
        QJsonObject{ { "container", "corvane-wireguard" },
                     { "wireguard",
                       QJsonObject{ { "port", "51820" }, { "last_config", compact(client) } } } },
        QJsonObject{ { "container", "corvane-dns" } },
        QJsonObject{ { "container", "corvane-sftp" } },
    };
}

// Six kinds in turn: self-hosted admin, self-hosted user, native import,
// free and premium gateway services, and an entry of the retired format.
QJsonObject serverEntry(int i)
{
    const QString id = QStringLiteral("server-%1").arg(i);
    const QString host = QStringLiteral("192.0.2.%1").arg(i % 250);
    QJsonObject entry{ { "storageServerId", id }, { "hostName", host } };
    switch (i % 6) {
    case 0:
        entry.insert("userName", "root");
        entry.insert("password", "secret");
        entry.insert("port", 22);
        Q_FALLTHROUGH();
    case 1:
    case 2:
        entry.insert("format_version", 1);
        entry.insert("description", QStringLiteral("Server %1").arg(i));
        entry.insert("containers", selfHostedContainers());
        entry.insert("defaultContainer", "corvane-cwg2");
        entry.insert("dns1", "1.1.1.1");
        if (i % 6 == 2) {
            QJsonArray containers = entry.value("containers").toArray();
            QJsonObject wg = containers.at(1).toObject();
            QJsonObject protocol = wg.value("wireguard").toObject();
            protocol.insert("isThirdPartyConfig", true);
            wg.insert("wireguard", protocol);
            entry.insert("containers", QJsonArray{ wg });
            entry.insert("defaultContainer", "corvane-wireguard");
        }
        return entry;
    case 3:
    case 4: {
        const bool premium = i % 6 == 4;
        QJsonObject api{ { "service_type", premium ? "corvane-premium" : "corvane-free" },
                         { "service_protocol", "cwg" },
                         { "user_country_code", "DE" } };
        if (premium) {
            api.insert("server_country_code", "nl");
            api.insert("server_country_name", "Netherlands");
            api.insert("available_countries",
                       QJsonArray{ QJsonObject{ { "server_country_code", "nl" } },
                                   QJsonObject{ { "server_country_code", "fi" } } });
            api.insert("subscription", QJsonObject{ { "end_date", "2099-01-01T00:00:00Z" } });
        }
        entry.insert("format_version", 1);
        entry.insert("config_version", 2);
        entry.insert("name", QStringLiteral("Service %1").arg(i));
        entry.insert("description", "Hosted");
        entry.insert("api_config", api);
        return entry;
    }
    default:
        entry.insert("config_version", 1);
        entry.insert("description", QStringLiteral("Old %1").arg(i));
        entry.insert("api_endpoint", "https://198.51.100.71/v1/");
        return entry;
    }
}

QByteArray listText(int servers)
{
    QJsonArray list;
    for (int i = 0; i < servers; ++i)
        list.append(serverEntry(i));
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

void prepareFile(const QString &app, int servers)
{
    SecureQSettings store(org, app);
    store.setValue("Servers/serversList", listText(servers));
    store.setValue("Servers/defaultServerId", "server-0");
}

} // namespace

// One rebuild as the wiring runs it after every change of the list: the
// descriptions, the server list model and both container models reset (the
// processed server is a self-hosted one, so its model is refreshed too).
static void BM_ServersUiUpdateModel(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString app = QStringLiteral("servers-ui-%1").arg(count);
    prepareFile(app, count);
    SecureQSettings store(org, app);
    SecureAppSettingsRepository settings(&store);
    SecureServersRepository servers(&store);
    ServersController serversController(&servers, &settings);
    SettingsController settingsController(&servers, &settings);
    ServersModel serversModel;
    ContainersModel containersModel;
    ContainersModel defaultContainersModel;
    ServersUiController controller(&serversController, &settingsController, &serversModel,
                                   &containersModel, &defaultContainersModel);
    controller.updateModel();
    controller.setProcessedServerId(QStringLiteral("server-6"));
    if (controller.getServersCount() != count || controller.getProcessedServerId().isEmpty()) {
        state.SkipWithError("fixture not loaded");
        return;
    }

    int resets[3] = {};
    QObject::connect(&serversModel, &QAbstractItemModel::modelReset, [&resets] { ++resets[0]; });
    QObject::connect(&containersModel, &QAbstractItemModel::modelReset, [&resets] { ++resets[1]; });
    QObject::connect(&defaultContainersModel, &QAbstractItemModel::modelReset,
                     [&resets] { ++resets[2]; });
    qint64 rounds = 0;
    for (auto _ : state) {
        controller.updateModel();
        ++rounds;
    }
    for (int count : resets) {
        if (count != rounds)
            state.SkipWithError("not every model was reset");
    }
}
BENCHMARK(BM_ServersUiUpdateModel)->Arg(1000)->Unit(benchmark::kMillisecond);

// The baseline: the facade's descriptions of the same list alone.
static void BM_ServerDescriptionsOnly(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString app = QStringLiteral("descriptions-%1").arg(count);
    prepareFile(app, count);
    SecureQSettings store(org, app);
    SecureAppSettingsRepository settings(&store);
    SecureServersRepository servers(&store);
    ServersController serversController(&servers, &settings);
    for (auto _ : state) {
        const auto rows = serversController.buildServerDescriptions(true);
        if (rows.size() != count)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows.constData());
    }
}
BENCHMARK(BM_ServerDescriptionsOnly)->Arg(1000)->Unit(benchmark::kMillisecond);

namespace {

// The servers page's chain on a list of `count` servers, wired as the program
// wires it: the repository's change signals reach the controller.
struct ServersPage
{
    QString app;
    std::unique_ptr<SecureQSettings> store;
    std::unique_ptr<SecureAppSettingsRepository> settings;
    std::unique_ptr<SecureServersRepository> servers;
    std::unique_ptr<ServersController> serversController;
    std::unique_ptr<SettingsController> settingsController;
    ServersModel serversModel;
    ContainersModel containersModel;
    ContainersModel defaultContainersModel;
    std::unique_ptr<ServersUiController> controller;

    ServersPage(const QString &name, int count) : app(name)
    {
        prepareFile(app, count);
        store = std::make_unique<SecureQSettings>(org, app);
        settings = std::make_unique<SecureAppSettingsRepository>(store.get());
        servers = std::make_unique<SecureServersRepository>(store.get());
        serversController = std::make_unique<ServersController>(servers.get(), settings.get());
        settingsController = std::make_unique<SettingsController>(servers.get(), settings.get());
        controller = std::make_unique<ServersUiController>(
                serversController.get(), settingsController.get(), &serversModel, &containersModel,
                &defaultContainersModel);
        QObject::connect(servers.get(), &SecureServersRepository::serverAdded, controller.get(),
                         &ServersUiController::onServerAdded);
        QObject::connect(servers.get(), &SecureServersRepository::serverEdited, controller.get(),
                         &ServersUiController::onServerEdited);
        QObject::connect(servers.get(), &SecureServersRepository::serverRemoved, controller.get(),
                         &ServersUiController::onServerRemoved);
        QObject::connect(servers.get(), &SecureServersRepository::defaultServerChanged,
                         controller.get(), &ServersUiController::onDefaultServerChanged);
        controller->updateModel();
        controller->setProcessedServerId(QStringLiteral("server-6"));
        store->flush();
    }
};

// The longest single change of a run, as the window's thread spends it: on
// the clock (max_ms, what the user waits) and in its own CPU time (max_cpu_ms,
// the same without the time a loaded machine gives to other programs).
class LongestChange
{
public:
    void begin()
    {
        m_wall = std::chrono::steady_clock::now();
        m_cpu = threadCpuMs();
    }
    void end()
    {
        m_longestWall = std::max(
                m_longestWall,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_wall)
                        .count());
        m_longestCpu = std::max(m_longestCpu, threadCpuMs() - m_cpu);
    }
    void report(benchmark::State &state) const
    {
        state.counters["max_ms"] = m_longestWall;
        state.counters["max_cpu_ms"] = m_longestCpu;
    }

private:
    static double threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    std::chrono::steady_clock::time_point m_wall;
    double m_cpu = 0;
    double m_longestWall = 0;
    double m_longestCpu = 0;
};

// The window's share of one change: the call and the events it posts (the
// write-out request among them). The write itself is the writer thread's;
// it is waited for outside the timing. Every single change must stay under
// 50 ms (max_ms, max_cpu_ms). The changes run a set number of rounds: each
// takes about a millisecond, so a timed half second would wait for hundreds
// of untimed write-outs of the whole list.
template <typename Change>
void timeChanges(benchmark::State &state, ServersPage &page, Change change)
{
    LongestChange longest;
    int round = 0;
    for (auto _ : state) {
        longest.begin();
        change(round++);
        QCoreApplication::processEvents();
        longest.end();
        state.PauseTiming();
        page.store->flush();
        state.ResumeTiming();
    }
    longest.report(state);
}

} // namespace

// Removing one own server, as the servers page does it (the install
// controller's removeServer): its host is no other server's, so its saved key
// is forgotten. A server is added back before each (not timed), so the list
// stays as long.
static void BM_RemoveOneServer(benchmark::State &state)
{
    const int count = int(state.range(0));
    ServersPage page(QStringLiteral("remove-%1").arg(count), count);
    InstallController install(page.servers.get(), page.settings.get());
    InstallUiController pageController(&install, page.serversController.get(),
                                       page.settingsController.get(), nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr);
    QJsonObject own = SecureServersRepository::plainJson(serverEntry(0));
    own.insert("hostName", "203.0.113.250");
    LongestChange longest;
    for (auto _ : state) {
        state.PauseTiming();
        const QString id =
                page.servers->addServer(QString(), own, serverConfigUtils::SelfHostedAdmin).id;
        QCoreApplication::processEvents();
        page.store->flush();
        if (page.controller->getServerIndexById(id) < 0)
            state.SkipWithError("the added server has no row");
        state.ResumeTiming();
        longest.begin();
        pageController.removeServer(id);
        QCoreApplication::processEvents();
        longest.end();
        state.PauseTiming();
        page.store->flush();
        state.ResumeTiming();
    }
    if (page.controller->getServersCount() != count)
        state.SkipWithError("the list changed length");
    longest.report(state);
}
BENCHMARK(BM_RemoveOneServer)->Arg(10)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);

// Adding a service key, as the key page does it: the import (its check for
// the same key listed already) and the service list the news request sends.
// The key is removed again after each (not timed), so the list stays as long.
static void BM_AddServiceKey(benchmark::State &state)
{
    const int count = int(state.range(0));
    ServersPage page(QStringLiteral("add-key-%1").arg(count), count);
    ImportController import(page.servers.get(), page.settings.get());
    NewsController news(page.settings.get(), page.servers.get());
    int refused = 0;
    QObject::connect(&import, &ImportController::importErrorOccurred, [&refused] { ++refused; });
    LongestChange longest;
    int round = 0;
    for (auto _ : state) {
        QJsonObject key = SecureServersRepository::plainJson(serverEntry(3));
        key.insert("name", QStringLiteral("Key %1").arg(round++));
        key.remove("hostName");
        longest.begin();
        import.importConfig(key);
        benchmark::DoNotOptimize(news.getServicesList());
        QCoreApplication::processEvents();
        longest.end();
        state.PauseTiming();
        page.store->flush();
        if (page.servers->serversCount() != count + 1)
            state.SkipWithError("the key was not added");
        page.servers->removeServer(page.servers->serverIdAt(count));
        QCoreApplication::processEvents();
        page.store->flush();
        state.ResumeTiming();
    }
    if (refused > 0)
        state.SkipWithError("a key was refused");
    longest.report(state);
}
BENCHMARK(BM_AddServiceKey)->Arg(10)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);

// Renaming one server in the middle of the list.
static void BM_RenameOneServer(benchmark::State &state)
{
    const int count = int(state.range(0));
    ServersPage page(QStringLiteral("rename-%1").arg(count), count);
    const QString id = QStringLiteral("server-%1").arg(count / 2 / 6 * 6);
    timeChanges(state, page, [&](int round) {
        page.controller->editServerName(id, QStringLiteral("Renamed %1").arg(round));
    });
    if (page.controller->serverName(id).isEmpty())
        state.SkipWithError("not renamed");
}
BENCHMARK(BM_RenameOneServer)->Arg(10)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);

// Choosing another default server.
static void BM_SetDefaultServer(benchmark::State &state)
{
    const int count = int(state.range(0));
    ServersPage page(QStringLiteral("default-%1").arg(count), count);
    timeChanges(state, page,
                [&](int round) { page.controller->setDefaultServerAtIndex(round % 2 ? 0 : 1); });
}
BENCHMARK(BM_SetDefaultServer)->Arg(10)->Arg(10000)->Iterations(50)->Unit(benchmark::kMillisecond);

// The first read of a setting the store has not read yet, right after its own
// write-out of a new default server (what the window does next): the store
// knows the file it wrote and does not read it again.
static void BM_FirstReadAfterOwnWrite(benchmark::State &state)
{
    const int count = int(state.range(0));
    ServersPage page(QStringLiteral("read-%1").arg(count), count);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.controller->setDefaultServerAtIndex(round % 2 ? 0 : 1);
        QCoreApplication::processEvents();
        page.store->flush();
        state.ResumeTiming();
        benchmark::DoNotOptimize(page.store->value(QStringLiteral("Conf/unread-%1").arg(round++)));
    }
}
// A set number of rounds: the read takes microseconds, so a timed half second
// would take hundreds of thousands of untimed write-outs.
BENCHMARK(BM_FirstReadAfterOwnWrite)
        ->Arg(10)
        ->Arg(10000)
        ->Iterations(100)
        ->Unit(benchmark::kMillisecond);

namespace {

// The CPU time (ns) and page faults of this process so far, its ended
// threads' included (the store's writer thread ends once it has written).
struct ProcessUse
{
    qint64 cpuNs = 0;
    qint64 faults = 0;
};

ProcessUse processUse()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval &t) {
        return qint64(t.tv_sec) * 1000000000 + t.tv_usec * 1000;
    };
    return { ns(usage.ru_utime) + ns(usage.ru_stime), qint64(usage.ru_minflt + usage.ru_majflt) };
}

// One change of one server of a list of `count` in a process of its own, the
// list there either from the start (the store and the list read as the
// program's start reads them, the rows built) or never from a start (an
// empty store given the list afterwards, as a restored backup gives it).
// Prints the CPU time (ms) and page faults of the change and its write-out
// in the whole process (the store's writer thread does nearly all of it;
// nothing else runs meanwhile).
int changeInChild(bool afterStart, int count)
{
    std::unique_ptr<ServersPage> page;
    std::unique_ptr<SecureQSettings> store;
    std::unique_ptr<SecureAppSettingsRepository> settings;
    std::unique_ptr<SecureServersRepository> servers;
    std::unique_ptr<ServersController> controller;
    if (afterStart) {
        page = std::make_unique<ServersPage>(QStringLiteral("change-after-start"), count);
    } else {
        store = std::make_unique<SecureQSettings>(org, QStringLiteral("change-without-start"));
        settings = std::make_unique<SecureAppSettingsRepository>(store.get());
        servers = std::make_unique<SecureServersRepository>(store.get());
        controller = std::make_unique<ServersController>(servers.get(), settings.get());
        store->setValue("Servers/serversList", listText(count));
        store->setValue("Servers/defaultServerId", "server-0");
        servers->invalidateCache();
        store->flush();
    }
    ServersController &list = afterStart ? *page->serversController : *controller;
    SecureQSettings &file = afterStart ? *page->store : *store;
    if (list.getServersCount() != count)
        return 2;
    const QString id = QStringLiteral("server-%1").arg(count / 2 / 6 * 6);
    const ProcessUse before = processUse();
    if (list.renameServer(id, QStringLiteral("Renamed")) != corvane::ErrorCode::NoError)
        return 3;
    QCoreApplication::processEvents();
    file.flush();
    const ProcessUse after = processUse();
    std::printf("%.3f %lld\n", double(after.cpuNs - before.cpuNs) / 1e6,
                qlonglong(after.faults - before.faults));
    return 0;
}

// The change in a child of this program, once an iteration; reports the
// medians of the time (writer_cpu_ms) and page faults (writer_faults) of the
// change and its write-out.
void timeChangeInChildren(benchmark::State &state, const char *mode)
{
    std::vector<double> cpu;
    std::vector<double> faults;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    { QString::fromLatin1(mode), QString::number(state.range(0)) });
        if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            state.SkipWithError("the child did not make its change");
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        cpu.push_back(figures.value(0).toDouble());
        faults.push_back(figures.value(1).toDouble());
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    state.counters["writer_cpu_ms"] = median(cpu);
    state.counters["writer_faults"] = median(faults);
}

constexpr const char *afterStartMode = "--change-after-start";
constexpr const char *withoutStartMode = "--change-without-start";

} // namespace

// A change of one server of 10,000 after the list was read at a start costs
// its writer thread no more than in a process whose list never came from a
// start: nothing the start does lasts beyond it.
static void BM_ChangeAfterStart(benchmark::State &state)
{
    timeChangeInChildren(state, afterStartMode);
}
BENCHMARK(BM_ChangeAfterStart)->Arg(10000)->Iterations(7)->Unit(benchmark::kMillisecond);

static void BM_ChangeWithoutStart(benchmark::State &state)
{
    timeChangeInChildren(state, withoutStartMode);
}
BENCHMARK(BM_ChangeWithoutStart)->Arg(10000)->Iterations(7)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // A child making one change (see changeInChild) has the home of its
    // parent; a run of its own never the user's own settings file.
    const bool child = argc == 3 &&
            (std::strcmp(argv[1], afterStartMode) == 0 ||
             std::strcmp(argv[1], withoutStartMode) == 0);
    QTemporaryDir home;
    if (!child) {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    }
    QCoreApplication app(argc, argv);
    if (child)
        return changeInChild(std::strcmp(argv[1], afterStartMode) == 0, std::atoi(argv[2]));

    // A change of one server costs the same on a long list as on a short one,
    // and every single change at 10,000 servers stays within the window's
    // 50 ms, on the clock (max_ms) and in the thread's own time (max_cpu_ms).
    return runWithBaselines(
            argc, argv,
            { { "BM_ServersUiUpdateModel/1000", "BM_ServerDescriptionsOnly/1000" },
              { "BM_RemoveOneServer/10000/iterations:50", "BM_RemoveOneServer/10/iterations:50" },
              { "BM_AddServiceKey/10000/iterations:50", "BM_AddServiceKey/10/iterations:50" },
              { "BM_RenameOneServer/10000/iterations:50", "BM_RenameOneServer/10/iterations:50" },
              { "BM_SetDefaultServer/10000/iterations:50", "BM_SetDefaultServer/10/iterations:50" },
              { "BM_FirstReadAfterOwnWrite/10000/iterations:100",
                "BM_FirstReadAfterOwnWrite/10/iterations:100" },
              { "BM_ChangeAfterStart/10000/iterations:7",
                "BM_ChangeWithoutStart/10000/iterations:7", 1.2, "writer_cpu_ms", "writer_cpu_ms" },
              { "BM_ChangeAfterStart/10000/iterations:7",
                "BM_ChangeWithoutStart/10000/iterations:7", 1.2, "writer_faults",
                "writer_faults" } },
            { { "BM_RemoveOneServer/10000/iterations:50", "max_ms", 50 },
              { "BM_RemoveOneServer/10000/iterations:50", "max_cpu_ms", 50 },
              { "BM_AddServiceKey/10000/iterations:50", "max_ms", 50 },
              { "BM_AddServiceKey/10000/iterations:50", "max_cpu_ms", 50 },
              { "BM_RenameOneServer/10000/iterations:50", "max_ms", 50 },
              { "BM_RenameOneServer/10000/iterations:50", "max_cpu_ms", 50 },
              { "BM_SetDefaultServer/10000/iterations:50", "max_ms", 50 },
              { "BM_SetDefaultServer/10000/iterations:50", "max_cpu_ms", 50 } });
}
