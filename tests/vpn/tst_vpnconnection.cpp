// The connection object: completion of the VPN configuration, and, on a VPN
// thread of its own, connect, reconnect, disconnect and the kill-switch
// refresh against the fake privileged service.
#include "core/secureqsettings.h"
#include "fakeprivilegedservice.h"
#include "messagecatcher.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"
#include "vpn/ipcclient.h"
#include "vpn/vpnconnection.h"
#include "vpn/vpnprotocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVariantMap>

#include <atomic>
#include <memory>

using corvane::DockerContainer;
using corvane::ErrorCode;

namespace {

// A runner that reports what a real one would: Connecting and Connected on
// start (or a start error), Disconnected on stop. Counts its calls.
class ScriptedRunner : public VpnProtocol
{
public:
    struct Counters
    {
        std::atomic<int> made{ 0 };
        std::atomic<int> starts{ 0 };
        std::atomic<int> stops{ 0 };
    };

    ScriptedRunner(const QJsonObject &configuration, Counters &counters, ErrorCode startError)
        : VpnProtocol(configuration), m_counters(counters), m_startError(startError)
    {
        ++m_counters.made;
    }
    ErrorCode start() override
    {
        resetStopGuard();
        ++m_counters.starts;
        if (m_startError != ErrorCode::NoError)
            return m_startError;
        setConnectionState(Vpn::Connecting);
        setConnectionState(Vpn::Connected);
        setBytesChanged(1000, 200);
        return ErrorCode::NoError;
    }
    void stop() override
    {
        if (guardStop())
            return;
        ++m_counters.stops;
        setConnectionState(Vpn::Disconnected);
    }
    void fail(ErrorCode error) { setLastError(error); }

private:
    Counters &m_counters;
    ErrorCode m_startError;
};

// The settings a completion reads.
struct SplitSettings
{
    bool killSwitch = true;
    QStringList allowedDns;
    bool sites = false;
    int routeMode = 0;
    QVariantMap siteMap;
    bool apps = false;
    int appsMode = 0;
    QList<corvane::InstalledAppInfo> appList;
};

// The repositories of the test running now; they live in the test object.
SecureServersRepository *g_servers = nullptr;

QJsonObject wireGuard(const QJsonObject &protocolObject, const QString &protocol = "wireguard")
{
    return { { "protocol", protocol },
             { protocol + "_config_data", protocolObject },
             { "hostName", "192.0.2.10" },
             { "dns1", "1.1.1.1" },
             { "dns2", "9.9.9.9" } };
}

QJsonObject openVpn()
{
    return { { "protocol", "openvpn" },
             { "openvpn_config_data", QJsonObject{ { "config", "client\n" } } },
             { "hostName", "192.0.2.11" },
             { "dns1", "1.1.1.1" },
             { "dns2", "9.9.9.9" } };
}

} // namespace

Q_DECLARE_METATYPE(SplitSettings)

class TestVpnConnection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<Vpn::ConnectionState>();
        qRegisterMetaType<corvane::DockerContainer>("corvane::ContainerEnumNS::DockerContainer");
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_socketPath = m_dir->filePath("svc");
        IpcClient::setServiceSocketPathForTesting(m_socketPath);
        // No service runs in most functions, and every network set-up call on a
        // state change waits for it: short waits there, as their length is not
        // what is checked. startService() lengthens them.
        IpcClient::setWaitsForTesting(100, 100, 500);
        m_settings = std::make_unique<SecureQSettings>(
                "VpnConnectionTests",
                QString::fromLatin1(QTest::currentTestFunction()) + QString::number(++m_run));
        m_settings->clearSettings();
        m_repo = std::make_unique<SecureAppSettingsRepository>(m_settings.get());
        m_servers = std::make_unique<SecureServersRepository>(m_settings.get());
        g_servers = m_servers.get();
    }
    void cleanup()
    {
        g_servers = nullptr;
        m_servers.reset();
        m_repo.reset();
        m_settings.reset();
        m_service.reset();
        IpcClient::setServiceSocketPathForTesting({});
        IpcClient::setWaitsForTesting(-1, -1, -1);
        m_dir.reset();
    }

    void completion_data();
    void completion();
    void wireGuardNativeTextIsReadOnce();

    void refusesWithoutRepositories();
    void connectsOnItsThread();
    void containerWithoutRunnerEndsInError();
    void startErrorIsReported();
    void storedServerAddressRefused_data();
    void storedServerAddressRefused();
    void oneTriggerRestartsOnce();
    void reconnectOnlyWhenConnected();
    void disconnect();
    void quitAsksNoAbsentService_data();
    void quitAsksNoAbsentService();
    void killSwitchRefresh_data();
    void killSwitchRefresh();
    void lastErrorIsSafeWhileRunnersAreReplaced();
    void bytesPerSecToText();

private:
    // Starts the fake service; calls to it get waits generous enough for a
    // loaded machine.
    bool startService()
    {
        IpcClient::setWaitsForTesting(1000, 1000, 5000);
        m_service = std::make_unique<FakePrivilegedService>(m_socketPath);
        if (!m_service->start()) {
            qWarning("fake service: %s", qPrintable(m_service->errorString()));
            return false;
        }
        return true;
    }

    void apply(const SplitSettings &s)
    {
        m_repo->setValue("Conf/killSwitchEnabled", s.killSwitch);
        m_repo->setAllowedDnsServers(s.allowedDns);
        m_repo->setSitesSplitTunnelingEnabled(s.sites);
        m_repo->setRouteMode(static_cast<corvane::RouteMode>(s.routeMode));
        m_repo->setVpnSites(static_cast<corvane::RouteMode>(s.routeMode), s.siteMap);
        m_repo->setAppsSplitTunnelingEnabled(s.apps);
        m_repo->setAppsRouteMode(static_cast<corvane::AppsRouteMode>(s.appsMode));
        m_repo->setVpnApps(static_cast<corvane::AppsRouteMode>(s.appsMode), s.appList);
    }

    // Completes `configuration` on this thread and returns what the runner
    // factory was given.
    QJsonObject complete(const QJsonObject &configuration, DockerContainer container)
    {
        VpnConnection connection;
        connection.setRepositories(g_servers, m_repo.get());
        QJsonObject seen;
        connection.setRunnerFactoryForTesting([&seen](DockerContainer, const QJsonObject &c) {
            seen = c;
            return nullptr;
        });
        connection.connectToVpn("server-1", container, configuration);
        return seen;
    }

    QString m_socketPath;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SecureQSettings> m_settings;
    std::unique_ptr<SecureAppSettingsRepository> m_repo;
    std::unique_ptr<SecureServersRepository> m_servers;
    std::unique_ptr<FakePrivilegedService> m_service;
    int m_run = 0;
};

// A connection object on a VPN thread of its own, driven by queued calls as
// the connection controller drives it; its signals are recorded on the test
// thread.
class VpnThread
{
public:
    VpnThread(SecureAppSettingsRepository *repo, ScriptedRunner::Counters &counters,
              ErrorCode startError = ErrorCode::NoError)
    {
        connection = new VpnConnection;
        connection->setRepositories(g_servers, repo);
        connection->setRunnerFactoryForTesting(
                [&counters, startError](DockerContainer container,
                                        const QJsonObject &c) -> VpnProtocol * {
                    if (container == DockerContainer::Dns)
                        return nullptr;
                    return new ScriptedRunner(c, counters, startError);
                });
        connection->moveToThread(&thread);
        QObject::connect(connection, &VpnConnection::connectionStateChanged, &context,
                         [this](Vpn::ConnectionState s) { states << s; });
        QObject::connect(connection, &VpnConnection::vpnProtocolError, &context,
                         [this](ErrorCode e) { errors << e; });
        QObject::connect(connection, &VpnConnection::bytesChanged, &context,
                         [this](qulonglong r, qulonglong s) { bytes << r << s; });
        thread.start();
    }
    ~VpnThread()
    {
        // Deleted once no wait of the VPN thread is on its stack: a test may
        // end while the connection is inside one of its own waits.
        auto deleted = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(
                connection,
                [c = connection, deleted] {
                    IpcClient::whenNoWait(c, [c, deleted] {
                        delete c;
                        *deleted = true;
                    });
                },
                Qt::BlockingQueuedConnection);
        (void)QTest::qWaitFor([&] { return deleted->load(); }, 60000);
        thread.quit();
        thread.wait();
    }
    template <typename F> void run(F work)
    {
        QMetaObject::invokeMethod(connection, work, Qt::BlockingQueuedConnection);
    }
    void connectTo(const QJsonObject &configuration,
                   DockerContainer container = DockerContainer::WireGuard)
    {
        QMetaObject::invokeMethod(
                connection,
                [c = connection, container, configuration] {
                    c->connectToVpn("server-1", container, configuration);
                },
                Qt::QueuedConnection);
    }

    QThread thread;
    VpnConnection *connection = nullptr;
    QObject context;
    QList<int> states;
    QList<ErrorCode> errors;
    QList<qulonglong> bytes;
};

void TestVpnConnection::completion_data()
{
    QTest::addColumn<SplitSettings>("settings");
    QTest::addColumn<QJsonObject>("configuration");
    QTest::addColumn<QJsonObject>("expected");

    const QJsonObject full{ { "allowed_ips", "0.0.0.0/0, ::/0" } };
    const QJsonArray fullArray{ "0.0.0.0/0", "::/0" };
    const QVariantMap sites{ { "10.1.0.0/16", QVariant() },
                             { "example.org", QStringList{ "203.0.113.5", "2001:db8::1", "" } },
                             { "mirror.example.org",
                               QStringList{ "203.0.113.5", "203.0.113.6/32" } },
                             { "unknown.example.org", QStringList{} } };
    auto expect = [](const QString &killSwitch, const QJsonArray &dns, int siteType,
                     const QJsonArray &siteList, int appType, const QJsonArray &appList) {
        return QJsonObject{ { "killSwitchOption", killSwitch }, { "allowedDnsServers", dns },
                            { "splitTunnelType", siteType },    { "splitTunnelSites", siteList },
                            { "appSplitTunnelType", appType },  { "splitTunnelApps", appList } };
    };

    SplitSettings off;
    off.killSwitch = false;
    QTest::newRow("all off, kill switch as text")
            << off << openVpn() << expect("false", {}, 0, {}, 0, {});
    SplitSettings dns;
    dns.allowedDns = { "8.8.8.8", "8.8.4.4" };
    QTest::newRow("kill switch on, allowed resolvers")
            << dns << openVpn() << expect("true", { "8.8.8.8", "8.8.4.4" }, 0, {}, 0, {});

    SplitSettings onlyListed;
    onlyListed.sites = true;
    onlyListed.routeMode = 1;
    onlyListed.siteMap = sites;
    QJsonObject expected = expect(
            "true", {}, 1,
            { "10.1.0.0/16", "203.0.113.5", "2001:db8::1", "203.0.113.6/32", "1.1.1.1", "9.9.9.9" },
            0, {});
    expected.insert("wireguard_config_data", QJsonObject{ { "allowed_ips", fullArray } });
    QTest::newRow("only listed: addresses, then the resolvers")
            << onlyListed << wireGuard(full) << expected;

    SplitSettings allBut = onlyListed;
    allBut.routeMode = 2;
    SplitSettings noSecondary = onlyListed;
    noSecondary.sites = true;
    expected =
            expect("true", {}, 1,
                   { "10.1.0.0/16", "203.0.113.5", "2001:db8::1", "203.0.113.6/32", "1.1.1.1", "" },
                   0, {});
    QJsonObject noSecondaryConfiguration = wireGuard(full);
    noSecondaryConfiguration.insert("dns2", "");
    QTest::newRow("only listed: an empty secondary resolver is kept")
            << noSecondary << noSecondaryConfiguration << expected;

    QTest::newRow("all but listed: no resolvers added")
            << allBut << openVpn()
            << expect("true", {}, 2,
                      { "10.1.0.0/16", "203.0.113.5", "2001:db8::1", "203.0.113.6/32" }, 0, {});

    SplitSettings namesOnly = allBut;
    namesOnly.siteMap = { { "unknown.example.org", QVariant() },
                          { "v6.example.org", QStringList{ "not an address" } } };
    QTest::newRow("no qualifying address gives mode 0")
            << namesOnly << openVpn() << expect("true", {}, 0, {}, 0, {});
    // Typed IPv6 sites reach the daemon as IPv6 ranges, in one written form.
    SplitSettings ipv6 = allBut;
    ipv6.siteMap = { { "2001:db8::7", QVariant() },
                     { "2001:db8:1::/48", QVariant() },
                     { "v6.example.org", QStringList{ "2001:0DB8::2" } } };
    QTest::newRow("IPv6 addresses and subnets")
            << ipv6 << openVpn()
            << expect("true", {}, 2, { "2001:db8:1::/48", "2001:db8::7", "2001:db8::2" }, 0, {});

    // A full tunnel however written: the listed sites go to the daemon.
    const QJsonArray listedAndResolvers{ "10.1.0.0/16",    "203.0.113.5", "2001:db8::1",
                                         "203.0.113.6/32", "1.1.1.1",     "9.9.9.9" };
    expected = expect("true", {}, 1, listedAndResolvers, 0, {});
    expected.insert("wireguard_config_data", QJsonObject{ { "allowed_ips", fullArray } });
    QTest::newRow("comma without blank: full")
            << onlyListed << wireGuard({ { "allowed_ips", "0.0.0.0/0,::/0" } }) << expected;
    expected = expect("true", {}, 1, listedAndResolvers, 0, {});
    expected.insert("wireguard_config_data",
                    QJsonObject{ { "allowed_ips", QJsonArray{ "::/0", "0.0.0.0/0" } } });
    QTest::newRow("IPv6 first, list: full")
            << onlyListed << wireGuard({ { "allowed_ips", QJsonArray{ "::/0", "0.0.0.0/0" } } })
            << expected;
    expected = expect("true", {}, 1, listedAndResolvers, 0, {});
    QTest::newRow("IPv6 first, native text: full")
            << onlyListed << wireGuard({ { "config", "[Peer]\nAllowedIPs = ::/0,0.0.0.0/0\n" } })
            << expected;

    expected = expect("true", {}, 1, {}, 0, {});
    expected.insert("cwg_config_data", QJsonObject{ { "allowed_ips", QJsonArray{ "0.0.0.0/0" } } });
    QTest::newRow("IPv4 only is not full")
            << onlyListed << wireGuard({ { "allowed_ips", QJsonArray{ "0.0.0.0/0" } } }, "cwg")
            << expected;

    expected = expect("true", {}, 1, {}, 0, {});
    expected.insert("wireguard_config_data",
                    QJsonObject{ { "config", "[Peer]\nAllowedIPs = 10.0.0.0/8,, 192.168.0.0/16\n" },
                                 { "allowed_ips", QJsonArray{ "10.0.0.0/8", "192.168.0.0/16" } } });
    QTest::newRow("ranges from the native text")
            << onlyListed
            << wireGuard({ { "config", "[Peer]\nAllowedIPs = 10.0.0.0/8,, 192.168.0.0/16\n" } })
            << expected;

    expected = expect("true", {}, 1, {}, 0, {});
    expected.insert(
            "wireguard_config_data",
            QJsonObject{ { "config", "[Peer]\nAllowedIPs = 10.0.0.0/8, , 192.168.0.0/16\n" },
                         { "allowed_ips", QJsonArray{ "10.0.0.0/8", "", "192.168.0.0/16" } } });
    QTest::newRow("a blank piece of the native text stays, as in the stored text")
            << onlyListed
            << wireGuard({ { "config", "[Peer]\nAllowedIPs = 10.0.0.0/8, , 192.168.0.0/16\n" } })
            << expected;

    expected = expect("true", {}, 2,
                      { "10.1.0.0/16", "203.0.113.5", "2001:db8::1", "203.0.113.6/32" }, 0, {});
    expected.insert("wireguard_config_data",
                    QJsonObject{ { "allowed_ips", QJsonArray{ "0.0.0.0/0", "", "::/0" } } });
    QTest::newRow("blank pieces of a string are kept")
            << allBut << wireGuard({ { "allowed_ips", "0.0.0.0/0, , ::/0" } }) << expected;

    SplitSettings apps;
    apps.apps = true;
    apps.appsMode = 2;
    apps.appList = { { "Browser", "", "/usr/bin/browser" },
                     { "Mail", "org.example.mail", "" },
                     { "Both", "org.example.both", "/opt/both/run" } };
    QTest::newRow("applications: path, else package")
            << apps << openVpn()
            << expect("true", {}, 0, {}, 2,
                      { "/usr/bin/browser", "org.example.mail", "/opt/both/run" });
    SplitSettings unnamedApp = apps;
    unnamedApp.appList = { { "Unnamed", "", "" } };
    QTest::newRow("an application without path or package keeps the split on")
            << unnamedApp << openVpn() << expect("true", {}, 0, {}, 2, { "" });
    SplitSettings noApps = apps;
    noApps.appList.clear();
    QTest::newRow("applications on, list empty")
            << noApps << openVpn() << expect("true", {}, 0, {}, 0, {});
}

void TestVpnConnection::completion()
{
    QFETCH(SplitSettings, settings);
    QFETCH(QJsonObject, configuration);
    QFETCH(QJsonObject, expected);
    apply(settings);
    const QJsonObject seen = complete(configuration, DockerContainer::OpenVpn);
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY2(seen.value(it.key()) == it.value(),
                 qPrintable(it.key() + ": " +
                            QJsonDocument(QJsonObject{ { "seen", seen.value(it.key()) } })
                                    .toJson(QJsonDocument::Compact)));
    // What the controller wrote stays as it was.
    for (const QString key : { "hostName", "dns1", "dns2", "protocol" })
        QCOMPARE(seen.value(key), configuration.value(key));
}

void TestVpnConnection::wireGuardNativeTextIsReadOnce()
{
    const QString text = "[Interface]\nPrivateKey = k=\n[Peer]\nPersistentKeepalive = 25\n"
                         "AllowedIPs = 0.0.0.0/0, ::/0\nAllowedIPs = 10.0.0.0/8\n";
    QJsonObject seen = complete(wireGuard({ { "config", text } }), DockerContainer::WireGuard);
    QJsonObject object = seen.value("wireguard_config_data").toObject();
    QCOMPARE(object.value("allowed_ips").toArray(), (QJsonArray{ "0.0.0.0/0", "::/0" }));
    QCOMPARE(object.value("persistent_keep_alive"), QJsonValue("25"));

    // Stored values win over the native text.
    seen = complete(wireGuard({ { "config", text },
                                { "persistent_keep_alive", "40" },
                                { "allowed_ips", QJsonArray{ "10.9.0.0/16" } } }),
                    DockerContainer::WireGuard);
    object = seen.value("wireguard_config_data").toObject();
    QCOMPARE(object.value("allowed_ips").toArray(), QJsonArray{ "10.9.0.0/16" });
    QCOMPARE(object.value("persistent_keep_alive"), QJsonValue("40"));

    // No matching line: nothing is added.
    seen = complete(wireGuard({ { "config", "[Interface]\n" } }), DockerContainer::WireGuard);
    object = seen.value("wireguard_config_data").toObject();
    QVERIFY(!object.contains("allowed_ips"));
    QVERIFY(!object.contains("persistent_keep_alive"));
}

void TestVpnConnection::refusesWithoutRepositories()
{
    MessageCatcher catcher;
    VpnConnection connection;
    QSignalSpy states(&connection, &VpnConnection::connectionStateChanged);
    QSignalSpy errors(&connection, &VpnConnection::vpnProtocolError);
    bool made = false;
    connection.setRunnerFactoryForTesting([&made](DockerContainer, const QJsonObject &) {
        made = true;
        return nullptr;
    });
    connection.connectToVpn("server-1", DockerContainer::WireGuard, openVpn());
    QCOMPARE(catcher.count(QtCriticalMsg,
                           "VpnConnection::connectToVpn: repositories not initialized"),
             1);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first().first().value<Vpn::ConnectionState>(), Vpn::Error);
    QCOMPARE(errors.count(), 0);
    QVERIFY(!made);
    QCOMPARE(connection.lastError(), ErrorCode::InternalError);
}

void TestVpnConnection::connectsOnItsThread()
{
    MessageCatcher catcher;
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters);
    vpn.connectTo(wireGuard({ { "allowed_ips", "0.0.0.0/0, ::/0" } }));
    // The object's own Connecting, then the runner's reports; the runner's
    // repeated Connecting is no change.
    QTRY_COMPARE(vpn.states, (QList<int>{ Vpn::Connecting, Vpn::Connected }));
    QCOMPARE(vpn.connection->connectionState(), Vpn::Connected);
    QCOMPARE(vpn.connection->lastError(), ErrorCode::NoError);
    QTRY_COMPARE(vpn.bytes, (QList<qulonglong>{ 1000, 200 }));
    QCOMPARE(catcher.count(QtDebugMsg,
                           "Trying to connect to VPN, server id is server-1, container is "
                           "corvane-wireguard, route mode is VpnAllSites"),
             1);
    vpn.run([&] { QCOMPARE(vpn.connection->remoteAddress(), QString("192.0.2.10")); });
}

void TestVpnConnection::containerWithoutRunnerEndsInError()
{
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters);
    vpn.connectTo(QJsonObject{}, DockerContainer::Dns);
    QTRY_COMPARE(vpn.states, (QList<int>{ Vpn::Connecting, Vpn::Error }));
    QTest::qWait(50);
    QVERIFY(vpn.errors.isEmpty());
    QCOMPARE(vpn.connection->lastError(), ErrorCode::InternalError);
}

void TestVpnConnection::startErrorIsReported()
{
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters, ErrorCode::OpenVpnConfigMissing);
    vpn.connectTo(openVpn(), DockerContainer::OpenVpn);
    QTRY_COMPARE(vpn.errors, QList<ErrorCode>{ ErrorCode::OpenVpnConfigMissing });
    QCOMPARE(vpn.states, (QList<int>{ Vpn::Connecting, Vpn::Error }));
    // The code reaches the window, which reads it from here.
    QCOMPARE(vpn.connection->lastError(), ErrorCode::OpenVpnConfigMissing);
}

// An entry whose address is no server address (stored by an older version,
// or an edited settings file) starts no runner and tells the service nothing.
void TestVpnConnection::storedServerAddressRefused_data()
{
    QTest::addColumn<QString>("hostName");
    // What the message adds, as the import says it of the field.
    QTest::addColumn<QString>("why");
    const QString scope = "an IPv6 address may name only a plain interface name or number after";
    const QString neither = "it is neither an IP address written in full nor a host name";
    QTest::newRow("shell in the scope") << "fe80::1%;touch${IFS}marker;" << scope;
    QTest::newRow("command in the scope") << "fe80::1%$(id)" << scope;
    QTest::newRow("leading blank") << " 1.1.1.1" << neither;
    QTest::newRow("short form") << "1.1.1" << neither;
    QTest::newRow("an option") << "--up" << neither;
}

void TestVpnConnection::storedServerAddressRefused()
{
    QFETCH(QString, hostName);
    QFETCH(QString, why);
    QVERIFY(startService());
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters);
    QJsonObject entry = openVpn();
    entry.insert("hostName", hostName);
    vpn.connectTo(entry, DockerContainer::OpenVpn);
    QTRY_COMPARE(vpn.errors, QList<ErrorCode>{ ErrorCode::ServerAddressRefused });
    QCOMPARE(counters.made.load(), 0);
    // The reason follows the message, never the stored text itself.
    const QString detail = vpn.connection->lastErrorDetail();
    QVERIFY2(detail.startsWith(why), qPrintable(detail));
    QVERIFY2(!detail.contains(hostName.trimmed()), qPrintable(detail));
    for (const FakeCall &call : m_service->calls())
        QVERIFY2(call.slot != QLatin1String("addKillSwitchAllowedRange") &&
                         call.slot != QLatin1String("enableKillSwitch") &&
                         call.slot != QLatin1String("routeAddList"),
                 qPrintable(call.slot));
}

// Several runners in a row subscribe to the service's triggers; one trigger
// still restarts the connected runner once, and the restart's Disconnected
// stays hidden behind Reconnecting.
void TestVpnConnection::oneTriggerRestartsOnce()
{
    QVERIFY(startService());
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters);
    // One after the other: a connect that arrives while an earlier one waits
    // replaces it before it makes a runner.
    for (int i = 0; i < 3; ++i) {
        vpn.connectTo(openVpn(), DockerContainer::OpenVpn);
        QTRY_COMPARE(counters.made.load(), i + 1);
        vpn.run([] {});
    }
    QTRY_COMPARE(vpn.connection->connectionState(), Vpn::Connected);
    vpn.run([] {}); // every connect has run
    QCoreApplication::processEvents(); // and its state reports have arrived here
    vpn.states.clear();
    const int startsBefore = counters.starts;

    m_service->emitNetworkChanged();
    QTRY_COMPARE(vpn.states, (QList<int>{ Vpn::Reconnecting, Vpn::Connecting, Vpn::Connected }));
    QTest::qWait(200);
    QCOMPARE(counters.starts - startsBefore, 1);

    vpn.states.clear();
    m_service->emitWakeup();
    QTRY_COMPARE(vpn.states, (QList<int>{ Vpn::Reconnecting, Vpn::Connecting, Vpn::Connected }));
    QTest::qWait(200);
    QCOMPARE(counters.starts - startsBefore, 2);
}

void TestVpnConnection::reconnectOnlyWhenConnected()
{
    MessageCatcher catcher;
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters, ErrorCode::InternalError);
    vpn.run([&] { vpn.connection->reconnectToVpn(); }); // no runner: nothing at all
    vpn.connectTo(openVpn(), DockerContainer::OpenVpn);
    QTRY_COMPARE(vpn.connection->connectionState(), Vpn::Error);
    vpn.run([&] { vpn.connection->reconnectToVpn(); });
    QCOMPARE(counters.starts.load(), 1);
    QCOMPARE(catcher.count(QtWarningMsg,
                           "Reconnect triggered on 192.0.2.11 during inappropriate "
                           "state: Error; ignoring slot"),
             1);
}

void TestVpnConnection::disconnect()
{
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters);
    vpn.run([&] { vpn.connection->disconnectFromVpn(); });
    QTRY_COMPARE(vpn.states, QList<int>{ Vpn::Disconnected });

    vpn.connectTo(openVpn(), DockerContainer::OpenVpn);
    QTRY_COMPARE(vpn.connection->connectionState(), Vpn::Connected);
    vpn.run([] {});
    QCoreApplication::processEvents(); // the Connected report has arrived here
    vpn.states.clear();
    QMetaObject::invokeMethod(vpn.connection, "disconnectFromVpn", Qt::QueuedConnection);
    QTRY_COMPARE(vpn.states, (QList<int>{ Vpn::Disconnecting, Vpn::Disconnected }));
    QCOMPARE(counters.stops.load(), 1);
    QCOMPARE(vpn.connection->lastError(), ErrorCode::InternalError);
    vpn.run([&] { QVERIFY(!vpn.connection->vpnProtocol()); });

    // A second disconnect still says Disconnected.
    vpn.states.clear();
    QMetaObject::invokeMethod(vpn.connection, "disconnectFromVpn", Qt::QueuedConnection);
    QTRY_COMPARE(vpn.states, QList<int>{ Vpn::Disconnected });
}

void TestVpnConnection::quitAsksNoAbsentService_data()
{
    QTest::addColumn<bool>("serviceRuns");
    QTest::addColumn<bool>("tunnelUp");
    QTest::newRow("no service, no tunnel") << false << false;
    QTest::newRow("service, tunnel ended before") << true << false;
    QTest::newRow("service, tunnel up") << true << true;
}

// A quit with no tunnel and no service asks nothing: it waited for the absent
// service before, and warned. With the service there the clean-up still runs,
// and a tunnel that is up is still stopped.
void TestVpnConnection::quitAsksNoAbsentService()
{
    QFETCH(bool, serviceRuns);
    QFETCH(bool, tunnelUp);
    if (serviceRuns)
        QVERIFY(startService());
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters);
    if (serviceRuns) {
        vpn.connectTo(openVpn(), DockerContainer::OpenVpn);
        QTRY_COMPARE(vpn.connection->connectionState(), Vpn::Connected);
        if (!tunnelUp)
            vpn.run([&] { vpn.connection->disconnectFromVpn(); });
        vpn.run([] {});
        m_service->clearCalls();
    }
    const int stopsBefore = counters.stops.load();
    MessageCatcher catcher;
    vpn.run([&] { vpn.connection->shutdown(); });
    QCOMPARE(catcher.count(QtWarningMsg, "IpcClient::withInterface(): Service is not running"), 0);
    QCOMPARE(counters.stops.load() - stopsBefore, tunnelUp ? 1 : 0);
    if (serviceRuns)
        QVERIFY2(m_service->callNames().contains(QStringLiteral("clearSavedRoutes")),
                 qPrintable(m_service->callNames().join(QLatin1Char(','))));
}

void TestVpnConnection::killSwitchRefresh_data()
{
    QTest::addColumn<bool>("serviceRuns");
    QTest::addColumn<QVariant>("reply");
    QTest::addColumn<QString>("message");
    QTest::newRow("refreshed") << true << QVariant(true)
                               << "VpnConnection::onKillSwitchModeChanged: Killswitch refreshed";
    QTest::newRow("refused") << true << QVariant(false)
                             << "VpnConnection::onKillSwitchModeChanged: Failed to execute remote "
                                "refreshKillSwitch call";
    QTest::newRow("no service") << false << QVariant()
                                << "IpcClient::withInterface(): Service is not running";
}

void TestVpnConnection::killSwitchRefresh()
{
    QFETCH(bool, serviceRuns);
    QFETCH(QVariant, reply);
    QFETCH(QString, message);
    if (serviceRuns) {
        QVERIFY(startService());
        m_service->setReply("refreshKillSwitch", reply);
    }
    MessageCatcher catcher;
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters);
    QMetaObject::invokeMethod(vpn.connection, "onKillSwitchModeChanged", Qt::QueuedConnection,
                              Q_ARG(bool, true));
    QTRY_COMPARE(catcher.count(message.contains("withInterface") ? QtWarningMsg
                                       : reply.toBool()          ? QtDebugMsg
                                                                 : QtWarningMsg,
                               message),
                 1);
    if (serviceRuns) {
        const QList<FakeCall> calls = m_service->calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().slot, QString("refreshKillSwitch"));
        QCOMPARE(calls.first().args, QVariantList{ true });
    }
}

// The GUI thread reads the last error while the VPN thread makes, fails and
// drops runners; the sanitizer sees any read of a runner being deleted.
void TestVpnConnection::lastErrorIsSafeWhileRunnersAreReplaced()
{
    ScriptedRunner::Counters counters;
    VpnThread vpn(m_repo.get(), counters);
    IpcClient::setWaitsForTesting(0, 0, 0);
    std::atomic<bool> done{ false };
    QSet<int> seen;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int i = 0; i < 200; ++i) {
            vpn.run([&] {
                vpn.connection->connectToVpn("server-1", DockerContainer::OpenVpn, openVpn());
                static_cast<ScriptedRunner *>(vpn.connection->vpnProtocol().data())
                        ->fail(ErrorCode::OpenVpnUnknownError);
                if (i % 2)
                    vpn.connection->disconnectFromVpn();
            });
        }
        done = true;
    }));
    worker->start();
    while (!done)
        seen.insert(vpn.connection->lastError());
    worker->wait();
    for (int code : seen)
        QVERIFY(code == ErrorCode::NoError || code == ErrorCode::OpenVpnUnknownError ||
                code == ErrorCode::InternalError);
    // The last round ended with a disconnect: no runner, so InternalError.
    QCOMPARE(vpn.connection->lastError(), ErrorCode::InternalError);
}

void TestVpnConnection::bytesPerSecToText()
{
    QCOMPARE(VpnConnection::bytesPerSecToText(0), QString("0.00 Mbps"));
    QCOMPARE(VpnConnection::bytesPerSecToText(125000), QString("1.00 Mbps"));
    QCOMPARE(VpnConnection::bytesPerSecToText(1234567), QString("9.88 Mbps"));
}

QTEST_GUILESS_MAIN(TestVpnConnection)
#include "tst_vpnconnection.moc"
