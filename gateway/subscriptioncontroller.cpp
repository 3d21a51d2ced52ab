/*
 * Obtains service configurations from the gateway, turns them into server entries, and refreshes
 * or marks entries already stored. A request carries the public part of the client's key material,
 * and the private part is put into the decoded reply, so the same ProtocolData must follow a
 * request through to its reply. When the gateway asks for a captcha, the caller keeps that data
 * and passes it to the matching resolve method. Imports end in storeNewEntry and refreshes in
 * applyUpdatedServiceConfig, both after the version checks. Refreshes look their entry up in the
 * servers repository by id instead of holding one between calls.
 */
#include "gateway/subscriptioncontroller.h"

#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/configkeys.h"
#include "core/containerutils.h"
#include "core/logger.h"
#include "exchange/cappedinflate.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/gatewaypayloadbuilder.h"
#include "gateway/subscriptiondefs.h"
#include "server/wireguardconfigurator.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <utility>

using corvane::ErrorCode;
using namespace subscriptionDefs;

namespace {

// The logger is built on first use, so it does not depend on the initialisation order of statics
// in other translation units.
Logger &subscriptionControllerLogger()
{
    static Logger instance(QStringLiteral("SubscriptionController"));
    return instance;
}

// The one configuration version accepted for storing. updateApiConfigInJson also uses it to decide
// whether the reply's service_info is copied.
constexpr int kSubscriptionServiceConfigVersion = 2;
// The "%1" stays in the text handed to executeRequest; nothing in these methods fills it in.
const QLatin1String kConfigEndpoint("%1v1/config");
const QLatin1String kTrialEndpoint("%1v1/trial");

// Keeps the digits of an answer (full-width ones as ASCII), so an answer typed
// with another keyboard layout still matches; an answer without digits is
// sent as typed, trimmed.
QString normalizeCaptchaSolution(const QString &solution)
{
    QString digits;
    for (const QChar c : solution) {
        // Full-width digits run from U+FF10 to U+FF19 in order, so the offset gives the digit:
        // U+FF13 is 0xFF13 - 0xFF10 = 3 and becomes '3'. With digits present everything else is
        // dropped, so "12 a4" is sent as "124".
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            digits.append(c);
        else if (u >= 0xFF10 && u <= 0xFF19)
            digits.append(QChar(u'0' + (u - 0xFF10)));
    }
    return digits.isEmpty() ? solution.trimmed() : digits;
}

// Returns false and leaves the captcha untouched unless the reply is a JSON object with both the
// id and the image. Only the presence of the keys is tested: a value that is not a string is read
// as an empty one. The hint is optional and ends up empty when absent.
bool fillCaptchaInfoFromResponse(const QByteArray &reply,
                                 SubscriptionController::CaptchaInfo &captcha)
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply);
    if (!doc.isObject())
        return false;
    const QJsonObject object = doc.object();
    if (!object.contains(QLatin1String("captcha_id")) ||
        !object.contains(QLatin1String("captcha_image")))
        return false;
    captcha.captchaId = object.value(QLatin1String("captcha_id")).toString();
    captcha.captchaImage = object.value(QLatin1String("captcha_image")).toString();
    captcha.hint = object.value(QLatin1String("hint")).toString();
    captcha.isValid = true;
    return true;
}

// The codes after which a reply to a submitted solution may hold a new challenge. The first
// request of an import or refresh looks for ApiCaptchaRequiredError alone, since it has sent no
// solution that could be refused.
bool isCaptchaCode(ErrorCode code)
{
    return code == ErrorCode::ApiCaptchaRequiredError ||
            code == ErrorCode::ApiCaptchaInvalidError || code == ErrorCode::ApiCaptchaRefreshError;
}

// A missing or non-numeric version reads as 0, which never equals
// kSubscriptionServiceConfigVersion, so such a configuration is refused by checkEntryVersions.
int configVersionOf(const QJsonObject &json)
{
    return json.value(corvane::configKey::configVersion).toInt(0);
}

// The bytes of a reply's "config" (a vpn:// key). A payload that claims to be
// compressed must inflate within the cap: falling back to its raw bytes would
// hand out garbage. Anything else is taken as the raw configuration text.
ErrorCode decodeServiceKey(const QByteArray &reply, QByteArray &bytes)
{
    // A reply that is not JSON, or has no "config" string, gives an empty text here and so leaves
    // through the empty-key branch below.
    QString text =
            QJsonDocument::fromJson(reply).object().value(QLatin1String("config")).toString();
    // The prefix has to go before decoding: 'v', 'p' and 'n' are valid base64 letters and would
    // put 18 extra bits in front, shifting all the bytes that follow.
    text.remove(QLatin1String("vpn://"));
    const QByteArray decoded = QByteArray::fromBase64(text.toUtf8(), QByteArray::Base64UrlEncoding);
    if (decoded.isEmpty()) {
        subscriptionControllerLogger().debug() << "empty vpn key";
        return ErrorCode::ApiConfigEmptyError;
    }
    if (!cappedInflate::isCompressedPayload(decoded)) {
        bytes = decoded;
        return ErrorCode::NoError;
    }
    bytes = cappedInflate::uncompress(decoded);
    // An empty result is how a failed or oversized inflation shows, so it is reported as an error
    // and not passed on as an empty configuration.
    if (bytes.isEmpty()) {
        subscriptionControllerLogger().warning()
                << "service key of" << decoded.size() << "bytes does not inflate within the limit";
        return ErrorCode::ApiConfigEmptyError;
    }
    return ErrorCode::NoError;
}

// The entry checks that both import and refresh make before storing.
ErrorCode checkEntryVersions(const QJsonObject &json)
{
    // The format check comes first, so an unsupported format gets its own error code, while a
    // wrong service version is reported as InternalError.
    if (!serverConfigUtils::isConfigFormatVersionSupported(json))
        return ErrorCode::ConfigFormatVersionNotSupportedError;
    if (configVersionOf(json) != kSubscriptionServiceConfigVersion)
        return ErrorCode::InternalError;
    return ErrorCode::NoError;
}

// A "cwg" trial configuration may hold the placeholder of the client key;
// the key made for the request is the only one that matches the public half
// the gateway registered.
QByteArray withPrivateKey(QByteArray bytes, const QString &serviceProtocol,
                          const SubscriptionController::ProtocolData &data)
{
    // Works on the text before it is parsed, so the placeholder is replaced wherever it occurs.
    // Other protocols have no private key in ProtocolData and pass through unchanged.
    if (serviceProtocol == kCwg && bytes.contains(QByteArray(kPrivateKeyPlaceholder.data())))
        bytes.replace(QByteArray(kPrivateKeyPlaceholder.data()), data.clientPrivateKey.toUtf8());
    return bytes;
}

} // namespace

// Only the pointers are kept. The methods use m_serversRepository without a null check, so it must
// be valid before the first call and stay so while a request is running.
SubscriptionController::SubscriptionController(SecureServersRepository *serversRepository,
                                               SecureAppSettingsRepository *appSettingsRepository)
    : m_serversRepository(serversRepository), m_appSettingsRepository(appSettingsRepository)
{
}

// Replaces the time source that isApiKeyExpired compares against; an empty function brings back
// the system clock.
void SubscriptionController::setClockForTesting(Clock clock)
{
    m_clock = std::move(clock);
}

// Makes new key material on each call, so two calls never describe the same client. Only the
// fields of the given protocol are filled: a key pair for kCwg, a UUID for kVless, and nothing for
// an unknown protocol.
SubscriptionController::ProtocolData
SubscriptionController::generateProtocolData(const QString &serviceProtocol)
{
    ProtocolData data;
    if (serviceProtocol == kCwg) {
        const auto keys = WireguardConfigurator::genClientKeys();
        data.clientPrivateKey = keys.clientPrivKey;
        data.clientPublicKey = keys.clientPubKey;
    } else if (serviceProtocol == kVless) {
        data.clientUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    return data;
}

// Picks what the gateway is told as "public_key". For kVless the client UUID takes that place. The
// protocol must be the one the data was generated for, otherwise the chosen field is empty.
QString SubscriptionController::publicKeyForProtocol(const QString &serviceProtocol,
                                                     const ProtocolData &data)
{
    if (serviceProtocol == kCwg)
        return data.clientPublicKey;
    if (serviceProtocol == kVless)
        return data.clientUuid;
    return {};
}

// The common way out to the gateway, with one timeout for all requests. Imports pass false for
// isTestPurchase, while requests about a stored entry pass the flag kept in that entry.
ErrorCode SubscriptionController::executeRequest(const QString &endpoint, const QJsonObject &body,
                                                 QByteArray &reply, bool isTestPurchase)
{
    return GatewayController::postWithSettings(m_appSettingsRepository, isTestPurchase,
                                               kRequestTimeoutMsecs, endpoint, body, reply);
}

// The caller supplies the key material because it must survive a captcha round:
// resolveImportServiceCaptcha needs the same data to send the same public key and to complete the
// reply with the matching private one.
ErrorCode SubscriptionController::importServiceFromGateway(const QString &userCountryCode,
                                                           const QString &serviceType,
                                                           const QString &serviceProtocol,
                                                           const ProtocolData &data,
                                                           CaptchaInfo &captcha)
{
    const QJsonObject body = GatewayPayloadBuilder(m_appSettingsRepository)
                                     .addField(QLatin1String("user_country_code"), userCountryCode)
                                     .addField(QLatin1String("service_type"), serviceType)
                                     .addField(QLatin1String("service_protocol"), serviceProtocol)
                                     .addField(QLatin1String("public_key"),
                                               publicKeyForProtocol(serviceProtocol, data))
                                     .build();
    QByteArray reply;
    const ErrorCode code = executeRequest(kConfigEndpoint, body, reply, false);
    if (code == ErrorCode::ApiCaptchaRequiredError) {
        // The result of the fill is not returned. If the reply held no usable challenge, the
        // caller still gets the captcha code and can tell from captcha.isValid, which this call
        // leaves as it was.
        fillCaptchaInfoFromResponse(reply, captcha);
        return code;
    }
    if (code != ErrorCode::NoError)
        return code;
    return applyImportedServiceConfig(userCountryCode, serviceType, serviceProtocol, data, reply);
}

// Repeats the import request with the captcha answer added; on success it goes on exactly as an
// import without a captcha would.
ErrorCode SubscriptionController::resolveImportServiceCaptcha(
        const QString &userCountryCode, const QString &serviceType, const QString &serviceProtocol,
        const ProtocolData &data, const QString &captchaId, const QString &captchaSolution,
        CaptchaInfo *captcha)
{
    const QJsonObject body = GatewayPayloadBuilder(m_appSettingsRepository)
                                     .addField(QLatin1String("user_country_code"), userCountryCode)
                                     .addField(QLatin1String("service_type"), serviceType)
                                     .addField(QLatin1String("service_protocol"), serviceProtocol)
                                     .addField(QLatin1String("public_key"),
                                               publicKeyForProtocol(serviceProtocol, data))
                                     .addField(QLatin1String("captcha_id"), captchaId)
                                     .addField(QLatin1String("captcha_solution"),
                                               normalizeCaptchaSolution(captchaSolution))
                                     .build();
    QByteArray reply;
    const ErrorCode code = executeRequest(kConfigEndpoint, body, reply, false);
    if (code != ErrorCode::NoError) {
        // A refused answer may come with another challenge, which replaces the old one so that the
        // caller can ask again with the same key material. The captcha pointer may be null, in
        // which case only the code is returned.
        if (captcha && isCaptchaCode(code))
            fillCaptchaInfoFromResponse(reply, *captcha);
        return code;
    }
    return applyImportedServiceConfig(userCountryCode, serviceType, serviceProtocol, data, reply);
}

// Makes its own key material and has no captcha output, so any gateway error simply ends the
// attempt. Unlike applyImportedServiceConfig it does not write the request's country, type and
// protocol into the entry; the configuration is stored with the values the gateway put there.
ErrorCode SubscriptionController::importTrialFromGateway(const QString &userCountryCode,
                                                         const QString &serviceType,
                                                         const QString &serviceProtocol,
                                                         const QString &email)
{
    const QString address = email.trimmed();
    // An address of spaces only counts as empty and stops here, before keys are made or a request
    // is sent.
    if (address.isEmpty())
        return ErrorCode::ApiConfigEmptyError;
    const ProtocolData data = generateProtocolData(serviceProtocol);
    const QJsonObject body = GatewayPayloadBuilder(m_appSettingsRepository)
                                     .addField(QLatin1String("user_country_code"), userCountryCode)
                                     .addField(QLatin1String("service_type"), serviceType)
                                     .addField(QLatin1String("service_protocol"), serviceProtocol)
                                     .addField(QLatin1String("public_key"),
                                               publicKeyForProtocol(serviceProtocol, data))
                                     .addField(QLatin1String("email"), address)
                                     .build();
    QByteArray reply;
    const ErrorCode code = executeRequest(kTrialEndpoint, body, reply, false);
    if (code != ErrorCode::NoError)
        return code;

    QByteArray bytes;
    if (const ErrorCode decoded = decodeServiceKey(reply, bytes); decoded != ErrorCode::NoError)
        return decoded;
    const QJsonObject json =
            QJsonDocument::fromJson(withPrivateKey(bytes, serviceProtocol, data)).object();
    // Text that did not parse as a JSON object arrives here as an empty object with version 0, so
    // it is refused before anything reaches the repository.
    if (const ErrorCode checked = checkEntryVersions(json); checked != ErrorCode::NoError)
        return checked;
    return storeNewEntry(json);
}

// Decodes the reply into a server configuration without storing it. serverConfig is assigned only
// at the end, so an error leaves the caller's object as it was. For protocols other than kCwg the
// decoded text is parsed as it is, and text that is not a JSON object gives an empty object; the
// storing methods catch that in checkEntryVersions.
ErrorCode SubscriptionController::extractServerConfigJsonFromResponse(
        const QByteArray &reply, const QString &serviceProtocol, const ProtocolData &data,
        QJsonObject &serverConfig)
{
    QByteArray bytes;
    if (const ErrorCode decoded = decodeServiceKey(reply, bytes); decoded != ErrorCode::NoError)
        return decoded;

    if (serviceProtocol == kCwg) {
        // Replaced in the raw text and not in the parsed tree, because last_config is itself JSON
        // held in a string: a textual replacement reaches inside it without parsing both levels.
        bytes.replace(QByteArray(kPrivateKeyPlaceholder.data()), data.clientPrivateKey.toUtf8());
        QJsonObject root = QJsonDocument::fromJson(bytes).object();
        QJsonArray containers = root.value(corvane::configKey::containers).toArray();
        // Also true when the field is missing or is not an array, since toArray then gives an
        // empty one.
        if (containers.isEmpty()) {
            subscriptionControllerLogger().debug() << "missing containers field";
            return ErrorCode::ApiConfigEmptyError;
        }
        // Only the first container is completed; any others stay as the gateway sent them.
        QJsonObject container = containers.first().toObject();
        const QString protocolKey =
                corvane::ContainerUtils::containerTypeToString(corvane::DockerContainer::Cwg);
        QJsonObject protocol = container.value(protocolKey).toObject();
        // The client settings are taken from the nested last_config text. If that is missing or
        // malformed the object is empty, and the loop below copies nothing.
        const QJsonObject client =
                QJsonDocument::fromJson(
                        protocol.value(corvane::configKey::lastConfig).toString().toUtf8())
                        .object();
        for (const QString &key : corvane::configKey::cwgProtocolKeys()) {
            const QJsonValue value = client.value(key);
            // Only non-empty strings are lifted to the protocol level, so a key that last_config
            // lacks or leaves blank cannot wipe a value already there.
            if (value.isString() && !value.toString().isEmpty())
                protocol.insert(key, value);
        }
        // Qt's JSON getters return copies, so the changed protocol has to be put back level by
        // level, from the inside out: protocol into container, container into array, array into
        // root. Leaving out one step would lose the edits.
        container.insert(protocolKey, protocol);
        containers.replace(0, container);
        root.insert(corvane::configKey::containers, containers);
        bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    }

    serverConfig = QJsonDocument::fromJson(bytes).object();
    return ErrorCode::NoError;
}

// Records in api_config what was asked for, overwriting what the gateway wrote under the same
// three keys. Later refreshes build their requests from these values, so they must describe the
// service actually requested.
void SubscriptionController::updateApiConfigInJson(QJsonObject &serverConfig,
                                                   const QString &serviceType,
                                                   const QString &serviceProtocol,
                                                   const QString &userCountryCode,
                                                   const QByteArray &reply)
{
    const QLatin1String apiConfigKey("api_config");
    QJsonObject apiConfig = serverConfig.value(apiConfigKey).toObject();
    apiConfig.insert(QLatin1String("service_type"), serviceType);
    apiConfig.insert(QLatin1String("service_protocol"), serviceProtocol);
    apiConfig.insert(QLatin1String("user_country_code"), userCountryCode);
    if (configVersionOf(serverConfig) == kSubscriptionServiceConfigVersion) {
        const QJsonObject replyObject = QJsonDocument::fromJson(reply).object();
        const QLatin1String serviceInfoKey("service_info");
        // service_info stands beside "config" in the reply, not inside the key. When the reply has
        // none, whatever the decoded configuration already held is kept.
        if (replyObject.contains(serviceInfoKey))
            apiConfig.insert(serviceInfoKey, replyObject.value(serviceInfoKey).toObject());
    }
    // apiConfig is a copy, so without this insert none of the changes above would reach
    // serverConfig.
    serverConfig.insert(apiConfigKey, apiConfig);
}

// The shared end of both import paths, with and without a captcha. The repository is touched only
// in the last step, so a reply that fails to decode or has the wrong version adds no entry.
ErrorCode SubscriptionController::applyImportedServiceConfig(const QString &userCountryCode,
                                                             const QString &serviceType,
                                                             const QString &serviceProtocol,
                                                             const ProtocolData &data,
                                                             const QByteArray &reply)
{
    QJsonObject json;
    if (const ErrorCode code =
                extractServerConfigJsonFromResponse(reply, serviceProtocol, data, json);
        code != ErrorCode::NoError)
        return code;
    updateApiConfigInJson(json, serviceType, serviceProtocol, userCountryCode, reply);
    if (const ErrorCode checked = checkEntryVersions(json); checked != ErrorCode::NoError)
        return checked;
    return storeNewEntry(json);
}

ErrorCode SubscriptionController::storeNewEntry(const QJsonObject &json)
{
    // The round trip through ApiV2ServerConfig gives the entry the same shape that refreshes
    // write. The kind is then worked out from that shape and not from the raw reply, so it matches
    // what is stored.
    const QJsonObject entry = corvane::ApiV2ServerConfig::fromJson(json).toJson();
    const serverConfigUtils::ConfigType kind = serverConfigUtils::configTypeFromJson(entry);
    const ErrorCode added = m_serversRepository->addServer(QString(), entry, kind).error;
    if (added != ErrorCode::NoError)
        subscriptionControllerLogger().warning()
                << "the server list did not take the service entry:" << added;
    // The repository's own error is passed on, so the caller learns why the entry was not added.
    return added;
}

namespace {

// The protocol a refresh asks for: the stored one, unless the first listed
// location of the new country offers others only.
QString protocolForLocation(const corvane::ApiV2ServerConfig &config, const QString &newCountryCode)
{
    QString protocol = config.apiConfig.serviceProtocol;
    // Without a country there is no location to look up, so the stored protocol stands. The same
    // holds when the country is not in the stored list.
    if (newCountryCode.isEmpty())
        return protocol;
    for (const QJsonValue &value : config.apiConfig.availableCountries) {
        const QJsonObject country = value.toObject();
        if (country.value(QLatin1String("server_country_code")).toString() != newCountryCode)
            continue;
        const QJsonArray protocols = country.value(QLatin1String("available_protocols")).toArray();
        // With protocol A stored, a location offering [B, C] gives B, while [B, A] keeps A. An
        // empty list says nothing about what is offered and also keeps A.
        if (!protocols.isEmpty() && !protocols.contains(QJsonValue(protocol)))
            protocol = protocols.first().toString();
        break;
    }
    return protocol;
}

// Builds the request for a service that is already owned; auth_data from the stored entry
// identifies it. The protocol comes as a parameter because it may differ from the stored one,
// after a change of location or in fetchServiceConfig.
QJsonObject refreshBody(const SecureAppSettingsRepository *settings,
                        const corvane::ApiV2ServerConfig &config, const QString &serverCountryCode,
                        const QString &protocol, const SubscriptionController::ProtocolData &data,
                        bool isConnectEvent)
{
    GatewayPayloadBuilder builder(settings);
    builder.addField(QLatin1String("user_country_code"), config.apiConfig.userCountryCode)
            .addField(QLatin1String("server_country_code"), serverCountryCode)
            .addField(QLatin1String("service_type"), config.apiConfig.serviceType)
            .addField(QLatin1String("service_protocol"), protocol)
            .addField(QLatin1String("public_key"),
                      SubscriptionController::publicKeyForProtocol(protocol, data))
            .addField(QLatin1String("auth_data"), config.authData.toJson());
    // The field is present only for connect events; otherwise it is left out, not sent as false.
    if (isConnectEvent)
        builder.addField(QLatin1String("is_connect_event"), true);
    return builder.build();
}

} // namespace

// Refreshes a stored entry, optionally moving it to another country. On success the entry is
// rewritten; on failure it stays as it was, apart from the expiry mark. The gateway's code is
// returned even when a captcha was filled in.
ErrorCode SubscriptionController::updateServiceFromGateway(const QString &serverId,
                                                           const QString &newCountryCode,
                                                           bool isConnectEvent,
                                                           CaptchaInfo *captcha,
                                                           ProtocolData *protocolDataOut)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    if (!stored)
        return ErrorCode::InternalError;
    const QString protocol = protocolForLocation(*stored, newCountryCode);
    // A refresh does not reuse the stored client keys. The new ones become part of the entry only
    // if the reply is applied.
    const ProtocolData data = generateProtocolData(protocol);
    const QJsonObject body = refreshBody(m_appSettingsRepository, *stored, newCountryCode, protocol,
                                         data, isConnectEvent);
    QByteArray reply;
    const ErrorCode code =
            executeRequest(kConfigEndpoint, body, reply, stored->apiConfig.isTestPurchase);
    if (code == ErrorCode::NoError)
        return applyUpdatedServiceConfig(serverId, protocol, data, reply);
    // The key material is handed out only together with a readable challenge, since it is of use
    // only to resolveUpdateServiceCaptcha. With a null captcha the code alone is returned.
    if (code == ErrorCode::ApiCaptchaRequiredError && captcha) {
        if (fillCaptchaInfoFromResponse(reply, *captcha) && protocolDataOut)
            *protocolDataOut = data;
    } else if (code == ErrorCode::ApiSubscriptionExpiredError &&
               !stored->apiConfig.isInAppPurchase) {
        // Reached only for subscriptions not bought in an application store; for in-app purchases
        // the code is returned and the entry is left alone.
        markSubscriptionExpiredByServer(serverId, *stored);
    }
    return code;
}

// The data must be what updateServiceFromGateway handed out, and newCountryCode the same as in
// that call. The protocol is worked out again from the stored entry and the country, and if it
// came out different, the public key taken from the data would be empty.
ErrorCode SubscriptionController::resolveUpdateServiceCaptcha(
        const QString &serverId, const QString &newCountryCode, bool isConnectEvent,
        const ProtocolData &data, const QString &captchaId, const QString &captchaSolution,
        CaptchaInfo *captcha)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    if (!stored)
        return ErrorCode::InternalError;
    const QString protocol = protocolForLocation(*stored, newCountryCode);
    QJsonObject body = refreshBody(m_appSettingsRepository, *stored, newCountryCode, protocol, data,
                                   isConnectEvent);
    // Added with the builder's rule: an empty value is left out.
    for (const auto &[key, value] : { std::pair{ QStringLiteral("captcha_id"), captchaId },
                                      std::pair{ QStringLiteral("captcha_solution"),
                                                 normalizeCaptchaSolution(captchaSolution) } }) {
        if (!value.isEmpty())
            body.insert(key, value);
    }
    QByteArray reply;
    const ErrorCode code =
            executeRequest(kConfigEndpoint, body, reply, stored->apiConfig.isTestPurchase);
    if (code == ErrorCode::NoError)
        return applyUpdatedServiceConfig(serverId, protocol, data, reply);
    if (captcha && isCaptchaCode(code))
        fillCaptchaInfoFromResponse(reply, *captcha);
    if (code == ErrorCode::ApiSubscriptionExpiredError && !stored->apiConfig.isInAppPurchase)
        markSubscriptionExpiredByServer(serverId, *stored);
    return code;
}

// Makes sure the entry is usable before connecting. With containers installed it asks the gateway
// only when the key has expired; without them it always fetches a configuration.
ErrorCode SubscriptionController::validateAndUpdateConfig(const QString &serverId,
                                                          bool hasInstalledContainers,
                                                          CaptchaInfo *captcha,
                                                          ProtocolData *protocolDataOut)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    // No stored record under this id means there is nothing to refresh, so this counts as success,
    // whereas updateServiceFromGateway reports InternalError for the same case.
    if (!stored)
        return ErrorCode::NoError;
    const QString countryCode = stored->apiConfig.serverCountryCode;
    if (hasInstalledContainers) {
        if (!isApiKeyExpired(serverId))
            return ErrorCode::NoError;
        subscriptionControllerLogger().debug()
                << "attempt to update api config by expires_at event";
    }
    // Passing the entry's own country keeps the location, but still lets protocolForLocation
    // switch the protocol if that location no longer offers the stored one.
    return updateServiceFromGateway(serverId, countryCode, true, captcha, protocolDataOut);
}

// Gets a configuration for a protocol of the caller's choice at the current location and only
// hands it back: the stored entry is not changed, not even to mark an expired subscription.
// Captcha challenges are not passed on; the caller sees just the code.
ErrorCode SubscriptionController::fetchServiceConfig(const QString &serverId,
                                                     const QString &serviceProtocol,
                                                     QJsonObject &serverConfig)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    if (!stored)
        return ErrorCode::InternalError;
    const ProtocolData data = generateProtocolData(serviceProtocol);
    const QJsonObject body =
            refreshBody(m_appSettingsRepository, *stored, stored->apiConfig.serverCountryCode,
                        serviceProtocol, data, false);
    QByteArray reply;
    const ErrorCode code =
            executeRequest(kConfigEndpoint, body, reply, stored->apiConfig.isTestPurchase);
    if (code != ErrorCode::NoError)
        return code;
    return extractServerConfigJsonFromResponse(reply, serviceProtocol, data, serverConfig);
}

bool SubscriptionController::isApiKeyExpired(const QString &serverId) const
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    // An entry without an expiry never expires by this check.
    if (!stored || stored->apiConfig.publicKey.expiresAt.isEmpty())
        return false;
    const QDateTime expiresAt =
            QDateTime::fromString(stored->apiConfig.publicKey.expiresAt, Qt::ISODate).toUTC();
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
    // A date that cannot be parsed counts as expired, which leads to a refresh instead of trusting
    // the key forever. The comparison is strict: a key that expires at 12:00:00 is still valid at
    // that instant and expired at 12:00:01.
    return !expiresAt.isValid() || expiresAt < now;
}

ErrorCode SubscriptionController::applyUpdatedServiceConfig(const QString &serverId,
                                                            const QString &serviceProtocol,
                                                            const ProtocolData &data,
                                                            const QByteArray &reply)
{
    // Read again because the request has run since the caller looked the entry up; if the entry
    // has gone in the meantime, the reply is dropped.
    const auto old = m_serversRepository->apiV2Config(serverId);
    if (!old)
        return ErrorCode::InternalError;
    QJsonObject json;
    if (const ErrorCode code =
                extractServerConfigJsonFromResponse(reply, serviceProtocol, data, json);
        code != ErrorCode::NoError)
        return code;
    // The service type and user country come from the old entry, but the protocol is the one just
    // requested, so a switch made for the new location is remembered.
    updateApiConfigInJson(json, old->apiConfig.serviceType, serviceProtocol,
                          old->apiConfig.userCountryCode, reply);
    if (const ErrorCode checked = checkEntryVersions(json); checked != ErrorCode::NoError)
        return checked;

    corvane::ApiV2ServerConfig updated = corvane::ApiV2ServerConfig::fromJson(json);
    // The new entry is built from the reply alone, so local values that must outlive a refresh are
    // copied over by hand. A further field of that kind has to be added here, or the next refresh
    // will lose it.
    updated.apiConfig.vpnKey = old->apiConfig.vpnKey;
    // A reply that could be applied shows that the gateway still serves the subscription, so a
    // mark set earlier by markSubscriptionExpiredByServer is cleared.
    updated.apiConfig.subscriptionExpiredByServer = false;
    updated.authData.apiKey = old->authData.apiKey;
    updated.crc = old->crc;
    // A name the user chose wins over the gateway's. The flag is carried over too, otherwise the
    // following refresh would replace the name.
    if (old->nameOverriddenByUser) {
        updated.storedName = old->storedName;
        updated.name = old->name;
        updated.nameOverriddenByUser = true;
    }
    const QJsonObject entry = updated.toJson();
    // The kind is taken from the refreshed entry, as its content may have changed. Here the
    // repository gives only success or failure, so a failure is reported as SettingNotSaved.
    return m_serversRepository->editServer(serverId, entry,
                                           serverConfigUtils::configTypeFromJson(entry))
            ? ErrorCode::NoError
            : ErrorCode::SettingNotSaved;
}

// Writes back a copy of the given entry with only the expiry flag changed. Nothing is returned, so
// a failed write cannot hide the expiry code that the caller is about to return.
void SubscriptionController::markSubscriptionExpiredByServer(
        const QString &serverId, const corvane::ApiV2ServerConfig &config)
{
    corvane::ApiV2ServerConfig marked = config;
    marked.apiConfig.subscriptionExpiredByServer = true;
    const QJsonObject entry = marked.toJson();
    // The expiry the gateway told goes out as the request's error either way;
    // the store has told the user why the mark was not kept.
    if (!m_serversRepository->editServer(serverId, entry,
                                         serverConfigUtils::configTypeFromJson(entry)))
        subscriptionControllerLogger().warning()
                << "the subscription's expiry was not stored for" << serverId;
}
