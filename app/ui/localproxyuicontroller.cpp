#include "app/ui/localproxyuicontroller.h"

LocalProxyUiController::LocalProxyUiController(LocalProxyController *localProxyController,
                                               QObject *parent)
    : QObject(parent), m_localProxyController(localProxyController)
{
}
