#pragma once

#include <QLatin1String>

// What the subscription controller's source files share: the service
// protocols that carry key material, the placeholder a CWG configuration
// holds for the client's private key, and the request limit.
namespace subscriptionDefs {

inline constexpr QLatin1String kCwg("cwg");
inline constexpr QLatin1String kVless("vless");
inline constexpr QLatin1String kPrivateKeyPlaceholder("$WIREGUARD_CLIENT_PRIVATE_KEY");
inline constexpr int kRequestTimeoutMsecs = 6000;

} // namespace subscriptionDefs
