#include "app/ui/updateuicontroller.h"

UpdateUiController::UpdateUiController(UpdateController *updateController, QObject *parent)
    : QObject(parent), m_updateController(updateController)
{
}
