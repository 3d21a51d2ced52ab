#pragma once

#include "configs/dnssettings.h"

namespace corvane {

// What an export of a native client file tells a configurator.
struct ExportSettings
{
    DnsSettings dnsSettings;
};

} // namespace corvane
