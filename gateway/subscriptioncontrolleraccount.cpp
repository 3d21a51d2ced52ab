// The account pages of a stored gateway service: account information, the
// renewal link, device deactivation, removal, native CWG configurations, the
// service key and the service protocol. Part of SubscriptionController.
#include "gateway/subscriptioncontroller.h"

#include "configs/apidefs.h"
#include "configs/apiutils.h"
#include "configs/apiv2serverconfig.h"
#include "configs/serverconfigutils.h"
#include "core/logger.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/gatewaypayloadbuilder.h"
#include "gateway/subscriptiondefs.h"
#include "settings/appversion.h"
#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPromise>
#include <QSharedPointer>
#include <QUrl>

#include <memory>

using corvane::ErrorCode;
using namespace subscriptionDefs;

namespace {

Logger &subscriptionControllerAccountLogger()
{
    static Logger instance(QStringLiteral("SubscriptionControllerAccount"));
    return instance;
}

// This is the number of days handed to apiUtils::isSubscriptionExpiringSoon, so it sets when the
// status sent to the gateway turns from active to expire_soon.
constexpr int kExpiringSoonDays = 30;
// The %1 in these endpoints is left unfilled here; the texts go as they stand to executeRequest
// or, for the renewal link, to GatewayController::postAsync.
const QLatin1String kAccountInfoEndpoint("%1v1/account_info");
const QLatin1String kRenewalLinkEndpoint("%1v1/renewal_link");
const QLatin1String kRevokeConfigEndpoint("%1v1/revoke_config");
const QLatin1String kNativeConfigEndpoint("%1v1/native_config");
const QLatin1String kRevokeNativeConfigEndpoint("%1v1/revoke_native_config");
const QLatin1String kSubscriptionStatus("subscription_status");
const QLatin1String kRenewalUrl("renewal_url");
const QLatin1String kAvailableProtocols("available_protocols");

// The server's own verdict first: a subscription it has marked expired is
// expired whatever the stored end date says.
QString getSubscriptionStatusForRenewal(const corvane::ApiConfig &apiConfig, const QDateTime &now)
{
    if (apiConfig.subscriptionExpiredByServer)
        return QStringLiteral("expired");
    const QString &endDate = apiConfig.subscription.endDate;
    // A subscription without an end date counts as active. This has to come before the two date
    // checks, which would otherwise be given an empty text.
    if (endDate.isEmpty())
        return QStringLiteral("active");
    // Expired is asked before expiring soon, so an end date that has already passed is reported as
    // expired whatever the second check would say of it.
    if (apiUtils::isSubscriptionExpired(endDate, now))
        return QStringLiteral("expired");
    if (apiUtils::isSubscriptionExpiringSoon(endDate, kExpiringSoonDays, now))
        return QStringLiteral("expire_soon");
    return QStringLiteral("active");
}

// Gate for the two deactivate methods: a service that is neither premium nor external premium has
// no devices to revoke, and they then return NoError without a request.
bool hasDevices(const corvane::ApiV2ServerConfig &config)
{
    return config.isPremium() || config.isExternalPremium();
}

// Makes a revocation repeatable. If a first attempt reached the gateway but its reply was lost, a
// second one answered with ApiNotFoundError still goes on to the local clean-up instead of failing
// for good.
bool isRevoked(ErrorCode code)
{
    // Already gone at the gateway counts as done.
    return code == ErrorCode::NoError || code == ErrorCode::ApiNotFoundError;
}

// The renewal address comes from outside data and will be opened in a
// browser: only https is handed on. The log names the scheme only, since the
// address may carry a personal token.
bool isOpenableRenewalUrl(const QString &text)
{
    // StrictMode makes a malformed address invalid; the default tolerant parsing would try to
    // repair it, and the checks below would then judge a different text from the one handed on.
    const QUrl url(text, QUrl::StrictMode);
    // QUrl gives the scheme in lower case, so HTTPS passes as well. The host check turns away an
    // address that has the right scheme but names no server.
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return true;
    subscriptionControllerAccountLogger().warning()
            << "renewal link refused: not an https address (scheme"
            << (url.isValid() ? url.scheme() : QStringLiteral("unreadable"))
            << QStringLiteral(", %1 characters)").arg(text.size());
    return false;
}

ErrorCode storeEntry(SecureServersRepository *servers, const QString &serverId,
                     const corvane::ApiV2ServerConfig &config)
{
    // The configuration type is derived from the same JSON that is stored, so the two cannot
    // disagree. The whole entry is replaced, which means config must be a full copy of the stored
    // one with the changes applied, not a partial one.
    const QJsonObject entry = config.toJson();
    return servers->editServer(serverId, entry, serverConfigUtils::configTypeFromJson(entry))
            ? ErrorCode::NoError
            : ErrorCode::SettingNotSaved;
}

} // namespace

// An empty Clock tests as false, so the system time is used until a test sets a clock. Code that
// judges the subscription by date should take its time from here, or tests cannot control it.
QDateTime SubscriptionController::currentUtc() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

// The common body of the account information and renewal link requests. The subscription status is
// worked out anew for each call from the stored end date, so it reflects the moment of the request
// and not that of the last update.
QJsonObject SubscriptionController::accountBody(const corvane::ApiV2ServerConfig &config) const
{
    return GatewayPayloadBuilder(m_appSettingsRepository)
            .addField(apiDefs::key::userCountryCode, config.apiConfig.userCountryCode)
            .addField(apiDefs::key::serviceType, config.apiConfig.serviceType)
            .addField(apiDefs::key::authData, config.authData.toJson())
            .addField(apiDefs::key::cliVersion, QString::fromLatin1(corvane::appVersion))
            .addField(kSubscriptionStatus,
                      getSubscriptionStatusForRenewal(config.apiConfig, currentUtc()))
            .build();
}

// The entry is taken by value because callers hold it as const: the copy is emptied of containers
// and written back, while the countries, service type and auth data stay as they were.
ErrorCode SubscriptionController::clearContainers(const QString &serverId,
                                                  corvane::ApiV2ServerConfig config)
{
    config.containers.clear();
    return storeEntry(m_serversRepository, serverId, config);
}

ErrorCode SubscriptionController::getAccountInfo(const QString &serverId, QJsonObject &accountInfo)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    if (!stored)
        return ErrorCode::InternalError;
    QByteArray reply;
    const ErrorCode code = executeRequest(kAccountInfoEndpoint, accountBody(*stored), reply,
                                          stored->apiConfig.isTestPurchase);
    if (code != ErrorCode::NoError)
        return code;
    // Written after the error check, so a failed request leaves the caller's object alone. A
    // successful reply that is not a JSON object gives an empty object together with NoError.
    accountInfo = QJsonDocument::fromJson(reply).object();
    return ErrorCode::NoError;
}

// Joins two asynchronous parts: the gateway's future is observed by a watcher, whose handler
// checks the reply and fills a promise of our own. The caller sees just that promise's future,
// which ends with one result on each path, including the early return for an unknown entry.
QFuture<SubscriptionController::RenewalLink>
SubscriptionController::getRenewalLink(const QString &serverId)
{
    // QPromise can be moved but not copied; the shared pointer lets the handler capture it and
    // keeps it alive after this method has returned. It must be started before a result is added.
    auto promise = std::make_shared<QPromise<RenewalLink>>();
    promise->start();
    const auto stored = m_serversRepository->apiV2Config(serverId);
    // An unknown id still yields a finished future, so callers handle this error in the same way
    // as one from the gateway.
    if (!stored) {
        promise->addResult(RenewalLink{ ErrorCode::InternalError, QString() });
        promise->finish();
        return promise->future();
    }

    const bool strict =
            m_appSettingsRepository && m_appSettingsRepository->isStrictKillSwitchEnabled();
    // Destroyed directly when the last copy goes: the handler below holds one,
    // so the controller outlives both the pool task and the handler.
    const auto gateway = QSharedPointer<GatewayController>::create(
            GatewayController::environmentFor(m_appSettingsRepository,
                                              stored->apiConfig.isTestPurchase),
            kRequestTimeoutMsecs, strict, m_appSettingsRepository);
    const QFuture<GatewayController::Result> request =
            gateway->postAsync(kRenewalLinkEndpoint, accountBody(*stored));

    // Made on this thread without a parent: its signal, and so the handler,
    // comes on this thread.
    auto *watcher = new QFutureWatcher<GatewayController::Result>();
    QObject::connect(
            watcher, &QFutureWatcherBase::finished, watcher,
            [promise, watcher, gateway]() {
                // The watcher has signalled finished, so result() returns at once and does not
                // block the GUI thread.
                const GatewayController::Result result = watcher->future().result();
                // The handler runs inside the watcher's own signal, so the watcher must not be
                // deleted directly; deleteLater waits until control is back in the event loop.
                watcher->deleteLater();
                if (result.first != ErrorCode::NoError) {
                    promise->addResult(RenewalLink{ result.first, QString() });
                } else {
                    const QString url = QJsonDocument::fromJson(result.second)
                                                .object()
                                                .value(kRenewalUrl)
                                                .toString();
                    // An empty address is a valid answer meaning that no link was given, and it is
                    // passed on with NoError. An address with the http scheme, by contrast, is
                    // refused and becomes ApiConfigDownloadError with an empty text.
                    if (url.isEmpty() || isOpenableRenewalUrl(url))
                        promise->addResult(RenewalLink{ ErrorCode::NoError, url });
                    else
                        promise->addResult(
                                RenewalLink{ ErrorCode::ApiConfigDownloadError, QString() });
                }
                promise->finish();
            },
            Qt::DirectConnection);
    // Set after the connection is made: the request may already be done, and a finished signal
    // sent before the handler was connected would be lost, leaving the caller's future pending.
    watcher->setFuture(request);
    return promise->future();
}

ErrorCode SubscriptionController::deactivateDevice(const QString &serverId)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    // Having nothing to revoke is a success. removeServer relies on this to go straight on to the
    // local removal for services without devices.
    if (!stored || !hasDevices(*stored))
        return ErrorCode::NoError;
    const QJsonObject body =
            GatewayPayloadBuilder(m_appSettingsRepository)
                    .addField(apiDefs::key::userCountryCode, stored->apiConfig.userCountryCode)
                    .addField(apiDefs::key::serverCountryCode, stored->apiConfig.serverCountryCode)
                    .addField(apiDefs::key::serviceType, stored->apiConfig.serviceType)
                    .addField(apiDefs::key::authData, stored->authData.toJson())
                    .build();
    QByteArray reply;
    const ErrorCode code =
            executeRequest(kRevokeConfigEndpoint, body, reply, stored->apiConfig.isTestPurchase);
    // On any other error the containers stay, because the gateway may still count this device as
    // active and its configuration may still work.
    if (!isRevoked(code))
        return code;
    // This can return SettingNotSaved although the gateway has already revoked the device. Calling
    // again is fine, since a device that is already gone passes isRevoked.
    return clearContainers(serverId, *stored);
}

ErrorCode SubscriptionController::deactivateExternalDevice(const QString &serverId,
                                                           const QString &installationUuid,
                                                           const QString &serverCountryCode)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    if (!stored || !hasDevices(*stored))
        return ErrorCode::NoError;
    // Without an id the body would keep this installation's own: the gateway
    // would revoke this device while the local entry kept a dead configuration.
    if (installationUuid.isEmpty())
        return ErrorCode::InternalError;
    // Both the installation id and the server country come from the caller and describe the other
    // device; the user country, service type and auth data are those of the stored entry, which
    // identify the account.
    const QJsonObject body =
            GatewayPayloadBuilder(m_appSettingsRepository)
                    .addField(apiDefs::key::installationUuid, installationUuid)
                    .addField(apiDefs::key::userCountryCode, stored->apiConfig.userCountryCode)
                    .addField(apiDefs::key::serverCountryCode, serverCountryCode)
                    .addField(apiDefs::key::serviceType, stored->apiConfig.serviceType)
                    .addField(apiDefs::key::authData, stored->authData.toJson())
                    .build();
    QByteArray reply;
    const ErrorCode code =
            executeRequest(kRevokeConfigEndpoint, body, reply, stored->apiConfig.isTestPurchase);
    if (!isRevoked(code))
        return code;
    // The caller may have picked this very installation from the device list. Its containers are
    // then cleared just as in deactivateDevice; for a different device the local entry stays
    // untouched.
    if (m_appSettingsRepository &&
        installationUuid == m_appSettingsRepository->getInstallationUuid(true))
        return clearContainers(serverId, *stored);
    return ErrorCode::NoError;
}

ErrorCode SubscriptionController::removeServer(const QString &serverId)
{
    if (serverId.isEmpty())
        return ErrorCode::InternalError;
    // Checked first because deactivateDevice answers NoError for an entry it does not find;
    // without this test, an entry of another kind would be removed by the last step.
    if (!m_serversRepository->apiV2Config(serverId)) {
        subscriptionControllerAccountLogger().warning()
                << "SubscriptionController::removeServer: not an Api V2 server, id" << serverId;
        return ErrorCode::InternalError;
    }
    // The revocation comes before the removal because it needs the stored country, service type
    // and auth data, which are gone once the entry is removed. Its error is just logged, so an
    // unreachable gateway cannot keep the user from removing the entry.
    const ErrorCode code = deactivateDevice(serverId);
    if (!isRevoked(code)) {
        subscriptionControllerAccountLogger().warning()
                << QStringLiteral("SubscriptionController::removeServer: "
                                  "deactivateDevice failed (error %1); removing "
                                  "locally anyway.")
                           .arg(int(code));
    }
    return m_serversRepository->removeServer(serverId) ? ErrorCode::NoError
                                                       : ErrorCode::SettingNotSaved;
}

bool SubscriptionController::removeApiConfig(const QString &serverId)
{
    auto stored = m_serversRepository->apiV2Config(serverId);
    // Without an entry there is no issued configuration to forget, so the wanted outcome already
    // holds and the answer is true.
    if (!stored)
        return true;
    stored->hostName.clear();
    stored->dns1.clear();
    stored->dns2.clear();
    stored->containers.clear();
    stored->defaultContainer = corvane::DockerContainer::None;
    // The expiry belongs to the issued key, so it goes together with the containers. The rest of
    // apiConfig and the auth data stay, since the next request is built from them.
    stored->apiConfig.publicKey.expiresAt.clear();
    return storeEntry(m_serversRepository, serverId, *stored) == ErrorCode::NoError;
}

ErrorCode SubscriptionController::exportNativeConfig(const QString &serverId,
                                                     const QString &serverCountryCode,
                                                     QString &nativeConfig)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    if (!stored)
        return ErrorCode::InternalError;
    // A key pair of its own for each export: the other device must not share ours.
    const ProtocolData data = generateProtocolData(kCwg);
    // Just the public half of the new pair is sent. The server country is the caller's choice, so
    // a configuration can be exported for a location other than the stored one.
    const QJsonObject body =
            GatewayPayloadBuilder(m_appSettingsRepository)
                    .addField(apiDefs::key::userCountryCode, stored->apiConfig.userCountryCode)
                    .addField(apiDefs::key::serverCountryCode, serverCountryCode)
                    .addField(apiDefs::key::serviceType, stored->apiConfig.serviceType)
                    .addField(apiDefs::key::serviceProtocol, QString(kCwg))
                    .addField(apiDefs::key::publicKey, data.clientPublicKey)
                    .addField(apiDefs::key::authData, stored->authData.toJson())
                    .build();
    QByteArray reply;
    const ErrorCode code =
            executeRequest(kNativeConfigEndpoint, body, reply, stored->apiConfig.isTestPurchase);
    if (code != ErrorCode::NoError)
        return code;
    QString config =
            QJsonDocument::fromJson(reply).object().value(QLatin1String("config")).toString();
    // The gateway does not know the private key and leaves a placeholder in its text; the key is
    // put in here, on this device. The pair is not stored, so the finished text is the one place
    // that holds this private key.
    config.replace(kPrivateKeyPlaceholder, data.clientPrivateKey);
    nativeConfig = config;
    return ErrorCode::NoError;
}

// Takes back what exportNativeConfig obtained. The request names the location and protocol but no
// key, and the stored entry is left alone, because the export did not change it either.
ErrorCode SubscriptionController::revokeNativeConfig(const QString &serverId,
                                                     const QString &serverCountryCode)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    if (!stored)
        return ErrorCode::InternalError;
    const QJsonObject body =
            GatewayPayloadBuilder(m_appSettingsRepository)
                    .addField(apiDefs::key::userCountryCode, stored->apiConfig.userCountryCode)
                    .addField(apiDefs::key::serverCountryCode, serverCountryCode)
                    .addField(apiDefs::key::serviceType, stored->apiConfig.serviceType)
                    .addField(apiDefs::key::serviceProtocol, QString(kCwg))
                    .addField(apiDefs::key::authData, stored->authData.toJson())
                    .build();
    QByteArray reply;
    const ErrorCode code = executeRequest(kRevokeNativeConfigEndpoint, body, reply,
                                          stored->apiConfig.isTestPurchase);
    return isRevoked(code) ? ErrorCode::NoError : code;
}

ErrorCode SubscriptionController::prepareVpnKeyExport(const QString &serverId, QString &vpnKey)
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    if (!stored)
        return ErrorCode::ApiConfigEmptyError;
    // The output is assigned even when the key comes out empty. The caller then gets
    // ApiConfigEmptyError, the same code as for an unknown entry.
    vpnKey = stored->vpnKey();
    return vpnKey.isEmpty() ? ErrorCode::ApiConfigEmptyError : ErrorCode::NoError;
}

bool SubscriptionController::setCurrentProtocol(const QString &serverId,
                                                const QString &serviceProtocol)
{
    auto stored = m_serversRepository->apiV2Config(serverId);
    // An unknown id counts as success, as in removeApiConfig: false is kept for a settings store
    // that refused the write.
    if (!stored)
        return true;
    stored->apiConfig.serviceProtocol = serviceProtocol;
    return storeEntry(m_serversRepository, serverId, *stored) == ErrorCode::NoError;
}

QString SubscriptionController::currentProtocol(const QString &serverId) const
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    // An unknown entry gives an empty text, which equals no protocol word, so isVlessProtocol
    // answers false for it.
    return stored ? stored->apiConfig.serviceProtocol : QString();
}

bool SubscriptionController::isVlessProtocol(const QString &serverId) const
{
    return currentProtocol(serverId) == kVless;
}

QStringList SubscriptionController::availableProtocols(const QString &serverId) const
{
    const auto stored = m_serversRepository->apiV2Config(serverId);
    if (!stored)
        return {};
    // The first listed country whose code equals the stored one decides, and the loop ends there.
    // With the stored code "nl" and a list of "de" and then "nl" offering cwg and vless, "de" is
    // skipped and the result is cwg, vless.
    for (const QJsonValue &value : stored->apiConfig.availableCountries) {
        const QJsonObject country = value.toObject();
        if (country.value(apiDefs::key::serverCountryCode).toString() !=
            stored->apiConfig.serverCountryCode)
            continue;
        // A country that matches but carries no protocol list also gives an empty result, so
        // callers cannot tell it from a location that is not listed.
        QStringList protocols;
        for (const QJsonValue &protocol : country.value(kAvailableProtocols).toArray())
            protocols.append(protocol.toString());
        return protocols;
    }
    return {};
}
