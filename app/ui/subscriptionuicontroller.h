#pragma once

#include "core/errorcode.h"
#include "gateway/subscriptioncontroller.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ApiAccountInfoModel;
class ApiBenefitsModel;
class ApiCountryModel;
class ApiDevicesModel;
class ApiServicesModel;
class ApiSubscriptionPlansModel;
class ConnectionController;
class ServersController;
class ServicesCatalogController;
class SettingsController;
class StorePurchaseController;

// The QML adaptor of the hosted-service subscription, published by the composition root. It
// holds the objects it works on; none of them is owned. Every gateway call blocks in the back
// end's nested event loop without user input, so timers and queued calls still run meanwhile;
// only the renewal link is asynchronous. Results go out as signals, texts ready to show.
class SubscriptionUiController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList qrCodes READ getQrCodes NOTIFY vpnKeyExportReady)
    Q_PROPERTY(int qrCodesCount READ getQrCodesCount NOTIFY vpnKeyExportReady)
    Q_PROPERTY(QString vpnKey READ getVpnKey NOTIFY vpnKeyExportReady)

public:
    // The gateway request that a captcha challenge interrupted, kept until the user answers.
    struct CaptchaState
    {
        enum Mode : int { Import = 0, Update = 1 };

        Mode mode = Import;
        QString userCountryCode;
        QString serviceType;
        QString serviceProtocol;
        // A retry must send the keys of the interrupted request again.
        SubscriptionController::ProtocolData importProtocolData;
        QString serverId;
        QString countryCode;
        QString countryName;
        bool isConnectEvent = false;
        bool reloadServiceConfig = false;
        bool subscriptionRefreshNeeded = false;
        // Started by validateConfig: success lets the connection go on.
        bool resumeConnect = false;
        SubscriptionController::ProtocolData updateProtocolData;
        bool awaitingUser = false;
    };

    SubscriptionUiController(ServersController *serversController,
                             ApiServicesModel *apiServicesModel,
                             ServicesCatalogController *servicesCatalogController,
                             SubscriptionController *subscriptionController,
                             StorePurchaseController *storePurchaseController,
                             ApiSubscriptionPlansModel *apiSubscriptionPlansModel,
                             ApiBenefitsModel *apiBenefitsModel,
                             ApiAccountInfoModel *apiAccountInfoModel,
                             ApiCountryModel *apiCountryModel, ApiDevicesModel *apiDevicesModel,
                             SettingsController *settingsController,
                             ConnectionController *connectionController, QObject *parent = nullptr);

    QStringList getQrCodes() const { return m_qrCodes; }
    int getQrCodesCount() const { return int(m_qrCodes.size()); }
    QString getVpnKey() const { return m_vpnKey; }

    const CaptchaState &captchaState() const { return m_captchaState; }

    // Test seam: the wait before an account reload (1000 ms), so tests take milliseconds.
    void setAccountReloadDelayForTesting(int msecs) { m_accountReloadDelayMsecs = msecs; }

    // Import and refresh.
    Q_INVOKABLE bool fillAvailableServices();
    Q_INVOKABLE bool importFreeFromGateway();
    Q_INVOKABLE bool importTrialFromGateway(const QString &email);
    Q_INVOKABLE bool importPremiumFromStore(const QString &storeProductId);
    Q_INVOKABLE bool restoreServiceFromStore();
    Q_INVOKABLE QVariantMap currentActivePlanInfo();
    Q_INVOKABLE bool updateServiceFromGateway(const QString &serverId,
                                              const QString &newCountryCode,
                                              const QString &newCountryName,
                                              bool reloadServiceConfig = false);
    Q_INVOKABLE void validateConfig();
    Q_INVOKABLE void updateApiCountryModel(const QString &serverId);
    Q_INVOKABLE void updateApiDevicesModel();
    Q_INVOKABLE bool getAccountInfo(const QString &serverId, bool reload);
    Q_INVOKABLE void removeApiConfig(const QString &serverId);
    Q_INVOKABLE void removeServer(const QString &serverId);

    // Captcha flow.
    Q_INVOKABLE bool isCaptchaAwaitingUser() const { return m_captchaState.awaitingUser; }
    Q_INVOKABLE void onCaptchaSolved(const QString &captchaId, const QString &solution);
    Q_INVOKABLE void onRefreshCaptchaRequested();

    // Service keys, native configurations, devices and the service protocol.
    Q_INVOKABLE void prepareVpnKeyExport(const QString &serverId);
    Q_INVOKABLE bool exportVpnKey(const QString &serverId, const QString &fileName);
    Q_INVOKABLE void copyVpnKeyToClipboard();
    Q_INVOKABLE void getRenewalLink(const QString &serverId);
    Q_INVOKABLE bool exportNativeConfig(const QString &serverId, const QString &serverCountryCode,
                                        const QString &fileName);
    Q_INVOKABLE bool revokeNativeConfig(const QString &serverId, const QString &serverCountryCode);
    Q_INVOKABLE bool deactivateDevice(const QString &serverId);
    Q_INVOKABLE bool deactivateExternalDevice(const QString &serverId, const QString &uuid,
                                              const QString &serverCountryCode);
    Q_INVOKABLE void setCurrentProtocol(const QString &serverId, const QString &protocolName);
    Q_INVOKABLE bool isVlessProtocol(const QString &serverId);
    Q_INVOKABLE QString currentProtocol(const QString &serverId);
    Q_INVOKABLE QStringList availableProtocols(const QString &serverId);

signals:
    void configValidated(bool isValid);
    void errorOccurred(corvane::ErrorCode errorCode);
    void trialEmailError(const QString &message);
    void subscriptionExpiredOnServer();
    void renewalLinkReceived(const QString &url);
    void installServerFromApiFinished(const QString &message, int preferredDefaultServerIndex = -1);
    void backgroundPurchaseCompleted(const QString &message);
    void changeApiCountryFinished(const QString &message);
    void reloadServerFromApiFinished(const QString &message);
    void updateServerFromApiFinished();
    void subscriptionRefreshNeeded();
    void apiConfigRemoved(const QString &message);
    void apiServerRemoved(const QString &message);
    void vpnKeyExportReady();
    void captchaRequired(const QString &captchaId, const QString &captchaImageBase64,
                         const QString &hint);
    void captchaFlowDismissRequested();
    void unsupportedConnectDrawerRequested();

private:
    void onServiceSelectionChanged();
    void applyDefaultServerAfterInstall(int index);
    void emitUpdateSuccess(bool subscriptionRefreshNeeded, bool reloadServiceConfig,
                           const QString &countryName);
    void emitInstallSuccess();
    // Replaces the held request with `state` (awaiting the user) and shows its challenge.
    void enterCaptchaFlow(CaptchaState state, const SubscriptionController::CaptchaInfo &challenge);
    void continueCaptchaFlow(const SubscriptionController::CaptchaInfo &challenge);
    void finishCaptchaFlow();
    void resolveUpdateCaptcha(const QString &captchaId, const QString &solution);
    // The request as it was when the answer or the new image was sent.
    void emitCaptchaUpdateSuccess(const CaptchaState &request);
    // Fills vpnKey and qrCodes; on failure clears both. Emits no error itself.
    corvane::ErrorCode loadVpnKey(const QString &serverId);
    // The stored entry's api_config server_country_code, empty for no gateway entry.
    QString storedServerCountryCode(const QString &serverId) const;

    CaptchaState m_captchaState;
    QStringList m_qrCodes;
    QString m_vpnKey;

    ServersController *m_serversController;
    ApiServicesModel *m_apiServicesModel;
    ServicesCatalogController *m_servicesCatalogController;
    SubscriptionController *m_subscriptionController;
    StorePurchaseController *m_storePurchaseController;
    ApiSubscriptionPlansModel *m_apiSubscriptionPlansModel;
    ApiBenefitsModel *m_apiBenefitsModel;
    ApiAccountInfoModel *m_apiAccountInfoModel;
    ApiCountryModel *m_apiCountryModel;
    ApiDevicesModel *m_apiDevicesModel;
    SettingsController *m_settingsController;
    ConnectionController *m_connectionController;

    int m_accountReloadDelayMsecs = 1000;
};
