/*
 * Reads and writes the gateway credential as a JSON object with a single text member, where a
 * non-string reads as empty.
 */
#include "authdata.h"

#include "configs/apidefs.h"
#include "configs/configfields.h"

namespace corvane {

QJsonObject AuthData::toJson() const
{
    QJsonObject json;
    configFields::putText(json, apiDefs::key::apiKey, apiKey);
    return json;
}

AuthData AuthData::fromJson(const QJsonObject &json)
{
    return AuthData{ configFields::text(json, apiDefs::key::apiKey) };
}

} // namespace corvane
