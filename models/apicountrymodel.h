#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>

// The locations of one stored hosted service, the one it uses now, and the
// native configuration files the account was issued per location (and
// whether the gateway has newer ones). The source of both location pickers,
// which rebuild on its model reset. Lives on the GUI thread.
class ApiCountryModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ getCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString currentCountryCode READ getCurrentCountryCode NOTIFY currentIndexChanged)
    Q_PROPERTY(
            bool hasExpiredWorkerConfigs READ hasExpiredWorkerConfigs NOTIFY issuedConfigsChanged)

public:
    // The pickers ask for the issued roles by these values.
    enum Roles {
        CountryNameRole = Qt::UserRole + 1,
        CountryCodeRole,
        CountryImageCodeRole,
        IsIssuedRole,
        IsWorkerExpiredRole,
    };

    struct CountryInfo
    {
        QString countryName;
        QString countryCode;
        QString countryCodeL10n;
    };

    struct IssuedConfigInfo
    {
        QString installationUuid;
        QString workerLastUpdated;
        QString lastDownloaded;
        QString sourceType;
        QString osVersion;
    };

    explicit ApiCountryModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<CountryInfo> &countries() const;
    QString serverId() const;
    // Signals only a change of id.
    void setServerId(const QString &serverId);
    // The gateway has a newer configuration than the one last downloaded.
    bool isWorkerExpired(const IssuedConfigInfo &issuedConfigInfo) const;

public slots:
    void updateModel(const QJsonArray &countries, const QString &currentCountryCode,
                     const QString &userCountryCode);
    void updateIssuedConfigsInfo(const QJsonArray &issuedConfigs);
    // Both at once, with one reset: an account reload brings both.
    void updateModel(const QJsonArray &countries, const QString &currentCountryCode,
                     const QString &userCountryCode, const QJsonArray &issuedConfigs);

    QString getCurrentCountryCode() const;
    QString getUserCountryCode() const;
    int getCurrentIndex() const;
    bool hasExpiredWorkerConfigs() const;

signals:
    void currentIndexChanged(int index);
    void issuedConfigsChanged();
    void serverIdChanged(const QString &serverId);

private:
    void setCountries(const QJsonArray &countries, const QString &currentCountryCode,
                      const QString &userCountryCode);
    void setIssuedConfigs(const QJsonArray &issuedConfigs);

    // The native configuration file issued for that code, or null.
    const IssuedConfigInfo *issuedCountryConfig(const QString &countryCode) const;

    QList<CountryInfo> m_countries;
    QString m_serverId;
    QHash<QString, IssuedConfigInfo> m_issuedConfigs;
    QString m_currentCountryCode;
    QString m_userCountryCode;
    int m_currentIndex = -1;
};
