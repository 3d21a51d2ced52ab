/*
 * Maps an imported native configuration entry to and from JSON through the shared helpers of
 * serverEntryFields, and looks up its containers and DNS addresses.
 */
#include "nativeserverconfig.h"

#include "configs/serverentryfields.h"

namespace corvane {

NativeServerConfig NativeServerConfig::fromJson(const QJsonObject &json)
{
    NativeServerConfig entry;
    serverEntryFields::readCommon(entry, json);
    // Has to follow readCommon, since it needs both members; a later change of description does
    // not reach name until the entry is read again.
    entry.name = entry.description.isEmpty() ? entry.hostName : entry.description;
    return entry;
}

QJsonObject NativeServerConfig::toJson() const
{
    QJsonObject json;
    serverEntryFields::writeCommon(*this, json);
    return json;
}

ContainerConfig NativeServerConfig::containerConfig(DockerContainer container) const
{
    return serverEntryFields::containerConfig(containers, container);
}

void NativeServerConfig::updateContainerConfig(DockerContainer container,
                                               const ContainerConfig &config)
{
    containers.insert(container, config);
}

QPair<QString, QString> NativeServerConfig::getDnsPair(const QString &primary,
                                                       const QString &secondary) const
{
    // Decided separately: a valid dns1 with an empty dns2 gives the stored first address and the
    // caller's secondary.
    return { serverEntryFields::dnsOrFallback(dns1, primary),
             serverEntryFields::dnsOrFallback(dns2, secondary) };
}

} // namespace corvane
