#pragma once

#include "configs/dnssettings.h"

namespace corvane {

// What the connection controller tells a configurator before a connection.
// The base configurator reads only the DNS pair; the rest is for OpenVPN.
struct ConnectionSettings
{
    DnsSettings dnsSettings;
    bool isApiConfig = false;
    bool isSitesSplitTunnelingEnabled = false;
    int routeMode = 0; // a RouteMode value
};

} // namespace corvane
