#pragma once

#include "core/errorcode.h"
#include "gateway/subscriptioncontroller.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

class SecureAppSettingsRepository;
class SecureServersRepository;

// The purchase side of the hosted service: turns a subscription bought in an
// application store into a stored gateway service and asks the gateway about
// a store transaction. This platform has no application store, so the store
// entry points give fixed results and touch nothing; the two gateway
// operations are complete. GUI thread only; each request blocks in the
// gateway controller's nested loop.
class StorePurchaseController
{
public:
    // What a store restore gives: how many purchases were restored, the index
    // of the server they went to (-1 for none) and the outcome.
    struct RestoreResult
    {
        int restoredCount = 0;
        int serverIndex = -1;
        corvane::ErrorCode errorCode = corvane::ErrorCode::ApiPurchaseError;
    };

    // Neither repository is owned; both must outlive the controller.
    StorePurchaseController(SecureServersRepository *serversRepository,
                            SecureAppSettingsRepository *appSettingsRepository);

    corvane::ErrorCode processAppStorePurchase(const QString &userCountryCode,
                                               const QString &serviceType,
                                               const QString &serviceProtocol,
                                               const QString &productId, int &duplicateServerIndex,
                                               bool &isInAppPurchase);
    corvane::ErrorCode processPlayMarketPurchase(const QString &userCountryCode,
                                                 const QString &serviceType,
                                                 const QString &serviceProtocol,
                                                 const QString &productId,
                                                 int &duplicateServerIndex, bool &isInAppPurchase);
    corvane::ErrorCode
    processAppStoreTransactionUpdate(const QString &userCountryCode, const QString &serviceType,
                                     const QString &serviceProtocol, const QString &transactionId,
                                     const QString &originalTransactionId, const QString &productId,
                                     int &duplicateServerIndex);
    RestoreResult processAppStoreRestore(const QString &userCountryCode, const QString &serviceType,
                                         const QString &serviceProtocol);
    RestoreResult processPlayMarketRestore(const QString &userCountryCode,
                                           const QString &serviceType,
                                           const QString &serviceProtocol);
    QJsonArray findUnacknowledgedPlayPurchases();
    corvane::ErrorCode processUnacknowledgedPlayPurchases(const QJsonArray &purchases,
                                                          const QString &userCountryCode,
                                                          const QString &serviceType,
                                                          const QString &serviceProtocol);
    QStringList resolveActiveStoreProductIds() const;

    // The gateway's record of a store transaction, handed back as it came.
    corvane::ErrorCode getSubscriptionInfo(const QString &userCountryCode,
                                           const QString &serviceType,
                                           const QString &serviceProtocol,
                                           const QString &transactionId, QByteArray &reply);
    // Stores the service the gateway issues for a store transaction. `endpoint`
    // is the gateway path without the "%1" marker; duplicateServerIndex may be
    // null.
    corvane::ErrorCode importServiceFromMarket(const QString &userCountryCode,
                                               const QString &serviceType,
                                               const QString &serviceProtocol,
                                               const SubscriptionController::ProtocolData &data,
                                               const QString &transactionId, bool isTestPurchase,
                                               int *duplicateServerIndex, const QString &endpoint);

private:
    corvane::ErrorCode executeRequest(const QString &endpoint, const QJsonObject &body,
                                      QByteArray &reply, bool isTestPurchase);

    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
};
