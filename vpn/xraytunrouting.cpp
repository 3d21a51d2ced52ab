/*
 * Sets up the tunnel's TUN device through the privileged service, one awaited call at a time:
 * address, resolvers, optional kill switch, routes, then IPv6 off. The first refused or unanswered
 * step ends the set-up with its error, and nothing is undone here; the runner's stop() does that.
 * Between steps the caller's cancelled callback is asked, since a disconnect may run during a wait
 * and later steps would rebuild what it removed.
 */
#include "vpn/xraytunrouting.h"

#include "core/configkeys.h"
#include "vpn/ipcclient.h"

#include <QDebug>

namespace XrayTunRouting {

namespace {

using corvane::ErrorCode;

// A missing reply counts as a refusal.
bool routingConfirmed(QRemoteObjectPendingReply<bool> reply)
{
    return IpcClient::waitForReply(std::move(reply), IpcClient::ReplyWait::Long).value_or(false);
}

ErrorCode failed(const char *line)
{
    qCritical().noquote() << line;
    return ErrorCode::InternalError;
}

} // namespace

const QStringList &subnets()
{
    static const QStringList list{
        QStringLiteral("1.0.0.0/8"),  QStringLiteral("2.0.0.0/7"),   QStringLiteral("4.0.0.0/6"),
        QStringLiteral("8.0.0.0/5"),  QStringLiteral("16.0.0.0/4"),  QStringLiteral("32.0.0.0/3"),
        QStringLiteral("64.0.0.0/2"), QStringLiteral("128.0.0.0/1"),
    };
    return list;
}

// A missing or non-string value reads as empty and means off, as do "0" and "False"; "1" means on.
bool killSwitchRequested(const QJsonObject &rawConfig)
{
    const QString text = rawConfig.value(corvane::configKey::killSwitchOption).toString();
    return !text.isEmpty() && text != QLatin1String("0") &&
            text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

ErrorCode setup(const Inputs &inputs)
{
    return IpcClient::withInterface(
            [&inputs](const QSharedPointer<IpcInterfaceReplica> &service) {
                const auto cancelled = [&inputs] { return inputs.cancelled && inputs.cancelled(); };
                if (!routingConfirmed(service->createTun(inputs.tunName, inputs.tunAddress)))
                    return failed("Failed to assign IP address for TUN");
                // A cancelled set-up is no error; the caller checks its own stop flag before it
                // reports Connected.
                if (cancelled())
                    return ErrorCode::NoError;

                if (!routingConfirmed(service->updateResolvers(inputs.tunName, inputs.dnsServers)))
                    return failed("Failed to set DNS resolvers for TUN");
                if (cancelled())
                    return ErrorCode::NoError;

                if (killSwitchRequested(inputs.rawConfig)) {
                    QJsonObject killSwitchConfig = inputs.rawConfig;
                    killSwitchConfig.insert(corvane::configKey::vpnServer, inputs.remoteAddress);
                    if (!routingConfirmed(service->enableKillSwitch(killSwitchConfig, 0)))
                        return failed("Failed to enable killswitch");
                    if (cancelled())
                        return ErrorCode::NoError;
                }

                if (inputs.splitTunnelType == 0) {
                    const std::optional<int> added = IpcClient::waitForReply(
                            service->routeAddList(inputs.vpnGateway, subnets()),
                            IpcClient::ReplyWait::Long);
                    // The reply is a count, so 7 of 8 routes fails like no reply.
                    if (added.value_or(0) != subnets().size())
                        return failed("Failed to set routes for TUN");
                    if (cancelled())
                        return ErrorCode::NoError;
                }

                // The routes above are IPv4 only, so IPv6 traffic would otherwise go around the
                // tunnel.
                if (!routingConfirmed(service->StopRoutingIpv6()))
                    return failed("Failed to disable IPv6 routing");

                return ErrorCode::NoError;
            },
            ErrorCode::CorvaneServiceConnectionFailed);
}

} // namespace XrayTunRouting
