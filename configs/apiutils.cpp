#include "apiutils.h"

#include "configs/apidefs.h"
#include "configs/serverconfigutils.h"
#include "core/configkeys.h"

#include <QByteArray>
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

constexpr int keyCompressionLevel = 6;

// The key's JSON writes numbers as whole numbers, cut toward zero; values
// outside 32 bits are clamped rather than converted with undefined results.
qint64 wholeNumber(const QJsonValue &value)
{
    const double number = value.toDouble(0.0);
    if (std::isnan(number))
        return 0;
    constexpr double low = std::numeric_limits<qint32>::min();
    constexpr double high = std::numeric_limits<qint32>::max();
    return static_cast<qint64>(std::trunc(std::clamp(number, low, high)));
}

QString quoted(const QString &value)
{
    QString escaped = value;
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
    return json.value(key).toString();
}

} // namespace

QString getPremiumV2VpnKey(const QJsonObject &serverEntry)
{
    const serverConfigUtils::ConfigType kind = serverConfigUtils::configTypeFromJson(serverEntry);
    if (kind != serverConfigUtils::ConfigType::ApiV2Premium &&
        kind != serverConfigUtils::ConfigType::ApiV2ExternalPremium)
        return QString();

    const QJsonObject apiConfig = serverEntry.value(apiDefs::key::apiConfig).toObject();
    const QJsonObject authData = serverEntry.value(apiDefs::key::authData).toObject();
    const qint64 configVersion = wholeNumber(serverEntry.value(corvane::configKey::configVersion));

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
    compressed.replace(0, CORVANE_CONFIG_SIGNATURE.size(), CORVANE_CONFIG_SIGNATURE);
    return QStringLiteral("vpn://%1")
            .arg(QString::fromLatin1(compressed.toBase64(QByteArray::Base64UrlEncoding)));
}

QDateTime subscriptionEndUtcFromString(const QString &endDate)
{
    if (endDate.isEmpty())
        return QDateTime();
    QDateTime end = QDateTime::fromString(endDate, Qt::ISODateWithMs).toUTC();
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
    return end.isValid() && end <= now;
}

bool isSubscriptionExpiringSoon(const QString &endDate, int days)
{
    return isSubscriptionExpiringSoon(endDate, days, QDateTime::currentDateTimeUtc());
}

bool isSubscriptionExpiringSoon(const QString &endDate, int days, const QDateTime &now)
{
    const QDateTime end = subscriptionEndUtcFromString(endDate);
    if (!end.isValid() || end <= now)
        return false;
    return end <= now.addDays(days);
}

bool isPremiumServer(const QJsonObject &serverEntry)
{
    static const QSet<serverConfigUtils::ConfigType> premiumTypes{
        serverConfigUtils::ConfigType::LegacyApiPremium,
        serverConfigUtils::ConfigType::ApiV2Premium,
        serverConfigUtils::ConfigType::ApiV2ExternalPremium,
    };
    return premiumTypes.contains(serverConfigUtils::configTypeFromJson(serverEntry));
}

QString getCountryFlagCode(const QString &code, const QString &fallback)
{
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

} // namespace apiUtils
