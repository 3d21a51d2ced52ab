/*
 * Forwards calls from the page to the local-proxy controller and passes that controller's signals
 * back. It keeps no copy of the state, so each getter asks the controller anew and a stateChanged
 * signal is enough to refresh the bound properties.
 */
#include "app/ui/localproxyuicontroller.h"

#include "core/errorcode.h"
#include "vpn/localproxycontroller.h"

LocalProxyUiController::LocalProxyUiController(LocalProxyController *localProxyController,
                                               QObject *parent)
    : QObject(parent), m_localProxyController(localProxyController)
{
    // The controller must exist before this object: it is connected to here and used without a
    // null check in the methods below.
    connect(m_localProxyController, &LocalProxyController::stateChanged, this,
            &LocalProxyUiController::stateChanged);
    connect(m_localProxyController, &LocalProxyController::startFailed, this,
            &LocalProxyUiController::startFailed);
    // The controller's signal is turned into a translated text here. Passing this as the context
    // ends the connection when this object is destroyed, so the lambda cannot outlive it.
    connect(m_localProxyController, &LocalProxyController::settingNotSaved, this,
            [this] { emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved)); });
}

bool LocalProxyUiController::isSupported() const
{
    return m_localProxyController->isSupported();
}

bool LocalProxyUiController::isEnabled() const
{
    return m_localProxyController->isEnabled();
}

int LocalProxyUiController::port() const
{
    return m_localProxyController->port();
}

QString LocalProxyUiController::ownerId() const
{
    return m_localProxyController->ownerId();
}

int LocalProxyUiController::activePort() const
{
    return m_localProxyController->activePort();
}

bool LocalProxyUiController::isPortUserDefined() const
{
    return m_localProxyController->isPortUserDefined();
}

bool LocalProxyUiController::setPort(int port)
{
    return m_localProxyController->setPort(port);
}

bool LocalProxyUiController::isPortBusy(int port) const
{
    return m_localProxyController->isPortBusy(port);
}

bool LocalProxyUiController::enable(const QString &ownerId, int port)
{
    return m_localProxyController->enable(ownerId, port);
}

void LocalProxyUiController::disable()
{
    m_localProxyController->disable();
}
