#include "app/ui/exportuicontroller.h"

ExportUiController::ExportUiController(ExportController *exportController, QObject *parent)
    : QObject(parent), m_exportController(exportController)
{
}
