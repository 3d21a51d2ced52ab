// The logger's hook to the privileged service's log, against the fake service.
#include "fakeprivilegedservice.h"
#include "vpn/ipcclient.h"
#include "vpn/ipcservicelogcontrol.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVariantList>

// Drives the log control from worker threads against a fake service that listens on a socket in a
// temporary directory. The socket path, the waits and the installed control are process-wide, so
// init sets the path and waits before each test, and cleanup clears all three. Each test starts
// the worker, waits for it to end and only then reads what it recorded, so those results need no
// lock.
class tst_IpcServiceLogControl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requests_data();
    void requests();
    void installedForProcess();
    void serviceThatWentIsNotWaitedFor();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_IpcServiceLogControl::init()
{
    // A new directory for each test means that no socket file of an earlier test can be found.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    IpcClient::setServiceSocketPathForTesting(m_dir->filePath(QStringLiteral("svc")));
    IpcClient::setWaitsForTesting(300, 300, 3000);
}

void tst_IpcServiceLogControl::cleanup()
{
    // installedForProcess expects no control at its start, so whatever a test installed is taken
    // out here.
    ServiceLogControl::install(nullptr);
    IpcClient::setServiceSocketPathForTesting({});
    IpcClient::setWaitsForTesting(-1, -1, -1);
    m_dir.reset();
}

void tst_IpcServiceLogControl::requests_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("calls");

    // The names are in the order of the calls in requests, and an absent or refused service must
    // record none.
    const QStringList all{ "setLogsEnabled", "setLogsEnabled", "clearLogs" };
    QTest::newRow("running") << "running" << true << all;
    QTest::newRow("absent") << "absent" << false << QStringList{};
    QTest::newRow("refused replica") << "invalid" << false << QStringList{};
}

void tst_IpcServiceLogControl::requests()
{
    QFETCH(QString, service);
    QFETCH(bool, answered);
    QFETCH(QStringList, calls);

    FakePrivilegedService fake(m_dir->filePath(QStringLiteral("svc")));
    fake.setInvalidReplica(service == QLatin1String("invalid"));
    if (service != QLatin1String("absent"))
        QVERIFY(fake.start());

    QList<bool> results;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        IpcServiceLogControl control;
        // The operands of << are evaluated from left to right, so the three requests go out in the
        // order that the table lists.
        results << control.setServiceLogsEnabled(true) << control.setServiceLogsEnabled(false)
                << control.clearServiceLogs();
        // The requests have no reply; this thread's loop sends them.
        (void)QTest::qWaitFor([&] { return fake.calls().size() >= calls.size(); }, 5000);
    }));
    thread->start();
    thread->wait();

    QCOMPARE(results, QList<bool>({ answered, answered, answered }));
    QCOMPARE(fake.callNames(), calls);
    // Without an answer the call list is empty, and at(0) would be out of range.
    if (answered) {
        QCOMPARE(fake.calls().at(0).args, QVariantList{ true });
        QCOMPARE(fake.calls().at(1).args, QVariantList{ false });
    }
}

void tst_IpcServiceLogControl::installedForProcess()
{
    FakePrivilegedService fake(m_dir->filePath(QStringLiteral("svc")));
    QVERIFY(fake.start());

    QVERIFY(ServiceLogControl::instance() == nullptr);
    IpcServiceLogControl::installForProcess();
    ServiceLogControl *installed = ServiceLogControl::instance();
    QVERIFY(dynamic_cast<IpcServiceLogControl *>(installed) != nullptr);
    // A second installation must keep the first object, as a pointer already handed out would
    // otherwise be left behind.
    IpcServiceLogControl::installForProcess();
    QCOMPARE(ServiceLogControl::instance(), installed);

    bool cleared = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        cleared = ServiceLogControl::instance()->clearServiceLogs();
        (void)QTest::qWaitFor([&] { return !fake.calls().isEmpty(); }, 5000);
    }));
    thread->start();
    thread->wait();
    QVERIFY(cleared);
    QCOMPARE(fake.callNames(), QStringList{ "clearLogs" });
}

void tst_IpcServiceLogControl::serviceThatWentIsNotWaitedFor()
{
    FakePrivilegedService fake(m_dir->filePath(QStringLiteral("svc")));
    QVERIFY(fake.start());
    // Long enough that a wait for the gone service would show.
    IpcClient::setWaitsForTesting(5000, 300, 3000);

    struct Outcome
    {
        // The starting values are those of a failure, so a step that never ran cannot pass as a
        // good outcome.
        bool first = false;
        bool lostSeen = false;
        bool afterLoss = true;
        qint64 took = -1;
    };
    Outcome outcome;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        IpcServiceLogControl control;
        outcome.first = control.setServiceLogsEnabled(true);
        fake.stop();
        // The loss has to be noticed first, or the next request could still count on the old
        // connection.
        outcome.lostSeen = QTest::qWaitFor([] { return IpcClient::serviceLostNow(); }, 10000);
        QElapsedTimer clock;
        clock.start();
        // The second request runs only if the first gave false, so a false result means that both
        // were refused.
        outcome.afterLoss = control.setServiceLogsEnabled(false) || control.clearServiceLogs();
        outcome.took = clock.elapsed();
    }));
    thread->start();
    thread->wait();

    QVERIFY(outcome.first);
    QVERIFY(outcome.lostSeen);
    QVERIFY(!outcome.afterLoss);
    // One full wait would take 5000 ms, so a limit of 2500 ms tells it apart from an immediate
    // refusal.
    QCOMPARE_LT(outcome.took, 2500);
}

QTEST_GUILESS_MAIN(tst_IpcServiceLogControl)
#include "tst_ipcservicelogcontrol.moc"
