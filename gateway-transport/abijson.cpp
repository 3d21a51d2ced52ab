/*
 * Turns the two JSON texts into the library's structures, one strictly and one leniently: a
 * configuration is refused as a whole, while options start out empty and take over what can be
 * read.
 */
#include "abijson.h"

#include "jsonread.h"

namespace cabi::AbiJson {

std::optional<gateway::Config> decodeConfig(std::string_view text)
{
    auto decoded = gateway::configFromJson(text);
    if (!decoded)
        return std::nullopt;
    gateway::Config cfg = std::move(decoded).value();
    if (cfg.GatewayEndpoint.empty() || cfg.PublicKeyPEM.empty())
        return std::nullopt;
    return cfg;
}

gateway::PostOptions decodeOptions(std::string_view text)
{
    gateway::PostOptions options;
    if (text.empty())
        return options;
    const auto value = gateway::json::parse(text);
    // Text that parses but is no object, such as [1], gives the same empty options as no text.
    if (!value || !value->is_object())
        return options;
    // A member of another type is simply not used; the other one still is.
    std::string read;
    if (gateway::json::readString(*value, "service_type", read) == gateway::json::Read::Ok)
        options.serviceType = read;
    // Cleared so that nothing left from the service type can reach the country code.
    read.clear();
    if (gateway::json::readString(*value, "user_country_code", read) == gateway::json::Read::Ok)
        options.userCountryCode = read;
    return options;
}

} // namespace cabi::AbiJson
