/*
 * Turns environment variables into a StartupSeams value and acts on it. fromEnvironment() fills
 * the fields, apply() passes the ones that were given to the clients and the tray handler as
 * overrides, and the other methods do nothing while their path or name is empty. The probe and
 * both stamps read one monotonic clock, so their numbers can be subtracted from each other.
 * Without CORVANE_TEST_SEAMS the stamps stay off because their paths are never filled.
 */
#include "app/startupseams.h"

#include "app/rundelaymeter.h"
#include "app/showntexts.h"
#include "app/systemtraynotificationhandler.h"

#include "settings/testseams.h"
#include "vpn/ipcclient.h"
#include "vpn/localsocketcontroller.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

namespace {

// The monotonic clock every process on the machine shares.
qint64 monotonicMs()
{
    QElapsedTimer clock;
    // msecsSinceReference() gives the moment the timer was started, so a timer started just now
    // reads as the current time.
    clock.start();
    return clock.msecsSinceReference();
}

#if CORVANE_TEST_SEAMS
// Ticks every 20 ms on the thread that owns it and writes each tick's
// lateness, so a block of the event loop shows as one late line as long as
// the block. Unbuffered: a reader sees every line as soon as it is written.
class TimerProbe : public QObject
{
public:
    TimerProbe(const QString &path, QObject *parent) : QObject(parent), m_file(path)
    {
        // When the file can't be opened the timer is never started, and the object stays idle
        // until its parent deletes it.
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
        // Lateness counts from the previous tick, not from a fixed grid, so one block isn't
        // charged to later ticks. With m_last at 1000, a tick at 1150 gives 150 - 20 = 130; one at
        // 1019 gives -1, which is raised to 0.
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

#endif

} // namespace

StartupSeams StartupSeams::fromEnvironment()
{
    StartupSeams seams;
    seams.serviceSocket = qEnvironmentVariable("CORVANE_SERVICE_SOCKET");
    seams.daemonSocket = qEnvironmentVariable("CORVANE_DAEMON_SOCKET");
    const QString mainQml = qEnvironmentVariable("CORVANE_MAIN_QML");
    if (!mainQml.isEmpty())
        seams.mainQml = QUrl(mainQml);
#if CORVANE_TEST_SEAMS
    seams.quitAfterFirstFrame = qEnvironmentVariable("CORVANE_QUIT_AFTER_FIRST_FRAME") == "1";
    seams.timerProbeFile = qEnvironmentVariable("CORVANE_TIMER_PROBE");
    seams.firstFrameFile = qEnvironmentVariable("CORVANE_FIRST_FRAME_FILE");
    seams.homeCompleteFile = qEnvironmentVariable("CORVANE_HOME_COMPLETE_FILE");
    seams.shownTextsSocket = qEnvironmentVariable("CORVANE_SHOWN_TEXTS");
#endif
    const QString tray = qEnvironmentVariable("CORVANE_SYSTEM_TRAY");
    // Any other text, or none, leaves the optional empty, which is different from a "0" that says
    // there is no tray.
    if (tray == QLatin1String("1") || tray == QLatin1String("0"))
        seams.systemTray = tray == QLatin1String("1");
    bool waitOk = false;
    const int serviceWaitMs = qEnvironmentVariable("CORVANE_SERVICE_WAIT_MS").toInt(&waitOk);
    // An unset variable or one that isn't a number fails toInt(). "0" and "600000" are taken,
    // "600001" and "-1" are ignored.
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
    // Tests whether a value was given, not the value itself: a given false still has to reach the
    // handler. The same goes for a wait of 0 below.
    if (systemTray)
        SystemTrayNotificationHandler::setSystemTrayAvailableForTesting(systemTray);
    if (serviceWaitMs)
        IpcClient::setWaitsForTesting(*serviceWaitMs, -1, -1);
}

void StartupSeams::startTimerProbe(QObject *owner) const
{
#if CORVANE_TEST_SEAMS
    if (!timerProbeFile.isEmpty())
        new TimerProbe(timerProbeFile, owner);
#else
    Q_UNUSED(owner);
#endif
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
                // The time is taken before the file is opened, so slow disk access doesn't add to
                // it. The path is captured by value because this runs after the method has
                // returned.
                const qint64 now = monotonicMs();
                QFile file(path);
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(QByteArray::number(now) + '\n');
            },
            Qt::ConnectionType(Qt::SingleShotConnection | Qt::DirectConnection));
}

// Each call truncates the file, so after several calls it holds the time of the last one.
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
#if CORVANE_TEST_SEAMS
    if (!shownTextsSocket.isEmpty())
        ShownTexts::serve(shownTextsSocket, window);
#else
    Q_UNUSED(window);
#endif
}
