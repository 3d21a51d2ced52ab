#pragma once

#include "configs/containerconfig.h"
#include "core/protocolenum.h"

#include <QAbstractListModel>

// The protocol of one container configuration: one row when a container is
// loaded, none for None.
class ProtocolsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ProtocolNameRole = Qt::UserRole + 1,
        ServerProtocolPageRole,
        ClientProtocolPageRole,
        ProtocolIndexRole,
        ProtocolStringRole,
        RawConfigRole,
        IsClientProtocolExistsRole,
        IsWireGuardRole,
        IsCwgRole,
        IsOpenVpnRole,
        IsXrayRole,
        IsSftpRole,
        IsIpsecRole,
        IsSocks5ProxyRole,
        IsMtProxyRole,
        IsTelemtRole,
        IsTProxyRole,
    };

    explicit ProtocolsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    corvane::Proto getProtocolType() const;
    bool isClientProtocolExists() const;
    // PageLoader::PageEnum values of the pages QML opens for the protocol.
    int serverProtocolPage(corvane::Proto protocol) const;
    int clientProtocolPage(corvane::Proto protocol) const;
    // The client's native configuration, every line ended by a line feed.
    QString getRawConfig() const;

public slots:
    void updateModel(const corvane::ContainerConfig &containerConfig);

private:
    corvane::ContainerConfig m_containerConfig;
};
