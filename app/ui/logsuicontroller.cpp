#include "app/ui/logsuicontroller.h"

LogsUiController::LogsUiController(SettingsController *settingsController, QObject *parent)
    : QObject(parent), m_settingsController(settingsController)
{
}

void LogsUiController::refreshSizes()
{
    emit sizesChanged();
}
