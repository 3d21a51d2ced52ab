/*
 * Blocks the caller for the given time, either by a plain sleep or by a nested event loop that a
 * timer ends.
 */
#include "server/livepause.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace corvane {

void livePause(std::chrono::milliseconds pause)
{
    // Zero and negative pauses return before the cast to unsigned could turn them into a huge
    // sleep.
    if (pause.count() <= 0)
        return;
    if (!QCoreApplication::instance() || !QThread::currentThread()->eventDispatcher()) {
        QThread::msleep(static_cast<unsigned long>(pause.count()));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace corvane
