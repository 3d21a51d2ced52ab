#pragma once

#include "core/errorcode.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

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

    // Fetches the catalogue into the model and selects its first service;
    // false (after errorOccurred) when the gateway gave none. Blocks in the
    // gateway's nested loop, which takes no user input.
    Q_INVOKABLE bool fillAvailableServices();

    Q_INVOKABLE QJsonObject getSelectedServiceInfo() const;
    Q_INVOKABLE QString getSelectedServiceType() const;
    Q_INVOKABLE QString getSelectedServiceProtocol() const;
    Q_INVOKABLE QString getSelectedServiceName() const;
    Q_INVOKABLE QJsonArray getSelectedServiceCountries() const;
    Q_INVOKABLE QString getCountryCode() const;
    Q_INVOKABLE QString getStoreEndpoint() const;
    Q_INVOKABLE QVariant getSelectedServiceData(const QString &roleString) const;

signals:
    void errorOccurred(corvane::ErrorCode errorCode);

private:
    ServicesCatalogController *m_servicesCatalogController;
    ApiServicesModel *m_apiServicesModel;
};
