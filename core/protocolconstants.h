#pragma once

#include <QLatin1String>

#include <array>

// Named texts of each protocol, shared by the configuration model, the
// configurators and the runtime. Each group lives in corvane::protocols::<name>.
namespace corvane::protocols {

namespace openvpn {
inline constexpr QLatin1String defaultPort("1194");
inline constexpr QLatin1String defaultTransportProto("udp");
inline constexpr QLatin1String defaultSubnetAddress("10.8.0.0");
inline constexpr QLatin1String defaultSubnetMask("255.255.255.0");
inline constexpr QLatin1String defaultSubnetCidr("24");
inline constexpr QLatin1String defaultCipher("AES-256-GCM");
inline constexpr QLatin1String defaultHash("SHA512");
inline constexpr QLatin1String defaultAdditionalClientConfig("");
inline constexpr QLatin1String defaultAdditionalServerConfig("");
// Server configuration lines written when the matching flag is set.
inline constexpr QLatin1String ncpDisableString("ncp-disable");
inline constexpr QLatin1String tlsAuthString("tls-auth /opt/corvane/openvpn/ta.key 0");
inline constexpr QLatin1String serverConfigPath("/opt/corvane/openvpn/server.conf");
inline constexpr QLatin1String caCertPath("/opt/corvane/openvpn/pki/ca.crt");
inline constexpr QLatin1String clientCertPath("/opt/corvane/openvpn/pki/issued");
inline constexpr QLatin1String clientsDirPath("/opt/corvane/openvpn/clients");
inline constexpr QLatin1String taKeyPath("/opt/corvane/openvpn/ta.key");
} // namespace openvpn

namespace wireguard {
inline constexpr QLatin1String defaultPort("51820");
// Key of the peer endpoint line in a WireGuard-style configuration text.
inline constexpr QLatin1String Endpoint("Endpoint");
inline constexpr QLatin1String defaultSubnetAddress("10.8.1.0");
inline constexpr QLatin1String defaultSubnetCidr("24");
inline constexpr QLatin1String defaultMtu("1376");
inline constexpr QLatin1String defaultPersistentKeepAlive("25");
// Key words of the native configuration text; the preshared key has two spellings.
inline constexpr QLatin1String Address("Address");
inline constexpr QLatin1String AllowedIPs("AllowedIPs");
inline constexpr QLatin1String MTU("MTU");
inline constexpr QLatin1String PersistentKeepalive("PersistentKeepalive");
inline constexpr QLatin1String PreSharedKey("PreSharedKey");
inline constexpr QLatin1String PresharedKey("PresharedKey");
inline constexpr QLatin1String PrivateKey("PrivateKey");
inline constexpr QLatin1String PublicKey("PublicKey");
inline constexpr QLatin1String serverConfigPath("/opt/corvane/wireguard/wg0.conf");
inline constexpr QLatin1String serverPskKeyPath("/opt/corvane/wireguard/wireguard_psk.key");
inline constexpr QLatin1String
        serverPublicKeyPath("/opt/corvane/wireguard/wireguard_server_public_key.key");
} // namespace wireguard

namespace cwg {
inline constexpr QLatin1String defaultPort("55424");
inline constexpr QLatin1String defaultMtu("1376");
inline constexpr QLatin1String defaultPersistentKeepAlive("25-35");
// One junk size for S1 to S4.
inline constexpr QLatin1String defaultPadding("12");
inline constexpr QLatin1String defaultInitPacketMagicHeader("1");
inline constexpr QLatin1String defaultResponsePacketMagicHeader("2");
inline constexpr QLatin1String defaultUnderloadPacketMagicHeader("3");
inline constexpr QLatin1String defaultTransportPacketMagicHeader("4");
// Two random bytes (the message id), then 42 fixed bytes: together a 44-byte DNS
// response (flags 0x8580, one question, one answer) to an A query of class IN for
// debian.org, answered by a compression pointer to the question, TTL 4186 and the
// documentation address 192.0.2.1.
inline constexpr QLatin1String defaultSpecialJunk1(
        "<r 2><b "
        "0x858000010001000000000664656269616e036f72670000010001c00c000100010000105a0004c0000201>");
inline constexpr QLatin1String defaultRekeyAfterTime("100-120");
inline constexpr QLatin1String defaultRekeyTimeout("3-7");
inline constexpr QLatin1String defaultRejectAfterTime("150-180");
inline constexpr QLatin1String defaultKeepaliveTimeout("5-15");
inline constexpr QLatin1String defaultMaxHandshakeAttempts("15-20");
inline constexpr QLatin1String defaultRandomTrailers("on");
inline constexpr QLatin1String defaultDisableCookies("on");
inline constexpr QLatin1String cwgBoolOn("on");
inline constexpr QLatin1String cwgBoolOff("off");
// Protocol versions, from highest to lowest.
inline constexpr QLatin1String cwgV3("3.1");
inline constexpr QLatin1String cwgV2("2");
inline constexpr QLatin1String cwgV1_5("1.5");
inline constexpr QLatin1String serverConfigPath("/opt/corvane/cwg/cwg0.conf");
inline constexpr QLatin1String serverLegacyConfigPath("/opt/corvane/cwg/wg0.conf");
inline constexpr QLatin1String serverPskKeyPath("/opt/corvane/cwg/wireguard_psk.key");
inline constexpr QLatin1String
        serverPublicKeyPath("/opt/corvane/cwg/wireguard_server_public_key.key");
} // namespace cwg

namespace xray {
inline constexpr QLatin1String defaultPort("443");
inline constexpr QLatin1String defaultTransport("raw");
inline constexpr QLatin1String defaultSecurity("reality");
inline constexpr QLatin1String defaultFlow("xtls-rprx-vision");
inline constexpr QLatin1String defaultAlpn("h2");
inline constexpr QLatin1String defaultFingerprint("firefox");
inline constexpr QLatin1String defaultXhttpMode("Stream-one");
// Camouflage Host of XHTTP requests when none is set: a busy public web service.
inline constexpr QLatin1String defaultXhttpHost("www.bing.com");
inline constexpr QLatin1String defaultXhttpPath("/");
inline constexpr QLatin1String defaultXhttpUplinkMethod("POST");
inline constexpr QLatin1String defaultXhttpSessionPlacement("Path");
inline constexpr QLatin1String defaultXhttpSessionKey("");
inline constexpr QLatin1String defaultXhttpSeqPlacement("Path");
inline constexpr QLatin1String defaultXhttpUplinkDataPlacement("Body");
inline constexpr QLatin1String defaultXhttpUplinkChunkSize("0");
inline constexpr QLatin1String defaultXhttpScMaxEachPostBytesMin("1000000");
inline constexpr QLatin1String defaultXhttpScMaxEachPostBytesMax("1000000");
inline constexpr QLatin1String defaultXhttpScMinPostsIntervalMsMin("100");
inline constexpr QLatin1String defaultXhttpScMinPostsIntervalMsMax("800");
inline constexpr QLatin1String defaultXhttpScStreamUpServerSecsMin("1");
inline constexpr QLatin1String defaultXhttpScStreamUpServerSecsMax("100");
inline constexpr QLatin1String defaultXPaddingBytesMin("100");
inline constexpr QLatin1String defaultXPaddingBytesMax("1000");
inline constexpr QLatin1String defaultXPaddingHeader("X-Padding");
inline constexpr QLatin1String defaultXPaddingKey("x_padding");
inline constexpr QLatin1String defaultXPaddingPlacement("Cookie");
inline constexpr QLatin1String defaultXPaddingMethod("Repeat-x");
inline constexpr QLatin1String defaultMkcpTti("50");
inline constexpr QLatin1String defaultMkcpMtu("1350");
inline constexpr QLatin1String defaultMkcpUplinkCapacity("5");
inline constexpr QLatin1String defaultMkcpDownlinkCapacity("20");
inline constexpr QLatin1String defaultMkcpCwndMultiplier("1");
inline constexpr QLatin1String defaultLocalProxyPort("10808");
inline constexpr QLatin1String defaultLocalListenAddr("127.0.0.1");
inline constexpr QLatin1String defaultLocalAddr("10.33.0.2");
// REALITY camouflage targets for a new container: busy public HTTPS sites on port 443.
inline constexpr std::array<QLatin1String, 9> defaultSites{
    QLatin1String("www.microsoft.com"), QLatin1String("www.apple.com"),
    QLatin1String("www.amazon.com"),    QLatin1String("www.cloudflare.com"),
    QLatin1String("www.mozilla.org"),   QLatin1String("www.wikipedia.org"),
    QLatin1String("www.github.com"),    QLatin1String("www.samsung.com"),
    QLatin1String("www.nvidia.com"),
};

inline constexpr QLatin1String securityReality("reality");
inline constexpr QLatin1String securityTls("tls");
inline constexpr QLatin1String securityNone("none");
inline constexpr QLatin1String transportRaw("raw");
inline constexpr QLatin1String transportXhttp("xhttp");
inline constexpr QLatin1String transportMkcp("mkcp");
inline constexpr QLatin1String networkTcp("tcp");
inline constexpr QLatin1String networkXhttp("xhttp");
inline constexpr QLatin1String networkKcp("kcp");

// Fixed paths inside the Xray container.
inline constexpr QLatin1String serverConfigPath("/opt/corvane/xray/server.json");
inline constexpr QLatin1String tlsCertPath("/opt/corvane/xray/tls_cert.pem");
inline constexpr QLatin1String tlsKeyPath("/opt/corvane/xray/tls_key.pem");
inline constexpr QLatin1String uuidPath("/opt/corvane/xray/xray_uuid.key");
inline constexpr QLatin1String PrivateKeyPath("/opt/corvane/xray/xray_private.key");
inline constexpr QLatin1String PublicKeyPath("/opt/corvane/xray/xray_public.key");
inline constexpr QLatin1String shortidPath("/opt/corvane/xray/xray_short_id.key");
// The Xray release our Xray image installs (its Dockerfile's XRAY_RELEASE); a
// server reporting another one is rebuilt on the next settings change.
inline constexpr QLatin1String expectedServerXrayRelease("v26.10.31");

// Key names that older Xray configurations use inside "xhttpSettings".
inline constexpr QLatin1String legacySessionPlacement("sessionPlacement");
inline constexpr QLatin1String legacyScSessionPlacement("scSessionPlacement");
inline constexpr QLatin1String legacyScSeqPlacement("scSeqPlacement");
inline constexpr QLatin1String legacyScUplinkDataPlacement("scUplinkDataPlacement");
inline constexpr QLatin1String legacySessionKey("sessionKey");
inline constexpr QLatin1String legacyXhttpMethod("method");
inline constexpr QLatin1String legacyUplinkChunkSize("xhttpUplinkChunkSize");
inline constexpr QLatin1String legacyXPaddingBlock("xPadding");

// The keys leading to the server's client list (the built-in client's id is
// in uuidPath above).
inline constexpr QLatin1String inbounds("inbounds");
inline constexpr QLatin1String settings("settings");
inline constexpr QLatin1String clients("clients");
inline constexpr QLatin1String id("id");
} // namespace xray

namespace mtProxy {
inline constexpr QLatin1String defaultPort("443");
inline constexpr QLatin1String defaultWorkers("2");
inline constexpr QLatin1String transportModeStandard("standard");
inline constexpr QLatin1String transportModeFakeTLS("faketls");
inline constexpr QLatin1String workersModeAuto("auto");
inline constexpr QLatin1String workersModeManual("manual");
// Camouflage domain of the fake-TLS mode: a widely used public web site.
inline constexpr QLatin1String defaultTlsDomain("www.wikipedia.org");
// JSON keys of the stored configuration; "port" is configKey::port.
inline constexpr QLatin1String secretKey("mtproxy_secret");
inline constexpr QLatin1String tagKey("mtproxy_tag");
inline constexpr QLatin1String tgLinkKey("mtproxy_tg_link");
inline constexpr QLatin1String tmeLinkKey("mtproxy_tme_link");
inline constexpr QLatin1String isEnabledKey("mtproxy_is_enabled");
inline constexpr QLatin1String publicHostKey("mtproxy_public_host");
inline constexpr QLatin1String transportModeKey("mtproxy_transport_mode");
inline constexpr QLatin1String tlsDomainKey("mtproxy_tls_domain");
inline constexpr QLatin1String additionalSecretsKey("mtproxy_additional_secrets");
inline constexpr QLatin1String workersModeKey("mtproxy_workers_mode");
inline constexpr QLatin1String workersKey("mtproxy_workers");
inline constexpr QLatin1String natEnabledKey("mtproxy_nat_enabled");
inline constexpr QLatin1String natInternalIpKey("mtproxy_nat_internal_ip");
inline constexpr QLatin1String natExternalIpKey("mtproxy_nat_external_ip");
} // namespace mtProxy

namespace telemt {
inline constexpr QLatin1String defaultPort("443");
inline constexpr QLatin1String defaultWorkers("2");
inline constexpr QLatin1String transportModeStandard("standard");
inline constexpr QLatin1String transportModeFakeTLS("faketls");
inline constexpr QLatin1String workersModeAuto("auto");
inline constexpr QLatin1String workersModeManual("manual");
// Camouflage domain of the fake-TLS mode: a widely used public web site.
inline constexpr QLatin1String defaultTlsDomain("www.wikipedia.org");
// JSON keys of the stored configuration; "port" is configKey::port.
inline constexpr QLatin1String secretKey("telemt_secret");
inline constexpr QLatin1String tagKey("telemt_tag");
inline constexpr QLatin1String tgLinkKey("telemt_tg_link");
inline constexpr QLatin1String tmeLinkKey("telemt_tme_link");
inline constexpr QLatin1String isEnabledKey("telemt_is_enabled");
inline constexpr QLatin1String publicHostKey("telemt_public_host");
inline constexpr QLatin1String transportModeKey("telemt_transport_mode");
inline constexpr QLatin1String tlsDomainKey("telemt_tls_domain");
inline constexpr QLatin1String additionalSecretsKey("telemt_additional_secrets");
inline constexpr QLatin1String workersModeKey("telemt_workers_mode");
inline constexpr QLatin1String workersKey("telemt_workers");
inline constexpr QLatin1String natEnabledKey("telemt_nat_enabled");
inline constexpr QLatin1String natInternalIpKey("telemt_nat_internal_ip");
inline constexpr QLatin1String natExternalIpKey("telemt_nat_external_ip");
inline constexpr QLatin1String defaultUserName("corvane");
inline constexpr QLatin1String maskEnabledKey("telemt_mask_enabled");
inline constexpr QLatin1String tlsEmulationKey("telemt_tls_emulation");
inline constexpr QLatin1String useMiddleProxyKey("telemt_use_middle_proxy");
inline constexpr QLatin1String userNameKey("telemt_user_name");
} // namespace telemt

namespace tProxy {
inline constexpr QLatin1String defaultPort("443");
inline constexpr QLatin1String defaultHttpPort("80");
inline constexpr QLatin1String defaultWorkers("1");
inline constexpr QLatin1String carrierModeHttps("https");
inline constexpr QLatin1String carrierModeHttpsLanes("https-lanes");
inline constexpr QLatin1String carrierModeWebsocket("websocket");
inline constexpr QLatin1String carrierModeWebsocketLanes("websocket-lanes");
// JSON keys of the stored configuration; "port" is configKey::port.
inline constexpr QLatin1String httpPortKey("tproxy_http_port");
inline constexpr QLatin1String secretKey("tproxy_secret");
inline constexpr QLatin1String hostnameKey("tproxy_hostname");
inline constexpr QLatin1String acmeEmailKey("tproxy_acme_email");
inline constexpr QLatin1String carrierModeKey("tproxy_carrier_mode");
inline constexpr QLatin1String workersKey("tproxy_workers");
inline constexpr QLatin1String tgLinkKey("tproxy_tg_link");
inline constexpr QLatin1String tmeLinkKey("tproxy_tme_link");
inline constexpr QLatin1String isEnabledKey("tproxy_is_enabled");
} // namespace tProxy

namespace sftp {
inline constexpr QLatin1String defaultUserName("sftp_user");
} // namespace sftp

namespace socks5Proxy {
inline constexpr QLatin1String defaultUserName("proxy_user");
inline constexpr QLatin1String defaultPort("38080");
inline constexpr QLatin1String proxyConfigPath("/usr/local/3proxy/conf/3proxy.cfg");
} // namespace socks5Proxy

namespace dns {
// Fixed address of the DNS container on a self-hosted server's container network.
inline constexpr QLatin1String corvaneDnsIp("172.29.172.254");
// The public resolver pair used wherever no other is configured: the app's
// default DNS and the servers' fallback. It also answers DNS over TLS under
// publicTlsName, which the DNS container forwards to.
inline constexpr QLatin1String publicPrimaryDns("1.1.1.1");
inline constexpr QLatin1String publicSecondaryDns("1.0.0.1");
inline constexpr QLatin1String publicTlsName("cloudflare-dns.com");
} // namespace dns

} // namespace corvane::protocols
