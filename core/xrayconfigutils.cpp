#include "xrayconfigutils.h"

#include "configkeys.h"
#include "containerutils.h"

#include <QJsonArray>

namespace corvane::xrayConfigUtils {

namespace {
const QLatin1String inboundsKey("inbounds");
const QLatin1String portKey("port");
const QLatin1String containersKey("containers");
const QLatin1String containerKey("container");
const QLatin1String xrayKey("xray");
} // namespace

bool setInboundPort(QJsonObject &config, int port)
{
    const QJsonValue inboundsValue = config.value(inboundsKey);
    if (!inboundsValue.isArray())
        return false;
    QJsonArray inbounds = inboundsValue.toArray();
    if (inbounds.isEmpty() || !inbounds.at(0).isObject())
        return false;

    QJsonObject first = inbounds.at(0).toObject();
    first.insert(portKey, port);
    inbounds.replace(0, first);
    config.insert(inboundsKey, inbounds);
    return true;
}

std::optional<QString> extractLastConfig(const QJsonObject &serverConfig)
{
    const QString xrayName = ContainerUtils::containerToString(ContainerEnumNS::Xray);
    const QJsonArray containers = serverConfig.value(containersKey).toArray();
    for (const QJsonValue &value : containers) {
        const QJsonObject container = value.toObject();
        if (container.value(containerKey).toString() != xrayName)
            continue;
        const QString lastConfig
                = container.value(xrayKey).toObject().value(configKey::lastConfig).toString();
        if (!lastConfig.isEmpty())
            return lastConfig;
    }
    return std::nullopt;
}

} // namespace corvane::xrayConfigUtils
