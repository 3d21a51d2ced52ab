#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace corvane {

// What the gateway said about the service of a gateway-issued server entry:
// the "api_config" block. Reading is lenient, writing sparse; see toJson.
struct ApiConfig
{
    struct Subscription
    {
        QString endDate; // ISO 8601 date-time

        QJsonObject toJson() const;
        static Subscription fromJson(const QJsonObject &json);
    };

    struct ServiceInfo
    {
        bool isAdVisible = false;
        bool isRenewalAvailable = false;
        QString adHeader;
        QString adDescription;
        QString adEndpoint;

        // Both flags are always written, so the object is never empty.
        QJsonObject toJson() const;
        static ServiceInfo fromJson(const QJsonObject &json);
    };

    struct PublicKeyInfo
    {
        QString expiresAt; // ISO 8601 date-time

        QJsonObject toJson() const;
        static PublicKeyInfo fromJson(const QJsonObject &json);
    };

    QString serviceType;
    QString serviceProtocol;
    QString userCountryCode;
    QString serverCountryCode;
    QString serverCountryCodeL10n;
    QString serverCountryName;
    QString vpnKey;
    Subscription subscription;
    qint32 activeDeviceCount = 0;
    qint32 maxDeviceCount = 0;
    qint32 issuedConfigs = 0;
    QJsonArray availableCountries;
    ServiceInfo serviceInfo;
    PublicKeyInfo publicKey;
    QString stackType;
    QString cliVersion;
    bool isTestPurchase = false;
    bool isInAppPurchase = false;
    bool subscriptionExpiredByServer = false;

    QJsonObject toJson() const;
    static ApiConfig fromJson(const QJsonObject &json);

    // Exact, case-sensitive comparisons of serviceType; at most one is true.
    bool isPremium() const;
    bool isFree() const;
    bool isExternalPremium() const;

    // The end date is known and lies strictly before now. An end equal to now
    // is not yet expired here (the service utilities count it as expired).
    bool isSubscriptionExpired() const;
    bool isSubscriptionExpired(const QDateTime &now) const;
};

} // namespace corvane
