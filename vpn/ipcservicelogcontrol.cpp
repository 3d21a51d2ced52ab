#include "ipcservicelogcontrol.h"

#include "vpn/ipcclient.h"

// The silent form of a guarded call: the logger logs its own messages, and
// a service that is gone or not up is not waited for past the usual wait.
bool IpcServiceLogControl::setServiceLogsEnabled(bool enabled)
{
    return IpcClient::withInterface(
            [enabled](const QSharedPointer<IpcInterfaceReplica> &replica) {
                replica->setLogsEnabled(enabled);
                return true;
            },
            false);
}

bool IpcServiceLogControl::clearServiceLogs()
{
    return IpcClient::withInterface(
            [](const QSharedPointer<IpcInterfaceReplica> &replica) {
                replica->clearLogs();
                return true;
            },
            false);
}

void IpcServiceLogControl::installForProcess()
{
    // Never destroyed: the logger may still switch the service's log while the
    // program shuts down.
    static auto *const instance = new IpcServiceLogControl;
    ServiceLogControl::install(instance);
}
