#include "app/ui/appsplittunnelinguicontroller.h"

#include "core/errorcode.h"
#include "models/appsplittunnelingmodel.h"
#include "vpn/appsplittunnelingcontroller.h"

#include <QFileInfo>

AppSplitTunnelingUiController::AppSplitTunnelingUiController(
        AppSplitTunnelingController *appSplitTunnelingController,
        AppSplitTunnelingModel *appSplitTunnelingModel, QObject *parent)
    : QObject(parent), m_appSplitTunnelingController(appSplitTunnelingController),
      m_appSplitTunnelingModel(appSplitTunnelingModel)
{
    // The composition root may publish the adaptor before the list and its
    // model exist; the shell's next updateModel fills it then.
    if (m_appSplitTunnelingController && m_appSplitTunnelingModel)
        updateModel();
}

// What became of a change of the list: `done` once it is stored.
void AppSplitTunnelingUiController::tell(corvane::SettingChange change, const QString &done)
{
    if (change == corvane::SettingChange::Stored)
        emit finished(done);
    else if (change == corvane::SettingChange::Refused)
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
}

void AppSplitTunnelingUiController::updateModel()
{
    m_appSplitTunnelingModel->updateModel(m_appSplitTunnelingController->getApps());
}

void AppSplitTunnelingUiController::toggleSplitTunneling(bool enabled)
{
    if (!m_appSplitTunnelingController->toggleSplitTunneling(enabled))
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
    emit isSplitTunnelingEnabledChanged();
}

bool AppSplitTunnelingUiController::isSplitTunnelingEnabled() const
{
    return m_appSplitTunnelingController->isSplitTunnelingEnabled();
}

void AppSplitTunnelingUiController::setRouteMode(int routeMode)
{
    if (!m_appSplitTunnelingController->setRouteMode(
                static_cast<corvane::AppsRouteMode>(routeMode)))
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
    // Also on a refusal: the page reads back the stored mode.
    emit routeModeChanged();
}

int AppSplitTunnelingUiController::getRouteMode() const
{
    return m_appSplitTunnelingController->getRouteMode();
}

void AppSplitTunnelingUiController::addApp(const QString &appPath)
{
    corvane::InstalledAppInfo app;
    app.appName = QFileInfo(appPath).fileName();
    app.appPath = appPath;
    const corvane::SettingChange change = m_appSplitTunnelingController->addApp(app);
    if (change == corvane::SettingChange::Unchanged)
        emit errorOccurred(tr("The application has already been added"));
    tell(change, tr("Application added: %1").arg(app.appName));
}

void AppSplitTunnelingUiController::addApps(const QList<std::pair<QString, QString>> &apps)
{
    QList<corvane::InstalledAppInfo> candidates;
    for (const auto &[name, packageName] : apps) {
        corvane::InstalledAppInfo app;
        app.appName = name;
        app.packageName = packageName;
        candidates.append(app);
    }
    // A package listed already stays as it is; the one message covers all.
    const corvane::SettingChange change = m_appSplitTunnelingController->addApps(candidates);
    tell(change == corvane::SettingChange::Refused ? change : corvane::SettingChange::Stored,
         tr("The selected applications have been added"));
}

void AppSplitTunnelingUiController::removeApp(int index)
{
    // A row that is not there removes nothing and must not be reported as removed.
    if (index < 0 || index >= m_appSplitTunnelingModel->rowCount())
        return;
    // Read before removing, so the message names what went.
    const QString value = m_appSplitTunnelingModel
                                  ->data(m_appSplitTunnelingModel->index(index),
                                         AppSplitTunnelingModel::AppPathRole)
                                  .toString();
    tell(m_appSplitTunnelingController->removeApp(index),
         tr("Application removed: %1").arg(QFileInfo(value).fileName()));
}
