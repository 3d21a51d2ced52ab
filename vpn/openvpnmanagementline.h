#pragma once

#include "core/errorcode.h"

#include <QString>

#include <optional>

// What one line of OpenVPN's management output means to the OpenVPN runner:
// the greeting, a connection state, the machine's default gateway, the tunnel
// addresses the server pushed, a fatal error, or the traffic totals. Reading a
// line changes nothing; the runner acts on the result.
struct OpenVpnManagementLine
{
    // The states a ">STATE" line can move the runner to.
    enum class State { None, Connected, Disconnecting, Reconnecting };

    // The line with its ends trimmed and inner white space runs made one space.
    QString text;
    // ">INFO:OpenVPN Management Interface": answered with "state on", "log on".
    bool greeting = false;
    // Set for a ">STATE" line with one of the three keywords; such a line means
    // nothing else.
    State state = State::None;
    // The tunnel's own address from a ">STATE:<time>,CONNECTED,SUCCESS,<IPv4>,
    // <remote>,<port>,<local>,<local port>,<IPv6>" line (the IPv4 one, else
    // the IPv6 one), an address literal in canonical form. OpenVPN writes the
    // line at any verbosity, unlike its log of the pushed options.
    std::optional<QString> connectedTunnelAddress;
    // The line names the default gateway ("ROUTE_GATEWAY" or
    // "net_route_v4_best_gw"); the gateway only when it is OpenVPN's own log
    // line for it and holds an IPv4 address literal.
    bool routeGatewayLine = false;
    std::optional<QString> routeGateway;
    // A pushed option list ("PUSH: Received control message").
    bool pushLine = false;
    // It carried an "ifconfig" or "ifconfig-ipv6" with two values.
    bool tunnelAddressPushed = false;
    // The IPv4 tunnel address and gateway (address literals), from the last
    // IPv4 "ifconfig" of OpenVPN's own log line for the pushed options
    // (with "topology subnet" the gateway is the pushed "route-gateway").
    std::optional<QString> localAddress;
    std::optional<QString> vpnGateway;
    // A "FATAL" line: OpenVpnAdaptersInUseError or OpenVpnUnknownError.
    std::optional<corvane::ErrorCode> fatal;
    // ">BYTECOUNT:<received>,<sent>", totals as OpenVPN reports them.
    bool hasByteCount = false;
    quint64 receivedBytes = 0;
    quint64 sentBytes = 0;

    static OpenVpnManagementLine parse(const QString &line);
};
