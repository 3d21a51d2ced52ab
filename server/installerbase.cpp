/*
 * Builds the starting configuration of a container that is about to be installed. The container's
 * default protocol selects the kind of record, which is then filled from the caller's port and
 * transport and from the protocol's default constants. All of this happens locally, without a
 * connection to the server.
 */
#include "server/installerbase.h"

#include "core/containerutils.h"
#include "core/protocolconstants.h"
#include "core/protocolutils.h"

#include <QRandomGenerator64>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ErrorCode;
using corvane::Proto;
using corvane::TransportProto;

InstallerBase::InstallerBase(QObject *parent) : QObject(parent) { }

ContainerConfig InstallerBase::generateConfig(DockerContainer container, int port,
                                              TransportProto transportProto)
{
    return createBaseConfig(container, port, transportProto);
}

// Leaves the configuration untouched and reports success, so an installer with nothing to read
// back from its container needs no code for it.
ErrorCode InstallerBase::extractConfigFromContainer(DockerContainer,
                                                    const corvane::ServerCredentials &,
                                                    SshSession &, ContainerConfig &)
{
    return ErrorCode::NoError;
}

ContainerConfig InstallerBase::createBaseConfig(DockerContainer container, int port,
                                                TransportProto transportProto) const
{
    namespace protocols = corvane::protocols;

    ContainerConfig config;
    config.container = container;
    // A protocol without a case below keeps this empty Cwg record, without port or transport. The
    // type of the record alone therefore does not prove what the container is; config.container
    // does.
    config.protocolConfig = corvane::CwgProtocolConfig{};

    const Proto protocol = corvane::ContainerUtils::defaultProtocol(container);
    // The port is kept as text and its range is not checked here. A port of 0 becomes "0", which
    // is not empty, so updateOrDefault would not replace it with the default later.
    const QString portText = QString::number(port);
    const QString transport =
            corvane::ProtocolUtils::transportProtoToString(transportProto, protocol);

    switch (protocol) {
    case Proto::Cwg: {
        corvane::CwgProtocolConfig cwg;
        cwg.serverConfig.port = portText;
        cwg.serverConfig.transportProto = transport;
        // Cwg and WireGuard start from the same subnet constant, so a change to it reaches new
        // containers of both.
        cwg.serverConfig.subnetAddress = protocols::wireguard::defaultSubnetAddress;
        config.protocolConfig = cwg;
        break;
    }
    case Proto::WireGuard: {
        corvane::WireGuardProtocolConfig wireGuard;
        wireGuard.serverConfig.port = portText;
        wireGuard.serverConfig.transportProto = transport;
        wireGuard.serverConfig.subnetAddress = protocols::wireguard::defaultSubnetAddress;
        config.protocolConfig = wireGuard;
        break;
    }
    case Proto::OpenVpn: {
        corvane::OpenVpnProtocolConfig openVpn;
        openVpn.serverConfig.port = portText;
        openVpn.serverConfig.transportProto = transport;
        config.protocolConfig = openVpn;
        break;
    }
    // The record stays at its own defaults: the port and transport given by the caller are not
    // used for this protocol.
    case Proto::Ikev2:
        config.protocolConfig = corvane::Ikev2ProtocolConfig{};
        break;
    case Proto::Xray:
    // Both variants share one record type, which is why the update code reads either through
    // getXrayProtocolConfig.
    case Proto::SSXray: {
        corvane::XrayProtocolConfig xray;
        corvane::XrayServerConfig &server = xray.serverConfig;
        server.port = portText;
        server.transportProto = transport;
        server.xrayTransport = protocols::xray::defaultTransport;
        server.xraySecurity = protocols::xray::defaultSecurity;
        server.xrayFlow = protocols::xray::defaultFlow;
        const auto &sites = protocols::xray::defaultSites;
        // The upper bound is exclusive, so a list of four sites gives an index from 0 to 3. The
        // list has to hold at least one site.
        server.site = sites[QRandomGenerator64::global()->bounded(quint64(sites.size()))];
        // Copied from the site just drawn, not drawn again, so that both name the same host. It
        // must stay after the line above.
        server.xraySni = server.site;
        server.xrayAlpn = protocols::xray::defaultAlpn;
        server.xrayFingerprint = protocols::xray::defaultFingerprint;
        config.protocolConfig = xray;
        break;
    }
    case Proto::TorWebSite:
        config.protocolConfig = corvane::TorProtocolConfig{};
        break;
    case Proto::Dns:
        config.protocolConfig = corvane::DnsProtocolConfig{};
        break;
    case Proto::Sftp: {
        corvane::SftpProtocolConfig sftp;
        sftp.port = portText;
        config.protocolConfig = sftp;
        break;
    }
    case Proto::Socks5Proxy: {
        corvane::Socks5ProxyProtocolConfig socks;
        socks.port = portText;
        config.protocolConfig = socks;
        break;
    }
    case Proto::MtProxy: {
        corvane::MtProxyProtocolConfig mtProxy;
        mtProxy.port = portText;
        config.protocolConfig = mtProxy;
        break;
    }
    case Proto::Telemt: {
        corvane::TelemtProtocolConfig telemt;
        telemt.port = portText;
        config.protocolConfig = telemt;
        break;
    }
    case Proto::TProxy: {
        corvane::TProxyProtocolConfig tProxy;
        tProxy.port = portText;
        // The caller supplies only the main port. The second one starts at its default, and a
        // later change to either leads to a rebuild.
        tProxy.httpPort = protocols::tProxy::defaultHttpPort;
        tProxy.carrierMode = protocols::tProxy::carrierModeHttps;
        tProxy.workers = protocols::tProxy::defaultWorkers;
        config.protocolConfig = tProxy;
        break;
    }
    case Proto::Unknown:
    default:
        break;
    }
    return config;
}
