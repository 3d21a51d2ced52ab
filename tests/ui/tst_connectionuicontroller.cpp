// The connection UI controller over the real connection controller and
// server list: the state table, the queued click, the pre-check signals, the
// revoke check, a language change, the connection cache cleared on Connected,
// and a whole connection through the fake tunnel daemon and fake privileged
// service.
#include "app/services/applicationaccess.h"
#include "app/ui/connectionuicontroller.h"
#include "configs/containerconfig.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/selfhosteduserserverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/containerutils.h"
#include "core/secureqsettings.h"
#include "fakeprivilegedservice.h"
#include "faketunneldaemon.h"
#include "server/registerconfigurators.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "settings/serverscontroller.h"
#include "vpn/connectioncontroller.h"
#include "vpn/ipcclient.h"
#include "vpn/localsocketcontroller.h"
#include "vpn/vpnconnection.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using serverConfigUtils::ConfigType;

namespace {

// Runs the connection UI controller on top of real settings, repositories and connection
// controller, so that its signals, texts and flags come from the same chain a running app uses.
// init() builds that chain from an emptied store before each test function or data row, and
// cleanup() takes it down. The builders below make server entries as JSON, add() stores them, and
// apply() feeds in a tunnel state through the connection controller. A test then presses the
// button, by signal or by direct call, and compares the names gathered by Outcome and the counts
// of signal spies. The last two tests also need the event loop, because their loopback peers
// answer on the test's own thread.
const QString ownClientId = QStringLiteral("client-key-ABC");

// A WireGuard container with a profile the tunnel daemon can activate.
ContainerConfig wireGuard(const QString &clientId = ownClientId, bool issued = true)
{
    corvane::WireGuardProtocolConfig config;
    config.serverConfig.port = "51820";
    // With issued false the container keeps its server settings but holds no client config at all,
    // which is the case behind the "nothing issued to this client" row.
    if (issued) {
        corvane::WireGuardClientConfig client;
        client.config = "[Interface]\nDNS = $PRIMARY_DNS, $SECONDARY_DNS\n";
        client.hostName = "203.0.113.10";
        client.port = 51820;
        client.clientIp = "10.8.1.2";
        // WireGuard keys are 32 bytes written as base64, 44 characters with the padding. Each key
        // repeats a different letter, so a mix-up of two keys would show.
        client.clientPrivKey = QString(QByteArray(32, 'p').toBase64());
        client.clientPubKey = QString(QByteArray(32, 'c').toBase64());
        client.serverPubKey = QString(QByteArray(32, 's').toBase64());
        client.pskKey = QString(QByteArray(32, 'k').toBase64());
        client.mtu = "1376";
        client.allowedIps = { "0.0.0.0/0", "::/0" };
        client.clientId = clientId;
        config.setClientConfig(client);
    }
    return ContainerConfig{ DockerContainer::WireGuard, config };
}

// The client id is a parameter so that the revoke test can ask about an id that really is stored
// in this container, leaving the container as the sole reason for the answer.
ContainerConfig openVpn(const QString &clientId)
{
    corvane::OpenVpnProtocolConfig config;
    corvane::OpenVpnClientConfig client;
    client.config = "client\nredirect-gateway def1\n";
    client.clientId = clientId;
    config.setClientConfig(client);
    return ContainerConfig{ DockerContainer::OpenVpn, config };
}

// Returns JSON because add() hands the entry to the repository in that form. An empty map with
// DockerContainer::None gives a server that has nothing installed, which the refusal tests rely
// on.
QJsonObject adminEntry(const QMap<DockerContainer, ContainerConfig> &containers,
                       DockerContainer defaultContainer)
{
    corvane::SelfHostedAdminServerConfig entry;
    entry.description = "Home";
    entry.hostName = "203.0.113.10";
    entry.containers = containers;
    entry.defaultContainer = defaultContainer;
    entry.userName = "root";
    entry.password = "test-password";
    entry.port = 22;
    return entry.toJson();
}

// Same host and containers as an admin entry but with no user name, password or port, so a row
// that swaps one for the other tests the missing admin access.
QJsonObject userEntry(const QMap<DockerContainer, ContainerConfig> &containers,
                      DockerContainer defaultContainer)
{
    corvane::SelfHostedUserServerConfig entry;
    entry.description = "Shared";
    entry.hostName = "203.0.113.10";
    entry.containers = containers;
    entry.defaultContainer = defaultContainer;
    return entry.toJson();
}

// Carries neither containers nor a default container. The pre-check must still let it through with
// prepareConfig, unlike an admin entry that is empty in the same way.
QJsonObject gatewayEntry()
{
    return { { "config_version", 2 },
             { "name", "Hosted" },
             { "hostName", "203.0.113.5" },
             { "api_config",
               QJsonObject{ { "service_type", "corvane-premium" },
                            { "service_protocol", "cwg" },
                            { "user_country_code", "DE" } } } };
}

// Version 1 with just an endpoint address. A button press answers it with the unsupported drawer,
// while a direct openConnection() call ends in error 101.
QJsonObject legacyEntry()
{
    return { { "config_version", 1 },
             { "description", "Old" },
             { "api_endpoint", "https://198.51.100.71/v1/" } };
}

// The names of the controller's refusal and request signals, in the order
// they came, with the error code after an error.
class Outcome : public QObject
{
public:
    // Each connection has this object as its context, so the connections end with it and a local
    // Outcome can't be called after its test returns.
    explicit Outcome(ConnectionUiController *c)
    {
        // Makes one recording lambda for each signal. The name is captured as a pointer, which
        // holds because the callers pass string literals.
        auto note = [this](const char *name) { return [this, name] { list << name; }; };
        connect(c, &ConnectionUiController::preparingConfig, this, note("preparingConfig"));
        connect(c, &ConnectionUiController::prepareConfig, this, note("prepareConfig"));
        connect(c, &ConnectionUiController::unsupportedConnectDrawerRequested, this,
                note("unsupportedConnectDrawerRequested"));
        connect(c, &ConnectionUiController::noInstalledContainers, this,
                note("noInstalledContainers"));
        connect(c, &ConnectionUiController::connectionErrorOccurred, this,
                [this](ErrorCode e) { list << QStringLiteral("error %1").arg(int(e)); });
    }
    // Tests compare the whole list, so a missing signal, an extra one or a changed order fails
    // alike. An error is stored with its number, for example "error 103".
    QStringList list;
};

// Translates the controller's own texts (its class name is their context)
// into marked ones, as a new language would.
class ControllerTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // tr() passes the class name as context. The null string returned for other contexts makes
        // Qt go on to the next translator and finally to the source text, so other classes' texts
        // stay as they are.
        if (qstrcmp(context, "ConnectionUiController") != 0)
            return QString();
        // "Connecting..." becomes "<T>Connecting...", which tells a text translated after the
        // change from one kept from before.
        return QStringLiteral("<T>") + QString::fromUtf8(sourceText);
    }
    // A QTranslator with no loaded file reports itself empty, and installTranslator() then returns
    // false and sends no language change event. The override is what lets the install succeed.
    bool isEmpty() const override { return false; }
};

// A loopback HTTP/1.1 peer that keeps its connections open and counts them.
class KeepAlivePeer : public QTcpServer
{
public:
    KeepAlivePeer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // drained each time.
            while (QTcpSocket *socket = nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    static const QByteArray end("\r\n\r\n");
                    // TCP may split a request or join two, so bytes collect for each socket until
                    // a blank line ends a request. The loop below answers once for each end found:
                    // two requests in one read get two replies, and half a request waits for the
                    // next read.
                    QByteArray &pending = buffers()[socket];
                    pending += socket->readAll();
                    int at;
                    while ((at = pending.indexOf(end)) >= 0) {
                        pending.remove(0, at + end.size());
                        // The length of 2 matches the body "ok". Without it the client could find
                        // the end of the body only by the connection closing, and nothing would be
                        // left to reuse.
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n"
                                      "Connection: keep-alive\r\n\r\nok");
                    }
                });
            }
        });
    }
    // Static, because the read handler captures just its socket and has to find the bytes left
    // over from its last call.
    static QHash<QTcpSocket *, QByteArray> &buffers()
    {
        static QHash<QTcpSocket *, QByteArray> map;
        return map;
    }
    // Counts accepted TCP connections, not requests: two fetches over one kept connection leave it
    // at 1.
    int connections = 0;
};

// Returns true only for a finished reply without an error and with the exact body "ok"; a wait of
// more than ten seconds counts as failure.
bool fetch(QNetworkAccessManager &manager, const QUrl &url)
{
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    // Waits by running the event loop. The peer lives on this same thread, so a blocking wait
    // would keep it from ever answering.
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
        return false;
    return reply->error() == QNetworkReply::NoError && reply->readAll() == "ok";
}

} // namespace

// Qt Test calls the private slots by name: initTestCase() once, then init() and cleanup() around
// each test function, and around each row where a matching _data slot exists.
class TestConnectionUiController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Moves the standard paths to Qt's test locations, so that the run doesn't touch the
        // user's own settings and data.
        QStandardPaths::setTestModeEnabled(true);
        // Names a bus socket in a folder that shouldn't exist, so that code trying the session bus
        // fails to connect instead of reaching the desktop's services. It has to be set before the
        // first use of the bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvane-test-bus");
        qRegisterMetaType<Vpn::ConnectionState>();
        registerConfigurators();
    }
    void init()
    {
        // The store's name joins the test function and a counter that runs across the whole class.
        // In a full run that gives "initialState1", then "stateTable2" to "stateTable9" for the
        // eight rows.
        m_settings = std::make_unique<SecureQSettings>(
                "ConnectionUiControllerTests",
                QString::fromLatin1(QTest::currentTestFunction()) + QString::number(++m_run),
                nullptr, true);
        // The names repeat from one run of the program to the next, so entries left by an earlier
        // run have to go first.
        m_settings->clearSettings();
        // From here on each object receives raw pointers to ones made before it, so the order of
        // construction can't be changed freely.
        m_app = std::make_unique<SecureAppSettingsRepository>(m_settings.get());
        m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
        m_serversController = std::make_unique<ServersController>(m_servers.get(), m_app.get());
        m_vpn = std::make_unique<VpnConnection>();
        m_vpn->setRepositories(m_servers.get(), m_app.get());
        m_connection =
                std::make_unique<ConnectionController>(m_servers.get(), m_app.get(), m_vpn.get());
        // Replaces the check for a running service with the flag below. The lambda reads the flag
        // at the moment of the check, so a test may change it after init().
        m_connection->setServiceReadyProbeForTesting([this] { return m_serviceRunning; });
        // Set again for each row, as a row with the service stopped leaves it false on this shared
        // test object.
        m_serviceRunning = true;
        m_controller = std::make_unique<ConnectionUiController>(m_connection.get(),
                                                                m_serversController.get());
    }
    void cleanup()
    {
        // Exactly the reverse of init(), so that no object outlives one it points to. Leaving it
        // to the next init() would replace the objects front to back and break that order.
        m_controller.reset();
        m_connection.reset();
        m_vpn.reset();
        m_serversController.reset();
        m_servers.reset();
        m_app.reset();
        m_settings.reset();
    }

    void initialState();
    void stateTable_data();
    void stateTable();
    void clickRunsInALaterTurn();
    void pressWhileBusy_data();
    void pressWhileBusy();
    void preCheck_data();
    void preCheck();
    void openConnectionRefusals_data();
    void openConnectionRefusals();
    void revokeCheck_data();
    void revokeCheck();
    void languageChange();
    void connectedClearsTheConnectionCache();
    void wholeConnection();

private:
    // Stores an entry and returns its id. Tests with a single server never choose a default, so
    // they depend on the first entry added to an empty store becoming the default one.
    QString add(const QJsonObject &entry, ConfigType kind)
    {
        const QString id = m_servers->addServer(QString(), entry, kind).id;
        // Ends the program if the entry can't be found again, because QVERIFY returns without a
        // value and can't be used in a function that returns a string.
        if (m_servers->indexOfServerId(id) < 0)
            qFatal("entry of kind %d not stored", int(kind));
        return id;
    }
    // Goes through the connection controller, so the UI controller learns of the state by its
    // usual signal. The tests check right after this call, which works because the report is
    // delivered at once and not queued.
    void apply(Vpn::ConnectionState state) { m_connection->setConnectionState(state); }

    // Declared in the order of construction, so that plain destruction of the test object would
    // also run from the last dependent back to the store.
    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureAppSettingsRepository> m_app;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<ServersController> m_serversController;
    std::unique_ptr<VpnConnection> m_vpn;
    std::unique_ptr<ConnectionController> m_connection;
    std::unique_ptr<ConnectionUiController> m_controller;
    bool m_serviceRunning = true;
    int m_run = 0;
};

void TestConnectionUiController::initialState()
{
    QCOMPARE(m_controller->getCurrentConnectionState(), Vpn::Disconnected);
    // Read by property name, as a QML binding would, and not through the getters that the later
    // tests call.
    QCOMPARE(m_controller->property("isConnected").toBool(), false);
    QCOMPARE(m_controller->property("isConnectionInProgress").toBool(), false);
    QCOMPARE(m_controller->property("connectionStateText").toString(), QStringLiteral("Connect"));
    // No runner yet: the runtime's last error is an internal one.
    QCOMPARE(m_controller->getLastConnectionError(), ErrorCode::InternalError);
}

void TestConnectionUiController::stateTable_data()
{
    QTest::addColumn<Vpn::ConnectionState>("state");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<QString>("text");
    // How many times connectionErrorOccurred is expected for one report of the state.
    QTest::addColumn<int>("errors");

    // An unknown state counts as a failure: it shows the same text and flags as Error and also
    // emits one error, whereas Disconnected looks the same but stays silent.
    QTest::newRow("Unknown") << Vpn::Unknown << false << false << "Connect" << 1;
    QTest::newRow("Disconnected") << Vpn::Disconnected << false << false << "Connect" << 0;
    QTest::newRow("Preparing") << Vpn::Preparing << false << true << "Preparing..." << 0;
    QTest::newRow("Connecting") << Vpn::Connecting << false << true << "Connecting..." << 0;
    QTest::newRow("Connected") << Vpn::Connected << true << false << "Connected" << 0;
    QTest::newRow("Disconnecting")
            << Vpn::Disconnecting << false << true << "Disconnecting..." << 0;
    QTest::newRow("Reconnecting") << Vpn::Reconnecting << false << true << "Reconnecting..." << 0;
    QTest::newRow("Error") << Vpn::Error << false << false << "Connect" << 1;
}

void TestConnectionUiController::stateTable()
{
    QFETCH(Vpn::ConnectionState, state);
    QFETCH(int, errors);

    // Every row starts from a state that sets both flags the other way.
    for (Vpn::ConnectionState before : { Vpn::Connected, Vpn::Connecting }) {
        // Applied before the spies exist, so its own signals aren't counted.
        apply(before);
        QSignalSpy changed(m_controller.get(), &ConnectionUiController::connectionStateChanged);
        QSignalSpy failed(m_controller.get(), &ConnectionUiController::connectionErrorOccurred);

        apply(state);

        QCOMPARE(m_controller->getCurrentConnectionState(), state);
        QTEST(m_controller->isConnected(), "connected");
        QTEST(m_controller->isConnectionInProgress(), "inProgress");
        QTEST(m_controller->connectionStateText(), "text");
        // Holds for a repeated state too. In the Connected row the first pass reports Connected
        // twice in a row, and the second report must still notify once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(failed.count(), errors);
        if (errors)
            QCOMPARE(failed.first().first().value<ErrorCode>(), ErrorCode::InternalError);
    }
}

void TestConnectionUiController::clickRunsInALaterTurn()
{
    add(adminEntry({ { DockerContainer::WireGuard, wireGuard() } }, DockerContainer::WireGuard),
        ConfigType::SelfHostedAdmin);
    Outcome outcome(m_controller.get());
    // Emits the controller's own signal, as the button does. The handler is attached by a queued
    // connection, so it needs a turn of the event loop, which the QTRY comparison below provides.
    emit m_controller->connectButtonClicked();
    // Nothing has run while the click handler is still on the stack.
    QCOMPARE(outcome.list, QStringList());
    QTRY_COMPARE(outcome.list, QStringList{ "prepareConfig" });

    // A burst: each click sees the flags the previous one left.
    apply(Vpn::Preparing);
    // Empties the first part's result, so the next comparison sees only the two clicks that
    // follow.
    outcome.list.clear();
    emit m_controller->connectButtonClicked();
    // Both clicks are queued before either runs. A press during Preparing leaves the state alone,
    // so the second finds Preparing as well and gives the same answer.
    emit m_controller->connectButtonClicked();
    QCOMPARE(outcome.list, QStringList());
    QTRY_COMPARE(outcome.list, (QStringList{ "preparingConfig", "preparingConfig" }));
}

void TestConnectionUiController::pressWhileBusy_data()
{
    QTest::addColumn<Vpn::ConnectionState>("state");
    QTest::addColumn<QStringList>("signals");
    QTest::addColumn<int>("closeRequests");

    // Preparing is the one state in this table where a press asks for no close; it only says that
    // the configuration is still being made.
    QTest::newRow("Preparing cannot be cancelled")
            << Vpn::Preparing << QStringList{ "preparingConfig" } << 0;
    QTest::newRow("Connecting") << Vpn::Connecting << QStringList() << 1;
    QTest::newRow("Connected") << Vpn::Connected << QStringList() << 1;
    // A press while already disconnecting sends the close request again and isn't swallowed.
    QTest::newRow("Disconnecting") << Vpn::Disconnecting << QStringList() << 1;
    QTest::newRow("Reconnecting") << Vpn::Reconnecting << QStringList() << 1;
}

void TestConnectionUiController::pressWhileBusy()
{
    QFETCH(Vpn::ConnectionState, state);
    add(adminEntry({ { DockerContainer::WireGuard, wireGuard() } }, DockerContainer::WireGuard),
        ConfigType::SelfHostedAdmin);
    apply(state);
    Outcome outcome(m_controller.get());
    QSignalSpy close(m_connection.get(), &ConnectionController::closeConnectionRequested);
    QSignalSpy changed(m_controller.get(), &ConnectionUiController::connectionStateChanged);

    // Called directly and not by the click signal, so the outcome is complete when the call
    // returns and no waiting is needed.
    m_controller->toggleConnection();

    QTEST(outcome.list, "signals");
    QTEST(int(close.count()), "closeRequests");
    // A press only asks for the close. The shown state has to wait for a report from the
    // connection, so neither the state nor its change signal may move here.
    QCOMPARE(m_controller->getCurrentConnectionState(), state);
    QCOMPARE(changed.count(), 0);
}

void TestConnectionUiController::preCheck_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("serviceRunning");
    QTest::addColumn<QStringList>("expected");

    // With nothing to connect to, the press passes in silence, without even an error.
    QTest::newRow("no default server") << "" << true << QStringList();
    QTest::newRow("ready server") << "wireguard" << true << QStringList{ "prepareConfig" };
    QTest::newRow("gateway server without containers yet")
            << "gateway" << true << QStringList{ "prepareConfig" };
    // The number is the integer value of the ErrorCode, as Outcome writes it.
    QTest::newRow("service stopped (103)") << "wireguard" << false << QStringList{ "error 103" };
    QTest::newRow("legacy subscription (905)")
            << "legacy" << true << QStringList{ "unsupportedConnectDrawerRequested" };
    // Codes 902 and 905 never show up as "error" entries: each has a signal of its own, so that
    // the window can offer something better than a message.
    QTest::newRow("no default container (902)")
            << "empty" << true << QStringList{ "noInstalledContainers" };
    QTest::newRow("retired container (906)") << "cloak" << true << QStringList{ "error 906" };
}

void TestConnectionUiController::preCheck()
{
    QFETCH(QString, server);
    QFETCH(bool, serviceRunning);
    if (server == "wireguard")
        add(adminEntry({ { DockerContainer::WireGuard, wireGuard() } }, DockerContainer::WireGuard),
            ConfigType::SelfHostedAdmin);
    else if (server == "gateway")
        add(gatewayEntry(), ConfigType::ApiV2Premium);
    else if (server == "legacy")
        add(legacyEntry(), ConfigType::LegacyApiPremium);
    else if (server == "empty")
        add(adminEntry({}, DockerContainer::None), ConfigType::SelfHostedAdmin);
    else if (server == "cloak")
        add(adminEntry(
                    { { DockerContainer::Cloak,
                        ContainerConfig::fromJson({ { "container", "corvane-openvpn-cloak" } }) } },
                    DockerContainer::Cloak),
            ConfigType::SelfHostedAdmin);
    // Has to come before the press, since the service probe is asked during the check.
    m_serviceRunning = serviceRunning;
    Outcome outcome(m_controller.get());
    // Spies on the connection controller, one layer below, to show that a passed check neither
    // asks for the tunnel nor changes the state.
    QSignalSpy open(m_connection.get(), &ConnectionController::openConnectionRequested);
    QSignalSpy states(m_connection.get(), &ConnectionController::connectionStateChanged);

    m_controller->toggleConnection();

    QTEST(outcome.list, "expected");
    // The check only decides: opening is the prepare handler's business.
    QCOMPARE(open.count(), 0);
    QCOMPARE(states.count(), 0);
}

void TestConnectionUiController::openConnectionRefusals_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("requests");

    QTest::newRow("opened") << "wireguard" << QStringList() << 1;
    QTest::newRow("no default container (902)")
            << "empty" << QStringList{ "noInstalledContainers" } << 0;
    // The same entry stops at the drawer in the pre-check. Calling openConnection() directly skips
    // that check, so the failure comes from building the configuration.
    QTest::newRow("entry that cannot be built (101)")
            << "legacy" << QStringList{ "error 101" } << 0;
}

void TestConnectionUiController::openConnectionRefusals()
{
    QFETCH(QString, server);
    if (server == "wireguard")
        add(adminEntry({ { DockerContainer::WireGuard, wireGuard() } }, DockerContainer::WireGuard),
            ConfigType::SelfHostedAdmin);
    else if (server == "empty")
        add(adminEntry({}, DockerContainer::None), ConfigType::SelfHostedAdmin);
    else
        add(legacyEntry(), ConfigType::LegacyApiPremium);
    // The request is only recorded: no runner is made here.
    QObject::disconnect(m_connection.get(), &ConnectionController::openConnectionRequested,
                        m_vpn.get(), nullptr);
    Outcome outcome(m_controller.get());
    QSignalSpy open(m_connection.get(), &ConnectionController::openConnectionRequested);

    // Skips the button's checks on purpose, to show which refusals opening makes by itself: each
    // one is signalled and sends no open request.
    m_controller->openConnection();

    QTEST(outcome.list, "expected");
    QTEST(int(open.count()), "requests");
}

void TestConnectionUiController::revokeCheck_data()
{
    QTest::addColumn<QString>("defaultServer");
    QTest::addColumn<Vpn::ConnectionState>("state");
    QTest::addColumn<QString>("askedServer");
    QTest::addColumn<int>("container");
    QTest::addColumn<QString>("clientId");
    QTest::addColumn<bool>("blocked");

    const int wg = int(DockerContainer::WireGuard);
    const int ovpn = int(DockerContainer::OpenVpn);
    QTest::newRow("the connected container's own client")
            << "admin" << Vpn::Connected << "admin" << wg << ownClientId << true;
    QTest::newRow("while connecting")
            << "admin" << Vpn::Connecting << "admin" << wg << ownClientId << true;
    QTest::newRow("while reconnecting")
            << "admin" << Vpn::Reconnecting << "admin" << wg << ownClientId << true;
    // "key-AB" lies inside the stored "client-key-ABC", so the check looks for the asked id within
    // the stored one and doesn't demand equality.
    QTest::newRow("a part of the stored id")
            << "admin" << Vpn::Connected << "admin" << wg << "key-AB" << true;
    // "KEY-ab" would match the stored id if case were ignored, which fixes the comparison as
    // case-sensitive.
    QTest::newRow("case differs") << "admin" << Vpn::Connected << "admin" << wg << "KEY-ab"
                                  << false;
    QTest::newRow("another client")
            << "admin" << Vpn::Connected << "admin" << wg << "other-client" << false;
    // Any string contains the empty one, so the containment test alone would answer true; an empty
    // id has to be turned away separately.
    QTest::newRow("empty client id") << "admin" << Vpn::Connected << "admin" << wg << "" << false;
    QTest::newRow("tunnel down") << "admin" << Vpn::Disconnected << "admin" << wg << ownClientId
                                 << false;
    QTest::newRow("tunnel failed")
            << "admin" << Vpn::Error << "admin" << wg << ownClientId << false;
    // The second server holds the very same client id, so only the comparison with the default
    // server can make this false.
    QTest::newRow("another server")
            << "admin" << Vpn::Connected << "second" << wg << ownClientId << false;
    // This id is stored in the OpenVPN container, but the default container is WireGuard, so the
    // tunnel in use isn't the one being asked about.
    QTest::newRow("another container of the default server")
            << "admin" << Vpn::Connected << "admin" << ovpn << "ovpn-client" << false;
    QTest::newRow("server without admin access")
            << "user" << Vpn::Connected << "user" << wg << ownClientId << false;
    QTest::newRow("nothing issued to this client")
            << "unissued" << Vpn::Connected << "unissued" << wg << ownClientId << false;
}

void TestConnectionUiController::revokeCheck()
{
    QFETCH(QString, defaultServer);
    QFETCH(Vpn::ConnectionState, state);
    QFETCH(QString, askedServer);
    QFETCH(int, container);
    QFETCH(QString, clientId);

    // Maps the short names of the rows to the ids given at storing. All four servers exist in
    // every row, so a false answer can't come from a missing entry.
    QHash<QString, QString> ids;
    ids["admin"] = add(adminEntry({ { DockerContainer::WireGuard, wireGuard() },
                                    { DockerContainer::OpenVpn, openVpn("ovpn-client") } },
                                  DockerContainer::WireGuard),
                       ConfigType::SelfHostedAdmin);
    ids["second"] = add(
            adminEntry({ { DockerContainer::WireGuard, wireGuard() } }, DockerContainer::WireGuard),
            ConfigType::SelfHostedAdmin);
    ids["user"] = add(
            userEntry({ { DockerContainer::WireGuard, wireGuard() } }, DockerContainer::WireGuard),
            ConfigType::SelfHostedUser);
    ids["unissued"] =
            add(adminEntry({ { DockerContainer::WireGuard, wireGuard(QString(), false) } },
                           DockerContainer::WireGuard),
                ConfigType::SelfHostedAdmin);
    // Needed because several servers are stored. The check takes the default server and its
    // default container as the connected ones; apply() names no server.
    m_serversController->setDefaultServer(ids.value(defaultServer));
    apply(state);

    QTEST(m_controller->isRevokeBlockedDuringActiveConnection(ids.value(askedServer), container,
                                                              clientId),
          "blocked");
}

void TestConnectionUiController::languageChange()
{
    apply(Vpn::Connecting);
    // Created after the state was applied, so the counts below start from the translation update
    // alone.
    QSignalSpy changed(m_controller.get(), &ConnectionUiController::connectionStateChanged);
    QSignalSpy stateReports(m_connection.get(), &ConnectionController::connectionStateChanged);

    ControllerTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Installing alone changes nothing: the text was translated when set.
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connecting..."));
    m_controller->onTranslationsUpdated();
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("<T>Connecting..."));
    QCOMPARE(m_controller->getCurrentConnectionState(), Vpn::Connecting);
    // The refresh announces the new text once through the UI controller's signal, while the
    // connection controller, checked next, reports no state.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(stateReports.count(), 0);

    // A failure shown before the change is not reported a second time.
    apply(Vpn::Error);
    // Created after Error was applied, so its original report isn't counted and only a repeat
    // would show.
    QSignalSpy failed(m_controller.get(), &ConnectionUiController::connectionErrorOccurred);
    m_controller->onTranslationsUpdated();
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("<T>Connect"));
    QCOMPARE(m_controller->getCurrentConnectionState(), Vpn::Error);
    QCOMPARE(failed.count(), 0);
    // Three in all: the first refresh, the change to Error and the second refresh.
    QCOMPARE(changed.count(), 3);

    // Without the translator the next refresh falls back to the source text. Removing it here also
    // keeps it out of the following tests.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    m_controller->onTranslationsUpdated();
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connect"));
}

void TestConnectionUiController::connectedClearsTheConnectionCache()
{
    KeepAlivePeer peer;
    // Port 0 lets the system choose a free port, which the URL then takes from serverPort().
    QVERIFY(peer.listen(QHostAddress::LocalHost, 0));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(peer.serverPort()));
    QNetworkAccessManager manager;
    corvane::appAccess::setNetworkManager(&manager);
    // The registered pointer refers to a local manager. The guard is declared after it and so runs
    // first, also when a failed check leaves the test early.
    auto unset = qScopeGuard([] { corvane::appAccess::setNetworkManager(nullptr); });

    QVERIFY(fetch(manager, url));
    // The second fetch proves the reuse that the test depends on: two requests, still one
    // connection.
    QVERIFY(fetch(manager, url));
    QCOMPARE(peer.connections, 1);

    // Any other state keeps the open connection.
    for (Vpn::ConnectionState state : { Vpn::Preparing, Vpn::Connecting, Vpn::Disconnected })
        apply(state);
    QVERIFY(fetch(manager, url));
    QCOMPARE(peer.connections, 1);

    // Connections opened before the tunnel came up must not be used after it, so the next fetch
    // has to open a second one.
    apply(Vpn::Connected);
    QVERIFY(fetch(manager, url));
    QCOMPARE(peer.connections, 2);
}

void TestConnectionUiController::wholeConnection()
{
    // Holds both socket files and is declared first, so the folder is removed only after the two
    // fakes are gone.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeTunnelDaemon daemon(dir.filePath("daemon.sock"));
    QVERIFY(daemon.start());
    daemon.standardScript(QStringLiteral("10.8.1.1"));
    LocalSocketController::setSocketPathForTesting(daemon.socketPath());
    LocalSocketController::setRetryIntervalForTesting(5);
    FakePrivilegedService service(dir.filePath("service.sock"));
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    IpcClient::setServiceSocketPathForTesting(dir.filePath("service.sock"));
    IpcClient::setWaitsForTesting(1000, 1000, 5000);
    // The overrides are static and would reach into later tests, so the guard takes them back even
    // when a check fails halfway.
    auto restore = qScopeGuard([] {
        LocalSocketController::setSocketPathForTesting({});
        LocalSocketController::setRetryIntervalForTesting(-1);
        IpcClient::setServiceSocketPathForTesting({});
        IpcClient::setWaitsForTesting(-1, -1, -1);
    });

    add(adminEntry({ { DockerContainer::WireGuard, wireGuard() } }, DockerContainer::WireGuard),
        ConfigType::SelfHostedAdmin);
    // The shell's prepare handler, reduced to its road: Preparing, a valid
    // configuration, open.
    connect(m_controller.get(), &ConnectionUiController::prepareConfig, m_controller.get(), [this] {
        // Set inside the handler itself, before the queued call, so a press arriving in between
        // would find Preparing and couldn't start a second connection.
        m_connection->setConnectionState(Vpn::Preparing);
        // Queued, so that opening starts in a later turn, after the press that emitted
        // prepareConfig has finished.
        QMetaObject::invokeMethod(m_controller.get(), &ConnectionUiController::openConnection,
                                  Qt::QueuedConnection);
    });
    Outcome outcome(m_controller.get());

    emit m_controller->connectButtonClicked();
    // Runs the event loop for up to 20 seconds while the fakes answer. Until then the click, the
    // handler and the opening are only queued steps.
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->isConnected(), 20000);
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connected"));
    QVERIFY(!m_controller->isConnectionInProgress());
    QCOMPARE(outcome.list, QStringList{ "prepareConfig" });
    // The two lists run in parallel, so the position of "activate" among the types finds the
    // request itself.
    const QJsonObject activate = daemon.requests().at(daemon.requestTypes().indexOf("activate"));
    QCOMPARE(activate.value("serverIpv4AddrIn").toString(), QStringLiteral("203.0.113.10"));
    // The same question as in the revoke test, asked here of a state that came from a real run and
    // not from apply().
    QVERIFY(m_controller->isRevokeBlockedDuringActiveConnection(
            m_serversController->getDefaultServerId(), int(DockerContainer::WireGuard),
            ownClientId));

    // The second press disconnects.
    emit m_controller->connectButtonClicked();
    // Waits for the daemon to be told first, then for the state, since Disconnected is reported
    // only some time after the press.
    QVERIFY(daemon.waitForRequests(QStringLiteral("deactivate"), 1, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(m_controller->getCurrentConnectionState(), Vpn::Disconnected, 20000);
    QVERIFY(!m_controller->isConnected());
    QCOMPARE(m_controller->connectionStateText(), QStringLiteral("Connect"));
    // Unchanged since connecting: the second press went down the closing path and started no new
    // preparation or error.
    QCOMPARE(outcome.list, QStringList{ "prepareConfig" });
}

// Creates a QCoreApplication without a GUI, which is enough for the timers, sockets and queued
// calls used here and needs no display.
QTEST_GUILESS_MAIN(TestConnectionUiController)
#include "tst_connectionuicontroller.moc"
