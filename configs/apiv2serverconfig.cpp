/*
 * Converts a gateway server entry between its stored JSON and the struct, and answers the DNS,
 * container and key questions about it. Common members pass through serverEntryFields in both
 * directions, and the remaining ones are handled here. The displayed name is worked out on reading
 * and never written, so a description used as a name does not turn into a stored name.
 */
#include "apiv2serverconfig.h"

#include "configs/apidefs.h"
#include "configs/apiutils.h"
#include "configs/configfields.h"
#include "configs/serverentryfields.h"
#include "core/configkeys.h"

namespace corvane {

namespace {

// A gateway block is read only when its key holds a non-empty object.
QJsonObject block(const QJsonObject &json, QLatin1String key)
{
    return json.value(key).toObject();
}

} // namespace

ApiV2ServerConfig ApiV2ServerConfig::fromJson(const QJsonObject &json)
{
    ApiV2ServerConfig entry;
    entry.storedName = configFields::text(json, configKey::name);
    entry.nameOverriddenByUser = configFields::flag(json, configKey::nameOverriddenByUser, false);
    serverEntryFields::readCommon(entry, json);
    const QJsonValue version = json.value(configKey::configVersion);
    // A missing, non-numeric or fractional version falls back to the gateway version, so 2.5 is
    // treated like no version at all.
    entry.configVersion = version.isDouble()
            ? version.toInt(serverEntryFields::gatewayConfigVersion)
            : serverEntryFields::gatewayConfigVersion;
    entry.sendPayload = json.value(configKey::sendPayload).toArray();
    entry.crc = configFields::int32(json, configKey::crc);

    const QJsonObject apiConfig = block(json, apiDefs::key::apiConfig);
    if (!apiConfig.isEmpty())
        entry.apiConfig = ApiConfig::fromJson(apiConfig);
    const QJsonObject authData = block(json, apiDefs::key::authData);
    if (!authData.isEmpty())
        entry.authData = AuthData::fromJson(authData);

    // Must follow readCommon(), the only step above that can fill description. Later changes to
    // storedName do not update name.
    entry.name = entry.storedName.isEmpty() ? entry.description : entry.storedName;
    return entry;
}

QJsonObject ApiV2ServerConfig::toJson() const
{
    QJsonObject json;
    serverEntryFields::writeCommon(*this, json);
    configFields::putText(json, configKey::name, storedName);
    // Left out when false, which is also what fromJson() assumes for a missing flag.
    if (nameOverriddenByUser)
        json.insert(configKey::nameOverriddenByUser, true);
    json.insert(configKey::configVersion, configVersion);
    if (!sendPayload.isEmpty())
        json.insert(configKey::sendPayload, sendPayload);
    // Zero and negative values are left out and read back as 0.
    if (crc > 0)
        json.insert(configKey::crc, crc);
    const QJsonObject apiConfigJson = apiConfig.toJson();
    if (!apiConfigJson.isEmpty())
        json.insert(apiDefs::key::apiConfig, apiConfigJson);
    const QJsonObject authDataJson = authData.toJson();
    if (!authDataJson.isEmpty())
        json.insert(apiDefs::key::authData, authDataJson);
    return json;
}

ContainerConfig ApiV2ServerConfig::containerConfig(DockerContainer container) const
{
    return serverEntryFields::containerConfig(containers, container);
}

QPair<QString, QString> ApiV2ServerConfig::getDnsPair(const QString &primary,
                                                      const QString &secondary) const
{
    return { serverEntryFields::dnsOrFallback(dns1, primary),
             serverEntryFields::dnsOrFallback(dns2, secondary) };
}

QString ApiV2ServerConfig::vpnKey() const
{
    if (!apiConfig.vpnKey.isEmpty())
        return apiConfig.vpnKey;
    // The key builder works on stored JSON, so the entry is written out first and the key reflects
    // the members' current values.
    return apiUtils::getPremiumV2VpnKey(toJson());
}

} // namespace corvane
