#pragma once

#include "client.h"
#include "config.h"

#include <optional>
#include <string_view>

// The two JSON texts the C interface takes in.
namespace cabi::AbiJson {

// The configuration of cgw_client_create, by the library's JSON rules.
// nullopt when the text is refused: not JSON, empty, a member of the wrong
// type, or an empty "gateway_endpoint" or "public_key_pem".
std::optional<gateway::Config> decodeConfig(std::string_view text);

// The options of cgw_post: "service_type" and "user_country_code". Never
// refused: members that read are used, everything else stays empty.
gateway::PostOptions decodeOptions(std::string_view text);

} // namespace cabi::AbiJson
