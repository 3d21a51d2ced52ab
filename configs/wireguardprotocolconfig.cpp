/*
 * Converts the stored WireGuard profile between its structs and JSON, in both directions. The
 * server's fields lie directly in the profile object, and the client's fields form a separate part
 * that exists only when there is a client configuration. Each toJson has a fromJson that reads the
 * same keys, so a field added to one must be added to the other or it is lost on the next save.
 * Values are carried as stored, without checking their form; WireGuardClientValues::parse does
 * that for the client part.
 */
#include "wireguardprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"

namespace corvane {

using namespace configFields;

QJsonObject WireGuardServerConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, configKey::cascadeEndpoint, cascadeEndpoint);
    putText(json, configKey::cascadePort, cascadePort);
    putText(json, configKey::transportProto, transportProto);
    putText(json, configKey::subnetAddress, subnetAddress);
    putText(json, configKey::subnetMask, subnetMask);
    putText(json, configKey::subnetCidr, subnetCidr);
    // Written only when true; reading takes a missing member as false, so leaving it out loses
    // nothing.
    if (isThirdPartyConfig)
        json.insert(configKey::isThirdPartyConfig, true);
    return json;
}

WireGuardServerConfig WireGuardServerConfig::fromJson(const QJsonObject &json)
{
    WireGuardServerConfig config;
    config.port = text(json, configKey::port);
    config.cascadeEndpoint = text(json, configKey::cascadeEndpoint);
    config.cascadePort = text(json, configKey::cascadePort);
    config.transportProto = text(json, configKey::transportProto);
    config.subnetAddress = text(json, configKey::subnetAddress);
    config.subnetMask = text(json, configKey::subnetMask);
    config.subnetCidr = text(json, configKey::subnetCidr);
    config.isThirdPartyConfig = flag(json, configKey::isThirdPartyConfig, false);
    return config;
}

// Compares the stored texts of subnet address and port only. Profiles that differ in mask,
// transport or cascade still count as equal.
bool WireGuardServerConfig::hasEqualServerSettings(const WireGuardServerConfig &other) const
{
    return subnetAddress == other.subnetAddress && port == other.port;
}

QJsonObject WireGuardClientConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::config, config);
    putText(json, configKey::hostName, hostName);
    // Unlike the server's port, this one is a JSON number, the type WireGuardClientValues::parse
    // insists on. Zero or less means not set and is left out.
    if (port > 0)
        json.insert(configKey::port, port);
    putText(json, configKey::cascadeEndpoint, cascadeEndpoint);
    putText(json, configKey::cascadePort, cascadePort);
    putText(json, configKey::clientIp, clientIp);
    putText(json, configKey::clientPrivKey, clientPrivKey);
    putText(json, configKey::clientPubKey, clientPubKey);
    putText(json, configKey::serverPubKey, serverPubKey);
    putText(json, configKey::pskKey, pskKey);
    putText(json, configKey::clientId, clientId);
    // An empty list is left out, and the typed parse reads a missing member as no ranges.
    if (!allowedIps.isEmpty())
        json.insert(configKey::allowedIps, textArray(allowedIps));
    putText(json, configKey::persistentKeepAlive, persistentKeepAlive);
    putText(json, configKey::mtu, mtu);

    // Only the CWG keys: an entry under any other key would overwrite one of
    // the profile's own members ("config", "port", ...) in the stored object.
    const QStringList cwgKeys = configKey::cwgProtocolKeys();
    for (auto it = cwgParameters.cbegin(); it != cwgParameters.cend(); ++it) {
        // Empty values are dropped here just as on reading, so a parameter set to empty text
        // disappears on the next save.
        if (!it.value().isEmpty() && cwgKeys.contains(it.key()))
            json.insert(it.key(), it.value());
    }

    if (isObfuscationEnabled)
        json.insert(configKey::isObfuscationEnabled, true);
    return json;
}

WireGuardClientConfig WireGuardClientConfig::fromJson(const QJsonObject &json)
{
    WireGuardClientConfig client;
    client.config = text(json, configKey::config);
    client.hostName = text(json, configKey::hostName);
    client.cascadeEndpoint = text(json, configKey::cascadeEndpoint);
    client.cascadePort = text(json, configKey::cascadePort);
    client.clientIp = text(json, configKey::clientIp);
    client.clientPrivKey = text(json, configKey::clientPrivKey);
    client.clientPubKey = text(json, configKey::clientPubKey);
    client.serverPubKey = text(json, configKey::serverPubKey);
    client.pskKey = text(json, configKey::pskKey);
    client.clientId = text(json, configKey::clientId);
    client.port = int32(json, configKey::port);
    client.allowedIps = textList(json, configKey::allowedIps);
    client.persistentKeepAlive = text(json, configKey::persistentKeepAlive);
    client.mtu = text(json, configKey::mtu);
    // Asks for the known keys only, so other members of the object never become CWG parameters. A
    // value that is not a string is treated like an absent one.
    for (const QString &key : configKey::cwgProtocolKeys()) {
        const QString value = json.value(key).isString() ? json.value(key).toString() : QString();
        if (!value.isEmpty())
            client.cwgParameters.insert(key, value);
    }
    client.isObfuscationEnabled = flag(json, configKey::isObfuscationEnabled, false);
    return client;
}

// Keeps the two cascade fields and the configuration text in step; setting the fields alone would
// leave the text as it was. The new text is derived from the current one, so a second call starts
// from the result of the first.
void WireGuardClientConfig::setCascade(const QString &endpoint, const QString &port)
{
    cascadeEndpoint = endpoint;
    cascadePort = port;
    // The parameter hides the member of the same name: this->port is the client's own port number,
    // and plain port is the cascade's port as text.
    config = cascadeConfig(config, hostName, this->port, endpoint, port);
}

// The server's fields form the outer object, and the client part is added to it afterwards.
// Without a client configuration no client part is written, so reading back also gives none.
QJsonObject WireGuardProtocolConfig::toJson() const
{
    QJsonObject json = serverConfig.toJson();
    if (clientConfig)
        putClientPart(json, clientConfig->toJson());
    return json;
}

WireGuardProtocolConfig WireGuardProtocolConfig::fromJson(const QJsonObject &json)
{
    WireGuardProtocolConfig config;
    config.serverConfig = WireGuardServerConfig::fromJson(json);
    // clientConfig stays unset when the object has no client part, which keeps "no client" apart
    // from a client whose fields are all empty.
    if (const std::optional<QJsonObject> client = clientPart(json))
        config.clientConfig = WireGuardClientConfig::fromJson(*client);
    return config;
}

} // namespace corvane
