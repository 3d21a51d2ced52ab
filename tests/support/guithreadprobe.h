#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

// A span of the monotonic clock (QElapsedTimer::msecsSinceReference(), the
// clock every process here shares) over which a thread came late: a tick due
// at `fromMs` that came at `toMs`, or work stalled from `fromMs` to `toMs`.
struct LateSpan
{
    qint64 fromMs = 0;
    qint64 toMs = 0;
    qint64 latenessMs = 0;
};

// The lateness of a thread over time, kept span by span, so a late tick of
// the window can be set against what the control met over the same time.
class LatenessLog
{
public:
    void add(const LateSpan &span)
    {
        if (span.latenessMs <= 0)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spans.push_back(span);
        m_worstMs = qMax(m_worstMs, span.latenessMs);
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_spans.clear();
        m_worstMs = 0;
    }

    qint64 worstMs() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_worstMs;
    }

    // The longest lateness inside [fromMs, toMs]: a span that only touches
    // the interval counts for the part of it that lies inside.
    qint64 worstDuring(qint64 fromMs, qint64 toMs) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        qint64 worst = 0;
        for (const LateSpan &span : m_spans) {
            const qint64 overlap = qMin(span.toMs, toMs) - qMax(span.fromMs, fromMs);
            if (overlap > 0)
                worst = qMax(worst, qMin(overlap, span.latenessMs));
        }
        return worst;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<LateSpan> m_spans;
    qint64 m_worstMs = 0;
};

// How late a thread of this process that nothing blocks comes, and how much
// slower fixed work runs than its CPU time, while a GuiThreadProbe watches. It
// is the control for what the machine's load alone costs: with sixteen tests
// on eight cores, or anything else running on two, a live window's timers come
// late too, and the GUI thread's own work takes longer.
//
// What counts as a frozen window: a second of lateness on an idle machine,
// stretched by the slowdown of fixed work, with many times the control's own
// lateness over the same interval on top, and never more than the ceiling. The
// control is taken over the late tick's own interval, so a stall of this
// process elsewhere in a long operation does not widen the limit for a block;
// and the ceiling keeps a block of the whole operation (3 s) a failure
// wherever the load comes from.
class LoadControl
{
public:
    // On an idle machine: the lateness that counts as a frozen window.
    static constexpr qint64 kIdleFrozenMs = 1000;
    // How many times the control's lateness a live window may come late.
    static constexpr int kControlMultiple = 10;
    // The most lateness that ever passes as live.
    static constexpr qint64 kFrozenCeilingMs = 2500;

    LoadControl() = default;
    ~LoadControl() { stop(); }
    LoadControl(const LoadControl &) = delete;
    LoadControl &operator=(const LoadControl &) = delete;

    // The monotonic clock the spans are kept on.
    static qint64 nowMs()
    {
        QElapsedTimer clock;
        clock.start();
        return clock.msecsSinceReference();
    }

    // The limit for a tick late over an interval, given the slowdown and the
    // control's lateness over that interval.
    static qint64 frozenLimitMs(double slowdown, qint64 controlLatenessMs,
                                qint64 idleFrozenMs = kIdleFrozenMs,
                                qint64 ceilingMs = kFrozenCeilingMs)
    {
        return qMin(ceilingMs,
                    qint64(double(idleFrozenMs) * slowdown) + kControlMultiple * controlLatenessMs);
    }

    void start()
    {
        stop();
        m_stop = false;
        m_log.clear();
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
    qint64 worstLatenessMs() const { return m_log.worstMs(); }

    // The same over [fromMs, toMs] of the monotonic clock.
    qint64 latenessDuring(qint64 fromMs, qint64 toMs) const
    {
        return m_log.worstDuring(fromMs, toMs);
    }

    // Wall time over CPU time of the control's fixed work (1 on an idle core).
    double slowdown() const
    {
        const qint64 cpu = m_cpuNs.load();
        return cpu > 0 ? qMax(1.0, double(m_wallNs.load()) / double(cpu)) : 1.0;
    }

    // The lateness that counts as a frozen window for a tick late over
    // [fromMs, toMs].
    qint64 frozenLimitMs(qint64 fromMs, qint64 toMs, qint64 idleFrozenMs = kIdleFrozenMs,
                         qint64 ceilingMs = kFrozenCeilingMs) const
    {
        return frozenLimitMs(slowdown(), latenessDuring(fromMs, toMs), idleFrozenMs, ceilingMs);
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
        qint64 due = nowMs() + intervalMs;
        while (!m_stop) {
            const qint64 sleepFor = due - nowMs();
            if (sleepFor > 0)
                QThread::msleep(sleepFor);
            const qint64 came = nowMs();
            m_log.add({ due, came, came - due });
            QElapsedTimer wallClock;
            wallClock.start();
            const qint64 cpuBefore = threadCpuNs();
            fixedWork();
            const qint64 wall = wallClock.nsecsElapsed();
            const qint64 cpu = threadCpuNs() - cpuBefore;
            m_wallNs += wall;
            m_cpuNs += cpu;
            const qint64 stallMs = (wall - cpu) / 1000000;
            m_log.add({ came, nowMs(), stallMs });
            due = nowMs() + intervalMs;
        }
    }

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{ false };
    LatenessLog m_log;
    std::atomic<qint64> m_wallNs{ 0 };
    std::atomic<qint64> m_cpuNs{ 0 };
};

// Watches the GUI thread while something long runs on it: a timer with a short
// interval records how much later than due each of its ticks came. A window
// that stays live keeps that lateness small; a blocked event loop shows as one
// late tick as long as the block.
//
// The time the GUI thread stood ready while the machine ran others (its run
// delay, which the kernel keeps per thread) is the load's, not the window's:
// it is taken off each late tick, and the rest (the thread's own work and any
// wait it blocked in) is judged. A busy GUI thread loses more to the scheduler
// than the control, which mostly sleeps: with every core taken, 1.8 s late
// ticks were 1.4 s of waiting for a CPU. Each late tick is then judged against
// the control over the same interval (see LoadControl): a loaded machine makes
// a live window late, never a blocked one live, so the check still fails an
// operation that blocks the window for its whole length.
class GuiThreadProbe : public QObject
{
public:
    static constexpr qint64 kIdleFrozenMs = LoadControl::kIdleFrozenMs;
    static constexpr int kControlMultiple = LoadControl::kControlMultiple;
    static constexpr qint64 kFrozenCeilingMs = LoadControl::kFrozenCeilingMs;

    explicit GuiThreadProbe(int intervalMs = 20, QObject *parent = nullptr)
        : QObject(parent), m_intervalMs(intervalMs)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            tick(LoadControl::nowMs());
            ++m_ticks;
        });
    }

    void start()
    {
        m_late.clear();
        m_worstLatenessMs = 0;
        m_waitedAtWorstMs = 0;
        m_ticks = 0;
        m_runDelayMs = threadRunDelayMs();
        m_judged = {};
        m_control.start();
        m_lastTickMs = LoadControl::nowMs();
        m_timer.start();
    }

    // Stops the probe and judges its ticks; a block still running at this
    // point counts too.
    void stop()
    {
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        tick(LoadControl::nowMs());
        m_control.stop();
        m_judged = judge(m_late, [this](const LateSpan &span) {
            return m_control.frozenLimitMs(span.fromMs, span.toMs);
        });
    }

    // The verdict on a set of late ticks: the one nearest to (or furthest
    // over) its limit, with that limit.
    struct Verdict
    {
        qint64 latenessMs = 0;
        qint64 limitMs = 0;
        bool froze = false;
    };
    template <typename LimitOf>
    static Verdict judge(const std::vector<LateSpan> &late, LimitOf limitOf)
    {
        Verdict verdict;
        bool first = true;
        for (const LateSpan &span : late) {
            const qint64 limit = limitOf(span);
            if (first || span.latenessMs - limit > verdict.latenessMs - verdict.limitMs)
                verdict = { span.latenessMs, limit, span.latenessMs > limit };
            first = false;
        }
        if (first)
            verdict.limitMs = limitOf(LateSpan{});
        return verdict;
    }

    qint64 worstLatenessMs() const { return m_worstLatenessMs; }
    // How much of the worst late tick the GUI thread spent waiting for a CPU.
    qint64 waitedForCpuAtWorstMs() const { return m_waitedAtWorstMs; }
    int ticks() const { return m_ticks; }
    qint64 controlLatenessMs() const { return m_control.worstLatenessMs(); }
    double slowdown() const { return m_control.slowdown(); }

    // The limit of the tick nearest to its limit (after stop()).
    qint64 frozenLimitMs() const { return m_judged.limitMs; }

    bool windowFroze() const { return m_judged.froze; }

    // One line with the figures, printed and kept with the other figures of
    // the run (see recordFigure).
    QString figures(const QString &what) const
    {
        return QStringLiteral("GUI thread during %1: worst lateness %2 ms (%8 ms of it waiting "
                              "for a CPU) over %3 ticks; control: worst %4 ms, slowdown %5; "
                              "nearest its limit: %6 ms late, frozen above %7 ms")
                .arg(what)
                .arg(worstLatenessMs())
                .arg(ticks())
                .arg(controlLatenessMs())
                .arg(slowdown(), 0, 'f', 2)
                .arg(m_judged.latenessMs)
                .arg(frozenLimitMs())
                .arg(waitedForCpuAtWorstMs());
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

    // The calling thread's wait for a CPU so far (the second field of its
    // schedstat), or -1 where the kernel keeps none.
    static qint64 threadRunDelayMs()
    {
        const int fd = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        char text[128] = {};
        const ssize_t size = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (size <= 0)
            return -1;
        const QList<QByteArray> fields = QByteArray(text, size).simplified().split(' ');
        bool ok = false;
        const qint64 ns = fields.size() >= 2 ? fields.at(1).toLongLong(&ok) : 0;
        return ok ? ns / 1000000 : -1;
    }

private:
    void tick(qint64 now)
    {
        const qint64 due = m_lastTickMs + m_intervalMs;
        const qint64 runDelay = threadRunDelayMs();
        if (now > due) {
            const qint64 lateness = now - due;
            const qint64 waited = runDelay >= 0 && m_runDelayMs >= 0
                    ? qBound<qint64>(0, runDelay - m_runDelayMs, lateness)
                    : 0;
            m_late.push_back({ due, now, lateness - waited });
            if (lateness > m_worstLatenessMs) {
                m_worstLatenessMs = lateness;
                m_waitedAtWorstMs = waited;
            }
        }
        m_runDelayMs = runDelay;
        m_lastTickMs = now;
    }

    QTimer m_timer;
    LoadControl m_control;
    int m_intervalMs;
    qint64 m_lastTickMs = 0;
    qint64 m_worstLatenessMs = 0;
    qint64 m_waitedAtWorstMs = 0;
    qint64 m_runDelayMs = -1;
    int m_ticks = 0;
    std::vector<LateSpan> m_late;
    Verdict m_judged;
};
