/*
 * Converts the gateway's plan array into typed records and offers them both as list rows and
 * through row lookups that QML can call. The conversion in planFromJson settles missing and
 * mistyped values once, so the rest of the code reads the records without further checks.
 * updateModel and clear replace the whole list inside a model reset, so a row number obtained from
 * a lookup holds only until the next of these calls. Lookups walk the rows from the top, and the
 * first match wins.
 */
#include "models/apisubscriptionplansmodel.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

QString textOf(const QJsonObject &plan, QLatin1String key)
{
    return plan.value(key).toString();
}

bool flagOf(const QJsonObject &plan, QLatin1String key)
{
    // Only a JSON true counts; the number 1 or the text "true" gives false.
    return plan.value(key).toBool(false);
}

// Only a JSON number with a whole value that fits an int; anything else is 0,
// so a fractional or absurd number of days never reaches the page.
int wholeDaysOf(const QJsonObject &plan, QLatin1String key)
{
    const QJsonValue value = plan.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range must be tested before the cast, since converting a double that does not fit an int
    // is undefined. So 7.0 gives 7, 7.5 gives 0 because its truncation is 7, and 3000000000 gives
    // 0 because it exceeds 2147483647. A negative whole number such as -3 passes unchanged.
    if (!std::isfinite(number) || std::trunc(number) != number ||
        number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(number);
}

ApiSubscriptionPlansModel::SubscriptionPlanItem planFromJson(const QJsonObject &plan)
{
    ApiSubscriptionPlansModel::SubscriptionPlanItem item;
    item.billingPeriod = textOf(plan, QLatin1String("billing_period"));
    item.priceLabel = textOf(plan, QLatin1String("price_label"));
    item.priceAmount = plan.value(QLatin1String("price_amount")).toDouble(0);
    item.subtitle = textOf(plan, QLatin1String("subtitle"));
    item.recommended = flagOf(plan, QLatin1String("recommended"));
    item.checkoutUrl = textOf(plan, QLatin1String("checkout_url"));
    item.isTrial = flagOf(plan, QLatin1String("is_trial"));
    item.storeProductId = textOf(plan, QLatin1String("store_product_id"));
    item.hasFreeTrial = flagOf(plan, QLatin1String("has_free_trial"));
    item.trialDays = wholeDaysOf(plan, QLatin1String("trial_days"));
    return item;
}

} // namespace

ApiSubscriptionPlansModel::ApiSubscriptionPlansModel(QObject *parent) : QAbstractListModel(parent)
{
}

int ApiSubscriptionPlansModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a plan has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_plans.size());
}

QVariant ApiSubscriptionPlansModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= m_plans.size())
        return {};

    const SubscriptionPlanItem &plan = m_plans.at(index.row());
    switch (role) {
    case BillingPeriodRole:
        return plan.billingPeriod;
    case PriceLabelRole:
        return plan.priceLabel;
    case PriceAmountRole:
        return plan.priceAmount;
    case SubtitleRole:
        return plan.subtitle;
    case RecommendedRole:
        return plan.recommended;
    case CheckoutUrlRole:
        return plan.checkoutUrl;
    case IsTrialRole:
        return plan.isTrial;
    case StoreProductIdRole:
        return plan.storeProductId;
    case HasFreeTrialRole:
        return plan.hasFreeTrial;
    case TrialDaysRole:
        return plan.trialDays;
    default:
        return {};
    }
}

QHash<int, QByteArray> ApiSubscriptionPlansModel::roleNames() const
{
    return {
        { BillingPeriodRole, "billingPeriod" },
        { PriceLabelRole, "priceLabel" },
        { PriceAmountRole, "priceAmount" },
        { SubtitleRole, "subtitle" },
        { RecommendedRole, "recommended" },
        { CheckoutUrlRole, "checkoutUrl" },
        { IsTrialRole, "isTrial" },
        { StoreProductIdRole, "storeProductId" },
        { HasFreeTrialRole, "hasFreeTrial" },
        { TrialDaysRole, "trialDays" },
    };
}

QVariantMap ApiSubscriptionPlansModel::planAt(int row) const
{
    QVariantMap plan;
    if (row < 0 || row >= m_plans.size())
        return plan;
    const QModelIndex planIndex = index(row, 0);
    // The map is built from roleNames() and data(), so a new role appears here once both of them
    // know it, under the same name that delegates use.
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        plan.insert(QString::fromUtf8(it.value()), data(planIndex, it.key()));
    return plan;
}

int ApiSubscriptionPlansModel::recommendedRowIndex() const
{
    for (int row = 0; row < m_plans.size(); ++row) {
        if (m_plans.at(row).recommended)
            return row;
    }
    // The fallback is a usable row only when the list has plans; for an empty list planAt(0) then
    // returns an empty map.
    return 0;
}

bool ApiSubscriptionPlansModel::hasAnyFreeTrial() const
{
    for (const SubscriptionPlanItem &plan : m_plans) {
        // Neither isTrial nor trialDays is considered: a plan with 7 trial days but no
        // has_free_trial flag does not count.
        if (plan.hasFreeTrial)
            return true;
    }
    return false;
}

int ApiSubscriptionPlansModel::rowForStoreProductId(const QString &storeProductId) const
{
    for (int row = 0; row < m_plans.size(); ++row) {
        if (m_plans.at(row).storeProductId == storeProductId)
            return row;
    }
    return -1;
}

void ApiSubscriptionPlansModel::updateModel(const QJsonArray &plans)
{
    beginResetModel();
    m_plans.clear();
    m_plans.reserve(plans.size());
    for (const QJsonValue &plan : plans) {
        // A skipped element leaves no gap, so rows can differ from array positions: in an object,
        // a number and an object, the second object becomes row 1.
        if (plan.isObject())
            m_plans.append(planFromJson(plan.toObject()));
    }
    endResetModel();
}

void ApiSubscriptionPlansModel::clear()
{
    beginResetModel();
    m_plans.clear();
    endResetModel();
}
