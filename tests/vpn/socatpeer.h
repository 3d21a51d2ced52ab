#pragma once

#include "../support/testports.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

// A real socat on loopback, started by a test and killed with it. It logs with
// -d -d, so a test can wait until it listens and read which datagrams it got.
class SocatPeer
{
public:
    enum Kind { Tcp, Udp };

    // A loopback port for socat to listen on.
    static quint16 freePort(Kind kind)
    {
        return testPorts::reserve(kind == Tcp ? testPorts::Kind::Tcp : testPorts::Kind::Udp);
    }

    // Starts socat with `addresses` (its two address arguments) and waits for
    // `readyText` in its log.
    bool start(const QStringList &addresses, const QString &readyText)
    {
        m_process.setProgram(QStringLiteral("socat"));
        m_process.setArguments(QStringList{ "-d", "-d" } + addresses);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            m_log += QString::fromUtf8(m_process.readAllStandardError());
            if (m_log.contains(readyText))
                return true;
            m_process.waitForReadyRead(50);
        }
        return false;
    }

    // Everything socat logged so far.
    QString log()
    {
        m_log += QString::fromUtf8(m_process.readAllStandardError());
        return m_log;
    }

    // Sizes of the datagrams a UDP-RECV peer logged, after waiting `ms`.
    QList<int> datagramSizes(int ms)
    {
        QTest::qWait(ms);
        QList<int> sizes;
        static const QRegularExpression line(QStringLiteral("received packet with (\\d+) bytes"));
        QRegularExpressionMatchIterator it = line.globalMatch(log());
        while (it.hasNext())
            sizes << it.next().captured(1).toInt();
        return sizes;
    }

    ~SocatPeer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    QProcess m_process;
    QString m_log;
};
