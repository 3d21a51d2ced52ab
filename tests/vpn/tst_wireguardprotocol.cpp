// The WireGuard-family runner through the fake tunnel daemon: connecting,
// tunnel addresses, one deactivate per start, backend failures and an
// unreachable daemon.
#include "core/secureqsettings.h"
#include "faketunneldaemon.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/cwg.h"
#include "vpn/ipcclient.h"
#include "vpn/localsocketcontroller.h"
#include "vpn/vpnconnection.h"
#include "vpn/wireguardprotocol.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Builds a configuration that can be started: the outer object for the connection and, nested in
// it, the client values for the tunnel. The keys are 32 filler bytes in base64, so they have the
// right length but protect nothing.
QJsonObject wireguardConfiguration(const QString &host)
{
    // The port is a number while the MTU is text, so the runner has to read both forms.
    const QJsonObject client{ { "hostName", host },
                              { "port", 51820 },
                              { "client_ip", "10.8.1.2" },
                              { "client_priv_key", QString(QByteArray(32, 'p').toBase64()) },
                              { "server_pub_key", QString(QByteArray(32, 's').toBase64()) },
                              { "psk_key", QString(QByteArray(32, 'k').toBase64()) },
                              { "mtu", "1376" },
                              { "allowed_ips", QJsonArray{ "0.0.0.0/0", "::/0" } } };
    return { { "protocol", "wireguard" },
             { "hostName", host },
             { "dns1", "1.1.1.1" },
             { "dns2", "1.0.0.1" },
             { "wireguard_config_data", client } };
}

using States = QList<Vpn::ConnectionState>;

// Reads the state from the first argument of each emission, in order, as a typed list that
// compares directly with States.
States states(const QSignalSpy &spy)
{
    States list;
    for (const QList<QVariant> &args : spy)
        list << args.at(0).value<Vpn::ConnectionState>();
    return list;
}

} // namespace

class tst_WireguardProtocol : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void connectsThroughTheDaemon();
    void addressesOnlyWhenChanged();
    void hostLiterals_data();
    void hostLiterals();
    void oneDeactivatePerStart();
    void backendFailureEndsInError();
    void valueThatDoesNotParseStopsTheStart();
    void unreachableDaemonEndsInError();
    void deletingAnUnstartedRunner();
    void cwgIsAWireguardRunner();
    void connectionObjectReachesConnected();

private:
    std::unique_ptr<WireguardProtocol> readyRunner(const QJsonObject &configuration);

    // The daemon's socket lies in this directory. The daemon is declared after it and so destroyed
    // before it, the same order that cleanup() follows.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeTunnelDaemon> m_daemon;
};

// Runs before every test. The directory comes first because the socket path lies in it, and the
// path is set before any runner exists, since a runner's controller begins contacting the daemon
// without waiting for start().
void tst_WireguardProtocol::init()
{
    qRegisterMetaType<Vpn::ConnectionState>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_daemon = std::make_unique<FakeTunnelDaemon>(m_dir->filePath(QStringLiteral("d.sock")));
    QVERIFY(m_daemon->start());
    m_daemon->standardScript(QStringLiteral("10.8.1.1"));
    LocalSocketController::setSocketPathForTesting(m_daemon->socketPath());
    // A short retry interval keeps the wait for the daemon small in each test.
    LocalSocketController::setRetryIntervalForTesting(5);
}

// Stops the daemon before removing the directory that holds its socket. The two overrides are set
// through static functions and would outlast the test, so they are reset as well.
void tst_WireguardProtocol::cleanup()
{
    m_daemon.reset();
    m_dir.reset();
    LocalSocketController::setSocketPathForTesting({});
    LocalSocketController::setRetryIntervalForTesting(-1);
}

// Returns a runner whose controller has already had an answer from the daemon, so a test can
// attach its spies and start from a known point. The daemon must be running with a scripted reply
// to status.
std::unique_ptr<WireguardProtocol>
tst_WireguardProtocol::readyRunner(const QJsonObject &configuration)
{
    auto runner = std::make_unique<WireguardProtocol>(configuration);
    // The first status request answered moves the controller to Ready.
    const auto *controller =
            dynamic_cast<const LocalSocketController *>(runner->controllerForTesting());
    // qFatal ends the whole run. The usual check macros leave the function with a plain return,
    // which does not fit one that returns a value.
    if (!controller)
        qFatal("the runner has no local socket controller");
    // qWaitFor keeps the event loop running, which the controller needs to receive the reply. A
    // blocking sleep here would never see Ready.
    if (!QTest::qWaitFor(
                [controller] { return controller->state() == LocalSocketController::Ready; },
                10000))
        qFatal("the controller did not reach the daemon");
    return runner;
}

void tst_WireguardProtocol::connectsThroughTheDaemon()
{
    auto runner = readyRunner(wireguardConfiguration(QStringLiteral("203.0.113.10")));
    QSignalSpy state(runner.get(), &VpnProtocol::connectionStateChanged);
    QSignalSpy addresses(runner.get(), &VpnProtocol::tunnelAddressesUpdated);
    QSignalSpy bytes(runner.get(), &VpnProtocol::bytesChanged);

    QCOMPARE(runner->start(), corvane::ErrorCode::NoError);
    // The runner reports Connected alone. The Connecting state seen in the test of the connection
    // object is not emitted by the runner itself.
    QTRY_COMPARE(states(state), States{ Vpn::ConnectionState::Connected });
    QVERIFY(runner->isConnected());
    // First the device address of the synthetic status, then the daemon's gateway.
    QTRY_COMPARE(addresses.size(), 2);
    QCOMPARE(addresses.at(0), (QList<QVariant>{ QString(), QStringLiteral("10.8.1.2") }));
    QCOMPARE(addresses.at(1),
             (QList<QVariant>{ QStringLiteral("10.8.1.1"), QStringLiteral("10.8.1.2") }));
    QCOMPARE(runner->vpnGateway(), QStringLiteral("10.8.1.1"));
    QCOMPARE(runner->vpnLocalAddress(), QStringLiteral("10.8.1.2"));

    // The lists of requests and request types run in parallel, so an index found in one is valid
    // in the other. Having reached Connected means that the activate request is already recorded.
    const QJsonObject activate =
            m_daemon->requests().at(m_daemon->requestTypes().indexOf("activate"));
    QCOMPARE(activate.value("serverIpv4AddrIn").toString(), QStringLiteral("203.0.113.10"));
    QCOMPARE(activate.value("privateKey").toString(), QString(QByteArray(32, 'p').toBase64()));

    // Growing counters from the daemon never become byte reports.
    runner->stop();
    // Checked without waiting: stop() reports Disconnected before it returns, while the deactivate
    // request reaches the daemon later and has to be waited for.
    QCOMPARE(states(state).last(), Vpn::ConnectionState::Disconnected);
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("deactivate"), 1));
    QCOMPARE(bytes.size(), 0);
    QCOMPARE(runner->lastError(), corvane::ErrorCode::NoError);
}

void tst_WireguardProtocol::addressesOnlyWhenChanged()
{
    // The standard script would report addresses of its own. This status carries none, so the
    // controller becomes ready with no tunnel address known.
    m_daemon->clearScript();
    m_daemon->setReplies(
            QStringLiteral("status"),
            { FakeTunnelDaemon::line({ { "type", "status" }, { "connected", false } }) });
    auto runner = readyRunner(wireguardConfiguration(QStringLiteral("203.0.113.10")));
    // With the script emptied, only the lines sent by hand below bring new addresses to the
    // runner.
    m_daemon->clearScript();
    QSignalSpy addresses(runner.get(), &VpnProtocol::tunnelAddressesUpdated);
    QSignalSpy bytes(runner.get(), &VpnProtocol::bytesChanged);

    // Both counters take the same n, which grows from 1 to 5000 over the test, so a byte report
    // would have something to show if one were made.
    const auto status = [](const char *gateway, const char *device, double n) {
        return FakeTunnelDaemon::line({ { "type", "status" },
                                        { "serverIpv4Gateway", gateway },
                                        { "deviceIpv4Address", device },
                                        { "txBytes", n },
                                        { "rxBytes", n } });
    };
    m_daemon->send(status("", "10.8.1.7", 1));
    QTRY_COMPARE(addresses.size(), 1);
    QCOMPARE(addresses.at(0), (QList<QVariant>{ QString(), QStringLiteral("10.8.1.7") }));
    // Two status lines in one write, which the controller must split. The first repeats the known
    // address, the second has both fields empty; neither may emit, and the empty one must not
    // erase the stored address.
    m_daemon->send(status("", "10.8.1.7", 100) + status("", "", 1000));
    // The absence of a signal cannot be waited for, so the test allows a fixed time before
    // counting.
    QTest::qWait(50);
    QCOMPARE(addresses.size(), 1);
    m_daemon->send(status("10.8.1.1", "", 5000));
    QTRY_COMPARE(addresses.size(), 2);
    QCOMPARE(addresses.at(1),
             (QList<QVariant>{ QStringLiteral("10.8.1.1"), QStringLiteral("10.8.1.7") }));
    QCOMPARE(bytes.size(), 0);
}

void tst_WireguardProtocol::hostLiterals_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("IPv4") << "198.51.100.4";
    QTest::newRow("IPv6") << "2001:db8::4";
}

// A literal address goes to the daemon as written, in both the server address and the gateway
// field. The IPv6 row uses the same two fields despite their names.
void tst_WireguardProtocol::hostLiterals()
{
    QFETCH(QString, host);
    auto runner = readyRunner(wireguardConfiguration(host));
    runner->start();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("activate"), 1));
    const QJsonObject activate =
            m_daemon->requests().at(m_daemon->requestTypes().indexOf("activate"));
    QCOMPARE(activate.value("serverIpv4AddrIn").toString(), host);
    QCOMPARE(activate.value("serverIpv4Gateway").toString(), host);
}

void tst_WireguardProtocol::oneDeactivatePerStart()
{
    // Uses a name instead of a literal, so that start() has something to resolve.
    auto runner = readyRunner(wireguardConfiguration(QStringLiteral("localhost")));
    runner->start();
    runner->stop();
    // The second stop finds the guard set and sends nothing, so the daemon must end up with one
    // activate and one deactivate.
    runner->stop();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("deactivate"), 1));
    // Time for a second deactivate to show, were one sent.
    QTest::qWait(50);
    QCOMPARE(m_daemon->count(QStringLiteral("activate")), 1);
    QCOMPARE(m_daemon->count(QStringLiteral("deactivate")), 1);
    // A name is resolved once and the address kept for the next start.
    const QString resolved = m_daemon->requests()
                                     .at(m_daemon->requestTypes().indexOf("activate"))
                                     .value("serverIpv4AddrIn")
                                     .toString();
    // QHostAddress parses literals and does no lookup, so a name passed on unresolved would give a
    // null address here.
    QVERIFY2(!QHostAddress(resolved).isNull(), qPrintable(resolved));

    // A new start opens the guard again, so its stop sends the second deactivate. The last
    // activate must hold the same address as the first.
    runner->start();
    runner->stop();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("deactivate"), 2));
    QCOMPARE(m_daemon->count(QStringLiteral("activate")), 2);
    QCOMPARE(m_daemon->requests()
                     .at(m_daemon->requestTypes().lastIndexOf("activate"))
                     .value("serverIpv4AddrIn")
                     .toString(),
             resolved);
    // The stop inside the destructor finds the guard set.
    runner.reset();
    QTest::qWait(50);
    QCOMPARE(m_daemon->count(QStringLiteral("deactivate")), 2);
}

void tst_WireguardProtocol::backendFailureEndsInError()
{
    // Replaces only the reply to activate. The standard reply to status stays, which readyRunner()
    // needs to get as far as Ready.
    m_daemon->setReplies(
            QStringLiteral("activate"),
            { FakeTunnelDaemon::line({ { "type", "backendFailure" }, { "errorCode", 3 } }) });
    auto runner = readyRunner(wireguardConfiguration(QStringLiteral("203.0.113.10")));
    QSignalSpy state(runner.get(), &VpnProtocol::connectionStateChanged);
    QSignalSpy error(runner.get(), &VpnProtocol::protocolError);
    runner->start();
    // The daemon is named, and whatever it holds of the tunnel is released.
    QTRY_COMPARE(states(state).value(0), Vpn::ConnectionState::Error);
    // The daemon's own code, 3, is not passed on: the runner reports one error for a backend
    // failure, both as its last error and through a single protocolError.
    QCOMPARE(runner->lastError(), corvane::ErrorCode::TunnelDaemonBackendFailure);
    QCOMPARE(error.size(), 1);
    QCOMPARE(error.first().at(0).value<corvane::ErrorCode>(),
             corvane::ErrorCode::TunnelDaemonBackendFailure);
    // No test code calls stop() here, so this deactivate comes from the runner's handling of the
    // failure.
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("deactivate"), 1));
}

// The daemon runs as root: a stored value it cannot be given ends the attempt
// before anything is sent, with the field named in the log.
void tst_WireguardProtocol::valueThatDoesNotParseStopsTheStart()
{
    QJsonObject configuration = wireguardConfiguration(QStringLiteral("203.0.113.10"));
    // toObject() returns a copy, so the changed client object has to be inserted again to take
    // effect.
    QJsonObject client = configuration.value("wireguard_config_data").toObject();
    // Begins with a valid number followed by a line break and a second setting. The runner must
    // judge the whole text; accepting the leading 1420 would let the value through.
    client.insert("mtu", "1420\nPostUp = touch /tmp/x");
    configuration.insert("wireguard_config_data", client);
    auto runner = readyRunner(configuration);
    // Has to be announced before start(). The test also fails if the warning does not appear, so
    // this checks that the field is named.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("WireguardProtocol: .*mtu.*")));
    QCOMPARE(runner->start(), corvane::ErrorCode::ImportInvalidConfigError);
    QCOMPARE(runner->lastError(), corvane::ErrorCode::ImportInvalidConfigError);
    // The deactivate of the stop follows anything sent before it on the socket.
    runner->stop();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("deactivate"), 1));
    QCOMPARE(m_daemon->count(QStringLiteral("activate")), 0);
}

void tst_WireguardProtocol::unreachableDaemonEndsInError()
{
    // Stopped before the runner is built, so the controller finds nobody to answer. readyRunner()
    // cannot be used here, as it would end the run.
    m_daemon->stop();
    auto runner = std::make_unique<WireguardProtocol>(wireguardConfiguration("203.0.113.10"));
    QSignalSpy state(runner.get(), &VpnProtocol::connectionStateChanged);
    runner->start();
    // The attempt says what did not answer; the controller's end follows.
    QTRY_COMPARE_WITH_TIMEOUT(
            states(state),
            (States{ Vpn::ConnectionState::Error, Vpn::ConnectionState::Disconnected }), 10000);
    // The later move to Disconnected does not clear the error, so the reason can still be read
    // after the attempt has ended.
    QCOMPARE(runner->lastError(), corvane::ErrorCode::TunnelDaemonNotAnswering);
}

// Without a start or stop the guard is still open, so the destructor's own stop() does its work:
// it sends deactivate and holds the destructor for at least destructorWaitMs. A runner already
// stopped skips this.
void tst_WireguardProtocol::deletingAnUnstartedRunner()
{
    auto runner = readyRunner(wireguardConfiguration(QStringLiteral("203.0.113.10")));
    QElapsedTimer timer;
    timer.start();
    runner.reset();
    QVERIFY(timer.elapsed() >= WireguardProtocol::destructorWaitMs);
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("deactivate"), 1));
    QCOMPARE(m_daemon->count(QStringLiteral("activate")), 0);
}

void tst_WireguardProtocol::cwgIsAWireguardRunner()
{
    QJsonObject configuration = wireguardConfiguration(QStringLiteral("203.0.113.10"));
    configuration.insert("protocol", "cwg");
    // take() removes the client object from its WireGuard key and returns it, so the configuration
    // holds it under the cwg key alone.
    configuration.insert("cwg_config_data", configuration.take("wireguard_config_data"));
    Cwg runner(configuration);
    QVERIFY(qobject_cast<WireguardProtocol *>(&runner));
    QCOMPARE(QString::fromLatin1(runner.metaObject()->className()), QStringLiteral("Cwg"));
    // The runner is a Cwg built directly and not through readyRunner(), so the test waits for the
    // first status request before it starts the tunnel.
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("status"), 1));
    runner.start();
    QVERIFY(m_daemon->waitForRequests(QStringLiteral("activate"), 1));
    QTRY_VERIFY(runner.isConnected());
}

void tst_WireguardProtocol::connectionObjectReachesConnected()
{
    // No privileged service here: its calls are skipped after a short wait.
    IpcClient::setServiceSocketPathForTesting(m_dir->filePath(QStringLiteral("no-service")));
    IpcClient::setWaitsForTesting(20, 20, 20);
    // Sends the standard locations to test directories, so the stores used here do not touch the
    // user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    SecureQSettings store(QStringLiteral("WireguardRunnerTests"), QStringLiteral("connection"),
                          nullptr, true);
    SecureAppSettingsRepository appSettings(&store);
    // Only checked for null by the connection object.
    auto *servers = reinterpret_cast<SecureServersRepository *>(&store);
    {
        VpnConnection connection;
        connection.setRepositories(servers, &appSettings);
        // Puts a runner that talks to the fake daemon in place of the one the connection would
        // build, while the connection's own steps before and after still run.
        connection.setRunnerFactoryForTesting(
                [](corvane::DockerContainer, const QJsonObject &configuration) -> VpnProtocol * {
                    return new WireguardProtocol(configuration);
                });
        QSignalSpy state(&connection, &VpnConnection::connectionStateChanged);
        connection.connectToVpn(QStringLiteral("server"), corvane::DockerContainer::WireGuard,
                                wireguardConfiguration(QStringLiteral("203.0.113.10")));
        // Connecting is added by the connection object; Connected is passed on from the runner.
        QTRY_COMPARE(states(state),
                     (States{ Vpn::ConnectionState::Connecting, Vpn::ConnectionState::Connected }));
        // The daemon got the completed configuration: the kill switch as text.
        const QJsonObject activate =
                m_daemon->requests().at(m_daemon->requestTypes().indexOf("activate"));
        // The configuration built above has no such key, so the connection must have added it.
        // toString() gives an empty string for a JSON boolean, so this also checks that the value
        // is text.
        QCOMPARE(activate.value("killSwitchOption").toString(), QStringLiteral("true"));
        connection.disconnectFromVpn();
        QVERIFY(m_daemon->waitForRequests(QStringLiteral("deactivate"), 1));
        QCOMPARE(states(state).last(), Vpn::ConnectionState::Disconnected);
    }
    // Reset only after the inner block has closed, so the connection is destroyed while the test
    // socket path and short waits still apply.
    IpcClient::setServiceSocketPathForTesting({});
    IpcClient::setWaitsForTesting(-1, -1, -1);
}

QTEST_GUILESS_MAIN(tst_WireguardProtocol)
#include "tst_wireguardprotocol.moc"
