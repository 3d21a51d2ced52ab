// IpcClient against the fake privileged service: per-thread clients, the
// availability test, reply waits and conversion, privileged processes, and
// the peer check on the service's sockets.
#include "fakeprivilegedservice.h"
#include "messagecatcher.h"
#include "vpn/ipcclient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVariantList>

#include <atomic>
#include <unistd.h>

namespace {

// Four tests count this exact warning text, so a change to the message in IpcClient must be made
// here too.
const QString notRunning = QStringLiteral("IpcClient::withInterface(): Service is not running");

// Runs `work` on a new thread, so it gets a fresh IpcClient (made with the
// seams as they are now) that goes away with the thread.
template <typename Work> auto onFreshThread(Work work)
{
    using Result = std::invoke_result_t<Work>;
    // A void result cannot be stored in a variable, so work that returns nothing gets its own
    // branch without one.
    if constexpr (std::is_void_v<Result>) {
        std::unique_ptr<QThread> thread(QThread::create(work));
        thread->start();
        thread->wait();
    } else {
        // The thread writes into this variable by reference. wait() returns only after the thread
        // has finished, so the value is complete when read and the variable outlives its writer.
        // The caller is blocked meanwhile and its event loop does not run, so nothing that `work`
        // waits for may depend on the calling thread.
        Result result{};
        std::unique_ptr<QThread> thread(QThread::create([&] { result = work(); }));
        thread->start();
        thread->wait();
        return result;
    }
}

} // namespace

// Each private slot without a _data suffix is run by Qt Test as one test, and a _data slot
// supplies the rows for its namesake. init() and cleanup() surround every test and every row.
// Tests usually configure a fake service, start it, do the client work in onFreshThread() so that
// a new IpcClient picks up the test socket path and waits, then compare the collected outcome with
// the calls the service recorded.
class tst_IpcClient : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addresses();
    void onePerThread();
    void absentService_data();
    void absentService();
    void callsArriveInOrderWithArguments();
    void voidCallsNeverWait_data();
    void voidCallsNeverWait();
    void replyWaits();
    void replyValue_data();
    void replyValue();
    void replyOfWrongTypeOverTheWire();
    void invalidServiceReplica();
    void serviceSignalsReachReplica();
    void reconnectsAfterServiceRestart();
    void privilegedProcess();
    void privilegedProcessRunsRealProgram();
    void privilegedProcessFailures_data();
    void privilegedProcessFailures();
    void processHandleRelease();
    void lastCallsBeforeReleaseArrive_data();
    void lastCallsBeforeReleaseArrive();
    void refusesServiceOfAnotherUser();
    void releaseWaitsForTheOutermostWait();
    void overallLimitOnTheMonotonicClock();
    void lostServiceIsNotWaitedFor();
    void serviceGoneBeforeItsProcessNode();

private:
    // Lies inside m_dir, so it is valid only between init() and cleanup().
    QString m_socketPath;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Stays null in tests that run without a service. It is declared after m_dir, so it is also
    // destroyed before the folder that holds its socket.
    std::unique_ptr<FakePrivilegedService> m_service;

    // Only constructs the fake; it does not listen until the test calls start() on it. Tests use
    // the gap between the two to set replies, delays and refusals, so the first client already
    // meets them.
    FakePrivilegedService &startService()
    {
        m_service = std::make_unique<FakePrivilegedService>(m_socketPath);
        return *m_service;
    }
};

void tst_IpcClient::init()
{
    // A new folder for each test means no socket file of an earlier test can be found at the path.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_socketPath = m_dir->filePath(QStringLiteral("svc"));
    // Must be set before a test makes its first client, because a client is made with the path in
    // force at that moment.
    IpcClient::setServiceSocketPathForTesting(m_socketPath);
    // Milliseconds instead of seconds; the proportions of the real waits are kept.
    IpcClient::setWaitsForTesting(300, 300, 3000);
}

// Runs after a failed test as well, which matters because a failed check leaves the test function
// early and skips whatever resetting it had left to do.
void tst_IpcClient::cleanup()
{
    // The service goes first, since its socket lies in the folder that m_dir removes at the end.
    m_service.reset();
    IpcClient::setServiceSocketPathForTesting({});
    // Negative values bring back the built-in waits, which addresses() checks as 1000, 1000 and
    // 30000 ms.
    IpcClient::setWaitsForTesting(-1, -1, -1);
    m_dir.reset();
}

// Checks the built-in addresses and waits, so it first takes back what init() has set. No client
// is made and nothing connects to the real path.
void tst_IpcClient::addresses()
{
    IpcClient::setServiceSocketPathForTesting({});
    QCOMPARE(IpcClient::serviceSocketPath(), QStringLiteral("/tmp/local:VadevodIveIpcInterface"));
    QCOMPARE(IpcClient::serviceUrl().toString(),
             QStringLiteral("local:/tmp/local:VadevodIveIpcInterface"));
    // A process node is addressed by the service's path plus an underscore and the process number,
    // so number 7 ends in "_7". Client and service have to build this in the same way, or the
    // replica never finds its node.
    QCOMPARE(IpcClient::processUrl(7).toString(),
             QStringLiteral("local:/tmp/local:VadevodIveIpcInterface_7"));
    QCOMPARE(IpcClient::processSocketPath(12),
             QStringLiteral("/tmp/local:VadevodIveIpcInterface_12"));

    IpcClient::setWaitsForTesting(-1, -1, -1);
    QCOMPARE(IpcClient::serviceWaitMs(), 1000);
    QCOMPARE(IpcClient::replyWaitMs(IpcClient::ReplyWait::Short), 1000);
    QCOMPARE(IpcClient::replyWaitMs(IpcClient::ReplyWait::Long), 30000);
    // By default the wait for a process node is as long as a Long reply wait.
    QCOMPARE(IpcClient::processNodeWaitMs(), 30000);
}

// Covers three things in turn: the same client within one thread and its end with that thread, a
// working client for a later thread, and separate clients for threads that overlap. No service
// runs here, so interfaceReplica() must return an object even without a connection.
void tst_IpcClient::onePerThread()
{
    std::atomic<bool> destroyed{ false };
    IpcClient *first = nullptr;
    IpcClient *second = nullptr;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        first = IpcClient::Instance();
        QVERIFY(first == IpcClient::Instance());
        QVERIFY(first->interfaceReplica());
        // The direct connection runs the lambda inside the client's destructor. A queued one would
        // need the event loop of a thread that is already ending, and the flag would stay false.
        connect(
                first, &QObject::destroyed, first, [&] { destroyed = true; }, Qt::DirectConnection);
    }));
    thread->start();
    thread->wait();
    QVERIFY2(destroyed, "the client outlived its thread");

    // The address is not compared with `first`: that client is gone, and the allocator may hand
    // out the same address again. Only clients alive together can be told apart by pointer, which
    // is what the next part does.
    std::unique_ptr<QThread> other(QThread::create([&] {
        second = IpcClient::Instance();
        QVERIFY(second->interfaceReplica() != nullptr);
    }));
    other->start();
    other->wait();
    QVERIFY(second != nullptr);

    // Two threads alive at the same time have two clients.
    QSemaphore ready;
    // Holds both threads, and with them their clients, until the pointers have been compared.
    QSemaphore done;
    IpcClient *a = nullptr;
    IpcClient *b = nullptr;
    auto body = [&](IpcClient **out) {
        *out = IpcClient::Instance();
        ready.release();
        done.acquire();
    };
    std::unique_ptr<QThread> ta(QThread::create(body, &a));
    std::unique_ptr<QThread> tb(QThread::create(body, &b));
    ta->start();
    tb->start();
    // Returns once both threads have released `ready`, and each does so after storing its pointer,
    // so a and b are both set from here on.
    ready.acquire(2);
    QVERIFY(a != b);
    // The main thread's client lives until the application object goes.
    QVERIFY(IpcClient::Instance() != a && IpcClient::Instance() != b);
    done.release(2);
    ta->wait();
    tb->wait();
}

// The last two columns separate the ways of reporting an absent service. Plain withInterface()
// warns once, the form with a default value stays quiet because the caller learns from the value,
// Interface() logs a critical message, and CreatePrivilegedProcess() gives neither the warning nor
// a critical message.
void tst_IpcClient::absentService_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("criticalMessage");
    QTest::addColumn<int>("notRunningWarnings");

    QTest::newRow("withInterface") << "withInterface" << QString() << 1;
    QTest::newRow("withInterface with default") << "withDefault" << QString() << 0;
    QTest::newRow("Interface") << "Interface"
                               << "IpcClient::Interface(): Failed to initialize replica" << 0;
    QTest::newRow("CreatePrivilegedProcess") << "CreatePrivilegedProcess" << QString() << 0;
}

// No service is started, so each operation meets an empty folder at its socket path. Each branch
// returns true if the operation obtained something, which must not happen.
void tst_IpcClient::absentService()
{
    QFETCH(QString, operation);
    QFETCH(QString, criticalMessage);
    QFETCH(int, notRunningWarnings);

    MessageCatcher catcher;
    const bool gotSomething = onFreshThread([&] {
        if (operation == QLatin1String("withInterface")) {
            bool ran = false;
            // The callback is the only place that sets `ran`, so false means withInterface()
            // skipped it.
            IpcClient::withInterface(
                    [&](const QSharedPointer<IpcInterfaceReplica> &) { ran = true; });
            return ran;
        }
        // The callback would return 0, so getting 603 back shows that the default was used and the
        // callback's result was not.
        if (operation == QLatin1String("withDefault"))
            return IpcClient::withInterface(
                           [](const QSharedPointer<IpcInterfaceReplica> &) { return 0; }, 603) !=
                    603;
        if (operation == QLatin1String("Interface"))
            return !IpcClient::Interface().isNull();
        return !IpcClient::CreatePrivilegedProcess().isNull();
    });

    QVERIFY(!gotSomething);
    QCOMPARE(catcher.count(QtWarningMsg, notRunning), notRunningWarnings);
    // Counts critical messages of any text, so an unexpected one fails the row as well. The text
    // is compared separately below.
    int criticals = 0;
    for (const MessageCatcher::Message &message : catcher.messages())
        criticals += message.type == QtCriticalMsg ? 1 : 0;
    QCOMPARE(criticals, criticalMessage.isEmpty() ? 0 : 1);
    if (!criticalMessage.isEmpty())
        QCOMPARE(catcher.count(QtCriticalMsg, criticalMessage), 1);
}

// Sends three calls without a reply and then one with a reply, and checks that the service
// recorded all four in that order with their arguments intact.
void tst_IpcClient::callsArriveInOrderWithArguments()
{
    FakePrivilegedService &service = startService();
    QVERIFY2(service.start(), qPrintable(service.errorString()));

    const std::optional<int> added = onFreshThread([] {
        // Stays empty if the callback did not run or the reply did not come in time, so neither
        // case can pass for an answer of 0.
        std::optional<int> result;
        IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
            replica->resetIpStack();
            replica->setLogsEnabled(true);
            replica->updateResolvers(QStringLiteral("tun2"),
                                     { QHostAddress(QStringLiteral("1.1.1.1")),
                                       QHostAddress(QStringLiteral("::1")) });
            // Waiting for the last call is also what gets the first three delivered: the wait
            // keeps this thread's connection working, and calls on one connection arrive in order.
            // Without it the thread could end with calls still unsent.
            result = IpcClient::waitForReply(
                    replica->routeAddList(QStringLiteral("10.8.0.1"),
                                          { QStringLiteral("1.2.3.4"), QStringLiteral("8.8.8.8") }),
                    IpcClient::ReplyWait::Long);
        });
        return result;
    });

    // The expected reply is 2 because two addresses were passed to routeAddList().
    QCOMPARE(added, std::optional<int>(2));
    const QList<FakeCall> calls = service.calls();
    QCOMPARE(service.callNames(),
             QStringList({ "resetIpStack", "setLogsEnabled", "updateResolvers", "routeAddList" }));
    QCOMPARE(calls.at(1).args, QVariantList{ true });
    QCOMPARE(calls.at(2).args.at(0).toString(), QStringLiteral("tun2"));
    QCOMPARE(calls.at(2).args.at(1).value<QList<QHostAddress>>(),
             QList<QHostAddress>({ QHostAddress(QStringLiteral("1.1.1.1")),
                                   QHostAddress(QStringLiteral("::1")) }));
    QCOMPARE(calls.at(3).args,
             QVariantList(
                     { QStringLiteral("10.8.0.1"),
                       QStringList({ QStringLiteral("1.2.3.4"), QStringLiteral("8.8.8.8") }) }));
}

// Each row names a slot without a return value. The name is used both to tell the fake which call
// to hold and to choose the call to make.
void tst_IpcClient::voidCallsNeverWait_data()
{
    QTest::addColumn<QString>("slot");
    QTest::newRow("resetIpStack") << "resetIpStack";
    QTest::newRow("setLogsEnabled") << "setLogsEnabled";
    QTest::newRow("clearLogs") << "clearLogs";
}

void tst_IpcClient::voidCallsNeverWait()
{
    QFETCH(QString, slot);
    FakePrivilegedService &service = startService();
    // Set before start(), so the very first call is already held.
    service.setNoReply(slot);
    QVERIFY(service.start());

    // The service holds the call and never finishes it; the caller must be
    // back, and go on with its work, while it is still held.
    const bool backWhileHeld = onFreshThread([&] {
        bool returned = false;
        IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
            if (slot == QLatin1String("resetIpStack"))
                replica->resetIpStack();
            else if (slot == QLatin1String("setLogsEnabled"))
                replica->setLogsEnabled(false);
            else
                replica->clearLogs();
            // Reached only if the call above came back. The service cannot have finished it,
            // because held calls end only in releaseHeldCalls() at the bottom of the test.
            returned = true;
        });
        // The caller's own event loop carries the call out.
        return returned && QTest::qWaitFor([&] { return service.heldCallCount() == 1; }, 5000);
    });
    QVERIFY(backWhileHeld);
    QCOMPARE(service.callNames(), QStringList{ slot });
    // Lets the fake finish the held call, so it is not still holding one when cleanup() destroys
    // it.
    service.releaseHeldCalls();
}

// Uses one reply delay against two limits. The reply takes 900 ms: the Short wait of 200 ms must
// give up empty, and the Long wait of 5000 ms must return the list. A call that is never answered
// must come back empty too.
void tst_IpcClient::replyWaits()
{
    FakePrivilegedService &service = startService();
    service.setReplyDelay(QStringLiteral("getTapList"), 900);
    service.setReply(QStringLiteral("getTapList"), QStringList{ QStringLiteral("tap0") });
    service.setNoReply(QStringLiteral("flushDns"));
    QVERIFY(service.start());
    IpcClient::setWaitsForTesting(300, 200, 5000);

    // Results are collected in the thread and checked afterwards on the test's own thread. The Qt
    // Test macros leave a function with a bare return on failure, which does not fit in a lambda
    // that returns a value. The other tests follow the same pattern.
    struct Outcome
    {
        std::optional<QStringList> shortWait;
        std::optional<QStringList> longWait;
        std::optional<bool> unanswered;
    };
    const Outcome outcome = onFreshThread([&] {
        Outcome result;
        IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
            result.shortWait =
                    IpcClient::waitForReply(replica->getTapList(), IpcClient::ReplyWait::Short);
            result.longWait =
                    IpcClient::waitForReply(replica->getTapList(), IpcClient::ReplyWait::Long);
        });
        service.releaseHeldCalls();
        // The next call gets no answer at all, so the Long wait is cut from 5000 to 400 ms to keep
        // the test short.
        IpcClient::setWaitsForTesting(300, 200, 400);
        IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
            result.unanswered =
                    IpcClient::waitForReply(replica->flushDns(), IpcClient::ReplyWait::Long);
        });
        return result;
    });
    service.releaseHeldCalls();

    QVERIFY2(!outcome.shortWait, "a reply 900 ms late was taken within a 200 ms wait");
    QCOMPARE(outcome.longWait, std::optional<QStringList>(QStringList{ QStringLiteral("tap0") }));
    // Tests for an empty optional, not for the value false. An answer of false would make the
    // optional non-empty and fail here, so "no answer" and "answered no" stay distinct.
    QVERIFY(!outcome.unanswered);
}

// Each row gives one reply value and what it must become for each of the four types callers ask
// for. A value that does not fit the type becomes that type's zero or empty value instead of an
// error.
void tst_IpcClient::replyValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<qint64>("asToken");
    QTest::addColumn<QStringList>("asList");

    QTest::newRow("int") << QVariant(8) << 8 << true << qint64(8) << QStringList{};
    QTest::newRow("zero") << QVariant(0) << 0 << false << qint64(0) << QStringList{};
    QTest::newRow("bool true") << QVariant(true) << 1 << true << qint64(1) << QStringList{};
    // 2^40 does not fit in an int, so the int result is 0 and not a truncated number. As a qint64
    // it is kept whole.
    QTest::newRow("token") << QVariant(qint64(1) << 40) << 0 << true << (qint64(1) << 40)
                           << QStringList{};
    // Text counts as true only when it says so. QVariant's own toBool() would turn "12", "abc" and
    // an error message into true, so a plain conversion would report a failure text as success. As
    // a list, a text becomes its single entry.
    QTest::newRow("numeric text") << QVariant(QStringLiteral("12")) << 12 << false << qint64(12)
                                  << QStringList{ QStringLiteral("12") };
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 0 << false << qint64(0)
                          << QStringList{ QStringLiteral("abc") };
    QTest::newRow("error text") << QVariant(QStringLiteral("error: no route")) << 0 << false
                                << qint64(0) << QStringList{ QStringLiteral("error: no route") };
    // The counterpart of the rows above: this text does mean true, yet it gives no number.
    QTest::newRow("text true") << QVariant(QStringLiteral("true")) << 0 << true << qint64(0)
                               << QStringList{ QStringLiteral("true") };
    QTest::newRow("list") << QVariant(QStringList{ QStringLiteral("tap0") }) << 0 << false
                          << qint64(0) << QStringList{ QStringLiteral("tap0") };
    // An invalid QVariant must give the same defaults as a value of the wrong type.
    QTest::newRow("nothing") << QVariant() << 0 << false << qint64(0) << QStringList{};
    QTest::newRow("object") << QVariant(QJsonObject{ { "a", 1 } }) << 0 << false << qint64(0)
                            << QStringList{};
}

void tst_IpcClient::replyValue()
{
    QFETCH(QVariant, value);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    QFETCH(qint64, asToken);
    QFETCH(QStringList, asList);

    QCOMPARE(IpcClient::replyValue<int>(value), asInt);
    QCOMPARE(IpcClient::replyValue<bool>(value), asBool);
    QCOMPARE(IpcClient::replyValue<qint64>(value), asToken);
    QCOMPARE(IpcClient::replyValue<QStringList>(value), asList);
}

// Does over the real connection what replyValue() checks in memory: the service answers with text
// where the client expects an int and a bool.
void tst_IpcClient::replyOfWrongTypeOverTheWire()
{
    FakePrivilegedService &service = startService();
    service.setRawTextReply(QStringLiteral("routeAddList"), QStringLiteral("eight"));
    service.setRawTextReply(QStringLiteral("enableKillSwitch"), QStringLiteral("failed"));
    QVERIFY(service.start());

    struct Outcome
    {
        std::optional<int> routes;
        std::optional<bool> killSwitch;
    };
    const Outcome outcome = onFreshThread([] {
        Outcome result;
        IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
            result.routes =
                    IpcClient::waitForReply(replica->routeAddList(QStringLiteral("10.8.0.1"),
                                                                  { QStringLiteral("0.0.0.0/1") }),
                                            IpcClient::ReplyWait::Long);
            result.killSwitch = IpcClient::waitForReply(replica->enableKillSwitch({}, 0),
                                                        IpcClient::ReplyWait::Long);
        });
        return result;
    });

    // An answer arrived, but it says nothing usable: 0 routes, kill switch not on.
    QCOMPARE(outcome.routes, std::optional<int>(0));
    // The optional must hold a value here. Empty would mean no reply came, while false means a
    // reply came that does not confirm the kill switch.
    QCOMPARE(outcome.killSwitch, std::optional<bool>(false));
    QCOMPARE(service.callNames(), QStringList({ "routeAddList", "enableKillSwitch" }));
}

// The service accepts the connection, but the replica it offers is not valid. IpcClient must treat
// that like an absent service: no callback runs, the default is returned and no process is
// created.
void tst_IpcClient::invalidServiceReplica()
{
    FakePrivilegedService &service = startService();
    service.setInvalidReplica(true);
    QVERIFY(service.start());

    MessageCatcher catcher;
    struct Outcome
    {
        bool ran = false;
        bool process = false;
        // Starts at 0, which is neither the callback's 1 nor the default 603, so the check below
        // can tell all three apart.
        int withDefault = 0;
    };
    const Outcome outcome = onFreshThread([] {
        Outcome result;
        IpcClient::withInterface(
                [&](const QSharedPointer<IpcInterfaceReplica> &) { result.ran = true; });
        result.withDefault = IpcClient::withInterface(
                [](const QSharedPointer<IpcInterfaceReplica> &) { return 1; }, 603);
        result.process = !IpcClient::CreatePrivilegedProcess().isNull();
        return result;
    });

    QVERIFY(!outcome.ran);
    QCOMPARE(outcome.withDefault, 603);
    QVERIFY(!outcome.process);
    // Just one warning is expected from three operations, because only the first withInterface()
    // has no default to return.
    QCOMPARE(catcher.count(QtWarningMsg, notRunning), 1);
    QVERIFY(service.calls().isEmpty());
}

void tst_IpcClient::serviceSignalsReachReplica()
{
    FakePrivilegedService &service = startService();
    QVERIFY(service.start());

    const QList<int> counts = onFreshThread([&] {
        // Takes the replica directly and keeps it for the whole lambda, since the spies need an
        // object that stays alive while signals arrive.
        const QSharedPointer<IpcInterfaceReplica> replica = IpcClient::Interface();
        if (!replica)
            return QList<int>{};
        // The spies are connected before the service emits anything; a signal sent earlier would
        // be missed and its count would stay 0.
        QSignalSpy network(replica.data(), &IpcInterfaceReplica::networkChanged);
        QSignalSpy wakeup(replica.data(), &IpcInterfaceReplica::wakeup);
        QSignalSpy lost(replica.data(), &IpcInterfaceReplica::connectionLose);
        service.emitNetworkChanged();
        service.emitWakeup();
        // Emitted last and the only one waited for. Signals on one connection arrive in order, so
        // once this one is in, the two before it are in as well.
        service.emitConnectionLose();
        (void)QTest::qWaitFor([&] { return lost.count() > 0; }, 5000);
        return QList<int>{ int(network.count()), int(wakeup.count()), int(lost.count()) };
    });
    QCOMPARE(counts, QList<int>({ 1, 1, 1 }));
}

// Runs one client through a service that works, stops and comes back. Everything happens on one
// thread on purpose: a new thread would have a new client and would say nothing about
// reconnecting.
void tst_IpcClient::reconnectsAfterServiceRestart()
{
    FakePrivilegedService &service = startService();
    QVERIFY(service.start());

    MessageCatcher catcher;
    struct Outcome
    {
        std::optional<bool> before;
        bool ranWhileDown = false;
        std::optional<bool> after;
    };
    const Outcome outcome = onFreshThread([&] {
        Outcome result;
        // Leaves `into` empty if the service is not there or does not answer, so `before` and
        // `after` show whether a full call and reply succeeded.
        const auto flush = [](std::optional<bool> &into) {
            IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
                into = IpcClient::waitForReply(replica->flushDns(), IpcClient::ReplyWait::Long);
            });
        };
        flush(result.before);
        service.stop();
        // Until this thread's client has seen the connection go.
        (void)QTest::qWaitFor(
                [] {
                    // Fetched again at every poll, so the check looks at the replica the client
                    // holds now and not at one it held before.
                    const QSharedPointer<IpcInterfaceReplica> replica =
                            IpcClient::Instance()->interfaceReplica();
                    return !replica || !replica->isReplicaValid();
                },
                10000);
        // Made while the service is down. This is the call that produces the single warning
        // counted at the end.
        IpcClient::withInterface(
                [&](const QSharedPointer<IpcInterfaceReplica> &) { result.ranWhileDown = true; });
        if (!service.start())
            return result;
        // The client finds the service back on its own; it starts no wait for
        // a service it saw go until then.
        QElapsedTimer back;
        back.start();
        if (!QTest::qWaitFor([] { return IpcClient::serviceConnectedNow(); }, 10000))
            return result;
        qInfo() << "service seen back after" << back.elapsed() << "ms";
        flush(result.after);
        return result;
    });

    QCOMPARE(outcome.before, std::optional<bool>(true));
    QVERIFY2(!outcome.ranWhileDown, "a call was made while the service was gone");
    QCOMPARE(outcome.after, std::optional<bool>(true));
    QCOMPARE(catcher.count(QtWarningMsg, notRunning), 1);
    // The record covers both runs of the same fake: one flushDns from before the stop and one from
    // after the restart, with nothing from the time between.
    QCOMPARE(service.callNames(), QStringList({ "flushDns", "flushDns" }));
}

// Follows a scripted process through its whole life: creation, program and arguments, start,
// output on both channels, termination and close. Then it compares the states seen by the client
// and the calls seen by the service.
void tst_IpcClient::privilegedProcess()
{
    FakePrivilegedService &service = startService();
    FakeProgramScript tun2socks;
    tun2socks.output.append({ 0, QProcess::StandardError, "[STACK] tun://tun2 up\n" });
    tun2socks.output.append({ 50, QProcess::StandardOutput, "ready\n" });
    service.setProgramScript(3, tun2socks);
    // Fixes the process number at 7, so the process node is looked for at the address ending in
    // "_7" and callNames(7) picks out the calls made on it.
    service.setReply(QStringLiteral("createPrivilegedProcess"), 7);
    QVERIFY(service.start());

    struct Outcome
    {
        bool created = false;
        QString nodeUrl;
        QByteArray standardError;
        QByteArray standardOutput;
        std::optional<bool> finished;
        QList<QProcess::ProcessState> states;
    };
    const Outcome outcome = onFreshThread([&] {
        Outcome result;
        const QSharedPointer<IpcProcessInterfaceReplica> process =
                IpcClient::CreatePrivilegedProcess();
        if (!process)
            return result;
        result.created = true;
        QSignalSpy errorOutput(process.data(), &IpcProcessInterfaceReplica::readyReadStandardError);
        QSignalSpy output(process.data(), &IpcProcessInterfaceReplica::readyReadStandardOutput);
        // Connected before start(), otherwise the first change, to Starting, could be missed.
        QSignalSpy states(process.data(), &IpcProcessInterfaceReplica::stateChanged);
        process->setProgram(3);
        process->setArguments({ QStringLiteral("-device"), QStringLiteral("tun://tun2") });
        process->start();
        // Standard output may already arrive while the first wait is running. QSignalSpy::wait()
        // waits for a new emission, so the count is looked at first; waiting without that check
        // could time out on output that is already there.
        if (!errorOutput.wait(5000) || !(output.count() > 0 || output.wait(5000)))
            return result;
        // The fallback "none" marks a reply that did not come, which would otherwise look the same
        // as empty output.
        result.standardError =
                IpcClient::waitForReply(process->readAllStandardError(), IpcClient::ReplyWait::Long)
                        .value_or("none");
        result.standardOutput = IpcClient::waitForReply(process->readAllStandardOutput(),
                                                        IpcClient::ReplyWait::Long)
                                        .value_or("none");
        process->terminate();
        result.finished =
                IpcClient::waitForReply(process->waitForFinished(1000), IpcClient::ReplyWait::Long);
        process->close();
        (void)QTest::qWaitFor([&] { return states.count() >= 3; }, 5000);
        // close() has no reply: let this thread's loop send it before the thread ends.
        (void)QTest::qWaitFor(
                [&] { return service.callNames(7).contains(QStringLiteral("close")); }, 5000);
        // Each entry of the spy is the argument list of one stateChanged signal, and its first
        // argument is the state.
        for (const QList<QVariant> &state : std::as_const(states))
            result.states << state.at(0).value<QProcess::ProcessState>();
        return result;
    });

    QVERIFY(outcome.created);
    QCOMPARE(service.processNumbers(), QList<int>{ 7 });
    QCOMPARE(outcome.standardError, QByteArray("[STACK] tun://tun2 up\n"));
    QCOMPARE(outcome.standardOutput, QByteArray("ready\n"));
    // terminate() already ended it, so there was nothing left to wait for.
    QCOMPARE(outcome.finished, std::optional<bool>(false));
    QCOMPARE(outcome.states,
             QList<QProcess::ProcessState>(
                     { QProcess::Starting, QProcess::Running, QProcess::NotRunning }));
    QCOMPARE(service.callNames(7),
             QStringList({ "setProgram", "setArguments", "start", "readAllStandardError",
                           "readAllStandardOutput", "terminate", "waitForFinished", "close" }));
    // Entry 0 is createPrivilegedProcess on the service itself, so entry 1 is the first call on
    // the process, setProgram(3).
    QCOMPARE(service.calls().at(1).args, QVariantList{ 3 });
}

// Puts a real shell behind program number 1 to check that exit code, exit status and output make
// their way back through the service.
void tst_IpcClient::privilegedProcessRunsRealProgram()
{
    FakePrivilegedService &service = startService();
    service.setProgramExecutable(1, QStringLiteral("/bin/sh"));
    QVERIFY(service.start());

    struct Outcome
    {
        QList<QVariant> finished;
        QByteArray output;
    };
    const Outcome outcome = onFreshThread([] {
        Outcome result;
        const QSharedPointer<IpcProcessInterfaceReplica> process =
                IpcClient::CreatePrivilegedProcess();
        if (!process)
            return result;
        // Created before start(), because a program this short may finish almost at once.
        QSignalSpy finished(process.data(), &IpcProcessInterfaceReplica::finished);
        process->setProgram(1);
        process->setArguments({ QStringLiteral("-c"), QStringLiteral("echo up; exit 3") });
        process->start();
        if (!finished.wait(10000))
            return result;
        // Holds the two arguments of finished(): the exit code and then the exit status. If the
        // signal does not come, the list stays empty and the size check below fails before
        // anything is indexed.
        result.finished = finished.takeFirst();
        result.output = IpcClient::waitForReply(process->readAllStandardOutput(),
                                                IpcClient::ReplyWait::Long)
                                .value_or("none");
        return result;
    });

    QCOMPARE(outcome.finished.size(), 2);
    QCOMPARE(outcome.finished.at(0).toInt(), 3);
    // An exit code of 3 is still a normal exit; the status tells only whether the program crashed.
    QCOMPARE(outcome.finished.at(1).value<QProcess::ExitStatus>(), QProcess::NormalExit);
    QCOMPARE(outcome.output, QByteArray("up\n"));
}

// The message shows how far creation got. With no answer there is no process number and it stops
// there; in the other three rows a number was obtained, but the replica for it did not become
// usable.
void tst_IpcClient::privilegedProcessFailures_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("critical");

    QTest::newRow("no answer") << "noAnswer"
                               << "Failed to create privileged process";
    QTest::newRow("node never published")
            << "unpublished"
            << "IpcClient::CreatePrivilegedProcess(): Failed to initialize replica";
    QTest::newRow("process replica refused")
            << "invalidProcess"
            << "IpcClient::CreatePrivilegedProcess(): Failed to initialize replica";
    // Text that is no number reads as 0, as replyOfWrongTypeOverTheWire() shows for routes. The
    // failure therefore comes later, at the replica, and not at the reply.
    QTest::newRow("number of the wrong type")
            << "wrongType"
            << "IpcClient::CreatePrivilegedProcess(): Failed to initialize replica";
}

void tst_IpcClient::privilegedProcessFailures()
{
    QFETCH(QString, script);
    QFETCH(QString, critical);

    FakePrivilegedService &service = startService();
    if (script == QLatin1String("noAnswer"))
        service.setNoReply(QStringLiteral("createPrivilegedProcess"));
    else if (script == QLatin1String("unpublished"))
        service.setPublishProcessNodes(false);
    else if (script == QLatin1String("invalidProcess"))
        service.setInvalidProcessReplica(true);
    else
        service.setRawTextReply(QStringLiteral("createPrivilegedProcess"), QStringLiteral("seven"));
    QVERIFY(service.start());
    // Shortened because the rows fail by waiting: at 600 ms each they end quickly.
    IpcClient::setWaitsForTesting(300, 300, 600);

    MessageCatcher catcher;
    const bool created = onFreshThread([&] {
        const bool result = !IpcClient::CreatePrivilegedProcess().isNull();
        // Matters for the row "no answer", the only one that leaves a call held in the service.
        service.releaseHeldCalls();
        return result;
    });

    QVERIFY(!created);
    QVERIFY2(catcher.count(QtCriticalMsg, critical) == 1, qPrintable(catcher.dump()));
    // One call only: a failed creation must not be tried again behind the caller's back.
    QCOMPARE(service.callNames(), QStringList{ "createPrivilegedProcess" });
}

// Checks the order in which a process handle comes apart. The replica goes with the last shared
// pointer, but its node must live on until deferred deletions are handled, so that releasing a
// handle does not destroy the node on the spot.
void tst_IpcClient::processHandleRelease()
{
    FakePrivilegedService &service = startService();
    QVERIFY(service.start());

    struct Outcome
    {
        bool created = false;
        bool replicaGoneAtOnce = false;
        bool nodeAliveUntilEventLoop = false;
        bool nodeGoneAfterEventLoop = false;
    };
    const Outcome outcome = onFreshThread([] {
        Outcome result;
        QSharedPointer<IpcProcessInterfaceReplica> process = IpcClient::CreatePrivilegedProcess();
        if (!process)
            return result;
        result.created = true;
        QPointer<IpcProcessInterfaceReplica> replica = process.data();
        // Taken before the reset, because afterwards there is no replica left to ask. Both
        // QPointers turn null by themselves when their object is destroyed.
        QPointer<QRemoteObjectNode> node = process->node();
        process.reset();
        result.replicaGoneAtOnce = replica.isNull();
        result.nodeAliveUntilEventLoop = !node.isNull();
        // No event loop runs in this thread, so pending deleteLater() requests are carried out by
        // hand. A null receiver means all objects of the current thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        result.nodeGoneAfterEventLoop = node.isNull();
        return result;
    });

    QVERIFY(outcome.created);
    QVERIFY(outcome.replicaGoneAtOnce);
    QVERIFY(outcome.nodeAliveUntilEventLoop);
    QVERIFY(outcome.nodeGoneAfterEventLoop);
}

// Combines one or three final calls with the two things that can follow a release: the thread's
// loop goes on, or the thread ends right away. The calls must arrive in both cases.
void tst_IpcClient::lastCallsBeforeReleaseArrive_data()
{
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("threadEnds");

    QTest::newRow("close, the loop runs on") << QStringList{ "close" } << false;
    QTest::newRow("close, the thread ends") << QStringList{ "close" } << true;
    QTest::newRow("terminate, kill, close") << QStringList{ "terminate", "kill", "close" } << false;
    QTest::newRow("terminate, kill, close, the thread ends")
            << QStringList{ "terminate", "kill", "close" } << true;
}

void tst_IpcClient::lastCallsBeforeReleaseArrive()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, threadEnds);

    FakePrivilegedService &service = startService();
    QVERIFY(service.start());

    const bool created = onFreshThread([&] {
        // Not const, since the test gives up the handle itself further down. The number is left to
        // the fake, whose first process is number 1 here, hence callNames(1).
        QSharedPointer<IpcProcessInterfaceReplica> process = IpcClient::CreatePrivilegedProcess();
        if (!process)
            return false;
        for (const QString &call : std::as_const(calls)) {
            if (call == QLatin1String("terminate"))
                process->terminate();
            else if (call == QLatin1String("kill"))
                process->kill();
            else
                process->close();
        }
        // Released before this thread's loop had a chance to send anything.
        process.reset();
        // The loop runs on, as a runner's thread does, or the thread ends at once.
        if (!threadEnds)
            (void)QTest::qWaitFor([&] { return service.callNames(1) == calls; }, 10000);
        return true;
    });

    QVERIFY(created);
    // Polls instead of comparing once, because the service may record the last calls only after
    // the client's thread has ended.
    QTRY_COMPARE_WITH_TIMEOUT(service.callNames(1), calls, 10000);
}

// Runs the fake service as a separate process under uid 65534 and checks that the client, running
// as root, refuses to talk to it even though the socket exists and accepts connections.
void tst_IpcClient::refusesServiceOfAnotherUser()
{
    // Only root can start a program under another user, so the test is skipped for everyone else.
    if (::geteuid() != 0)
        QSKIP("needs root to run the fake service as another user (nobody)");
    const QString program = QCoreApplication::applicationDirPath() +
            QStringLiteral("/../support/fakeprivilegedservice");
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

    // A folder every user can write to, as /tmp is, outside the test's private one.
    QTemporaryDir shared(QStringLiteral("/tmp/corvane-peer-XXXXXX"));
    QVERIFY(shared.isValid());
    // QTemporaryDir creates folders open to their owner only. Without the rights for others, the
    // second user could not create its socket in there.
    QVERIFY(QFile::setPermissions(shared.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString socketPath = shared.filePath(QStringLiteral("svc"));

    QProcess impostor;
    // Puts both channels into one stream, so the check at the end sees everything the program
    // printed, whichever channel it used.
    impostor.setProcessChannelMode(QProcess::MergedChannels);
    impostor.start(QStringLiteral("setpriv"),
                   { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                     QStringLiteral("--clear-groups"), program, QStringLiteral("--socket"),
                     socketPath });
    QVERIFY(impostor.waitForStarted());
    // The socket file is the sign that the program is up. Without this wait, the client could find
    // no service at all and the test would not reach the peer check.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath), 10000);

    // Replaces the path from init() before the new client is made; cleanup() takes it back.
    IpcClient::setServiceSocketPathForTesting(socketPath);
    MessageCatcher catcher;
    const bool ran = onFreshThread([] {
        bool result = false;
        IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
            replica->setLogsEnabled(true);
            result = true;
        });
        return result;
    });

    // The program is ended before its output is read, so that readAll() returns the complete
    // output and not only what had arrived by then.
    impostor.terminate();
    QVERIFY(impostor.waitForFinished(10000));
    const QString impostorOutput = QString::fromUtf8(impostor.readAll());

    QVERIFY(!ran);
    QCOMPARE(catcher.count(QtWarningMsg, notRunning), 1);
    // The usual "not running" warning alone would also fit an absent service. This second warning
    // names the foreign uid and so proves that the refusal was the reason.
    QVERIFY2(catcher.countContaining(QtWarningMsg, QStringLiteral("uid 65534")) == 1,
             qPrintable(catcher.dump()));
    // Not a byte reached the impostor: it saw no call at all.
    QVERIFY2(!impostorOutput.contains(QStringLiteral("setLogsEnabled")),
             qPrintable(impostorOutput));
}

// An object released inside a nested wait outlives every wait still on the
// stack below it, and work asked for there runs only after the last one.
void tst_IpcClient::releaseWaitsForTheOutermostWait()
{
    FakePrivilegedService &service = startService();
    // The delays make the waits nest. The timer fires 50 ms into the outer wait, the inner reply
    // takes another 100 ms, and the outer reply needs 600 ms, so the inner wait is over at about
    // 150 ms while the outer one is still on the stack.
    service.setReplyDelay(QStringLiteral("getTapList"), 600);
    service.setReplyDelay(QStringLiteral("flushDns"), 100);
    QVERIFY(service.start());

    struct Outcome
    {
        bool aliveAfterInnerWait = false;
        bool aliveAfterOuterWait = false;
        bool goneAfterLoop = false;
        // Starts at -1 so that work that never ran is not mistaken for work that ran at depth 0.
        int depthInWork = -1;
        bool workRanInWait = false;
        bool answered = false;
    };
    const Outcome outcome = onFreshThread([&] {
        Outcome result;
        QObject context;
        QPointer<QObject> released = new QObject;
        bool inOuterWait = true;
        IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
            // Handled inside the outer wait: releases and nests a second wait.
            QTimer::singleShot(50, &context, [&] {
                IpcClient::deleteWhenNoWait(released);
                // Asked for at the point where two waits are about to be on the stack. The lambda
                // refers to local variables of this function, so the function must not return
                // before it has run; the qWaitFor() further down sees to that.
                IpcClient::whenNoWait(&context, [&] {
                    result.depthInWork = IpcClient::waitsOnStack();
                    result.workRanInWait = inOuterWait;
                });
                IpcClient::waitForReply(replica->flushDns(), IpcClient::ReplyWait::Long);
                // Checked right after the inner wait has ended. An implementation that looked only
                // at the innermost wait would have deleted the object by now.
                result.aliveAfterInnerWait = !released.isNull();
            });
            result.answered =
                    IpcClient::waitForReply(replica->getTapList(), IpcClient::ReplyWait::Long)
                            .has_value();
            result.aliveAfterOuterWait = !released.isNull();
            // Cleared only after the outer wait has returned. Work that ran any earlier would have
            // copied true into workRanInWait.
            inOuterWait = false;
        });
        (void)QTest::qWaitFor([&] { return result.depthInWork >= 0 && released.isNull(); }, 10000);
        result.goneAfterLoop = released.isNull();
        return result;
    });

    QVERIFY(outcome.answered);
    QVERIFY(outcome.aliveAfterInnerWait);
    QVERIFY(outcome.aliveAfterOuterWait);
    QVERIFY(outcome.goneAfterLoop);
    QCOMPARE(outcome.depthInWork, 0);
    QVERIFY(!outcome.workRanInWait);
}

// The shared limit is a deadline on the monotonic clock (a step of the wall
// clock cannot stretch it), and every wait under it is cut to what is left.
void tst_IpcClient::overallLimitOnTheMonotonicClock()
{
    QCOMPARE(QElapsedTimer::clockType(), QElapsedTimer::MonotonicClock);
    QVERIFY(QElapsedTimer::isMonotonic());
    FakePrivilegedService &service = startService();
    service.setNoReply(QStringLiteral("flushDns"));
    service.setNoReply(QStringLiteral("clearSavedRoutes"));
    QVERIFY(service.start());
    // Each Long wait alone may take 20 s, so two unanswered calls would need 40 s without the
    // shared limit.
    IpcClient::setWaitsForTesting(1000, 1000, 20000);

    const qint64 took = onFreshThread([&] {
        QElapsedTimer clock;
        IpcClient::withInterface([&](const QSharedPointer<IpcInterfaceReplica> &replica) {
            clock.start();
            // The limit applies as long as this object lives, that is, to both calls up to the end
            // of the callback.
            const IpcClient::OverallLimit limit(QDeadlineTimer(800));
            if (IpcClient::replyWaitMs(IpcClient::ReplyWait::Long) > 800)
                return;
            // This call uses up the 800 ms, and the next one starts with next to nothing left and
            // has to return almost at once.
            IpcClient::waitForReply(replica->flushDns(), IpcClient::ReplyWait::Long);
            IpcClient::waitForReply(replica->clearSavedRoutes(), IpcClient::ReplyWait::Long);
            // Cutting a wait short must still record who failed to answer. Any other party
            // invalidates the clock, which turns the result into -1.
            if (IpcClient::lastUnanswered() != IpcClient::Party::Service)
                clock.invalidate();
        });
        // The clock is also invalid if the callback did not run, because it is started there, so
        // that case gives -1 as well.
        return clock.isValid() ? clock.elapsed() : qint64(-1);
    });
    service.releaseHeldCalls();
    QVERIFY(took >= 0);
    // Two hung calls end within the one limit, far from their 20 s each.
    QCOMPARE_LT(took, 10000);
}

// Once this thread's client saw the service go, no call waits for it again
// until it is back.
void tst_IpcClient::lostServiceIsNotWaitedFor()
{
    FakePrivilegedService &service = startService();
    QVERIFY(service.start());
    // The waits are made long so that a single one would break the limit of 1000 ms checked at the
    // end.
    IpcClient::setWaitsForTesting(3000, 3000, 3000);

    const qint64 took = onFreshThread([&] {
        // The client has to be connected first, or it could not notice the service going away. The
        // negative results tell the failures apart: -1 for no service at the start, -3 for a loss
        // that went unnoticed, -2 for a process that was created anyway.
        if (!IpcClient::serviceAnswers())
            return qint64(-1);
        service.stop();
        if (!QTest::qWaitFor([] { return IpcClient::serviceLostNow(); }, 10000))
            return qint64(-3);
        QElapsedTimer clock;
        clock.start();
        // Four calls and then a process creation. At 3 s each they would take 15 s, so finishing
        // within one second means that none of them waited in full.
        for (int i = 0; i < 4; ++i)
            IpcClient::withInterface([](const QSharedPointer<IpcInterfaceReplica> &) {});
        return IpcClient::CreatePrivilegedProcess().isNull() ? clock.elapsed() : qint64(-2);
    });
    QVERIFY(took >= 0);
    QCOMPARE_LT(took, 1000);
}

void tst_IpcClient::serviceGoneBeforeItsProcessNode()
{
    // The service answers with a process number and is gone before that
    // process's node is up: the wait ends with the service, and what failed
    // is the service, not a silent process.
    FakePrivilegedService &service = startService();
    // With the node never published, the client is sure to be waiting for it when the service
    // stops.
    service.setPublishProcessNodes(false);
    QVERIFY(service.start());
    IpcClient::setWaitsForTesting(3000, 3000, 3000);
    bool called = false;
    // onFreshThread() blocks the test's own thread, so stopping the service in the middle of the
    // client's wait needs a thread of its own.
    std::unique_ptr<QThread> killer(QThread::create([&service, &called] {
        called = QTest::qWaitFor(
                [&service] {
                    return service.callNames().contains(QStringLiteral("createPrivilegedProcess"));
                },
                10000);
        // Reached once the service has recorded the request, or after 10 s without it. In the
        // second case `called` is false and the test fails.
        service.stop();
    }));
    killer->start();

    struct Outcome
    {
        // `created`, `lost` and `silent` start with the opposite of what is expected, so a value
        // that was not filled in fails its check.
        bool created = true;
        qint64 took = -1;
        bool lost = false;
        IpcClient::Party silent = IpcClient::Party::Service;
    };
    const Outcome outcome = onFreshThread([] {
        QElapsedTimer clock;
        clock.start();
        Outcome result;
        result.created = !IpcClient::CreatePrivilegedProcess().isNull();
        result.took = clock.elapsed();
        result.lost = IpcClient::serviceLostNow();
        result.silent = IpcClient::lastUnanswered();
        return result;
    });
    // `called` is a plain bool written by the other thread, so it may be read only after this
    // wait.
    killer->wait();

    QVERIFY(called);
    QVERIFY(!outcome.created);
    // The full wait would be 3000 ms. Ending below 2000 ms shows that the loss of the service cut
    // it short.
    QCOMPARE_LT(outcome.took, 2000);
    QVERIFY(outcome.lost);
    // A service that has gone is not counted as a party that failed to answer, so callers can tell
    // a lost service from a hanging one.
    QCOMPARE(outcome.silent, IpcClient::Party::None);
}

// Creates a QCoreApplication without any GUI, so the tests run without a display. The moc file has
// to be included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_IpcClient)
#include "tst_ipcclient.moc"
