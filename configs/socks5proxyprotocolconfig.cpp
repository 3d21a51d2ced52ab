/*
 * Writes and reads a SOCKS5 proxy's port and login under the same three keys as the SFTP settings,
 * so the object itself does not tell which kind it is and the caller must know.
 */
#include "socks5proxyprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"

namespace corvane {

using namespace configFields;

QJsonObject Socks5ProxyProtocolConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, configKey::userName, userName);
    putText(json, configKey::password, password);
    return json;
}

Socks5ProxyProtocolConfig Socks5ProxyProtocolConfig::fromJson(const QJsonObject &json)
{
    Socks5ProxyProtocolConfig config;
    config.port = text(json, configKey::port);
    config.userName = text(json, configKey::userName);
    config.password = text(json, configKey::password);
    return config;
}

} // namespace corvane
