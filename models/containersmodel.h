#pragma once

#include "configs/containerconfig.h"
#include "core/containerenum.h"

#include <QAbstractListModel>
#include <QJsonObject>
#include <QMap>

// Every container kind of the program, one row each in enumeration order,
// with the installed containers of one server laid over them.
class ContainersModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // 272 is skipped on purpose: QML filters name these numbers.
    enum Roles {
        NameRole = Qt::UserRole + 1,
        DescriptionRole,
        DetailedDescriptionRole,
        ServiceTypeRole,
        ConfigRole,
        IsThirdPartyConfigRole,
        DockerContainerRole,
        ContainerStringRole,
        IsEasySetupContainerRole,
        EasySetupHeaderRole,
        EasySetupDescriptionRole,
        EasySetupOrderRole,
        IsInstallationAllowedRole,
        IsInstalledRole,
        IsCurrentlyProcessedRole,
        IsSupportedRole = IsCurrentlyProcessedRole + 2,
        IsShareableRole,
        IsUnsupportedContainerRole,
        InstallPageOrderRole,
        IsVpnContainerRole,
        IsServiceContainerRole,
        IsIpsecRole,
        IsDnsRole,
        IsSftpRole,
        IsTorWebsiteRole,
        IsSocks5ProxyRole,
        IsMtProxyRole,
        IsTelemtRole,
        IsTProxyRole,
    };

    explicit ContainersModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant data(int row, int role) const;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateModel(const QMap<corvane::DockerContainer, corvane::ContainerConfig> &containers);
    // Silent on purpose: the pages read the flag again when they open.
    void setProcessedContainerIndex(int containerIndex);
    QString getProcessedContainerName() const;
    QJsonObject getContainerConfig(int containerIndex) const;
    bool isSupportedByCurrentPlatform(int containerIndex) const;
    bool isServiceContainer(int containerIndex) const;
    bool hasInstalledServices() const;
    bool hasInstalledProtocols() const;
    bool isInstallationAllowed(corvane::DockerContainer container) const;

private:
    QMap<corvane::DockerContainer, corvane::ContainerConfig> m_containers;
    int m_processedContainerIndex = -1;
};
