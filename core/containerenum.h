#pragma once

#include <QObject>

namespace corvane {
namespace ContainerEnumNS {
Q_NAMESPACE

// Values travel as integers through signals and QML, and several text forms are
// the lower-cased keys: never renumber or rename.
enum DockerContainer : int {
    None = 0,
    Cwg,
    Cwg2,
    WireGuard,
    OpenVpn,
    Cloak,
    ShadowSocks,
    Ipsec,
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
Q_ENUM_NS(DockerContainer)

} // namespace ContainerEnumNS

using DockerContainer = ContainerEnumNS::DockerContainer;

} // namespace corvane
