#pragma once

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>
#include <QTest>

// An X server of a test's own (Xvfb) for as long as this lives. It takes a
// free display number itself and writes it to our pipe; -terminate ends it
// with the test's last connection should the test die first.
class XvfbDisplay
{
public:
    ~XvfbDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }

    // The display's name (":<n>"), or empty when the server did not start,
    // with the reason in errorString().
    QString start(const QString &screen = QStringLiteral("640x480x24"))
    {
        // Only the display number comes down the pipe: the server's own
        // output goes nowhere.
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("/bin/sh"),
                       { QStringLiteral("-c"),
                         QStringLiteral("exec Xvfb -displayfd 3 -screen 0 \"$1\" -nolisten tcp "
                                        "-terminate 3>&1 >/dev/null"),
                         QStringLiteral("sh"), screen });
        const QDeadlineTimer deadline(30000);
        while (!m_server.canReadLine() &&
               m_server.waitForReadyRead(int(deadline.remainingTime()))) { }
        if (m_server.canReadLine()) {
            const QByteArray number = m_server.readLine().trimmed();
            if (!number.isEmpty())
                return QLatin1Char(':') + QString::fromLatin1(number);
        }
        m_error = m_server.state() == QProcess::NotRunning
                ? QStringLiteral("Xvfb did not start or ended: ") + m_server.errorString()
                : QStringLiteral("Xvfb gave no display");
        return QString();
    }
    QString errorString() const { return m_error; }

private:
    QProcess m_server;
    QString m_error;
};

// main() of a Qt Test program whose windows show on an X server of its own,
// drawn with `api`: 2 when no server starts.
template <typename TestObject>
int execOnOwnDisplay(int argc, char *argv[], QSGRendererInterface::GraphicsApi api)
{
    XvfbDisplay display;
    const QString name = display.start();
    if (name.isEmpty()) {
        qWarning("%s", qPrintable(display.errorString()));
        return 2;
    }
    qputenv("DISPLAY", name.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QQuickWindow::setGraphicsApi(api);
    QGuiApplication app(argc, argv);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}
