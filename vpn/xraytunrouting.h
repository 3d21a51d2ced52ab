#pragma once

#include "core/errorcode.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Makes the Xray tunnel's TUN device the system's path for traffic, through
// the privileged service: device address, resolvers, kill switch, the routes
// of all IPv4 traffic and IPv6 routing off. The Xray runner calls it once
// tun2socks is up; DNS and site routes follow later from the connection object.
namespace XrayTunRouting {

struct Inputs
{
    QString tunName;
    // The device's address and the gateway of the added routes (the same
    // address for this tunnel).
    QString tunAddress;
    QString vpnGateway;
    QList<QHostAddress> dnsServers;
    // The VPN configuration as the connection object completed it; the kill
    // switch gets a copy with "vpnServer" added.
    QJsonObject rawConfig;
    QString remoteAddress;
    // 0: all traffic through the tunnel; 1 or 2: site split tunnelling, whose
    // routes the connection object adds.
    int splitTunnelType = 0;
    // Asked before each step: true once the tunnel is being torn down (a stop
    // may run during any wait), so nothing is set up again after it.
    std::function<bool()> cancelled;
};

// The eight prefixes that together cover 1.0.0.0 to 255.255.255.255, so no
// default route is touched.
const QStringList &subnets();

// "killSwitchOption" read as text: true unless missing, empty, "0" or "false"
// in any letter case (a JSON true is not text and reads false).
bool killSwitchRequested(const QJsonObject &rawConfig);

// Runs the steps in order and stops at the first failure, undoing nothing
// (the runner's stop does that). CorvaneServiceConnectionFailed, without a log
// line, when the service is not there; InternalError, with the step's critical
// line, when a step's reply is missing or negative; NoError otherwise, also
// when cancelled (the remaining steps are skipped).
corvane::ErrorCode setup(const Inputs &inputs);

} // namespace XrayTunRouting
