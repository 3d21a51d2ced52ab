#include "app/startupseams.h"

#include "app/systemtraynotificationhandler.h"

#include "vpn/ipcclient.h"
#include "vpn/localsocketcontroller.h"

StartupSeams StartupSeams::fromEnvironment()
{
    StartupSeams seams;
    seams.serviceSocket = qEnvironmentVariable("CORVANE_SERVICE_SOCKET");
    seams.daemonSocket = qEnvironmentVariable("CORVANE_DAEMON_SOCKET");
    const QString mainQml = qEnvironmentVariable("CORVANE_MAIN_QML");
    if (!mainQml.isEmpty())
        seams.mainQml = QUrl(mainQml);
    seams.quitAfterFirstFrame = qEnvironmentVariable("CORVANE_QUIT_AFTER_FIRST_FRAME") == "1";
    const QString tray = qEnvironmentVariable("CORVANE_SYSTEM_TRAY");
    if (tray == QLatin1String("1") || tray == QLatin1String("0"))
        seams.systemTray = tray == QLatin1String("1");
    return seams;
}

void StartupSeams::apply() const
{
    if (!serviceSocket.isEmpty())
        IpcClient::setServiceSocketPathForTesting(serviceSocket);
    if (!daemonSocket.isEmpty())
        LocalSocketController::setSocketPathForTesting(daemonSocket);
    if (systemTray)
        SystemTrayNotificationHandler::setSystemTrayAvailableForTesting(systemTray);
}
