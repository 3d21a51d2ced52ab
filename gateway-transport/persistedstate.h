#pragma once

#include "result.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gateway {

using ProxyLists = std::map<std::string, std::vector<std::string>>;

// The state a client exports and imports.
struct persistedState
{
    int version = 1;
    std::string workingProxy;
    ProxyLists proxyLists;
};

// Compact, byte-exact: keys of "proxy_lists" in byte order, empty list null,
// "<", ">", "&" escaped.
std::string encodeState(const persistedState &state);
Result<persistedState> decodeState(std::string_view text);

} // namespace gateway
