// The application object's end: a termination signal while a pool task still
// uses the composition root ends the event loop with 0, and the destructor
// waits for that task before the root goes (AddressSanitizer would report the
// use after free otherwise).
#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "core/ossignalhandler.h"
#include "settings/secureappsettingsrepository.h"
#include "vpn/ipcclient.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {
CorvaneApplication *application = nullptr;
}

class TestShutdown : public QObject
{
    Q_OBJECT

private slots:
    void signalDuringPoolTask_data();
    void signalDuringPoolTask();
};

void TestShutdown::signalDuringPoolTask_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
}

void TestShutdown::signalDuringPoolTask()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile qml(dir.filePath("window.qml"));
    QVERIFY(qml.open(QIODevice::WriteOnly));
    qml.write("import QtQuick\nimport QtQuick.Window\nWindow { visible: false }\n");
    qml.close();

    // No service here: its waits would only stretch the shutdown.
    IpcClient::setServiceSocketPathForTesting(dir.filePath("no-service"));
    IpcClient::setWaitsForTesting(50, 50, 50);

    StartupSeams seams;
    seams.mainQml = QUrl::fromLocalFile(qml.fileName());
    application->setStartupSeams(seams);
    application->registerTypes();
    application->init();
    CoreController *root = application->coreController();
    QVERIFY(root);

    std::atomic<bool> started = false;
    std::atomic<bool> quitting = false;
    std::atomic<bool> finished = false;
    connect(
            application, &QCoreApplication::aboutToQuit, this, [&quitting] { quitting = true; },
            Qt::DirectConnection);
    // A task that is still running when the quit begins, and then reads
    // through the composition root.
    QThreadPool::globalInstance()->start([root, &started, &quitting, &finished] {
        started = true;
        while (!quitting)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Long past the rest of the shutdown, with the service waits made short.
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        (void)root->appSettingsRepository()->isSaveLogs();
        finished = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(started, 30000);

    QTimer::singleShot(0, application, [signal] { ::kill(::getpid(), signal); });
    QCOMPARE(application->exec(), 0);
    QVERIFY(quitting);

    delete application;
    application = nullptr;
    QVERIFY(finished);
}

int main(int argc, char *argv[])
{
    OsSignalHandler::blockTerminationSignals();
    application = new CorvaneApplication(argc, argv);
    OsSignalHandler::setup();
    TestShutdown test;
    const int result = QTest::qExec(&test, argc, argv);
    delete application;
    return result;
}

#include "tst_shutdown.moc"
