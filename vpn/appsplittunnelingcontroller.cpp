#include "vpn/appsplittunnelingcontroller.h"

#include "settings/secureappsettingsrepository.h"

#include <algorithm>

using namespace corvane;

namespace {

bool isSameApp(const InstalledAppInfo &listed, const InstalledAppInfo &candidate)
{
    if (!listed.packageName.isEmpty())
        return listed.packageName == candidate.packageName;
    return listed.appPath == candidate.appPath;
}

SettingChange stored(bool kept)
{
    return kept ? SettingChange::Stored : SettingChange::Refused;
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

SettingChange AppSplitTunnelingController::addApp(const InstalledAppInfo &app)
{
    return addApps({ app });
}

SettingChange AppSplitTunnelingController::addApps(const QList<InstalledAppInfo> &candidates)
{
    QList<InstalledAppInfo> apps = getApps();
    const qsizetype listed = apps.size();
    for (const InstalledAppInfo &app : candidates) {
        if (std::none_of(apps.cbegin(), apps.cend(),
                         [&app](const InstalledAppInfo &other) { return isSameApp(other, app); }))
            apps.append(app);
    }
    if (apps.size() == listed)
        return SettingChange::Unchanged;
    return stored(m_settings->setVpnApps(getRouteMode(), apps));
}

SettingChange AppSplitTunnelingController::removeApp(int index)
{
    QList<InstalledAppInfo> apps = getApps();
    if (index < 0 || index >= apps.size())
        return SettingChange::Unchanged;
    apps.removeAt(index);
    return stored(m_settings->setVpnApps(getRouteMode(), apps));
}

bool AppSplitTunnelingController::clearAppsList()
{
    return m_settings->setVpnApps(getRouteMode(), {});
}
