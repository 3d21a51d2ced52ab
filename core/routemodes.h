#pragma once

#include <QObject>

// Split-tunnelling modes; the settings keep them as their integer values.
namespace corvane {

namespace route_mode_ns {
Q_NAMESPACE
enum RouteMode { VpnAllSites = 0, VpnOnlyForwardSites = 1, VpnAllExceptSites = 2 };
Q_ENUM_NS(RouteMode)
} // namespace route_mode_ns

namespace apps_route_mode_ns {
Q_NAMESPACE
enum AppsRouteMode { VpnAllApps = 0, VpnOnlyForwardApps = 1, VpnAllExceptApps = 2 };
Q_ENUM_NS(AppsRouteMode)
} // namespace apps_route_mode_ns

using RouteMode = route_mode_ns::RouteMode;
using AppsRouteMode = apps_route_mode_ns::AppsRouteMode;

} // namespace corvane
