/*
 * Presents one account's subscription details as a list model with a single row. updateModel()
 * copies the fields out of two JSON objects inside a model reset, and data() derives the status,
 * expiry and device values from those copies each time a role is read. The expiry checks use
 * nowUtc() at that moment, and nothing here signals a change as time passes, so a view sees a new
 * status only when it reads again.
 */
#include "models/apiaccountinfomodel.h"

#include "configs/apidefs.h"
#include "configs/apiutils.h"
#include "models/apidates.h"

#include <QJsonValue>

namespace {

const QLatin1String subscriptionEndDateKey("subscription_end_date");
const QLatin1String subscriptionDescriptionKey("subscription_description");
const QLatin1String supportInfoKey("support_info");
const QLatin1String workerLastUpdatedKey("worker_last_updated");
const QLatin1String lastDownloadedKey("last_downloaded");

constexpr int expiringSoonDays = 30;

// The HTML wrappers are markup for the label, not words to translate.
QString greenLabel()
{
    // A free function has no tr() of its own; calling the class's keeps the word in that
    // translation context.
    return QStringLiteral("<p><a style=\"color: #28c840;\">%1</a>")
            .arg(ApiAccountInfoModel::tr("Active"));
}

QString redLabel()
{
    return QStringLiteral("<p><a style=\"color: #EB5757;\">%1</a>")
            .arg(ApiAccountInfoModel::tr("Inactive"));
}

// An unreadable or missing time is earlier than any readable one; two
// unreadable times are equal.
bool isEarlier(const QDateTime &left, const QDateTime &right)
{
    // This test has to come before the one for the left side: swapped, two unreadable times would
    // count as earlier instead of equal.
    if (!right.isValid())
        return false;
    if (!left.isValid())
        return true;
    return left < right;
}

// True when at least one config was last downloaded before its worker was updated. Downloaded on 1
// May with the worker updated on 3 May gives true; the same day and time for both gives false. A
// config without a readable download time counts as well, provided its worker time is readable. An
// empty list gives false.
bool hasExpiredWorker(const QJsonArray &issuedConfigs)
{
    for (const QJsonValue &value : issuedConfigs) {
        // An entry that is not an object becomes an empty one; both its times are then unreadable
        // and it does not match.
        const QJsonObject config = value.toObject();
        const QDateTime lastDownloaded =
                apiUtils::subscriptionEndUtcFromString(config.value(lastDownloadedKey).toString());
        const QDateTime workerLastUpdated = apiUtils::subscriptionEndUtcFromString(
                config.value(workerLastUpdatedKey).toString());
        if (isEarlier(lastDownloaded, workerLastUpdated))
            return true;
    }
    return false;
}

} // namespace

ApiAccountInfoModel::ApiAccountInfoModel(QObject *parent) : QAbstractListModel(parent) { }

int ApiAccountInfoModel::rowCount(const QModelIndex &) const
{
    // The count is fixed, so the row exists even before the first updateModel().
    return 1;
}

QVariant ApiAccountInfoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() != 0)
        return {};

    const bool isFree = m_configType == serverConfigUtils::ConfigType::ApiV2Free;
    // Free services never expire; an app-store purchase is renewed by the store.
    const bool expiryNotShown = isFree || m_isInAppPurchase || m_subscriptionEndDate.isEmpty();

    switch (role) {
    case SubscriptionStatusRole:
        if (isFree)
            return greenLabel();
        return apiUtils::isSubscriptionExpired(m_subscriptionEndDate, nowUtc()) ? redLabel()
                                                                                : greenLabel();
    case ConnectedDevicesRole:
        if (isFree)
            return QString();
        // With 2 active devices and a maximum of 5, the untranslated text is "2 out of 5".
        return tr("%1 out of %2").arg(m_activeDeviceCount).arg(m_maxDeviceCount);
    case ServiceDescriptionRole:
        return m_subscriptionDescription;
    case EndDateRole:
        if (isFree)
            return QString();
        return apiDates::localDayText(m_subscriptionEndDate);
    case IsComponentVisibleRole:
        return m_configType == serverConfigUtils::ConfigType::ApiV2Premium ||
                m_configType == serverConfigUtils::ConfigType::ApiV2ExternalPremium;
    case IsSubscriptionRenewalAvailableRole:
        return m_isRenewalAvailable;
    case HasExpiredWorkerRole:
        return hasExpiredWorker(m_issuedConfigs);
    case IsSubscriptionExpiredRole:
        // An empty end date also ends here, so account details without the date raise neither this
        // flag nor the expiring-soon one.
        if (expiryNotShown)
            return false;
        return apiUtils::isSubscriptionExpired(m_subscriptionEndDate, nowUtc());
    case IsSubscriptionExpiringSoonRole:
        if (expiryNotShown)
            return false;
        return apiUtils::isSubscriptionExpiringSoon(m_subscriptionEndDate, expiringSoonDays,
                                                    nowUtc());
    case IsInAppPurchaseRole:
        return m_isInAppPurchase;
    default:
        return {};
    }
}

QHash<int, QByteArray> ApiAccountInfoModel::roleNames() const
{
    return {
        { SubscriptionStatusRole, "subscriptionStatus" },
        { ConnectedDevicesRole, "connectedDevices" },
        { ServiceDescriptionRole, "serviceDescription" },
        { EndDateRole, "endDate" },
        { IsComponentVisibleRole, "isComponentVisible" },
        { IsSubscriptionRenewalAvailableRole, "isSubscriptionRenewalAvailable" },
        { HasExpiredWorkerRole, "hasExpiredWorker" },
        { IsSubscriptionExpiredRole, "isSubscriptionExpired" },
        { IsSubscriptionExpiringSoonRole, "isSubscriptionExpiringSoon" },
        { IsInAppPurchaseRole, "isInAppPurchase" },
    };
}

// Reads a field by its role name instead of its number. The name is searched for in roleNames(),
// so a role must be listed there to be found, and the match is case-sensitive. An unknown name
// gives an invalid QVariant, as an unknown role number does.
QVariant ApiAccountInfoModel::data(const QString &roleString) const
{
    const QModelIndex row = index(0, 0);
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (QString::fromUtf8(it.value()) == roleString)
            return data(row, it.key());
    }
    return {};
}

QJsonArray ApiAccountInfoModel::getAvailableCountries() const
{
    return m_availableCountries;
}

QJsonArray ApiAccountInfoModel::getIssuedConfigsInfo() const
{
    return m_issuedConfigs;
}

QString ApiAccountInfoModel::getTelegramBotLink() const
{
    return m_supportInfo.value(QLatin1String("telegram")).toString();
}

QString ApiAccountInfoModel::getEmailLink() const
{
    return m_supportInfo.value(QLatin1String("email")).toString();
}

QString ApiAccountInfoModel::getBillingEmailLink() const
{
    return m_supportInfo.value(QLatin1String("billing_email")).toString();
}

QString ApiAccountInfoModel::getSiteLink() const
{
    // Reads "website_name", while getFullSiteLink() reads "website". A missing key gives an empty
    // string, as it does for the other support entries.
    return m_supportInfo.value(QLatin1String("website_name")).toString();
}

QString ApiAccountInfoModel::getFullSiteLink() const
{
    return m_supportInfo.value(QLatin1String("website")).toString();
}

void ApiAccountInfoModel::setCurrentTimeForTesting(const QDateTime &nowUtc)
{
    // Passing an invalid QDateTime returns the model to the system clock, because nowUtc() uses
    // this value only while it is valid.
    m_nowForTesting = nowUtc;
}

void ApiAccountInfoModel::updateModel(const QJsonObject &accountInfoObject,
                                      const QJsonObject &serverConfig)
{
    beginResetModel();
    m_availableCountries = accountInfoObject.value(apiDefs::key::availableCountries).toArray();
    m_issuedConfigs = accountInfoObject.value(apiDefs::key::issuedConfigs).toArray();
    // A missing or non-numeric count becomes 0. Each field set here is overwritten on every call,
    // so nothing from a previous account stays behind.
    m_activeDeviceCount = accountInfoObject.value(apiDefs::key::activeDeviceCount).toInt(0);
    m_maxDeviceCount = accountInfoObject.value(apiDefs::key::maxDeviceCount).toInt(0);
    m_subscriptionEndDate = accountInfoObject.value(subscriptionEndDateKey).toString();
    m_subscriptionDescription = accountInfoObject.value(subscriptionDescriptionKey).toString();
    m_isRenewalAvailable = accountInfoObject.value(apiDefs::key::isRenewalAvailable).toBool(false);
    // The service type and the purchase flag come from the server config, the rest from the
    // account info, so both arguments have to describe the same service.
    m_configType = serverConfigUtils::configTypeFromJson(serverConfig);
    m_isInAppPurchase = serverConfig.value(apiDefs::key::apiConfig)
                                .toObject()
                                .value(apiDefs::key::isInAppPurchase)
                                .toBool(false);
    m_supportInfo = accountInfoObject.value(supportInfoKey).toObject();
    endResetModel();
}

QDateTime ApiAccountInfoModel::nowUtc() const
{
    return m_nowForTesting.isValid() ? m_nowForTesting : QDateTime::currentDateTimeUtc();
}
