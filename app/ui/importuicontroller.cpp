#include "app/ui/importuicontroller.h"

ImportUiController::ImportUiController(ImportController *importController, QObject *parent)
    : QObject(parent), m_importController(importController)
{
}
