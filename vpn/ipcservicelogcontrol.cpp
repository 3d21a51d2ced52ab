#include "ipcservicelogcontrol.h"

#include "vpn/ipcclient.h"

namespace {

// The same three checks as any guarded call, made here because the logger
// logs its own messages.
QSharedPointer<IpcInterfaceReplica> readyReplica()
{
    const QSharedPointer<IpcInterfaceReplica> replica = IpcClient::Instance()->interfaceReplica();
    if (!replica || !replica->waitForSource(IpcClient::serviceWaitMs()) ||
        !replica->isReplicaValid())
        return {};
    return replica;
}

} // namespace

bool IpcServiceLogControl::setServiceLogsEnabled(bool enabled)
{
    const QSharedPointer<IpcInterfaceReplica> replica = readyReplica();
    if (!replica)
        return false;
    replica->setLogsEnabled(enabled);
    return true;
}

bool IpcServiceLogControl::clearServiceLogs()
{
    const QSharedPointer<IpcInterfaceReplica> replica = readyReplica();
    if (!replica)
        return false;
    replica->clearLogs();
    return true;
}

void IpcServiceLogControl::installForProcess()
{
    // Never destroyed: the logger may still switch the service's log while the
    // program shuts down.
    static auto *const instance = new IpcServiceLogControl;
    ServiceLogControl::install(instance);
}
