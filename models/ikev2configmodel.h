#pragma once

#include "configs/ikev2protocolconfig.h"
#include "core/containerenum.h"

#include <QAbstractListModel>

// A one-row list over an IKEv2 configuration. Its two roles read empty and a
// write to them is announced but not kept: the configuration has no port or
// cipher of its own to hold it.
class Ikev2ConfigModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { PortRole = Qt::UserRole + 1, CipherRole };

    explicit Ikev2ConfigModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateModel(corvane::DockerContainer container,
                     const corvane::Ikev2ProtocolConfig &protocolConfig);
    corvane::Ikev2ProtocolConfig getProtocolConfig() const;

private:
    bool isOwnCell(const QModelIndex &index, int role) const;

    corvane::DockerContainer m_container = corvane::DockerContainer::None;
    corvane::Ikev2ProtocolConfig m_protocolConfig;
    corvane::Ikev2ProtocolConfig m_loadedConfig;
};
