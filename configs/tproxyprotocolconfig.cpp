/*
 * Converts the web proxy settings to JSON and back and compares two sets of them for deployment.
 * The conversions apply no text defaults, so an empty value stays "not set" and is replaced by its
 * default only inside the comparison. A setting added to one conversion needs its counterpart in
 * the other, or it is lost on a save and load.
 */
#include "tproxyprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"
#include "core/protocolconstants.h"

namespace corvane {

using namespace configFields;
namespace tProxyKeys = protocols::tProxy;

QJsonObject TProxyProtocolConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, tProxyKeys::httpPortKey, httpPort);
    putText(json, tProxyKeys::secretKey, secret);
    putText(json, tProxyKeys::hostnameKey, hostname);
    putText(json, tProxyKeys::acmeEmailKey, acmeEmail);
    putText(json, tProxyKeys::carrierModeKey, carrierMode);
    putText(json, tProxyKeys::workersKey, workers);
    putText(json, tProxyKeys::tgLinkKey, tgLink);
    putText(json, tProxyKeys::tmeLinkKey, tmeLink);
    // Stored even when false, since fromJson takes a missing key as true.
    json.insert(tProxyKeys::isEnabledKey, isEnabled);
    return json;
}

TProxyProtocolConfig TProxyProtocolConfig::fromJson(const QJsonObject &json)
{
    TProxyProtocolConfig config;
    config.port = text(json, configKey::port);
    config.httpPort = text(json, tProxyKeys::httpPortKey);
    config.secret = text(json, tProxyKeys::secretKey);
    config.hostname = text(json, tProxyKeys::hostnameKey);
    config.acmeEmail = text(json, tProxyKeys::acmeEmailKey);
    config.carrierMode = text(json, tProxyKeys::carrierModeKey);
    config.workers = text(json, tProxyKeys::workersKey);
    config.tgLink = text(json, tProxyKeys::tgLinkKey);
    config.tmeLink = text(json, tProxyKeys::tmeLinkKey);
    config.isEnabled = flag(json, tProxyKeys::isEnabledKey, true);
    return config;
}

bool TProxyProtocolConfig::equalsDockerDeploymentSettings(const TProxyProtocolConfig &other) const
{
    // Host name, secret and e-mail are compared as stored, so an empty one equals only another
    // empty one. The ports, carrier mode and workers go through effective(), so an empty worker
    // count equals the default one. Unlike in the Telemt comparison, workers take part here.
    return hostname == other.hostname && secret == other.secret && acmeEmail == other.acmeEmail &&
            effective(port, tProxyKeys::defaultPort) ==
            effective(other.port, tProxyKeys::defaultPort) &&
            effective(httpPort, tProxyKeys::defaultHttpPort) ==
            effective(other.httpPort, tProxyKeys::defaultHttpPort) &&
            effective(carrierMode, tProxyKeys::carrierModeHttps) ==
            effective(other.carrierMode, tProxyKeys::carrierModeHttps) &&
            effective(workers, tProxyKeys::defaultWorkers) ==
            effective(other.workers, tProxyKeys::defaultWorkers) &&
            isEnabled == other.isEnabled;
}

} // namespace corvane
