/*
 * Checks the portUtils helpers that test one port, search a range and wait for a port with a
 * limit. For the first, ports are really held, by a server in this process or by a second copy of
 * this program, which main() turns into a holder when an environment variable is set. The search
 * and the wait need no sockets here: they get a callback that notes the ports, the times or the
 * number of its calls, so that order, count and pauses can be compared.
 */
#include "../support/testports.h"
#include "core/portutils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <iostream>

using namespace corvane;

namespace {

const char holderVariable[] = "TST_PORTUTILS_HOLD";

// A port above 1024 that nothing listens on and no other test is handed.
int freePort()
{
    const quint16 port = testPorts::reserve(testPorts::Kind::Tcp);
    // A reserved port of 0 means that none was to be had. It becomes -1, which the check for a
    // port above 1024 in the test then refuses.
    return port != 0 ? port : -1;
}

// Another process that holds a port: this test program started in holder mode.
class PortHolder
{
public:
    bool start(int port, const QString &address)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(holderVariable),
                   QStringLiteral("%1 %2").arg(address).arg(port));
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(), {});
        if (!m_process.waitForStarted())
            return false;
        // The holder prints its line only after listen() has succeeded, so true means that the
        // port is held. If it cannot listen it exits, and the wait for output fails.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000))
                return false;
        }
        return m_process.readLine().trimmed() == "listening";
    }
    // The holder's event loop has no end of its own, so it is killed; the wait lets the system
    // close its socket. The destructor calls this again, which does nothing to a process that has
    // already ended.
    void stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    ~PortHolder() { stop(); }

private:
    QProcess m_process;
};

int holderMain(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList parts = qEnvironmentVariable(holderVariable).split(QLatin1Char(' '));
    QTcpServer server;
    if (parts.size() != 2 || !server.listen(QHostAddress(parts.at(0)), parts.at(1).toUShort()))
        return 1;
    // The flush done by std::endl is needed: exec() runs on after it, and the line would otherwise
    // stay in the buffer of the pipe.
    std::cout << "listening" << std::endl;
    return app.exec();
}

// Replaces the real port check in a search: it notes each port it is asked about and accepts one.
// The function from test() holds a pointer to this object, which must therefore outlive it.
struct Recorder
{
    QList<int> ports;
    int accept = -1;
    std::function<bool(int)> test()
    {
        return [this](int port) {
            ports.append(port);
            return port == accept;
        };
    }
};

} // namespace

class tst_PortUtils : public QObject
{
    Q_OBJECT

private slots:
    void outsideTheRange_data();
    void outsideTheRange();
    void portHeldHere();
    void portHeldByAnotherProcess_data();
    void portHeldByAnotherProcess();
    void findFirstAvailablePort_data();
    void findFirstAvailablePort();
    void waitAcceptsAtOnce();
    void waitAcceptsLater();
    void waitGivesUpAfterTheLimit();
    void waitTestsOnceWithoutALimit_data();
    void waitTestsOnceWithoutALimit();
};

void tst_PortUtils::outsideTheRange_data()
{
    QTest::addColumn<int>("port");
    QTest::newRow("1023") << 1023;
    QTest::newRow("65536") << 65536;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    // 105536 cut to 16 bits is 40000, a port inside the range, so the range has to be checked on
    // the full int.
    QTest::newRow("wraps to a free port as 16 bits") << 65536 + 40000;
}

void tst_PortUtils::outsideTheRange()
{
    QFETCH(int, port);
    QVERIFY(!portUtils::isPortAvailable(port));
}

void tst_PortUtils::portHeldHere()
{
    QTcpServer server;
    // Port 0 lets the system choose a free port. The same number is tested again after close(),
    // which shows that the first answer came from the listening socket.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const int port = server.serverPort();
    QVERIFY(!portUtils::isPortAvailable(port));
    server.close();
    QVERIFY(portUtils::isPortAvailable(port));
}

void tst_PortUtils::portHeldByAnotherProcess_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("loopback") << "127.0.0.1";
    QTest::newRow("every address") << "0.0.0.0";
}

void tst_PortUtils::portHeldByAnotherProcess()
{
    QFETCH(QString, address);
    const int port = freePort();
    QVERIFY(port > 1024);
    PortHolder holder;
    QVERIFY(holder.start(port, address));
    QVERIFY(!portUtils::isPortAvailable(port));
    holder.stop();
    // Tries again for a few seconds, because the port may take a moment to become free.
    QTRY_VERIFY(portUtils::isPortAvailable(port));
}

void tst_PortUtils::findFirstAvailablePort_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("accept");
    QTest::addColumn<QList<int>>("tried");
    QTest::addColumn<int>("result"); // -1: none

    // The start is raised from 0 to 1024, so lower ports are not asked about, and the search ends
    // at the first accepted port: 1027 to 1030 stay untried.
    QTest::newRow("raised to 1024") << 0 << 1030 << 1026 << QList<int>{ 1024, 1025, 1026 } << 1026;
    QTest::newRow("none in range") << 1030 << 1032 << 7 << QList<int>{ 1030, 1031, 1032 } << -1;
    QTest::newRow("empty range, no test") << 2000 << 1999 << 2000 << QList<int>() << -1;
    QTest::newRow("lowered to 65535")
            << 65530 << 70000 << -1 << QList<int>{ 65530, 65531, 65532, 65533, 65534, 65535 } << -1;
    QTest::newRow("single port") << 5000 << 5000 << 5000 << QList<int>{ 5000 } << 5000;
    // Raising -10 to 1024 puts the start above the end, 1000, so the range is empty even though
    // the callback would accept 1000.
    QTest::newRow("range below the floor") << -10 << 1000 << 1000 << QList<int>() << -1;
}

void tst_PortUtils::findFirstAvailablePort()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, accept);
    QFETCH(QList<int>, tried);
    QFETCH(int, result);

    Recorder recorder;
    recorder.accept = accept;
    const std::optional<int> found =
            portUtils::findFirstAvailablePort(first, last, recorder.test());
    QCOMPARE(found.value_or(-1), result);
    // Through value_or(-1) a missing result looks the same as a found -1, so the presence of a
    // value is checked as well.
    QCOMPARE(found.has_value(), result != -1);
    QCOMPARE(recorder.ports, tried);
}

void tst_PortUtils::waitAcceptsAtOnce()
{
    QElapsedTimer timer;
    timer.start();
    int calls = 0;
    QVERIFY(portUtils::waitForPort(4242, 5000, [&](int port) {
        ++calls;
        return port == 4242;
    }));
    QCOMPARE(calls, 1);
    QVERIFY(timer.elapsed() < 200); // no pause before the first answer
}

void tst_PortUtils::waitAcceptsLater()
{
    QList<qint64> at;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(portUtils::waitForPort(4242, 10000, [&](int) {
        at.append(timer.nsecsElapsed());
        return at.size() == 3;
    }));
    QCOMPARE(at.size(), 3);
    // Three calls leave two pauses, each of at least 200 ms. No upper bound is set, because a busy
    // machine may stretch a sleep.
    for (int i = 1; i < at.size(); ++i)
        QVERIFY(at.at(i) - at.at(i - 1) >= 200'000'000);
}

void tst_PortUtils::waitGivesUpAfterTheLimit()
{
    // Test, check the limit, sleep 200 ms: with 800 ms the tests run at about 0, 200,
    // 400, 600 and 800 ms; a pause never falls below 200 ms, so a sixth test is impossible.
    QList<qint64> at;
    QElapsedTimer timer;
    timer.start();
    // The callback refuses 4242 and accepts any other number, so a port passed on wrongly would
    // end the wait with true and fail here.
    QVERIFY(!portUtils::waitForPort(4242, 800, [&](int port) {
        at.append(timer.nsecsElapsed());
        return port != 4242;
    }));
    const qint64 end = timer.nsecsElapsed();
    // The lower bound is only 2, since longer pauses on a slow machine leave room for fewer tests.
    QVERIFY2(at.size() >= 2 && at.size() <= 5, qPrintable(QString::number(at.size())));
    for (int i = 1; i < at.size(); ++i)
        QVERIFY(at.at(i) - at.at(i - 1) >= 200'000'000);
    QVERIFY(end >= 800'000'000);
    // Returned right after the last test, without another pause.
    QVERIFY(end - at.last() < 200'000'000);
}

void tst_PortUtils::waitTestsOnceWithoutALimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -5;
}

void tst_PortUtils::waitTestsOnceWithoutALimit()
{
    QFETCH(int, limit);
    int calls = 0;
    QVERIFY(!portUtils::waitForPort(4242, limit, [&](int) {
        ++calls;
        return false;
    }));
    // A limit of zero or less still allows one test, so a port that is ready at once would be
    // noticed even then.
    QCOMPARE(calls, 1);
}

int main(int argc, char **argv)
{
    // Checked first, so that the copy started by PortHolder only holds its port and does not run
    // the tests again.
    if (qEnvironmentVariableIsSet(holderVariable))
        return holderMain(argc, argv);
    QCoreApplication app(argc, argv);
    tst_PortUtils test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_portutils.moc"
