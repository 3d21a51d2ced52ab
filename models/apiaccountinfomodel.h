#pragma once

#include "configs/serverconfigutils.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

// The account of one stored hosted service: the gateway's "v1/account_info"
// reply combined with the kind of the stored entry and whether it was bought
// in an app store. One row, read mostly by role name. Lives on the GUI thread.
class ApiAccountInfoModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        SubscriptionStatusRole = Qt::UserRole + 1,
        ConnectedDevicesRole,
        ServiceDescriptionRole,
        EndDateRole,
        IsComponentVisibleRole,
        IsSubscriptionRenewalAvailableRole,
        HasExpiredWorkerRole,
        IsSubscriptionExpiredRole,
        IsSubscriptionExpiringSoonRole,
        IsInAppPurchaseRole,
    };

    explicit ApiAccountInfoModel(QObject *parent = nullptr);

    // Always 1: the model describes one account.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Row 0's value of the role with that name; invalid for a text that names
    // no role.
    Q_INVOKABLE QVariant data(const QString &roleString) const;

    Q_INVOKABLE QJsonArray getAvailableCountries() const;
    Q_INVOKABLE QJsonArray getIssuedConfigsInfo() const;
    // The support contacts as the gateway sent them; empty when missing or not
    // text.
    Q_INVOKABLE QString getTelegramBotLink() const;
    Q_INVOKABLE QString getEmailLink() const;
    Q_INVOKABLE QString getBillingEmailLink() const;
    Q_INVOKABLE QString getSiteLink() const;
    Q_INVOKABLE QString getFullSiteLink() const;

    // Test seam: the instant the expiry roles compare against; an invalid
    // value (the default) means the clock. Changes nothing else.
    void setCurrentTimeForTesting(const QDateTime &nowUtc);

public slots:
    void updateModel(const QJsonObject &accountInfoObject, const QJsonObject &serverConfig);

private:
    QDateTime nowUtc() const;

    QString m_subscriptionEndDate;
    // Until the first update: no devices, and a kind no entry has.
    int m_activeDeviceCount = 0;
    int m_maxDeviceCount = 0;
    serverConfigUtils::ConfigType m_configType = serverConfigUtils::ConfigType::Invalid;
    QString m_subscriptionDescription;
    bool m_isInAppPurchase = false;
    bool m_isRenewalAvailable = false;
    QJsonArray m_availableCountries;
    QJsonArray m_issuedConfigs;
    QJsonObject m_supportInfo;

    QDateTime m_nowForTesting;
};
