// The baseline of bench_startup.sh: a bare Qt Quick Controls window (a page
// stack holding a button and a list of 20 items) that quits once it has drawn
// its first frame, started the way the program starts its own (Basic style,
// QQmlApplicationEngine, a QApplication).
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
                     [&app](QObject *object, const QUrl &) {
                         auto *window = qobject_cast<QQuickWindow *>(object);
                         if (!window) {
                             QCoreApplication::exit(1);
                             return;
                         }
                         QObject::connect(window, &QQuickWindow::frameSwapped, &app,
                                          &QCoreApplication::quit,
                                          Qt::ConnectionType(Qt::SingleShotConnection |
                                                             Qt::QueuedConnection));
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
