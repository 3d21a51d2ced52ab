#include "app/ui/servicescataloguicontroller.h"

ServicesCatalogUiController::ServicesCatalogUiController(
        ServicesCatalogController *servicesCatalogController, ApiServicesModel *apiServicesModel,
        QObject *parent)
    : QObject(parent), m_servicesCatalogController(servicesCatalogController),
      m_apiServicesModel(apiServicesModel)
{
}
