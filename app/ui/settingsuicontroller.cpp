#include "app/ui/settingsuicontroller.h"

SettingsUiController::SettingsUiController(SettingsController *settingsController,
                                           ServersController *serversController, QObject *parent)
    : QObject(parent), m_settingsController(settingsController),
      m_serversController(serversController)
{
}
