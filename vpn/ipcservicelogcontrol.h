#pragma once

#include "core/servicelogcontrol.h"

// The logger's hook to the privileged service's own log, over the calling
// thread's IpcClient. Each request goes out only when this thread's replica
// exists, its source answers within the service wait and it is valid; the
// calls carry no reply, so nothing waits for the service to carry them out.
class IpcServiceLogControl final : public ServiceLogControl
{
public:
    bool setServiceLogsEnabled(bool enabled) override;
    bool clearServiceLogs() override;

    // Installs the one instance of this process as the logger's hook; called at
    // start-up, before the logger switches the service's log. Idempotent.
    static void installForProcess();
};
