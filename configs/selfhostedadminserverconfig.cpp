/*
 * Converts a server entry between its stored JSON and memory, and answers questions about its
 * login, DNS addresses and containers. Reading and writing leave the shared fields to the
 * serverEntryFields helpers and handle user name, password and port here. A single credential rule
 * serves both a loaded entry and raw JSON, so the two checks cannot drift apart in what they
 * require.
 */
#include "selfhostedadminserverconfig.h"

#include "configs/configfields.h"
#include "configs/serverentryfields.h"
#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/protocolconstants.h"

namespace corvane {

namespace {

// The port when the key is present and a whole 32-bit number, else 0.
qint32 storedPort(const QJsonObject &json)
{
    return configFields::int32(json, configKey::port);
}

bool credentialsPresent(const QString &userName, const QString &password, qint32 port)
{
    return !userName.isEmpty() && !password.isEmpty() && port > 0;
}

} // namespace

SelfHostedAdminServerConfig SelfHostedAdminServerConfig::fromJson(const QJsonObject &json)
{
    SelfHostedAdminServerConfig entry;
    serverEntryFields::readCommon(entry, json);
    entry.userName = configFields::text(json, configKey::userName);
    entry.password = configFields::text(json, configKey::password);
    entry.port = storedPort(json);
    // Has to come after readCommon, since it uses description and hostName. It is computed once:
    // changing either field later does not refresh name.
    entry.name = entry.description.isEmpty() ? entry.hostName : entry.description;
    return entry;
}

QJsonObject SelfHostedAdminServerConfig::toJson() const
{
    QJsonObject json;
    serverEntryFields::writeCommon(*this, json);
    configFields::putText(json, configKey::userName, userName);
    configFields::putText(json, configKey::password, password);
    // A port of 0 or less is not written, so -1 in memory reads back as 0.
    if (port > 0)
        json.insert(configKey::port, port);
    return json;
}

ContainerConfig SelfHostedAdminServerConfig::containerConfig(DockerContainer container) const
{
    return serverEntryFields::containerConfig(containers, container);
}

void SelfHostedAdminServerConfig::updateContainerConfig(DockerContainer container,
                                                        const ContainerConfig &config)
{
    // Replaces the whole configuration held under this kind, or adds it when absent; nothing is
    // merged.
    containers.insert(container, config);
}

QPair<QString, QString> SelfHostedAdminServerConfig::getDnsPair(bool useCorvaneDns,
                                                                const QString &primary,
                                                                const QString &secondary) const
{
    QString first;
    // A valid dns1 wins even with useCorvaneDns set. With no valid dns1, the flag set and no Dns
    // key in containers, primary is returned as passed, without a check here.
    if (const std::optional<QString> stored = serverEntryFields::dnsAddress(dns1))
        first = *stored;
    else if (useCorvaneDns && containers.contains(DockerContainer::Dns))
        first = protocols::dns::corvaneDnsIp;
    else
        first = primary;
    return { first, serverEntryFields::dnsOrFallback(dns2, secondary) };
}

bool SelfHostedAdminServerConfig::hasCredentials() const
{
    return credentialsPresent(userName, password, port);
}

ServerCredentials SelfHostedAdminServerConfig::credentials() const
{
    return ServerCredentials{ hostName, userName, password, port };
}

void SelfHostedAdminServerConfig::clearCachedClientProfile(DockerContainer container)
{
    if (ContainerUtils::containerService(container) == ServiceType::Other)
        return;
    // A container that is not installed stays absent: storing a default
    // configuration under its kind would leave a container named "none" in
    // the stored entry, which reads back under None.
    const auto it = containers.find(container);
    // Works through the iterator to change the map's own element; containerConfig() returns a
    // copy, so clearing that would leave the entry untouched.
    if (it != containers.end())
        it->protocolConfig.clearClientConfig();
}

bool SelfHostedAdminServerConfig::storedEntryHasCredentials(const QJsonObject &json)
{
    // Must read these keys the way fromJson does. A user name and password without a port give
    // port 0, hence false.
    return credentialsPresent(configFields::text(json, configKey::userName),
                              configFields::text(json, configKey::password), storedPort(json));
}

} // namespace corvane
