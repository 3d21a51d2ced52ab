#pragma once

#include <QJsonObject>

// Tells the kind of a stored server entry, which is not written into it: it
// follows from the keys the entry carries and what they hold. Stateless.
namespace serverConfigUtils {

// Stored and compared by value; 4, 6 and 7 are not assigned.
enum ConfigType : int {
    LegacyApiFree = 0,
    ApiV2Free = 1,
    LegacyApiPremium = 2,
    ApiV2Premium = 3,
    ApiV2ExternalPremium = 5,
    SelfHostedAdmin = 8,
    SelfHostedUser = 9,
    Native = 10,
    // No such entry; the classification itself never gives it.
    Invalid = 11,
};

// "format_version"; 0 when missing or not a whole number.
int configFormatVersion(const QJsonObject &entry);
// Version at most 1 (a missing version counts as supported).
bool isConfigFormatVersionSupported(const QJsonObject &entry);
// "config_version" is 1 (old gateway format) or 2 (current gateway format).
bool isServerFromApi(const QJsonObject &entry);
// "config_version"; 0 when missing or not a whole number.
int getConfigSource(const QJsonObject &entry);

// The first rule that decides: old gateway addresses, the gateway service
// type, an imported native container, SSH credentials; an entry that matches
// nothing is a self-hosted user entry.
ConfigType configTypeFromJson(const QJsonObject &entry);

bool isLegacyApiSubscription(ConfigType type);
bool isApiV2Subscription(ConfigType type);

} // namespace serverConfigUtils
