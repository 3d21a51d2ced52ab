// The window's timer probe the real-use journeys read, one line a tick:
// "<tick ms> <lateness ms> <run delay ms>". The run delay grows by the wait
// for a CPU of the window's thread, and of the render thread while the
// window's thread waits on it, so a loaded machine is told apart from a
// blocked window; a block adds nothing, whatever other threads wait.
#include "app/startupseams.h"
#include "crowdedcore.h"
#include "guithreadprobe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <optional>
#include <pthread.h>
#include <thread>

namespace {

struct Tick
{
    qint64 latenessMs = 0;
    qint64 runDelayGrowthMs = 0;
};

// The latest tick written after `afterMs` (the monotonic clock the probe
// writes) and at least `minimumMs` late, with how much the run delay grew
// over it.
std::optional<Tick> lateTick(const QString &path, qint64 minimumMs, qint64 afterMs = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<Tick> found;
    qint64 runDelayBefore = -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3)
            continue;
        const qint64 tick = fields[0].toLongLong();
        const qint64 lateness = fields[1].toLongLong();
        const qint64 runDelay = fields[2].toLongLong();
        if (tick > afterMs && lateness >= minimumMs && runDelayBefore >= 0)
            found = Tick{ lateness, runDelay - runDelayBefore };
        runDelayBefore = runDelay;
    }
    return found;
}

} // namespace

class TestTimerProbe : public QObject
{
    Q_OBJECT

private slots:
    void waitsForACpuAreTheLoads();
};

void TestTimerProbe::waitsForACpuAreTheLoads()
{
    if (GuiThreadProbe::threadRunDelayMs() < 0)
        QSKIP("this kernel keeps no run delay per thread");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    StartupSeams seams;
    seams.timerProbeFile = dir.filePath(QStringLiteral("probe.txt"));
    QObject owner;
    seams.startTimerProbe(&owner);
    // A first tick on time: the run delay's baseline is taken.
    QTRY_VERIFY(lateTick(seams.timerProbeFile, 0));

    // The window waits for its render thread (named as Qt names it), which
    // shares its core with four busy ones: a quarter of a second of work
    // takes over a second. The thread lives on past the window's next ticks,
    // as a render thread does. The probe finds it by its name while the
    // window's loop runs (it looks once a second while it has none).
    std::atomic<bool> draw{ false };
    std::atomic<bool> drawn{ false };
    std::atomic<bool> release{ false };
    std::thread drawing([&] {
        pthread_setname_np(pthread_self(), "QSGRenderThread");
        while (!draw)
            QThread::msleep(5);
        {
            CrowdedCore crowded;
            spendCpuMs(250);
        }
        drawn = true;
        while (!release)
            QThread::msleep(5);
    });
    QTest::qWait(1500);
    const qint64 crowdedFrom = LoadControl::nowMs();
    draw = true;
    while (!drawn)
        QThread::msleep(1);
    QTRY_VERIFY2(lateTick(seams.timerProbeFile, 750, crowdedFrom),
                 "no tick came late while the window waited");
    release = true;
    drawing.join();
    const std::optional<Tick> crowded = lateTick(seams.timerProbeFile, 750, crowdedFrom);
    QVERIFY2(crowded->runDelayGrowthMs >= 500,
             qPrintable(QStringLiteral("%1 ms late, run delay grew by %2 ms")
                                .arg(crowded->latenessMs)
                                .arg(crowded->runDelayGrowthMs)));

    // A block of the window's thread is the window's own, also while another
    // thread of the program is starved of CPU. Only a tick after the block's
    // start counts: on a loaded machine the crowded tick above may be as late.
    std::atomic<bool> stopWorker{ false };
    std::thread worker([&] {
        CrowdedCore crowded;
        while (!stopWorker)
            spendCpuMs(5);
    });
    const qint64 blockedFrom = LoadControl::nowMs();
    QThread::msleep(1500);
    stopWorker = true;
    worker.join();
    QTRY_VERIFY2(lateTick(seams.timerProbeFile, 1400, blockedFrom),
                 "no tick came late after the block");
    const std::optional<Tick> blocked = lateTick(seams.timerProbeFile, 1400, blockedFrom);
    QVERIFY2(blocked->runDelayGrowthMs < 300,
             qPrintable(QStringLiteral("%1 ms late, run delay grew by %2 ms")
                                .arg(blocked->latenessMs)
                                .arg(blocked->runDelayGrowthMs)));
}

QTEST_GUILESS_MAIN(TestTimerProbe)
#include "tst_timerprobe.moc"
