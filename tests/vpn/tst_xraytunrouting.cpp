// Routing of the Xray tunnel's TUN device against the fake privileged
// service: the calls, their order and arguments, and every failing step.
#include "fakeprivilegedservice.h"
#include "messagecatcher.h"
#include "vpn/ipcclient.h"
#include "vpn/xraytunrouting.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using corvane::ErrorCode;

namespace {

const QStringList allSubnets{ "1.0.0.0/8",  "2.0.0.0/7",  "4.0.0.0/6",  "8.0.0.0/5",
                              "16.0.0.0/4", "32.0.0.0/3", "64.0.0.0/2", "128.0.0.0/1" };

// One critical message for each step of setup, in step order. Tests go through the whole list to
// prove that a run logged none of them, or only the line of the step that failed, so a reworded
// message must be changed here and in the table of failing steps.
const QStringList stepLines{ "Failed to assign IP address for TUN",
                             "Failed to set DNS resolvers for TUN", "Failed to enable killswitch",
                             "Failed to set routes for TUN", "Failed to disable IPv6 routing" };

QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// Builds a complete input that each test then alters in one or two places. The default split
// tunnel type 0 is the one that makes setup add routes, and the cancelled callback is left as the
// struct has it.
XrayTunRouting::Inputs inputs(const QJsonObject &raw, int splitTunnelType = 0)
{
    XrayTunRouting::Inputs in;
    in.tunName = QStringLiteral("tun2");
    in.tunAddress = QStringLiteral("10.33.0.2");
    in.vpnGateway = QStringLiteral("10.33.0.2");
    in.dnsServers = { QHostAddress("1.1.1.1"), QHostAddress("9.9.9.9") };
    in.rawConfig = raw;
    in.remoteAddress = QStringLiteral("203.0.113.7");
    in.splitTunnelType = splitTunnelType;
    return in;
}

} // namespace

// Qt Test runs the private slots in declaration order, and calls init() and cleanup() around every
// data row, not just around every function. All tests share one service object, so whatever a row
// scripts or records has to be wiped before the next one.
class tst_XrayTunRouting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void subnetsCoverEverythingOutsideZeroNet();
    void killSwitchOption_data();
    void killSwitchOption();
    void callsInOrder_data();
    void callsInOrder();
    void argumentsReachTheService();
    void failingStep_data();
    void failingStep();
    void cancelledBetweenSteps_data();
    void cancelledBetweenSteps();
    void secondCallRepeatsEveryStep();
    void serviceMissing();

private:
    // Declared before the service so that it is destroyed after it: the socket path lies inside
    // this directory.
    QTemporaryDir m_dir;
    std::unique_ptr<FakePrivilegedService> m_service;
};

void tst_XrayTunRouting::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // One socket for the whole run: this thread's client is made once, with it.
    IpcClient::setServiceSocketPathForTesting(m_dir.filePath(QStringLiteral("svc")));
    IpcClient::setWaitsForTesting(300, 300, 600);
    m_service = std::make_unique<FakePrivilegedService>(m_dir.filePath(QStringLiteral("svc")));
}

void tst_XrayTunRouting::init()
{
    QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
    // This thread's client finds each new service by itself, but on a busy
    // machine not always within the short service wait used here: no test
    // starts before it has.
    QVERIFY2(QTest::qWaitFor(
                     [] {
                         return IpcClient::withInterface(
                                 [](const QSharedPointer<IpcInterfaceReplica> &) { return true; },
                                 false);
                     },
                     20000),
             "the fake service was not reached");
    // Cleared only once the client is connected. Replies scripted by an earlier row would
    // otherwise fail this one, and leftover calls would break the tests that compare the whole
    // call list.
    m_service->resetScript();
    m_service->clearCalls();
}

void tst_XrayTunRouting::cleanup()
{
    // Runs even when a check has failed, because a failed QCOMPARE only returns from the test
    // function.
    m_service->releaseHeldCalls();
}

void tst_XrayTunRouting::cleanupTestCase()
{
    // Also fine when initTestCase() stopped early and no service was created, since resetting an
    // empty unique_ptr does nothing.
    m_service.reset();
    IpcClient::setServiceSocketPathForTesting({});
    IpcClient::setWaitsForTesting(-1, -1, -1);
}

void tst_XrayTunRouting::subnetsCoverEverythingOutsideZeroNet()
{
    QCOMPARE(XrayTunRouting::subnets(), allSubnets);
    // Adjacent halves: each prefix starts where the previous one ends.
    quint64 next = quint64(1) << 24;
    for (const QString &subnet : XrayTunRouting::subnets()) {
        const QPair<QHostAddress, int> parsed = QHostAddress::parseSubnet(subnet);
        QCOMPARE(quint64(parsed.first.toIPv4Address()), next);
        next += quint64(1) << (32 - parsed.second);
    }
    QCOMPARE(next, quint64(1) << 32);
}

// Text counts as off when it is empty, "0" or "false" in any letter case, and as on otherwise, so
// even "yes" arms the kill switch. A value that is absent or is not a string counts as off.
void tst_XrayTunRouting::killSwitchOption_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("armed");

    QTest::newRow("true") << R"({"killSwitchOption":"true"})" << true;
    QTest::newRow("other text") << R"({"killSwitchOption":"yes"})" << true;
    QTest::newRow("1") << R"({"killSwitchOption":"1"})" << true;
    QTest::newRow("false") << R"({"killSwitchOption":"false"})" << false;
    QTest::newRow("FALSE") << R"({"killSwitchOption":"FALSE"})" << false;
    QTest::newRow("0") << R"({"killSwitchOption":"0"})" << false;
    QTest::newRow("empty") << R"({"killSwitchOption":""})" << false;
    QTest::newRow("missing") << R"({})" << false;
    QTest::newRow("JSON true is not text") << R"({"killSwitchOption":true})" << false;
}

void tst_XrayTunRouting::killSwitchOption()
{
    QFETCH(QString, config);
    QFETCH(bool, armed);
    QCOMPARE(XrayTunRouting::killSwitchRequested(QJsonDocument::fromJson(config.toUtf8()).object()),
             armed);
}

// The two settings act independently: the kill switch option decides whether enableKillSwitch is
// called, and only split tunnel type 0 leads to routeAddList. When both are present the kill
// switch comes before the routes.
void tst_XrayTunRouting::callsInOrder_data()
{
    QTest::addColumn<QString>("killSwitch");
    QTest::addColumn<int>("splitTunnelType");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("kill switch on, all traffic")
            << "true" << 0
            << QStringList{ "createTun", "updateResolvers", "enableKillSwitch", "routeAddList",
                            "StopRoutingIpv6" };
    QTest::newRow("kill switch off, all traffic")
            << "false" << 0
            << QStringList{ "createTun", "updateResolvers", "routeAddList", "StopRoutingIpv6" };
    QTest::newRow("only listed sites: no routes here")
            << "true" << 1
            << QStringList{ "createTun", "updateResolvers", "enableKillSwitch", "StopRoutingIpv6" };
    QTest::newRow("all but listed sites: no routes here")
            << "false" << 2 << QStringList{ "createTun", "updateResolvers", "StopRoutingIpv6" };
}

void tst_XrayTunRouting::callsInOrder()
{
    QFETCH(QString, killSwitch);
    QFETCH(int, splitTunnelType);
    QFETCH(QStringList, calls);

    MessageCatcher messages;
    // The option is stored as text, because a JSON boolean would read as off.
    const QJsonObject raw{ { "killSwitchOption", killSwitch } };
    QCOMPARE(XrayTunRouting::setup(inputs(raw, splitTunnelType)), ErrorCode::NoError);
    // Compares the full list, so an extra, missing or swapped call fails the row.
    QCOMPARE(m_service->callNames(), calls);
    for (const QString &line : stepLines)
        QCOMPARE(messages.count(QtCriticalMsg, line), 0);
}

void tst_XrayTunRouting::argumentsReachTheService()
{
    const QJsonObject raw = parse(R"({"killSwitchOption":"true","hostName":"vpn.example",
        "allowedDnsServers":["1.1.1.1"],"splitTunnelType":0,"splitTunnelSites":[]})");
    XrayTunRouting::Inputs in = inputs(raw);
    // Passed as they are, an address that is not one included.
    in.dnsServers = { QHostAddress("172.29.172.254"), QHostAddress("not an address") };
    // With no remote address the vpnServer key is still expected in the kill switch configuration,
    // holding an empty string.
    in.remoteAddress.clear();
    QCOMPARE(XrayTunRouting::setup(in), ErrorCode::NoError);

    const QList<FakeCall> calls = m_service->calls();
    // Guards the indexing below: a different count ends the test here instead of reading past the
    // end of the list.
    QCOMPARE(calls.size(), 5);
    QCOMPARE(calls[0].args, (QVariantList{ "tun2", "10.33.0.2" }));
    QCOMPARE(calls[1].args.value(0).toString(), QStringLiteral("tun2"));
    QCOMPARE(calls[1].args.value(1).value<QList<QHostAddress>>(), in.dnsServers);

    // The service must get the raw configuration whole, with vpnServer as the only addition; the
    // object comparison also fails on a key that was dropped or changed.
    QJsonObject killSwitchConfig = raw;
    killSwitchConfig.insert("vpnServer", "");
    QCOMPARE(calls[2].args.value(0).toJsonObject(), killSwitchConfig);
    QCOMPARE(calls[2].args.value(1).toInt(), 0);

    QCOMPARE(calls[3].args, (QVariantList{ "10.33.0.2", allSubnets }));
    QVERIFY(calls[4].args.isEmpty());

    // The kill switch sees the server's address when there is one.
    m_service->clearCalls();
    QCOMPARE(XrayTunRouting::setup(inputs(raw)), ErrorCode::NoError);
    // Uses value() instead of an index, so a run with fewer calls gives an empty string and a
    // failed comparison, not an out-of-range access.
    QCOMPARE(m_service->calls().value(2).args.value(0).toJsonObject().value("vpnServer").toString(),
             QStringLiteral("203.0.113.7"));
}

void tst_XrayTunRouting::failingStep_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QVariant>("reply"); // invalid: no reply at all
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("calls");

    const QStringList all{ "createTun", "updateResolvers", "enableKillSwitch", "routeAddList",
                           "StopRoutingIpv6" };
    // Must keep the same order as the list above, since a row's expected calls are cut from that
    // list by the position of its step.
    const struct
    {
        const char *slot;
        const char *line;
    } steps[] = {
        { "createTun", "Failed to assign IP address for TUN" },
        { "updateResolvers", "Failed to set DNS resolvers for TUN" },
        { "enableKillSwitch", "Failed to enable killswitch" },
        { "routeAddList", "Failed to set routes for TUN" },
        { "StopRoutingIpv6", "Failed to disable IPv6 routing" },
    };
    for (qsizetype i = 0; i < qsizetype(std::size(steps)); ++i) {
        // The failing call itself is still recorded, and nothing after it. For enableKillSwitch, i
        // is 2 and the first three names are expected.
        const QStringList made = all.mid(0, i + 1);
        // routeAddList answers with the number of routes added, so its refusal is 0, while the
        // other steps answer with a bool.
        const bool isRoutes = QLatin1String(steps[i].slot) == QLatin1String("routeAddList");
        QTest::addRow("%s refused", steps[i].slot)
                << steps[i].slot << (isRoutes ? QVariant(0) : QVariant(false)) << steps[i].line
                << made;
        QTest::addRow("%s unanswered", steps[i].slot)
                << steps[i].slot << QVariant() << steps[i].line << made;
    }
    // Eight subnets are sent, so 7 means a partial result. The next row answers 9: setup accepts
    // only an exact match, not merely enough routes.
    QTest::newRow("one route refused")
            << "routeAddList" << QVariant(7) << "Failed to set routes for TUN" << all.mid(0, 4);
    QTest::newRow("more routes than asked")
            << "routeAddList" << QVariant(9) << "Failed to set routes for TUN" << all.mid(0, 4);
}

void tst_XrayTunRouting::failingStep()
{
    QFETCH(QString, slot);
    QFETCH(QVariant, reply);
    QFETCH(QString, line);
    QFETCH(QStringList, calls);

    // An invalid variant stands for silence, so those rows check that a call without an answer
    // fails just like a refusal.
    if (reply.isValid())
        m_service->setReply(slot, reply);
    else
        m_service->setNoReply(slot);

    MessageCatcher messages;
    // The kill switch is on so that all five steps are reachable.
    const QJsonObject raw{ { "killSwitchOption", "true" } };
    QCOMPARE(XrayTunRouting::setup(inputs(raw)), ErrorCode::InternalError);
    QCOMPARE(m_service->callNames(), calls);
    // Exactly one line: the failure is neither silent nor reported twice.
    QCOMPARE(messages.count(QtCriticalMsg, line), 1);
    for (const QString &other : stepLines) {
        if (other != line)
            QCOMPARE(messages.count(QtCriticalMsg, other), 0);
    }
}

void tst_XrayTunRouting::cancelledBetweenSteps_data()
{
    QTest::addColumn<int>("stepsBeforeCancel");
    const QStringList all{ "createTun", "updateResolvers", "enableKillSwitch", "routeAddList",
                           "StopRoutingIpv6" };
    // Stops at four steps, because cancelling after the fifth would leave no call to suppress.
    for (int steps = 1; steps < all.size(); ++steps)
        QTest::addRow("after %s", qPrintable(all[steps - 1])) << steps;
}

void tst_XrayTunRouting::cancelledBetweenSteps()
{
    QFETCH(int, stepsBeforeCancel);
    XrayTunRouting::Inputs in = inputs(QJsonObject{ { "killSwitchOption", "true" } });
    int asked = 0;
    // Relies on setup asking once after each step and not before the first. With a limit of 2, the
    // first question gets false and the second true, so two calls are made. The comparison keeps
    // answering true if setup asks again.
    in.cancelled = [&] { return ++asked >= stepsBeforeCancel; };

    MessageCatcher messages;
    // Cancelling is not an error: setup returns NoError and logs no step as failed, so a caller
    // cannot tell it from a completed run by the result alone.
    QCOMPARE(XrayTunRouting::setup(in), ErrorCode::NoError);
    QCOMPARE(m_service->callNames().size(), stepsBeforeCancel);
    for (const QString &line : stepLines)
        QCOMPARE(messages.count(QtCriticalMsg, line), 0);
}

void tst_XrayTunRouting::secondCallRepeatsEveryStep()
{
    const QJsonObject raw{ { "killSwitchOption", "true" } };
    QCOMPARE(XrayTunRouting::setup(inputs(raw)), ErrorCode::NoError);
    QCOMPARE(XrayTunRouting::setup(inputs(raw)), ErrorCode::NoError);
    const QStringList once{ "createTun", "updateResolvers", "enableKillSwitch", "routeAddList",
                            "StopRoutingIpv6" };
    // Nothing is remembered from the first run: ten calls are expected, the same five twice, even
    // though the inputs are identical.
    QCOMPARE(m_service->callNames(), once + once);
}

void tst_XrayTunRouting::serviceMissing()
{
    // Only the service stops; the object stays alive, so its call list can still be read at the
    // end.
    m_service->stop();
    // Lets this thread's client see the connection go.
    QTRY_VERIFY(!IpcClient::Instance()->interfaceReplica()->isReplicaValid());
    MessageCatcher messages;
    // A missing service has its own error code, distinct from the InternalError of a refused or
    // unanswered step, and is reported through that code without any of the step messages.
    QCOMPARE(XrayTunRouting::setup(inputs(QJsonObject{ { "killSwitchOption", "true" } })),
             ErrorCode::CorvaneServiceConnectionFailed);
    for (const QString &line : stepLines)
        QCOMPARE(messages.count(QtCriticalMsg, line), 0);
    QCOMPARE(messages.count(QtWarningMsg, "IpcClient::withInterface(): Service is not running"), 0);
    QVERIFY(m_service->calls().isEmpty());
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_XrayTunRouting)
#include "tst_xraytunrouting.moc"
