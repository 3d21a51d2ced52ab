#pragma once

#include "doer.h"
#include "duration.h"
#include "result.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gateway {

// Defaults a client applies to timeouts of zero or less.
inline constexpr Duration kDefaultRequestTimeout = std::chrono::seconds(12);
inline constexpr Duration kDefaultProxyStorageTimeout = std::chrono::seconds(3);
inline constexpr Duration kDefaultProxyHealthTimeout = std::chrono::seconds(1);

struct Config
{
    std::string GatewayEndpoint;
    std::string PublicKeyPEM; // the PEM text's bytes exactly as configured
    std::vector<std::string> S3PrimaryEndpoints;
    std::vector<std::string> S3FallbackEndpoints;
    bool IsDevEnvironment = false;
    Duration RequestTimeout{ 0 };
    Duration ProxyRequestTimeout{ 0 };
    Duration ProxyStorageTimeout{ 0 };
    Duration ProxyHealthTimeout{ 0 };
    // Null means the process-wide default HTTP client.
    std::shared_ptr<Doer> HTTPClient;
    // Called with the host name before every HTTP request; empty for none.
    std::function<void(const std::string &host)> OnBeforeRequest;

    // Test seams, C++ only (no JSON member sets them), changing nothing else:
    // Clock is what exchanges and posts read for their times (empty: the
    // steady clock), so a scripted Doer can make an exchange last seconds;
    // ShuffleSeed seeds every post's shuffle engine (none: each post seeds
    // its own from std::random_device).
    std::function<std::chrono::steady_clock::time_point()> Clock;
    std::optional<std::uint64_t> ShuffleSeed;
};

// The configuration JSON of the C interface ("gateway_endpoint",
// "public_key_pem", "s3_primary_endpoints", "s3_fallback_endpoints",
// "is_dev_environment", "*_timeout_msecs"), read by the library's JSON rules.
// Required members are not checked here; that is the caller's decision.
Result<Config> configFromJson(std::string_view text);

} // namespace gateway
