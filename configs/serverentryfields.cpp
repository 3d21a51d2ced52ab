/*
 * Holds the rules shared by the server entry kinds: how the container array becomes a map and
 * back, and which DNS address applies. The readCommon and writeCommon templates are built on these
 * helpers, so a change here alters the stored form of each kind that uses them. On reading,
 * DockerContainer::None stands for a container name that is missing or unknown.
 */
#include "serverentryfields.h"

#include "configs/configfields.h"
#include "core/containerutils.h"

#include "core/dnsserveraddress.h"

namespace corvane::serverEntryFields {

ContainerMap containersFromJson(const QJsonObject &entry)
{
    ContainerMap containers;
    const QJsonArray array = entry.value(configKey::containers).toArray();
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        const DockerContainer container = containerFromText(object, configKey::container);
        // Unknown names all map to None, so of two such elements only the later one survives.
        containers.insert(container, ContainerConfig::fromJson(object));
    }
    return containers;
}

QJsonArray containersToJson(const ContainerMap &containers)
{
    QJsonArray array;
    // Walks the values only: the map key is dropped, so config.toJson() must supply the
    // "container" text for a later read to find the key again.
    for (const ContainerConfig &config : containers)
        array.append(config.toJson());
    return array;
}

ContainerConfig containerConfig(const ContainerMap &containers, DockerContainer container)
{
    return containers.value(container, ContainerConfig());
}

std::optional<QString> dnsAddress(const QString &stored)
{
    return DnsServerAddress::canonical(stored);
}

QString dnsOrFallback(const QString &stored, const QString &fallback)
{
    // The fallback is returned as given, without the address check.
    return dnsAddress(stored).value_or(fallback);
}

QString text(const QJsonObject &json, QLatin1String key)
{
    return configFields::text(json, key);
}

void putText(QJsonObject &json, QLatin1String key, const QString &value)
{
    configFields::putText(json, key, value);
}

DockerContainer containerFromText(const QJsonObject &json, QLatin1String key)
{
    return ContainerUtils::containerFromString(text(json, key));
}

void putContainer(QJsonObject &json, QLatin1String key, DockerContainer container)
{
    // A missing key already reads back as None.
    if (container != DockerContainer::None)
        json.insert(key, ContainerUtils::containerToString(container));
}

} // namespace corvane::serverEntryFields
