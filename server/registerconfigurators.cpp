#include "server/registerconfigurators.h"

#include "configs/configuratorbase.h"
#include "server/ikev2configurator.h"
#include "server/openvpnconfigurator.h"

#include <memory>

namespace {

template <typename T> std::unique_ptr<ConfiguratorBase> make(SshSession *session)
{
    return std::make_unique<T>(session);
}

} // namespace

void registerConfigurators()
{
    ConfiguratorBase::registerConfigurator(corvane::Proto::OpenVpn, &make<OpenVpnConfigurator>);
    ConfiguratorBase::registerConfigurator(corvane::Proto::Ikev2, &make<Ikev2Configurator>);
}
