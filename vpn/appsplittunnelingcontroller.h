#pragma once

#include "core/routemodes.h"
#include "core/settingchange.h"
#include "settings/installedappinfo.h"

#include <QList>

class SecureAppSettingsRepository;

// Application split tunnelling: the application route mode in force and the
// applications listed for it, read from the settings on every call (nothing is
// kept here that a restore could leave stale). Every change is stored at once; the
// connection reads the stored lists itself, so nothing here talks to the
// tunnel. GUI thread only.
class AppSplitTunnelingController
{
public:
    // A stored "all applications" mode becomes "all except listed", stored at once.
    explicit AppSplitTunnelingController(SecureAppSettingsRepository *settings);

    bool setRouteMode(corvane::AppsRouteMode mode);
    corvane::AppsRouteMode getRouteMode() const;

    bool toggleSplitTunneling(bool enabled);
    bool isSplitTunnelingEnabled() const;

    QList<corvane::InstalledAppInfo> getApps() const;

    // Each change answers what the store made of it; a refused one changes
    // nothing.
    // Unchanged when the same application is listed: the same package name,
    // or for a listed entry without one, the same path.
    corvane::SettingChange addApp(const corvane::InstalledAppInfo &app);
    // The applications not listed yet, in one change.
    corvane::SettingChange addApps(const QList<corvane::InstalledAppInfo> &apps);
    // Unchanged for an index outside the list.
    corvane::SettingChange removeApp(int index);
    // Stores the empty list even when it was empty already; false when the
    // store refused.
    bool clearAppsList();

private:
    SecureAppSettingsRepository *m_settings;
};
