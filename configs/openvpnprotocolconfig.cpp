/*
 * Converts the OpenVPN records to and from their stored JSON. The server's fields sit at the top
 * level of the object; the client's profile is placed in it by putClientPart and taken out by
 * clientPart. Each toJson has a fromJson that reads the same keys, and the two must change
 * together, since a field handled by one alone is lost between saving and loading.
 */
#include "openvpnprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"

namespace corvane {

using namespace configFields;

QJsonObject OpenVpnServerConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, configKey::transportProto, transportProto);
    putText(json, configKey::subnetAddress, subnetAddress);
    putText(json, configKey::subnetMask, subnetMask);
    putText(json, configKey::subnetCidr, subnetCidr);
    putText(json, configKey::cipher, cipher);
    putText(json, configKey::hash, hash);
    // An absent flag stands for the fallback that fromJson passes: false here and for the import
    // flag, true for tlsAuth. Changing a fallback on one side alone would flip the setting in
    // records already stored.
    if (ncpDisable)
        json.insert(configKey::ncpDisable, true);
    if (!tlsAuth)
        json.insert(configKey::tlsAuth, false);
    putText(json, configKey::additionalClientConfig, additionalClientConfig);
    putText(json, configKey::additionalServerConfig, additionalServerConfig);
    if (isThirdPartyConfig)
        json.insert(configKey::isThirdPartyConfig, true);
    return json;
}

OpenVpnServerConfig OpenVpnServerConfig::fromJson(const QJsonObject &json)
{
    OpenVpnServerConfig config;
    config.port = text(json, configKey::port);
    config.transportProto = text(json, configKey::transportProto);
    config.subnetAddress = text(json, configKey::subnetAddress);
    config.subnetMask = text(json, configKey::subnetMask);
    config.subnetCidr = text(json, configKey::subnetCidr);
    config.cipher = text(json, configKey::cipher);
    config.hash = text(json, configKey::hash);
    config.ncpDisable = flag(json, configKey::ncpDisable, false);
    // The fallback has to be true because toJson leaves the key out while the option is on; with
    // false, a default record would come back with it off.
    config.tlsAuth = flag(json, configKey::tlsAuth, true);
    config.additionalClientConfig = text(json, configKey::additionalClientConfig);
    config.additionalServerConfig = text(json, configKey::additionalServerConfig);
    config.isThirdPartyConfig = flag(json, configKey::isThirdPartyConfig, false);
    return config;
}

// Text is compared as it stands, with no defaults filled in: an empty port and "1194" count as
// different. A new server setting has to be added here too, or a change to it goes unnoticed.
bool OpenVpnServerConfig::hasEqualServerSettings(const OpenVpnServerConfig &other) const
{
    return subnetAddress == other.subnetAddress && port == other.port &&
            transportProto == other.transportProto && cipher == other.cipher &&
            hash == other.hash && ncpDisable == other.ncpDisable && tlsAuth == other.tlsAuth &&
            additionalServerConfig == other.additionalServerConfig;
}

QJsonObject OpenVpnClientConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::config, config);
    putText(json, configKey::clientId, clientId);
    // Written even when false, unlike the server's flags.
    json.insert(configKey::blockOutsideDns, blockOutsideDns);
    return json;
}

OpenVpnClientConfig OpenVpnClientConfig::fromJson(const QJsonObject &json)
{
    OpenVpnClientConfig client;
    client.config = text(json, configKey::config);
    client.clientId = text(json, configKey::clientId);
    client.blockOutsideDns = flag(json, configKey::blockOutsideDns, false);
    return client;
}

QJsonObject OpenVpnProtocolConfig::toJson() const
{
    QJsonObject json = serverConfig.toJson();
    if (clientConfig)
        putClientPart(json, clientConfig->toJson());
    return json;
}

OpenVpnProtocolConfig OpenVpnProtocolConfig::fromJson(const QJsonObject &json)
{
    OpenVpnProtocolConfig config;
    config.serverConfig = OpenVpnServerConfig::fromJson(json);
    // Without a client part the optional stays unset, which keeps a missing profile distinct from
    // one with empty fields.
    if (const std::optional<QJsonObject> client = clientPart(json))
        config.clientConfig = OpenVpnClientConfig::fromJson(*client);
    return config;
}

} // namespace corvane
