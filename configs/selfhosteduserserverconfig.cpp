/*
 * Reads and writes a server entry without SSH access, leaving the shared keys, container lookup
 * and DNS choice to serverEntryFields.
 */
#include "selfhosteduserserverconfig.h"

#include "configs/serverentryfields.h"

namespace corvane {

SelfHostedUserServerConfig SelfHostedUserServerConfig::fromJson(const QJsonObject &json)
{
    SelfHostedUserServerConfig entry;
    serverEntryFields::readCommon(entry, json);
    // Must follow readCommon, which fills both sources: with an empty description and hostName
    // "alpha" the name becomes "alpha".
    entry.name = entry.description.isEmpty() ? entry.hostName : entry.description;
    return entry;
}

QJsonObject SelfHostedUserServerConfig::toJson() const
{
    QJsonObject json;
    serverEntryFields::writeCommon(*this, json);
    return json;
}

ContainerConfig SelfHostedUserServerConfig::containerConfig(DockerContainer container) const
{
    return serverEntryFields::containerConfig(containers, container);
}

void SelfHostedUserServerConfig::updateContainerConfig(DockerContainer container,
                                                       const ContainerConfig &config)
{
    // Replaces an entry already under this key; the key itself is not saved, since
    // containersToJson writes only the configurations.
    containers.insert(container, config);
}

QPair<QString, QString> SelfHostedUserServerConfig::getDnsPair(const QString &primary,
                                                               const QString &secondary) const
{
    return { serverEntryFields::dnsOrFallback(dns1, primary),
             serverEntryFields::dnsOrFallback(dns2, secondary) };
}

} // namespace corvane
