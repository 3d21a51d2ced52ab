// The local-proxy adaptor over the real local-proxy controller, with the fake
// privileged service and random free loopback ports: calls reach the
// controller, its state and start failures come back as the adaptor's
// signals, and the properties follow.
#include "app/ui/localproxyuicontroller.h"
#include "tests/vpn/localproxyfixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace localproxytest;

// Each test builds its own Environment first and the adaptor second. The adaptor holds a plain
// pointer to the environment's controller, and this order destroys the adaptor before the
// controller.
class tst_LocalProxyUiController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }

    void enableAndDisable();
    void startFailureRelayed();
    void setPort_data();
    void setPort();
    void busyPort();
    void refusedByTheStoreStays_data();
    void refusedByTheStoreStays();
};

void tst_LocalProxyUiController::enableAndDisable()
{
    Environment env;
    LocalProxyUiController ui(env.controller.get());
    QSignalSpy changed(&ui, &LocalProxyUiController::stateChanged);
    QSignalSpy failed(&ui, &LocalProxyUiController::startFailed);

    QVERIFY(ui.isSupported());
    QCOMPARE(ui.property("isSupported").toBool(), true);
    QCOMPARE(ui.property("isEnabled").toBool(), false);
    // The port reported before anyone has chosen one; the later tests expect the same number after
    // a refused change.
    QCOMPARE(ui.property("port").toInt(), 10808);

    const QString owner = env.addOwner();
    // Picked at run time, so the test does not depend on a fixed port being free on the machine.
    const int port = freeLoopbackPort();
    QVERIFY(ui.enable(owner, port));
    QCOMPARE(failed.count(), 0);
    QVERIFY(changed.count() > 0);
    QCOMPARE(ui.property("isEnabled").toBool(), true);
    QCOMPARE(ui.property("ownerId").toString(), owner);
    QCOMPARE(ui.property("port").toInt(), port);
    QCOMPARE(ui.property("activePort").toInt(), port);
    QCOMPARE(ui.isPortUserDefined(), env.controller->isPortUserDefined());
    // The engine really runs on the port asked for.
    QCOMPARE(env.engineStarts().size(), 1);
    // Read from the start request the fake service received, so the port is checked where it takes
    // effect and not just in the adaptor's own state.
    QCOMPARE(inboundPort(env.engineStarts().first()), port);

    // Drops the signals from switching on, so the next count belongs to disable() alone.
    changed.clear();
    ui.disable();
    QVERIFY(changed.count() > 0);
    QCOMPARE(ui.property("isEnabled").toBool(), false);
    // Switching off keeps the owner, so the proxy can be enabled again for the same one.
    QCOMPARE(ui.property("ownerId").toString(), owner);
    QVERIFY(!env.controller->isEnabled());
}

void tst_LocalProxyUiController::startFailureRelayed()
{
    Environment env;
    LocalProxyUiController ui(env.controller.get());
    // An owner without a stored configuration asks the gateway, which fails.
    const QString owner = env.servers
                                  .addServer(QString(), gatewayEntry("Fetched", QString()),
                                             serverConfigUtils::ApiV2Premium)
                                  .id;
    env.gateway.result = corvane::ErrorCode::ApiConfigDownloadError;
    QSignalSpy failed(&ui, &LocalProxyUiController::startFailed);
    QSignalSpy backEndFailed(env.controller.get(), &LocalProxyController::startFailed);

    // True although the start fails: the return value does not report the download error, which
    // arrives through startFailed.
    QVERIFY(ui.enable(owner, freeLoopbackPort()));
    QCOMPARE(backEndFailed.count(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), backEndFailed.at(0).at(0).toString());
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    QCOMPARE(ui.property("isEnabled").toBool(), false);
}

// The limits are tested from both sides, 1023 against 1024 and 65535 against 70000. In 16 bits
// 70000 would become 4464 and -1 would become 65535, both acceptable ports, so the range must be
// checked before the number is narrowed.
void tst_LocalProxyUiController::setPort_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("80") << 80 << false;
    QTest::newRow("1023") << 1023 << false;
    QTest::newRow("1024") << 1024 << true;
    QTest::newRow("65535") << 65535 << true;
    QTest::newRow("70000") << 70000 << false;
    QTest::newRow("-1") << -1 << false;
}

void tst_LocalProxyUiController::setPort()
{
    QFETCH(int, port);
    QFETCH(bool, accepted);
    Environment env(false);
    LocalProxyUiController ui(env.controller.get());
    QSignalSpy changed(&ui, &LocalProxyUiController::stateChanged);

    QCOMPARE(ui.setPort(port), accepted);
    // A refused port sends no signal, and the port stays at its default.
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    QCOMPARE(ui.port(), accepted ? port : 10808);
    QCOMPARE(ui.isPortUserDefined(), accepted);
}

void tst_LocalProxyUiController::busyPort()
{
    Environment env(false);
    LocalProxyUiController ui(env.controller.get());
    const int port = freeLoopbackPort();
    PortHolder holder(port);
    QVERIFY(holder.isHolding());
    QVERIFY(ui.isPortBusy(port));
    // The first port is still held here, so the free port found now cannot be the same one.
    QVERIFY(!ui.isPortBusy(freeLoopbackPort()));
}

void tst_LocalProxyUiController::refusedByTheStoreStays_data()
{
    QTest::addColumn<bool>("switchOn"); // else only the port
    QTest::newRow("port") << false;
    QTest::newRow("switching on") << true;
}

// A port or owner the store refuses is told, and the proxy stays as stored:
// off, on the default port, owned by no one.
void tst_LocalProxyUiController::refusedByTheStoreStays()
{
    QFETCH(bool, switchOn);
    Environment env(false);
    LocalProxyUiController ui(env.controller.get());
    // Added while writes still work, so the refusal below meets the call under test and not the
    // preparation.
    const QString owner = env.addOwner();
    const int port = freeLoopbackPort();
    // With the default as the chosen port, the later check for 10808 would pass even if the change
    // had gone through.
    QVERIFY(port != 10808);
    QSignalSpy changed(&ui, &LocalProxyUiController::stateChanged);
    QSignalSpy errors(&ui, &LocalProxyUiController::errorOccurred);
    {
        const auto restore = settingstest::refuseWrites(env.store());
        QVERIFY(!(switchOn ? ui.enable(owner, port) : ui.setPort(port)));
    }
    // Exactly one message in both rows, even though switching on involves an owner as well as a
    // port.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The setting could not be saved; it stays as it was."));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!ui.isEnabled());
    QCOMPARE(ui.port(), 10808);
    QVERIFY(!ui.isPortUserDefined());
    QCOMPARE(ui.ownerId(), QString());
    // The stored value is checked too, since the adaptor could show the old port while the
    // settings held the new one.
    QCOMPARE(env.settings()->localProxyPort(), quint16(10808));
}

QTEST_GUILESS_MAIN(tst_LocalProxyUiController)
#include "tst_localproxyuicontroller.moc"
