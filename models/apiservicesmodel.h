#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

// The hosted service's catalogue: one row per service the gateway offers
// (free tier, premium subscription, ...) and one selected row whose data the
// subscription pages and controllers read. Filled from the "v1/services"
// reply; read leniently, so a missing or mistyped key gives an empty value.
// Lives on the GUI thread.
class ApiServicesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        CardDescriptionRole,
        ServiceDescriptionRole,
        IsServiceAvailableRole,
        IsPremiumRole,
        HasSubscriptionPlansRole,
        PriceRole,
        EndDateRole,
        TermsOfUseUrlRole,
        PrivacyPolicyUrlRole,
        ShowRecommendedRole,
        OrderRole,
    };

    // The texts of a service, from its "service_description" object, and its
    // whole "service_info" object.
    struct ServiceInfo
    {
        QString name;
        QString description;
        QString cardDescription;
        QString termsOfUseUrl;
        QString privacyPolicyUrl;
        QJsonObject infoObject;
    };

    struct ApiServicesData
    {
        bool isServiceAvailable = false;
        QString serviceType;
        QString serviceProtocol;
        QString storeEndpoint;
        ServiceInfo serviceInfo;
        QJsonObject supportInfo;
        QString subscriptionEndDate;
        QJsonArray availableCountries;
        QJsonArray subscriptionPlans;
        QJsonArray benefits;
        QString minPriceLabel;
    };

    explicit ApiServicesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A copy of the selected record; a default record (everything empty, not
    // available) when nothing inside the list is selected.
    ApiServicesData selectedServiceData() const;

public slots:
    void updateModel(const QJsonObject &data);
    // Stored unchecked: a selection outside the list reads as empty values.
    void setServiceIndex(int index);

    QJsonObject getSelectedServiceInfo() const;
    QString getSelectedServiceType() const;
    QString getSelectedServiceProtocol() const;
    QString getSelectedServiceName() const;
    QJsonArray getSelectedServiceCountries() const;
    QString getCountryCode() const;
    QString getStoreEndpoint() const;
    // The selected row's value of the role with that name; invalid for a text
    // that names no role or when nothing inside the list is selected.
    QVariant getSelectedServiceData(const QString &roleString) const;
    // The first row of exactly that type, else -1.
    int serviceIndexForType(const QString &type) const;

signals:
    void serviceSelectionChanged();

private:
    static ApiServicesData getApiServicesData(const QJsonObject &service);

    QString m_userCountryCode;
    QList<ApiServicesData> m_services;
    int m_selectedServiceIndex = 0;
};
