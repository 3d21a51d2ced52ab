// The baseline of bench_startup.sh: a bare Qt Quick Controls window (a page
// stack holding a button and a list of 20 items), started the way the program
// starts its own (Basic style, QQmlApplicationEngine, a QApplication). Like
// the program, it writes the monotonic time of its first frame to the file
// CORVANE_FIRST_FRAME_FILE names, and that of its whole page (the first frame
// too, here) to CORVANE_HOME_COMPLETE_FILE; with CORVANE_TIMER_PROBE it ticks
// every 20 ms and writes "<monotonic ms> <lateness ms>" per tick, as the
// program does. It quits after its first frame when
// CORVANE_QUIT_AFTER_FIRST_FRAME is 1, and runs until ended otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace {

qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

void stamp(const QString &path)
{
    if (path.isEmpty())
        return;
    const qint64 now = monotonicMs();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(now) + '\n');
}

// The program's timer probe, line for line.
void startTimerProbe(QObject *owner, const QString &path)
{
    auto *file = new QFile(path, owner);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return;
    constexpr qint64 intervalMs = 20;
    auto *timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    auto last = std::make_shared<qint64>(monotonicMs());
    QObject::connect(timer, &QTimer::timeout, owner, [file, last] {
        const qint64 now = monotonicMs();
        const qint64 lateness = qMax<qint64>(0, now - *last - intervalMs);
        *last = now;
        file->write(QByteArray::number(now) + ' ' + QByteArray::number(lateness) + '\n');
    });
    timer->start();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const QString probeFile = qEnvironmentVariable("CORVANE_TIMER_PROBE");
    if (!probeFile.isEmpty())
        startTimerProbe(&app, probeFile);
    QQmlApplicationEngine engine;
    const QString stampFile = qEnvironmentVariable("CORVANE_FIRST_FRAME_FILE");
    const QString homeFile = qEnvironmentVariable("CORVANE_HOME_COMPLETE_FILE");
    const bool quitAfterFirstFrame = qEnvironmentVariable("CORVANE_QUIT_AFTER_FIRST_FRAME") == "1";
    QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &app,
            [&app, stampFile, homeFile, quitAfterFirstFrame](QObject *object, const QUrl &) {
                auto *window = qobject_cast<QQuickWindow *>(object);
                if (!window) {
                    QCoreApplication::exit(1);
                    return;
                }
                QObject::connect(
                        window, &QQuickWindow::frameSwapped, window,
                        [stampFile] { stamp(stampFile); },
                        Qt::ConnectionType(Qt::SingleShotConnection | Qt::DirectConnection));
                QObject::connect(
                        window, &QQuickWindow::frameSwapped, &app, [homeFile] { stamp(homeFile); },
                        Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
                if (quitAfterFirstFrame)
                    QObject::connect(
                            window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit,
                            Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
            });
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    visible: true; width: 380; height: 680; title: "bare"
    StackView {
        anchors.fill: parent
        initialItem: Item {
            Button { id: button; text: "Connect"; anchors.horizontalCenter: parent.horizontalCenter }
            ListView {
                anchors { top: button.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
                model: 20
                delegate: ItemDelegate { width: ListView.view.width; text: "Server " + index }
            }
        }
    }
}
)");
    return app.exec();
}
