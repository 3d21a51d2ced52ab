/*
 * Collects the JSON body of one gateway request in a single member object. The constructor puts in
 * the common fields, addField() then lays the caller's own over them, and build() returns a copy
 * of what has gathered so far. addField() returns the builder itself, so a request can be written
 * as one chained expression.
 */
#include "gateway/gatewaypayloadbuilder.h"

#include "configs/apidefs.h"
#include "configs/apiutils.h"
#include "gateway/applanguage.h"
#include "settings/appversion.h"
#include "settings/secureappsettingsrepository.h"

#include <QJsonArray>
#include <QSysInfo>
#include <QtGlobal>

GatewayPayloadBuilder::GatewayPayloadBuilder(const SecureAppSettingsRepository *repository)
{
    // Inserted directly and not through addField(), so these fields are present even when a value
    // is empty.
    m_body.insert(apiDefs::key::osVersion, QSysInfo::productType());
    m_body.insert(apiDefs::key::appVersion, QString::fromLatin1(corvane::appVersion));
    m_body.insert(apiDefs::key::cliName, apiDefs::cliNameValue);

    const QString distribution = apiUtils::getDistributionChannel();
    if (!distribution.isEmpty())
        m_body.insert(apiDefs::key::distribution, distribution);

    if (!repository) {
        qWarning().noquote()
                << "SecureAppSettingsRepository is null, skip app language and installation uuid";
        return;
    }
    // Sent as they are, empty or not: the gateway tells a missing field from
    // an unknown value.
    m_body.insert(apiDefs::key::appLanguage, apiUtils::getAppLanguageCode(repository));
    m_body.insert(apiDefs::key::installationUuid, repository->getInstallationUuid(true));
}

GatewayPayloadBuilder &GatewayPayloadBuilder::addField(QLatin1String key, const QJsonValue &value)
{
    // Skipping leaves the body as it was: an empty value does not clear a field set earlier.
    // Undefined must not reach insert(), which would remove the key.
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return *this;
    case QJsonValue::String:
        if (value.toString().isEmpty())
            return *this;
        break;
    case QJsonValue::Array:
        if (value.toArray().isEmpty())
            return *this;
        break;
    case QJsonValue::Object:
        if (value.toObject().isEmpty())
            return *this;
        break;
    // false and 0 are real answers, so they are sent.
    case QJsonValue::Bool:
    case QJsonValue::Double:
        break;
    }
    m_body.insert(key, value);
    return *this;
}
