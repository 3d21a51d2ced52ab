#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

// How long the window's thread (the thread that calls advance()) has waited
// for a CPU the machine gave to others: what a busy machine alone adds to a
// late tick of its timer. The window's thread also waits on the scene
// graph's render thread at each frame, so that thread's wait counts too, but
// only up to the time the window's thread was blocked (neither running nor
// ready to run) since the last call. No other thread counts: a block of the
// window's thread beside a starved worker is the window's own, and is judged
// as such. Summed over the calls, so the figure only grows.
class RunDelayMeter
{
public:
    // The figure so far in ms, or -1 where the kernel keeps no such figure.
    qint64 advance()
    {
        const Sched own = read(QByteArrayLiteral("/proc/thread-self/schedstat"));
        const qint64 nowNs = m_clock.isValid() ? m_clock.nsecsElapsed() : 0;
        if (!m_clock.isValid())
            m_clock.start();
        if (!own.valid)
            return -1;
        if (m_renderStat.isEmpty() && (!m_lastLookNs || nowNs - m_lastLookNs >= lookEveryNs)) {
            m_lastLookNs = qMax<qint64>(1, nowNs);
            m_renderStat = renderThreadStat();
        }
        Sched render;
        if (!m_renderStat.isEmpty()) {
            render = read(m_renderStat);
            if (!render.valid)
                m_renderStat.clear(); // ended; looked for again later
        }
        if (m_started) {
            const qint64 ownWait = qMax<qint64>(0, own.waitNs - m_own.waitNs);
            const qint64 ran = qMax<qint64>(0, own.runNs - m_own.runNs);
            const qint64 blocked = qMax<qint64>(0, nowNs - m_lastNs - ran - ownWait);
            // A render thread first seen now waited all of its wait before.
            const qint64 renderWait = render.valid && m_render.valid
                    ? qMax<qint64>(0, render.waitNs - m_render.waitNs)
                    : 0;
            m_totalNs += ownWait + qMin(renderWait, blocked);
        }
        m_own = own;
        m_render = render;
        m_lastNs = nowNs;
        m_started = true;
        return m_totalNs / 1000000;
    }

private:
    // Looked for again at most this often while there is none (a window
    // drawn on its own thread has none).
    static constexpr qint64 lookEveryNs = 1000000000;

    struct Sched
    {
        qint64 runNs = 0;
        qint64 waitNs = 0;
        bool valid = false;
    };

    static Sched read(const QByteArray &path)
    {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return {};
        char text[128] = {};
        const ssize_t size = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (size <= 0)
            return {};
        const QList<QByteArray> fields = QByteArray(text, size).simplified().split(' ');
        if (fields.size() < 2)
            return {};
        Sched sched;
        bool runOk = false;
        bool waitOk = false;
        sched.runNs = fields[0].toLongLong(&runOk);
        sched.waitNs = fields[1].toLongLong(&waitOk);
        sched.valid = runOk && waitOk && sched.runNs >= 0 && sched.waitNs >= 0;
        return sched;
    }

    // The schedstat path of the scene graph's render thread (Qt names it),
    // or empty while there is none.
    static QByteArray renderThreadStat()
    {
        const QStringList threads = QDir(QStringLiteral("/proc/self/task"))
                                            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &thread : threads) {
            QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(thread));
            if (comm.open(QIODevice::ReadOnly) &&
                comm.readLine(64).trimmed() == QByteArrayLiteral("QSGRenderThread"))
                return QStringLiteral("/proc/self/task/%1/schedstat").arg(thread).toLatin1();
        }
        return {};
    }

    QElapsedTimer m_clock;
    Sched m_own;
    Sched m_render;
    QByteArray m_renderStat;
    qint64 m_lastNs = 0;
    qint64 m_lastLookNs = 0;
    qint64 m_totalNs = 0;
    bool m_started = false;
};
