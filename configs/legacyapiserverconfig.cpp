/*
 * Fills a server entry from its stored JSON and answers container lookups by passing the entry's
 * containers to the lookup in serverEntryFields.
 */
#include "legacyapiserverconfig.h"

#include "configs/apidefs.h"
#include "configs/configfields.h"
#include "configs/serverentryfields.h"
#include "core/configkeys.h"

namespace corvane {

LegacyApiServerConfig LegacyApiServerConfig::fromJson(const QJsonObject &json)
{
    LegacyApiServerConfig entry;
    entry.description = configFields::text(json, configKey::description);
    entry.hostName = configFields::text(json, configKey::hostName);
    entry.crc = configFields::int32(json, configKey::crc);
    // Only a JSON number is accepted as the version; a missing key or a text gives the legacy
    // gateway version. toInt falls back likewise for a number with a fraction, so 1.5 is not
    // rounded.
    const QJsonValue version = json.value(configKey::configVersion);
    entry.configVersion = version.isDouble()
            ? version.toInt(serverEntryFields::legacyGatewayConfigVersion)
            : serverEntryFields::legacyGatewayConfigVersion;
    entry.apiEndpoint = configFields::text(json, apiDefs::key::apiEndpoint);
    entry.name = entry.storedName.isEmpty() ? entry.description : entry.storedName;
    return entry;
}

ContainerConfig LegacyApiServerConfig::containerConfig(DockerContainer container) const
{
    return serverEntryFields::containerConfig(containers, container);
}

} // namespace corvane
