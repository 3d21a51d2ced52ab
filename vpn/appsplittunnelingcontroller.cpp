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
    // "All applications" needs no list, so the list screens start in "all
    // except listed"; a damaged mode stays "all" until the user chooses.
    if (m_settings->appsRouteMode() == apps_route_mode_ns::VpnAllApps &&
        !m_settings->isAppsRouteModeDamaged())
        m_settings->setAppsRouteMode(apps_route_mode_ns::VpnAllExceptApps);
}

bool AppSplitTunnelingController::setRouteMode(AppsRouteMode mode)
{
    return m_settings->setAppsRouteMode(mode);
}

// The mode and the lists are read from the settings on every call: a restore
// or a reset changes them behind this class, and a copy kept here would be
// written back over them.
AppsRouteMode AppSplitTunnelingController::getRouteMode() const
{
    return m_settings->appsRouteMode();
}

bool AppSplitTunnelingController::toggleSplitTunneling(bool enabled)
{
    return m_settings->setAppsSplitTunnelingEnabled(enabled);
}

bool AppSplitTunnelingController::isSplitTunnelingEnabled() const
{
    return m_settings->isAppsSplitTunnelingEnabled();
}

QList<InstalledAppInfo> AppSplitTunnelingController::getApps() const
{
    return m_settings->vpnApps(getRouteMode());
}

bool AppSplitTunnelingController::addApp(const InstalledAppInfo &app)
{
    QList<InstalledAppInfo> apps = getApps();
    for (const InstalledAppInfo &listed : std::as_const(apps)) {
        if (isSameApp(listed, app))
            return false;
    }
    apps.append(app);
    m_settings->setVpnApps(getRouteMode(), apps);
    return true;
}

void AppSplitTunnelingController::removeApp(int index)
{
    QList<InstalledAppInfo> apps = getApps();
    if (index < 0 || index >= apps.size())
        return;
    apps.removeAt(index);
    m_settings->setVpnApps(getRouteMode(), apps);
}

void AppSplitTunnelingController::clearAppsList()
{
    m_settings->setVpnApps(getRouteMode(), {});
}
