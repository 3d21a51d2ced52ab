/*
 * Converts the published port and login of an SFTP store to JSON and back, using the same three
 * keys in both directions and keeping the port as text throughout.
 */
#include "sftpprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"

namespace corvane {

using namespace configFields;

QJsonObject SftpProtocolConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, configKey::userName, userName);
    putText(json, configKey::password, password);
    return json;
}

SftpProtocolConfig SftpProtocolConfig::fromJson(const QJsonObject &json)
{
    SftpProtocolConfig config;
    config.port = text(json, configKey::port);
    config.userName = text(json, configKey::userName);
    config.password = text(json, configKey::password);
    return config;
}

} // namespace corvane
