// What issuing one WireGuard client costs on the loopback test server: time
// per issuance and the channels it opens, counted from the server's command
// log (an SCP upload appears as "scp -t ...", every other entry is one exec
// channel). Each issuance has its own session, as the callers make one per
// operation, so the login is part of the time but opens no channel. The
// baseline: a bare login and as many bare commands (sshbaseline.h).
#include "baselinereporter.h"
#include "core/containerutils.h"
#include "server/sshsession.h"
#include "server/wireguardconfigurator.h"
#include "sshbaseline.h"
#include "sshtestserver.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

using corvane::DockerContainer;
using corvane::ErrorCode;

namespace {

SshTestServer *server = nullptr;
corvane::ServerCredentials credentials;
double issuanceChannels = 0;

void BM_WireGuardIssuance(benchmark::State &state)
{
    corvane::WireGuardProtocolConfig stored;
    // room for every iteration
    stored.serverConfig.subnetAddress = QStringLiteral("10.8.0.0");
    stored.serverConfig.subnetCidr = QStringLiteral("16");
    corvane::ContainerConfig config;
    config.container = DockerContainer::WireGuard;
    config.protocolConfig = stored;
    server->clearCommandLog();
    for (auto _ : state) {
        SshSession session;
        WireguardConfigurator configurator(&session, false);
        ErrorCode error = ErrorCode::UnknownError;
        configurator.createConfig(credentials, DockerContainer::WireGuard, config, {}, error);
        if (error != ErrorCode::NoError) {
            state.SkipWithError("issuance failed");
            break;
        }
    }
    const QStringList log = server->commandLog();
    int scp = 0;
    for (const QString &command : log)
        scp += command.startsWith(QLatin1String("scp ")) ? 1 : 0;
    const double runs = double(state.iterations());
    issuanceChannels = log.size() / runs;
    state.counters["channels_per_op"] = log.size() / runs;
    state.counters["scp_per_op"] = scp / runs;
    state.counters["commands_per_op"] = (log.size() - scp) / runs;
}
BENCHMARK(BM_WireGuardIssuance)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_BareLoginAndChannels(benchmark::State &state)
{
    runBareLoginAndChannels(state, credentials, issuanceChannels);
}
BENCHMARK(BM_BareLoginAndChannels)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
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
    if (!fixture.containerRunning(container) && !fixture.createContainer(container)) {
        fprintf(stderr, "no fake container\n");
        return 1;
    }
    // The server's files; as root a live userspace interface loads them.
    int code = -1;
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
    server = &fixture;
    credentials.hostName = fixture.host();
    credentials.port = fixture.port();
    credentials.userName = fixture.keyUser();
    credentials.secretData = key.privateKey;

    return runWithBaselines(
            argc, argv,
            { { "BM_WireGuardIssuance/iterations:20", "BM_BareLoginAndChannels/iterations:20" } });
}
