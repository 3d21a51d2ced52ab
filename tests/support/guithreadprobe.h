#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

#include <atomic>
#include <ctime>
#include <memory>

// How late a thread of this process that nothing blocks comes, and how much
// slower fixed work runs than its CPU time, while a GuiThreadProbe watches. It
// is the control for what the machine's load alone costs: with sixteen tests
// on eight cores, or anything else running on two, a live window's timers come
// late too, and the GUI thread's own work takes longer.
class LoadControl
{
public:
    LoadControl() = default;
    ~LoadControl() { stop(); }
    LoadControl(const LoadControl &) = delete;
    LoadControl &operator=(const LoadControl &) = delete;

    void start()
    {
        stop();
        m_stop = false;
        m_worstLatenessMs = 0;
        m_wallNs = 0;
        m_cpuNs = 0;
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->start();
    }

    void stop()
    {
        if (!m_thread)
            return;
        m_stop = true;
        m_thread->wait();
        m_thread.reset();
    }

    // The worst lateness of the control's own 20 ms ticks and of the stalls
    // inside its work: what the scheduler alone cost a live thread.
    qint64 worstLatenessMs() const { return m_worstLatenessMs; }

    // Wall time over CPU time of the control's fixed work (1 on an idle core).
    double slowdown() const
    {
        const qint64 cpu = m_cpuNs.load();
        return cpu > 0 ? qMax(1.0, double(m_wallNs.load()) / double(cpu)) : 1.0;
    }

private:
    static qint64 threadCpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    // About a millisecond of arithmetic the compiler cannot drop.
    static void fixedWork()
    {
        volatile quint64 sink = 0;
        quint64 x = 88172645463325252ULL;
        for (int i = 0; i < 200000; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
        }
        sink = x;
        (void)sink;
    }

    void run()
    {
        constexpr qint64 intervalMs = 20;
        QElapsedTimer clock;
        clock.start();
        qint64 due = intervalMs;
        while (!m_stop) {
            const qint64 sleepFor = due - clock.elapsed();
            if (sleepFor > 0)
                QThread::msleep(sleepFor);
            const qint64 lateness = clock.elapsed() - due;
            const qint64 wallBefore = clock.nsecsElapsed();
            const qint64 cpuBefore = threadCpuNs();
            fixedWork();
            const qint64 wall = clock.nsecsElapsed() - wallBefore;
            const qint64 cpu = threadCpuNs() - cpuBefore;
            m_wallNs += wall;
            m_cpuNs += cpu;
            const qint64 stallMs = (wall - cpu) / 1000000;
            m_worstLatenessMs = qMax(m_worstLatenessMs.load(), qMax(lateness, stallMs));
            due = clock.elapsed() + intervalMs;
        }
    }

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{ false };
    std::atomic<qint64> m_worstLatenessMs{ 0 };
    std::atomic<qint64> m_wallNs{ 0 };
    std::atomic<qint64> m_cpuNs{ 0 };
};

// Watches the GUI thread while something long runs on it: a timer with a short
// interval records how much later than due each of its ticks came. A window
// that stays live keeps that lateness small; a blocked event loop shows as one
// late tick as long as the block.
//
// Whether the window froze is judged against a control measured over the same
// time (LoadControl): a second of lateness counts as frozen on an idle machine;
// that second stretches with the slowdown of fixed work, and the control
// thread's own worst lateness, many times over, is allowed on top. A loaded
// machine makes a live window late, never a blocked one live, so the check
// still fails an operation that blocks the window for its whole length.
class GuiThreadProbe : public QObject
{
public:
    // On an idle machine: the lateness that counts as a frozen window.
    static constexpr qint64 kIdleFrozenMs = 1000;
    // How many times the control's worst lateness a live window may come late.
    static constexpr int kControlMultiple = 10;

    explicit GuiThreadProbe(int intervalMs = 20, QObject *parent = nullptr)
        : QObject(parent), m_intervalMs(intervalMs)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            m_worstLatenessMs = qMax(m_worstLatenessMs, now - m_lastTickMs - m_intervalMs);
            m_lastTickMs = now;
            ++m_ticks;
        });
    }

    void start()
    {
        m_worstLatenessMs = 0;
        m_ticks = 0;
        m_control.start();
        m_clock.start();
        m_lastTickMs = 0;
        m_timer.start();
    }

    // Stops the probe; a block still running at this point counts too.
    void stop()
    {
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        m_worstLatenessMs =
                qMax(m_worstLatenessMs, m_clock.elapsed() - m_lastTickMs - m_intervalMs);
        m_control.stop();
    }

    qint64 worstLatenessMs() const { return m_worstLatenessMs; }
    int ticks() const { return m_ticks; }
    qint64 controlLatenessMs() const { return m_control.worstLatenessMs(); }
    double slowdown() const { return m_control.slowdown(); }

    // The lateness that counts as a frozen window over the probed time.
    qint64 frozenLimitMs() const
    {
        return qint64(double(kIdleFrozenMs) * slowdown()) + kControlMultiple * controlLatenessMs();
    }

    bool windowFroze() const { return worstLatenessMs() > frozenLimitMs(); }

    // One line with the figures, printed and kept with the other figures of
    // the run (see recordFigure).
    QString figures(const QString &what) const
    {
        return QStringLiteral("GUI thread during %1: worst lateness %2 ms over %3 ticks; "
                              "control: worst %4 ms, slowdown %5; frozen above %6 ms")
                .arg(what)
                .arg(worstLatenessMs())
                .arg(ticks())
                .arg(controlLatenessMs())
                .arg(slowdown(), 0, 'f', 2)
                .arg(frozenLimitMs());
    }

    // Prints the figures and keeps them; true when the window stayed live.
    bool report(const QString &what) const
    {
        const QString line = figures(what);
        qInfo().noquote() << line;
        recordFigure(line);
        return !windowFroze();
    }

    // Appends a line to <CORVANE_TEST_FIGURES>/<test program>.txt when the test
    // runs under CTest: the lateness figures stay with the run's other figures.
    static void recordFigure(const QString &line)
    {
        const QString dir = qEnvironmentVariable("CORVANE_TEST_FIGURES");
        if (dir.isEmpty() || !QDir().mkpath(dir))
            return;
        QFile file(
                QDir(dir).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                                   QStringLiteral(".txt")));
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write(line.toUtf8() + '\n');
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    LoadControl m_control;
    int m_intervalMs;
    qint64 m_lastTickMs = 0;
    qint64 m_worstLatenessMs = 0;
    int m_ticks = 0;
};
