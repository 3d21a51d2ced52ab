#pragma once

#include "configs/servercredentials.h"
#include "settings/serverdescription.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The stored servers as QML lists them: one row per description, in the
// order the servers UI controller hands them over, plus the default mark.
class ServersModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        ServerDescriptionRole,
        HostNameRole,
        ServerIdRole,
        CredentialsLoginRole,
        IsDefaultRole,
        HasWriteAccessRole,
        DefaultContainerRole,
        HasInstalledContainersRole,
        IsServerFromGatewayApiRole,
        IsSubscriptionExpiredRole,
        IsSubscriptionExpiringSoonRole,
    };

    explicit ServersModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant data(int row, int role) const;
    QHash<int, QByteArray> roleNames() const override;

    // Empty credentials with port 22 for a row outside the model.
    corvane::ServerCredentials serverCredentials(int row) const;

public slots:
    void updateModel(QList<corvane::ServerDescription> descriptions,
                     const QString &defaultServerId);
    void setDefaultServerId(const QString &serverId);
    // One server's row changed, came or went: the other rows stay as they
    // are (a reset of a long list would rebuild the window's list view).
    void replaceDescription(int row, const corvane::ServerDescription &description);
    void insertDescription(int row, const corvane::ServerDescription &description);
    void removeDescription(int row);

private:
    int rowOf(const QString &serverId) const;

    QList<corvane::ServerDescription> m_descriptions;
    QString m_defaultServerId;
};
