#include "app/ui/alloweddnsuicontroller.h"

AllowedDnsUiController::AllowedDnsUiController(AllowedDnsController *allowedDnsController,
                                               AllowedDnsModel *allowedDnsModel, QObject *parent)
    : QObject(parent), m_allowedDnsController(allowedDnsController),
      m_allowedDnsModel(allowedDnsModel)
{
}
