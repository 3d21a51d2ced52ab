/*
 * Builds filled-in protocol records directly in memory, without going through JSON. The VPN
 * builders share one shape: the server part is filled on every call, and withClient decides
 * whether clientConfig is assigned at all, so a test can cover both states with the same server
 * values. The remaining builders have no client switch and take either nothing or the port to use.
 * Fields that are not assigned keep the defaults of their type. Each call returns a new value,
 * which a test may change without affecting others.
 */
#pragma once

// One record of every alternative with distinct values, for the tables of the
// variant, container and server-entry tests.

#include "configs/protocolconfig.h"

#include <QString>

namespace configtest {

// The port is text in the server part and a number in the client part. Both hold 55001, so change
// them together if the sample is to go on describing one endpoint.
inline corvane::CwgProtocolConfig cwgSample(bool withClient)
{
    corvane::CwgProtocolConfig config;
    config.serverConfig.port = QStringLiteral("55001");
    config.serverConfig.transportProto = QStringLiteral("udp");
    config.serverConfig.junkPacketCount = QStringLiteral("4");
    if (withClient) {
        // Built apart and assigned whole: without a client, clientConfig is never touched and
        // stays as default construction left it.
        corvane::CwgClientConfig client;
        client.config = QStringLiteral("[Interface]\nPrivateKey = cwg-key\n");
        client.clientId = QStringLiteral("cwg-client");
        client.hostName = QStringLiteral("203.0.113.10");
        client.port = 55001;
        client.allowedIps = { QStringLiteral("0.0.0.0/0") };
        config.clientConfig = client;
    }
    return config;
}

inline corvane::WireGuardProtocolConfig wireGuardSample(bool withClient)
{
    corvane::WireGuardProtocolConfig config;
    config.serverConfig.port = QStringLiteral("51999");
    config.serverConfig.transportProto = QStringLiteral("udp");
    if (withClient) {
        corvane::WireGuardClientConfig client;
        client.config = QStringLiteral("[Interface]\nPrivateKey = wg-key\n");
        client.clientId = QStringLiteral("wg-client");
        config.clientConfig = client;
    }
    return config;
}

// The port occurs a second time inside the client text, in its "remote" line, so 1195 has to be
// changed in both places.
inline corvane::OpenVpnProtocolConfig openVpnSample(bool withClient)
{
    corvane::OpenVpnProtocolConfig config;
    config.serverConfig.port = QStringLiteral("1195");
    config.serverConfig.transportProto = QStringLiteral("tcp");
    config.serverConfig.cipher = QStringLiteral("AES-128-GCM");
    if (withClient) {
        corvane::OpenVpnClientConfig client;
        client.config = QStringLiteral("client\nremote 203.0.113.11 1195\n");
        client.clientId = QStringLiteral("ovpn-client");
        config.clientConfig = client;
    }
    return config;
}

inline corvane::XrayProtocolConfig xraySample(bool withClient)
{
    corvane::XrayProtocolConfig config;
    config.serverConfig.port = QStringLiteral("8443");
    config.serverConfig.transportProto = QStringLiteral("tcp");
    config.serverConfig.site = QStringLiteral("www.example.com");
    if (withClient) {
        corvane::XrayClientConfig client;
        client.config = QStringLiteral("{\"inbounds\":[]}");
        client.localPort = QStringLiteral("10808");
        client.clientId = QStringLiteral("xray-client");
        config.clientConfig = client;
    }
    return config;
}

// Only the host name is set on the server side; port and transport are not assigned here.
inline corvane::Ikev2ProtocolConfig ikev2Sample(bool withClient)
{
    corvane::Ikev2ProtocolConfig config;
    config.serverConfig.hostName = QStringLiteral("vpn.example.org");
    if (withClient) {
        corvane::Ikev2ClientConfig client;
        client.config = QStringLiteral("{\"profile\":1}");
        client.clientId = QStringLiteral("ikev2-client");
        config.clientConfig = client;
    }
    return config;
}

inline corvane::SftpProtocolConfig sftpSample()
{
    // The braces fill the record by position. All three values are texts, so swapping two of them
    // would still compile and only move them to the wrong members.
    return corvane::SftpProtocolConfig{ QStringLiteral("2222"), QStringLiteral("store"),
                                        QStringLiteral("secret") };
}

inline corvane::Socks5ProxyProtocolConfig socks5Sample()
{
    return corvane::Socks5ProxyProtocolConfig{ QStringLiteral("38081"), QStringLiteral("proxy"),
                                               QStringLiteral("secret") };
}

inline corvane::MtProxyProtocolConfig mtProxySample(const QString &port)
{
    corvane::MtProxyProtocolConfig config;
    config.port = port;
    config.secret = QStringLiteral("0123456789abcdef0123456789abcdef");
    return config;
}

inline corvane::TelemtProtocolConfig telemtSample(const QString &port)
{
    corvane::TelemtProtocolConfig config;
    config.port = port;
    config.userName = QStringLiteral("telemt-user");
    return config;
}

inline corvane::TProxyProtocolConfig tProxySample(const QString &port)
{
    corvane::TProxyProtocolConfig config;
    config.port = port;
    config.hostname = QStringLiteral("proxy.example.org");
    return config;
}

inline corvane::TorProtocolConfig torSample()
{
    // The inner braces fill the server part, the outer ones the protocol record around it.
    return corvane::TorProtocolConfig{ corvane::TorServerConfig{ QStringLiteral("abc.onion") } };
}

} // namespace configtest
