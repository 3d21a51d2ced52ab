#pragma once

#include <QObject>

namespace corvane {
namespace ProtocolEnumNS {
Q_NAMESPACE

// Text forms are the lower-cased key names: never rename a key.
enum TransportProto : int { Udp, Tcp, TcpAndUdp };
Q_ENUM_NS(TransportProto)

enum Proto : int {
    Unknown,
    OpenVpn,
    WireGuard,
    Cwg,
    Ikev2,
    Xray,
    SSXray,
    TorWebSite,
    Dns,
    Sftp,
    Socks5Proxy,
    MtProxy,
    Telemt,
    TProxy,
};
Q_ENUM_NS(Proto)

enum ServiceType : int { None = 0, Vpn, Other };
Q_ENUM_NS(ServiceType)

} // namespace ProtocolEnumNS

using Proto = ProtocolEnumNS::Proto;
using TransportProto = ProtocolEnumNS::TransportProto;
using ServiceType = ProtocolEnumNS::ServiceType;

} // namespace corvane
