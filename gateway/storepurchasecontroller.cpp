/*
 * Turns a purchase's transaction id into a stored server entry by way of the gateway.
 * importServiceFromMarket() posts the purchase, takes the key from the reply, compares it with the
 * keys already stored, decodes it to a JSON configuration, checks its version and adds it to the
 * servers repository. getSubscriptionInfo() uses the same request path but returns the raw reply.
 * The store entry points make no request and return fixed results.
 */
#include "gateway/storepurchasecontroller.h"

#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/configkeys.h"
#include "core/logger.h"
#include "exchange/cappedinflate.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/gatewaypayloadbuilder.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QJsonDocument>
#include <QJsonObject>

using corvane::ErrorCode;

namespace {

Logger &storePurchaseControllerLogger()
{
    static Logger instance(QStringLiteral("StorePurchaseController"));
    return instance;
}

constexpr int kPurchaseRequestTimeoutMsecs = 6000;
// The config version a decoded key must carry to be stored as a service entry.
constexpr int kServiceConfigVersion = 2;
const QLatin1String kKeyScheme("vpn://");

QString withoutScheme(QString key)
{
    return key.remove(kKeyScheme);
}

// The bytes of a store key. Bytes that claim to be a compressed stream must
// inflate within the cap: their raw form is no configuration, and handing it
// on would store garbage. Bytes without the zlib header are the JSON itself.
ErrorCode decodeStoreKey(const QString &normalisedKey, QByteArray &bytes)
{
    // By default fromBase64() skips characters outside the alphabet and reports no error. A
    // damaged key therefore shows up only later, as empty bytes, as a stream that does not inflate
    // or as text that is not the expected JSON.
    const QByteArray decoded =
            QByteArray::fromBase64(normalisedKey.toUtf8(), QByteArray::Base64UrlEncoding);
    if (cappedInflate::isCompressedPayload(decoded)) {
        // An empty result is the sign of failure here. The log gets the size of the compressed
        // bytes, not the key.
        bytes = cappedInflate::uncompress(decoded);
        if (bytes.isEmpty()) {
            storePurchaseControllerLogger().warning()
                    << "[IAP] Subscription key of" << decoded.size()
                    << "bytes does not inflate within the limit";
            return ErrorCode::ApiPurchaseError;
        }
        return ErrorCode::NoError;
    }
    bytes = decoded;
    if (bytes.isEmpty()) {
        storePurchaseControllerLogger().warning()
                << "[IAP] Subscription response config payload is empty";
        return ErrorCode::ApiPurchaseError;
    }
    return ErrorCode::NoError;
}

} // namespace

StorePurchaseController::StorePurchaseController(SecureServersRepository *serversRepository,
                                                 SecureAppSettingsRepository *appSettingsRepository)
    : m_serversRepository(serversRepository), m_appSettingsRepository(appSettingsRepository)
{
}

// No application store exists on this platform: every store entry point
// answers at once, writes no out-parameter and stores nothing.

ErrorCode StorePurchaseController::processAppStorePurchase(const QString &, const QString &,
                                                           const QString &, const QString &, int &,
                                                           bool &)
{
    return ErrorCode::ApiPurchaseError;
}

ErrorCode StorePurchaseController::processPlayMarketPurchase(const QString &, const QString &,
                                                             const QString &, const QString &,
                                                             int &, bool &)
{
    return ErrorCode::ApiPurchaseError;
}

ErrorCode
StorePurchaseController::processAppStoreTransactionUpdate(const QString &, const QString &,
                                                          const QString &, const QString &,
                                                          const QString &, const QString &, int &)
{
    return ErrorCode::ApiPurchaseError;
}

StorePurchaseController::RestoreResult
StorePurchaseController::processAppStoreRestore(const QString &, const QString &, const QString &)
{
    return { 0, -1, ErrorCode::ApiPurchaseError };
}

StorePurchaseController::RestoreResult
StorePurchaseController::processPlayMarketRestore(const QString &, const QString &, const QString &)
{
    return { 0, -1, ErrorCode::ApiPurchaseError };
}

QJsonArray StorePurchaseController::findUnacknowledgedPlayPurchases()
{
    return {};
}

ErrorCode StorePurchaseController::processUnacknowledgedPlayPurchases(const QJsonArray &,
                                                                      const QString &,
                                                                      const QString &,
                                                                      const QString &)
{
    // Success, unlike the purchase calls: findUnacknowledgedPlayPurchases() returns an empty list,
    // so there is nothing to process.
    return ErrorCode::NoError;
}

QStringList StorePurchaseController::resolveActiveStoreProductIds() const
{
    return {};
}

ErrorCode StorePurchaseController::executeRequest(const QString &endpoint, const QJsonObject &body,
                                                  QByteArray &reply, bool isTestPurchase)
{
    return GatewayController::postWithSettings(m_appSettingsRepository, isTestPurchase,
                                               kPurchaseRequestTimeoutMsecs, endpoint, body, reply);
}

// Hands the reply on unparsed. The request goes to the environment the settings select, never as a
// test purchase, and empty arguments are left out of the body by addField().
ErrorCode StorePurchaseController::getSubscriptionInfo(const QString &userCountryCode,
                                                       const QString &serviceType,
                                                       const QString &serviceProtocol,
                                                       const QString &transactionId,
                                                       QByteArray &reply)
{
    const QJsonObject body = GatewayPayloadBuilder(m_appSettingsRepository)
                                     .addField(QLatin1String("user_country_code"), userCountryCode)
                                     .addField(QLatin1String("service_type"), serviceType)
                                     .addField(QLatin1String("service_protocol"), serviceProtocol)
                                     .addField(QLatin1String("transaction_id"), transactionId)
                                     .build();
    return executeRequest(QStringLiteral("%1v1/get_subscription_info"), body, reply, false);
}

// Every check comes before addServer(), so a failure on the way leaves the server list untouched.
// duplicateServerIndex may be null and is written only together with ApiConfigAlreadyAdded.
ErrorCode StorePurchaseController::importServiceFromMarket(
        const QString &userCountryCode, const QString &serviceType, const QString &serviceProtocol,
        const SubscriptionController::ProtocolData &data, const QString &transactionId,
        bool isTestPurchase, int *duplicateServerIndex, const QString &endpoint)
{
    const QJsonObject body =
            GatewayPayloadBuilder(m_appSettingsRepository)
                    .addField(QLatin1String("user_country_code"), userCountryCode)
                    .addField(QLatin1String("service_type"), serviceType)
                    .addField(QLatin1String("service_protocol"), serviceProtocol)
                    .addField(QLatin1String("public_key"),
                              SubscriptionController::publicKeyForProtocol(serviceProtocol, data))
                    .addField(QLatin1String("transaction_id"), transactionId)
                    .build();
    storePurchaseControllerLogger().info()
            << "[Billing][importServiceFromMarket] endpoint:" << endpoint
            << "isTestPurchase:" << (isTestPurchase ? "true" : "false");

    QByteArray reply;
    // The endpoint comes without the placeholder: "v1/x" is sent as "%1v1/x", the form the other
    // requests use.
    if (const ErrorCode code =
                executeRequest(QStringLiteral("%1") + endpoint, body, reply, isTestPurchase);
        code != ErrorCode::NoError)
        return code;

    // A reply that is not a JSON object, a missing key and a key that is not a string all end as
    // an empty text, so the one check below covers them.
    const QString key =
            QJsonDocument::fromJson(reply).object().value(QLatin1String("key")).toString();
    if (key.isEmpty()) {
        storePurchaseControllerLogger().warning()
                << "[IAP] Subscription response does not contain a key field";
        return ErrorCode::ApiPurchaseError;
    }
    const QString normalisedKey = withoutScheme(key);

    // The same subscription bought again must not become a second server.
    for (int i = 0; i < m_serversRepository->serversCount(); ++i) {
        // Entries without an API v2 configuration have no key to compare and are passed over.
        const auto stored = m_serversRepository->apiV2Config(m_serversRepository->serverIdAt(i));
        if (!stored)
            continue;
        // Stripped like the new key, so an entry stored with the scheme still matches. Entries
        // with an empty key never count as duplicates.
        const QString storedKey = withoutScheme(stored->vpnKey());
        if (storedKey.isEmpty() || storedKey != normalisedKey)
            continue;
        // The position in the server list at this moment, not the server's id.
        if (duplicateServerIndex)
            *duplicateServerIndex = i;
        storePurchaseControllerLogger().info()
                << "[IAP] Subscription config with the same vpn_key already exists";
        return ErrorCode::ApiConfigAlreadyAdded;
    }

    QByteArray bytes;
    if (const ErrorCode decoded = decodeStoreKey(normalisedKey, bytes);
        decoded != ErrorCode::NoError)
        return decoded;

    // Bytes that are not a JSON object give an empty one. It has no config version, so one of the
    // two checks below ends the import.
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    // Taken from the configuration as received, before the key, the expiry flag and the checksum
    // itself are set on the entry. Writing the parsed object out again makes it independent of the
    // whitespace and member order in the key's text.
    const quint16 crc = qChecksum(QJsonDocument(json).toJson(QJsonDocument::Indented));
    if (!serverConfigUtils::isConfigFormatVersionSupported(json))
        return ErrorCode::ConfigFormatVersionNotSupportedError;
    // A missing or non-numeric version reads as 0 and is refused like any other value than 2.
    if (json.value(corvane::configKey::configVersion).toInt(0) != kServiceConfigVersion)
        return ErrorCode::InternalError;

    corvane::ApiV2ServerConfig entry = corvane::ApiV2ServerConfig::fromJson(json);
    // Kept without the scheme; later imports compare against this value to find the duplicate.
    entry.apiConfig.vpnKey = normalisedKey;
    entry.apiConfig.subscriptionExpiredByServer = false;
    entry.crc = crc;
    const QJsonObject entryJson = entry.toJson();
    // Determined from the finished entry, so the type passed to the repository belongs to exactly
    // the JSON being stored.
    const serverConfigUtils::ConfigType kind = serverConfigUtils::configTypeFromJson(entryJson);
    const ErrorCode added = m_serversRepository->addServer(QString(), entryJson, kind).error;
    if (added != ErrorCode::NoError)
        storePurchaseControllerLogger().warning()
                << "[IAP] the server list did not take the service entry:" << added;
    // The repository's own error reaches the caller unchanged; NoError means the entry was added.
    return added;
}
