#pragma once

#include "result.h"

#include <string>
#include <string_view>
#include <vector>

namespace gateway {

// Relay lists in object storage: where they are, what they are called and how
// they are read. The fetch itself is Client::resolveProxyList.

// "service_<type>_country_<code>", both parts as given, empty ones kept.
std::string proxyListKey(std::string_view serviceType, std::string_view userCountryCode);

// "endpoints-<type>-<code>" in unpadded base64url plus ".json".
std::string serviceListObjectName(std::string_view serviceType, std::string_view userCountryCode);

inline constexpr std::string_view kGeneralListObjectName = "endpoints.json";

// Per set (primary, then fallback), in the order given: the service list of
// every base (only with a service type), then the general list of every base.
std::vector<std::string> buildStorageURLs(const std::vector<std::string> &primary,
                                          const std::vector<std::string> &fallback,
                                          std::string_view serviceType,
                                          std::string_view userCountryCode);

// Key and IV of encrypted lists: bytes 1-32 and 33-48 of SHA-512 over the
// configured PEM bytes. Both sides derive them from the gateway's public key.
struct ProxyListKeyIV
{
    std::string key; // 32 bytes
    std::string iv; // 16 bytes
};
ProxyListKeyIV deriveProxyListKeyIV(std::string_view publicKeyPem);

// Standard base64 with "=" padding; carriage returns and line feeds are
// skipped, anything else outside the alphabet fails.
Result<std::string> decodeStdBase64SkippingNewlines(std::string_view text);

// A stored list document to relay base URLs: plain JSON in development, else
// base64 of the AES-256-CBC encrypted JSON. A JSON array or null; its string
// elements in order, unchanged; other elements skipped.
Result<std::vector<std::string>> decodeProxyList(std::string_view raw, bool development,
                                                 std::string_view publicKeyPem);

} // namespace gateway
