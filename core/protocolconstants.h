#pragma once

#include <QLatin1String>

#include <array>

// Named texts of each protocol, shared by the configuration model, the
// configurators and the runtime. Each group lives in corvane::protocols::<name>.
namespace corvane::protocols {

namespace openvpn {
inline constexpr QLatin1String defaultPort("1194");
} // namespace openvpn

namespace wireguard {
inline constexpr QLatin1String defaultPort("51820");
// Key of the peer endpoint line in a WireGuard-style configuration text.
inline constexpr QLatin1String Endpoint("Endpoint");
} // namespace wireguard

namespace cwg {
inline constexpr QLatin1String defaultPort("55424");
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

// Key names that older Xray configurations use inside "xhttpSettings".
inline constexpr QLatin1String legacySessionPlacement("sessionPlacement");
inline constexpr QLatin1String legacyScSessionPlacement("scSessionPlacement");
inline constexpr QLatin1String legacyScSeqPlacement("scSeqPlacement");
inline constexpr QLatin1String legacyScUplinkDataPlacement("scUplinkDataPlacement");
inline constexpr QLatin1String legacySessionKey("sessionKey");
inline constexpr QLatin1String legacyXhttpMethod("method");
inline constexpr QLatin1String legacyUplinkChunkSize("xhttpUplinkChunkSize");
inline constexpr QLatin1String legacyXPaddingBlock("xPadding");
} // namespace xray

namespace mtProxy {
inline constexpr QLatin1String defaultPort("443");
} // namespace mtProxy

namespace telemt {
inline constexpr QLatin1String defaultPort("443");
} // namespace telemt

namespace tProxy {
inline constexpr QLatin1String defaultPort("443");
} // namespace tProxy

} // namespace corvane::protocols
