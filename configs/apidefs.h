#pragma once

#include <QLatin1String>

// Names of the hosted service's gateway API that stored server entries carry.
// They live this low so that the configuration model, which reads gateway
// entries, and the gateway services, which write them, share one spelling.
namespace apiDefs {

// JSON keys of the gateway's replies and of the gateway blocks of a server entry.
namespace key {
inline constexpr QLatin1String apiEndpoint("api_endpoint");
inline constexpr QLatin1String apiConfig("api_config");
inline constexpr QLatin1String serviceType("service_type");
inline constexpr QLatin1String serviceProtocol("service_protocol");
inline constexpr QLatin1String userCountryCode("user_country_code");
inline constexpr QLatin1String serverCountryCode("server_country_code");
inline constexpr QLatin1String serverCountryCodeL10n("server_country_code_l10n");
inline constexpr QLatin1String serverCountryName("server_country_name");
inline constexpr QLatin1String vpnKey("vpn_key");
inline constexpr QLatin1String subscription("subscription");
inline constexpr QLatin1String endDate("end_date");
inline constexpr QLatin1String activeDeviceCount("active_device_count");
inline constexpr QLatin1String maxDeviceCount("max_device_count");
inline constexpr QLatin1String issuedConfigs("issued_configs");
inline constexpr QLatin1String availableCountries("available_countries");
inline constexpr QLatin1String serviceInfo("service_info");
inline constexpr QLatin1String isAdVisible("is_ad_visible");
inline constexpr QLatin1String isRenewalAvailable("is_renewal_available");
inline constexpr QLatin1String adHeader("ad_header");
inline constexpr QLatin1String adDescription("ad_description");
inline constexpr QLatin1String adEndpoint("ad_endpoint");
inline constexpr QLatin1String publicKey("public_key");
inline constexpr QLatin1String expiresAt("expires_at");
inline constexpr QLatin1String stackType("stack_type");
inline constexpr QLatin1String cliVersion("cli_version");
inline constexpr QLatin1String isTestPurchase("is_test_purchase");
inline constexpr QLatin1String isInAppPurchase("is_in_app_purchase");
inline constexpr QLatin1String subscriptionExpiredByServer("subscription_expired_by_server");
inline constexpr QLatin1String authData("auth_data");
inline constexpr QLatin1String apiKey("api_key");

// The common fields of every gateway request body.
inline constexpr QLatin1String osVersion("os_version");
inline constexpr QLatin1String appVersion("app_version");
inline constexpr QLatin1String cliName("cli_name");
inline constexpr QLatin1String distribution("distribution");
inline constexpr QLatin1String appLanguage("app_language");
inline constexpr QLatin1String installationUuid("installation_uuid");
inline constexpr QLatin1String locale("locale");

// The status fields of a gateway reply.
inline constexpr QLatin1String httpStatus("http_status");
inline constexpr QLatin1String message("message");
inline constexpr QLatin1String captchaId("captcha_id");
inline constexpr QLatin1String captchaImage("captcha_image");
} // namespace key

// The client's name as the gateway knows it, sent as "cli_name".
inline constexpr QLatin1String cliNameValue("VadevodIVE");

// The service tiers a gateway entry names in "service_type"; compared exactly.
namespace serviceType {
inline constexpr QLatin1String corvanePremium("corvane-premium");
inline constexpr QLatin1String corvaneFree("corvane-free");
inline constexpr QLatin1String externalPremium("external-premium");
} // namespace serviceType

// Addresses of the retired gateways that issued entries of the old format
// ("config_version" 1). Such entries are only read, so that they can be shown
// and removed; their "api_endpoint" is searched for these texts to tell the
// premium tier from the free one. The premium address is tested first.
namespace legacyEndpoint {
inline constexpr QLatin1String premiumAddress("198.51.100.71");
inline constexpr QLatin1String freeAddress("198.51.100.42");
} // namespace legacyEndpoint

} // namespace apiDefs
