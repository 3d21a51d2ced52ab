/*
 * Turns configuration text into a Config, stopping at the first problem with a message that names
 * it. Only a member of the wrong type is an error at this stage; the readers' other outcomes pass,
 * so a missing gateway address or key does not fail here. The timeouts share one table-driven loop
 * that converts milliseconds to Duration.
 */
#include "config.h"

#include "jsonread.h"

namespace gateway {

Result<Config> configFromJson(std::string_view text)
{
    using R = Result<Config>;
    const auto doc = json::parse(text);
    if (!doc)
        return R::failure("configuration is not valid JSON");
    Config cfg;
    // A JSON null counts as an empty configuration: all defaults, no error.
    if (doc->is_null())
        return cfg;
    if (!doc->is_object())
        return R::failure("configuration is not a JSON object");

    auto wrong = [](const char *name) {
        return R::failure(std::string("configuration member \"") + name + "\" has the wrong type");
    };
    if (json::readString(*doc, "gateway_endpoint", cfg.GatewayEndpoint) == json::Read::WrongType)
        return wrong("gateway_endpoint");
    if (json::readString(*doc, "public_key_pem", cfg.PublicKeyPEM) == json::Read::WrongType)
        return wrong("public_key_pem");
    if (json::readStringArray(*doc, "s3_primary_endpoints", cfg.S3PrimaryEndpoints) ==
        json::Read::WrongType)
        return wrong("s3_primary_endpoints");
    if (json::readStringArray(*doc, "s3_fallback_endpoints", cfg.S3FallbackEndpoints) ==
        json::Read::WrongType)
        return wrong("s3_fallback_endpoints");
    if (json::readBool(*doc, "is_dev_environment", cfg.IsDevEnvironment) == json::Read::WrongType)
        return wrong("is_dev_environment");
    struct Timeout
    {
        const char *name;
        Duration Config::*field;
    };
    for (const Timeout &t :
         { Timeout{ "request_timeout_msecs", &Config::RequestTimeout },
           Timeout{ "proxy_request_timeout_msecs", &Config::ProxyRequestTimeout },
           Timeout{ "proxy_storage_timeout_msecs", &Config::ProxyStorageTimeout },
           Timeout{ "proxy_health_timeout_msecs", &Config::ProxyHealthTimeout } }) {
        // Starts at 0 for each member, so no value carries over from the previous timeout.
        std::int64_t ms = 0;
        if (json::readInt(*doc, t.name, ms) == json::Read::WrongType)
            return wrong(t.name);
        // Out-of-range numbers are clamped, not refused: 90000000 ms becomes 24 hours.
        cfg.*t.field = durationFromMillis(ms);
    }
    return cfg;
}

} // namespace gateway
