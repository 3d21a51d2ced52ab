#include "app/startupseams.h"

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
    return seams;
}

void StartupSeams::apply() const
{
    if (!serviceSocket.isEmpty())
        IpcClient::setServiceSocketPathForTesting(serviceSocket);
    if (!daemonSocket.isEmpty())
        LocalSocketController::setSocketPathForTesting(daemonSocket);
}
