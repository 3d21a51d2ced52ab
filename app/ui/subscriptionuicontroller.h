#pragma once

#include <QObject>

class ApiAccountInfoModel;
class ApiBenefitsModel;
class ApiCountryModel;
class ApiDevicesModel;
class ApiServicesModel;
class ApiSubscriptionPlansModel;
class ConnectionController;
class ServersController;
class ServicesCatalogController;
class SettingsController;
class StorePurchaseController;
class SubscriptionController;

// The QML adaptor of the hosted-service subscription, published by the composition root. It
// holds the objects it works on; none of them is owned.
class SubscriptionUiController : public QObject
{
    Q_OBJECT

public:
    SubscriptionUiController(ServersController *serversController,
                             ApiServicesModel *apiServicesModel,
                             ServicesCatalogController *servicesCatalogController,
                             SubscriptionController *subscriptionController,
                             StorePurchaseController *storePurchaseController,
                             ApiSubscriptionPlansModel *apiSubscriptionPlansModel,
                             ApiBenefitsModel *apiBenefitsModel,
                             ApiAccountInfoModel *apiAccountInfoModel,
                             ApiCountryModel *apiCountryModel, ApiDevicesModel *apiDevicesModel,
                             SettingsController *settingsController,
                             ConnectionController *connectionController, QObject *parent = nullptr);

private:
    ServersController *m_serversController;
    ApiServicesModel *m_apiServicesModel;
    ServicesCatalogController *m_servicesCatalogController;
    SubscriptionController *m_subscriptionController;
    StorePurchaseController *m_storePurchaseController;
    ApiSubscriptionPlansModel *m_apiSubscriptionPlansModel;
    ApiBenefitsModel *m_apiBenefitsModel;
    ApiAccountInfoModel *m_apiAccountInfoModel;
    ApiCountryModel *m_apiCountryModel;
    ApiDevicesModel *m_apiDevicesModel;
    SettingsController *m_settingsController;
    ConnectionController *m_connectionController;
};
