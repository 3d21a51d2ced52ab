// The connect button to Connected through the whole road of the program, and
// Disconnect to Disconnected: the composition root with its wiring, an
// imported WireGuard configuration (keys from wg), the VPN thread as the
// program runs it, and the fake tunnel daemon and privileged service, which
// answer at once. What is measured is this program's own time plus local
// round trips. Left out and named: the runner's destructor, which sleeps
// 200 ms after the Disconnected state has been reported.
// The baselines: the daemon's bare round trips of the same requests
// (daemonroundtrip.h); the privileged service's calls are not in them.
#include "app/corecontroller.h"
#include "app/ui/connectionuicontroller.h"
#include "baselinereporter.h"
#include "core/secureqsettings.h"
#include "daemonroundtrip.h"
#include "fakeprivilegedservice.h"
#include "faketunneldaemon.h"
#include "server/registerconfigurators.h"
#include "settings/secureserversrepository.h"
#include "vpn/connectioncontroller.h"
#include "vpn/ipcclient.h"
#include "vpn/localsocketcontroller.h"
#include "vpn/vpnconnection.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

CoreController *root = nullptr;
ConnectionUiController *connectionUi = nullptr;
FakeTunnelDaemon *g_daemon = nullptr;
// What the last connect and the last disconnect sent the daemon.
QList<QByteArray> connectRequests;
QList<QByteArray> disconnectRequests;

QString runWg(const QStringList &args, const QByteArray &input = {})
{
    QProcess wg;
    wg.start(QStringLiteral("wg"), args);
    wg.waitForStarted(10000);
    wg.write(input);
    wg.closeWriteChannel();
    wg.waitForFinished(10000);
    return QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
}

// Spins the event loop until the connection shows `state`; false after 10 s.
bool waitForState(Vpn::ConnectionState state)
{
    if (connectionUi->getCurrentConnectionState() == state)
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(connectionUi, &ConnectionUiController::connectionStateChanged, &loop,
                     [&loop, state] {
                         if (connectionUi->getCurrentConnectionState() == state)
                             loop.quit();
                     });
    limit.start(10000);
    loop.exec();
    return connectionUi->getCurrentConnectionState() == state;
}

void settle()
{
    // The runner's destructor and the daemon's last answers.
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_ConnectButtonToConnected(benchmark::State &state)
{
    g_daemon->clearRequests();
    for (auto _ : state) {
        emit connectionUi->connectButtonClicked();
        if (!waitForState(Vpn::Connected)) {
            state.SkipWithError("not connected");
            return;
        }
        state.PauseTiming();
        connectRequests = g_daemon->rawRequests();
        connectionUi->closeConnection();
        waitForState(Vpn::Disconnected);
        settle();
        g_daemon->clearRequests();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConnectButtonToConnected)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DisconnectToDisconnected(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        emit connectionUi->connectButtonClicked();
        if (!waitForState(Vpn::Connected)) {
            state.SkipWithError("not connected");
            return;
        }
        g_daemon->clearRequests();
        state.ResumeTiming();
        emit connectionUi->connectButtonClicked();
        if (!waitForState(Vpn::Disconnected)) {
            state.SkipWithError("not disconnected");
            return;
        }
        state.PauseTiming();
        disconnectRequests = g_daemon->rawRequests();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DisconnectToDisconnected)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareRoundTripsOfConnect(benchmark::State &state)
{
    runBareDaemonRoundTrips(state, connectRequests);
}
BENCHMARK(BM_BareRoundTripsOfConnect)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareRoundTripsOfDisconnect(benchmark::State &state)
{
    runBareDaemonRoundTrips(state, disconnectRequests);
}
BENCHMARK(BM_BareRoundTripsOfDisconnect)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    FakeTunnelDaemon daemon(dir.filePath(QStringLiteral("daemon.socket")));
    daemon.standardScript();
    FakePrivilegedService service(dir.filePath(QStringLiteral("service")));
    if (!daemon.start() || !service.start()) {
        std::fprintf(stderr, "fakes did not start\n");
        return 1;
    }
    g_daemon = &daemon;
    LocalSocketController::setSocketPathForTesting(daemon.socketPath());
    IpcClient::setServiceSocketPathForTesting(service.socketPath());
    registerConfigurators();

    SecureQSettings store(QStringLiteral("CorvaneBench"), QStringLiteral("connectroad"), nullptr,
                          true);
    store.clearSettings();
    QThread vpnThread;
    QSharedPointer<VpnConnection> vpn(new VpnConnection);
    vpn->moveToThread(&vpnThread);
    vpnThread.start();
    auto core = std::make_unique<CoreController>(vpn, &store, nullptr);
    root = core.get();
    connectionUi = root->findChild<ConnectionUiController *>();
    root->findChild<ConnectionController *>()->setServiceReadyProbeForTesting([] { return true; });

    const QString serverKey = runWg({ QStringLiteral("pubkey") },
                                    runWg({ QStringLiteral("genkey") }).toLatin1() + '\n');
    root->importConfigFromData(
            QStringLiteral("[Interface]\nPrivateKey = %1\nAddress = 10.8.1.2/32\n"
                           "DNS = 1.1.1.1\n\n[Peer]\nPublicKey = %2\n"
                           "Endpoint = 203.0.113.10:51820\nAllowedIPs = 0.0.0.0/0\n")
                    .arg(runWg({ QStringLiteral("genkey") }), serverKey));

    // The program logs every step to the console; it goes to /dev/null while
    // measuring, and the results to the real standard output.
    std::fflush(stdout);
    std::fflush(stderr);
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
    reporter.compare({ { "BM_ConnectButtonToConnected/iterations:20",
                         "BM_BareRoundTripsOfConnect/iterations:20" },
                       { "BM_DisconnectToDisconnected/iterations:20",
                         "BM_BareRoundTripsOfDisconnect/iterations:20" } });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    QMetaObject::invokeMethod(vpn.data(), "disconnectFromVpn", Qt::BlockingQueuedConnection);
    vpnThread.quit();
    vpnThread.wait();
    core.reset();
    return reporter.limitMissed() ? 1 : 0;
}
