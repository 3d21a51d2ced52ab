// The pause between retries on a thread that may be the window's: its timers
// go on while it waits, and a thread without an event loop still waits.
#include "server/livepause.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <thread>

using namespace std::chrono_literals;

class TestLivePause : public QObject
{
    Q_OBJECT

private slots:
    void timersRunDuringThePause();
    void threadWithoutEventLoopSleeps();
    void nothingToWait();
};

void TestLivePause::timersRunDuringThePause()
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start();
    QElapsedTimer clock;
    clock.start();
    corvane::livePause(300ms);
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    // A blocked thread would give none; allow for a slow machine.
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
}

void TestLivePause::threadWithoutEventLoopSleeps()
{
    qint64 elapsed = 0;
    std::thread worker([&elapsed] {
        QElapsedTimer clock;
        clock.start();
        corvane::livePause(150ms);
        elapsed = clock.elapsed();
    });
    worker.join();
    QVERIFY2(elapsed >= 150, qPrintable(QString::number(elapsed)));
}

void TestLivePause::nothingToWait()
{
    QElapsedTimer clock;
    clock.start();
    corvane::livePause(0ms);
    corvane::livePause(-5ms);
    QVERIFY(clock.elapsed() < 100);
}

QTEST_GUILESS_MAIN(TestLivePause)
#include "tst_livepause.moc"
