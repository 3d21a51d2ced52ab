#pragma once

#include <QObject>

class ApiServicesModel;
class ServicesCatalogController;

// The QML adaptor of the hosted-service catalogue, published by the composition root. It
// holds the objects it works on; none of them is owned.
class ServicesCatalogUiController : public QObject
{
    Q_OBJECT

public:
    ServicesCatalogUiController(ServicesCatalogController *servicesCatalogController,
                                ApiServicesModel *apiServicesModel, QObject *parent = nullptr);

private:
    ServicesCatalogController *m_servicesCatalogController;
    ApiServicesModel *m_apiServicesModel;
};
