#pragma once

#include "core/settingchange.h"

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class AppSplitTunnelingController;
class AppSplitTunnelingModel;

// The QML face of application split tunnelling: keeps the application model in
// step with the current mode's stored list, turns the page's edits into calls
// of the tunnel runtime's application controller, and reports each outcome as a
// translated text. It holds the objects it works on; none of them is owned.
// GUI thread only.
class AppSplitTunnelingUiController : public QObject
{
    Q_OBJECT

    Q_PROPERTY(int routeMode READ getRouteMode WRITE setRouteMode NOTIFY routeModeChanged)
    Q_PROPERTY(bool isSplitTunnelingEnabled READ isSplitTunnelingEnabled NOTIFY
                       isSplitTunnelingEnabledChanged)

public:
    // Fills the model once; the shell calls updateModel on every later change.
    AppSplitTunnelingUiController(AppSplitTunnelingController *appSplitTunnelingController,
                                  AppSplitTunnelingModel *appSplitTunnelingModel,
                                  QObject *parent = nullptr);

public slots:
    void updateModel();

    void toggleSplitTunneling(bool enabled);
    bool isSplitTunnelingEnabled() const;
    void setRouteMode(int routeMode);
    int getRouteMode() const;

    // An executable by its path, named after its file.
    void addApp(const QString &appPath);
    // (name, package name) pairs; one message for all, refusals are silent.
    void addApps(const QList<std::pair<QString, QString>> &apps);
    void removeApp(int index);

signals:
    void routeModeChanged();
    void isSplitTunnelingEnabledChanged();
    void finished(const QString &message);
    void errorOccurred(const QString &errorMessage);

private:
    void tell(corvane::SettingChange change, const QString &done);

    AppSplitTunnelingController *m_appSplitTunnelingController;
    AppSplitTunnelingModel *m_appSplitTunnelingModel;
};
