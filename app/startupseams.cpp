#include "app/startupseams.h"

#include "app/showntexts.h"
#include "app/systemtraynotificationhandler.h"

#include "vpn/ipcclient.h"
#include "vpn/localsocketcontroller.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QQuickWindow>
#include <QTimer>

namespace {

// The monotonic clock every process on the machine shares.
qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// How long the program's threads have waited, ready to run, for a CPU the
// machine gave to others ("run delay", the second figure of a thread's
// schedstat): what a busy machine alone adds to a late tick. The window's
// thread waits for the threads that draw for it (the scene graph's render
// thread, the software rasteriser's), so their wait makes its tick late too.
// Per tick the longest wait of any one thread counts, never the sum: threads
// wait side by side. Summed over the ticks, so the figure only grows. A
// thread that began and ended between two ticks is not seen: its wait, if
// any, stays in the lateness that is judged.
class RunDelayMeter
{
public:
    // The figure so far in ms, or -1 where the kernel keeps no such figure.
    qint64 advance()
    {
        const QStringList threads = QDir(QStringLiteral("/proc/self/task"))
                                            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QHash<QString, qint64> now;
        qint64 longestNs = 0;
        for (const QString &thread : threads) {
            const qint64 waitedNs = runDelayNs(thread);
            if (waitedNs < 0)
                continue;
            now.insert(thread, waitedNs);
            // A thread started since the last tick waited all of its wait
            // within it; on the first tick only the baseline is taken.
            const qint64 before = m_last.value(thread, m_started ? 0 : waitedNs);
            longestNs = qMax(longestNs, waitedNs - before);
        }
        if (now.isEmpty())
            return -1;
        m_last = now;
        m_started = true;
        m_totalNs += longestNs;
        return m_totalNs / 1000000;
    }

private:
    static qint64 runDelayNs(const QString &thread)
    {
        QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(thread));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> fields = stat.readLine(128).simplified().split(' ');
        bool ok = false;
        const qint64 waitNs = fields.size() >= 2 ? fields[1].toLongLong(&ok) : 0;
        return ok && waitNs >= 0 ? waitNs : -1;
    }

    QHash<QString, qint64> m_last;
    qint64 m_totalNs = 0;
    bool m_started = false;
};

// Ticks every 20 ms on the thread that owns it and writes each tick's
// lateness, so a block of the event loop shows as one late line as long as
// the block. Unbuffered: a reader sees every line as soon as it is written.
class TimerProbe : public QObject
{
public:
    TimerProbe(const QString &path, QObject *parent) : QObject(parent), m_file(path)
    {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return;
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        connect(&m_timer, &QTimer::timeout, this, &TimerProbe::tick);
        m_last = monotonicMs();
        m_runDelay.advance();
        m_timer.start();
    }

private:
    static constexpr qint64 intervalMs = 20;

    void tick()
    {
        const qint64 now = monotonicMs();
        const qint64 lateness = qMax<qint64>(0, now - m_last - intervalMs);
        m_last = now;
        m_file.write(QByteArray::number(now) + ' ' + QByteArray::number(lateness) + ' ' +
                     QByteArray::number(m_runDelay.advance()) + '\n');
    }

    QFile m_file;
    QTimer m_timer;
    RunDelayMeter m_runDelay;
    qint64 m_last = 0;
};

} // namespace

StartupSeams StartupSeams::fromEnvironment()
{
    StartupSeams seams;
    seams.serviceSocket = qEnvironmentVariable("CORVANE_SERVICE_SOCKET");
    seams.daemonSocket = qEnvironmentVariable("CORVANE_DAEMON_SOCKET");
    const QString mainQml = qEnvironmentVariable("CORVANE_MAIN_QML");
    if (!mainQml.isEmpty())
        seams.mainQml = QUrl(mainQml);
    seams.quitAfterFirstFrame = qEnvironmentVariable("CORVANE_QUIT_AFTER_FIRST_FRAME") == "1";
    const QString tray = qEnvironmentVariable("CORVANE_SYSTEM_TRAY");
    if (tray == QLatin1String("1") || tray == QLatin1String("0"))
        seams.systemTray = tray == QLatin1String("1");
    seams.timerProbeFile = qEnvironmentVariable("CORVANE_TIMER_PROBE");
    seams.firstFrameFile = qEnvironmentVariable("CORVANE_FIRST_FRAME_FILE");
    seams.homeCompleteFile = qEnvironmentVariable("CORVANE_HOME_COMPLETE_FILE");
    seams.shownTextsSocket = qEnvironmentVariable("CORVANE_SHOWN_TEXTS");
    bool waitOk = false;
    const int serviceWaitMs = qEnvironmentVariable("CORVANE_SERVICE_WAIT_MS").toInt(&waitOk);
    if (waitOk && serviceWaitMs >= 0 && serviceWaitMs <= 600000)
        seams.serviceWaitMs = serviceWaitMs;
    return seams;
}

void StartupSeams::apply() const
{
    if (!serviceSocket.isEmpty())
        IpcClient::setServiceSocketPathForTesting(serviceSocket);
    if (!daemonSocket.isEmpty())
        LocalSocketController::setSocketPathForTesting(daemonSocket);
    if (systemTray)
        SystemTrayNotificationHandler::setSystemTrayAvailableForTesting(systemTray);
    if (serviceWaitMs)
        IpcClient::setWaitsForTesting(*serviceWaitMs, -1, -1);
}

void StartupSeams::startTimerProbe(QObject *owner) const
{
    if (!timerProbeFile.isEmpty())
        new TimerProbe(timerProbeFile, owner);
}

void StartupSeams::stampFirstFrame(QQuickWindow *window) const
{
    if (firstFrameFile.isEmpty())
        return;
    // Direct: the stamp is taken on the render thread as the frame is
    // swapped, before a queued slot could wait behind other events.
    QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [path = firstFrameFile] {
                const qint64 now = monotonicMs();
                QFile file(path);
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(QByteArray::number(now) + '\n');
            },
            Qt::ConnectionType(Qt::SingleShotConnection | Qt::DirectConnection));
}

void StartupSeams::stampHomeComplete() const
{
    if (homeCompleteFile.isEmpty())
        return;
    QFile file(homeCompleteFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(monotonicMs()) + '\n');
}

void StartupSeams::serveShownTexts(QQuickWindow *window) const
{
    if (!shownTextsSocket.isEmpty())
        ShownTexts::serve(shownTextsSocket, window);
}
