/*
 * Converts the Telemt proxy settings to JSON and back and compares two sets of them for
 * deployment. Texts keep an empty "not set" value as it is, and defaults for them come in only
 * during the comparison. Booleans have no such state: toJson writes each one and fromJson supplies
 * a default for a missing key. A new setting needs a line in both conversions, and one in the
 * comparison if it affects the container.
 */
#include "telemtprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"
#include "core/protocolconstants.h"

namespace corvane {

using namespace configFields;
namespace telemtKeys = protocols::telemt;

QJsonObject TelemtProtocolConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, telemtKeys::secretKey, secret);
    putText(json, telemtKeys::tagKey, tag);
    putText(json, telemtKeys::tgLinkKey, tgLink);
    putText(json, telemtKeys::tmeLinkKey, tmeLink);
    // Written even when false, because a missing key reads as true: dropping isEnabled = false
    // here would switch the proxy on at the next load.
    json.insert(telemtKeys::isEnabledKey, isEnabled);
    putText(json, telemtKeys::publicHostKey, publicHost);
    putText(json, telemtKeys::transportModeKey, transportMode);
    putText(json, telemtKeys::tlsDomainKey, tlsDomain);
    json.insert(telemtKeys::maskEnabledKey, maskEnabled);
    json.insert(telemtKeys::tlsEmulationKey, tlsEmulation);
    json.insert(telemtKeys::useMiddleProxyKey, useMiddleProxy);
    putText(json, telemtKeys::userNameKey, userName);
    if (!additionalSecrets.isEmpty())
        json.insert(telemtKeys::additionalSecretsKey, textArray(additionalSecrets));
    putText(json, telemtKeys::workersModeKey, workersMode);
    putText(json, telemtKeys::workersKey, workers);
    json.insert(telemtKeys::natEnabledKey, natEnabled);
    putText(json, telemtKeys::natInternalIpKey, natInternalIp);
    putText(json, telemtKeys::natExternalIpKey, natExternalIp);
    return json;
}

TelemtProtocolConfig TelemtProtocolConfig::fromJson(const QJsonObject &json)
{
    TelemtProtocolConfig config;
    config.port = text(json, configKey::port);
    config.secret = text(json, telemtKeys::secretKey);
    config.tag = text(json, telemtKeys::tagKey);
    config.tgLink = text(json, telemtKeys::tgLinkKey);
    config.tmeLink = text(json, telemtKeys::tmeLinkKey);
    // The defaults passed to flag() here and below repeat the member initialisers in the header;
    // keep them equal, or an entry without the key would differ from a new object.
    config.isEnabled = flag(json, telemtKeys::isEnabledKey, true);
    config.publicHost = text(json, telemtKeys::publicHostKey);
    config.transportMode = text(json, telemtKeys::transportModeKey);
    config.tlsDomain = text(json, telemtKeys::tlsDomainKey);
    config.maskEnabled = flag(json, telemtKeys::maskEnabledKey, true);
    config.tlsEmulation = flag(json, telemtKeys::tlsEmulationKey, false);
    config.useMiddleProxy = flag(json, telemtKeys::useMiddleProxyKey, true);
    config.userName = text(json, telemtKeys::userNameKey);
    config.additionalSecrets = nonEmptyTextList(json, telemtKeys::additionalSecretsKey);
    config.workersMode = text(json, telemtKeys::workersModeKey);
    config.workers = text(json, telemtKeys::workersKey);
    config.natEnabled = flag(json, telemtKeys::natEnabledKey, false);
    config.natInternalIp = text(json, telemtKeys::natInternalIpKey);
    config.natExternalIp = text(json, telemtKeys::natExternalIpKey);
    return config;
}

bool TelemtProtocolConfig::equalsDockerDeploymentSettings(const TelemtProtocolConfig &other) const
{
    // An empty port on one side equals the default port written out on the other, so filling in a
    // default does not cause a rebuild; the transport mode works the same way. The remaining texts
    // are compared as stored: an empty tlsDomain equals only another empty one.
    return effective(port, telemtKeys::defaultPort) ==
            effective(other.port, telemtKeys::defaultPort) &&
            effective(transportMode, telemtKeys::transportModeStandard) ==
            effective(other.transportMode, telemtKeys::transportModeStandard) &&
            tlsDomain == other.tlsDomain && secret == other.secret && tag == other.tag &&
            publicHost == other.publicHost && maskEnabled == other.maskEnabled &&
            tlsEmulation == other.tlsEmulation && useMiddleProxy == other.useMiddleProxy &&
            userName == other.userName && natEnabled == other.natEnabled &&
            natExternalIp == other.natExternalIp && isEnabled == other.isEnabled &&
            sameNonEmptyEntries(additionalSecrets, other.additionalSecrets);
}

} // namespace corvane
