#pragma once

#include "core/errorcode.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// Stateless helpers about the hosted service that the configuration model,
// the server descriptions and the gateway services share: the service key of
// a premium entry, the subscription end-date tests, the premium test of a
// stored server, the country-flag code and the distribution channel. Safe to
// call from any thread.
namespace apiUtils {

// The "vpn://" key of a premium gateway entry (service type "corvane-premium"
// or "external-premium"); empty for every other kind of entry. Its JSON is
// written by hand so that the key's bytes are fixed for given values.
QString getPremiumV2VpnKey(const QJsonObject &serverEntry);

// An end date parsed as ISO 8601 with milliseconds, else without, in UTC; a
// text without a zone is local time. Invalid for an empty or unreadable text.
// Every end-date test of the program parses through this one function.
QDateTime subscriptionEndUtcFromString(const QString &endDate);

// The end date is readable and at or before now.
bool isSubscriptionExpired(const QString &endDate);
bool isSubscriptionExpired(const QString &endDate, const QDateTime &now);

// The end date is readable, after now and at or before now plus days.
bool isSubscriptionExpiringSoon(const QString &endDate, int days);
bool isSubscriptionExpiringSoon(const QString &endDate, int days, const QDateTime &now);

// The stored entry is of a premium gateway kind, old format included.
bool isPremiumServer(const QJsonObject &serverEntry);

// A non-empty code in upper case; else the fallback's part before its first
// "-" in upper case; else empty.
QString getCountryFlagCode(const QString &code, const QString &fallback);

// The channel through which this build is distributed.
QString getDistributionChannel();

// The gateway's verdict in a decrypted reply: its "http_status" (and for some
// statuses its "message" and captcha keys) as an error code. A reply that is
// not a JSON object, or has no integral status, counts as success: the caller
// reads the content itself.
corvane::ErrorCode checkApiResponseErrors(const QByteArray &responseBody);

} // namespace apiUtils
