#pragma once

#include <string>
#include <string_view>

namespace gateway {

// base without trailing "/", path without leading "/", one "/" between.
std::string joinURL(std::string_view base, std::string_view path);

// Parts of a URL this library needs; ok false when it does not parse.
struct UrlParts
{
    bool ok = false;
    std::string scheme; // lower case
    std::string host; // without brackets for IPv6
    int port = 0; // 0 when not given
};
UrlParts parseURL(std::string_view url);

// The proxy the environment names for this URL (HTTP_PROXY/http_proxy,
// HTTPS_PROXY/https_proxy, NO_PROXY/no_proxy), empty for none. Read at each call.
std::string environmentProxyFor(std::string_view url);
bool usesEnvironmentProxy(std::string_view url);

} // namespace gateway
