/*
 * Parses the gateway's service reply into records, shows them as list rows and keeps one row index
 * as the selection. updateModel rebuilds the records through getApiServicesData inside a model
 * reset, then announces the selection. The getters for the selected service go through
 * selectedServiceData, or through index and data when asked by role name, and both ways tolerate
 * an index outside the list. How a row looks (card text, availability, order) is not stored but
 * decided in data from the service type, where premium and free have their own rules.
 */
#include "models/apiservicesmodel.h"

#include "configs/apidefs.h"
#include "models/apidates.h"

#include <QJsonValue>

namespace {

// This nested object holds the plans, benefits and price label as well as the texts, so
// getApiServicesData looks for them there and not at the top level of the service.
const QLatin1String serviceDescriptionKey("service_description");
const QLatin1String isAvailableKey("is_available");
const QLatin1String storeEndpointKey("store_endpoint");
const QLatin1String servicesSupportInfoKey("support_info");
const QLatin1String serviceNameKey("service_name");
const QLatin1String descriptionKey("description");
const QLatin1String cardDescriptionKey("card_description");
const QLatin1String termsOfUseUrlKey("terms_of_use_url");
const QLatin1String privacyPolicyUrlKey("privacy_policy_url");
const QLatin1String subscriptionPlansKey("subscription_plans");
const QLatin1String benefitsKey("benefits");
const QLatin1String minPriceLabelKey("min_price_label");
const QLatin1String servicesKey("services");

} // namespace

ApiServicesModel::ApiServicesModel(QObject *parent) : QAbstractListModel(parent) { }

int ApiServicesModel::rowCount(const QModelIndex &) const
{
    return int(m_services.size());
}

QVariant ApiServicesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= m_services.size())
        return {};

    const ApiServicesData &service = m_services.at(index.row());
    // Both flags are false for a type that is neither of the two. Such a service still has a row:
    // it shows its description on the card, counts as available and has no order.
    const bool isPremium = service.serviceType == apiDefs::serviceType::corvanePremium;
    const bool isFree = service.serviceType == apiDefs::serviceType::corvaneFree;

    switch (role) {
    case NameRole:
        return service.serviceInfo.name;
    case CardDescriptionRole: {
        // The card shows styled text (the region notice below): the
        // gateway's words are escaped so that their markup shows as written.
        const QString card = service.serviceInfo.cardDescription.toHtmlEscaped();
        if (isPremium)
            return card;
        if (isFree) {
            if (service.isServiceAvailable)
                return card;
            return card +
                    tr("<p><a style=\"color: #EB5757;\">Not available in your region. If you have "
                       "VPN enabled, disable it, return to the previous screen, and try "
                       "again.</a>");
        }
        return service.serviceInfo.description.toHtmlEscaped();
    }
    case ServiceDescriptionRole:
        return service.serviceInfo.description;
    case IsServiceAvailableRole:
        // Only the free tier is restricted by region.
        return isFree ? service.isServiceAvailable : true;
    case IsPremiumRole:
        return isPremium;
    case HasSubscriptionPlansRole:
        return !service.subscriptionPlans.isEmpty();
    case PriceRole:
        return service.minPriceLabel;
    case EndDateRole:
        return apiDates::localDayText(service.subscriptionEndDate);
    case TermsOfUseUrlRole:
        return service.serviceInfo.termsOfUseUrl;
    case PrivacyPolicyUrlRole:
        return service.serviceInfo.privacyPolicyUrl;
    case ShowRecommendedRole:
        return isPremium;
    // Premium gives 0 and free gives 1; another type gives an invalid value rather than a number,
    // which whoever sorts by this role has to expect.
    case OrderRole:
        if (isPremium)
            return 0;
        if (isFree)
            return 1;
        return {};
    default:
        return {};
    }
}

QHash<int, QByteArray> ApiServicesModel::roleNames() const
{
    return {
        { NameRole, "name" },
        { CardDescriptionRole, "cardDescription" },
        { ServiceDescriptionRole, "serviceDescription" },
        { IsServiceAvailableRole, "isServiceAvailable" },
        { IsPremiumRole, "isPremium" },
        { HasSubscriptionPlansRole, "hasSubscriptionPlans" },
        { PriceRole, "price" },
        { EndDateRole, "endDate" },
        { TermsOfUseUrlRole, "termsOfUseUrl" },
        { PrivacyPolicyUrlRole, "privacyPolicyUrl" },
        { ShowRecommendedRole, "showRecommended" },
        { OrderRole, "order" },
    };
}

ApiServicesModel::ApiServicesData ApiServicesModel::selectedServiceData() const
{
    // setServiceIndex stores its argument unchecked, so the range is tested here, at the read.
    // Without this, -1 or a row past the end would reach at(), which requires an existing
    // position.
    if (m_selectedServiceIndex < 0 || m_selectedServiceIndex >= m_services.size())
        return ApiServicesData();
    return m_services.at(m_selectedServiceIndex);
}

void ApiServicesModel::updateModel(const QJsonObject &data)
{
    beginResetModel();
    m_services.clear();
    // The country belongs to the whole reply and not to one service, so getCountryCode does not
    // depend on the selection.
    m_userCountryCode = data.value(apiDefs::key::userCountryCode).toString();

    const QJsonArray services = data.value(servicesKey).toArray();
    // A missing key, a value that is not an array and an empty array all end up here. The reply is
    // then parsed as the single record, so the model has one row even if its values are empty.
    if (services.isEmpty()) {
        // A reply without a list describes one service itself.
        m_services.append(getApiServicesData(data));
        m_selectedServiceIndex = 0;
    } else {
        m_services.reserve(services.size());
        for (const QJsonValue &service : services)
            m_services.append(getApiServicesData(service.toObject()));
    }
    // The selection is kept by position, not by service: row 1 stays selected even if another
    // service now stands there, while row 3 falls back to 0 when the new list has two rows.
    if (!m_services.isEmpty() && m_selectedServiceIndex >= m_services.size())
        m_selectedServiceIndex = 0;
    endResetModel();
    // Sent even when the index is unchanged, because the record behind it has been replaced. It
    // comes after the reset has ended, so a slot that reads the selection finds the model
    // complete.
    emit serviceSelectionChanged();
}

void ApiServicesModel::setServiceIndex(int index)
{
    // There is no comparison with the old index, so choosing the same row again signals again.
    m_selectedServiceIndex = index;
    emit serviceSelectionChanged();
}

QJsonObject ApiServicesModel::getSelectedServiceInfo() const
{
    return selectedServiceData().serviceInfo.infoObject;
}

QString ApiServicesModel::getSelectedServiceType() const
{
    return selectedServiceData().serviceType;
}

QString ApiServicesModel::getSelectedServiceProtocol() const
{
    return selectedServiceData().serviceProtocol;
}

QString ApiServicesModel::getSelectedServiceName() const
{
    return selectedServiceData().serviceInfo.name;
}

QJsonArray ApiServicesModel::getSelectedServiceCountries() const
{
    return selectedServiceData().availableCountries;
}

QString ApiServicesModel::getCountryCode() const
{
    return m_userCountryCode;
}

QString ApiServicesModel::getStoreEndpoint() const
{
    return selectedServiceData().storeEndpoint;
}

QVariant ApiServicesModel::getSelectedServiceData(const QString &roleString) const
{
    // For a row outside the list index() returns an invalid index, which data() answers with an
    // invalid value; that is why no range check is needed here.
    const QModelIndex selected = index(m_selectedServiceIndex, 0);
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        // The match is exact and case-sensitive: "price" finds PriceRole, "Price" finds nothing.
        if (QString::fromUtf8(it.value()) == roleString)
            return data(selected, it.key());
    }
    return {};
}

int ApiServicesModel::serviceIndexForType(const QString &type) const
{
    for (int row = 0; row < m_services.size(); ++row) {
        if (m_services.at(row).serviceType == type)
            return row;
    }
    // Handed on to setServiceIndex, -1 selects nothing and the getters of the selected service
    // return empty values.
    return -1;
}

// Serves both shapes of reply, a list element and a reply that is itself the service, so both must
// keep the same keys. It touches no member, which lets updateModel call it in the middle of a
// reset.
ApiServicesModel::ApiServicesData ApiServicesModel::getApiServicesData(const QJsonObject &service)
{
    const QJsonObject description = service.value(serviceDescriptionKey).toObject();

    ApiServicesData record;
    const QJsonValue isAvailable = service.value(isAvailableKey);
    // Only a real boolean can close the service; anything else leaves it open.
    record.isServiceAvailable = isAvailable.isBool() ? isAvailable.toBool() : true;
    record.serviceType = service.value(apiDefs::key::serviceType).toString();
    record.serviceProtocol = service.value(apiDefs::key::serviceProtocol).toString();
    record.storeEndpoint = service.value(storeEndpointKey).toString();
    record.serviceInfo.name = description.value(serviceNameKey).toString();
    record.serviceInfo.description = description.value(descriptionKey).toString();
    record.serviceInfo.cardDescription = description.value(cardDescriptionKey).toString();
    record.serviceInfo.termsOfUseUrl = description.value(termsOfUseUrlKey).toString();
    record.serviceInfo.privacyPolicyUrl = description.value(privacyPolicyUrlKey).toString();
    record.serviceInfo.infoObject = service.value(apiDefs::key::serviceInfo).toObject();
    record.supportInfo = service.value(servicesSupportInfoKey).toObject();
    record.subscriptionEndDate = service.value(apiDefs::key::subscription)
                                         .toObject()
                                         .value(apiDefs::key::endDate)
                                         .toString();
    record.availableCountries = service.value(apiDefs::key::availableCountries).toArray();
    record.subscriptionPlans = description.value(subscriptionPlansKey).toArray();
    record.benefits = description.value(benefitsKey).toArray();
    // Trimming makes a label of blanks alone empty, the same as a missing one.
    record.minPriceLabel = description.value(minPriceLabelKey).toString().trimmed();
    return record;
}
