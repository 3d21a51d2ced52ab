#pragma once

#include <QLatin1String>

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
