/*
 * Gives ConfiguratorBase one factory for each protocol listed below; a factory makes its
 * configurator on the session it is handed when it is called.
 */
#include "server/registerconfigurators.h"

#include "configs/configuratorbase.h"
#include "server/cwgconfigurator.h"
#include "server/ikev2configurator.h"
#include "server/openvpnconfigurator.h"
#include "server/wireguardconfigurator.h"
#include "server/xrayconfigurator.h"

#include <memory>

using corvane::Proto;

namespace {

// Registers T, made on the session with the given further arguments.
template <typename T, typename... Args> void add(Proto proto, Args... args)
{
    // Captured by copy, since the factory may run after this call has returned and its arguments
    // are gone.
    ConfiguratorBase::registerConfigurator(
            proto, [=](SshSession *session) { return std::make_unique<T>(session, args...); });
}

} // namespace

// One line per protocol.
void registerConfigurators()
{
    add<WireguardConfigurator>(Proto::WireGuard, false);
    add<CwgConfigurator>(Proto::Cwg);
    add<OpenVpnConfigurator>(Proto::OpenVpn);
    add<Ikev2Configurator>(Proto::Ikev2);
    // Both Xray protocols are served by the same configurator class.
    add<XrayConfigurator>(Proto::Xray);
    add<XrayConfigurator>(Proto::SSXray);
}
