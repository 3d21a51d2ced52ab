// The baseline of bench_startup.sh: a bare Qt Quick Controls window (a page
// stack holding a button and a list of 20 items) that quits once it has drawn
// its first frame, started the way the program starts its own (Basic style,
// QQmlApplicationEngine, a QApplication). Like the program, it writes the
// monotonic time of its first frame to the file CORVANE_FIRST_FRAME_FILE names.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    const QString stampFile = qEnvironmentVariable("CORVANE_FIRST_FRAME_FILE");
    QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &app,
            [&app, stampFile](QObject *object, const QUrl &) {
                auto *window = qobject_cast<QQuickWindow *>(object);
                if (!window) {
                    QCoreApplication::exit(1);
                    return;
                }
                if (!stampFile.isEmpty()) {
                    QObject::connect(
                            window, &QQuickWindow::frameSwapped, window,
                            [stampFile] {
                                QElapsedTimer clock;
                                clock.start();
                                QFile file(stampFile);
                                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                                    file.write(QByteArray::number(clock.msecsSinceReference()) +
                                               '\n');
                            },
                            Qt::ConnectionType(Qt::SingleShotConnection | Qt::DirectConnection));
                }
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
