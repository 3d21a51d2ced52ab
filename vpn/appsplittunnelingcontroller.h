#pragma once

#include "core/routemodes.h"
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

    // False, with nothing changed, when the same application is listed: the
    // same package name, or for a listed entry without one, the same path.
    bool addApp(const corvane::InstalledAppInfo &app);
    // An index outside the list is ignored.
    void removeApp(int index);
    // Stores the empty list even when it was empty already.
    void clearAppsList();

private:
    SecureAppSettingsRepository *m_settings;
};
