#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QVariantMap>

// The subscription plans of the selected catalogue service, in the gateway's
// order. A value of another JSON type than expected gives the default, so a
// price sent as text reads 0 rather than a guess. Lives on the GUI thread.
class ApiSubscriptionPlansModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        BillingPeriodRole = Qt::UserRole + 1,
        PriceLabelRole,
        PriceAmountRole,
        SubtitleRole,
        RecommendedRole,
        CheckoutUrlRole,
        IsTrialRole,
        StoreProductIdRole,
        HasFreeTrialRole,
        TrialDaysRole,
    };

    struct SubscriptionPlanItem
    {
        QString billingPeriod;
        QString priceLabel;
        double priceAmount = 0;
        QString subtitle;
        bool recommended = false;
        QString checkoutUrl;
        bool isTrial = false;
        QString storeProductId;
        bool hasFreeTrial = false;
        int trialDays = 0;
    };

    explicit ApiSubscriptionPlansModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Every role of the row by name; empty for a row outside the list.
    Q_INVOKABLE QVariantMap planAt(int row) const;
    // The first recommended row; 0 when none is (or the list is empty).
    Q_INVOKABLE int recommendedRowIndex() const;
    Q_INVOKABLE bool hasAnyFreeTrial() const;
    // The first row with exactly that store product id, else -1.
    Q_INVOKABLE int rowForStoreProductId(const QString &storeProductId) const;

    // Elements that are not objects are skipped.
    void updateModel(const QJsonArray &plans);
    void clear();

private:
    QList<SubscriptionPlanItem> m_plans;
};
