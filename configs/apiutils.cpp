/*
 * Builds the key text of a premium gateway entry, tests subscription end dates and turns a gateway
 * reply into an error code. For a key, selected members of the entry go through hand-written JSON,
 * ASCII escaping, compression, a replaced length prefix and Base64, in that order. Both date tests
 * parse through subscriptionEndUtcFromString(), and their overloads without a time argument pass
 * on the current UTC time. For a reply, the numeric status picks the error, and the message and
 * captcha keys only refine some statuses.
 */
#include "apiutils.h"

#include "configs/apidefs.h"
#include "configs/serverconfigutils.h"
#include "core/configkeys.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace apiUtils {

namespace {

// Takes the place of qCompress's length prefix in a service key. A reader
// that takes these bytes as the expected size starts with 255 and grows.
const QByteArray CORVANE_CONFIG_SIGNATURE = QByteArray::fromHex("000000ff");

// The level shapes the compressed bytes, so another level can change the key text of an unchanged
// entry, although zlib unpacks the output of every level.
constexpr int keyCompressionLevel = 6;

// The key's JSON writes numbers as whole numbers, cut toward zero; values
// outside 32 bits are clamped rather than converted with undefined results.
qint64 wholeNumber(const QJsonValue &value)
{
    const double number = value.toDouble(0.0);
    // std::clamp hands a NaN back unchanged because every comparison with it is false, and
    // converting a NaN to an integer is undefined.
    if (std::isnan(number))
        return 0;
    constexpr double low = std::numeric_limits<qint32>::min();
    constexpr double high = std::numeric_limits<qint32>::max();
    // For example, 2.9 gives 2, -2.9 gives -2 and 3000000000 gives 2147483647. A missing or
    // non-numeric value has already become 0 above.
    return static_cast<qint64>(std::trunc(std::clamp(number, low, high)));
}

// Escapes only the backslash and the quote. Control and non-ASCII characters stay raw here, so the
// finished text must still pass through asciiEscaped() to be valid JSON.
QString quoted(const QString &value)
{
    QString escaped = value;
    // The backslash must go first: a"b becomes a\"b, while in the reverse order the added
    // backslash would be doubled and the quote would end the string early.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString textMember(QLatin1String key, const QString &value)
{
    return quoted(key) + QLatin1String(": ") + quoted(value);
}

// Every UTF-16 unit outside printable ASCII as \uxxxx, so the text is ASCII.
QByteArray asciiEscaped(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar unit : text) {
        const char16_t code = unit.unicode();
        if (code >= 0x20 && code <= 0x7E)
            out.append(static_cast<char>(code));
        else
            out.append(QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0')).toLatin1());
    }
    return out;
}

QString entryText(const QJsonObject &json, QLatin1String key)
{
    // A missing or non-string member gives empty text, so the key still carries that member as ""
    // and its layout stays the same.
    return json.value(key).toString();
}

// Texts the gateway puts into "message" for the statuses that need more than
// the number.
const QLatin1String refreshCaptchaMessage("refresh_captcha");
const QLatin1String invalidCaptchaMessage("invalid_captcha");
const QLatin1String rateLimitExceededMessage("rate_limit_exceeded");
const QLatin1String trialAlreadyUsedMessage("trial subscription already used");
const QLatin1String unprocessableSubscriptionMessage(
        "Failed to retrieve subscription information. Is it activated?");

QString apiErrorMessageFromJson(const QJsonObject &reply)
{
    // Trimming matters for status 422, where the whole message is compared for equality.
    return reply.value(apiDefs::key::message).toString().trimmed();
}

// The status as a whole number, or -1 when it is absent, not a number or has
// a fractional part.
int httpStatusOf(const QJsonObject &reply)
{
    const QJsonValue value = reply.value(apiDefs::key::httpStatus);
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. 402 and 402.0 both give 402, while 402.5 gives -1.
    if (!std::isfinite(number) || std::trunc(number) != number ||
        number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(number);
}

} // namespace

QString getPremiumV2VpnKey(const QJsonObject &serverEntry)
{
    // Narrower than isPremiumServer(): a LegacyApiPremium entry counts as premium there but gets
    // no key here.
    const serverConfigUtils::ConfigType kind = serverConfigUtils::configTypeFromJson(serverEntry);
    if (kind != serverConfigUtils::ConfigType::ApiV2Premium &&
        kind != serverConfigUtils::ConfigType::ApiV2ExternalPremium)
        return QString();

    const QJsonObject apiConfig = serverEntry.value(apiDefs::key::apiConfig).toObject();
    const QJsonObject authData = serverEntry.value(apiDefs::key::authData).toObject();
    const qint64 configVersion = wholeNumber(serverEntry.value(corvane::configKey::configVersion));

    // Member order and the spaces after colons and commas are part of the key's bytes. QJsonObject
    // would sort the members, so moving this to QJsonDocument would change the keys. The version
    // is the one member written without quotes.
    const QString json = QLatin1Char('{') +
            textMember(corvane::configKey::name, entryText(serverEntry, corvane::configKey::name)) +
            QLatin1String(", ") +
            textMember(corvane::configKey::description,
                       entryText(serverEntry, corvane::configKey::description)) +
            QLatin1String(", ") + quoted(corvane::configKey::configVersion) + QLatin1String(": ") +
            QString::number(configVersion) + QLatin1String(", ") + quoted(apiDefs::key::apiConfig) +
            QLatin1String(": {") +
            textMember(apiDefs::key::serviceType, entryText(apiConfig, apiDefs::key::serviceType)) +
            QLatin1String(", ") +
            textMember(apiDefs::key::serviceProtocol,
                       entryText(apiConfig, apiDefs::key::serviceProtocol)) +
            QLatin1String(", ") +
            textMember(apiDefs::key::userCountryCode,
                       entryText(apiConfig, apiDefs::key::userCountryCode)) +
            QLatin1String("}, ") + quoted(apiDefs::key::authData) + QLatin1String(": {") +
            textMember(apiDefs::key::apiKey, entryText(authData, apiDefs::key::apiKey)) +
            QLatin1String("}}");

    QByteArray compressed = qCompress(asciiEscaped(json), keyCompressionLevel);
    // Overwrites exactly the four-byte big-endian length that qCompress puts first, so the zlib
    // stream behind it stays intact. For a text of 300 bytes, 00 00 01 2c becomes 00 00 00 ff.
    compressed.replace(0, CORVANE_CONFIG_SIGNATURE.size(), CORVANE_CONFIG_SIGNATURE);
    return QStringLiteral("vpn://%1")
            .arg(QString::fromLatin1(compressed.toBase64(QByteArray::Base64UrlEncoding)));
}

QDateTime subscriptionEndUtcFromString(const QString &endDate)
{
    if (endDate.isEmpty())
        return QDateTime();
    QDateTime end = QDateTime::fromString(endDate, Qt::ISODateWithMs).toUTC();
    // An invalid date stays invalid through toUTC(), so testing after the conversion still shows
    // whether the first format matched.
    if (!end.isValid())
        end = QDateTime::fromString(endDate, Qt::ISODate).toUTC();
    return end;
}

bool isSubscriptionExpired(const QString &endDate)
{
    return isSubscriptionExpired(endDate, QDateTime::currentDateTimeUtc());
}

bool isSubscriptionExpired(const QString &endDate, const QDateTime &now)
{
    const QDateTime end = subscriptionEndUtcFromString(endDate);
    // An unreadable date makes this test and the expiring-soon test both false, so neither result
    // tells it apart from a date far ahead.
    return end.isValid() && end <= now;
}

bool isSubscriptionExpiringSoon(const QString &endDate, int days)
{
    return isSubscriptionExpiringSoon(endDate, days, QDateTime::currentDateTimeUtc());
}

bool isSubscriptionExpiringSoon(const QString &endDate, int days, const QDateTime &now)
{
    const QDateTime end = subscriptionEndUtcFromString(endDate);
    // Leaving out past dates means that, for the same now, a subscription is never both expired
    // and expiring soon. With days at 3 and now at noon on 1 May, an end at noon on 4 May is true
    // and one a minute later is false. Zero or negative days always give false.
    if (!end.isValid() || end <= now)
        return false;
    return end <= now.addDays(days);
}

bool isPremiumServer(const QJsonObject &serverEntry)
{
    // Built once on the first call, which C++ makes thread-safe for a local static, and only read
    // afterwards.
    static const QSet<serverConfigUtils::ConfigType> premiumTypes{
        serverConfigUtils::ConfigType::LegacyApiPremium,
        serverConfigUtils::ConfigType::ApiV2Premium,
        serverConfigUtils::ConfigType::ApiV2ExternalPremium,
    };
    return premiumTypes.contains(serverConfigUtils::configTypeFromJson(serverEntry));
}

QString getCountryFlagCode(const QString &code, const QString &fallback)
{
    // For example, "de" gives "DE" whatever the fallback is, and an empty code with the fallback
    // "us-east" gives "US".
    if (!code.isEmpty())
        return code.toUpper();
    if (!fallback.isEmpty())
        return fallback.section(QLatin1Char('-'), 0, 0).toUpper();
    return QString();
}

QString getDistributionChannel()
{
    return QStringLiteral("github");
}

corvane::ErrorCode checkApiResponseErrors(const QByteArray &responseBody)
{
    using corvane::ErrorCode;
    const QJsonDocument document = QJsonDocument::fromJson(responseBody);
    if (!document.isObject())
        return ErrorCode::NoError;
    const QJsonObject reply = document.object();
    const int status = httpStatusOf(reply);
    if (status < 0)
        return ErrorCode::NoError;

    const QString message = apiErrorMessageFromJson(reply);
    // Matches a part of the message in any letter case, so extra words around the known text do no
    // harm.
    const auto says = [&message](QLatin1String text) {
        return message.contains(text, Qt::CaseInsensitive);
    };
    switch (status) {
    case 402:
        // The two specific messages are tested before the captcha keys, so a reply that says
        // refresh_captcha and also carries an image gives the refresh error, not the required one.
        if (says(refreshCaptchaMessage))
            return ErrorCode::ApiCaptchaRefreshError;
        if (says(invalidCaptchaMessage))
            return ErrorCode::ApiCaptchaInvalidError;
        // The mere presence of a captcha key is enough, even with an empty or null value.
        if (reply.contains(apiDefs::key::captchaId) || reply.contains(apiDefs::key::captchaImage) ||
            says(rateLimitExceededMessage))
            return ErrorCode::ApiCaptchaRequiredError;
        return ErrorCode::ApiSubscriptionNotActiveError;
    case 404:
        return ErrorCode::ApiNotFoundError;
    case 408:
        return ErrorCode::ApiConfigTimeoutError;
    case 409:
        return says(trialAlreadyUsedMessage) ? ErrorCode::ApiTrialAlreadyUsedError
                                             : ErrorCode::ApiConfigLimitError;
    case 422:
        // Unlike the other messages, this one must match in full and in letter case; a different
        // text gives the general download error.
        return message == unprocessableSubscriptionMessage ? ErrorCode::ApiSubscriptionExpiredError
                                                           : ErrorCode::ApiConfigDownloadError;
    case 429:
        return ErrorCode::ApiRateLimitError;
    case 501:
        return ErrorCode::ApiUpdateRequestError;
    default:
        // Of the statuses not listed above, 200 gives success, while 302, 403 and 500 give the
        // download error.
        return status < 300 ? ErrorCode::NoError : ErrorCode::ApiConfigDownloadError;
    }
}

} // namespace apiUtils
