/*
 * Runs one child process for a test: start launches it and polls a loopback port until a
 * connection succeeds, output drains what it has printed, and stop, which the destructor also
 * calls, ends it.
 */
#pragma once

#include "../support/testports.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

// A loopback peer program for the exchange tests (socat, openssl s_server,
// tinyproxy): started with an argument list, ready once its port accepts.
class PeerProcess
{
public:
    ~PeerProcess() { stop(); }

    static quint16 freePort() { return testPorts::reserve(testPorts::Kind::Tcp); }

    bool start(const QString &program, const QStringList &arguments, quint16 port)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            // The probe is a real connection, so the peer sees one that closes without sending
            // data before the test's own arrive.
            if (probe.waitForConnected(300)) {
                probe.disconnectFromHost();
                return true;
            }
            QThread::msleep(20);
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        // A peer still running five seconds after the polite request is killed, then waited for
        // again so QProcess can collect it.
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QByteArray output() { return m_process.readAll(); }

private:
    QProcess m_process;
};
