// The local proxy's fixed ports: the control API's default 49490 and the
// fallback proxy ports 10808 and 10809 upward, held by real listeners (socat).
// The test runs in a network namespace of its own (NETNS in CMake), so no
// other program holds these ports unless the test itself does.
#include "localproxyfixture.h"

#include <QTest>

using namespace localproxytest;

namespace {

// What the controller should pick when the candidate is busy.
int expectedFallback(int candidate)
{
    // Port 10808 is preferred whenever it is free and is not itself the busy candidate. For a busy
    // 45000 with 10808 free the answer is 10808; for a busy 10808 the search goes straight on to
    // 10809.
    if (candidate != 10808 && corvane::portUtils::isPortAvailable(10808))
        return 10808;
    // The search counts upward, so with 10809 busy the answer is 10810 if that is free. 0 means
    // that nothing up to 65535 was free, and the caller checks for it before comparing.
    return corvane::portUtils::findFirstAvailablePort(10809, 65535,
                                                      corvane::portUtils::isPortAvailable)
            .value_or(0);
}

} // namespace

class tst_LocalProxyPorts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void defaultApiPort();
    void busyPortFallsBack_data();
    void busyPortFallsBack();
    void lowStoredPortMeansDefault_data();
    void lowStoredPortMeansDefault();
};

void tst_LocalProxyPorts::defaultApiPort()
{
    Environment env;
    LocalProxyController controller(&env.servers, env.settings(), &env.gateway);
    QCOMPARE(controller.controlApiPort(), quint16(49490));
    QCOMPARE(LocalProxyController::defaultApiPort, quint16(49490));

    QVERIFY(controller.enable(env.addOwner(), freeLoopbackPort()));
    QVERIFY(controller.isEnabled());
    QCOMPARE(controller.apiPort(), quint16(49490));
    QVERIFY(!corvane::portUtils::isPortAvailable(49490));
    controller.disable();
    // Checked with no wait in between, so the listener has to be gone by the time disable()
    // returns.
    QVERIFY(corvane::portUtils::isPortAvailable(49490));
}

void tst_LocalProxyPorts::busyPortFallsBack_data()
{
    QTest::addColumn<bool>("hold10808");
    QTest::addColumn<bool>("candidateIs10808");
    QTest::newRow("stored port busy: 10808") << false << false;
    QTest::newRow("stored port and 10808 busy: from 10809") << true << false;
    QTest::newRow("10808 itself busy: from 10809") << true << true;
}

void tst_LocalProxyPorts::busyPortFallsBack()
{
    QFETCH(bool, hold10808);
    QFETCH(bool, candidateIs10808);
    Environment env;
    const int requested = candidateIs10808 ? 10808 : freeLoopbackPort();
    std::unique_ptr<PortHolder> held10808;
    // In the row where 10808 is the candidate, holder below takes it, and a second holder here
    // would compete for the same port. The pointer lives to the end of the function, so 10808
    // stays busy during enable().
    if (hold10808 && !candidateIs10808) {
        held10808 = std::make_unique<PortHolder>(10808);
        QVERIFY(held10808->isHolding());
    }
    const QString owner = env.addOwner();
    env.settings()->setLocalProxyOwnerId(owner);
    env.settings()->setLocalProxyPort(quint16(requested));
    PortHolder holder(requested);
    QVERIFY(holder.isHolding());

    // Worked out while the holders are up and before enable(): afterwards the controller's own
    // listener would make the chosen port look busy, and the search would return the next one.
    const int expected = expectedFallback(requested);
    QVERIFY(expected != 0);
    QVERIFY(env.controller->enable(owner, requested));
    QVERIFY(env.controller->isEnabled());
    QCOMPARE(env.controller->activePort(), expected);
    QCOMPARE(inboundPort(env.engineStarts().last()), expected);
    // The chosen port is not stored.
    QCOMPARE(env.controller->port(), requested);
    QVERIFY(!env.controller->isPortUserDefined());
}

void tst_LocalProxyPorts::lowStoredPortMeansDefault_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0;
    QTest::newRow("1023") << 1023;
}

void tst_LocalProxyPorts::lowStoredPortMeansDefault()
{
    QFETCH(int, stored);
    Environment env;
    // With 10808 busy the controller would have to fall back to another port, and the comparisons
    // below would fail for a reason unrelated to the stored value.
    if (!corvane::portUtils::isPortAvailable(10808))
        QFAIL("port 10808 is held by another program");
    env.settings()->setLocalProxyOwnerId(env.addOwner());
    env.settings()->setLocalProxyPort(quint16(stored));
    QVERIFY(env.controller->startXray());
    QCOMPARE(env.controller->activePort(), 10808);
    QCOMPARE(inboundPort(env.engineStarts().last()), 10808);
}

QTEST_GUILESS_MAIN(tst_LocalProxyPorts)
#include "tst_localproxyports.moc"
