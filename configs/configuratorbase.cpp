/*
 * Keeps the process-wide table of configurator makers by protocol and fills DNS addresses into
 * client profiles. A maker must be registered before create() can use it, and both functions check
 * the same protocol list first. The base versions of the two processing methods do the same DNS
 * substitution and differ only in the settings they take it from.
 */
#include "configs/configuratorbase.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

using corvane::Proto;

namespace {

bool hasConfigurator(Proto proto)
{
    switch (proto) {
    case Proto::OpenVpn:
    case Proto::WireGuard:
    case Proto::Cwg:
    case Proto::Ikev2:
    case Proto::Xray:
    case Proto::SSXray:
        return true;
    default:
        return false;
    }
}

// Registration happens at start-up, creation on the GUI thread and on pool
// threads (installation, export), hence the lock.
struct Registry
{
    QMutex mutex;
    QHash<int, ConfiguratorBase::Creator> creators;
};

Registry &registry()
{
    // Built on first use, so a registration made during static initialisation finds a ready table
    // whatever the order of source files.
    static Registry instance;
    return instance;
}

} // namespace

ConfiguratorBase::ConfiguratorBase(SshSession *session, QObject *parent)
    : QObject(parent), m_sshSession(session)
{
}

std::unique_ptr<ConfiguratorBase> ConfiguratorBase::create(Proto proto, SshSession *session)
{
    if (!hasConfigurator(proto))
        return nullptr;
    Creator creator;
    {
        // The maker is copied under the lock and called after its release, so it may use the
        // registry itself without deadlock and does not hold up other threads.
        QMutexLocker lock(&registry().mutex);
        creator = registry().creators.value(static_cast<int>(proto));
    }
    // An unregistered protocol yields an empty std::function, and calling that would throw.
    return creator ? creator(session) : nullptr;
}

bool ConfiguratorBase::registerConfigurator(Proto proto, Creator creator)
{
    if (!hasConfigurator(proto))
        return false;
    QMutexLocker lock(&registry().mutex);
    if (creator)
        registry().creators.insert(static_cast<int>(proto), std::move(creator));
    else
        registry().creators.remove(static_cast<int>(proto));
    return true;
}

corvane::ProtocolConfig
ConfiguratorBase::processConfigWithLocalSettings(const corvane::ConnectionSettings &settings,
                                                 corvane::ProtocolConfig protocolConfig)
{
    applyDnsToNativeConfig(settings.dnsSettings, protocolConfig);
    return protocolConfig;
}

corvane::ProtocolConfig
ConfiguratorBase::processConfigWithExportSettings(const corvane::ExportSettings &settings,
                                                  corvane::ProtocolConfig protocolConfig)
{
    applyDnsToNativeConfig(settings.dnsSettings, protocolConfig);
    return protocolConfig;
}

void ConfiguratorBase::applyDnsToNativeConfig(const corvane::DnsSettings &dnsSettings,
                                              corvane::ProtocolConfig &protocolConfig)
{
    QString text = protocolConfig.nativeConfig();
    // Replaces every occurrence; an empty address simply removes the placeholder.
    text.replace(QLatin1String("$PRIMARY_DNS"), dnsSettings.primaryDns);
    text.replace(QLatin1String("$SECONDARY_DNS"), dnsSettings.secondaryDns);
    protocolConfig.setNativeConfig(text);
}
