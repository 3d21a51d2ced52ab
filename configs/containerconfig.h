#pragma once

#include "configs/protocolconfig.h"
#include "core/containerenum.h"

#include <QJsonObject>
#include <QMap>
#include <QMetaType>

namespace corvane {

// One container of a server: its kind and the configuration of what runs in
// it. The kind and the held alternative are not tied together by the type;
// whoever builds a value puts in the alternative of the container's protocol.
struct ContainerConfig
{
    DockerContainer container = DockerContainer::None;
    ProtocolConfig protocolConfig;

    // The default protocol of container; the held alternative is not looked at.
    Proto getProtocolType() const;

    // The held record when the variant holds exactly that alternative, else
    // null (also for a variant left without a value). container is not
    // consulted: an SS-Xray container's record comes from the Xray accessor.
    CwgProtocolConfig *getCwgProtocolConfig();
    const CwgProtocolConfig *getCwgProtocolConfig() const;
    WireGuardProtocolConfig *getWireGuardProtocolConfig();
    const WireGuardProtocolConfig *getWireGuardProtocolConfig() const;
    OpenVpnProtocolConfig *getOpenVpnProtocolConfig();
    const OpenVpnProtocolConfig *getOpenVpnProtocolConfig() const;
    XrayProtocolConfig *getXrayProtocolConfig();
    const XrayProtocolConfig *getXrayProtocolConfig() const;
    SftpProtocolConfig *getSftpProtocolConfig();
    const SftpProtocolConfig *getSftpProtocolConfig() const;
    Socks5ProxyProtocolConfig *getSocks5ProxyProtocolConfig();
    const Socks5ProxyProtocolConfig *getSocks5ProxyProtocolConfig() const;
    MtProxyProtocolConfig *getMtProxyProtocolConfig();
    const MtProxyProtocolConfig *getMtProxyProtocolConfig() const;
    TelemtProtocolConfig *getTelemtProtocolConfig();
    const TelemtProtocolConfig *getTelemtProtocolConfig() const;
    TProxyProtocolConfig *getTProxyProtocolConfig();
    const TProxyProtocolConfig *getTProxyProtocolConfig() const;
    Ikev2ProtocolConfig *getIkev2ProtocolConfig();
    const Ikev2ProtocolConfig *getIkev2ProtocolConfig() const;
    TorProtocolConfig *getTorProtocolConfig();
    const TorProtocolConfig *getTorProtocolConfig() const;
    DnsProtocolConfig *getDnsProtocolConfig();
    const DnsProtocolConfig *getDnsProtocolConfig() const;

    // {"container": name, <default protocol's key>: protocol object}. The key
    // follows the container, so None, Cloak and ShadowSocks use the empty key.
    QJsonObject toJson() const;
    // Never fails: an unknown container text gives None, and the protocol
    // part is read by the alternative of the container's default protocol.
    static ContainerConfig fromJson(const QJsonObject &json);
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::ContainerConfig)
