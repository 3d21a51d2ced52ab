#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The DNS servers that stay reachable while the kill switch is on.
class AllowedDnsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        IpRole = Qt::UserRole + 1,
    };

    explicit AllowedDnsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateModel(const QStringList &dnsServers);

private:
    QStringList m_dnsServers;
};
