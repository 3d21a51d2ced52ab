/*
 * Converts the gateway's service block between its JSON form and the ApiConfig structure, and
 * answers questions about the tier and the end of the subscription. Reading takes each field by
 * itself, so one absent key does not stop the others from being filled; nested blocks go through
 * their own fromJson(). Writing builds a new object and drops zero counts, false top-level flags
 * and empty blocks, which reading turns back into the defaults. A field added to the structure
 * therefore needs a line in both directions, or it is lost on the next save.
 */
#include "apiconfig.h"

#include "configs/apidefs.h"
#include "configs/apiutils.h"
#include "configs/configfields.h"

namespace corvane {

using configFields::flag;
using configFields::int32;
using configFields::putText;
using configFields::text;

namespace {

// A nested block is read only when its key holds a non-empty object.
template <typename Block> Block nested(const QJsonObject &json, QLatin1String key)
{
    // An absent key, a value of another type and {} all give a default-constructed block, so
    // callers cannot tell these cases apart.
    const QJsonValue value = json.value(key);
    if (!value.isObject() || value.toObject().isEmpty())
        return Block();
    return Block::fromJson(value.toObject());
}

// Keeps a block without members from leaving an empty object under its key.
void putNested(QJsonObject &json, QLatin1String key, const QJsonObject &block)
{
    if (!block.isEmpty())
        json.insert(key, block);
}

// Zero and negative counts leave no key: 3 is written, 0 and -1 are not. A stored 0 thus
// disappears when the entry is written again.
void putCount(QJsonObject &json, QLatin1String key, qint32 value)
{
    if (value > 0)
        json.insert(key, value);
}

// Leaving out false loses nothing, because fromJson() passes false as the default for these flags.
void putTrue(QJsonObject &json, QLatin1String key, bool value)
{
    if (value)
        json.insert(key, true);
}

} // namespace

QJsonObject ApiConfig::Subscription::toJson() const
{
    QJsonObject json;
    putText(json, apiDefs::key::endDate, endDate);
    return json;
}

ApiConfig::Subscription ApiConfig::Subscription::fromJson(const QJsonObject &json)
{
    return Subscription{ text(json, apiDefs::key::endDate) };
}

QJsonObject ApiConfig::ServiceInfo::toJson() const
{
    QJsonObject json;
    // Inserted directly and not through putTrue(), so a false flag stays visible in the stored
    // block.
    json.insert(apiDefs::key::isAdVisible, isAdVisible);
    json.insert(apiDefs::key::isRenewalAvailable, isRenewalAvailable);
    putText(json, apiDefs::key::adHeader, adHeader);
    putText(json, apiDefs::key::adDescription, adDescription);
    putText(json, apiDefs::key::adEndpoint, adEndpoint);
    return json;
}

ApiConfig::ServiceInfo ApiConfig::ServiceInfo::fromJson(const QJsonObject &json)
{
    ServiceInfo info;
    info.isAdVisible = flag(json, apiDefs::key::isAdVisible, false);
    info.isRenewalAvailable = flag(json, apiDefs::key::isRenewalAvailable, false);
    info.adHeader = text(json, apiDefs::key::adHeader);
    info.adDescription = text(json, apiDefs::key::adDescription);
    info.adEndpoint = text(json, apiDefs::key::adEndpoint);
    return info;
}

QJsonObject ApiConfig::PublicKeyInfo::toJson() const
{
    QJsonObject json;
    putText(json, apiDefs::key::expiresAt, expiresAt);
    return json;
}

ApiConfig::PublicKeyInfo ApiConfig::PublicKeyInfo::fromJson(const QJsonObject &json)
{
    return PublicKeyInfo{ text(json, apiDefs::key::expiresAt) };
}

// Starts from an empty object, so keys that this structure does not know are not carried over from
// the JSON it was read from.
QJsonObject ApiConfig::toJson() const
{
    QJsonObject json;
    putText(json, apiDefs::key::serviceType, serviceType);
    putText(json, apiDefs::key::serviceProtocol, serviceProtocol);
    putText(json, apiDefs::key::userCountryCode, userCountryCode);
    putText(json, apiDefs::key::serverCountryCode, serverCountryCode);
    putText(json, apiDefs::key::serverCountryCodeL10n, serverCountryCodeL10n);
    putText(json, apiDefs::key::serverCountryName, serverCountryName);
    putText(json, apiDefs::key::vpnKey, vpnKey);
    putNested(json, apiDefs::key::subscription, subscription.toJson());
    putCount(json, apiDefs::key::activeDeviceCount, activeDeviceCount);
    putCount(json, apiDefs::key::maxDeviceCount, maxDeviceCount);
    putCount(json, apiDefs::key::issuedConfigs, issuedConfigs);
    if (!availableCountries.isEmpty())
        json.insert(apiDefs::key::availableCountries, availableCountries);
    // This block always carries its two flags, so even a default ApiConfig writes "service_info".
    putNested(json, apiDefs::key::serviceInfo, serviceInfo.toJson());
    putNested(json, apiDefs::key::publicKey, publicKey.toJson());
    putText(json, apiDefs::key::stackType, stackType);
    putText(json, apiDefs::key::cliVersion, cliVersion);
    putTrue(json, apiDefs::key::isTestPurchase, isTestPurchase);
    putTrue(json, apiDefs::key::isInAppPurchase, isInAppPurchase);
    putTrue(json, apiDefs::key::subscriptionExpiredByServer, subscriptionExpiredByServer);
    return json;
}

ApiConfig ApiConfig::fromJson(const QJsonObject &json)
{
    ApiConfig config;
    config.serviceType = text(json, apiDefs::key::serviceType);
    config.serviceProtocol = text(json, apiDefs::key::serviceProtocol);
    config.userCountryCode = text(json, apiDefs::key::userCountryCode);
    config.serverCountryCode = text(json, apiDefs::key::serverCountryCode);
    config.serverCountryCodeL10n = text(json, apiDefs::key::serverCountryCodeL10n);
    config.serverCountryName = text(json, apiDefs::key::serverCountryName);
    config.vpnKey = text(json, apiDefs::key::vpnKey);
    config.subscription = nested<Subscription>(json, apiDefs::key::subscription);
    config.activeDeviceCount = int32(json, apiDefs::key::activeDeviceCount);
    config.maxDeviceCount = int32(json, apiDefs::key::maxDeviceCount);
    config.issuedConfigs = int32(json, apiDefs::key::issuedConfigs);
    // A missing or non-array value becomes an empty array; the elements are kept as they came,
    // without checks.
    config.availableCountries = json.value(apiDefs::key::availableCountries).toArray();
    config.serviceInfo = nested<ServiceInfo>(json, apiDefs::key::serviceInfo);
    config.publicKey = nested<PublicKeyInfo>(json, apiDefs::key::publicKey);
    config.stackType = text(json, apiDefs::key::stackType);
    config.cliVersion = text(json, apiDefs::key::cliVersion);
    config.isTestPurchase = flag(json, apiDefs::key::isTestPurchase, false);
    config.isInAppPurchase = flag(json, apiDefs::key::isInAppPurchase, false);
    config.subscriptionExpiredByServer =
            flag(json, apiDefs::key::subscriptionExpiredByServer, false);
    return config;
}

// An empty or unknown service type makes all three tier tests false, so "not premium" does not
// imply "free".
bool ApiConfig::isPremium() const
{
    return serviceType == apiDefs::serviceType::corvanePremium;
}

bool ApiConfig::isFree() const
{
    return serviceType == apiDefs::serviceType::corvaneFree;
}

// A tier of its own: isPremium() is false for it, so code that means both has to ask both.
bool ApiConfig::isExternalPremium() const
{
    return serviceType == apiDefs::serviceType::externalPremium;
}

// Takes the clock in UTC, to match the end time that the other overload works out.
bool ApiConfig::isSubscriptionExpired() const
{
    return isSubscriptionExpired(QDateTime::currentDateTimeUtc());
}

// An end date that cannot be parsed counts as not expired; the validity test is needed because Qt
// orders an invalid date-time before valid ones. With an end of 12:00:00 UTC, 12:00:01 is expired
// and 12:00:00 is not. The subscriptionExpiredByServer flag is not consulted here.
bool ApiConfig::isSubscriptionExpired(const QDateTime &now) const
{
    const QDateTime end = apiUtils::subscriptionEndUtcFromString(subscription.endDate);
    return end.isValid() && end < now;
}

} // namespace corvane
