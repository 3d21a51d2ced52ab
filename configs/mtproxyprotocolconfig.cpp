/*
 * Stores the proxy container's settings as JSON, reads them back, and decides whether two sets of
 * them deploy alike. toJson and fromJson use the same keys, so a member added to one has to be
 * added to the other, or its value is lost when an entry is saved and loaded again. The comparison
 * lists its members by hand, so a new deployment setting left out there would not count as a
 * difference.
 */
#include "mtproxyprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"
#include "core/protocolconstants.h"

namespace corvane {

using namespace configFields;
namespace mtProxyKeys = protocols::mtProxy;

QJsonObject MtProxyProtocolConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, mtProxyKeys::secretKey, secret);
    putText(json, mtProxyKeys::tagKey, tag);
    putText(json, mtProxyKeys::tgLinkKey, tgLink);
    putText(json, mtProxyKeys::tmeLinkKey, tmeLink);
    // Written for false as well as true: fromJson takes a missing key as enabled, so leaving out
    // false would turn a disabled proxy back on.
    json.insert(mtProxyKeys::isEnabledKey, isEnabled);
    putText(json, mtProxyKeys::publicHostKey, publicHost);
    putText(json, mtProxyKeys::transportModeKey, transportMode);
    putText(json, mtProxyKeys::tlsDomainKey, tlsDomain);
    // The test is on the list, not on its entries: an empty list leaves the key out, while a list
    // holding one empty text still gets it.
    if (!additionalSecrets.isEmpty())
        json.insert(mtProxyKeys::additionalSecretsKey, textArray(additionalSecrets));
    putText(json, mtProxyKeys::workersModeKey, workersMode);
    putText(json, mtProxyKeys::workersKey, workers);
    json.insert(mtProxyKeys::natEnabledKey, natEnabled);
    putText(json, mtProxyKeys::natInternalIpKey, natInternalIp);
    putText(json, mtProxyKeys::natExternalIpKey, natExternalIp);
    return json;
}

MtProxyProtocolConfig MtProxyProtocolConfig::fromJson(const QJsonObject &json)
{
    MtProxyProtocolConfig config;
    config.port = text(json, configKey::port);
    config.secret = text(json, mtProxyKeys::secretKey);
    config.tag = text(json, mtProxyKeys::tagKey);
    config.tgLink = text(json, mtProxyKeys::tgLinkKey);
    config.tmeLink = text(json, mtProxyKeys::tmeLinkKey);
    config.isEnabled = flag(json, mtProxyKeys::isEnabledKey, true);
    config.publicHost = text(json, mtProxyKeys::publicHostKey);
    config.transportMode = text(json, mtProxyKeys::transportModeKey);
    config.tlsDomain = text(json, mtProxyKeys::tlsDomainKey);
    config.additionalSecrets = nonEmptyTextList(json, mtProxyKeys::additionalSecretsKey);
    config.workersMode = text(json, mtProxyKeys::workersModeKey);
    config.workers = text(json, mtProxyKeys::workersKey);
    config.natEnabled = flag(json, mtProxyKeys::natEnabledKey, false);
    config.natInternalIp = text(json, mtProxyKeys::natInternalIpKey);
    config.natExternalIp = text(json, mtProxyKeys::natExternalIpKey);
    return config;
}

bool MtProxyProtocolConfig::equalsDockerDeploymentSettings(const MtProxyProtocolConfig &other) const
{
    // Only port, transportMode and workersMode are compared with their defaults filled in: an
    // empty port equals one that spells out defaultPort. The other texts are compared as stored,
    // so an empty workers differs from "2".
    return effective(port, mtProxyKeys::defaultPort) ==
            effective(other.port, mtProxyKeys::defaultPort) &&
            effective(transportMode, mtProxyKeys::transportModeStandard) ==
            effective(other.transportMode, mtProxyKeys::transportModeStandard) &&
            tlsDomain == other.tlsDomain && secret == other.secret && tag == other.tag &&
            publicHost == other.publicHost &&
            effective(workersMode, mtProxyKeys::workersModeAuto) ==
            effective(other.workersMode, mtProxyKeys::workersModeAuto) &&
            workers == other.workers && natEnabled == other.natEnabled &&
            natInternalIp == other.natInternalIp && natExternalIp == other.natExternalIp &&
            isEnabled == other.isEnabled &&
            sameNonEmptyEntries(additionalSecrets, other.additionalSecrets);
}

} // namespace corvane
