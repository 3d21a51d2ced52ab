/*
 * Checks how a program takes SIGINT and SIGTERM through OsSignalHandler, mostly by starting itself
 * again as a child and sending it real signals. An environment variable tells main() whether to
 * act as one of two child programs or to run the tests. A child reports on standard output, and
 * its line "ready 1" tells the parent that signals may be sent. The last test looks at ordinary
 * child processes instead and reads their blocked signals from /proc, so the code depends on
 * Linux.
 */
#include "core/ossignalhandler.h"
#include "tests/support/sleepcopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

Q_DECLARE_METATYPE(QList<int>)

namespace {

const char childModeVariable[] = "TST_SIGNAL_CHILD";

// Counts the signal descriptors this process has open, found by the target text of the links in
// /proc/self/fd. Those links lead to no real file, and QDir lists such broken links only when
// QDir::System is given.
int signalFdCount()
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &entry :
         fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        if (QFile::symLinkTarget(fds.filePath(entry)).contains(QLatin1String("signalfd")))
            ++count;
    }
    return count;
}

// The blocked-signal mask of a process (or of this thread), from /proc.
quint64 blockedSignals(const QString &statusPath)
{
    QFile status(statusPath);
    // An unreadable status counts as every signal blocked, so a check that the signals are free
    // cannot pass by accident.
    if (!status.open(QIODevice::ReadOnly))
        return ~quint64(0);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigBlk:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return ~quint64(0);
}

// In the mask, bit n - 1 stands for signal n. On Linux SIGINT is 2 and SIGTERM is 15, so this is
// 0x2 + 0x4000 = 0x4002.
constexpr quint64 terminationMask = (quint64(1) << (SIGINT - 1)) | (quint64(1) << (SIGTERM - 1));

// Prints one line whose format takes one int. Standard output is fully buffered when it goes to a
// pipe, so without the flush the parent would wait for a line that had not left the child.
void say(const char *format, int value)
{
    std::printf(format, value);
    std::printf("\n");
    std::fflush(stdout);
}

// The program as main() sets it up: signals blocked first, a thread started before the
// handler (it inherits the blocked set), then the application object and the handler.
int quitChild(int argc, char **argv)
{
    OsSignalHandler::blockTerminationSignals();
    std::atomic<bool> stop{ false };
    // A signal sent to a process goes to some thread that does not block it. If this thread had
    // the two signals open, their default action would end the whole process.
    std::thread worker([&stop] {
        while (!stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });

    QCoreApplication app(argc, argv);
    int aboutToQuit = 0;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] { ++aboutToQuit; });
    OsSignalHandler::setup();
    OsSignalHandler::setup();
    say("signalfds %d", signalFdCount());
    say("ready %d", 1);
    const int rc = app.exec();
    stop = true;
    worker.join();
    say("aboutToQuit %d", aboutToQuit);
    // Counted while app still exists, so the descriptor has to be closed when the application
    // quits, not only when the object is destroyed.
    say("signalfds after %d", signalFdCount());
    return rc;
}

// No descriptor can be opened: the handler must give the signals back.
int noDescriptorChild(int argc, char **argv)
{
    OsSignalHandler::blockTerminationSignals();
    QCoreApplication app(argc, argv);

    // A low limit keeps the filling loop below short, whatever limit the machine sets.
    const rlimit low{ 128, 128 };
    if (setrlimit(RLIMIT_NOFILE, &low) != 0)
        return 5;
    std::vector<int> fillers;
    for (int fd = ::dup(0); fd >= 0; fd = ::dup(0))
        fillers.push_back(fd);
    OsSignalHandler::setup();
    // The fillers go before the reports, because signalFdCount() and blockedSignals() need
    // descriptors of their own to read /proc.
    for (const int fd : fillers)
        ::close(fd);

    say("signalfds %d", signalFdCount());
    const quint64 blocked = blockedSignals(QStringLiteral("/proc/thread-self/status"));
    say("termination blocked %d", (blocked & terminationMask) != 0);
    say("ready %d", 1);
    return app.exec();
}

// Runs this program in a child mode and collects what it prints. The order is start(), signal(),
// finish() and then output(), as finish() gathers the last lines. The destructor kills a child
// that still runs, so a failed check leaves no process behind.
class Child
{
public:
    bool start(const QString &mode)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childModeVariable), mode);
        m_process.setProcessEnvironment(env);
        // Qt writes its messages to standard error; merging puts the handler's warning into the
        // same text as the printed lines.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QCoreApplication::applicationFilePath(), {});
        if (!m_process.waitForStarted())
            return false;
        // Output may arrive in pieces, so the search covers all that was gathered so far. A child
        // that ends early, or stays silent for 30 seconds, makes the start fail.
        while (!m_output.contains("ready 1\n")) {
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(30000))
                return false;
            m_output += m_process.readAll();
        }
        return true;
    }
    void signal(int signalNumber)
    {
        ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
    }
    bool finish()
    {
        const bool finished = m_process.waitForFinished(30000);
        m_output += m_process.readAll();
        return finished;
    }
    QProcess &process() { return m_process; }
    QByteArray output() const { return m_output; }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Blocks the two signals for this thread while it lives, as the program's main thread has them.
struct BlockedHere
{
    BlockedHere()
    {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        // The former mask is saved and later restored as a whole, so a signal that was blocked
        // before stays blocked afterwards.
        pthread_sigmask(SIG_BLOCK, &set, &saved);
    }
    ~BlockedHere() { pthread_sigmask(SIG_SETMASK, &saved, nullptr); }
    sigset_t saved;
};

} // namespace

class tst_OsSignalHandler : public QObject
{
    Q_OBJECT

private slots:
    void terminationRequestsQuitNormally_data();
    void terminationRequestsQuitNormally();
    void otherSignalsKeepTheirDefault();
    void withoutADescriptorTheSignalsAreGivenBack();
    void childrenGetTheSignalsUnblocked();
};

void tst_OsSignalHandler::terminationRequestsQuitNormally_data()
{
    QTest::addColumn<QList<int>>("sent");
    QTest::newRow("SIGTERM") << QList<int>{ SIGTERM };
    QTest::newRow("SIGINT") << QList<int>{ SIGINT };
    // Ordinary signals do not queue: the second may merge with the first or arrive while the child
    // is already quitting. Either way there must be one aboutToQuit and exit code 0.
    QTest::newRow("SIGTERM twice") << QList<int>{ SIGTERM, SIGTERM };
    QTest::newRow("SIGINT then SIGTERM") << QList<int>{ SIGINT, SIGTERM };
}

void tst_OsSignalHandler::terminationRequestsQuitNormally()
{
    QFETCH(QList<int>, sent);
    Child child;
    QVERIFY2(child.start(QStringLiteral("quit")), child.output().constData());
    for (const int s : sent)
        child.signal(s);
    QVERIFY(child.finish());
    const QByteArray output = child.output();
    QCOMPARE(child.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.process().exitCode(), 0);
    // A second setup() made no second descriptor; the clean-up closed the one there was.
    QVERIFY2(output.contains("signalfds 1\n"), output.constData());
    QVERIFY2(output.contains("aboutToQuit 1\n"), output.constData());
    QVERIFY2(output.contains("signalfds after 0\n"), output.constData());
}

void tst_OsSignalHandler::otherSignalsKeepTheirDefault()
{
    Child child;
    QVERIFY(child.start(QStringLiteral("quit")));
    child.signal(SIGHUP);
    QVERIFY(child.finish());
    // QProcess reports death by a signal as CrashExit. The default action of SIGHUP ends the child
    // without a return from exec().
    QCOMPARE(child.process().exitStatus(), QProcess::CrashExit);
    QVERIFY(!child.output().contains("aboutToQuit"));
}

void tst_OsSignalHandler::withoutADescriptorTheSignalsAreGivenBack()
{
    Child child;
    QVERIFY2(child.start(QStringLiteral("no-descriptor")), child.output().constData());
    const QByteArray output = child.output();
    QVERIFY2(output.contains("OsSignalHandler::setup(): cannot open a signal descriptor:"),
             output.constData());
    QVERIFY(output.contains("signalfds 0\n"));
    QVERIFY(output.contains("termination blocked 0\n"));
    child.signal(SIGTERM);
    QVERIFY(child.finish());
    QCOMPARE(child.process().exitStatus(), QProcess::CrashExit);
}

void tst_OsSignalHandler::childrenGetTheSignalsUnblocked()
{
    SleepCopy sleeper;
    QVERIFY(sleeper.isReady());
    // Must stand before the children are started, since a process inherits the signal mask of the
    // thread that creates it.
    BlockedHere blocked;

    // Without the modifier the blocked mask survives exec: SIGTERM would not stop the child.
    QProcess *plain = sleeper.start();
    QVERIFY(plain);
    const QString plainStatus = QStringLiteral("/proc/%1/status").arg(plain->processId());
    QCOMPARE(blockedSignals(plainStatus) & terminationMask, terminationMask);

    QProcess *prepared = sleeper.start(
            [](QProcess &process) { OsSignalHandler::unblockTerminationSignalsInChild(process); });
    QVERIFY(prepared);
    const QString preparedStatus = QStringLiteral("/proc/%1/status").arg(prepared->processId());
    QCOMPARE(blockedSignals(preparedStatus) & terminationMask, quint64(0));

    ::kill(static_cast<pid_t>(prepared->processId()), SIGTERM);
    QVERIFY(prepared->waitForFinished(30000));
    QCOMPARE(prepared->exitStatus(), QProcess::CrashExit);

    ::kill(static_cast<pid_t>(plain->processId()), SIGINT);
    // A blocked SIGINT only becomes pending, so this child has to be alive still. Running out of
    // time is the expected result, hence the short wait.
    QVERIFY(!plain->waitForFinished(300));
    sleeper.stopAll();
}

// The mode is decided before a QCoreApplication exists, because each child program first blocks
// the signals and then makes its own application object.
int main(int argc, char **argv)
{
    const QString mode = qEnvironmentVariable(childModeVariable);
    if (mode == QLatin1String("quit"))
        return quitChild(argc, argv);
    if (mode == QLatin1String("no-descriptor"))
        return noDescriptorChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_OsSignalHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ossignalhandler.moc"
