// What the client list costs: updateClients on the loopback test server with
// a fake WireGuard container (time per call and the channels it opens,
// counted from the server's own command log: an SCP upload appears as
// "scp -t ...", every other entry is one exec channel), and the merge of
// `wg show` figures into a large table, next to a plain scan per peer as
// the baseline. The calls on the server are compared with a bare login and
// as many bare commands (sshbaseline.h), the read of `wg show` with a bare
// split of its text into lines and fields.
#include "baselinereporter.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/configkeys.h"
#include "core/secureqsettings.h"
#include "server/sshclient.h"
#include "server/userscontroller.h"
#include "settings/secureserversrepository.h"
#include "sshbaseline.h"
#include "sshtestserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>

using corvane::DockerContainer;
using corvane::ErrorCode;
namespace configKey = corvane::configKey;

namespace {

// Both pointers stay null until main points them at objects on its own stack, so the benchmarks
// may use them only while main is inside runWithBaselines.
SshTestServer *server = nullptr;
SecureServersRepository *repository = nullptr;
QString serverId;
const QString containerName = QStringLiteral("corvane-wireguard");
// The same host, port, user and key as the stored server record, kept apart because the bare
// baselines log in without the repository.
corvane::ServerCredentials credentials;
// Channels per operation, left here by the two updateClients benchmarks for their bare
// counterparts. The order of registration therefore matters: a bare run that comes first, or whose
// partner was filtered out, still sees 0.
double filledTableChannels = 0;
double emptyTableChannels = 0;

// Writes straight into the folder on this machine that stands for the container's file system, so
// preparing a file adds no entry to the command log. The path is relative to opt-corvane, missing
// parent folders are made, and an existing file is replaced. A failed open or a short write gives
// false.
bool writeInContainer(const QString &path, const QByteArray &bytes)
{
    const QString file =
            server->containerFolder(containerName) + QStringLiteral("/opt-corvane/") + path;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Pads the number on the left with K to 43 characters and adds "=", which gives the 44 characters
// of a base64 WireGuard key. For example, key(7) is 42 times K, then "7=". The same number gives
// the same key in the config, the table and the `wg show` text, and that is how peers and rows are
// matched.
QString key(int i)
{
    return QStringLiteral("%1=").arg(i, 43, 10, QLatin1Char('K'));
}

// The peers differ only in their public key; they all share one allowed address. With 0 peers just
// the interface section is left.
QByteArray serverConfig(int peers)
{
    QByteArray text = "[Interface]\nPrivateKey = S=\nListenPort = 51820\n";
    for (int i = 0; i < peers; ++i)
        text += "\n[Peer]\nPublicKey = " + key(i).toUtf8() + "\nAllowedIPs = 10.8.0.2/32\n";
    return text;
}

// Row i carries key(i) and a name but no traffic figures, so a merge has to add those fields
// rather than overwrite them.
QJsonArray table(int rows)
{
    QJsonArray result;
    for (int i = 0; i < rows; ++i)
        result.append(QJsonObject{
                { configKey::clientId, key(i) },
                { configKey::userData, QJsonObject{ { configKey::clientName, "Client" } } } });
    return result;
}

QString showOutput(int peers)
{
    QString text = QStringLiteral("interface: wg0\n  public key: S=\n  listening port: 51820\n");
    for (int i = 0; i < peers; ++i)
        text += QStringLiteral("\npeer: %1\n  endpoint: 192.0.2.1:4000\n  allowed ips: "
                               "10.8.0.%2/32\n  latest handshake: 1 minute, 2 seconds ago\n"
                               "  transfer: 1.54 MiB received, 12.04 MiB sent\n")
                        .arg(key(i))
                        .arg(i % 250 + 2);
    return text;
}

// Returns the channels per operation.
double countChannels(benchmark::State &state)
{
    // The callers clear the log just before their loop, so it holds the commands of this run
    // alone. With 10 iterations, 20 uploads and 30 other commands, the counters show 2 and 3 and
    // the result is 5.
    const QStringList log = server->commandLog();
    int scp = 0;
    for (const QString &command : log)
        scp += command.startsWith(QLatin1String("scp ")) ? 1 : 0;
    const double runs = double(state.iterations());
    state.counters["scp_per_op"] = scp / runs;
    state.counters["commands_per_op"] = (log.size() - scp) / runs;
    return log.size() / runs;
}

// The table has one row for each peer of the config. Both files are written once, before the loop,
// so later iterations work on whatever the earlier calls left there.
void BM_UpdateClientsFilledTable(benchmark::State &state)
{
    writeInContainer(QStringLiteral("wireguard/wg0.conf"), serverConfig(int(state.range(0))));
    writeInContainer(QStringLiteral("wireguard/clientsTable"),
                     QJsonDocument(table(int(state.range(0)))).toJson());
    UsersController controller(repository);
    // The library may call this function several times with growing iteration counts; clearing
    // here keeps the entries of earlier runs out of the division by this run's iterations.
    server->clearCommandLog();
    for (auto _ : state) {
        if (controller.updateClients(serverId, DockerContainer::WireGuard) != ErrorCode::NoError) {
            state.SkipWithError("updateClients failed");
            break;
        }
    }
    // Each run overwrites the value, so the baseline gets the figure of the last one.
    filledTableChannels = countChannels(state);
}
BENCHMARK(BM_UpdateClientsFilledTable)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_UpdateClientsEmptyTable(benchmark::State &state)
{
    writeInContainer(QStringLiteral("wireguard/wg0.conf"), serverConfig(int(state.range(0))));
    UsersController controller(repository);
    server->clearCommandLog();
    for (auto _ : state) {
        // The table is emptied again before each call, with the timer stopped, so every timed call
        // starts from no rows whatever the previous one stored.
        state.PauseTiming();
        writeInContainer(QStringLiteral("wireguard/clientsTable"), "[]");
        state.ResumeTiming();
        if (controller.updateClients(serverId, DockerContainer::WireGuard) != ErrorCode::NoError) {
            state.SkipWithError("updateClients failed");
            break;
        }
    }
    emptyTableChannels = countChannels(state);
}
BENCHMARK(BM_UpdateClientsEmptyTable)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_BareForFilledTable(benchmark::State &state)
{
    runBareLoginAndChannels(state, credentials, filledTableChannels);
}
BENCHMARK(BM_BareForFilledTable)->Unit(benchmark::kMillisecond);

void BM_BareForEmptyTable(benchmark::State &state)
{
    runBareLoginAndChannels(state, credentials, emptyTableChannels);
}
BENCHMARK(BM_BareForEmptyTable)->Unit(benchmark::kMillisecond);

void BM_ParseWgShow(benchmark::State &state)
{
    const QString output = showOutput(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(UsersController::parseWgShow(output, QStringLiteral("wg")));
}
BENCHMARK(BM_ParseWgShow)->Arg(1000)->Unit(benchmark::kMillisecond);

// The baseline: the same text split into lines and each line at its colon.
void BM_SplitWgShowBare(benchmark::State &state)
{
    const QString output = showOutput(int(state.range(0)));
    for (auto _ : state) {
        QList<QStringList> fields;
        for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            fields.append(line.trimmed().split(QStringLiteral(": ")));
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_SplitWgShowBare)->Arg(1000)->Unit(benchmark::kMillisecond);

// The figures of 1,000 peers into a table of 1,000 rows.
void BM_MergeWgShow(benchmark::State &state)
{
    const QJsonArray rows = table(int(state.range(0)));
    // The text is parsed once, outside the loop, so the timing covers the merge alone.
    const auto peers =
            UsersController::parseWgShow(showOutput(int(state.range(0))), QStringLiteral("wg"));
    for (auto _ : state) {
        state.PauseTiming();
        // QJsonArray shares its data until it is changed, so the real copying happens at the first
        // write, inside the timed part. The baseline below does the same, which keeps the two
        // comparable.
        QJsonArray copy = rows;
        state.ResumeTiming();
        UsersController::mergeWgShowData(copy, peers);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_MergeWgShow)->Arg(1000)->Unit(benchmark::kMillisecond);

// Baseline: the same merge with a scan of the table for each peer.
void BM_MergeWgShowScanBaseline(benchmark::State &state)
{
    const QJsonArray rows = table(int(state.range(0)));
    const auto peers =
            UsersController::parseWgShow(showOutput(int(state.range(0))), QStringLiteral("wg"));
    for (auto _ : state) {
        state.PauseTiming();
        QJsonArray copy = rows;
        state.ResumeTiming();
        for (const auto &peer : peers) {
            const int at = UsersController::clientIndexById(peer.peerKey, copy);
            // A negative index means that no row has this key; the peer is passed over and no row
            // is added for it.
            if (at < 0)
                continue;
            // Qt hands out JSON objects by value, so the changes reach the table only when
            // userData is put back into the row and the row back into the array. The client's name
            // survives because only the four figures are inserted.
            QJsonObject row = copy.at(at).toObject();
            QJsonObject userData = row.value(configKey::userData).toObject();
            userData.insert(configKey::latestHandshake, peer.handshakeText);
            userData.insert(configKey::dataReceived, peer.receivedText);
            userData.insert(configKey::dataSent, peer.sentText);
            userData.insert(configKey::allowedIps, peer.allowedIpsText);
            row.insert(configKey::userData, userData);
            copy.replace(at, row);
        }
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_MergeWgShowScanBaseline)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    // The test server's host key is recorded in the temporary folder and not in the user's own
    // known hosts file.
    libssh::Client::setKnownHostsFilePathForTests(dir.filePath(QStringLiteral("known_hosts")));
    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    SshTestServer fixture(options);
    if (!fixture.start()) {
        fprintf(stderr, "test server: %s\n", qPrintable(fixture.errorString()));
        return 1;
    }
    const SshTestServer::Key sshKey =
            fixture.generateKey(SshTestServer::KeyType::Ed25519, fixture.keyUser());
    // A missing container is reported but does not end the program, since the channel counts are
    // still of use without it.
    if (!fixture.containerRunning(containerName) && !fixture.createContainer(containerName))
        fprintf(stderr, "no fake container: the counts hold, the times do not\n");
    server = &fixture;

    SecureQSettings settings(QStringLiteral("UsersControllerBench"),
                             QStringLiteral("bench_userscontroller"));
    SecureServersRepository repo(&settings);
    corvane::SelfHostedAdminServerConfig config;
    config.hostName = fixture.host();
    config.port = fixture.port();
    config.userName = fixture.keyUser();
    config.password = sshKey.privateKey;
    // The private key travels in the password field of the config. The id returned here is what
    // the benchmarks pass to updateClients.
    serverId = repo.addServer(QString(), config.toJson(), serverConfigUtils::SelfHostedAdmin).id;
    repository = &repo;
    credentials.hostName = fixture.host();
    credentials.port = fixture.port();
    credentials.userName = fixture.keyUser();
    credentials.secretData = sshKey.privateKey;

    // The names must match the registered ones with their argument, such as "/10"; the bare runs
    // take no argument and so have no suffix.
    return runWithBaselines(argc, argv,
                            { { "BM_UpdateClientsFilledTable/10", "BM_BareForFilledTable" },
                              { "BM_UpdateClientsEmptyTable/10", "BM_BareForEmptyTable" },
                              { "BM_ParseWgShow/1000", "BM_SplitWgShowBare/1000" },
                              { "BM_MergeWgShow/1000", "BM_MergeWgShowScanBaseline/1000" } });
}
