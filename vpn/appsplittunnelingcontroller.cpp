#include "vpn/appsplittunnelingcontroller.h"

#include "settings/secureappsettingsrepository.h"

using namespace corvane;

namespace {

bool isSameApp(const InstalledAppInfo &listed, const InstalledAppInfo &candidate)
{
    if (!listed.packageName.isEmpty())
        return listed.packageName == candidate.packageName;
    return listed.appPath == candidate.appPath;
}

} // namespace

AppSplitTunnelingController::AppSplitTunnelingController(SecureAppSettingsRepository *settings)
    : m_settings(settings)
{
    const AppsRouteMode stored = m_settings->appsRouteMode();
    if (stored != apps_route_mode_ns::VpnAllApps) {
        m_routeMode = stored;
        loadApps();
        return;
    }
    // "All applications" needs no list, so the list screens start in "all except listed".
    m_routeMode = apps_route_mode_ns::VpnAllExceptApps;
    loadApps();
    m_settings->setAppsRouteMode(m_routeMode);
}

void AppSplitTunnelingController::setRouteMode(AppsRouteMode mode)
{
    m_routeMode = mode;
    loadApps();
    m_settings->setAppsRouteMode(mode);
}

AppsRouteMode AppSplitTunnelingController::getRouteMode() const
{
    return m_routeMode;
}

void AppSplitTunnelingController::toggleSplitTunneling(bool enabled)
{
    m_settings->setAppsSplitTunnelingEnabled(enabled);
}

bool AppSplitTunnelingController::isSplitTunnelingEnabled() const
{
    return m_settings->isAppsSplitTunnelingEnabled();
}

QList<InstalledAppInfo> AppSplitTunnelingController::getApps() const
{
    return m_apps;
}

bool AppSplitTunnelingController::addApp(const InstalledAppInfo &app)
{
    for (const InstalledAppInfo &listed : std::as_const(m_apps)) {
        if (isSameApp(listed, app))
            return false;
    }
    m_apps.append(app);
    storeApps();
    return true;
}

void AppSplitTunnelingController::removeApp(int index)
{
    if (index < 0 || index >= m_apps.size())
        return;
    m_apps.removeAt(index);
    storeApps();
}

void AppSplitTunnelingController::clearAppsList()
{
    m_apps.clear();
    storeApps();
}

void AppSplitTunnelingController::loadApps()
{
    m_apps = m_settings->vpnApps(m_routeMode);
}

void AppSplitTunnelingController::storeApps()
{
    m_settings->setVpnApps(m_routeMode, m_apps);
}
