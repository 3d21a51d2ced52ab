/*
 * Turns one typed server entry into the flat record of texts and flags that a server list
 * displays. The self-hosted and native overloads share one template, which fills the common fields
 * and then joins a DNS prefix, a protocol name and the host into two descriptions. The two API
 * overloads fill the same common fields but take their description from texts stored in the entry.
 * Nothing is written back, so a result reflects the entry only as it was when passed in.
 */
#include "settings/serverdescription.h"

#include "configs/apiutils.h"
#include "configs/cwgprotocolconfig.h"
#include "configs/serverentryfields.h"
#include "core/containerutils.h"
#include "core/protocolconstants.h"

namespace corvane {

namespace {

const QString corvaneDnsPrefix = QStringLiteral("Corvane DNS | ");
const QString cwgLegacyName = QStringLiteral("CorvaneWG Legacy");
const QString separator = QStringLiteral(" | ");
constexpr int expiringSoonDays = 30;

using ContainerMap = QMap<DockerContainer, ContainerConfig>;

// SSXray is tested by name, so it counts whatever service containerService reports for it. An
// empty map gives false.
bool hasVpnContainer(const ContainerMap &containers)
{
    for (auto it = containers.cbegin(); it != containers.cend(); ++it) {
        if (ContainerUtils::containerService(it.key()) == ServiceType::Vpn ||
            it.key() == DockerContainer::SSXray)
            return true;
    }
    return false;
}

// Works on the entry types through field names alone: a type passed here must have hostName,
// defaultContainer, dns1 and containers, or the template does not compile.
template <typename Entry> void fillCommon(ServerDescription &out, const Entry &entry)
{
    out.hostName = entry.hostName;
    out.defaultContainer = entry.defaultContainer;
    out.primaryDnsIsCorvaneDns = entry.dns1 == protocols::dns::corvaneDnsIp;
    out.hasInstalledContainers = hasVpnContainer(entry.containers);
}

QString getBaseDescription(const ContainerMap &containers, bool useCorvaneDns, bool hasWriteAccess,
                           bool primaryDnsIsCorvaneDns)
{
    // With write access the server's own DNS container decides, as it does
    // when the connection picks its DNS pair; otherwise only the stored address.
    const bool corvaneDns = hasWriteAccess
            ? containers.contains(DockerContainer::Dns) && useCorvaneDns
            : primaryDnsIsCorvaneDns;
    // The prefix brings its own separator, so callers append to it directly and the empty result
    // leaves no stray bar.
    return corvaneDns ? corvaneDnsPrefix : QString();
}

QString getProtocolName(DockerContainer container, const ContainerMap &containers)
{
    QString name = ContainerUtils::containerHumanName(container);
    QString suffix;
    // The default container may name one that the map does not hold; then the plain human name is
    // used, without a version.
    if (ContainerUtils::isCwgContainer(container) && containers.contains(container)) {
        const ContainerConfig config = containers.value(container);
        if (const CwgProtocolConfig *cwg = config.getCwgProtocolConfig()) {
            // The client's version wins. The server's stands in when there is no client config or
            // its version is empty.
            QString version = cwg->hasClientConfig() ? cwg->clientProtocolVersion() : QString();
            if (version.isEmpty())
                version = cwg->serverProtocolVersion();
            suffix = CwgProtocolConfig::protocolVersionString(version);
            // Only Cwg itself is renamed, not the other containers that isCwgContainer accepts,
            // and the version suffix is kept.
            if (container == DockerContainer::Cwg && !cwg->serverConfig.isThirdPartyConfig)
                name = cwgLegacyName;
        }
    }
    return name + suffix + separator;
}

// The caller must set hasWriteAccess in `out` beforehand, because it selects the DNS rule. For a
// host "h" with the prefix on, the expanded text is "Corvane DNS | h" and the collapsed one
// "Corvane DNS | <protocol> | h".
template <typename Entry>
ServerDescription describeContainerServer(const Entry &entry, bool useCorvaneDns,
                                          ServerDescription out)
{
    fillCommon(out, entry);
    out.name = entry.name;
    // Has to follow fillCommon, which sets the primaryDnsIsCorvaneDns read here.
    out.description = getBaseDescription(entry.containers, useCorvaneDns, out.hasWriteAccess,
                                         out.primaryDnsIsCorvaneDns);
    out.expandedDescription = out.description + out.hostName;
    out.collapsedDescription = out.description +
            getProtocolName(entry.defaultContainer, entry.containers) + out.hostName;
    return out;
}

} // namespace

ServerDescription buildServerDescription(const SelfHostedAdminServerConfig &config,
                                         bool useCorvaneDns)
{
    ServerDescription out;
    out.serverCredentials.hostName = config.hostName;
    out.serverCredentials.userName = config.userName;
    out.serverCredentials.secretData = config.password;
    // Zero and negative ports become 22, the standard SSH port.
    out.serverCredentials.port = config.port < 1 ? 22 : config.port;
    out.hasWriteAccess = !config.userName.isEmpty() && !config.password.isEmpty();
    return describeContainerServer(config, useCorvaneDns, out);
}

ServerDescription buildServerDescription(const SelfHostedUserServerConfig &config,
                                         bool useCorvaneDns)
{
    // hasWriteAccess keeps its default of false, so the stored DNS address decides the prefix and
    // the DNS setting has no effect.
    ServerDescription out;
    out.serverCredentials.hostName = config.hostName;
    return describeContainerServer(config, useCorvaneDns, out);
}

ServerDescription buildServerDescription(const NativeServerConfig &config, bool useCorvaneDns)
{
    return describeContainerServer(config, useCorvaneDns, ServerDescription());
}

ServerDescription buildServerDescription(const ApiV2ServerConfig &config, bool useCorvaneDns)
{
    return buildServerDescription(config, useCorvaneDns, QDateTime::currentDateTimeUtc());
}

ServerDescription buildServerDescription(const ApiV2ServerConfig &config, bool,
                                         const QDateTime &nowUtc)
{
    ServerDescription out;
    fillCommon(out, config);
    out.configVersion = 2;
    out.isServerFromApiV2 = true;
    out.isServerFromGatewayApi = true;
    out.hasWriteAccess = false;
    out.isPremium = config.isPremium() || config.isExternalPremium();
    out.name = config.name;

    const ApiConfig &api = config.apiConfig;
    const bool isFree = config.isFree();
    // Both conditions matter: a free entry shows its own description even if it has a country
    // code, and its country fields stay empty.
    if (!isFree && !api.serverCountryCode.isEmpty()) {
        out.description = api.serverCountryName;
        out.serverCountryCode = api.serverCountryCode;
        out.serverCountryCodeL10n = api.serverCountryCodeL10n;
    } else {
        out.description = config.description;
    }
    // The list is copied below even when selection is off, so a filled list alone does not mean
    // that a choice is offered.
    out.isCountrySelectionAvailable = !isFree && !api.availableCountries.isEmpty();
    out.availableCountries = api.availableCountries;

    out.isAdVisible = api.serviceInfo.isAdVisible;
    out.adHeader = api.serviceInfo.adHeader;
    out.adDescription = api.serviceInfo.adDescription;
    out.adEndpoint = api.serviceInfo.adEndpoint;
    out.isRenewalAvailable = api.serviceInfo.isRenewalAvailable;

    // A store purchase is renewed by the store, not by us.
    if (!api.isInAppPurchase) {
        // The server's verdict comes first: the end date is then not read and the expiring-soon
        // flag stays false. With neither a verdict nor an end date, both flags stay false.
        if (api.subscriptionExpiredByServer) {
            out.isSubscriptionExpired = true;
        } else if (!api.subscription.endDate.isEmpty()) {
            out.isSubscriptionExpired =
                    apiUtils::isSubscriptionExpired(api.subscription.endDate, nowUtc);
            out.isSubscriptionExpiringSoon = apiUtils::isSubscriptionExpiringSoon(
                    api.subscription.endDate, expiringSoonDays, nowUtc);
        }
    }

    // Copied last, once the branch above has settled the description.
    out.collapsedDescription = out.description;
    out.expandedDescription = out.description;
    return out;
}

ServerDescription buildServerDescription(const LegacyApiServerConfig &config, bool)
{
    ServerDescription out;
    fillCommon(out, config);
    out.configVersion = 1;
    out.isServerFromLegacyApi = true;
    out.isServerFromGatewayApi = false;
    out.hasWriteAccess = false;
    out.name = config.name;
    out.description = config.description;
    out.collapsedDescription = out.description;
    out.expandedDescription = out.description;
    return out;
}

} // namespace corvane
