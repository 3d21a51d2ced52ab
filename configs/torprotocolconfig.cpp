/*
 * Converts the onion host name to and from a one-key object; TorProtocolConfig forwards both calls
 * here and adds no nesting of its own.
 */
#include "torprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"

namespace corvane {

QJsonObject TorServerConfig::toJson() const
{
    QJsonObject json;
    configFields::putText(json, configKey::site, site);
    return json;
}

TorServerConfig TorServerConfig::fromJson(const QJsonObject &json)
{
    TorServerConfig config;
    config.site = configFields::text(json, configKey::site);
    return config;
}

} // namespace corvane
