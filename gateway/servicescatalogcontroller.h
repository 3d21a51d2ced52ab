#pragma once

#include "core/errorcode.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class SecureAppSettingsRepository;

// The hosted service's catalogue of offered services, fetched from the API
// gateway and handed on whole to the catalogue models. Made once and kept for
// the life of the process; each call makes its own gateway request.
class ServicesCatalogController
{
public:
    // The repository is not owned.
    explicit ServicesCatalogController(SecureAppSettingsRepository *appSettingsRepository);

    // Blocks in the gateway's nested loop. NoError and the reply object in
    // servicesResponse; on any error servicesResponse is left as it was.
    corvane::ErrorCode fillAvailableServices(QJsonObject &servicesResponse);

private:
    corvane::ErrorCode executeRequest(const QString &endpoint, const QJsonObject &body,
                                      QByteArray &responseBody);

    SecureAppSettingsRepository *m_appSettingsRepository = nullptr;
};
