#pragma once

#include "configs/containerconfig.h"
#include "core/configkeys.h"
#include "core/containerenum.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// The seven members that every kind of server entry begins with (description,
// name, hostName, containers, defaultContainer, dns1, dns2): their reading,
// writing and the container-map and DNS rules they share.
namespace corvane::serverEntryFields {

using ContainerMap = QMap<DockerContainer, ContainerConfig>;

// Every stored entry carries this storage format version; newer ones are
// not read by this build.
inline constexpr int formatVersion = 1;
// "config_version" of gateway-issued entries: the old format, only read, and
// the current one.
inline constexpr int legacyGatewayConfigVersion = 1;
inline constexpr int gatewayConfigVersion = 2;

// Each element of "containers" in array order, stored under the container its
// "container" text names (None for an unknown or missing name); a later
// element replaces an earlier one of the same container.
ContainerMap containersFromJson(const QJsonObject &entry);
// The container objects in ascending container order.
QJsonArray containersToJson(const ContainerMap &containers);

// A copy of the container's configuration, or a default one when absent.
ContainerConfig containerConfig(const ContainerMap &containers, DockerContainer container);

// The stored resolver when it passes the program's one DNS check
// (corvane::DnsServerAddress: an IPv4 or IPv6 address literal), in canonical
// form; else the fallback.
QString dnsOrFallback(const QString &stored, const QString &fallback);
std::optional<QString> dnsAddress(const QString &stored);

// Reads description, hostName, containers, defaultContainer, dns1 and dns2;
// name is left to the kind, which derives it its own way.
template <typename Entry> void readCommon(Entry &entry, const QJsonObject &json);

// Writes "format_version" and the common keys that carry a value.
template <typename Entry> void writeCommon(const Entry &entry, QJsonObject &json);

QString text(const QJsonObject &json, QLatin1String key);
void putText(QJsonObject &json, QLatin1String key, const QString &value);
DockerContainer containerFromText(const QJsonObject &json, QLatin1String key);
void putContainer(QJsonObject &json, QLatin1String key, DockerContainer container);

template <typename Entry> void readCommon(Entry &entry, const QJsonObject &json)
{
    entry.description = text(json, configKey::description);
    entry.hostName = text(json, configKey::hostName);
    entry.containers = containersFromJson(json);
    entry.defaultContainer = containerFromText(json, configKey::defaultContainer);
    entry.dns1 = text(json, configKey::dns1);
    entry.dns2 = text(json, configKey::dns2);
}

template <typename Entry> void writeCommon(const Entry &entry, QJsonObject &json)
{
    json.insert(configKey::formatVersion, formatVersion);
    putText(json, configKey::description, entry.description);
    putText(json, configKey::hostName, entry.hostName);
    if (!entry.containers.isEmpty())
        json.insert(configKey::containers, containersToJson(entry.containers));
    putContainer(json, configKey::defaultContainer, entry.defaultContainer);
    putText(json, configKey::dns1, entry.dns1);
    putText(json, configKey::dns2, entry.dns2);
}

} // namespace corvane::serverEntryFields
