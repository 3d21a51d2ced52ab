/*
 * Fetches the service catalogue with one blocking request that carries just the common fields of
 * the payload builder. fillAvailableServices() builds the body, sends it through executeRequest()
 * and checks the reply before handing it to the caller.
 */
#include "gateway/servicescatalogcontroller.h"

#include "gateway/gatewaycontroller.h"
#include "gateway/gatewaypayloadbuilder.h"
#include "settings/secureappsettingsrepository.h"

#include <QJsonDocument>

namespace {
constexpr int catalogRequestTimeoutMsecs = 6000;
} // namespace

ServicesCatalogController::ServicesCatalogController(
        SecureAppSettingsRepository *appSettingsRepository)
    : m_appSettingsRepository(appSettingsRepository)
{
}

corvane::ErrorCode ServicesCatalogController::executeRequest(const QString &endpoint,
                                                             const QJsonObject &body,
                                                             QByteArray &responseBody)
{
    // The false marks an ordinary request, not a test purchase, so the settings select the
    // environment.
    return GatewayController::postWithSettings(m_appSettingsRepository, false,
                                               catalogRequestTimeoutMsecs, endpoint, body,
                                               responseBody);
}

corvane::ErrorCode ServicesCatalogController::fillAvailableServices(QJsonObject &servicesResponse)
{
    const QJsonObject body = GatewayPayloadBuilder(m_appSettingsRepository).build();

    // A local buffer, because post() fills it on errors too; servicesResponse is assigned only
    // after both checks have passed.
    QByteArray reply;
    const corvane::ErrorCode code = executeRequest(QStringLiteral("%1v1/services"), body, reply);
    if (code != corvane::ErrorCode::NoError)
        return code;

    // A plain search of the text, not a key lookup: the catalogue models read
    // the members themselves.
    if (!reply.contains("services"))
        return corvane::ErrorCode::ApiServicesMissingError;

    servicesResponse = QJsonDocument::fromJson(reply).object();
    return corvane::ErrorCode::NoError;
}
