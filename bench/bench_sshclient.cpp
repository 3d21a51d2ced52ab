// The SSH client against the loopback sshd of the tests, next to OpenSSH's own
// client doing the same work on the same server: a command on an open
// connection (OpenSSH over a shared ControlMaster connection), a key login
// with one command (`ssh host true`), and how late a 16 ms timer of the
// calling (GUI) thread fires while a 10 s remote command runs. Round trips are
// counted in channels, from the server's command log.

#include "server/sshclient.h"
#include "sshtestserver.h"

#include "baselinereporter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Benchmarks get nothing but their state, so what they need to reach the server lies in these
// globals. main() fills them before the run; `server` points at a fixture on main's stack and is
// valid only until main clears it.
SshTestServer *server = nullptr;
SshTestServer::Key key;
QString controlPath;
QString knownHosts;

// Hands over the key's content, where openSshArguments() passes the path of the key file. Both log
// in as the same user with the same key, so the two clients do the same work.
corvane::ServerCredentials credentials()
{
    corvane::ServerCredentials c;
    c.hostName = server->host();
    c.port = server->port();
    c.userName = server->keyUser();
    c.secretData = key.privateKey;
    return c;
}

QStringList openSshArguments()
{
    // Keeps the user's own setup out of the figures: no ssh config, a known-hosts file of its own,
    // and no keys beyond the given one. `accept-new` records the server's key on first contact
    // without asking, and BatchMode makes ssh fail where it would otherwise prompt and hang.
    // ControlPath is set for every call, so a caller that wants a fresh connection has to override
    // it.
    return { QStringLiteral("-F"), QStringLiteral("/dev/null"),
             QStringLiteral("-p"), QString::number(server->port()),
             QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=") + knownHosts,
             QStringLiteral("-o"), QStringLiteral("GlobalKnownHostsFile=/dev/null"),
             QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=accept-new"),
             QStringLiteral("-o"), QStringLiteral("BatchMode=yes"),
             QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"),
             QStringLiteral("-i"), key.privateKeyPath,
             QStringLiteral("-o"), QStringLiteral("ControlPath=") + controlPath,
             QStringLiteral("-l"), server->keyUser() };
}

// True only if ssh ends by itself within 60 s with exit code 0, which is the remote command's own
// status when the connection worked. The extra options land before the host name, since `+` binds
// tighter than `<<`.
bool runOpenSsh(const QStringList &extra, const QString &command)
{
    QProcess ssh;
    ssh.setStandardInputFile(QProcess::nullDevice());
    ssh.start(QStringLiteral("ssh"),
              openSshArguments() + extra << server->host() << QStringLiteral("--") << command);
    return ssh.waitForFinished(60000) && ssh.exitStatus() == QProcess::NormalExit &&
            ssh.exitCode() == 0;
}

// Call it after the loop, with `before` taken after the login, so that only the loop's log entries
// count: 100 new entries over 100 iterations give 1.
void countChannels(benchmark::State &state, qsizetype before)
{
    state.counters["channels_per_iteration"] =
            double(server->commandLog().size() - before) / double(state.iterations());
}

void BM_CommandOnOpenSession(benchmark::State &state)
{
    libssh::Client client;
    if (client.connectToHost(credentials()) != corvane::ErrorCode::NoError) {
        state.SkipWithError("login failed");
        return;
    }
    // Taken once the login is done, which keeps the connection's cost out of both the time and the
    // channel count.
    const qsizetype before = server->commandLog().size();
    for (auto _ : state) {
        if (client.executeCommand(QStringLiteral("true"), {}, {}) != corvane::ErrorCode::NoError)
            state.SkipWithError("command failed");
    }
    countChannels(state, before);
    client.disconnectFromHost();
}
// The fixed count becomes part of the reported name, as "/iterations:100". Change it here and the
// name in main's compare list has to change too.
BENCHMARK(BM_CommandOnOpenSession)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_OpenSshCommandOverSharedConnection(benchmark::State &state)
{
    QProcess master;
    master.setStandardInputFile(QProcess::nullDevice());
    // With `-N` the master runs no command; it just holds the connection open for the others to
    // share through the ControlPath socket.
    master.start(QStringLiteral("ssh"),
                 openSshArguments() << QStringLiteral("-o") << QStringLiteral("ControlMaster=yes")
                                    << QStringLiteral("-N") << server->host());
    const QDeadlineTimer deadline(30000);
    bool ready = false;
    // Starting the process does not mean the login is through. `-O check` asks the master over its
    // socket and exits with 0 once it answers, so the timed loop can't begin on a connection still
    // being set up.
    while (!ready && !deadline.hasExpired() && master.state() != QProcess::NotRunning) {
        QProcess check;
        check.start(QStringLiteral("ssh"),
                    { QStringLiteral("-o"), QStringLiteral("ControlPath=") + controlPath,
                      QStringLiteral("-O"), QStringLiteral("check"), server->host() });
        ready = check.waitForFinished(10000) && check.exitCode() == 0;
        if (!ready)
            QThread::msleep(50);
    }
    if (!ready) {
        state.SkipWithError("no shared connection");
        return;
    }
    const qsizetype before = server->commandLog().size();
    for (auto _ : state) {
        // ControlMaster=no keeps this ssh from becoming a master itself, but it still joins the
        // one listening at ControlPath. The time includes starting an ssh process for each
        // command.
        if (!runOpenSsh({ QStringLiteral("-o"), QStringLiteral("ControlMaster=no") },
                        QStringLiteral("true")))
            state.SkipWithError("ssh failed");
    }
    countChannels(state, before);
    master.terminate();
    master.waitForFinished(10000);
}
BENCHMARK(BM_OpenSshCommandOverSharedConnection)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_KeyLoginAndCommand(benchmark::State &state)
{
    for (auto _ : state) {
        // A new client each round puts connecting, authentication, the command and the disconnect
        // all inside the measured time.
        libssh::Client client;
        if (client.connectToHost(credentials()) != corvane::ErrorCode::NoError ||
            client.executeCommand(QStringLiteral("true"), {}, {}) != corvane::ErrorCode::NoError)
            state.SkipWithError("login failed");
        client.disconnectFromHost();
    }
}
BENCHMARK(BM_KeyLoginAndCommand)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OpenSshLoginAndCommand(benchmark::State &state)
{
    for (auto _ : state) {
        // `-S none` replaces the ControlPath from the common arguments, so each run makes a full
        // login of its own even if a control socket exists.
        if (!runOpenSsh({ QStringLiteral("-o"), QStringLiteral("ControlMaster=no"),
                          QStringLiteral("-S"), QStringLiteral("none") },
                        QStringLiteral("true")))
            state.SkipWithError("ssh failed");
    }
}
BENCHMARK(BM_OpenSshLoginAndCommand)->Unit(benchmark::kMillisecond)->Iterations(30);

// The 16 ms timer stands for the GUI thread's frame clock; it runs in the
// nested loop the calling thread waits in. The baseline runs the same timer in
// a plain event loop for as long, so what the machine's load alone costs shows.
struct TimerLateness
{
    qint64 maxLateNs = 0;
    qint64 lateTicks = 0;
    qint64 ticks = 0;
};

// `wait` must run an event loop on this thread, or the timer can't fire and every figure stays 0.
// That is why the ticks are reported too: ten seconds at 16 ms should give about 625.
template <typename Wait> TimerLateness measureTimer(Wait wait)
{
    TimerLateness result;
    QElapsedTimer clock;
    qint64 last = -1;
    QTimer timer;
    // The default coarse timer may be off by 5 percent, which would blur the lateness being
    // measured.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(16);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // The first tick has no predecessor and only sets the reference point.
        if (last >= 0) {
            // Lateness is the gap between two ticks less the interval: ticks at 100 ms and 180 ms
            // are 64 ms late, which also counts as over 50 ms. An early tick gives a negative
            // value, which the maximum, starting at 0, ignores.
            const qint64 late = now - last - 16'000'000;
            result.maxLateNs = std::max(result.maxLateNs, late);
            result.lateTicks += late > 50'000'000 ? 1 : 0;
        }
        last = now;
        ++result.ticks;
    });
    clock.start();
    timer.start();
    wait();
    timer.stop();
    return result;
}

void report(benchmark::State &state, const TimerLateness &lateness)
{
    // main's compare list refers to this counter by name.
    state.counters["max_late_ms"] = double(lateness.maxLateNs) / 1e6;
    state.counters["over_50ms_late"] = double(lateness.lateTicks);
    state.counters["ticks"] = double(lateness.ticks);
}

void BM_CallerTimerDuringTenSecondCommand(benchmark::State &state)
{
    libssh::Client client;
    if (client.connectToHost(credentials()) != corvane::ErrorCode::NoError) {
        state.SkipWithError("login failed");
        return;
    }
    TimerLateness lateness;
    for (auto _ : state) {
        lateness = measureTimer([&] {
            if (client.executeCommand(QStringLiteral("sleep 10"), {}, {}) !=
                corvane::ErrorCode::NoError)
                state.SkipWithError("command failed");
        });
    }
    report(state, lateness);
    client.disconnectFromHost();
}
// The calling thread mostly waits, so wall time is the meaningful figure. UseRealTime also adds
// "/real_time" to the name that main compares.
BENCHMARK(BM_CallerTimerDuringTenSecondCommand)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();

void BM_CallerTimerIdleBaseline(benchmark::State &state)
{
    TimerLateness lateness;
    for (auto _ : state) {
        lateness = measureTimer([] {
            QEventLoop loop;
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            // Timers still fire with user input excluded, so the 16 ms timer ticks here as usual
            // until the single shot ends the loop after 10 s.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        });
    }
    report(state, lateness);
}
BENCHMARK(BM_CallerTimerIdleBaseline)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);

    // Holds the control socket and both known-hosts files, and is removed when main returns. Being
    // declared before the fixture, it outlives the server.
    QTemporaryDir dir;
    controlPath = dir.filePath(QStringLiteral("cm"));
    knownHosts = dir.filePath(QStringLiteral("openssh_known_hosts"));
    libssh::Client::setKnownHostsFilePathForTests(dir.filePath(QStringLiteral("known_hosts")));

    SshTestServer::Options options;
    options.users.clear();
    options.rootPassword = false;
    SshTestServer fixture(options);
    if (!fixture.start()) {
        std::fprintf(stderr, "sshd: %s\n", qPrintable(fixture.errorString()));
        return 1;
    }
    server = &fixture;
    key = fixture.generateKey(SshTestServer::KeyType::Ed25519, fixture.keyUser());

    // The client logs each channel to the console; that goes to /dev/null
    // while measuring, and the results to the real standard output.
    std::fflush(stdout);
    std::fflush(stderr);
    // Keeps a second descriptor on the real output, because dup2 below replaces descriptors 1 and
    // 2. The flushes come first, or text still buffered would end up in /dev/null.
    const int realOut = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::close(null);
    // Opened to append: opened anew, a file the output goes to would be emptied.
    std::ofstream out("/proc/self/fd/" + std::to_string(realOut), std::ios::app);
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&out);
    // Names must match the reported ones in full, suffixes included. The timer pair is compared by
    // its max_late_ms counter, as both sides last about ten seconds by design and their times
    // would say nothing.
    reporter.compare(
            { { "BM_CommandOnOpenSession/iterations:100",
                "BM_OpenSshCommandOverSharedConnection/iterations:100" },
              { "BM_KeyLoginAndCommand/iterations:30", "BM_OpenSshLoginAndCommand/iterations:30" },
              { "BM_CallerTimerDuringTenSecondCommand/iterations:1/real_time",
                "BM_CallerTimerIdleBaseline/iterations:1/real_time", 0, "max_late_ms",
                "max_late_ms" } });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    server = nullptr;
    return reporter.limitMissed() ? 1 : 0;
}
