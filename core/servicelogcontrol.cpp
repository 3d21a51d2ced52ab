/*
 * Shares one process-wide pointer between threads through an atomic.
 */
#include "servicelogcontrol.h"

#include <atomic>

namespace {
std::atomic<ServiceLogControl *> installed{ nullptr };
}

ServiceLogControl *ServiceLogControl::instance()
{
    return installed.load();
}

void ServiceLogControl::install(ServiceLogControl *control)
{
    // The pointer replaced here is not deleted.
    installed.store(control);
}
