#pragma once

#include "core/errorcode.h"
#include "vpn/serviceconfigfetcher.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class SecureAppSettingsRepository;
class SecureServersRepository;

namespace corvane {
struct ApiV2ServerConfig;
}

// Keeps the user's subscriptions to the hosted service in step with the API
// gateway: each one is a stored gateway-service entry that this class
// imports, refreshes before a connection, or fetches afresh for the local
// proxy. No state of its own beyond the two repositories: every operation
// reads the stored entry at its start and writes a changed entry back whole.
// GUI thread only; each request blocks in the gateway controller's nested loop.
class SubscriptionController : public ServiceConfigFetcher
{
public:
    // The client key material of one configuration request.
    struct ProtocolData
    {
        QString clientPrivateKey; // "cwg"
        QString clientPublicKey; // "cwg"
        QString clientUuid; // "vless"
    };

    // The challenge the gateway sends with a captcha error.
    struct CaptchaInfo
    {
        QString captchaId;
        QString captchaImage;
        QString hint;
        bool isValid = false;
    };

    // Neither repository is owned; both must outlive the controller.
    SubscriptionController(SecureServersRepository *serversRepository,
                           SecureAppSettingsRepository *appSettingsRepository);
    ~SubscriptionController() override = default;

    static ProtocolData generateProtocolData(const QString &serviceProtocol);
    static QString publicKeyForProtocol(const QString &serviceProtocol, const ProtocolData &data);

    corvane::ErrorCode importServiceFromGateway(const QString &userCountryCode,
                                                const QString &serviceType,
                                                const QString &serviceProtocol,
                                                const ProtocolData &data, CaptchaInfo &captcha);
    corvane::ErrorCode
    resolveImportServiceCaptcha(const QString &userCountryCode, const QString &serviceType,
                                const QString &serviceProtocol, const ProtocolData &data,
                                const QString &captchaId, const QString &captchaSolution,
                                CaptchaInfo *captcha);
    corvane::ErrorCode importTrialFromGateway(const QString &userCountryCode,
                                              const QString &serviceType,
                                              const QString &serviceProtocol, const QString &email);

    corvane::ErrorCode updateServiceFromGateway(const QString &serverId,
                                                const QString &newCountryCode, bool isConnectEvent,
                                                CaptchaInfo *captcha = nullptr,
                                                ProtocolData *protocolDataOut = nullptr);
    corvane::ErrorCode validateAndUpdateConfig(const QString &serverId, bool hasInstalledContainers,
                                               CaptchaInfo *captcha = nullptr,
                                               ProtocolData *protocolDataOut = nullptr);
    corvane::ErrorCode resolveUpdateServiceCaptcha(const QString &serverId,
                                                   const QString &newCountryCode,
                                                   bool isConnectEvent, const ProtocolData &data,
                                                   const QString &captchaId,
                                                   const QString &captchaSolution,
                                                   CaptchaInfo *captcha);
    // Never writes the stored entry, also not when the gateway says expired.
    corvane::ErrorCode fetchServiceConfig(const QString &serverId, const QString &serviceProtocol,
                                          QJsonObject &serverConfig) override;

    bool isApiKeyExpired(const QString &serverId) const;

    // Account, devices, native configurations, key export and the service
    // protocol (subscriptioncontrolleraccount.cpp).

    // The account JSON as the gateway sends it; left as it was on an error.
    corvane::ErrorCode getAccountInfo(const QString &serverId, QJsonObject &accountInfo);
    // Returns at once; the request runs on the gateway's pool and the result
    // is set on the calling (GUI) thread. Only an https address is handed out.
    using RenewalLink = std::pair<corvane::ErrorCode, QString>;
    QFuture<RenewalLink> getRenewalLink(const QString &serverId);
    // This installation leaves the devices of a premium service: the issued
    // containers go, the subscription stays.
    corvane::ErrorCode deactivateDevice(const QString &serverId);
    // Another device of the account; an empty id is refused without a request.
    corvane::ErrorCode deactivateExternalDevice(const QString &serverId,
                                                const QString &installationUuid,
                                                const QString &serverCountryCode);
    // A gateway service only (InternalError otherwise); removed locally
    // whatever the gateway answers. The changes here that store answer
    // SettingNotSaved (or false) when the settings store refused them.
    corvane::ErrorCode removeServer(const QString &serverId);
    // Forgets the issued configuration, so the next connection fetches anew.
    bool removeApiConfig(const QString &serverId);
    // A CWG text for another device, with a key pair of its own; nothing is stored.
    corvane::ErrorCode exportNativeConfig(const QString &serverId, const QString &serverCountryCode,
                                          QString &nativeConfig);
    corvane::ErrorCode revokeNativeConfig(const QString &serverId,
                                          const QString &serverCountryCode);
    // Built from stored fields; stores nothing.
    corvane::ErrorCode prepareVpnKeyExport(const QString &serverId, QString &vpnKey);
    // Stores the word only; the issued configuration follows with the next fetch.
    bool setCurrentProtocol(const QString &serverId, const QString &serviceProtocol);
    QString currentProtocol(const QString &serverId) const;
    bool isVlessProtocol(const QString &serverId) const;
    // The protocols of the current location; empty when it is not listed.
    QStringList availableProtocols(const QString &serverId) const;

    // Test seam: the current UTC time for the key expiry; an empty function
    // restores the system clock.
    using Clock = std::function<QDateTime()>;
    void setClockForTesting(Clock clock);

private:
    corvane::ErrorCode executeRequest(const QString &endpoint, const QJsonObject &body,
                                      QByteArray &reply, bool isTestPurchase);
    corvane::ErrorCode extractServerConfigJsonFromResponse(const QByteArray &reply,
                                                           const QString &serviceProtocol,
                                                           const ProtocolData &data,
                                                           QJsonObject &serverConfig);
    void updateApiConfigInJson(QJsonObject &serverConfig, const QString &serviceType,
                               const QString &serviceProtocol, const QString &userCountryCode,
                               const QByteArray &reply);
    corvane::ErrorCode applyImportedServiceConfig(const QString &userCountryCode,
                                                  const QString &serviceType,
                                                  const QString &serviceProtocol,
                                                  const ProtocolData &data,
                                                  const QByteArray &reply);
    corvane::ErrorCode applyUpdatedServiceConfig(const QString &serverId,
                                                 const QString &serviceProtocol,
                                                 const ProtocolData &data, const QByteArray &reply);
    void markSubscriptionExpiredByServer(const QString &serverId,
                                         const corvane::ApiV2ServerConfig &config);
    // Stores a new entry; NoError only when the repository listed it.
    corvane::ErrorCode storeNewEntry(const QJsonObject &json);

    // Account operations' helpers (subscriptioncontrolleraccount.cpp).
    QDateTime currentUtc() const;
    QJsonObject accountBody(const corvane::ApiV2ServerConfig &config) const;
    // Empties the containers of a stored entry and writes it back.
    corvane::ErrorCode clearContainers(const QString &serverId, corvane::ApiV2ServerConfig config);

    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
    Clock m_clock;
};
