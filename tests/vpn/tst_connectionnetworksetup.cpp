// The network set-up on connection state changes, against the fake privileged
// service: the call sequence of each route mode, the DNS and site routes, the
// site lookups (answered by a resolver the test controls) and their guards,
// and the program's own lookup against a real private resolver.
#include "core/secureqsettings.h"
#include "fakeprivilegedservice.h"
#include "messagecatcher.h"
#include "privateresolver.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/connectionnetworksetup.h"
#include "vpn/ipcclient.h"

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include <memory>

namespace {

// A runner whose gateways the test sets.
class TestRunner : public VpnProtocol
{
public:
    // The base class gets an empty configuration and no parent. The two gateways are written
    // straight into the inherited members, so the runner has them from the start without ever
    // connecting.
    TestRunner(const QString &vpnGateway, const QString &routeGateway)
        : VpnProtocol(QJsonObject(), nullptr)
    {
        m_vpnGateway = vpnGateway;
        m_routeGateway = routeGateway;
    }
    // Starting and stopping do nothing, because these tests hand the connection states to the
    // set-up themselves; the runner is there for its gateways and its lifetime.
    corvane::ErrorCode start() override { return corvane::ErrorCode::NoError; }
    void stop() override { }
    // Changes the tunnel gateway after a Connected state was handled, which shows whether the
    // set-up reads it early or late.
    void setVpnGateway(const QString &gateway) { m_vpnGateway = gateway; }
};

// Site names and their answers; every answer arrives after `delayMs`.
struct TestResolver
{
    // A name without an entry yields an empty list from value(), which is how a test plays a host
    // that does not resolve.
    QHash<QString, QList<QHostAddress>> answers;
    int delayMs = 10;
    // Names in the order they were asked, noted at the moment of asking and so before the delay
    // has passed.
    QStringList asked;
    // Counts answers that have been fully handled: it rises after the callback has returned, so a
    // test waiting on it may check the consequences at once.
    int answered = 0;
};

// The lookup hook is installed once, but each test gets a new resolver; the hook finds the present
// one through this pointer. Between tests it is null, so no lookup may start or be answered then.
TestResolver *g_resolver = nullptr;

// Site lookups answered by the test's resolver, not the system.
void useTestResolver()
{
    // Nothing is captured by the hook itself: it goes through g_resolver on each call and thus
    // serves whichever test is running.
    ConnectionNetworkSetup::setHostLookupForTesting(
            [](const QString &host, QObject *context, ConnectionNetworkSetup::LookupAnswer answer) {
                g_resolver->asked << host;
                // The answer is fixed when the question is asked; changing `answers` afterwards
                // does not alter a lookup already under way.
                const QList<QHostAddress> addresses = g_resolver->answers.value(host);
                // With `context` as the timer's receiver, Qt drops the answer if that object is
                // destroyed within the delay, so a late answer cannot reach an object that is
                // gone.
                QTimer::singleShot(g_resolver->delayMs, context, [answer, addresses] {
                    answer(addresses);
                    ++g_resolver->answered;
                });
            });
}

// What the private resolver knows; other names under ".test" do not exist.
const QStringList privateHosts{ QStringLiteral("203.0.113.61 real.test") };

QString describe(const FakeCall &call)
{
    QStringList args;
    for (const QVariant &arg : call.args) {
        // Lists need their own branch: QVariant::toString() gives a list of one as the bare
        // element and a longer list as nothing. The brackets also keep a one-element list apart
        // from a plain string.
        if (arg.metaType() == QMetaType::fromType<QStringList>())
            args << QLatin1Char('[') + arg.toStringList().join(QLatin1Char(',')) + QLatin1Char(']');
        else
            args << arg.toString();
    }
    return call.slot + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The empty second DNS server is deliberate: the expected DNS route call carries it along as an
// empty entry, so the tests pin down that it is passed on as it is.
QJsonObject configuration(const QString &protocol)
{
    return { { "protocol", protocol }, { "dns1", "10.9.9.1" }, { "dns2", "" } };
}

// Two different gateways let the expected calls show which way a route goes: through the tunnel or
// past it.
const QString G = QStringLiteral("10.8.0.1"); // tunnel gateway
const QString S = QStringLiteral("192.168.1.1"); // system gateway
const QString A = QStringLiteral("203.0.113.9"); // server address

} // namespace

// Runs the set-up object against one fake service that lives for the whole run, while store,
// settings, set-up and resolver are made anew for each test. A test stores sites, calls the set-up
// directly and compares the service's recorded calls as strings. Route calls and lookup answers
// arrive later, so checks poll first and then often wait a little longer to catch surplus calls.
class tst_ConnectionNetworkSetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void callSequence_data();
    void callSequence();
    void serviceAbsent();
    void repositoriesMissing();
    void lookupsExtendTheSiteMap();
    void onlyAddressesNeedNoLookup();
    void storedSitesLeaveInTheirOneForm();
    void ipv6SitesAreNamedNotRouted();
    void knownAddressAddsNothing();
    void lookupsAfterDisconnectAddNoRoutes();
    void removedSiteIsNotBroughtBack();
    void onlyListedWaitsAndDiesWithRunner();
    void flushFailuresAreLogged();
    void systemLookupAsksTheResolver();

private:
    QStringList calls() const;
    void setSites(corvane::RouteMode mode, const QVariantMap &sites);

    // The order of these members matters: the service's socket lies in the directory, the
    // repository points to the store and the set-up to the repository. Destruction in reverse
    // order takes each user down before what it uses.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePrivilegedService> m_service;
    std::unique_ptr<SecureQSettings> m_store;
    std::unique_ptr<SecureAppSettingsRepository> m_settings;
    std::unique_ptr<ConnectionNetworkSetup> m_setup;
    std::unique_ptr<TestResolver> m_resolver;
    privateresolver::Resolver m_privateResolver;
    bool m_privateResolverUp = false;
    // Only checked for null: the set-up never reads the server list.
    SecureServersRepository *const m_servers = reinterpret_cast<SecureServersRepository *>(0x1);
};

void tst_ConnectionNetworkSetup::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A failure to start is kept in a flag instead of failing here, because a single test needs
    // this resolver and the others run without it.
    m_privateResolverUp = m_privateResolver.start(privateHosts);
    if (!m_privateResolverUp)
        qWarning().noquote() << "The system lookup test will skip (or fail, as root):"
                             << m_privateResolver.errorString();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // One service for the whole run: this thread's client keeps the address it was made with.
    m_service = std::make_unique<FakePrivilegedService>(m_dir->filePath(QStringLiteral("svc")));
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
    IpcClient::setServiceSocketPathForTesting(m_service->socketPath());
    // Shortened waits keep the tests with a silent service quick; flushFailuresAreLogged sits
    // through them for real.
    IpcClient::setWaitsForTesting(1000, 1000, 2000);
    // This is the pause before the site routes of the mode that tunnels listed sites only. At 50
    // ms it ends well within the 150 ms that callSequence allows for surplus calls.
    ConnectionNetworkSetup::setSitesRouteDelayForTesting(50);
    useTestResolver();
}

// The overrides are static and would outlive the test object, so they are undone here. The service
// goes last, after the client's path has been taken back.
void tst_ConnectionNetworkSetup::cleanupTestCase()
{
    ConnectionNetworkSetup::setHostLookupForTesting({});
    ConnectionNetworkSetup::setSitesRouteDelayForTesting(-1);
    IpcClient::setServiceSocketPathForTesting({});
    IpcClient::setWaitsForTesting(-1, -1, -1);
    m_service.reset();
}

void tst_ConnectionNetworkSetup::init()
{
    m_resolver = std::make_unique<TestResolver>();
    g_resolver = m_resolver.get();
    // The store's name joins the test function with a hash of the data tag, so the rows of
    // callSequence, which share one function name, do not share one store.
    m_store = std::make_unique<SecureQSettings>(
            QStringLiteral("NetworkSetupTests"),
            QString::fromLatin1(QTest::currentTestFunction()) +
                    QString::number(qHash(QString::fromLatin1(QTest::currentDataTag()))),
            nullptr, true);
    m_settings = std::make_unique<SecureAppSettingsRepository>(m_store.get());
    m_setup = std::make_unique<ConnectionNetworkSetup>();
    // The servers pointer is a made-up non-null value that satisfies the null check; it must not
    // be dereferenced, neither here nor in code the set-up calls.
    m_setup->setRepositories(m_servers, m_settings.get());
    // The service is shared by all tests, so replies scripted by the previous one and the calls it
    // left behind have to be dropped before the next begins.
    m_service->resetScript();
    m_service->clearCalls();
}

// Tears down from user to used: the set-up holds a raw pointer to the settings and these one to
// the store. The global pointer is cleared before its resolver is freed, so it does not dangle.
void tst_ConnectionNetworkSetup::cleanup()
{
    m_setup.reset();
    m_settings.reset();
    m_store.reset();
    g_resolver = nullptr;
    m_resolver.reset();
}

// Takes a snapshot in order of arrival. Calls made without waiting may still be on their way,
// which is why callers mostly wrap it in a polling comparison.
QStringList tst_ConnectionNetworkSetup::calls() const
{
    QStringList list;
    for (const FakeCall &call : m_service->calls())
        list << describe(call);
    return list;
}

void tst_ConnectionNetworkSetup::setSites(corvane::RouteMode mode, const QVariantMap &sites)
{
    m_settings->setVpnSites(mode, sites);
}

// Each row gives a protocol, a state, the split tunnelling switch, a route mode as a number (0 all
// sites, 1 listed only, 2 all but listed) and the complete call sequence in order.
void tst_ConnectionNetworkSetup::callSequence_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("splitTunnelling");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");

    const QString reset = QStringLiteral("resetIpStack()");
    const QString flush = QStringLiteral("flushDns()");
    const QString dns = QStringLiteral("routeAddList(%1,[10.9.9.1,])").arg(G);
    // Removing the default route from the tunnel is expected in every row with split tunnelling on
    // and a protocol other than the two WireGuard-like ones, mode 0 included.
    const QString del = QStringLiteral("routeDeleteList(%1,[0.0.0.0])").arg(G);
    const int connected = int(Vpn::ConnectionState::Connected);
    // Sites of every mode: an address, a subnet and a name with a stored address.
    const QString bulk = QStringLiteral("[192.0.2.0/24,192.0.2.9,198.51.100.7]");

    // For "wireguard" and "cwg" no route call is expected although split tunnelling is on and
    // sites are stored: these protocols get the stack reset and the DNS flush and nothing more
    // from here.
    QTest::newRow("wireguard connected")
            << "wireguard" << connected << true << 2 << QStringList{ reset, flush };
    QTest::newRow("cwg connected")
            << "cwg" << connected << true << 1 << QStringList{ reset, flush };
    // Mode 2 is stored but must be ignored while the switch is off: the DNS servers are still
    // routed, the default route stays and no site route follows.
    QTest::newRow("split tunnelling off, dns2 empty")
            << "openvpn" << connected << false << 2 << QStringList{ reset, flush, dns };
    QTest::newRow("all sites") << "openvpn" << connected << true << 0
                               << QStringList{ reset, flush, dns, del };
    QTest::newRow("only listed sites")
            << "xray" << connected << true << 1
            << QStringList{ reset,
                            flush,
                            dns,
                            del,
                            QStringLiteral("routeAddList(%1,%2)").arg(G, bulk),
                            QStringLiteral("routeAddList(%1,[203.0.113.50])").arg(G),
                            flush };
    QTest::newRow("all but listed sites")
            << "openvpn" << connected << true << 2
            << QStringList{ reset,
                            flush,
                            dns,
                            del,
                            QStringLiteral("routeAddList(%1,[0.0.0.0/1])").arg(G),
                            QStringLiteral("routeAddList(%1,[128.0.0.0/1])").arg(G),
                            QStringLiteral("routeAddList(%1,[%2])").arg(S, A),
                            QStringLiteral("routeAddList(%1,%2)").arg(S, bulk),
                            QStringLiteral("routeAddList(%1,[203.0.113.50])").arg(S),
                            flush };
    // The teardown does not depend on the protocol: the WireGuard row expects the same two calls
    // as the OpenVPN one, although its connect made no routes here.
    for (const char *protocol : { "wireguard", "openvpn" }) {
        QTest::addRow("%s disconnected", protocol)
                << protocol << int(Vpn::ConnectionState::Disconnected) << true << 2
                << QStringList{ flush, QStringLiteral("clearSavedRoutes()") };
        QTest::addRow("%s error", protocol)
                << protocol << int(Vpn::ConnectionState::Error) << true << 2
                << QStringList{ flush, QStringLiteral("clearSavedRoutes()") };
    }
    // These are the states between the ends. A call on any of them would disturb routes while an
    // attempt is still in progress, so the expected list is empty.
    for (Vpn::ConnectionState other :
         { Vpn::ConnectionState::Unknown, Vpn::ConnectionState::Preparing,
           Vpn::ConnectionState::Connecting, Vpn::ConnectionState::Disconnecting,
           Vpn::ConnectionState::Reconnecting })
        QTest::addRow("state %d does nothing", int(other))
                << "openvpn" << int(other) << true << 2 << QStringList();
}

void tst_ConnectionNetworkSetup::callSequence()
{
    QFETCH(QString, protocol);
    QFETCH(int, state);
    QFETCH(bool, splitTunnelling);
    QFETCH(int, mode);
    QFETCH(QStringList, expected);

    // The text "not an ip" among the stored addresses must be missing from the bulk call; it
    // stands for junk in a settings file.
    const QVariantMap sites{ { "192.0.2.0/24", QStringList() },
                             { "192.0.2.9", QStringList() },
                             { "mail.example.test", QStringList{ "198.51.100.7", "not an ip" } } };
    // All three modes hold the same sites, so a row's outcome depends on the mode it selects and
    // not on which list happens to be filled.
    for (int m = 0; m <= 2; ++m)
        setSites(corvane::RouteMode(m), sites);
    m_settings->setSitesSplitTunnelingEnabled(splitTunnelling);
    m_settings->setRouteMode(corvane::RouteMode(mode));
    m_resolver->answers.insert(QStringLiteral("mail.example.test"),
                               { QHostAddress("198.51.100.7"), QHostAddress("203.0.113.50") });

    TestRunner runner(G, S);
    m_setup->onConnectionStateChanged(Vpn::ConnectionState(state), configuration(protocol), &runner,
                                      A);
    // Polls the count first, since route calls arrive late. For rows that expect nothing this
    // passes at once, and the wait on the next line does the real checking: it outlasts the 50 ms
    // pause and the 10 ms answer together.
    QTRY_COMPARE(calls().size(), expected.size());
    QTest::qWait(150); // nothing more follows
    QCOMPARE(calls(), expected);
}

void tst_ConnectionNetworkSetup::serviceAbsent()
{
    setSites(corvane::RouteMode::VpnAllExceptSites, { { "192.0.2.0/24", QStringList() } });
    m_settings->setSitesSplitTunnelingEnabled(true);
    m_settings->setRouteMode(corvane::RouteMode::VpnAllExceptSites);
    // Another thread gets a client of its own, here one without a service.
    IpcClient::setServiceSocketPathForTesting(m_dir->filePath(QStringLiteral("nothing")));
    MessageCatcher catcher;
    // The repository is lent to the other thread; this is sound because the present thread blocks
    // in wait() until that one has finished, so the two never use it at the same time.
    SecureAppSettingsRepository *settings = m_settings.get();
    std::unique_ptr<QThread> thread(QThread::create([settings, this] {
        ConnectionNetworkSetup setup;
        setup.setRepositories(m_servers, settings);
        TestRunner runner(G, S);
        setup.onConnectionStateChanged(Vpn::ConnectionState::Connected,
                                       configuration(QStringLiteral("openvpn")), &runner, A);
        setup.onConnectionStateChanged(Vpn::ConnectionState::Disconnected,
                                       configuration(QStringLiteral("openvpn")), &runner, A);
    }));
    thread->start();
    QVERIFY(thread->wait(20000));
    // The path is put back before any check that could leave the function early, so that later
    // tests do not inherit the dead one.
    IpcClient::setServiceSocketPathForTesting(m_service->socketPath());
    QCOMPARE(calls(), QStringList());
    // Two state changes give two warnings: each change is given up as a whole at the first missing
    // service and does not complain once per call.
    QCOMPARE(catcher.count(QtWarningMsg,
                           QStringLiteral("IpcClient::withInterface(): Service is not running")),
             2);
}

// Uses a set-up of its own, since m_setup was already given its repositories in init().
void tst_ConnectionNetworkSetup::repositoriesMissing()
{
    MessageCatcher catcher;
    ConnectionNetworkSetup setup;
    TestRunner runner(G, S);
    setup.onConnectionStateChanged(Vpn::ConnectionState::Connected,
                                   configuration(QStringLiteral("openvpn")), &runner, A);
    setup.addSitesRoutes(G, corvane::RouteMode::VpnOnlyForwardSites);
    // One repository is not enough: with the servers pointer null the state change is refused as
    // before, which makes the second of the two messages counted below.
    setup.setRepositories(nullptr, m_settings.get());
    setup.onConnectionStateChanged(Vpn::ConnectionState::Disconnected,
                                   configuration(QStringLiteral("openvpn")), &runner, A);
    QCOMPARE(catcher.count(QtCriticalMsg,
                           QStringLiteral("VpnConnection::onConnectionStateChanged: repositories "
                                          "not initialized")),
             2);
    QCOMPARE(catcher.count(
                     QtCriticalMsg,
                     QStringLiteral("VpnConnection::addSitesRoutes: repositories not initialized")),
             1);
    QTest::qWait(50);
    QCOMPARE(calls(), QStringList());
}

void tst_ConnectionNetworkSetup::lookupsExtendTheSiteMap()
{
    const auto mode = corvane::RouteMode::VpnOnlyForwardSites;
    setSites(mode,
             { { "a.example.test", QStringList() },
               { "b.example.test", QStringList{ "198.51.100.1" } },
               { "c.example.test", QStringList() } });
    // The answer repeats an address and adds an IPv6 one. A single route and a single stored
    // address must come of the three entries.
    m_resolver->answers.insert("a.example.test",
                               { QHostAddress("203.0.113.1"), QHostAddress("203.0.113.1"),
                                 QHostAddress("2001:db8::1") });
    m_resolver->answers.insert("b.example.test",
                               { QHostAddress("198.51.100.1"), QHostAddress("203.0.113.1") });
    // c does not resolve.
    m_setup->addSitesRoutes(G, mode);
    // A plain comparison without polling: the questions are asked inside addSitesRoutes itself, in
    // the map's sorted key order.
    QCOMPARE(m_resolver->asked,
             (QStringList{ "a.example.test", "b.example.test", "c.example.test" }));
    // 203.0.113.1 is new to both names: routed for each answer, as each learns it.
    const QStringList expected{ QStringLiteral("routeAddList(%1,[198.51.100.1])").arg(G),
                                QStringLiteral("routeAddList(%1,[203.0.113.1])").arg(G),
                                QStringLiteral("routeAddList(%1,[203.0.113.1])").arg(G),
                                QStringLiteral("flushDns()") };
    QTRY_COMPARE(calls(), expected);
    QTest::qWait(50); // nothing more follows
    QCOMPARE(calls(), expected);
    const QVariantMap stored = m_settings->vpnSites(mode);
    QCOMPARE(SecureAppSettingsRepository::siteIpList(stored.value("a.example.test")),
             QStringList{ "203.0.113.1" });
    QCOMPARE(SecureAppSettingsRepository::siteIpList(stored.value("b.example.test")),
             (QStringList{ "198.51.100.1", "203.0.113.1" }));
    QVERIFY(SecureAppSettingsRepository::siteIpList(stored.value("c.example.test")).isEmpty());
}

void tst_ConnectionNetworkSetup::onlyAddressesNeedNoLookup()
{
    const auto mode = corvane::RouteMode::VpnAllExceptSites;
    setSites(mode,
             { { "192.0.2.1", QStringList() },
               { "192.0.2.0/24", QStringList() },
               { "192.0.2.1/32", QStringList() } });
    m_setup->addSitesRoutes(S, mode);
    const QStringList expected{
        QStringLiteral("routeAddList(%1,[192.0.2.0/24,192.0.2.1,192.0.2.1/32])").arg(S)
    };
    QTRY_COMPARE(calls(), expected);
    QTest::qWait(100); // nothing more follows
    QCOMPARE(m_resolver->asked, QStringList());
    QCOMPARE(calls(), expected);

    // An empty site list still makes the one bulk call.
    m_service->clearCalls();
    // No sites were ever stored for this mode in the fresh store. The bulk call is made all the
    // same, and with no names to look up no flush follows it.
    m_setup->addSitesRoutes(S, corvane::RouteMode::VpnOnlyForwardSites);
    QTRY_COMPARE(calls(), QStringList{ QStringLiteral("routeAddList(%1,[])").arg(S) });
}

// A settings file may hold any text as a site or its addresses: only an IPv4
// range in its canonical text reaches the service; a key that is none is a
// name for the resolver, never a route.
void tst_ConnectionNetworkSetup::storedSitesLeaveInTheirOneForm()
{
    const auto mode = corvane::RouteMode::VpnAllExceptSites;
    setSites(mode,
             { { " 192.0.2.1", QStringList() },
               { "192.0.2.0/24", QStringList() },
               { "192.0.2.64/032", QStringList() },
               { "1.1.1", QStringList() },
               { "name.example.test",
                 QStringList{ " 198.51.100.1", "010.0.0.1", "198.51.100.2/24", "2001:db8::1",
                              "198.51.100.3" } } });
    m_setup->addSitesRoutes(S, mode);
    const QStringList expected{
        QStringLiteral("routeAddList(%1,[192.0.2.0/24,192.0.2.64/32,198.51.100.2/24,"
                       "198.51.100.3])")
                .arg(S)
    };
    QTRY_COMPARE(calls(), expected);
    // Waits until all three empty answers have been handled, not just sent; without this the
    // closing check could run ahead of a wrong route.
    QTRY_COMPARE(m_resolver->answered, 3);
    QCOMPARE(m_resolver->asked, (QStringList{ " 192.0.2.1", "1.1.1", "name.example.test" }));
    // Nothing more follows the answers: a call of an empty list, made after
    // they were handled, reaches the service right after the first one.
    const auto emptyMode = corvane::RouteMode::VpnOnlyForwardSites;
    setSites(emptyMode, {});
    m_setup->addSitesRoutes(S, emptyMode);
    QTRY_COMPARE(calls(), expected + QStringList{ QStringLiteral("routeAddList(%1,[])").arg(S) });
}

// These tunnels route through an IPv4 gateway and block IPv6: an IPv6 site
// of either mode is named in the log, neither routed through the service nor
// looked up as a host name.
void tst_ConnectionNetworkSetup::ipv6SitesAreNamedNotRouted()
{
    for (const auto mode :
         { corvane::RouteMode::VpnAllExceptSites, corvane::RouteMode::VpnOnlyForwardSites }) {
        // The service outlives the loop's turns, so the first mode's call has to go before the
        // second mode is checked.
        m_service->clearCalls();
        setSites(mode,
                 { { "192.0.2.1", QStringList() },
                   { "2001:DB8::7", QStringList() },
                   { "2001:db8:1::/48", QStringList() } });
        // Made anew in each turn, so the count of one warning holds for each mode by itself. The
        // warning shows the address in lower case, 2001:db8::7, although it was stored in
        // capitals.
        MessageCatcher catcher;
        m_setup->addSitesRoutes(S, mode);
        QTRY_COMPARE(calls(), QStringList{ QStringLiteral("routeAddList(%1,[192.0.2.1])").arg(S) });
        QCOMPARE(m_resolver->asked, QStringList());
        QVERIFY2(catcher.countContaining(QtWarningMsg,
                                         QStringLiteral("IPv6 sites not routed, the tunnel blocks "
                                                        "IPv6: 2001:db8::7, 2001:db8:1::/48")) == 1,
                 qPrintable(catcher.dump()));
    }
}

void tst_ConnectionNetworkSetup::knownAddressAddsNothing()
{
    const auto mode = corvane::RouteMode::VpnOnlyForwardSites;
    const QVariantMap sites{ { "198.51.100.0/24", QStringList() },
                             { "known.example.test", QStringList{ "203.0.113.7" } } };
    setSites(mode, sites);
    m_resolver->answers.insert("known.example.test", { QHostAddress("203.0.113.7") });
    // Set up after the sites were stored, so it counts changes made by the lookup alone; an
    // address learnt a second time must not cause a write.
    QSignalSpy changed(m_settings.get(), &SecureAppSettingsRepository::sitesChanged);
    m_setup->addSitesRoutes(G, mode);
    QTRY_COMPARE(m_resolver->asked.size(), 1);
    const QStringList expected{
        QStringLiteral("routeAddList(%1,[198.51.100.0/24,203.0.113.7])").arg(G)
    };
    QTRY_COMPARE(calls(), expected);
    // Well past the answer (10 ms): it added nothing.
    QTest::qWait(100);
    QCOMPARE(calls(), expected);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(m_settings->vpnSites(mode), sites);
}

void tst_ConnectionNetworkSetup::lookupsAfterDisconnectAddNoRoutes()
{
    const auto mode = corvane::RouteMode::VpnAllExceptSites;
    setSites(mode, { { "slow.example.test", QStringList() } });
    m_settings->setSitesSplitTunnelingEnabled(true);
    m_settings->setRouteMode(mode);
    m_resolver->answers.insert("slow.example.test", { QHostAddress("203.0.113.77") });
    // The 200 ms keep the answer outstanding while both state changes are made, so that it arrives
    // after the disconnect.
    m_resolver->delayMs = 200;

    TestRunner runner(G, S);
    m_setup->onConnectionStateChanged(Vpn::ConnectionState::Connected,
                                      configuration(QStringLiteral("openvpn")), &runner, A);
    m_setup->onConnectionStateChanged(Vpn::ConnectionState::Disconnected,
                                      configuration(QStringLiteral("openvpn")), &runner, A);
    m_service->clearCalls();
    // The stored address proves the answer was handled; without that wait an empty call list would
    // prove nothing.
    QTRY_COMPARE(SecureAppSettingsRepository::siteIpList(
                         m_settings->vpnSites(mode).value("slow.example.test")),
                 QStringList{ "203.0.113.77" });
    QTest::qWait(50);
    // The address is learnt, but no route goes to a tunnel that is down, and no flush.
    QCOMPARE(calls(), QStringList());
}

void tst_ConnectionNetworkSetup::removedSiteIsNotBroughtBack()
{
    const auto mode = corvane::RouteMode::VpnOnlyForwardSites;
    setSites(mode, { { "gone.example.test", QStringList() } });
    m_resolver->answers.insert("gone.example.test", { QHostAddress("203.0.113.88") });
    m_resolver->delayMs = 100;
    m_setup->addSitesRoutes(G, mode);
    // Removed while the answer is still 100 ms away. Writing the learnt address back without
    // looking whether the entry exists would restore what the user had deleted.
    m_settings->removeVpnSite(mode, QStringLiteral("gone.example.test"));
    // The route itself was still asked for: the tunnel is up.
    QTRY_COMPARE(calls(),
                 (QStringList{ QStringLiteral("routeAddList(%1,[])").arg(G),
                               QStringLiteral("routeAddList(%1,[203.0.113.88])").arg(G) }));
    // The answer is handled in one go: by now it has not brought the site back.
    QVERIFY(m_settings->vpnSites(mode).isEmpty());
}

void tst_ConnectionNetworkSetup::onlyListedWaitsAndDiesWithRunner()
{
    const auto mode = corvane::RouteMode::VpnOnlyForwardSites;
    setSites(mode, { { "192.0.2.0/24", QStringList() } });
    m_settings->setSitesSplitTunnelingEnabled(true);
    m_settings->setRouteMode(mode);
    // Longer than usual, so that there is time to see the first four calls, change the gateway and
    // look again before the pause ends.
    ConnectionNetworkSetup::setSitesRouteDelayForTesting(150);
    const QString late = QStringLiteral("routeAddList(10.8.0.99,[192.0.2.0/24])");

    {
        auto runner = std::make_unique<TestRunner>(G, S);
        m_setup->onConnectionStateChanged(Vpn::ConnectionState::Connected,
                                          configuration(QStringLiteral("openvpn")), runner.get(),
                                          A);
        // Route calls are not waited for: they reach the service a little later.
        QTRY_COMPARE(calls().size(), 4);
        // The gateway is read when the wait is over.
        runner->setVpnGateway(QStringLiteral("10.8.0.99"));
        // The four calls so far are reset, flush, DNS route and removal of the default route; the
        // site routes must still be missing here.
        QTest::qWait(50);
        QCOMPARE(calls().size(), 4);
        QTRY_COMPARE(calls().size(), 5);
        QCOMPARE(calls().last(), late);
    }

    m_service->clearCalls();
    {
        auto runner = std::make_unique<TestRunner>(G, S);
        m_setup->onConnectionStateChanged(Vpn::ConnectionState::Connected,
                                          configuration(QStringLiteral("openvpn")), runner.get(),
                                          A);
        runner.reset(); // released within the wait
        QTRY_COMPARE(calls().size(), 4);
        // Twice the 150 ms pause: a timer that had survived its runner would have fired by now and
        // made a fifth call through a dangling pointer.
        QTest::qWait(300);
        QCOMPARE(calls().size(), 4);
    }
    // The delay is static and init() does not set it, so the value from initTestCase has to be
    // restored by hand.
    ConnectionNetworkSetup::setSitesRouteDelayForTesting(50);
}

void tst_ConnectionNetworkSetup::flushFailuresAreLogged()
{
    const auto mode = corvane::RouteMode::VpnOnlyForwardSites;
    setSites(mode, { { "new.example.test", QStringList() } });
    m_resolver->answers.insert("new.example.test", { QHostAddress("203.0.113.99") });
    // The service answers, but with false. That must be reported in the same words as the missing
    // answer further down.
    m_service->setReply(QStringLiteral("flushDns"), false);
    m_service->setReply(QStringLiteral("clearSavedRoutes"), false);

    MessageCatcher catcher;
    TestRunner runner(G, S);
    // The Error state runs the flush and the clearing of saved routes; the call after it reaches
    // the other flush, the one behind the lookups, which has a message of its own.
    m_setup->onConnectionStateChanged(Vpn::ConnectionState::Error,
                                      configuration(QStringLiteral("openvpn")), &runner, A);
    m_setup->addSitesRoutes(G, mode);
    QTRY_COMPARE(
            catcher.count(QtWarningMsg,
                          QStringLiteral("VpnConnection::addSitesRoutes: Failed to flush DNS")),
            1);
    QCOMPARE(catcher.count(QtWarningMsg,
                           QStringLiteral(
                                   "VpnConnection::onConnectionStateChanged: Failed to flush DNS")),
             1);
    QCOMPARE(catcher.count(QtWarningMsg,
                           QStringLiteral("VpnConnection::onConnectionStateChanged: Failed to "
                                          "clear saved routes")),
             1);

    // An answer that never comes counts as a failure after the wait, and the set-up goes on.
    m_service->resetScript();
    m_service->setNoReply(QStringLiteral("flushDns"));
    m_service->clearCalls();
    m_setup->onConnectionStateChanged(Vpn::ConnectionState::Disconnected,
                                      configuration(QStringLiteral("openvpn")), &runner, A);
    // Done once the set-up has returned, that is after its waits ran out. From here the service
    // can work off what was held back and record the calls compared at the end.
    m_service->releaseHeldCalls();
    QCOMPARE(catcher.count(QtWarningMsg,
                           QStringLiteral(
                                   "VpnConnection::onConnectionStateChanged: Failed to flush DNS")),
             2);
    // The held flush kept the service busy, so the clear went unanswered as well.
    QCOMPARE(catcher.count(QtWarningMsg,
                           QStringLiteral("VpnConnection::onConnectionStateChanged: Failed to "
                                          "clear saved routes")),
             2);
    // Both calls still arrive, in order: giving up on an answer does not withdraw the request.
    QTRY_COMPARE(calls(), (QStringList{ "flushDns()", "clearSavedRoutes()" }));
}

void tst_ConnectionNetworkSetup::systemLookupAsksTheResolver()
{
    REQUIRE_PRIVATE_RESOLVER(m_privateResolverUp, m_privateResolver);
    // The program's own lookup, through the system's resolver configuration,
    // which here is the private resolver.
    ConnectionNetworkSetup::setHostLookupForTesting({});
    // A failed check returns from the function on the spot; the guard reinstates the test's
    // resolver on that way out too.
    const auto restore = qScopeGuard([] { useTestResolver(); });

    const auto mode = corvane::RouteMode::VpnOnlyForwardSites;
    setSites(mode, { { "real.test", QStringList() }, { "missing.test", QStringList() } });
    m_setup->addSitesRoutes(G, mode);
    QTRY_COMPARE_WITH_TIMEOUT(
            SecureAppSettingsRepository::siteIpList(m_settings->vpnSites(mode).value("real.test")),
            QStringList{ "203.0.113.61" }, 20000);
    // The closing flush waits for the last lookup, so reaching it also means that the failing name
    // has been dealt with.
    QTRY_COMPARE_WITH_TIMEOUT(
            calls(),
            (QStringList{ QStringLiteral("routeAddList(%1,[])").arg(G),
                          QStringLiteral("routeAddList(%1,[203.0.113.61])").arg(G),
                          QStringLiteral("flushDns()") }),
            20000);
    // At least one query and not exactly one, because a system resolver may repeat a question.
    QVERIFY(m_privateResolver.ipv4Queries(QStringLiteral("real.test")) >= 1);
    QVERIFY2(m_privateResolver.ipv4Queries(QStringLiteral("missing.test")) >= 1,
             qPrintable(m_privateResolver.queryLog()));
    // A name that does not resolve keeps its empty entry and adds no route.
    QVERIFY(m_settings->vpnSites(mode).contains("missing.test"));
    QVERIFY(SecureAppSettingsRepository::siteIpList(
                    m_settings->vpnSites(mode).value("missing.test"))
                    .isEmpty());
}

int main(int argc, char **argv)
{
    // This has to come before QCoreApplication exists, which is why the test has a main() of its
    // own: Qt's ready-made macros would create the application first.
    privateresolver::reexecInNamespaces(argc, argv);
    QCoreApplication app(argc, argv);
    tst_ConnectionNetworkSetup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_connectionnetworksetup.moc"
