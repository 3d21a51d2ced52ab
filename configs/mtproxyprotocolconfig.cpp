#include "mtproxyprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"
#include "core/protocolconstants.h"

namespace corvane {

using namespace configFields;
namespace keys = protocols::mtProxy;

QJsonObject MtProxyProtocolConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, keys::secretKey, secret);
    putText(json, keys::tagKey, tag);
    putText(json, keys::tgLinkKey, tgLink);
    putText(json, keys::tmeLinkKey, tmeLink);
    json.insert(keys::isEnabledKey, isEnabled);
    putText(json, keys::publicHostKey, publicHost);
    putText(json, keys::transportModeKey, transportMode);
    putText(json, keys::tlsDomainKey, tlsDomain);
    if (!additionalSecrets.isEmpty())
        json.insert(keys::additionalSecretsKey, textArray(additionalSecrets));
    putText(json, keys::workersModeKey, workersMode);
    putText(json, keys::workersKey, workers);
    json.insert(keys::natEnabledKey, natEnabled);
    putText(json, keys::natInternalIpKey, natInternalIp);
    putText(json, keys::natExternalIpKey, natExternalIp);
    return json;
}

MtProxyProtocolConfig MtProxyProtocolConfig::fromJson(const QJsonObject &json)
{
    MtProxyProtocolConfig config;
    config.port = text(json, configKey::port);
    config.secret = text(json, keys::secretKey);
    config.tag = text(json, keys::tagKey);
    config.tgLink = text(json, keys::tgLinkKey);
    config.tmeLink = text(json, keys::tmeLinkKey);
    config.isEnabled = flag(json, keys::isEnabledKey, true);
    config.publicHost = text(json, keys::publicHostKey);
    config.transportMode = text(json, keys::transportModeKey);
    config.tlsDomain = text(json, keys::tlsDomainKey);
    config.additionalSecrets = nonEmptyTextList(json, keys::additionalSecretsKey);
    config.workersMode = text(json, keys::workersModeKey);
    config.workers = text(json, keys::workersKey);
    config.natEnabled = flag(json, keys::natEnabledKey, false);
    config.natInternalIp = text(json, keys::natInternalIpKey);
    config.natExternalIp = text(json, keys::natExternalIpKey);
    return config;
}

bool MtProxyProtocolConfig::equalsDockerDeploymentSettings(const MtProxyProtocolConfig &other) const
{
    return effective(port, keys::defaultPort) == effective(other.port, keys::defaultPort) &&
            effective(transportMode, keys::transportModeStandard) ==
            effective(other.transportMode, keys::transportModeStandard) &&
            tlsDomain == other.tlsDomain && secret == other.secret && tag == other.tag &&
            publicHost == other.publicHost &&
            effective(workersMode, keys::workersModeAuto) ==
            effective(other.workersMode, keys::workersModeAuto) &&
            workers == other.workers && natEnabled == other.natEnabled &&
            natInternalIp == other.natInternalIp && natExternalIp == other.natExternalIp &&
            isEnabled == other.isEnabled &&
            sameNonEmptyEntries(additionalSecrets, other.additionalSecrets);
}

} // namespace corvane
