/*
 * Changes and searches Xray JSON held in Qt's value types. Missing keys and values of another type
 * read as empty arrays, objects or strings, so malformed input ends in false or nullopt, not in an
 * error.
 */
#include "xrayconfigutils.h"

#include "configkeys.h"
#include "containerutils.h"
#include "protocolutils.h"

#include <QJsonArray>

namespace corvane::xrayConfigUtils {

namespace {
// A key of Xray's own document format, not of our stored configuration.
const QLatin1String inboundsKey("inbounds");
} // namespace

bool setInboundPort(QJsonObject &config, int port)
{
    const QJsonValue inboundsValue = config.value(inboundsKey);
    if (!inboundsValue.isArray())
        return false;
    QJsonArray inbounds = inboundsValue.toArray();
    if (inbounds.isEmpty() || !inbounds.at(0).isObject())
        return false;

    // Qt's JSON containers are values, so first and inbounds are copies. Each must go back into
    // its parent, innermost first, or the new port never reaches config.
    QJsonObject first = inbounds.at(0).toObject();
    first.insert(configKey::port, port);
    inbounds.replace(0, first);
    config.insert(inboundsKey, inbounds);
    return true;
}

std::optional<QString> extractLastConfig(const QJsonObject &serverConfig)
{
    const QString xrayName = ContainerUtils::containerToString(ContainerEnumNS::Xray);
    const QJsonArray containers = serverConfig.value(configKey::containers).toArray();
    for (const QJsonValue &value : containers) {
        const QJsonObject container = value.toObject();
        if (container.value(configKey::container).toString() != xrayName)
            continue;
        const QString lastConfig = container.value(ProtocolUtils::protoToString(Proto::Xray))
                                           .toObject()
                                           .value(configKey::lastConfig)
                                           .toString();
        // An Xray container without stored text does not end the search, since a later one may
        // still have it.
        if (!lastConfig.isEmpty())
            return lastConfig;
    }
    return std::nullopt;
}

} // namespace corvane::xrayConfigUtils
