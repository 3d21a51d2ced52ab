/*
 * Brings the hosted-service catalogue from the gateway controller into the services model and
 * answers the pages' questions about the selected service. fillAvailableServices is what loads the
 * model and makes a first selection, so it belongs before the getters. These keep no copy: each
 * answer follows what the model has selected at that moment.
 */
#include "app/ui/servicescataloguicontroller.h"

#include "gateway/servicescatalogcontroller.h"
#include "models/apiservicesmodel.h"

ServicesCatalogUiController::ServicesCatalogUiController(
        ServicesCatalogController *servicesCatalogController, ApiServicesModel *apiServicesModel,
        QObject *parent)
    : QObject(parent), m_servicesCatalogController(servicesCatalogController),
      m_apiServicesModel(apiServicesModel)
{
}

bool ServicesCatalogUiController::fillAvailableServices()
{
    QJsonObject reply;
    const corvane::ErrorCode code = m_servicesCatalogController->fillAvailableServices(reply);
    // An error leaves the model untouched, so the rows and the selection of an earlier successful
    // call stay in place.
    if (code != corvane::ErrorCode::NoError) {
        emit errorOccurred(code);
        return false;
    }
    m_apiServicesModel->updateModel(reply);
    // Row 0 can be selected only when there is one. A reply that yields no rows still counts as
    // success: true is returned and no selection is made here.
    if (m_apiServicesModel->rowCount() > 0)
        m_apiServicesModel->setServiceIndex(0);
    return true;
}

QJsonObject ServicesCatalogUiController::getSelectedServiceInfo() const
{
    return m_apiServicesModel->getSelectedServiceInfo();
}

QString ServicesCatalogUiController::getSelectedServiceType() const
{
    return m_apiServicesModel->getSelectedServiceType();
}

QString ServicesCatalogUiController::getSelectedServiceProtocol() const
{
    return m_apiServicesModel->getSelectedServiceProtocol();
}

QString ServicesCatalogUiController::getSelectedServiceName() const
{
    return m_apiServicesModel->getSelectedServiceName();
}

QJsonArray ServicesCatalogUiController::getSelectedServiceCountries() const
{
    return m_apiServicesModel->getSelectedServiceCountries();
}

QString ServicesCatalogUiController::getCountryCode() const
{
    return m_apiServicesModel->getCountryCode();
}

QString ServicesCatalogUiController::getStoreEndpoint() const
{
    return m_apiServicesModel->getStoreEndpoint();
}

QVariant ServicesCatalogUiController::getSelectedServiceData(const QString &roleString) const
{
    return m_apiServicesModel->getSelectedServiceData(roleString);
}
