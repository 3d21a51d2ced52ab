#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QString>

// The devices that use the account of a stored hosted service, with this
// installation marked. Only the account's devices of the gateway's issued
// configurations are rows; native configuration files are the countries
// model's. Lives on the GUI thread.
class ApiDevicesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        OsVersionRole = Qt::UserRole + 1,
        SupportTagRole,
        CountryCodeRole,
        LastUpdateRole,
        IsCurrentDeviceRole,
    };

    struct IssuedConfigInfo
    {
        QString installationUuid;
        QString workerLastUpdated;
        QString lastDownloaded;
        QString sourceType;
        QString osVersion;
        QString countryName;
        QString countryCode;
    };

    explicit ApiDevicesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateModel(const QJsonArray &issuedConfigs, const QString &currentInstallationUuid);

private:
    QList<IssuedConfigInfo> m_issuedConfigs;
    QString m_currentInstallationUuid;
};
