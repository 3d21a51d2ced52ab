#include "server/registerconfigurators.h"

#include "configs/configuratorbase.h"
#include "server/xrayconfigurator.h"

#include <memory>

using corvane::Proto;

namespace {

template <typename T> ConfiguratorBase::Creator maker()
{
    return [](SshSession *session) { return std::make_unique<T>(session); };
}

} // namespace

void registerConfigurators()
{
    ConfiguratorBase::registerConfigurator(Proto::Xray, maker<XrayConfigurator>());
    ConfiguratorBase::registerConfigurator(Proto::SSXray, maker<XrayConfigurator>());
}
