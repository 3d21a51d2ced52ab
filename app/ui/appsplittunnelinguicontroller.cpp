#include "app/ui/appsplittunnelinguicontroller.h"

AppSplitTunnelingUiController::AppSplitTunnelingUiController(
        AppSplitTunnelingController *appSplitTunnelingController,
        AppSplitTunnelingModel *appSplitTunnelingModel, QObject *parent)
    : QObject(parent), m_appSplitTunnelingController(appSplitTunnelingController),
      m_appSplitTunnelingModel(appSplitTunnelingModel)
{
}
