#pragma once

#include "core/errorcode.h"
#include "vpn/serviceconfigfetcher.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <functional>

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

    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
    Clock m_clock;
};
