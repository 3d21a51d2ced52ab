/*
 * Converts the IKEv2 server and client records to and from JSON. The combined record writes the
 * server's fields at the top level and adds the client part to the same object, and reading takes
 * both from it again. Each record has its own hostName.
 */
#include "ikev2protocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"

namespace corvane {

using namespace configFields;

QJsonObject Ikev2ServerConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::hostName, hostName);
    // The key appears only for a true flag; reading treats its absence as false.
    if (isThirdPartyConfig)
        json.insert(configKey::isThirdPartyConfig, true);
    return json;
}

Ikev2ServerConfig Ikev2ServerConfig::fromJson(const QJsonObject &json)
{
    Ikev2ServerConfig config;
    config.hostName = text(json, configKey::hostName);
    config.isThirdPartyConfig = flag(json, configKey::isThirdPartyConfig, false);
    return config;
}

QJsonObject Ikev2ClientConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::config, config);
    putText(json, configKey::hostName, hostName);
    putText(json, configKey::userName, userName);
    putText(json, configKey::cert, cert);
    putText(json, configKey::password, password);
    putText(json, configKey::clientId, clientId);
    return json;
}

Ikev2ClientConfig Ikev2ClientConfig::fromJson(const QJsonObject &json)
{
    Ikev2ClientConfig client;
    client.config = text(json, configKey::config);
    client.hostName = text(json, configKey::hostName);
    client.userName = text(json, configKey::userName);
    client.cert = text(json, configKey::cert);
    client.password = text(json, configKey::password);
    client.clientId = text(json, configKey::clientId);
    return client;
}

QJsonObject Ikev2ProtocolConfig::toJson() const
{
    QJsonObject json = serverConfig.toJson();
    // With no client, only the server's fields are written, so reading the object back gives no
    // client either.
    if (clientConfig)
        putClientPart(json, clientConfig->toJson());
    return json;
}

Ikev2ProtocolConfig Ikev2ProtocolConfig::fromJson(const QJsonObject &json)
{
    Ikev2ProtocolConfig config;
    config.serverConfig = Ikev2ServerConfig::fromJson(json);
    // Left without a value when clientPart finds nothing, which keeps a missing profile distinct
    // from one with empty fields.
    if (const std::optional<QJsonObject> client = clientPart(json))
        config.clientConfig = Ikev2ClientConfig::fromJson(*client);
    return config;
}

} // namespace corvane
