// What the SSH session's container operations cost on the loopback test
// server: time per operation and the channels each one opens, counted from
// the server's own command log (an SCP upload appears as "scp -t ...", every
// other entry is one exec channel). All operations of one benchmark share one
// session, so one connection; the session's own commands name the container
// by its Docker name and look nothing up. Each is compared with one bare
// command on an open connection of the SSH client underneath the session.
#include "baselinereporter.h"
#include "core/containerenum.h"
#include "server/sshclient.h"
#include "server/sshsession.h"
#include "sshtestserver.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

using corvane::DockerContainer;
using corvane::ErrorCode;

namespace {

SshTestServer *server = nullptr;
corvane::ServerCredentials credentials;

void countChannels(benchmark::State &state)
{
    const QStringList log = server->commandLog();
    int scp = 0;
    for (const QString &command : log)
        scp += command.startsWith(QLatin1String("scp ")) ? 1 : 0;
    const double runs = double(state.iterations());
    state.counters["scp_per_op"] = scp / runs;
    state.counters["commands_per_op"] = (log.size() - scp) / runs;
}

void BM_UploadTextFileToContainer(benchmark::State &state)
{
    const auto mode = state.range(0) ? libssh::ScpAppendToExisting : libssh::ScpOverwriteExisting;
    SshSession session;
    // connect outside the timed loop
    session.runScript(credentials, QStringLiteral("true"), {}, {});
    server->clearCommandLog();
    for (auto _ : state) {
        const ErrorCode result = session.uploadTextFileToContainer(
                DockerContainer::Xray, credentials, QStringLiteral("line\n"),
                QStringLiteral("/opt/corvane/bench.txt"), mode);
        if (result != ErrorCode::NoError) {
            state.SkipWithError("upload failed");
            break;
        }
    }
    countChannels(state);
}
BENCHMARK(BM_UploadTextFileToContainer)
        ->Arg(0)
        ->Arg(1)
        ->ArgName("append")
        ->Unit(benchmark::kMillisecond);

// One command on the open session, for scale.
void BM_RunScriptOneCommand(benchmark::State &state)
{
    SshSession session;
    session.runScript(credentials, QStringLiteral("true"), {}, {});
    server->clearCommandLog();
    for (auto _ : state) {
        if (session.runScript(credentials, QStringLiteral("true"), {}, {}) != ErrorCode::NoError) {
            state.SkipWithError("command failed");
            break;
        }
    }
    countChannels(state);
}
BENCHMARK(BM_RunScriptOneCommand)->Unit(benchmark::kMillisecond);

void BM_RunContainerScript(benchmark::State &state)
{
    SshSession session;
    session.runScript(credentials, QStringLiteral("true"), {}, {});
    server->clearCommandLog();
    for (auto _ : state) {
        const ErrorCode result = session.runContainerScript(
                credentials, DockerContainer::Xray, QStringLiteral("X=1\necho $X\n"), {}, {});
        if (result != ErrorCode::NoError) {
            state.SkipWithError("script failed");
            break;
        }
    }
    countChannels(state);
}
BENCHMARK(BM_RunContainerScript)->Unit(benchmark::kMillisecond);

// The baseline: `true` on an open connection of the bare client.
void BM_BareCommandOnOpenConnection(benchmark::State &state)
{
    libssh::Client client;
    if (client.connectToHost(credentials) != ErrorCode::NoError) {
        state.SkipWithError("login failed");
        return;
    }
    server->clearCommandLog();
    for (auto _ : state) {
        if (client.executeCommand(QStringLiteral("true"), {}, {}) != ErrorCode::NoError) {
            state.SkipWithError("command failed");
            break;
        }
    }
    countChannels(state);
    client.disconnectFromHost();
}
BENCHMARK(BM_BareCommandOnOpenConnection)->Unit(benchmark::kMillisecond);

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
    const QString container = QStringLiteral("corvane-xray");
    if (!fixture.containerRunning(container) && !fixture.createContainer(container))
        fprintf(stderr, "no fake container: the counts hold, the times do not\n");
    server = &fixture;
    credentials.hostName = fixture.host();
    credentials.port = fixture.port();
    credentials.userName = fixture.keyUser();
    credentials.secretData = key.privateKey;

    const char *bare = "BM_BareCommandOnOpenConnection";
    return runWithBaselines(argc, argv,
                            { { "BM_UploadTextFileToContainer/append:0", bare },
                              { "BM_UploadTextFileToContainer/append:1", bare },
                              { "BM_RunScriptOneCommand", bare },
                              { "BM_RunContainerScript", bare } });
}
