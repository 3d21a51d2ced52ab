// The Xray runner against the fake privileged service: the engine and
// tun2socks started with matching SOCKS credentials, Connected once the
// routing is done, every failure ending in Disconnected then Error, the
// busy-device restarts, and stop's calls in order.
#include "fakeprivilegedservice.h"
#include "messagecatcher.h"
#include "vpn/ipcclient.h"
#include "vpn/xrayprotocol.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using corvane::ErrorCode;
using State = Vpn::ConnectionState;

namespace {

// Holds both texts that set off routing when they come in one chunk; the outputMarkers rows show
// that either text alone does nothing. The port is not compared with the probed one: other cases
// print port 1 and still reach Connected.
const QByteArray stackUp = "[STACK] tun://tun2 <-> socks5://127.0.0.1:10808\n";

// Service calls expected once tun2socks reports its stack, in this order. They follow
// xrayStartOwned and createPrivilegedProcess in the recorded list, so a test can add them to those
// two names.
const QStringList routingCalls{ "createTun", "updateResolvers", "enableKillSwitch", "routeAddList",
                                "StopRoutingIpv6" };
// Service calls expected from one stop. The network settings are undone before the device is
// deleted, and the engine goes last. Calls on the tun2socks process are not in this list;
// processCalls() gives those.
const QStringList stopCalls{ "disableKillSwitch", "StartRoutingIpv6", "restoreResolvers",
                             "deleteTun", "xrayStopOwned" };

// An issued client profile: one local SOCKS inbound without accounts.
QJsonObject issuedProfile()
{
    // The port here is what the document asks for, not what the engine is given: the runner probes
    // for a free local port at each start, so tests compare the sent port with the proxy URL and
    // not with 10808.
    return QJsonDocument::fromJson(R"({"log":{"loglevel":"error"},
        "inbounds":[{"listen":"127.0.0.1","port":10808,"protocol":"socks","settings":{"udp":true}}],
        "outbounds":[{"protocol":"vless","settings":{"vnext":[{"address":"203.0.113.7","port":443,
          "users":[{"id":"5f1b8c2e-1111-4222-8333-944455556666","encryption":"none"}]}]}}]})")
            .object();
}

// The wrapper key is a parameter so that a test can put the same client document under another
// name, as the ssxray row does.
QJsonObject vpnConfiguration(const QJsonObject &xrayClient = issuedProfile(),
                             const QString &wrapperKey = QStringLiteral("xray_config_data"))
{
    // The value types matter when copying this: killSwitchOption is the string "true", while
    // splitTunnelType is a number.
    QJsonObject configuration{ { "hostName", "203.0.113.7" },  { "protocol", "xray" },
                               { "dns1", "1.1.1.1" },          { "dns2", "9.9.9.9" },
                               { "killSwitchOption", "true" }, { "splitTunnelType", 0 } };
    // The client document travels as JSON text inside the wrapper object, not as a nested object,
    // so the runner has to parse it a second time.
    configuration.insert(
            wrapperKey,
            QJsonObject{ { "config", QString::fromUtf8(QJsonDocument(xrayClient).toJson()) } });
    return configuration;
}

// The VPN configuration carrying the client document exactly as written.
QJsonObject vpnConfigurationText(const QString &xrayClient)
{
    // Inserting an existing key replaces its value, so the issued profile put there by
    // vpnConfiguration() is gone. The text must not pass through QJsonObject on the way, because
    // an object holds one value per name and a document with "log" twice would lose one of them.
    QJsonObject configuration = vpnConfiguration();
    configuration.insert("xray_config_data", QJsonObject{ { "config", xrayClient } });
    return configuration;
}

// Builds a tun2socks that writes to standard error, where the runner looks for its markers. Each
// chunk is an entry of its own and reaches the runner as a separate read, which outputMarkers
// counts.
FakeProgramScript tun2socksSaying(const QList<QByteArray> &errorChunks)
{
    FakeProgramScript script;
    for (const QByteArray &chunk : errorChunks)
        script.output.append({ 100, QProcess::StandardError, chunk });
    return script;
}

// The busy text goes to standard output, unlike the stack lines, and exit code 1 follows. The
// runner needs the text to tell a busy device from other ends: a program that exits 3 with another
// message is not retried.
FakeProgramScript busyTun2socks()
{
    FakeProgramScript script;
    script.output.append({ 0, QProcess::StandardOutput, "open tun: device or resource busy\n" });
    script.exitCode = 1;
    return script;
}

// Reads the first argument of each recorded signal, oldest first. The state type is registered in
// initTestCase, so that the spy can record it.
QList<State> states(const QSignalSpy &spy)
{
    QList<State> result;
    for (const QList<QVariant> &signal : spy)
        result << signal.at(0).value<State>();
    return result;
}

// Lowers the open-file limit to the descriptors in use while it lives, so no
// new socket can be made.
class NoMoreDescriptors
{
public:
    // Works out the limit from the lowest free descriptor. With 0 to 11 in use, the duplicate gets
    // 12, and a limit of 12 allows numbers up to 11, so the next socket fails. Descriptors already
    // open keep working, even those above the new limit.
    NoMoreDescriptors()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        // Duplicating with a minimum of 0 makes the kernel pick the lowest free number. The
        // duplicate is closed at once, as only its number is wanted.
        const int lowestFree = ::fcntl(0, F_DUPFD, 0);
        ::close(lowestFree);
        rlimit lowered = m_saved;
        // Only the soft limit goes down. The hard limit stays as saved, so the destructor can
        // raise the soft one again without extra rights.
        lowered.rlim_cur = rlim_t(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    // Puts the saved limits back when the scope ends, so that sockets and files can be opened
    // again by the checks that follow.
    ~NoMoreDescriptors() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    // The limits as they were before the constructor changed them; also the base for the lowered
    // copy, which keeps their hard limit.
    rlimit m_saved{};
};

} // namespace

// Qt Test runs the private slots in order of declaration, with init() and cleanup() around each
// test and each data row. One fake service lives through the whole run, so what a test scripts or
// records there has to be cleared between tests, and each test makes a runner of its own.
class tst_XrayProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void connectsThroughEngineTun2socksAndRouting();
    void configurationHandedToEngineIsSanitised();
    void reconnectKeepsCredentialsAndProbesPortAgain();
    void refusedConfigurationNeverReachesService_data();
    void refusedConfigurationNeverReachesService();
    void foldedKeysReachEngineInItsSpelling();
    void hostileInboundsNeverServe_data();
    void hostileInboundsNeverServe();
    void readsVpnConfiguration_data();
    void readsVpnConfiguration();
    void outputMarkers_data();
    void outputMarkers();
    void startFailures_data();
    void startFailures();
    void failedPortProbe();
    void routingFailureEndsInError();
    void tun2socksEnd_data();
    void tun2socksEnd();
    void busyDeviceRestarts();
    void busyCountSurvivesSuccessfulRestart();
    void stopCancelsPendingBusyRetry();
    void stopOrderAndGuard();
    void stopKillsTun2socksThatIgnoresTerminate();
    void stopWithoutService();
    void stopAfterFailedStart();
    void stopWhileEngineStarts();
    void stopDuringRouting();
    void destructorStops();

private:
    // Holds the service socket and the program files. It is declared before m_service and so is
    // destroyed after it.
    QTemporaryDir m_dir;
    // Made once in initTestCase. Some tests stop it, and init() starts it again for the next one.
    std::unique_ptr<FakePrivilegedService> m_service;

    // Calls through the process objects (not the service interface), in order.
    QStringList processCalls() const
    {
        // Process calls carry a process number other than 0, and calls on the service interface
        // carry 0. The two kinds are checked apart because void process calls arrive later than
        // the service calls made around them, so their order relative to each other is not fixed.
        QStringList names;
        for (const FakeCall &call : m_service->calls())
            if (call.process != 0)
                names << call.slot;
        return names;
    }
    // Returns the matching calls oldest first, of either kind. Tests take the first with value(0),
    // which gives an empty call when nothing was recorded, so a missing call shows up as a failed
    // comparison and not as a crash.
    QList<FakeCall> callsOf(const QString &slot) const
    {
        QList<FakeCall> found;
        for (const FakeCall &call : m_service->calls())
            if (call.slot == slot)
                found << call;
        return found;
    }
    // A program file run by the fake service for tun2socks.
    QString programFile(const QString &name, const QByteArray &body)
    {
        // Writes a shell script and gives its owner the right to run it. The result is an empty
        // string if the file can't be opened, which callers can check before use. A second file of
        // the same name overwrites the first.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("#!/bin/sh\n" + body);
        // Closing flushes the text to disk, so the service finds a complete script when it runs
        // the file.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // Void calls are sent when this thread's loop runs; wait until they arrived.
    bool waitForProcessCall(const QString &slot, int count = 1)
    {
        // Waits up to 5 seconds with the event loop running, which is also what lets the queued
        // calls leave this thread. It asks for at least count calls, so extra ones have to be
        // caught by a separate comparison.
        return QTest::qWaitFor([&] { return processCalls().count(slot) >= count; }, 5000);
    }
};

void tst_XrayProtocol::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qRegisterMetaType<Vpn::ConnectionState>();
    // The client must know the test socket before a runner first uses it, so the path is set ahead
    // of the service and of every test.
    IpcClient::setServiceSocketPathForTesting(m_dir.filePath(QStringLiteral("svc")));
    // The third value is the long wait for a reply, 3000 ms here. It has to stay above the reply
    // delays that tests script, which go up to 300 ms.
    IpcClient::setWaitsForTesting(300, 300, 3000);
    // Short enough for five restarts in a row to finish quickly. The value also appears in the
    // runner's warning, so the expected texts say "in 40ms...".
    XrayProtocol::setBusyRetryDelayForTesting(40);
    m_service = std::make_unique<FakePrivilegedService>(m_dir.filePath(QStringLiteral("svc")));
}

void tst_XrayProtocol::init()
{
    // Runs before every test, whether the service is still up or was stopped by the test before,
    // and has to succeed in both cases.
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
    // The client finds a restarted service on its own; until then it waits
    // for no service it saw go.
    QTRY_VERIFY_WITH_TIMEOUT(!IpcClient::serviceLostNow(), 10000);
    // Replies and delays set by the previous test would otherwise stay: a createTun scripted to
    // fail would break each later connection.
    m_service->resetScript();
    // Cleared only after the client has found the service again, so that the record starts empty
    // for the test.
    m_service->clearCalls();
    // By default program 3, the number the runner uses for tun2socks, reports its stack and the
    // connection succeeds. Tests that need another ending replace the script before calling
    // start().
    m_service->setProgramScript(3, tun2socksSaying({ stackUp }));
}

void tst_XrayProtocol::cleanup()
{
    // A call left without a reply keeps the service busy, so it is let go here, before the next
    // test needs the service.
    m_service->releaseHeldCalls();
    // Lets void calls still queued on this thread reach the fake before the next test.
    QTest::qWait(50);
}

void tst_XrayProtocol::cleanupTestCase()
{
    // The service goes first, while the directory with its socket still exists. The overrides
    // below are static, so they would outlive this object if they were not set again.
    m_service.reset();
    IpcClient::setServiceSocketPathForTesting({});
    IpcClient::setWaitsForTesting(-1, -1, -1);
    XrayProtocol::setBusyRetryDelayForTesting(-1);
}

// Follows one ordinary connection and compares three records of it: the states reported, the calls
// made, and the two places where the SOCKS port and credentials appear, the engine's document and
// the tun2socks proxy URL.
void tst_XrayProtocol::connectsThroughEngineTun2socksAndRouting()
{
    XrayProtocol runner(vpnConfiguration());
    QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
    // Both addresses are known before start(), and they are the same.
    QCOMPARE(runner.vpnLocalAddress(), QStringLiteral("10.33.0.2"));
    QCOMPARE(runner.vpnGateway(), QStringLiteral("10.33.0.2"));

    // start() returns once the engine and tun2socks are launched. Connected comes later, from
    // tun2socks output and the routing that follows, so success here does not yet mean a working
    // tunnel.
    QCOMPARE(runner.start(), ErrorCode::NoError);
    // Nothing is up until tun2socks says so.
    QVERIFY(!runner.isConnected());
    QTRY_VERIFY(runner.isConnected());
    // The whole list is compared, so a second Connected or any state in between would fail the
    // test.
    QCOMPARE(states(spy), QList<State>{ State::Connected });

    // Comparing the full list fixes the order too: the engine runs before the tun2socks process is
    // created, and routing starts only after both.
    QCOMPARE(m_service->callNames(),
             QStringList({ "xrayStartOwned", "createPrivilegedProcess" }) + routingCalls);
    QCOMPARE(processCalls(),
             QStringList({ "setProgram", "setArguments", "start", "readAllStandardError" }));
    // The program is named to the service by a number and not by a path; 3 is the same number that
    // the tests script with setProgramScript.
    QCOMPARE(callsOf("setProgram").value(0).args, QVariantList{ 3 });

    // tun2socks is pointed at the inbound the engine was given.
    const QStringList arguments = callsOf("setArguments").value(0).args.value(0).toStringList();
    // Two options with their values make four entries. The last one is the proxy URL, which the
    // checks below take apart with QUrl.
    QCOMPARE(arguments.size(), 4);
    QCOMPARE(arguments.mid(0, 3), QStringList({ "-device", "tun://tun2", "-proxy" }));
    const QUrl proxy(arguments[3]);
    QCOMPARE(proxy.scheme(), QStringLiteral("socks5"));
    QCOMPARE(proxy.host(), QStringLiteral("127.0.0.1"));

    const QJsonObject sent =
            QJsonDocument::fromJson(
                    callsOf("xrayStartOwned").value(0).args.value(0).toString().toUtf8())
                    .object();
    const QJsonObject inbound = sent.value("inbounds").toArray().at(0).toObject();
    const QJsonObject account =
            inbound.value("settings").toObject().value("accounts").toArray().at(0).toObject();
    // The engine listens where tun2socks connects, and both hold the same account. If one side
    // were changed alone, tun2socks would be turned away or reach no listener.
    QCOMPARE(inbound.value("port").toInt(), proxy.port());
    QCOMPARE(account.value("user").toString(), proxy.userName());
    QCOMPARE(account.value("pass").toString(), proxy.password());
    QCOMPARE(inbound.value("settings").toObject().value("auth").toString(),
             QStringLiteral("password"));
    // Fresh random credentials for a profile that had none.
    QCOMPARE(proxy.userName().size(), 16);
    // The runner makes 16 characters for the name and 32 for the password; the same sizes are
    // checked when a document's own account is replaced.
    QCOMPARE(proxy.password().size(), 32);
    QVERIFY(proxy.port() > 0);
}

void tst_XrayProtocol::configurationHandedToEngineIsSanitised()
{
    // An imported document serving the whole network, with log files and an
    // account of its own.
    const QJsonObject imported = QJsonDocument::fromJson(R"({
        "log":{"loglevel":"warning","access":"/etc/cron.d/x","error":"/root/.bashrc"},
        "inbounds":[{"listen":"0.0.0.0","port":1080,"protocol":"socks",
                     "settings":{"auth":"noauth","accounts":[{"user":"me","pass":"p@ss:word"}]}},
                    {"port":8080,"protocol":"http"}],
        "outbounds":[{"protocol":"freedom"}]})")
                                         .object();
    XrayProtocol runner(vpnConfiguration(imported));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY(runner.isConnected());

    const QJsonObject sent =
            QJsonDocument::fromJson(
                    callsOf("xrayStartOwned").value(0).args.value(0).toString().toUtf8())
                    .object();
    // Runs over each inbound that was sent, so a second one kept on another address would fail. An
    // empty list would pass here; the account checks further down need the first inbound to be
    // present.
    for (const QJsonValue &inbound : sent.value("inbounds").toArray())
        QCOMPARE(inbound.toObject().value("listen").toString(), QStringLiteral("127.0.0.1"));
    // Only the two file paths have to go. The log section itself may stay, and the level is
    // allowed to remain in it.
    QVERIFY(!sent.value("log").toObject().contains("access"));
    QVERIFY(!sent.value("log").toObject().contains("error"));

    // The document's author holds no key to root's engine: its account is
    // replaced by a fresh one of the runner's, which reaches tun2socks.
    QVERIFY(!callsOf("xrayStartOwned").value(0).args.value(0).toString().contains("p@ss:word"));
    // The fourth argument is the proxy URL. Its account is compared with the engine's below, which
    // shows that the replacement reached both sides and not just the document.
    const QUrl proxy(callsOf("setArguments").value(0).args.value(0).toStringList().value(3));
    QVERIFY(proxy.userName() != QStringLiteral("me"));
    QCOMPARE(proxy.userName().size(), 16);
    QCOMPARE(proxy.password().size(), 32);
    QCOMPARE(proxy.host(), QStringLiteral("127.0.0.1"));
    const QJsonObject socks = sent.value("inbounds").toArray().at(0).toObject();
    QCOMPARE(socks.value("port").toInt(), proxy.port());
    const QJsonArray accounts = socks.value("settings").toObject().value("accounts").toArray();
    // Exactly one account may be left: an old one kept beside the new one would still open the
    // inbound.
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts.at(0).toObject().value("user").toString(), proxy.userName());
    QCOMPARE(accounts.at(0).toObject().value("pass").toString(), proxy.password());
    QCOMPARE(socks.value("settings").toObject().value("auth").toString(),
             QStringLiteral("password"));
}

// Documents the engine would read differently from the parsed copy: start fails before the service
// is asked for anything, and says why in the log.
void tst_XrayProtocol::refusedConfigurationNeverReachesService_data()
{
    // "text" is the client document as written, and "reason" is a part of the log line that must
    // name why it was refused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    const QString outbounds = QStringLiteral(R"("outbounds":[{"protocol":"freedom"}])");
    // A parsed object keeps one value for "log", so the access path could vanish from the copy
    // that is checked while the engine still reads it. The refusal therefore has to come from the
    // text.
    QTest::newRow("log twice (the engine merges both)")
            << R"({"log":{"access":"/etc/cron.d/x"},"log":{"loglevel":"warning"},)" + outbounds +
                    "}"
            << "one name to the engine";
    // For Qt these are two different keys, but the engine ignores letter case and takes them as
    // one name. Securing the first would leave the second free to change the listen address.
    QTest::newRow("inbounds and Inbounds")
            << R"({"inbounds":[{"port":1,"protocol":"socks"}],"Inbounds":[{"listen":"0.0.0.0"}],)" +
                    outbounds + "}"
            << "one name to the engine";
}

void tst_XrayProtocol::refusedConfigurationNeverReachesService()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    MessageCatcher messages;
    // Building the runner raises no refusal that the test relies on; the refusal is the result of
    // start(), together with one critical line and one Error state.
    XrayProtocol runner(vpnConfigurationText(text));
    QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(runner.start(), ErrorCode::ImportInvalidConfigError);
    // Prefix and reason are each counted once. As they belong to the same message, a second
    // refusal line would fail both checks.
    QCOMPARE(messages.countContaining(QtCriticalMsg, "Xray config refused:"), 1);
    QCOMPARE(messages.countContaining(QtCriticalMsg, reason), 1);
    // The refusal reaches the window with its code.
    QCOMPARE(states(spy), QList<State>{ State::Error });
    QCOMPARE(runner.lastError(), ErrorCode::ImportInvalidConfigError);
    QTest::qWait(50); // calls without a reply would be on their way by now
    QVERIFY(callsOf("xrayStartOwned").isEmpty());
    QVERIFY(callsOf("createPrivilegedProcess").isEmpty());
}

// Keys in the engine's other spellings: the inbound the engine reads is the
// one secured, it listens on loopback, and the log path is gone.
void tst_XrayProtocol::foldedKeysReachEngineInItsSpelling()
{
    // Top-level names, inbound fields and log fields are all written in other letter cases here,
    // so each level of the document has to be brought to the engine's spelling, not just the
    // outermost one.
    XrayProtocol runner(vpnConfigurationText(QStringLiteral(
            R"({"LOG":{"Access":"/etc/cron.d/x","loglevel":"warning"},
            "Inbounds":[{"Listen":"0.0.0.0","PORT":1080,"Protocol":"socks"}],
            "outbounds":[{"protocol":"freedom"}]})")));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY(runner.isConnected());

    const QJsonObject sent =
            QJsonDocument::fromJson(
                    callsOf("xrayStartOwned").value(0).args.value(0).toString().toUtf8())
                    .object();
    // QJsonObject returns its keys sorted, so the expected names are in alphabetical order. A
    // leftover "LOG" or "Inbounds" would appear as an extra key.
    QCOMPARE(sent.keys(), QStringList({ "inbounds", "log", "outbounds" }));
    // "Access" is recognised as the log path despite its capital and dropped, while loglevel
    // passes through unchanged.
    QCOMPARE(sent.value("log").toObject(), QJsonObject({ { "loglevel", "warning" } }));
    const QJsonObject inbound = sent.value("inbounds").toArray().at(0).toObject();
    // The document had no settings; they are added to carry the account. The list also shows that
    // no field is left in its old spelling next to the new one.
    QCOMPARE(inbound.keys(), QStringList({ "listen", "port", "protocol", "settings" }));
    QCOMPARE(inbound.value("listen").toString(), QStringLiteral("127.0.0.1"));
    const QUrl proxy(callsOf("setArguments").value(0).args.value(0).toStringList().value(3));
    QCOMPARE(inbound.value("port").toInt(), proxy.port());
    const QJsonObject account =
            inbound.value("settings").toObject().value("accounts").toArray().at(0).toObject();
    QCOMPARE(account.value("user").toString(), proxy.userName());
}

// Inbounds that would serve beyond loopback or on a socket file, accounts in
// other letters, and an API inbound: the engine gets the own inbound alone,
// on loopback and secured.
void tst_XrayProtocol::hostileInboundsNeverServe_data()
{
    // Each row is only the inbounds array. The test adds the outbounds around it, so that the
    // document is otherwise complete.
    QTest::addColumn<QString>("inbounds");
    // The long s folds to a plain s when letter case is ignored by Unicode rules, so such a reader
    // takes the key as "listen", while a plain comparison with "listen" does not match.
    QTest::newRow("listen with a long s")
            << QString::fromUtf8(u8R"([{"liſten":"0.0.0.0","protocol":"socks"}])");
    QTest::newRow("abstract socket") << QString(R"([{"listen":"@engine","protocol":"socks"}])");
    QTest::newRow("account keys in capitals")
            << QString(R"([{"listen":"127.0.0.1","protocol":"socks",)"
                       R"("settings":{"Accounts":[{"user":"a","pass":"b"}]}}])");
    // Two accounts go in and one comes out. Replacing only the first would leave the second valid,
    // and the size check would see it.
    QTest::newRow("the document's own accounts") << QString(
            R"([{"listen":"127.0.0.1","protocol":"socks","settings":{"auth":)"
            R"("password","accounts":[{"user":"a","pass":"b"},{"user":"c","pass":"d"}]}}])");
    // Here the second inbound already listens on loopback, yet it must go as well: the expected
    // result is one inbound, whatever address the others use.
    QTest::newRow("API inbound beside the own one")
            << QString(R"([{"protocol":"socks"},{"tag":"api","listen":"127.0.0.1",)"
                       R"("port":10085,"protocol":"dokodemo-door"}])");
}

void tst_XrayProtocol::hostileInboundsNeverServe()
{
    QFETCH(QString, inbounds);
    // The row's text is joined in as it stands and never parsed by the test, so unusual key
    // spellings reach the runner unchanged.
    XrayProtocol runner(vpnConfigurationText("{\"inbounds\":" + inbounds +
                                             R"(,"outbounds":[{"protocol":"freedom"}]})"));
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY(runner.isConnected());
    const QJsonArray sent =
            QJsonDocument::fromJson(
                    callsOf("xrayStartOwned").value(0).args.value(0).toString().toUtf8())
                    .object()
                    .value("inbounds")
                    .toArray();
    // Checked before at(0) is used. It covers the row with two inbounds, and also a document whose
    // only inbound would have been dropped.
    QCOMPARE(sent.size(), 1);
    const QJsonObject inbound = sent.at(0).toObject();
    QCOMPARE(inbound.value("listen").toString(), QStringLiteral("127.0.0.1"));
    const QUrl proxy(callsOf("setArguments").value(0).args.value(0).toStringList().value(3));
    QCOMPARE(inbound.value("port").toInt(), proxy.port());
    const QJsonArray accounts = inbound.value("settings").toObject().value("accounts").toArray();
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts.at(0).toObject().value("user").toString(), proxy.userName());
    QCOMPARE(proxy.userName().size(), 16);
}

// Uses one runner for both connections: the credentials belong to the runner and last through
// stop(), while the port is chosen again at each start.
void tst_XrayProtocol::reconnectKeepsCredentialsAndProbesPortAgain()
{
    XrayProtocol runner(vpnConfiguration());
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY(runner.isConnected());
    runner.stop();
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY(runner.isConnected());

    const QList<FakeCall> engines = callsOf("xrayStartOwned");
    const QList<FakeCall> arguments = callsOf("setArguments");
    QCOMPARE(engines.size(), 2);
    QCOMPARE(arguments.size(), 2);
    // The two proxy URLs, one for each start. Only name and password are compared between them,
    // because the ports may differ.
    const QUrl first(arguments[0].args.value(0).toStringList().value(3));
    const QUrl second(arguments[1].args.value(0).toStringList().value(3));
    QCOMPARE(second.userName(), first.userName());
    QCOMPARE(second.password(), first.password());
    // The port is probed anew each time (it may happen to be the same).
    const QJsonObject secondSent =
            QJsonDocument::fromJson(engines[1].args.value(0).toString().toUtf8()).object();
    // The second engine has to be told the second port. A document kept from the first start would
    // still name the old one, and tun2socks would reach no listener.
    QCOMPARE(secondSent.value("inbounds").toArray().at(0).toObject().value("port").toInt(),
             second.port());
    // The first engine was stopped with its own token.
    const QList<FakeCall> stops = callsOf("xrayStopOwned");
    // Only the first engine has been stopped by now. The second runs until the runner is destroyed
    // at the end of the test.
    QCOMPARE(stops.size(), 1);
    QVERIFY(stops[0].args.value(0).toLongLong() != 0);
}

void tst_XrayProtocol::readsVpnConfiguration_data()
{
    QTest::addColumn<QJsonObject>("configuration");
    QTest::addColumn<QStringList>("resolvers");
    QTest::addColumn<QString>("sentConfig"); // empty: the profile, secured
    QTest::addColumn<QStringList>("warnings");

    const QJsonObject plain = vpnConfiguration();
    QTest::newRow("two resolvers")
            << plain << QStringList{ "1.1.1.1", "9.9.9.9" } << QString() << QStringList();

    QJsonObject builtIn = plain;
    builtIn.insert("dns1", "172.29.172.254");
    QTest::newRow("built-in DNS alone")
            << builtIn << QStringList{ "172.29.172.254" } << QString() << QStringList();

    // An empty text gives a null address, and the list keeps two entries. The runner is expected
    // to pass it and not to shorten the list.
    QJsonObject emptySecond = plain;
    emptySecond.insert("dns2", "");
    QTest::newRow("empty second resolver still passed")
            << emptySecond << QStringList{ "1.1.1.1", "" } << QString() << QStringList();

    // The xray key is present but holds an empty object, so the choice of wrapper must look at the
    // content and not just at whether the key exists.
    QJsonObject ssxray = vpnConfiguration(issuedProfile(), "ssxray_config_data");
    ssxray.insert("xray_config_data", QJsonObject());
    QTest::newRow("ssxray wrapper when xray is empty")
            << ssxray << QStringList{ "1.1.1.1", "9.9.9.9" } << QString() << QStringList();

    // Nothing to run is not a start failure: the runner logs both warnings, sends "{}" to the
    // engine and goes on to connect.
    QJsonObject noWrapper = plain;
    noWrapper.remove("xray_config_data");
    QTest::newRow("no wrapper") << noWrapper << QStringList{ "1.1.1.1", "9.9.9.9" } << QString("{}")
                                << QStringList{ "Xray config wrapper is empty",
                                                "Xray config string is not a valid JSON object" };

    // "[1,2]" is valid JSON but an array, so parsing succeeds and the check for an object is what
    // fails. The wrapper is not empty, so only one of the two warnings is expected.
    QJsonObject notJson = plain;
    notJson.insert("xray_config_data", QJsonObject{ { "config", "[1,2]" } });
    QTest::newRow("config text not an object")
            << notJson << QStringList{ "1.1.1.1", "9.9.9.9" } << QString("{}")
            << QStringList{ "Xray config string is not a valid JSON object" };
}

void tst_XrayProtocol::readsVpnConfiguration()
{
    QFETCH(QJsonObject, configuration);
    QFETCH(QStringList, resolvers);
    QFETCH(QString, sentConfig);
    QFETCH(QStringList, warnings);

    // Must exist before the runner, because the warnings are logged while it is constructed; they
    // are checked before start() is called.
    MessageCatcher messages;
    XrayProtocol runner(configuration);
    for (const QString &warning : std::as_const(warnings))
        QCOMPARE(messages.count(QtWarningMsg, warning), 1);
    // A good configuration must log neither line. Without this, a row that warns for no reason
    // would still pass.
    if (warnings.isEmpty()) {
        QCOMPARE(messages.count(QtWarningMsg, "Xray config wrapper is empty"), 0);
        QCOMPARE(messages.count(QtWarningMsg, "Xray config string is not a valid JSON object"), 0);
    }

    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY(runner.isConnected());

    const QString sent = callsOf("xrayStartOwned").value(0).args.value(0).toString();
    if (!sentConfig.isEmpty()) {
        QCOMPARE(sent, sentConfig);
        // No SOCKS inbound: the default port, no credentials.
        QCOMPARE(callsOf("setArguments").value(0).args.value(0).toStringList().value(3),
                 QStringLiteral("socks5://:@127.0.0.1:10808"));
    } else {
        // The sent text differs from the profile, since the inbound is secured, so it is not
        // compared whole. The outbounds show that the profile was found and read.
        QVERIFY(QJsonDocument::fromJson(sent.toUtf8()).object().contains("outbounds"));
    }

    QList<QHostAddress> expected;
    for (const QString &resolver : std::as_const(resolvers))
        expected << QHostAddress(resolver);
    // The addresses are the second argument of the call. The comparison covers their order as well
    // as their number.
    QCOMPARE(callsOf("updateResolvers").value(0).args.value(1).value<QList<QHostAddress>>(),
             expected);
}

void tst_XrayProtocol::outputMarkers_data()
{
    // "routings" is how often createTun is called. Lines in "logged" must appear exactly once as
    // whole debug messages, and those in "notLogged" must not appear even as part of one.
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<int>("routings");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("notLogged");

    QTest::newRow("both markers") << QList<QByteArray>{ stackUp } << 1
                                  << QStringList{ "[tun2socks]: " + stackUp } << QStringList();
    QTest::newRow("only the stack marker")
            << QList<QByteArray>{ "[STACK] tun://tun2 starting\n" } << 0
            << QStringList{ "[tun2socks]: [STACK] tun://tun2 starting\n" } << QStringList();
    QTest::newRow("only the proxy marker")
            << QList<QByteArray>{ "tun2 <-> socks5://127.0.0.1:1\n" } << 0
            << QStringList{ "[tun2socks]: tun2 <-> socks5://127.0.0.1:1\n" } << QStringList();
    // The line holds the arrow between two addresses, but no stack marker, so it must lead to
    // neither a log line nor routing.
    QTest::newRow("TCP lines are not logged")
            << QList<QByteArray>{ "[TCP] 10.33.0.2:5000 <-> 1.1.1.1:443\n" } << 0 << QStringList()
            << QStringList{ "[TCP] 10.33.0.2" };
    QTest::newRow("UDP lines are not logged")
            << QList<QByteArray>{ "[UDP] 10.33.0.2:5353 <-> 9.9.9.9:53\n" } << 0 << QStringList()
            << QStringList{ "[UDP] 10.33.0.2" };
    // Only the capital form is filtered, so the same tag in small letters is logged like any other
    // output.
    QTest::newRow("tags are case-sensitive")
            << QList<QByteArray>{ "[udp] quiet\n" } << 0
            << QStringList{ "[tun2socks]: [udp] quiet\n" } << QStringList();
    // Two of three chunks hold both markers, so routing runs twice although Connected is reported
    // once. No line is listed as logged, because the test expects each listed one exactly once and
    // the same chunk is sent twice here.
    QTest::newRow("every chunk with both markers routes again")
            << QList<QByteArray>{ stackUp, "level=info\n", stackUp } << 2 << QStringList()
            << QStringList();
}

void tst_XrayProtocol::outputMarkers()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(int, routings);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, notLogged);

    m_service->setProgramScript(3, tun2socksSaying(chunks));
    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(runner.start(), ErrorCode::NoError);
    // One read for each chunk: this shows that all output has reached the runner before its
    // effects are judged.
    QTRY_COMPARE(processCalls().count("readAllStandardError"), chunks.size());
    // What the chunks lead to comes after their reads: waited for, then held.
    const auto observed = [&] {
        QStringList seen{
            QStringLiteral("routings %1").arg(m_service->callNames().count("createTun")),
            QStringLiteral("connected %1").arg(int(runner.isConnected())),
            QStringLiteral("Connected reports %1").arg(states(spy).count(State::Connected)),
            QStringLiteral("other reports %1")
                    .arg(states(spy).size() - states(spy).count(State::Connected))
        };
        for (const QString &line : std::as_const(logged))
            seen << QStringLiteral("%1 logged %2").arg(line).arg(messages.count(QtDebugMsg, line));
        for (const QString &part : std::as_const(notLogged))
            seen << QStringLiteral("%1 logged %2")
                            .arg(part)
                            .arg(messages.countContaining(QtDebugMsg, part));
        return seen;
    };
    // Any number of routings above 0 gives one Connected. With routings at 2, the lines are
    // "routings 2", "connected 1" and "Connected reports 1".
    QStringList expected{ QStringLiteral("routings %1").arg(routings),
                          QStringLiteral("connected %1").arg(int(routings > 0)),
                          QStringLiteral("Connected reports %1").arg(routings > 0 ? 1 : 0),
                          QStringLiteral("other reports 0") };
    for (const QString &line : std::as_const(logged))
        expected << QStringLiteral("%1 logged 1").arg(line);
    for (const QString &part : std::as_const(notLogged))
        expected << QStringLiteral("%1 logged 0").arg(part);
    QTRY_COMPARE_WITH_TIMEOUT(observed(), expected, 10000);
    QTest::qWait(100); // nothing more follows
    QCOMPARE(observed(), expected);
}

void tst_XrayProtocol::startFailures_data()
{
    // "failure" is a keyword that the test turns into a fault of the fake service. "code" is the
    // ErrorCode as an int, and is expected both as the result of start() and as the stored error.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("line"); // empty: no line of the runner's

    QTest::newRow("service missing")
            << "service" << int(ErrorCode::CorvaneServiceConnectionFailed) << QString();
    QTest::newRow("engine refused")
            << "token 0" << int(ErrorCode::XrayExecutableCrashed) << "Failed to start xray";
    // A missing answer ends like a refusal, with the same code and the same line; only the wait
    // before it differs.
    QTest::newRow("engine unanswered")
            << "no token" << int(ErrorCode::XrayExecutableCrashed) << "Failed to start xray";
    QTest::newRow("no process node")
            << "node" << int(ErrorCode::CorvaneServiceConnectionFailed) << QString();
}

void tst_XrayProtocol::startFailures()
{
    QFETCH(QString, failure);
    QFETCH(int, code);
    QFETCH(QString, line);

    if (failure == "service") {
        // Stopping the service is not enough by itself: the client still holds a valid replica
        // until it sees the connection go, so the test waits for that before calling start().
        m_service->stop();
        QTRY_VERIFY(!IpcClient::Instance()->interfaceReplica()->isReplicaValid());
    } else if (failure == "token 0") {
        // Token 0 stands for an engine that was not started; a running one has another value.
        m_service->setReply("xrayStartOwned", 0);
    } else if (failure == "no token") {
        m_service->setNoReply("xrayStartOwned");
        // The held call keeps the service busy, so the start and every stop
        // step wait out the long reply wait: a short one here, as its length
        // is not what this checks.
        IpcClient::setWaitsForTesting(300, 300, 500);
    } else if (failure == "node") {
        // The service still answers and starts the engine, but no process object can be reached.
        // The failure therefore comes after the engine is up, which the last checks look at.
        m_service->setPublishProcessNodes(false);
    }
    // A failed check returns from the test at once, so the normal waits are put back by a guard
    // and not by a line at the end.
    const auto restoreWaits = qScopeGuard([] { IpcClient::setWaitsForTesting(300, 300, 3000); });

    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(int(runner.start()), code);
    // The code is also stored, so the window can say why.
    QCOMPARE(int(runner.lastError()), code);
    // Only Error is reported. These failures happen inside start(), and unlike the later ones they
    // run no clean-up that would add Disconnected.
    QCOMPARE(states(spy), QList<State>{ State::Error });
    if (!line.isEmpty())
        QCOMPARE(messages.count(QtCriticalMsg, line), 1);
    // For the two rows without a line, the engine was not the cause, so its message must not
    // appear either.
    QCOMPARE(messages.count(QtCriticalMsg, "Failed to start xray"), line.isEmpty() ? 0 : 1);
    QVERIFY(!m_service->callNames().contains("createTun"));
    if (failure == "node") {
        // The engine stays until stop().
        QVERIFY(!m_service->callNames().contains("xrayStopOwned"));
        QVERIFY(m_service->currentXrayToken() != 0);
    }
}

void tst_XrayProtocol::failedPortProbe()
{
    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    ErrorCode code = ErrorCode::NoError;
    {
        // The limit covers start() alone. It is lifted before the checks, so they and their output
        // run with descriptors available.
        NoMoreDescriptors limit;
        code = runner.start();
    }
    QCOMPARE(code, ErrorCode::InternalError);
    QCOMPARE(messages.count(QtCriticalMsg,
                            "EnsureInboundAuth failed: Failed to bind a local TCP port on "
                            "127.0.0.1 for SOCKS inbound (QTcpServer::listen failed; possible "
                            "permission or OS network error)."),
             1);
    // No call at all was recorded: the port is probed before the service is asked for anything, so
    // there is nothing to undo.
    QVERIFY(m_service->calls().isEmpty());
}

void tst_XrayProtocol::routingFailureEndsInError()
{
    // The engine and tun2socks start normally; only the first routing step is refused. start() has
    // already returned NoError by then, so the failure can be seen only in lastError() and the
    // states.
    m_service->setReply("createTun", false);
    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_COMPARE(runner.lastError(), ErrorCode::InternalError);

    // Error first; the clean-up's Disconnected after it.
    QCOMPARE(states(spy), (QList<State>{ State::Error, State::Disconnected }));
    QCOMPARE(messages.count(QtCriticalMsg, "Failed to assign IP address for TUN"), 1);
    // After the refused createTun none of the other routing steps is tried, yet the clean-up runs
    // the full stop list, including the steps that undo settings never made.
    QCOMPARE(m_service->callNames(),
             QStringList({ "xrayStartOwned", "createPrivilegedProcess", "createTun" }) + stopCalls);
    QVERIFY2(waitForProcessCall("close"), qPrintable(processCalls().join(',')));
}

void tst_XrayProtocol::tun2socksEnd_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("line");

    // The program prints a message that is not the busy text, so its end counts as a failure at
    // once and no restart follows.
    QTest::newRow("normal exit") << QByteArray("echo 'no such device' ; exit 3\n")
                                 << "Tun2socks process was closed with 3 exit code";
    QTest::newRow("exit 0 is still an end")
            << QByteArray("exit 0\n") << "Tun2socks process was closed with 0 exit code";
    // The shell sends the signal to itself, so the process ends by a signal and has no exit code
    // to report. The runner logs a different line for that.
    QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << "Tun2socks process crashed!";
}

void tst_XrayProtocol::tun2socksEnd()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, line);

    const QString path = programFile(QStringLiteral("tun2socks-end"), program);
    QVERIFY(!path.isEmpty());
    // Makes the service run a real program in place of the script set in init(), so that exit
    // codes and signals come from the system.
    m_service->setProgramExecutable(3, path);

    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_COMPARE(runner.lastError(), ErrorCode::Tun2SockExecutableCrashed);
    QCOMPARE(states(spy), (QList<State>{ State::Error, State::Disconnected }));
    QCOMPARE(messages.count(QtCriticalMsg, line), 1);
    QCOMPARE(messages.countContaining(QtWarningMsg, "resource busy"), 0);
    // Skips xrayStartOwned and createPrivilegedProcess. The stop list comes directly after them,
    // as the program ended without its stack line and no routing took place.
    QCOMPARE(m_service->callNames().mid(2), stopCalls);
}

void tst_XrayProtocol::busyDeviceRestarts()
{
    m_service->setProgramScript(3, busyTun2socks());
    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(runner.start(), ErrorCode::NoError);
    // Five waits of 40 ms plus six process starts lie between start() and the final error, so more
    // time is allowed than the usual wait.
    QTRY_COMPARE_WITH_TIMEOUT(runner.lastError(), ErrorCode::Tun2SockExecutableCrashed, 15000);

    for (int i = 1; i <= 5; ++i)
        QCOMPARE(messages.count(QtWarningMsg,
                                QStringLiteral("Tun2socks: TUN resource busy, retrying (%1/5) in "
                                               "40ms...")
                                        .arg(i)),
                 1);
    // Each numbered line was found once above; the total of 5 rules out a sixth retry under some
    // other text.
    QCOMPARE(messages.countContaining(QtWarningMsg, "TUN resource busy"), 5);
    QCOMPARE(messages.count(QtCriticalMsg, "Tun2socks process was closed with 1 exit code"), 1);
    // Nothing is reported while the restarts go on. The states change only when the last one has
    // failed.
    QCOMPARE(states(spy), (QList<State>{ State::Error, State::Disconnected }));

    // One start and five restarts, all under the one engine.
    QCOMPARE(m_service->callNames().count("createPrivilegedProcess"), 6);
    QCOMPARE(processCalls().count("start"), 6);
    QCOMPARE(m_service->callNames().count("xrayStartOwned"), 1);
    QCOMPARE(m_service->callNames().count("xrayStopOwned"), 1);
}

void tst_XrayProtocol::busyCountSurvivesSuccessfulRestart()
{
    // Busy twice, then up.
    m_service->setProgramScript(3, busyTun2socks());
    // The script is changed on the third process: the first start and the first retry are busy,
    // and so is the launch before the third one. The count includes the current call, so the third
    // process already runs the good script and exactly two warnings are logged.
    m_service->setCallObserver([this](const FakeCall &call) {
        if (call.slot == "createPrivilegedProcess" && m_service->callNames().count(call.slot) == 3)
            m_service->setProgramScript(3, tun2socksSaying({ stackUp }));
    });
    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(runner.isConnected(), 10000);
    QCOMPARE(messages.countContaining(QtWarningMsg, "TUN resource busy"), 2);

    // A later run of busy exits continues the count: 3/5 to 5/5, then the end.
    m_service->setCallObserver({});
    m_service->setProgramScript(3, busyTun2socks());
    // Neither the successful connection nor this stop() resets the count, which stays at 2 in the
    // runner. The next start therefore has three retries left and not five.
    runner.stop();
    messages.clear();
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(runner.lastError(), ErrorCode::Tun2SockExecutableCrashed, 10000);
    QCOMPARE(
            messages.count(QtWarningMsg, "Tun2socks: TUN resource busy, retrying (3/5) in 40ms..."),
            1);
    QCOMPARE(messages.countContaining(QtWarningMsg, "TUN resource busy"), 3);
}

void tst_XrayProtocol::stopCancelsPendingBusyRetry()
{
    // Long enough for stop() to arrive while the retry is still waiting; the usual 40 ms might
    // pass first.
    XrayProtocol::setBusyRetryDelayForTesting(300);
    m_service->setProgramScript(3, busyTun2socks());
    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_COMPARE(messages.countContaining(QtWarningMsg, "TUN resource busy"), 1);
    runner.stop();
    // Twice the retry delay, so a timer that was not cancelled would have started a second process
    // by now.
    QTest::qWait(600);
    // Static and shared by all tests, so it is put back before the comparisons, which leave the
    // function when they fail.
    XrayProtocol::setBusyRetryDelayForTesting(40);

    QCOMPARE(m_service->callNames().count("createPrivilegedProcess"), 1);
    QCOMPARE(processCalls().count("start"), 1);
    QCOMPARE(runner.connectionState(), State::Disconnected);
    // A busy exit with a retry still pending has not been stored as an error, and stopping then
    // leaves none behind.
    QCOMPARE(runner.lastError(), ErrorCode::NoError);
}

void tst_XrayProtocol::stopOrderAndGuard()
{
    // A real process that stays up until terminated.
    const QString path = programFile(QStringLiteral("tun2socks-up"),
                                     "echo '[STACK] tun://tun2 <-> socks5://127.0.0.1:1' >&2\n"
                                     "exec sleep 30\n");
    // The script prints its stack line to standard error, where the runner looks for it. The exec
    // replaces the shell by sleep, so the terminate request reaches the process that is actually
    // waiting.
    m_service->setProgramExecutable(3, path);
    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY(runner.isConnected());
    // Read before the stop, to compare it with the token that the runner hands back. Once the
    // engine is stopped, the service no longer has it as current.
    const qint64 token = m_service->currentXrayToken();
    QVERIFY(token != 0);
    m_service->clearCalls();

    runner.stop();
    QCOMPARE(m_service->callNames(), stopCalls);
    QCOMPARE(callsOf("deleteTun").value(0).args, QVariantList{ "tun2" });
    QCOMPARE(callsOf("xrayStopOwned").value(0).args.value(0).toLongLong(), token);
    QVERIFY(waitForProcessCall("close"));
    // The program ends on terminate within the 1000 given to waitForFinished, so no kill stands
    // between that and close.
    QCOMPARE(processCalls(), QStringList({ "terminate", "waitForFinished", "close" }));
    QCOMPARE(callsOf("waitForFinished").value(0).args, QVariantList{ 1000 });
    QCOMPARE(messages.count(QtWarningMsg, "Failed to terminate tun2socks. Killing the process..."),
             0);
    QCOMPARE(states(spy), (QList<State>{ State::Connected, State::Disconnected }));
    // The process's own end is no failure.
    QTest::qWait(100);
    QCOMPARE(runner.lastError(), ErrorCode::NoError);

    // Once per start.
    runner.stop();
    // Gives calls from the second stop() time to arrive. The list must still hold one set of stop
    // calls, which shows that the second stop() did nothing.
    QTest::qWait(50);
    QCOMPARE(m_service->callNames(), stopCalls);
}

void tst_XrayProtocol::stopKillsTun2socksThatIgnoresTerminate()
{
    const QString path = programFile(QStringLiteral("tun2socks-stubborn"),
                                     "trap '' TERM\n"
                                     "echo '[STACK] tun://tun2 <-> socks5://127.0.0.1:1' >&2\n"
                                     "exec sleep 30\n");
    // Ignoring a signal is inherited through exec, so sleep ignores terminate just as the shell
    // did, and only kill can end it.
    m_service->setProgramExecutable(3, path);
    MessageCatcher messages;
    XrayProtocol runner(vpnConfiguration());
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY(runner.isConnected());

    runner.stop();
    QVERIFY(waitForProcessCall("close"));
    // Calls made during the start are skipped by cutting the list at terminate. Here
    // waitForFinished ends without the process being gone, so kill comes before close.
    QCOMPARE(processCalls().mid(processCalls().indexOf("terminate")),
             QStringList({ "terminate", "waitForFinished", "kill", "close" }));
    QCOMPARE(messages.count(QtWarningMsg, "Failed to terminate tun2socks. Killing the process..."),
             1);
    QCOMPARE(runner.connectionState(), State::Disconnected);
}

void tst_XrayProtocol::stopWithoutService()
{
    XrayProtocol runner(vpnConfiguration());
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_VERIFY(runner.isConnected());
    // Created after the connection is up, so that only messages from losing the service and from
    // stop() are counted.
    MessageCatcher messages;
    m_service->stop();
    // The client must have noticed the loss first; otherwise stop() would still try to call
    // through the old connection.
    QTRY_VERIFY(!IpcClient::Instance()->interfaceReplica()->isReplicaValid());
    runner.stop();
    QCOMPARE(messages.count(QtWarningMsg, "IpcClient::withInterface(): Service is not running"), 1);
    // With no service to answer, none of the stop steps can run there, but the runner must still
    // end up Disconnected so that it isn't left looking connected.
    QCOMPARE(runner.connectionState(), State::Disconnected);
}

void tst_XrayProtocol::stopAfterFailedStart()
{
    m_service->setReply("xrayStartOwned", 0);
    XrayProtocol runner(vpnConfiguration());
    QCOMPARE(runner.start(), ErrorCode::XrayExecutableCrashed);
    m_service->clearCalls();
    // A failed start leaves the clean-up to stop(), which runs its full list even though no tunnel
    // was ever set up. The token passed to xrayStopOwned is then 0.
    runner.stop();
    QCOMPARE(m_service->callNames(), stopCalls);
    QCOMPARE(callsOf("xrayStopOwned").value(0).args.value(0).toLongLong(), 0);
    QCOMPARE(runner.connectionState(), State::Disconnected);
}

void tst_XrayProtocol::stopWhileEngineStarts()
{
    // A disconnect that arrives while the engine is starting: the stop waits
    // for the engine's token and ends it with its own steps, once; nothing
    // else is started.
    m_service->setReplyDelay("xrayStartOwned", 300);
    XrayProtocol runner(vpnConfiguration());
    // Fires at 50 ms, while start() is still waiting for the engine's answer due at 300 ms. That
    // works because start() keeps the event loop running as it waits, so stop() can be entered
    // from inside it.
    QTimer::singleShot(50, &runner, [&runner] { runner.stop(); });
    // A stop during the start is not an error: start() returns NoError although it created no
    // tun2socks process.
    QCOMPARE(runner.start(), ErrorCode::NoError);

    const QStringList expected = QStringList({ "xrayStartOwned" }) + stopCalls;
    QTRY_COMPARE_WITH_TIMEOUT(m_service->callNames(), expected, 10000);
    QTest::qWait(100); // nothing more follows
    QCOMPARE(m_service->callNames(), expected);
    // Token 0 means that the service has no engine running any more.
    QCOMPARE(m_service->currentXrayToken(), 0);
    QVERIFY(!m_service->callNames().contains("createPrivilegedProcess"));
    QCOMPARE(runner.connectionState(), State::Disconnected);
}

void tst_XrayProtocol::stopDuringRouting()
{
    // A disconnect that runs while the device is being set up: nothing is set
    // up after it (the kill switch above all), and no Connected follows.
    XrayProtocol runner(vpnConfiguration());
    // Holds the answer to createTun back for 200 ms, which leaves room for the queued stop() to
    // run while routing waits for it.
    m_service->setReplyDelay("createTun", 200);
    // The stop is queued to the runner and not called directly, so it runs from the runner's event
    // loop and not inside the service's handling of createTun.
    m_service->setCallObserver([&runner](const FakeCall &call) {
        if (call.slot == QLatin1String("createTun"))
            QMetaObject::invokeMethod(
                    &runner, [&runner] { runner.stop(); }, Qt::QueuedConnection);
    });
    QSignalSpy spy(&runner, &VpnProtocol::connectionStateChanged);
    QCOMPARE(runner.start(), ErrorCode::NoError);
    QTRY_COMPARE(runner.connectionState(), State::Disconnected);
    QTest::qWait(200);
    // The observer refers to the local runner, so it is removed while that still exists and before
    // any comparison can leave the function.
    m_service->setCallObserver({});

    QCOMPARE(m_service->callNames(),
             QStringList({ "xrayStartOwned", "createPrivilegedProcess", "createTun" }) + stopCalls);
    // Connected is absent: the routing that was under way must notice the stop and not report
    // success when createTun is answered.
    QCOMPARE(states(spy), QList<State>{ State::Disconnected });
    QCOMPARE(runner.lastError(), ErrorCode::NoError);
}

void tst_XrayProtocol::destructorStops()
{
    {
        // The inner block ends the runner's life while it is connected, with no stop() called by
        // the test.
        XrayProtocol runner(vpnConfiguration());
        QCOMPARE(runner.start(), ErrorCode::NoError);
        QTRY_VERIFY(runner.isConnected());
        m_service->clearCalls();
    }
    // The service calls are complete as soon as the destructor has returned. Only close, a void
    // call, may still be on its way and is waited for after the runner is gone.
    QCOMPARE(m_service->callNames(), stopCalls);
    QVERIFY(waitForProcessCall("close"));
}

// Runs on a core application without a display: the tests need an event loop, but no window.
QTEST_GUILESS_MAIN(tst_XrayProtocol)
#include "tst_xrayprotocol.moc"
