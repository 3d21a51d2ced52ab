#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// An X server of a test's own (Xvfb) for as long as this lives. It takes a
// free display number itself and writes it to a file; -terminate ends it with
// the test's last connection should the test die first.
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
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return QString();
        }
        const QString numberFile = m_dir.filePath(QStringLiteral("display"));
        // Its output would hold the test's pipes open should it outlive it.
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("/bin/sh"),
                       { QStringLiteral("-c"),
                         QStringLiteral("exec Xvfb -displayfd 3 -screen 0 \"$2\" -nolisten tcp "
                                        "-terminate 3>\"$1\""),
                         QStringLiteral("sh"), numberFile, screen });
        if (!m_server.waitForStarted(10000)) {
            m_error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
            return QString();
        }
        for (int attempt = 0; attempt < 600; ++attempt) {
            QFile file(numberFile);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray text = file.readAll();
                if (text.endsWith('\n'))
                    return QLatin1Char(':') + QString::fromLatin1(text.trimmed());
            }
            if (m_server.state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        m_error = QStringLiteral("Xvfb gave no display");
        return QString();
    }
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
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
