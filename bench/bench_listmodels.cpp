/*
 * Times two list models by reading every role of every row, each against a baseline that does
 * similar work on plain data with no model in between. Both model benchmarks go through
 * readEveryRole, which also checks the result, since an invalid value turns the run into an error.
 * Input is built before the timed loops, so only updates, copies and reads are measured. main
 * pairs each benchmark with its baseline by registered name, so a renamed function or a changed
 * argument must be carried into that table.
 */
#include "baselinereporter.h"
#include "core/containerutils.h"
#include "models/containersmodel.h"
#include "models/serversmodel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The rows depend only on the index, so both server benchmarks get the same data. Row 0 has a
// description and version 2, hence no write access; row 1 has an empty description, version 0 and
// write access.
QList<corvane::ServerDescription> descriptions(int count)
{
    QList<corvane::ServerDescription> out;
    for (int i = 0; i < count; ++i) {
        corvane::ServerDescription d;
        d.serverId = QStringLiteral("server-%1").arg(i);
        d.name = QStringLiteral("Server %1").arg(i);
        d.description = i % 3 ? QString() : QStringLiteral("Corvane DNS | ");
        d.hostName = QStringLiteral("192.0.2.%1").arg(i % 250);
        d.configVersion = i % 5 == 0 ? 2 : 0;
        d.serverCredentials = { d.hostName, QStringLiteral("root"), QStringLiteral("secret"), 22 };
        d.hasWriteAccess = d.configVersion == 0;
        d.defaultContainer = corvane::DockerContainer::WireGuard;
        d.hasInstalledContainers = true;
        out.append(d);
    }
    return out;
}

template <typename Model> void readEveryRole(const Model &model, benchmark::State &state)
{
    const QList<int> roles = model.roleNames().keys();
    int valid = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        for (int role : roles)
            valid += model.data(index, role).isValid() ? 1 : 0;
    }
    // One invalid value is enough to fail: 1,000 rows with 13 roles would have to count exactly
    // 13,000. An empty QString still makes a valid QVariant, so empty descriptions do not trip
    // this.
    if (valid != model.rowCount() * roles.size())
        state.SkipWithError("a role gave no value");
}

} // namespace

// The servers UI controller's refresh: a new list, then QML reads every row.
static void BM_ServersModelUpdateAndRead(benchmark::State &state)
{
    const QList<corvane::ServerDescription> list = descriptions(int(state.range(0)));
    ServersModel model;
    for (auto _ : state) {
        model.updateModel(list, QStringLiteral("server-7"));
        readEveryRole(model, state);
    }
}
BENCHMARK(BM_ServersModelUpdateAndRead)->Arg(1000)->Unit(benchmark::kMillisecond);

// Its baseline: the same list copied and every field a row shows read as a
// Qt value straight from the descriptions.
static void BM_ReadDescriptionsBare(benchmark::State &state)
{
    const QList<corvane::ServerDescription> list = descriptions(int(state.range(0)));
    for (auto _ : state) {
        QList<corvane::ServerDescription> copy = list;
        // Assigning a QList only shares its data. Without the detach no element would be copied,
        // and the baseline would leave out the cost of a new list.
        copy.detach();
        int valid = 0;
        for (const corvane::ServerDescription &d : std::as_const(copy)) {
            // The enum is cast to int because a scoped enum does not convert to QVariant by
            // itself.
            const QVariant fields[] = { d.serverId,
                                        d.name,
                                        d.description,
                                        d.hostName,
                                        d.configVersion,
                                        d.hasWriteAccess,
                                        int(d.defaultContainer),
                                        d.hasInstalledContainers,
                                        d.serverCredentials.userName,
                                        d.isServerFromGatewayApi,
                                        d.isSubscriptionExpired,
                                        d.isSubscriptionExpiringSoon,
                                        d.serverId == QLatin1String("server-7") };
            for (const QVariant &field : fields)
                valid += field.isValid() ? 1 : 0;
        }
        // Keeps the compiler from dropping the reads, as nothing else uses the count.
        benchmark::DoNotOptimize(valid);
    }
}
BENCHMARK(BM_ReadDescriptionsBare)->Arg(1000)->Unit(benchmark::kMillisecond);

// Every role of the 17 container rows, names and descriptions included.
static void BM_ContainersModelEveryRole(benchmark::State &state)
{
    ContainersModel model;
    for (auto _ : state)
        readEveryRole(model, state);
}
BENCHMARK(BM_ContainersModelEveryRole)->Unit(benchmark::kMicrosecond);

// The baseline: building the three text tables once per row, which is what
// the name and description roles cost on their own.
static void BM_ContainerTablesPerRow(benchmark::State &state)
{
    namespace cu = corvane::ContainerUtils;
    for (auto _ : state) {
        // The row count is a literal and does not follow ContainersModel, so it has to be kept
        // equal to the model's rows by hand for the ratio to hold.
        for (int row = 0; row < 17; ++row) {
            benchmark::DoNotOptimize(cu::containerHumanNames());
            benchmark::DoNotOptimize(cu::containerDescriptions());
            benchmark::DoNotOptimize(cu::containerDetailedDescriptions());
        }
    }
}
BENCHMARK(BM_ContainerTablesPerRow)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // In each pair the measured benchmark comes first and its baseline second. Arg(1000) adds
    // "/1000" to a name; the container pair takes no argument and has no suffix.
    return runWithBaselines(
            argc, argv,
            { { "BM_ServersModelUpdateAndRead/1000", "BM_ReadDescriptionsBare/1000" },
              { "BM_ContainersModelEveryRole", "BM_ContainerTablesPerRow" } });
}
