// A per-user WireGuard key exported from the loopback test server: time per
// export and its channels, counted from the server's command log, split into
// the configurator's issuance and client management's table registration
// (wired directly, as the shell wires it, so it runs inside the export). The
// baseline: a bare login and as many bare commands (sshbaseline.h).
#include "baselinereporter.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "exchange/exportcontroller.h"
#include "server/registerconfigurators.h"
#include "server/sshclient.h"
#include "server/userscontroller.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "sshbaseline.h"
#include "sshtestserver.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

using corvane::DockerContainer;

namespace {

// Measures exporting a new WireGuard client key over SSH and divides the commands the server
// logged between making the key and registering the client. main starts the server, prepares a
// container and fills the shared pointer and credentials before any benchmark runs. The first
// benchmark then stores its channel average in exportChannels, which the second reads to size its
// bare run, so the export has to run first.
SshTestServer *server = nullptr;
corvane::ServerCredentials credentials;
double exportChannels = 0;

void BM_PerUserWireGuardKey(benchmark::State &state)
{
    // Declared first so that it is destroyed last: both repositories hold a pointer to it.
    SecureQSettings store(QStringLiteral("ExportBench"), QStringLiteral("bench_exportperuser"));
    SecureServersRepository servers(&store);
    SecureAppSettingsRepository settings(&store);
    corvane::SelfHostedAdminServerConfig entry;
    entry.hostName = credentials.hostName;
    entry.userName = credentials.userName;
    // main puts the generated private key in secretData, so this field carries a key here, not a
    // password.
    entry.password = credentials.secretData;
    entry.port = credentials.port;
    corvane::WireGuardProtocolConfig wireGuard;
    // room for every iteration
    wireGuard.serverConfig.subnetAddress = QStringLiteral("10.8.0.0");
    wireGuard.serverConfig.subnetCidr = QStringLiteral("16");
    entry.containers.insert(DockerContainer::WireGuard,
                            corvane::ContainerConfig{ DockerContainer::WireGuard, wireGuard });
    const QString id =
            servers.addServer(QString(), entry.toJson(), serverConfigUtils::SelfHostedAdmin).id;

    ExportController controller(&servers, &settings);
    UsersController users(&servers);
    qsizetype issuance = 0;
    qsizetype before = 0;
    // Direct connections run in the order they were made. This lambda must therefore be connected
    // before appendClient, so that it reads the log while it holds only the issuance commands. If
    // the log has 12 entries at the start of an iteration, 17 at the signal and 20 at the end,
    // issuance grows by 5 and the other 3 count as registration.
    QObject::connect(
            &controller, &ExportController::appendClientRequested, &controller,
            [&] { issuance += server->commandLog().size() - before; }, Qt::DirectConnection);
    QObject::connect(&controller, &ExportController::appendClientRequested, &users,
                     &UsersController::appendClient, Qt::DirectConnection);

    // Drops whatever was logged before the loop, since the final log size is taken as the total
    // for the exports alone.
    server->clearCommandLog();
    int n = 0;
    for (auto _ : state) {
        before = server->commandLog().size();
        // The counter gives each export a client name of its own, from "Client 1" to "Client 10".
        const ExportController::ExportResult result = controller.generateConnectionConfig(
                id, DockerContainer::WireGuard, QStringLiteral("Client %1").arg(++n));
        if (result.errorCode != corvane::ErrorCode::NoError) {
            state.SkipWithError("export failed");
            break;
        }
    }
    const double runs = double(state.iterations());
    const qsizetype all = server->commandLog().size();
    // An average, so it may be fractional; with 80 logged commands over 10 runs it is 8.
    exportChannels = all / runs;
    state.counters["channels_per_op"] = all / runs;
    state.counters["issuance_per_op"] = issuance / runs;
    state.counters["registration_per_op"] = (all - issuance) / runs;
}
// The fixed count becomes part of the reported name, as "/iterations:10", which main has to repeat
// when it pairs the two benchmarks.
BENCHMARK(BM_PerUserWireGuardKey)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_BareLoginAndChannels(benchmark::State &state)
{
    runBareLoginAndChannels(state, credentials, exportChannels);
}
BENCHMARK(BM_BareLoginAndChannels)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Never the user's own settings file.
    QTemporaryDir home;
    // Set before the application and any settings object exist, so that paths are resolved from
    // the temporary home from the start.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    // Host keys go to a temporary file that lasts until main returns.
    libssh::Client::setKnownHostsFilePathForTests(dir.filePath(QStringLiteral("known_hosts")));
    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    SshTestServer fixture(options);
    if (!fixture.start()) {
        fprintf(stderr, "test server: %s\n", qPrintable(fixture.errorString()));
        return 1;
    }
    const SshTestServer::Key key =
            fixture.generateKey(SshTestServer::KeyType::Ed25519, fixture.keyUser());
    const QString container =
            corvane::ContainerUtils::containerToString(DockerContainer::WireGuard);
    // Creation is tried only when the container is not already running.
    if (!fixture.containerRunning(container) && !fixture.createContainer(container)) {
        fprintf(stderr, "no fake container\n");
        return 1;
    }
    // The server's files; as root a live userspace interface loads them.
    int code = -1;
    // The steps are chained with &&, so an early failure skips the rest and gives a non-zero code.
    // wireguard-go runs in the background inside braces, which lets the chain go on, and the sleep
    // gives it time to create wg0 before setconf loads the file.
    fixture.runInContainer(
            container,
            QStringLiteral(
                    "d=/opt/corvane/wireguard; mkdir -p $d && k=$(wg genkey) && echo \"$k\" | wg "
                    "pubkey > $d/wireguard_server_public_key.key && wg genpsk > "
                    "$d/wireguard_psk.key && printf '[Interface]\\nPrivateKey = %s\\nListenPort = "
                    "51820\\n' \"$k\" > $d/wg0.conf && { wireguard-go -f wg0 >/dev/null 2>&1 "
                    "</dev/null & } && sleep 1 && wg setconf wg0 $d/wg0.conf"),
            &code);
    if (code != 0)
        fprintf(stderr, "no live interface (%d): the reload fails, the counts hold\n", code);
    registerConfigurators();
    // The fixture lives on main's stack and outlasts the benchmark run, so the plain pointer stays
    // valid throughout.
    server = &fixture;
    credentials.hostName = fixture.host();
    credentials.port = fixture.port();
    credentials.userName = fixture.keyUser();
    credentials.secretData = key.privateKey;

    return runWithBaselines(argc, argv,
                            { { "BM_PerUserWireGuardKey/iterations:10",
                                "BM_BareLoginAndChannels/iterations:10" } });
}
