// The connection object with the real runners, on a VPN thread of its own,
// against the fake privileged service and the fake tunnel daemon: each road
// of a connection attempt, the states the window receives on it and the calls
// the fakes received.
#include "core/secureqsettings.h"
#include "fakeprivilegedservice.h"
#include "faketunneldaemon.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "vpn/connectiontransitions.h"
#include "vpn/ipcclient.h"
#include "vpn/localsocketcontroller.h"
#include "vpn/vpnconnection.h"
#include "vpn/vpnprotocol.h"
#include "vpn/xrayprotocol.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

using corvane::DockerContainer;
using corvane::ErrorCode;

namespace {

using States = QList<int>;

// Numbers under which the fake service files its scripts: setProgramScript() takes them to say
// which program a behaviour belongs to. They are not the process numbers that callNames() takes.
constexpr int kOpenVpnProgram = 1;
constexpr int kTun2SocksProgram = 3;
// The attempt limit of these tests: long enough for a loaded machine to
// connect, short enough that a road which waits for it ends soon.
constexpr int kAttemptLimitMs = 4000;
// The long reply wait of these tests, which is also the one limit of an
// attempt's end (its stop and network clean-up).
constexpr int VpnConnectionEndLimitMs = 5000;

// tun2socks saying its stack is up, as the real one does.
FakeProgramScript stackUp()
{
    // Xray roads that are to reach Connected give this script to tun2socks; the line comes on
    // standard error, so the runner has to read that channel to see it.
    FakeProgramScript script;
    script.output.append(
            { 50, QProcess::StandardError, "[STACK] tun://tun2 <-> socks5://127.0.0.1:10808\n" });
    return script;
}

// The host is put into both the outer configuration and the client part. Roads vary it to tell two
// servers apart in the daemon's requests or to force a failing name lookup. The keys are dummies
// of 32 bytes, the length WireGuard uses.
QJsonObject wireGuard(const QString &host = QStringLiteral("192.0.2.10"))
{
    const QJsonObject client{ { "hostName", host },
                              { "port", 51820 },
                              { "client_ip", "10.8.1.2" },
                              { "client_priv_key", QString(QByteArray(32, 'p').toBase64()) },
                              { "server_pub_key", QString(QByteArray(32, 's').toBase64()) },
                              { "mtu", "1376" },
                              { "allowed_ips", QJsonArray{ "0.0.0.0/0", "::/0" } } };
    return { { "protocol", "wireguard" },
             { "hostName", host },
             { "dns1", "1.1.1.1" },
             { "dns2", "1.0.0.1" },
             { "wireguard_config_data", client } };
}

// The smallest profile that will do: the server is given as an address and so needs no lookup, and
// nothing in it refers to another file, which would have the profile refused.
QJsonObject openVpn()
{
    return { { "protocol", "openvpn" },
             { "hostName", "127.0.0.1" },
             { "dns1", "1.1.1.1" },
             { "dns2", "9.9.9.9" },
             { "openvpn_config_data",
               QJsonObject{ { "config", "client\ndev null\nremote 127.0.0.1 1194\n" } } } };
}

// The local SOCKS port 10808 is the one that the scripted tun2socks line names; keep the two alike
// when changing either.
QJsonObject xray()
{
    const QByteArray client = R"({"log":{"loglevel":"error"},
        "inbounds":[{"listen":"127.0.0.1","port":10808,"protocol":"socks","settings":{"udp":true}}],
        "outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":"203.0.113.7","port":443,
          "users":[{"id":"5f1b8c2e-1111-4222-8333-944455556666","encryption":"none"}]}]}}]})";
    return { { "protocol", "xray" },
             { "hostName", "203.0.113.7" },
             { "dns1", "1.1.1.1" },
             { "dns2", "9.9.9.9" },
             { "xray_config_data", QJsonObject{ { "config", QString::fromUtf8(client) } } } };
}

// Gives data rows readable names such as "Connecting -> Connected" from the enum's own keys.
QString stateName(int state)
{
    return QString::fromLatin1(QMetaEnum::fromType<Vpn::ConnectionState>().valueToKey(state));
}

// Appends a line to <CORVANE_TEST_FIGURES>/<test program>.txt under CTest.
void recordFigure(const QString &line)
{
    // The line always goes to the log. A missing variable or a directory that cannot be made just
    // skips the file, so that a measurement cannot fail a test.
    qInfo().noquote() << line;
    const QString dir = qEnvironmentVariable("CORVANE_TEST_FIGURES");
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return;
    QFile file(QDir(dir).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                                  QStringLiteral(".txt")));
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line.toUtf8() + '\n');
}

// OpenVPN's end of the management connection, played by the test.
struct ManagementPeer
{
    // The runner is the listening side and lives on the VPN thread, so this socket can connect
    // with a blocking wait on the test thread.
    QTcpSocket socket;

    bool connectTo(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(5000);
    }
    void say(const QByteArray &line)
    {
        // Adds the line end itself, so callers pass lines without one. The flush sends them off at
        // once instead of at the next turn of the event loop.
        socket.write(line + "\n");
        socket.flush();
    }
};

// Debian's libfaketime, or nothing.
QString fakeTimeLibrary()
{
    // Looks through the multiarch directories, for example /usr/lib/x86_64-linux-gnu, because the
    // library's place depends on the machine. An empty result makes the calling test fail with a
    // hint.
    const QStringList found = QDir(QStringLiteral("/usr/lib"))
                                      .entryList({ QStringLiteral("*-linux-gnu*") }, QDir::Dirs);
    for (const QString &dir : found) {
        const QString candidate = QStringLiteral("/usr/lib/%1/faketime/libfaketime.so.1").arg(dir);
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

// Set in the child process of endsIgnoreWallClockStep: whether it steps its
// wall clock, and the file it writes the measured end to.
constexpr char kWallClockStepVariable[] = "CORVANE_TEST_WALL_CLOCK_STEP";
constexpr char kWallClockResultVariable[] = "CORVANE_TEST_WALL_CLOCK_RESULT";

} // namespace

// Drives a real VpnConnection on its own thread from the test thread. Orders go over as posted
// calls, and states and errors come back as queued signals to m_context, so the recorded lists
// belong to the test thread and need no lock. A road scripts the fakes, starts an attempt,
// interferes at a known call and then compares states, last error and recorded calls. The recorded
// states advance when the test thread's event loop runs.
class TestConnectionScenarios : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void transitions_data();
    void transitions();

    void roads_data();
    void roads();

    void quitWithServiceGoneOrHung_data();
    void quitWithServiceGoneOrHung();

    void endsIgnoreWallClockStep_data();
    void endsIgnoreWallClockStep();

private:
    bool startService();
    void startVpnThread();
    void stopVpnThread();
    void connectTo(const QJsonObject &configuration, DockerContainer container);
    void disconnect();
    void shutdown();
    // The management port the runner gave OpenVPN, once it started program 1.
    quint16 managementPort();
    bool waitForServiceCall(const QString &slot, int process = -1);
    QStringList serviceCalls(int process = 0) const;
    // Plays OpenVPN up to CONNECTED.
    bool openVpnConnects(ManagementPeer &peer);
    // Greets as OpenVPN does and proves to be the OpenVPN the runner started:
    // the profile's one-time secret out of the echo history it asks for.
    bool openVpnProves(ManagementPeer &peer);
    // One road of endsIgnoreWallClockStep inside the child process; returns
    // how long its end took, or -1.
    qint64 endAcrossWallClockStep(const QString &road, bool step);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureAppSettingsRepository> m_repo;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<FakePrivilegedService> m_service;
    std::unique_ptr<FakeTunnelDaemon> m_daemon;
    std::unique_ptr<QThread> m_thread;
    // A raw pointer because the object lives on the VPN thread and must be deleted there;
    // stopVpnThread() does that and sets it back to null.
    VpnConnection *m_connection = nullptr;
    // Receiver of the connection's signals. It stays on the test thread, which makes Qt queue them
    // over, and destroying it ends the delivery.
    std::unique_ptr<QObject> m_context;
    // Every state the connection announced, in order; the same list that a window connected to the
    // signal would see.
    States m_states;
    QList<ErrorCode> m_errors;
    // Counts test runs so that each row of a data-driven test gets a settings store of its own, as
    // the function name alone is the same for all rows.
    int m_run = 0;
    // Filled in by managementPort() from the arguments of the started process and read by
    // openVpnProves(), so the two must be called in that order.
    QString m_profilePath;
};

void TestConnectionScenarios::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // States and containers cross threads inside queued calls, and Qt can copy them there only if
    // their types are known to the meta-type system.
    qRegisterMetaType<Vpn::ConnectionState>();
    qRegisterMetaType<corvane::DockerContainer>("corvane::ContainerEnumNS::DockerContainer");
}

void TestConnectionScenarios::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Both sockets lie in a directory that is new for each row, so nothing left by an earlier row
    // can answer. Neither fake runs yet; a row starts what it needs.
    IpcClient::setServiceSocketPathForTesting(m_dir->filePath("svc"));
    IpcClient::setWaitsForTesting(1000, 3000, VpnConnectionEndLimitMs);
    LocalSocketController::setSocketPathForTesting(m_dir->filePath("daemon"));
    LocalSocketController::setRetryIntervalForTesting(100);
    // Tests that play a silent partner wait this limit out, so it directly sets how long they run.
    VpnProtocol::setAttemptTimeoutForTesting(kAttemptLimitMs);
    XrayProtocol::setBusyRetryDelayForTesting(10);
    m_settings = std::make_unique<SecureQSettings>(
            "ConnectionScenarioTests",
            QString::fromLatin1(QTest::currentTestFunction()) + QString::number(++m_run));
    // The store may carry values under the same name from an earlier run of the program; every row
    // has to begin with none.
    m_settings->clearSettings();
    m_repo = std::make_unique<SecureAppSettingsRepository>(m_settings.get());
    m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
    // Off by default, so that most roads see no arming call; the road about arming turns it on for
    // itself.
    m_repo->setValue("Conf/killSwitchEnabled", false);
    m_states.clear();
    m_errors.clear();
}

// The VPN thread goes first, because the connection on it uses the repositories, the service and
// the daemon. The static overrides follow, once nobody is left to read them.
void TestConnectionScenarios::cleanup()
{
    stopVpnThread();
    m_daemon.reset();
    m_service.reset();
    m_servers.reset();
    m_repo.reset();
    m_settings.reset();
    IpcClient::setServiceSocketPathForTesting({});
    IpcClient::setWaitsForTesting(-1, -1, -1);
    LocalSocketController::setSocketPathForTesting({});
    LocalSocketController::setRetryIntervalForTesting(-1);
    VpnProtocol::setAttemptTimeoutForTesting(-1);
    XrayProtocol::setBusyRetryDelayForTesting(-1);
    m_dir.reset();
}

bool TestConnectionScenarios::startService()
{
    // Must be the same path that init() gave the client; otherwise the connection would find no
    // service.
    m_service = std::make_unique<FakePrivilegedService>(m_dir->filePath("svc"));
    if (!m_service->start()) {
        qWarning("fake service: %s", qPrintable(m_service->errorString()));
        return false;
    }
    return true;
}

void TestConnectionScenarios::startVpnThread()
{
    m_thread = std::make_unique<QThread>();
    m_context = std::make_unique<QObject>();
    // Made without a parent, since Qt refuses to move an object that has one to another thread.
    m_connection = new VpnConnection;
    m_connection->setRepositories(m_servers.get(), m_repo.get());
    m_connection->moveToThread(m_thread.get());
    // The receiver belongs to the test thread, so the lambda runs there and not on the sender's
    // thread. The test sees a new state only while it spins its event loop, as the QTRY and qWait
    // calls do.
    connect(m_connection, &VpnConnection::connectionStateChanged, m_context.get(),
            [this](Vpn::ConnectionState state) { m_states << state; });
    connect(m_connection, &VpnConnection::vpnProtocolError, m_context.get(),
            [this](ErrorCode error) { m_errors << error; });
    // Started last: repositories and signal connections are in place before the VPN thread handles
    // its first order.
    m_thread->start();
}

void TestConnectionScenarios::stopVpnThread()
{
    // Some rows never start a thread, for example the parent side of endsIgnoreWallClockStep.
    if (!m_thread)
        return;
    // The runners' destructors wait on the service: short waits from here on.
    IpcClient::setWaitsForTesting(200, 200, 200);
    // Deleted once no wait of the VPN thread is on its stack: the end of a
    // row may find it inside one of its own waits.
    auto deleted = std::make_shared<std::atomic<bool>>(false);
    // Returns as soon as the posted function has run, which may be inside a wait of the VPN
    // thread. The deletion itself is put off by whenNoWait(), hence the separate flag; it is
    // shared so that it outlives this function if the wait below gives up.
    QMetaObject::invokeMethod(
            m_connection,
            [c = m_connection, deleted] {
                IpcClient::whenNoWait(c, [c, deleted] {
                    delete c;
                    *deleted = true;
                });
            },
            Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(*deleted, 60000);
    m_connection = nullptr;
    // Ended after the deletion has been confirmed, because the deferred deletion needs the
    // thread's event loop to run.
    m_thread->quit();
    m_thread->wait();
    m_thread.reset();
    m_context.reset();
}

// Posts the order and returns at once. As the call is queued it can also be picked up while the
// VPN thread sits in a wait that runs its event loop, and the retry and switch roads depend on
// that.
void TestConnectionScenarios::connectTo(const QJsonObject &configuration, DockerContainer container)
{
    QMetaObject::invokeMethod(
            m_connection,
            [c = m_connection, container, configuration] {
                c->connectToVpn("server-1", container, configuration);
            },
            Qt::QueuedConnection);
}

// The name hides QObject::disconnect inside this class; the calls without arguments in the roads
// end the VPN connection and do not touch signal connections.
void TestConnectionScenarios::disconnect()
{
    QMetaObject::invokeMethod(m_connection, "disconnectFromVpn", Qt::QueuedConnection);
}

// Blocks until the connection's own shutdown has returned. The test's event loop stands still
// meanwhile, so states announced during it reach m_states afterwards.
void TestConnectionScenarios::shutdown()
{
    QMetaObject::invokeMethod(m_connection, "shutdown", Qt::BlockingQueuedConnection);
}

// Looks at all calls recorded since the last clearCalls(), so one that came earlier satisfies it
// at once. A negative process matches calls to the service and to any process; the search gives up
// after 10 seconds.
bool TestConnectionScenarios::waitForServiceCall(const QString &slot, int process)
{
    return QTest::qWaitFor(
            [&] {
                for (const FakeCall &call : m_service->calls())
                    if (call.slot == slot && (process < 0 || call.process == process))
                        return true;
                return false;
            },
            10000);
}

// Process 0 is the service itself, for instance createPrivilegedProcess; higher numbers are the
// processes it made, whose calls are start, setArguments, terminate and the like.
QStringList TestConnectionScenarios::serviceCalls(int process) const
{
    return m_service->callNames(process);
}

quint16 TestConnectionScenarios::managementPort()
{
    // The arguments of the newest OpenVPN process, once it was started; 0
    // when none was (the caller's check fails on it).
    quint16 port = 0;
    (void)QTest::qWaitFor(
            [&] {
                int process = 0;
                QStringList arguments;
                // Runs through the whole list without stopping, so the last setArguments wins:
                // after a reconnect the newer process is meant.
                for (const FakeCall &call : m_service->calls()) {
                    if (call.process != 0 && call.slot == QLatin1String("setArguments")) {
                        process = call.process;
                        arguments = call.args.value(0).toStringList();
                    }
                }
                // Arguments alone are not enough: the caller is about to play the program, so the
                // runner must have started it first.
                if (!m_service->callNames(process).contains(QLatin1String("start")))
                    return false;
                const qsizetype at = arguments.indexOf(QStringLiteral("--management"));
                port = at >= 0 ? quint16(arguments.value(at + 2).toUInt()) : 0;
                const qsizetype config = arguments.indexOf(QStringLiteral("--config"));
                m_profilePath = config >= 0 ? arguments.value(config + 1) : QString();
                return port != 0;
            },
            10000);
    return port;
}

// Three steps in fixed order: find the port, prove to be the started program, and then report the
// connection. The runner wants the proof before it trusts the peer's state lines.
bool TestConnectionScenarios::openVpnConnects(ManagementPeer &peer)
{
    const quint16 port = managementPort();
    if (port == 0 || !peer.connectTo(port) || !openVpnProves(peer))
        return false;
    peer.say(">STATE:1700000000,CONNECTED,SUCCESS,10.8.0.2,127.0.0.1");
    // Satisfied by any Connected in the list, even one from before a reconnect; a road that
    // expects a second one has to count them.
    return QTest::qWaitFor([&] { return m_states.contains(Vpn::Connected); }, 10000);
}

bool TestConnectionScenarios::openVpnProves(ManagementPeer &peer)
{
    QByteArray secret;
    QFile profile(m_profilePath);
    if (!profile.open(QIODevice::ReadOnly))
        return false;
    // If the profile held several echo lines, the last would be taken; mid(5) cuts off "echo "
    // with its blank. A profile without such a line makes the proof fail early.
    for (const QByteArray &line : profile.readAll().split('\n'))
        if (line.startsWith("echo "))
            secret = line.mid(5).trimmed();
    if (secret.isEmpty())
        return false;
    QByteArray asked;
    peer.say(">INFO:OpenVPN Management Interface Version 5");
    if (!QTest::qWaitFor(
                [&] {
                    // Collected piece by piece, because the request may arrive split over several
                    // reads; the line end is part of the match so that a half-received command
                    // does not pass.
                    asked += peer.socket.readAll();
                    return asked.contains("echo all\n");
                },
                10000))
        return false;
    // One history entry, time and text separated by a comma, and then END, which closes a
    // multi-line reply on the management interface. say() adds the last line end.
    peer.say("1700000000," + secret + "\r\nEND");
    return true;
}

void TestConnectionScenarios::transitions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("allowed");
    using namespace Vpn;
    // A plain table keeps the enum type, so a wrong state will not compile; the rows are turned
    // into integers further down. Repeating a state is allowed for Disconnected but not for
    // Connecting, Connected or Error.
    const struct
    {
        ConnectionState from;
        ConnectionState to;
        bool allowed;
    } rows[] = {
        { Disconnected, Connecting, true },
        { Disconnected, Preparing, true },
        { Disconnected, Disconnected, true },
        { Disconnected, Connected, false },
        { Preparing, Connecting, true },
        { Preparing, Connected, false },
        { Connecting, Connected, true },
        { Connecting, Error, true },
        { Connecting, Disconnecting, true },
        { Connecting, Connecting, false },
        { Connecting, Preparing, false },
        { Connected, Reconnecting, true },
        { Connected, Connected, false },
        { Connected, Disconnected, true },
        { Disconnecting, Disconnected, true },
        { Disconnecting, Connected, false },
        { Disconnecting, Reconnecting, false },
        { Disconnecting, Connecting, true },
        { Reconnecting, Connected, true },
        { Reconnecting, Connecting, true },
        { Error, Disconnected, true },
        { Error, Connecting, true },
        { Error, Connected, false },
        { Error, Error, false },
        { Error, Reconnecting, false },
        { Unknown, Connected, false },
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(stateName(row.from) + " -> " + stateName(row.to)))
                << int(row.from) << int(row.to) << row.allowed;
}

// Checks the rule by itself, without thread or service. The roads below lean on it: their expected
// lists lack the repeated states that this table refuses.
void TestConnectionScenarios::transitions()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, allowed);
    QCOMPARE(ConnectionTransitions::allowed(Vpn::ConnectionState(from), Vpn::ConnectionState(to)),
             allowed);
}

// One road per row: `road` names what the test does (the switch below), the
// window must receive exactly `states`, and the connection's last error is
// `error` at the end.
void TestConnectionScenarios::roads_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<States>("states");
    QTest::addColumn<int>("error");
    using namespace Vpn;
    // Holds both for roads that end connected and for a last error that was cleared by a
    // successful retry.
    const int none = int(ErrorCode::NoError);
    // After a Disconnect no runner is left, which reads as InternalError.
    const int released = int(ErrorCode::InternalError);

    QTest::newRow("WireGuard, daemon comes up after the click")
            << "wg daemon late" << States{ Connecting, Connected } << none;
    QTest::newRow("WireGuard, no daemon") << "wg no daemon" << States{ Connecting, Error }
                                          << int(ErrorCode::TunnelDaemonNotAnswering);
    QTest::newRow("WireGuard, daemon never answers")
            << "wg daemon silent" << States{ Connecting, Error }
            << int(ErrorCode::TunnelDaemonNotAnswering);
    QTest::newRow("WireGuard, backend failure")
            << "wg backend failure" << States{ Connecting, Error }
            << int(ErrorCode::TunnelDaemonBackendFailure);
    QTest::newRow("WireGuard, retry after a failure")
            << "wg retry" << States{ Connecting, Error, Connecting, Connected } << none;
    // Connecting appears once although two attempts are made: the second follows while the state
    // is still Connecting, and repeating that state is not an allowed transition.
    QTest::newRow("WireGuard, switch while connecting")
            << "wg switch" << States{ Connecting, Connected } << none;
    QTest::newRow("WireGuard, name that does not resolve")
            << "wg unresolved" << States{ Connecting, Error }
            << int(ErrorCode::HostNameNotResolved);
    QTest::newRow("WireGuard, Disconnect while the daemon is silent")
            << "wg disconnect" << States{ Connecting, Disconnecting, Disconnected } << released;
    QTest::newRow("WireGuard, service killed while connected")
            << "wg service killed" << States{ Connecting, Connected } << none;

    QTest::newRow("OpenVPN, Disconnect while preparing")
            << "ovpn disconnect in prepare" << States{ Connecting, Disconnecting, Disconnected }
            << released;
    QTest::newRow("OpenVPN, Disconnect while the kill switch is asked")
            << "ovpn disconnect in exception" << States{ Connecting, Disconnecting, Disconnected }
            << released;
    QTest::newRow("OpenVPN, Disconnect while the process is made")
            << "ovpn disconnect in process" << States{ Connecting, Disconnecting, Disconnected }
            << released;
    QTest::newRow("OpenVPN, process fails to start")
            << "ovpn fails to start" << States{ Connecting, Error }
            << int(ErrorCode::VpnProgramStartFailed);
    QTest::newRow("OpenVPN, kill switch refuses the server")
            << "ovpn exception refused" << States{ Connecting, Error }
            << int(ErrorCode::CorvaneServiceConnectionFailed);
    QTest::newRow("OpenVPN, FATAL line")
            << "ovpn fatal" << States{ Connecting, Error } << int(ErrorCode::OpenVpnUnknownError);
    QTest::newRow("OpenVPN, stored profile naming a file")
            << "ovpn names a file" << States{ Connecting, Error }
            << int(ErrorCode::OpenVpnProfileImportAgain);
    QTest::newRow("OpenVPN, never connects") << "ovpn silent" << States{ Connecting, Error }
                                             << int(ErrorCode::ConnectionTimeoutError);
    QTest::newRow("OpenVPN, service killed while connecting")
            << "ovpn killed connecting" << States{ Connecting, Error }
            << int(ErrorCode::CorvaneServiceStopped);
    QTest::newRow("OpenVPN, service killed while connected")
            << "ovpn killed connected" << States{ Connecting, Connected, Error }
            << int(ErrorCode::CorvaneServiceStopped);
    // The change of network replaces the attempt: Reconnecting is told first, then the full way of
    // a new attempt from Connecting to Connected.
    QTest::newRow("OpenVPN, reconnect on a network change")
            << "ovpn reconnect"
            << States{ Connecting, Connected, Reconnecting, Connecting, Connected } << none;
    QTest::newRow("OpenVPN, quit while connected")
            << "ovpn quit connected" << States{ Connecting, Connected, Disconnecting, Disconnected }
            << released;

    QTest::newRow("Xray, engine does not start")
            << "xray engine fails" << States{ Connecting, Error }
            << int(ErrorCode::XrayExecutableCrashed);
    QTest::newRow("Xray, Disconnect while the engine starts")
            << "xray disconnect in engine" << States{ Connecting, Disconnecting, Disconnected }
            << released;
    QTest::newRow("Xray, service killed while connected")
            << "xray killed connected" << States{ Connecting, Connected, Error }
            << int(ErrorCode::CorvaneServiceStopped);
    QTest::newRow("Xray, quit while the engine starts")
            << "xray quit in engine" << States{ Connecting, Disconnecting, Disconnected }
            << released;

    // A runner outlives its own waits; a replaced attempt's teardown never
    // reaches the new one.
    QTest::newRow("Xray, retry while the failed attempt's clean-up waits")
            << "xray retry in clean-up" << States{ Connecting, Error, Connecting, Connected }
            << none;
    QTest::newRow("OpenVPN, retry while a FATAL line's clean-up waits")
            << "ovpn retry in clean-up" << States{ Connecting, Error, Connecting, Connected }
            << none;
    QTest::newRow("WireGuard, retry while the failed attempt's clean-up waits")
            << "wg retry in clean-up" << States{ Connecting, Error, Connecting, Connected } << none;
    // Connected is missing from the list on purpose: the flush comes before the state is told, so
    // a Disconnect during it means that the window never hears of a connection.
    QTest::newRow("WireGuard, Disconnect while the connected DNS flush waits")
            << "wg disconnect in flush" << States{ Connecting, Disconnecting, Disconnected }
            << released;
    QTest::newRow("OpenVPN, Disconnect while the kill switch is armed from a pushed address")
            << "ovpn disconnect in arming" << States{ Connecting, Disconnecting, Disconnected }
            << released;
    QTest::newRow("Xray, Disconnect while tun2socks is made")
            << "xray disconnect in process" << States{ Connecting, Disconnecting, Disconnected }
            << released;
    QTest::newRow("Xray, Disconnect while tun2socks's output is read")
            << "xray disconnect in output" << States{ Connecting, Disconnecting, Disconnected }
            << released;
    QTest::newRow("Xray, Disconnect while the routing is set up")
            << "xray disconnect in routing" << States{ Connecting, Disconnecting, Disconnected }
            << released;

    // The service dies with a call pending: told as a stopped service.
    const int stopped = int(ErrorCode::CorvaneServiceStopped);
    // In these rows the last word of the road is the service call at which the service dies. The
    // test cuts it out of the text, so it must match the call's name exactly.
    QTest::newRow("OpenVPN, service dies while preparing")
            << "ovpn dies in getTapList" << States{ Connecting, Error } << stopped;
    QTest::newRow("OpenVPN, service dies while the kill switch is asked")
            << "ovpn dies in addKillSwitchAllowedRange" << States{ Connecting, Error } << stopped;
    QTest::newRow("OpenVPN, service dies while the process is made")
            << "ovpn dies in createPrivilegedProcess" << States{ Connecting, Error } << stopped;
    QTest::newRow("Xray, service dies while the engine starts")
            << "xray dies in xrayStartOwned" << States{ Connecting, Error } << stopped;
    QTest::newRow("Xray, service dies while tun2socks is made")
            << "xray dies in createPrivilegedProcess" << States{ Connecting, Error } << stopped;
    QTest::newRow("Xray, service dies while the routing is set up")
            << "xray dies in createTun" << States{ Connecting, Error } << stopped;

    // Hung service: told first, and within one limit.
    QTest::newRow("Xray, service hangs at the engine start")
            << "xray hung engine" << States{ Connecting, Error }
            << int(ErrorCode::ServiceNotAnswering);
    QTest::newRow("Xray, tun2socks's process does not answer")
            << "xray process silent" << States{ Connecting, Error }
            << int(ErrorCode::TunnelProcessNotAnswering);
    QTest::newRow("Xray, failure told before a hung clean-up")
            << "xray error before hung clean-up" << States{ Connecting, Error }
            << int(ErrorCode::XrayExecutableCrashed);
    // The expected states are the same as with a healthy service: a stop that gets no answers
    // still has to end in Disconnected and not in Error.
    QTest::newRow("Xray, Disconnect with a hung service")
            << "xray disconnect hung"
            << States{ Connecting, Connected, Disconnecting, Disconnected } << released;
    QTest::newRow("OpenVPN, Disconnect with a hung service")
            << "ovpn disconnect hung"
            << States{ Connecting, Connected, Disconnecting, Disconnected } << released;

    // Told right.
    QTest::newRow("OpenVPN, exits before Connected")
            << "ovpn exits" << States{ Connecting, Error } << int(ErrorCode::OpenVpnStopped);
    QTest::newRow("OpenVPN, leaves while connected")
            << "ovpn leaves connected" << States{ Connecting, Connected, Error }
            << int(ErrorCode::OpenVpnStopped);
    QTest::newRow("OpenVPN, its own RECONNECTING is bounded")
            << "ovpn own reconnecting" << States{ Connecting, Connected, Reconnecting, Error }
            << int(ErrorCode::ConnectionTimeoutError);
    QTest::newRow("WireGuard, daemon ends the attempt before Connected")
            << "wg daemon disconnected" << States{ Connecting, Error }
            << int(ErrorCode::TunnelDaemonEndedConnection);
    QTest::newRow("WireGuard, daemon closes before Connected")
            << "wg daemon closes" << States{ Connecting, Error }
            << int(ErrorCode::TunnelDaemonEndedConnection);
}

// Runs one road chosen by its text, then checks states, last error and error message for all roads
// in the same way. The service and the VPN thread are up before the branch; the branch scripts the
// fakes and calls settle() when its last step is done.
void TestConnectionScenarios::roads()
{
    QFETCH(QString, road);
    QFETCH(States, states);
    QFETCH(int, error);

    // With `standard` false the daemon accepts a connection but has no replies, which makes it
    // silent; without calling this at all there is no daemon to connect to.
    const auto wgDaemon = [this](bool standard) {
        m_daemon = std::make_unique<FakeTunnelDaemon>(m_dir->filePath("daemon"));
        if (standard)
            m_daemon->standardScript();
        return m_daemon->start();
    };
    // The end state of the row: nothing more arrives after it.
    // OpenVPN peers that must outlive the row's checks.
    std::vector<std::unique_ptr<ManagementPeer>> livePeers;
    // Waits for as many states as the row expects, lets the VPN thread work off what was posted
    // before, and leaves 300 ms for a surplus state to show. A timeout in here leaves just the
    // lambda; the comparison of the whole list at the end then fails the row.
    const auto settle = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(m_states.size() >= states.size(), 20000);
        QMetaObject::invokeMethod(
                m_connection, [] {}, Qt::BlockingQueuedConnection);
        QTest::qWait(300);
    };

    QVERIFY(startService());
    startVpnThread();

    if (road == "wg daemon late") {
        // The daemon comes up while the controller is still trying.
        connectTo(wireGuard(), DockerContainer::WireGuard);
        // Exactly Connecting and nothing more. The following 250 ms span more than two of the
        // controller's 100 ms retries, so it has really tried without success before the daemon
        // appears.
        QTRY_COMPARE(m_states, States{ Vpn::Connecting });
        QTest::qWait(250);
        QVERIFY(wgDaemon(true));
        settle();
        QVERIFY(m_daemon->count("activate") == 1);
    } else if (road == "wg no daemon") {
        connectTo(wireGuard(), DockerContainer::WireGuard);
        settle();
    } else if (road == "wg daemon silent") {
        QVERIFY(wgDaemon(false));
        connectTo(wireGuard(), DockerContainer::WireGuard);
        settle();
        // The controller must not send its configuration before the daemon has answered it, so a
        // mute daemon sees no activation.
        QCOMPARE(m_daemon->count("activate"), 0);
    } else if (road == "wg backend failure") {
        QVERIFY(wgDaemon(true));
        // Set after the standard script, so it replaces the answer to the activation and leaves
        // the other replies as they were.
        m_daemon->setReplies("activate",
                             { R"({"type":"backendFailure","errorCode":1})"
                               "\n" });
        connectTo(wireGuard(), DockerContainer::WireGuard);
        settle();
        // Even a failed activation is taken back, and once only. Polled, because the request may
        // arrive after the window was told.
        QTRY_COMPARE(m_daemon->count("deactivate"), 1);
    } else if (road == "wg retry") {
        QVERIFY(wgDaemon(true));
        // The index counts activations from zero: the first fails, each later one connects, so the
        // same daemon serves both attempts.
        m_daemon->setResponder("activate", [](const QJsonObject &, int index) {
            if (index == 0)
                return QList<QByteArray>{ R"({"type":"backendFailure","errorCode":1})"
                                          "\n" };
            return QList<QByteArray>{ FakeTunnelDaemon::line(
                    { { "type", "connected" }, { "pubkey", "server" } }) };
        });
        connectTo(wireGuard(), DockerContainer::WireGuard);
        QTRY_VERIFY(m_states.contains(Vpn::Error));
        connectTo(wireGuard(), DockerContainer::WireGuard);
        settle();
    } else if (road == "wg switch") {
        QVERIFY(wgDaemon(true));
        // The first server never answers; the second does.
        m_daemon->setResponder("activate", [](const QJsonObject &request, int) {
            if (request.value("serverIpv4AddrIn").toString() == QLatin1String("192.0.2.10"))
                return QList<QByteArray>{};
            return QList<QByteArray>{ FakeTunnelDaemon::line(
                    { { "type", "connected" }, { "pubkey", "server" } }) };
        });
        connectTo(wireGuard(), DockerContainer::WireGuard);
        // Waits until the first activation has arrived, so that the switch really strikes a
        // running attempt and not one that has yet to begin.
        QVERIFY(m_daemon->waitForRequests("activate", 1, 10000));
        connectTo(wireGuard("198.51.100.20"), DockerContainer::WireGuard);
        settle();
        QStringList servers;
        for (const QJsonObject &request : m_daemon->requests())
            if (request.value("type") == QLatin1String("activate"))
                servers << request.value("serverIpv4AddrIn").toString();
        // One activation per server, in the order of the clicks: the replaced attempt must not be
        // sent again.
        QCOMPARE(servers, QStringList({ "192.0.2.10", "198.51.100.20" }));
    } else if (road == "wg unresolved") {
        // The top-level name .invalid is reserved for names that do not exist, so the lookup fails
        // on any network.
        connectTo(wireGuard("unknown-host.invalid"), DockerContainer::WireGuard);
        settle();
    } else if (road == "wg disconnect") {
        QVERIFY(wgDaemon(false));
        connectTo(wireGuard(), DockerContainer::WireGuard);
        QTRY_COMPARE(m_states, States{ Vpn::Connecting });
        disconnect();
        settle();
        QCOMPARE(m_daemon->count("activate"), 0);
    } else if (road == "wg service killed") {
        // The tunnel is the daemon's: the service's end changes nothing.
        QVERIFY(wgDaemon(true));
        connectTo(wireGuard(), DockerContainer::WireGuard);
        QTRY_VERIFY(m_states.contains(Vpn::Connected));
        // Both expected states are already there, so settle() would look for just 300 ms; the
        // extra 1.5 seconds give a mistaken reaction time to appear.
        m_service->stop();
        QTest::qWait(1500);
        settle();
    } else if (road == "ovpn disconnect in prepare") {
        // The 800 ms hold the runner inside the call, so that the Disconnect is sure to arrive
        // while it waits there.
        m_service->setReplyDelay("getTapList", 800);
        connectTo(openVpn(), DockerContainer::OpenVpn);
        QVERIFY(waitForServiceCall("getTapList"));
        disconnect();
        settle();
        // The runner comes back from its wait into an attempt that was cancelled. It must not go
        // on to the next steps, while the clean-up still runs as far as the kill switch.
        QVERIFY(!serviceCalls().contains("createPrivilegedProcess"));
        QVERIFY(!serviceCalls().contains("addKillSwitchAllowedRange"));
        QVERIFY(serviceCalls().contains("disableKillSwitch"));
    } else if (road == "ovpn disconnect in exception") {
        m_service->setReplyDelay("addKillSwitchAllowedRange", 800);
        connectTo(openVpn(), DockerContainer::OpenVpn);
        QVERIFY(waitForServiceCall("addKillSwitchAllowedRange"));
        disconnect();
        settle();
        QVERIFY(!serviceCalls().contains("createPrivilegedProcess"));
    } else if (road == "ovpn disconnect in process") {
        constexpr int processReplyMs = 800;
        m_service->setReplyDelay("createPrivilegedProcess", processReplyMs);
        // An empty script is a program that starts, prints nothing and stays up; what OpenVPN says
        // comes from ManagementPeer instead.
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        QVERIFY(waitForServiceCall("createPrivilegedProcess"));
        disconnect();
        settle();
        // Past the held reply: a runner that went on after the Disconnect
        // would start the process only once the reply is in.
        QTest::qWait(processReplyMs + 700);
        // The 1 is a process number, the first process the service made, and not the program
        // number of OpenVPN, though both happen to be the same.
        QVERIFY(!m_service->callNames(1).contains("start"));
    } else if (road == "ovpn fails to start") {
        FakeProgramScript fails;
        fails.failToStart = true;
        m_service->setProgramScript(kOpenVpnProgram, fails);
        connectTo(openVpn(), DockerContainer::OpenVpn);
        settle();
    } else if (road == "ovpn exception refused") {
        // A refusal, not a missing answer: without the exception for the server a kill switch
        // would block the connection, so no process may be made.
        m_service->setReply("addKillSwitchAllowedRange", false);
        connectTo(openVpn(), DockerContainer::OpenVpn);
        settle();
        QVERIFY(!serviceCalls().contains("createPrivilegedProcess"));
    } else if (road == "ovpn fatal") {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        ManagementPeer peer;
        QVERIFY(peer.connectTo(managementPort()));
        QVERIFY(openVpnProves(peer));
        // The field after the time holds the line's flags, and F marks a fatal message; that flag
        // ends the attempt although the process is still running.
        peer.say(">LOG:1700000000,F,FATAL: Cannot open TUN/TAP dev");
        settle();
        QCOMPARE(m_errors.value(0), ErrorCode::OpenVpnUnknownError);
        // OpenVPN's own words reach the message beside the code.
        QVERIFY(m_connection->lastErrorDetail().contains("Cannot open TUN/TAP dev"));
    } else if (road == "ovpn names a file") {
        // Stored before the import read the files a profile names: refused
        // before the service hears of the server or starts OpenVPN, and the
        // message names the line to mend.
        QJsonObject configuration = openVpn();
        // The line number counts every line of the text, comments and the connection block
        // included: client 1, comment 2, dev 3, remote 4, block 5 to 7, auth-user-pass 8. The ca
        // line would be refused too, but the first one is reported.
        configuration["openvpn_config_data"] = QJsonObject{
            { "config",
              "client\n# provider login\ndev null\nremote 127.0.0.1 1194\n"
              "<connection>\nremote 127.0.0.2 1194\n</connection>\n"
              "auth-user-pass /srv/drop/provider-login.txt\nca /etc/ssl/certs/ca.pem\n" }
        };
        connectTo(configuration, DockerContainer::OpenVpn);
        settle();
        QCOMPARE(m_connection->lastErrorDetail(), QString("directive auth-user-pass, line 8"));
        QVERIFY(!serviceCalls().contains("addKillSwitchAllowedRange"));
        QVERIFY(!serviceCalls().contains("createPrivilegedProcess"));
    } else if (road == "ovpn silent") {
        // Nobody connects to the management port here, so the attempt's own limit of 4 seconds is
        // what ends this road.
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        settle();
        QVERIFY(serviceCalls().contains("disableKillSwitch"));
    } else if (road == "ovpn killed connecting") {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        // Called for its wait: it returns a port once the process was started, so the service dies
        // during the connecting and not before it.
        QVERIFY(managementPort() != 0);
        QElapsedTimer clock;
        clock.start();
        m_service->stop();
        settle();
        // The figure contains the 300 ms that settle() waits at the end, so the notice itself came
        // earlier than the number says.
        recordFigure(QStringLiteral("dead service noticed (OpenVPN, connecting): %1 ms")
                             .arg(clock.elapsed()));
    } else if (road == "ovpn killed connected") {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        ManagementPeer peer;
        QVERIFY(openVpnConnects(peer));
        QElapsedTimer clock;
        clock.start();
        m_service->stop();
        settle();
        recordFigure(QStringLiteral("dead service noticed (OpenVPN, connected): %1 ms")
                             .arg(clock.elapsed()));
    } else if (road == "ovpn reconnect") {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        // Owned by the outer list, because a peer that goes out of scope closes its socket, which
        // the runner takes for OpenVPN leaving.
        ManagementPeer &first = *livePeers.emplace_back(std::make_unique<ManagementPeer>());
        QVERIFY(openVpnConnects(first));
        // Needed for the second openVpnConnects(): with the old calls still recorded,
        // managementPort() could return the port of the first process before the new one exists.
        m_service->clearCalls();
        m_service->emitNetworkChanged();
        QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(Vpn::Reconnecting), 10000);
        ManagementPeer &second = *livePeers.emplace_back(std::make_unique<ManagementPeer>());
        QVERIFY(openVpnConnects(second));
        // The first Connected already satisfies the check inside openVpnConnects(), so the second
        // has to be waited for by counting.
        QTRY_COMPARE_WITH_TIMEOUT(m_states.count(Vpn::Connected), 2, 10000);
        settle();
    } else if (road == "ovpn quit connected") {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        ManagementPeer peer;
        QVERIFY(openVpnConnects(peer));
        // Connecting makes a DNS flush of its own; cleared here, the calls checked below can only
        // come from the shutdown.
        m_service->clearCalls();
        shutdown();
        settle();
        QVERIFY(serviceCalls().contains("flushDns"));
        QVERIFY(serviceCalls().contains("clearSavedRoutes"));
        QVERIFY(serviceCalls().contains("disableKillSwitch"));
    } else if (road == "xray engine fails") {
        // The reply is the engine's token, and 0 means that there is none. The runner must stop
        // there and not go on to make tun2socks.
        m_service->setReply("xrayStartOwned", 0);
        connectTo(xray(), DockerContainer::Xray);
        settle();
        QVERIFY(!serviceCalls().contains("createPrivilegedProcess"));
    } else if (road == "xray disconnect in engine") {
        m_service->setReplyDelay("xrayStartOwned", 800);
        connectTo(xray(), DockerContainer::Xray);
        QVERIFY(waitForServiceCall("xrayStartOwned"));
        disconnect();
        settle();
        // The delayed reply still starts an engine after the Disconnect. Its token has to fall
        // back to 0, or an engine that belongs to no attempt would keep running.
        QTRY_COMPARE(m_service->currentXrayToken(), qint64(0));
        QVERIFY(!serviceCalls().contains("createPrivilegedProcess"));
    } else if (road == "xray killed connected") {
        FakeProgramScript tun2socks;
        tun2socks.output.append({ 50, QProcess::StandardError,
                                  "[STACK] tun://tun2 <-> socks5://127.0.0.1:10808\n" });
        m_service->setProgramScript(kTun2SocksProgram, tun2socks);
        connectTo(xray(), DockerContainer::Xray);
        QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(Vpn::Connected), 10000);
        QElapsedTimer clock;
        clock.start();
        m_service->stop();
        settle();
        recordFigure(QStringLiteral("dead service noticed (Xray, connected): %1 ms")
                             .arg(clock.elapsed()));
    } else if (road == "xray quit in engine") {
        m_service->setReplyDelay("xrayStartOwned", 800);
        connectTo(xray(), DockerContainer::Xray);
        QVERIFY(waitForServiceCall("xrayStartOwned"));
        // Blocks until the quit is through, while the engine start is still on its way to an
        // answer; the late token has to be cleaned up all the same.
        shutdown();
        settle();
        // The engine started for the attempt is stopped with its own token.
        QTRY_COMPARE(m_service->currentXrayToken(), qint64(0));
        QVERIFY(!serviceCalls().contains("createPrivilegedProcess"));
    } else if (road == "xray retry in clean-up") {
        // tun2socks ends at once: the attempt fails, and its clean-up waits
        // on a slow service while the user connects again.
        FakeProgramScript crashes;
        crashes.exitCode = 1;
        m_service->setProgramScript(kTun2SocksProgram, crashes);
        // Stretches the clean-up to at least 1.5 seconds, long enough for the second connect to
        // fall into it.
        m_service->setReplyDelay("disableKillSwitch", 1500);
        connectTo(xray(), DockerContainer::Xray);
        QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(Vpn::Error), 10000);
        QVERIFY(waitForServiceCall("disableKillSwitch"));
        // Replaced before the second connect, so that the new attempt's tun2socks comes up instead
        // of exiting like the first.
        m_service->setProgramScript(kTun2SocksProgram, stackUp());
        connectTo(xray(), DockerContainer::Xray);
        settle();
        // The old teardown ended before the new engine started, and left it,
        // its process and its device alone.
        const QStringList calls = serviceCalls();
        // Comparing last positions covers both attempts: had the old teardown run late, its
        // deleteTun would stand behind the newest engine start and have removed the new attempt's
        // device.
        QVERIFY(calls.lastIndexOf("deleteTun") < calls.lastIndexOf("xrayStartOwned"));
        QVERIFY(calls.lastIndexOf("xrayStopOwned") < calls.lastIndexOf("xrayStartOwned"));
        QVERIFY(m_service->currentXrayToken() != 0);
        // The highest process number is the second attempt's tun2socks; a terminate or kill
        // recorded there would have come from the first attempt's clean-up.
        const QStringList process = m_service->callNames(m_service->processNumbers().last());
        QVERIFY(!process.contains("terminate") && !process.contains("kill"));
    } else if (road == "ovpn retry in clean-up") {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        m_service->setReplyDelay("disableKillSwitch", 1500);
        connectTo(openVpn(), DockerContainer::OpenVpn);
        ManagementPeer &first = *livePeers.emplace_back(std::make_unique<ManagementPeer>());
        QVERIFY(first.connectTo(managementPort()));
        QVERIFY(openVpnProves(first));
        first.say(">LOG:1700000000,F,FATAL: Cannot open TUN/TAP dev");
        QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(Vpn::Error), 10000);
        // Drops the first process's arguments, so that the second peer is led to the new
        // management port.
        m_service->clearCalls();
        connectTo(openVpn(), DockerContainer::OpenVpn);
        ManagementPeer &second = *livePeers.emplace_back(std::make_unique<ManagementPeer>());
        QVERIFY(openVpnConnects(second));
        settle();
    } else if (road == "wg retry in clean-up") {
        QVERIFY(wgDaemon(true));
        m_daemon->setResponder("activate", [](const QJsonObject &, int index) {
            if (index == 0)
                return QList<QByteArray>{ R"({"type":"backendFailure","errorCode":1})"
                                          "\n" };
            return QList<QByteArray>{ FakeTunnelDaemon::line(
                    { { "type", "connected" }, { "pubkey", "server" } }) };
        });
        // The clearing of saved routes belongs to the Error state, so holding it keeps the failed
        // attempt's clean-up open while the user connects again.
        m_service->setReplyDelay("clearSavedRoutes", 1500);
        connectTo(wireGuard(), DockerContainer::WireGuard);
        QVERIFY(waitForServiceCall("clearSavedRoutes"));
        connectTo(wireGuard(), DockerContainer::WireGuard);
        settle();
    } else if (road == "wg disconnect in flush") {
        QVERIFY(wgDaemon(true));
        m_service->setReplyDelay("flushDns", 1500);
        connectTo(wireGuard(), DockerContainer::WireGuard);
        QVERIFY(waitForServiceCall("flushDns"));
        disconnect();
        settle();
    } else if (road == "ovpn disconnect in arming") {
        // Set after init() had turned it off and before the attempt begins, since arming is the
        // step this road interrupts.
        m_repo->setValue("Conf/killSwitchEnabled", true);
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        m_service->setReplyDelay("enableKillSwitch", 1500);
        connectTo(openVpn(), DockerContainer::OpenVpn);
        ManagementPeer &peer = *livePeers.emplace_back(std::make_unique<ManagementPeer>());
        QVERIFY(peer.connectTo(managementPort()));
        QVERIFY(openVpnProves(peer));
        peer.say(">LOG:1700000000,,PUSH: Received control message: 'PUSH_REPLY,route "
                 "10.8.0.1,topology net30,ifconfig 10.8.0.6 10.8.0.5'");
        peer.say(">STATE:1700000000,CONNECTED,SUCCESS,10.8.0.6,127.0.0.1");
        QVERIFY(waitForServiceCall("enableKillSwitch"));
        disconnect();
        settle();
        // The road has ended in Disconnected already; without peers in the list the common
        // take-down at the end is skipped.
        livePeers.clear();
    } else if (road == "xray disconnect in process" || road == "xray disconnect in output" ||
               road == "xray disconnect in routing") {
        // The last word of the road picks the call to hold: making the process, reading its output
        // or creating the device, in the order in which the attempt reaches them.
        const char *slot = road.endsWith("process") ? "createPrivilegedProcess"
                : road.endsWith("output")           ? "readAllStandardError"
                                                    : "createTun";
        m_service->setProgramScript(kTun2SocksProgram, stackUp());
        m_service->setReplyDelay(slot, 1500);
        connectTo(xray(), DockerContainer::Xray);
        QVERIFY(waitForServiceCall(slot));
        disconnect();
        settle();
        QTRY_COMPARE(m_service->currentXrayToken(), qint64(0));
    } else if (road.contains(" dies in ")) {
        // Takes the text behind the last blank: "xray dies in createTun" gives "createTun".
        const QString slot = road.section(' ', -1);
        // Both programs get a script, although a road starts one of them; that spares a second
        // branch.
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        m_service->setProgramScript(kTun2SocksProgram, stackUp());
        m_service->setNoReply(slot);
        if (road.startsWith("ovpn"))
            connectTo(openVpn(), DockerContainer::OpenVpn);
        else
            connectTo(xray(), DockerContainer::Xray);
        QVERIFY(waitForServiceCall(slot));
        QElapsedTimer clock;
        clock.start();
        m_service->stop();
        settle();
        // The pending call has to end because the service went away. Waiting its reply limit of 5
        // seconds out would give the same states, so only the time tells the two apart.
        QCOMPARE_LT(clock.elapsed(), IpcClient::replyWaitMs(IpcClient::ReplyWait::Long));
    } else if (road == "xray hung engine") {
        m_service->setNoReply("xrayStartOwned");
        QElapsedTimer clock;
        clock.start();
        connectTo(xray(), DockerContainer::Xray);
        // The bound that follows is 4000 + 5000 = 9000 ms: one limit for the attempt and one for
        // its whole end.
        settle();
        // The attempt's limit, not one limit per hung call after it.
        QCOMPARE_LT(clock.elapsed(), kAttemptLimitMs + VpnConnectionEndLimitMs);
        // Lets the held calls go, so that the service is free again when the row is taken down.
        m_service->releaseHeldCalls();
    } else if (road == "xray process silent") {
        // Its output is never read out: the attempt's limit strikes in that wait.
        m_service->setProgramScript(kTun2SocksProgram, stackUp());
        m_service->setNoReply("readAllStandardError");
        connectTo(xray(), DockerContainer::Xray);
        // The output is asked for, so the process was made and started; what hangs is the process
        // channel and not the service, and the error must say so.
        QVERIFY(waitForServiceCall("readAllStandardError"));
        settle();
        m_service->releaseHeldCalls();
    } else if (road == "xray error before hung clean-up") {
        m_service->setReply("xrayStartOwned", 0);
        // Every call of the clean-up hangs while the engine start still answers, with a failure.
        // This separates the moment of telling the user from the end of the clean-up.
        for (const char *slot : { "disableKillSwitch", "StartRoutingIpv6", "restoreResolvers",
                                  "deleteTun", "xrayStopOwned", "flushDns", "clearSavedRoutes" })
            m_service->setNoReply(slot);
        QElapsedTimer clock;
        clock.start();
        connectTo(xray(), DockerContainer::Xray);
        QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(Vpn::Error), 20000);
        // Taken when the Error state arrives, before settle(), so that the clean-up's own waiting
        // is not part of it.
        const qint64 told = clock.elapsed();
        recordFigure(QStringLiteral("failure told with a hung clean-up: %1 ms").arg(told));
        // Told before any of the hung calls' limit.
        QCOMPARE_LT(told, IpcClient::replyWaitMs(IpcClient::ReplyWait::Long));
        settle();
        m_service->releaseHeldCalls();
    } else if (road == "xray disconnect hung" || road == "ovpn disconnect hung") {
        // Made for both protocols but connected for OpenVPN alone; it has to outlive the branch,
        // or its closing would be read as OpenVPN leaving.
        ManagementPeer &peer = *livePeers.emplace_back(std::make_unique<ManagementPeer>());
        if (road.startsWith("xray")) {
            m_service->setProgramScript(kTun2SocksProgram, stackUp());
            connectTo(xray(), DockerContainer::Xray);
            QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(Vpn::Connected), 10000);
        } else {
            m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
            connectTo(openVpn(), DockerContainer::OpenVpn);
            QVERIFY(openVpnConnects(peer));
        }
        // An empty call that returns when the VPN thread has got round to it. It keeps the calls
        // silenced next from striking work that still belongs to the connecting.
        QMetaObject::invokeMethod(
                m_connection, [] {}, Qt::BlockingQueuedConnection);
        for (const char *slot :
             { "disableKillSwitch", "StartRoutingIpv6", "restoreResolvers", "deleteTun",
               "xrayStopOwned", "flushDns", "clearSavedRoutes", "waitForFinished" })
            m_service->setNoReply(slot);
        QElapsedTimer clock;
        clock.start();
        disconnect();
        // Far above the limit checked afterwards, so a stop that takes too long fails with its
        // measured time and not with a bare timeout.
        QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(Vpn::Disconnected), 60000);
        const qint64 took = clock.elapsed();
        recordFigure(QStringLiteral("Disconnect with a hung service (%1): %2 ms, one limit %3 ms")
                             .arg(road.section(' ', 0, 0))
                             .arg(took)
                             .arg(VpnConnectionEndLimitMs));
        // One limit for the whole stop, with room for a loaded machine.
        QCOMPARE_LT(took, 2 * VpnConnectionEndLimitMs);
        settle();
        m_service->releaseHeldCalls();
        livePeers.clear();
    } else if (road == "ovpn exits") {
        FakeProgramScript exits;
        // The process ends with code 1 without ever speaking on the management connection, so no
        // words of OpenVPN are there to show and the detail stays empty.
        exits.exitCode = 1;
        m_service->setProgramScript(kOpenVpnProgram, exits);
        connectTo(openVpn(), DockerContainer::OpenVpn);
        // Kept for the probe below: the same port must refuse connections after the failure.
        const quint16 port = managementPort();
        QVERIFY(port != 0);
        settle();
        // Its kill-switch exception is taken back and the management port closed.
        QVERIFY(serviceCalls().contains("disableKillSwitch"));
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!probe.waitForConnected(2000));
        QVERIFY(m_connection->lastErrorDetail().isEmpty());
    } else if (road == "ovpn leaves connected") {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        ManagementPeer peer;
        QVERIFY(openVpnConnects(peer));
        // Not fatal by its flag, so it does not end the connection. It is remembered, and when
        // OpenVPN then leaves it explains why.
        peer.say(">LOG:1700000001,N,write UDP: Network is unreachable");
        peer.socket.disconnectFromHost();
        settle();
        QCOMPARE(m_connection->lastErrorDetail(), QString("write UDP: Network is unreachable"));
    } else if (road == "ovpn own reconnecting") {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        ManagementPeer &peer = *livePeers.emplace_back(std::make_unique<ManagementPeer>());
        QVERIFY(openVpnConnects(peer));
        QElapsedTimer clock;
        clock.start();
        // OpenVPN announces its own restart and then stays silent. Without a limit on this state
        // the window would show Reconnecting for good.
        peer.say(">STATE:1700000001,RECONNECTING,ping-restart,,");
        QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(Vpn::Error), 30000);
        // At least 2000 ms must have passed: an Error right away would mean that the announcement
        // itself was taken for a failure.
        QCOMPARE_GE(clock.elapsed(), kAttemptLimitMs / 2);
        settle();
        livePeers.clear();
    } else if (road == "wg daemon disconnected") {
        QVERIFY(wgDaemon(true));
        m_daemon->setReplies("activate",
                             { FakeTunnelDaemon::line({ { "type", "disconnected" } }) });
        connectTo(wireGuard(), DockerContainer::WireGuard);
        settle();
    } else if (road == "wg daemon closes") {
        QVERIFY(wgDaemon(true));
        // Closing is posted, not done on the spot, so the responder returns to the daemon before
        // the connection it is serving is taken away.
        m_daemon->setResponder("activate", [this](const QJsonObject &, int) {
            QMetaObject::invokeMethod(
                    m_daemon.get(), [d = m_daemon.get()] { d->closeClient(); },
                    Qt::QueuedConnection);
            return QList<QByteArray>{};
        });
        connectTo(wireGuard(), DockerContainer::WireGuard);
        settle();
    } else {
        // Guards against a data row whose text has no branch, which would otherwise run through
        // without doing anything.
        QFAIL(qPrintable("no such road: " + road));
    }

    QCOMPARE(m_states, states);
    QCOMPARE(int(m_connection->lastError()), error);
    // Every real failure needs words of its own: a code whose text falls back to the general
    // internal error would tell the user nothing. The two codes left out are no failure and the
    // released runner.
    if (error != int(ErrorCode::NoError) && error != int(ErrorCode::InternalError))
        QVERIFY(!errorString(ErrorCode(error)).contains(QLatin1String("Internal error")));
    // A row that ends connected: the tunnel is taken down before its OpenVPN
    // goes, whose leaving would otherwise end the attempt in an error.
    if (!livePeers.empty()) {
        disconnect();
        QTRY_VERIFY_WITH_TIMEOUT(m_states.last() == Vpn::Disconnected, 10000);
    }
}

void TestConnectionScenarios::quitWithServiceGoneOrHung_data()
{
    QTest::addColumn<bool>("hung");
    QTest::addColumn<DockerContainer>("container");
    QTest::newRow("OpenVPN, service gone") << false << DockerContainer::OpenVpn;
    QTest::newRow("OpenVPN, service hung") << true << DockerContainer::OpenVpn;
    QTest::newRow("Xray, service gone") << false << DockerContainer::Xray;
    QTest::newRow("Xray, service hung") << true << DockerContainer::Xray;
}

// Quit while connected when the service is gone or hangs: the clean-up's
// waits share one limit (the longest single wait), so quitting ends within
// about that limit instead of one limit per call.
void TestConnectionScenarios::quitWithServiceGoneOrHung()
{
    QFETCH(bool, hung);
    // Selects the program to play as well as the runner, since OpenVPN needs a peer on its
    // management port and Xray a scripted tun2socks.
    QFETCH(DockerContainer, container);
    QVERIFY(startService());
    startVpnThread();
    ManagementPeer peer;
    if (container == DockerContainer::OpenVpn) {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), container);
        QVERIFY(openVpnConnects(peer));
    } else {
        FakeProgramScript tun2socks;
        tun2socks.output.append({ 50, QProcess::StandardError,
                                  "[STACK] tun://tun2 <-> socks5://127.0.0.1:10808\n" });
        m_service->setProgramScript(kTun2SocksProgram, tun2socks);
        connectTo(xray(), container);
        QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(Vpn::Connected), 10000);
    }
    // Lets the VPN thread catch up after Connected, so that what is measured below is the quitting
    // alone.
    QMetaObject::invokeMethod(
            m_connection, [] {}, Qt::BlockingQueuedConnection);

    if (hung) {
        // In the hung case the service stays connected and takes the calls without replying, so
        // nothing but a time limit can end a wait. In the other case the lost connection itself
        // ends it.
        for (const char *slot : { "disableKillSwitch", "StartRoutingIpv6", "restoreResolvers",
                                  "deleteTun", "xrayStopOwned", "flushDns", "clearSavedRoutes" })
            m_service->setNoReply(slot);
    } else {
        m_service->stop();
    }

    QElapsedTimer clock;
    clock.start();
    // Blocking, so the measured time is what the user would wait for the program to close.
    shutdown();
    const qint64 took = clock.elapsed();
    const qint64 limit = IpcClient::replyWaitMs(IpcClient::ReplyWait::Long);
    recordFigure(QStringLiteral("quit with the service %1 (%2): %3 ms, single wait limit %4 ms")
                         .arg(hung ? "hung" : "gone",
                              container == DockerContainer::OpenVpn ? "OpenVPN" : "Xray")
                         .arg(took)
                         .arg(limit));
    // After the time has been taken; an earlier release would let the clean-up finish with real
    // answers.
    if (hung)
        m_service->releaseHeldCalls();
    // A service seen to go is not waited for; a hung one gets one limit.
    QCOMPARE_LT(took, hung ? 2 * limit : 5000);
    // Polled, because the states sent during the blocking call are still queued for this thread.
    QTRY_COMPARE(m_states.last(), int(Vpn::Disconnected));
}

void TestConnectionScenarios::endsIgnoreWallClockStep_data()
{
    // The parent passes a row's tag to the child on the command line, so the tags must stay unique
    // within this test.
    QTest::addColumn<QString>("road");
    QTest::newRow("Xray, Disconnect with a hung service") << "xray disconnect";
    QTest::newRow("OpenVPN, Disconnect with a hung service") << "ovpn disconnect";
    QTest::newRow("Xray, quit with a hung service") << "xray quit";
    QTest::newRow("Xray, attempt with a hung engine start") << "xray attempt";
}

// The limits of an attempt and of its end run on the monotonic clock: the
// wall clock stepped back an hour while they run changes nothing. Each row
// runs twice in child processes under libfaketime, which moves only the wall
// clock: once with the step and once without, at the same time and under the
// same load; the stepped run must end about when the other does.
void TestConnectionScenarios::endsIgnoreWallClockStep()
{
    QFETCH(QString, road);
    // The same function is both parent and child; the variable tells which. The child measures one
    // road, writes the time to the file named by the parent and leaves before it could start
    // children of its own.
    if (qEnvironmentVariableIsSet(kWallClockStepVariable)) {
        const qint64 took =
                endAcrossWallClockStep(road, qEnvironmentVariable(kWallClockStepVariable) == "1");
        // The helper reports any failure as -1. A failed check gives the child a non-zero exit
        // code, on which the parent prints its output.
        QVERIFY(took >= 0);
        QFile result(qEnvironmentVariable(kWallClockResultVariable));
        QVERIFY(result.open(QIODevice::WriteOnly));
        QVERIFY(result.write(QByteArray::number(took)) > 0);
        return;
    }

    const QString library = fakeTimeLibrary();
    QVERIFY2(!library.isEmpty(), "libfaketime is missing (scripts/install-deps.sh installs it)");
    struct Run
    {
        QProcess process;
        QString clock;
        QString result;
    };
    // Index 0 is the run without the step and index 1 the one with it; the loops below use the
    // index for both the file names and the flag.
    Run runs[2];
    for (int step = 0; step < 2; ++step) {
        Run &run = runs[step];
        run.clock = m_dir->filePath(QStringLiteral("clock%1").arg(step));
        run.result = m_dir->filePath(QStringLiteral("result%1").arg(step));
        QFile clock(run.clock);
        // An offset of zero: both children begin with the true time, and the stepping one rewrites
        // its own file later.
        QVERIFY(clock.open(QIODevice::WriteOnly) && clock.write("+0\n") > 0);
        clock.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", library);
        environment.insert("FAKETIME_TIMESTAMP_FILE", run.clock);
        // Read at every call, so the step applies at once.
        environment.insert("FAKETIME_NO_CACHE", "1");
        // The monotonic clock has to stay real, since the limits under test and the measuring
        // QElapsedTimer run on it.
        environment.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
        // The sanitizer runtime wants to be the first library; libfaketime
        // only wraps the clock calls and may come before it.
        const QString sanitizer = environment.value("ASAN_OPTIONS");
        // Appended behind options that are already set, so a sanitizer run keeps its own settings.
        environment.insert("ASAN_OPTIONS",
                           (sanitizer.isEmpty() ? QString() : sanitizer + ':') +
                                   QStringLiteral("verify_asan_link_order=0"));
        environment.insert(kWallClockStepVariable, step ? "1" : "0");
        environment.insert(kWallClockResultVariable, run.result);
        run.process.setProcessEnvironment(environment);
        run.process.setProcessChannelMode(QProcess::MergedChannels);
        // Qt Test takes "function:tag" to run a single row. The child passes through init() like
        // any test and so has a directory and sockets of its own, which lets both children run
        // side by side.
        run.process.start(QCoreApplication::applicationFilePath(),
                          { QStringLiteral("endsIgnoreWallClockStep:") +
                            QString::fromUtf8(QTest::currentDataTag()) });
        QVERIFY2(run.process.waitForStarted(), qPrintable(run.process.errorString()));
    }
    qint64 took[2] = { -1, -1 };
    // Waits for one after the other, though both have been running since the loop above; the
    // results are told apart by index and not by who ends first.
    for (int step = 0; step < 2; ++step) {
        Run &run = runs[step];
        QVERIFY(run.process.waitForFinished(180000));
        const QByteArray output = run.process.readAll();
        QVERIFY2(run.process.exitStatus() == QProcess::NormalExit && run.process.exitCode() == 0,
                 output.constData());
        QFile result(run.result);
        QVERIFY2(result.open(QIODevice::ReadOnly), output.constData());
        took[step] = result.readAll().toLongLong();
    }
    recordFigure(QStringLiteral("%1: %2 ms with the wall clock stepped back 1 h, %3 ms without")
                         .arg(QString::fromUtf8(QTest::currentDataTag()))
                         .arg(took[1])
                         .arg(took[0]));
    // A limit on the wall clock would let every hung call wait its own limit
    // after the step, several times the unstepped run.
    QCOMPARE_LT(took[1], 2 * took[0]);
}

// Returns -1 instead of using the QVERIFY macros, because these contain a bare return and do not
// fit a function with a result.
qint64 TestConnectionScenarios::endAcrossWallClockStep(const QString &road, bool step)
{
    // Short waits: an end bound by one limit takes about one of them.
    IpcClient::setWaitsForTesting(1000, 1000, 2000);
    const QStringList hung{ "disableKillSwitch", "StartRoutingIpv6", "restoreResolvers",
                            "deleteTun",         "xrayStopOwned",    "flushDns",
                            "clearSavedRoutes",  "waitForFinished" };
    if (!startService())
        return -1;
    startVpnThread();
    ManagementPeer peer;
    // In this road the attempt itself is what gets measured, so nothing is connected yet; its one
    // hung call is the engine start.
    if (road == "xray attempt") {
        m_service->setNoReply("xrayStartOwned");
    } else if (road.startsWith("xray")) {
        m_service->setProgramScript(kTun2SocksProgram, stackUp());
        connectTo(xray(), DockerContainer::Xray);
        if (!QTest::qWaitFor([&] { return m_states.contains(Vpn::Connected); }, 20000))
            return -1;
    } else {
        m_service->setProgramScript(kOpenVpnProgram, FakeProgramScript{});
        connectTo(openVpn(), DockerContainer::OpenVpn);
        if (!openVpnConnects(peer))
            return -1;
    }
    QMetaObject::invokeMethod(
            m_connection, [] {}, Qt::BlockingQueuedConnection);
    // Connecting has already made calls such as flushDns that are also in the waited-on list; left
    // in place, they would set off the step before any limit is running.
    m_service->clearCalls();
    if (road != "xray attempt")
        for (const QString &slot : hung)
            m_service->setNoReply(slot);

    // The end: the window's last state, or quit's return, and then the
    // clean-up after it.
    auto quitDone = std::make_shared<std::atomic<bool>>(false);
    Vpn::ConnectionState end = Vpn::Disconnected;
    QStringList waitedOn = hung;
    QElapsedTimer clock;
    clock.start();
    if (road == "xray attempt") {
        end = Vpn::Error;
        waitedOn = QStringList{ "xrayStartOwned" };
        // Started after the clock, so that the time covers the attempt's limit and the clean-up
        // after it.
        connectTo(xray(), DockerContainer::Xray);
    } else if (road.endsWith("quit")) {
        // Not a blocking call: this thread runs the service and steps the clock.
        QMetaObject::invokeMethod(
                m_connection,
                [c = m_connection, quitDone] {
                    c->shutdown();
                    *quitDone = true;
                },
                Qt::QueuedConnection);
    } else {
        disconnect();
    }
    // The step comes once the limits run: the first held call is in.
    const bool held = QTest::qWaitFor(
            [&] {
                for (const FakeCall &call : m_service->calls())
                    if (waitedOn.contains(call.slot))
                        return true;
                return false;
            },
            20000);
    if (!held)
        return -1;
    if (step) {
        const QDateTime before = QDateTime::currentDateTimeUtc();
        // QSaveFile swaps the finished file in with one rename. The clock file is read at every
        // clock call, so a reader could otherwise meet it half written.
        QSaveFile clockFile(qEnvironmentVariable("FAKETIME_TIMESTAMP_FILE"));
        if (!clockFile.open(QIODevice::WriteOnly) || clockFile.write("-1h\n") <= 0 ||
            !clockFile.commit())
            return -1;
        // The fake clock did step.
        if (QDateTime::currentDateTimeUtc() > before.addSecs(-50 * 60)) {
            qWarning("the wall clock did not step");
            return -1;
        }
    }
    // A quit is over when shutdown() has returned, the other roads when the window has been told
    // their last state.
    bool ended = QTest::qWaitFor(
            [&] { return road.endsWith("quit") ? quitDone->load() : m_states.contains(end); },
            120000);
    // The clean-up after the window was told is part of the end: done once no
    // wait is left on the VPN thread.
    auto cleanedUp = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(
            m_connection,
            [c = m_connection, cleanedUp] {
                IpcClient::whenNoWait(c, [cleanedUp] { *cleanedUp = true; });
            },
            Qt::QueuedConnection);
    // Skipped when the first wait failed, so that a stuck road does not wait another two minutes
    // before it reports.
    ended = ended && QTest::qWaitFor([&] { return cleanedUp->load(); }, 120000);
    const qint64 took = clock.elapsed();
    // Done on the failing way too, as the held calls would otherwise slow the taking down of the
    // row.
    m_service->releaseHeldCalls();
    return ended ? took : -1;
}

// No window is needed, so the macro sets up a plain QCoreApplication. It also accepts the
// "function:tag" argument with which the wall clock test starts its children.
QTEST_GUILESS_MAIN(TestConnectionScenarios)
#include "tst_connectionscenarios.moc"
