#include "app/ui/serversuicontroller.h"

ServersUiController::ServersUiController(ServersController *serversController,
                                         SettingsController *settingsController,
                                         ServersModel *serversModel,
                                         ContainersModel *containersModel,
                                         ContainersModel *defaultServerContainersModel,
                                         QObject *parent)
    : QObject(parent), m_serversController(serversController),
      m_settingsController(settingsController), m_serversModel(serversModel),
      m_containersModel(containersModel),
      m_defaultServerContainersModel(defaultServerContainersModel)
{
}
