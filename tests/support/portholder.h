#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>

// Another program (socat) listening on a port of 127.0.0.1 while this lives,
// so the product finds the port busy.
//
// socat says when it listens (its notice "listening on"). Asking by binding
// the port ourselves would not do: a bind made at the moment socat binds takes
// the port from it, and socat ends. Nor would connecting: whoever else
// listens there answers as well.
class PortHolder
{
public:
    explicit PortHolder(int port)
    {
        m_socat.setProcessChannelMode(QProcess::MergedChannels);
        m_socat.start(QStringLiteral("socat"),
                      { QStringLiteral("-d"), QStringLiteral("-d"),
                        QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(port),
                        QStringLiteral("OPEN:/dev/null") });
        // socat can take seconds to listen on a loaded machine; it ends at once
        // when the port is someone else's.
        const QDeadlineTimer deadline(30000);
        QByteArray said;
        while (!m_holding && m_socat.waitForReadyRead(int(deadline.remainingTime()))) {
            said += m_socat.readAll();
            m_holding = said.contains("listening on");
        }
    }
    ~PortHolder()
    {
        m_socat.kill();
        m_socat.waitForFinished(5000);
    }
    bool isHolding() const { return m_holding; }

private:
    QProcess m_socat;
    bool m_holding = false;
};
