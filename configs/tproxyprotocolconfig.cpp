#include "tproxyprotocolconfig.h"

#include "configfields.h"
#include "core/configkeys.h"
#include "core/protocolconstants.h"

namespace corvane {

using namespace configFields;
namespace keys = protocols::tProxy;

QJsonObject TProxyProtocolConfig::toJson() const
{
    QJsonObject json;
    putText(json, configKey::port, port);
    putText(json, keys::httpPortKey, httpPort);
    putText(json, keys::secretKey, secret);
    putText(json, keys::hostnameKey, hostname);
    putText(json, keys::acmeEmailKey, acmeEmail);
    putText(json, keys::carrierModeKey, carrierMode);
    putText(json, keys::workersKey, workers);
    putText(json, keys::tgLinkKey, tgLink);
    putText(json, keys::tmeLinkKey, tmeLink);
    json.insert(keys::isEnabledKey, isEnabled);
    return json;
}

TProxyProtocolConfig TProxyProtocolConfig::fromJson(const QJsonObject &json)
{
    TProxyProtocolConfig config;
    config.port = text(json, configKey::port);
    config.httpPort = text(json, keys::httpPortKey);
    config.secret = text(json, keys::secretKey);
    config.hostname = text(json, keys::hostnameKey);
    config.acmeEmail = text(json, keys::acmeEmailKey);
    config.carrierMode = text(json, keys::carrierModeKey);
    config.workers = text(json, keys::workersKey);
    config.tgLink = text(json, keys::tgLinkKey);
    config.tmeLink = text(json, keys::tmeLinkKey);
    config.isEnabled = flag(json, keys::isEnabledKey, true);
    return config;
}

bool TProxyProtocolConfig::equalsDockerDeploymentSettings(const TProxyProtocolConfig &other) const
{
    return hostname == other.hostname && secret == other.secret && acmeEmail == other.acmeEmail &&
            effective(port, keys::defaultPort) == effective(other.port, keys::defaultPort) &&
            effective(httpPort, keys::defaultHttpPort) ==
            effective(other.httpPort, keys::defaultHttpPort) &&
            effective(carrierMode, keys::carrierModeHttps) ==
            effective(other.carrierMode, keys::carrierModeHttps) &&
            effective(workers, keys::defaultWorkers) ==
            effective(other.workers, keys::defaultWorkers) &&
            isEnabled == other.isEnabled;
}

} // namespace corvane
