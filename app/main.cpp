/*
 * Starts the program and turns its outcome into the exit code. Signal blocking, the logging hook
 * and the migrations run before the application object exists; the single-instance check then
 * picks the path. A start that is turned away asks the running instance to show its window and
 * ends, while any other start registers the QML types, builds the window and runs the event loop.
 * The application object lives in an inner block, so its destructor has finished before libssh is
 * finalised.
 */
#include "app/corvaneapplication.h"
#include "app/migrations.h"
#include "app/services/buildinfo.h"
#include "app/startupseams.h"
#include "core/logger.h"
#include "core/ossignalhandler.h"
#include "vpn/ipcservicelogcontrol.h"

#include <QSysInfo>
#include <QTimer>

#include <libssh/libssh.h>
#include <openssl/ssl.h>

namespace {

Logger &logger()
{
    static Logger instance(QStringLiteral("main"));
    return instance;
}

// Initialises the TLS library before any other component uses it.
void anchorOpenSSL()
{
    SSL_CTX *context = SSL_CTX_new(TLS_method());
    SSL_CTX_free(context);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before any thread exists, so every thread inherits the blocked set.
    OsSignalHandler::blockTerminationSignals();
    // The logger's hook to the privileged service, before logging starts.
    IpcServiceLogControl::installForProcess();

    const StartupSeams seams = StartupSeams::fromEnvironment();
    seams.apply();

    int result = 0;
    Migrations migrations;
    // Must precede the application object, whose constructor already opens the settings store.
    migrations.doMigrations();
    {
        CorvaneApplication app(argc, argv);
        app.setStartupSeams(seams);
        app.setApplicationVersion(QString::fromLatin1(corvane::buildInfo::version));
        OsSignalHandler::setup();
        anchorOpenSSL();
        ssh_init();

        if (!app.startLocalServer()) {
            CorvaneApplication::raiseRunningInstance();
            // The timer ends the event loop entered next after one second, so a turned-away start
            // exits with 0.
            QTimer::singleShot(1000, &app, &QCoreApplication::quit);
            result = app.exec();
        } else {
            seams.startTimerProbe(&app);
            app.registerTypes();
            app.preloadQml();
            app.setApplicationName(QStringLiteral("VadevodIVE"));
            app.setOrganizationName(CorvaneApplication::organizationNameText());
            app.setApplicationDisplayName(QStringLiteral("VadevodIVE"));
            app.loadFonts();
            // False after the cleanup option: parseCommands() has then run its own short event
            // loop, no window is built and the result stays 0.
            if (app.parseCommands()) {
                app.init();
                logger().info() << QStringLiteral("Started %1 version %2 %3")
                                           .arg(app.applicationName(),
                                                QString::fromLatin1(corvane::buildInfo::version),
                                                QStringLiteral("%1 (%2)").arg(
                                                        QString::fromLatin1(
                                                                corvane::buildInfo::sourceRevision),
                                                        QString::fromLatin1(
                                                                corvane::buildInfo::buildDate)));
                logger().info() << QStringLiteral("%1 (%2)").arg(
                        QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
                result = app.exec();
            }
        }
    }
    // After the application's waits for every pool that may still use a
    // session.
    ssh_finalize();
    return result;
}
