#include "server/registerconfigurators.h"

#include "configs/configuratorbase.h"
#include "server/xrayconfigurator.h"

#include <memory>

using corvane::Proto;

namespace {

// Registers T, made on the session with the given further arguments.
template <typename T, typename... Args> void add(Proto proto, Args... args)
{
    ConfiguratorBase::registerConfigurator(
            proto, [=](SshSession *session) { return std::make_unique<T>(session, args...); });
}

} // namespace

// One line per protocol.
void registerConfigurators()
{
    add<XrayConfigurator>(Proto::Xray);
    add<XrayConfigurator>(Proto::SSXray);
}
