#include "app/ui/subscriptionuicontroller.h"

SubscriptionUiController::SubscriptionUiController(
        ServersController *serversController, ApiServicesModel *apiServicesModel,
        ServicesCatalogController *servicesCatalogController,
        SubscriptionController *subscriptionController,
        StorePurchaseController *storePurchaseController,
        ApiSubscriptionPlansModel *apiSubscriptionPlansModel, ApiBenefitsModel *apiBenefitsModel,
        ApiAccountInfoModel *apiAccountInfoModel, ApiCountryModel *apiCountryModel,
        ApiDevicesModel *apiDevicesModel, SettingsController *settingsController,
        ConnectionController *connectionController, QObject *parent)
    : QObject(parent), m_serversController(serversController), m_apiServicesModel(apiServicesModel),
      m_servicesCatalogController(servicesCatalogController),
      m_subscriptionController(subscriptionController),
      m_storePurchaseController(storePurchaseController),
      m_apiSubscriptionPlansModel(apiSubscriptionPlansModel), m_apiBenefitsModel(apiBenefitsModel),
      m_apiAccountInfoModel(apiAccountInfoModel), m_apiCountryModel(apiCountryModel),
      m_apiDevicesModel(apiDevicesModel), m_settingsController(settingsController),
      m_connectionController(connectionController)
{
}
