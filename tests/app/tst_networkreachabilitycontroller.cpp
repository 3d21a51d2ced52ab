// Internet reachability: the rule, signals only on a change of the answer, and
// the answer without a reachability backend.
#include "app/services/networkreachabilitycontroller.h"

#include <QSignalSpy>
#include <QTest>

using Reachability = QNetworkInformation::Reachability;

class tst_NetworkReachabilityController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rule_data();
    void rule();
    void changes_data();
    void changes();
    void withoutBackend();
};

// The variable has to be in the environment before the first connection to the system bus, because
// an open connection would not notice a later change. The test for the missing backend depends on
// it.
void tst_NetworkReachabilityController::initTestCase()
{
    // No system bus: the desktop's reachability backend cannot load, as on a
    // desktop that offers none.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/corvane-test-system-bus");
}

void tst_NetworkReachabilityController::rule_data()
{
    QTest::addColumn<Reachability>("reachability");
    QTest::addColumn<bool>("access");

    // Unknown counts as access; a known state short of Online does not.
    QTest::newRow("unknown") << Reachability::Unknown << true;
    QTest::newRow("online") << Reachability::Online << true;
    QTest::newRow("disconnected") << Reachability::Disconnected << false;
    QTest::newRow("local") << Reachability::Local << false;
    QTest::newRow("site (captive network)") << Reachability::Site << false;
}

void tst_NetworkReachabilityController::rule()
{
    QFETCH(Reachability, reachability);
    QFETCH(bool, access);
    QCOMPARE(NetworkReachabilityController::isInternetReachable(reachability), access);
}

void tst_NetworkReachabilityController::changes_data()
{
    QTest::addColumn<QList<Reachability>>("sequence");
    QTest::addColumn<QList<bool>>("values"); // after each step
    QTest::addColumn<int>("emitted");

    using R = Reachability;
    // The test starts from access, so Site turns the answer to false and gives the one signal.
    // Local is a new state with the same answer and gives none.
    QTest::newRow("online to site, then local")
            << QList<R>{ R::Online, R::Site, R::Local } << QList<bool>{ true, false, false } << 1;
    QTest::newRow("unknown keeps access")
            << QList<R>{ R::Unknown, R::Online } << QList<bool>{ true, true } << 0;
    // Two signals: one for the loss and one for the return. Going from Online to Unknown keeps the
    // answer true.
    QTest::newRow("lost and back") << QList<R>{ R::Disconnected, R::Online, R::Unknown }
                                   << QList<bool>{ false, true, true } << 2;
}

void tst_NetworkReachabilityController::changes()
{
    QFETCH(QList<Reachability>, sequence);
    QFETCH(QList<bool>, values);
    QFETCH(int, emitted);

    NetworkReachabilityController controller;
    // Whatever a backend reported, start from access.
    controller.onReachabilityChanged(Reachability::Online);
    // Created after the starting call, so a signal from reaching the starting state is not
    // counted.
    QSignalSpy spy(&controller, &NetworkReachabilityController::hasInternetAccessChanged);
    for (int i = 0; i < sequence.size(); ++i) {
        controller.onReachabilityChanged(sequence.at(i));
        QCOMPARE(controller.hasInternetAccess(), values.at(i));
        // The property, looked up by name, must agree with the getter.
        QCOMPARE(controller.property("hasInternetAccess").toBool(), values.at(i));
    }
    QCOMPARE(spy.count(), emitted);
}

void tst_NetworkReachabilityController::withoutBackend()
{
    NetworkReachabilityController controller;
    // With no backend to load, the call must leave the controller usable and its answer at access.
    // The next line proves that the case is real, since instance() is null as long as no backend
    // is loaded.
    controller.attachToNetworkInformation();
    QVERIFY(!QNetworkInformation::instance());
    QVERIFY(controller.hasInternetAccess());
}

QTEST_GUILESS_MAIN(tst_NetworkReachabilityController)
#include "tst_networkreachabilitycontroller.moc"
