#pragma once

#include "testports.h"

#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QThread>

// A socat listener on loopback for timeout tests (socat -u: what the client
// sends goes to /dev/null, nothing ever comes back).
// Accepts connections, reads what comes and never writes a byte back.
class HangListener
{
public:
    // A loopback port nobody listens on: connecting is refused.
    static quint16 closedPort() { return testPorts::reserve(testPorts::Kind::Tcp); }

    ~HangListener()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    bool start()
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_port = closedPort();
            m_process.start(
                    QStringLiteral("socat"),
                    { QStringLiteral("-u"),
                      QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(m_port),
                      QStringLiteral("OPEN:/dev/null,append") });
            if (!m_process.waitForStarted(10000))
                return false;
            // socat may take a while to listen on a loaded machine; it ends
            // at once when the port is taken.
            for (int i = 0; i < 600 && m_process.state() == QProcess::Running; ++i) {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, m_port);
                if (probe.waitForConnected(1000))
                    return true;
                QThread::msleep(50);
            }
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        return false;
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    QProcess m_process;
    quint16 m_port = 0;
};
