#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Watches the GUI thread while something long runs on it: a timer with a short
// interval records how much later than due each of its ticks came. A window
// that stays live keeps that lateness small; a blocked event loop shows as one
// late tick as long as the block.
class GuiThreadProbe : public QObject
{
public:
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
    }

    qint64 worstLatenessMs() const { return m_worstLatenessMs; }
    int ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_intervalMs;
    qint64 m_lastTickMs = 0;
    qint64 m_worstLatenessMs = 0;
    int m_ticks = 0;
};
