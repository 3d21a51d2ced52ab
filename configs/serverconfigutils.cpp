/*
 * Classifies stored server entries by the JSON they hold. configTypeFromJson reads
 * "config_version" through getConfigSource, tries the gateway rules that fit that version, then
 * looks for an imported container, and last separates admin from user entries by SSH credentials.
 * The first match wins, so moving a rule changes the type of entries that satisfy several. The two
 * subscription tests work on the resulting type and not on the entry.
 */
#include "serverconfigutils.h"

#include "configs/apidefs.h"
#include "configs/configfields.h"
#include "configs/selfhostedadminserverconfig.h"
#include "configs/serverentryfields.h"
#include "core/configkeys.h"

#include <QJsonArray>

namespace serverConfigUtils {

namespace {

using corvane::serverEntryFields::formatVersion;
// Values of "config_version", not of "format_version", which has its own constant that is also 1.
constexpr int legacyGatewayVersion = corvane::serverEntryFields::legacyGatewayConfigVersion;
constexpr int currentGatewayVersion = corvane::serverEntryFields::gatewayConfigVersion;

// Whether an imported native container marks the entry: the first protocol
// object (every key but "container") holding "isThirdPartyConfig" as the JSON
// boolean true. The text "true" does not count.
bool hasThirdPartyContainer(const QJsonObject &entry)
{
    const QJsonArray containers = entry.value(corvane::configKey::containers).toArray();
    for (const QJsonValue &element : containers) {
        const QJsonObject container = element.toObject();
        for (auto it = container.constBegin(); it != container.constEnd(); ++it) {
            if (it.key() == corvane::configKey::container)
                continue;
            // A protocol value that is not an object turns into an empty one here, so its flag is
            // undefined and fails isBool().
            const QJsonValue flag =
                    it.value().toObject().value(corvane::configKey::isThirdPartyConfig);
            if (flag.isBool() && flag.toBool())
                return true;
        }
    }
    return false;
}

} // namespace

int configFormatVersion(const QJsonObject &entry)
{
    return corvane::configFields::int32(entry, corvane::configKey::formatVersion);
}

bool isConfigFormatVersionSupported(const QJsonObject &entry)
{
    return configFormatVersion(entry) <= formatVersion;
}

bool isServerFromApi(const QJsonObject &entry)
{
    // Only the version counts here, so an entry with an unknown service type is still from the API
    // although configTypeFromJson may call it self-hosted.
    const int version = getConfigSource(entry);
    return version == legacyGatewayVersion || version == currentGatewayVersion;
}

int getConfigSource(const QJsonObject &entry)
{
    return corvane::configFields::int32(entry, corvane::configKey::configVersion);
}

ConfigType configTypeFromJson(const QJsonObject &entry)
{
    const int version = getConfigSource(entry);

    if (version == legacyGatewayVersion) {
        const QString endpoint = corvane::configFields::text(entry, apiDefs::key::apiEndpoint);
        if (endpoint.contains(apiDefs::legacyEndpoint::premiumAddress))
            return LegacyApiPremium;
        if (endpoint.contains(apiDefs::legacyEndpoint::freeAddress))
            return LegacyApiFree;
    }

    // Version 1 gets here too when its endpoint matches neither address, so an old-format entry
    // can still become ApiV2Premium. An unknown service type falls through to the rules below.
    if (version == legacyGatewayVersion || version == currentGatewayVersion) {
        const QString serviceType = corvane::configFields::text(
                entry.value(apiDefs::key::apiConfig).toObject(), apiDefs::key::serviceType);
        if (serviceType == apiDefs::serviceType::corvanePremium)
            return ApiV2Premium;
        if (serviceType == apiDefs::serviceType::corvaneFree)
            return ApiV2Free;
        if (serviceType == apiDefs::serviceType::externalPremium)
            return ApiV2ExternalPremium;
    }

    if (hasThirdPartyContainer(entry))
        return Native;

    // The same answer as reading the whole entry as an admin entry and asking
    // hasCredentials(), without reading every container of it.
    return corvane::SelfHostedAdminServerConfig::storedEntryHasCredentials(entry) ? SelfHostedAdmin
                                                                                  : SelfHostedUser;
}

bool isLegacyApiSubscription(ConfigType type)
{
    // The values of the two families interleave (0 and 2 here, 1, 3 and 5 below), so a range check
    // would mix them.
    return type == LegacyApiFree || type == LegacyApiPremium;
}

bool isApiV2Subscription(ConfigType type)
{
    return type == ApiV2Free || type == ApiV2Premium || type == ApiV2ExternalPremium;
}

} // namespace serverConfigUtils
