/*
 * Shows a configuration as a one-row list with empty cells, while its server and client parts pass
 * from updateModel to getProtocolConfig without being altered by writes to those cells.
 */
#include "models/ikev2configmodel.h"

using namespace corvane;

Ikev2ConfigModel::Ikev2ConfigModel(QObject *parent) : QAbstractListModel(parent) { }

int Ikev2ConfigModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a view is asking for children of the row, and a flat list has none.
    return parent.isValid() ? 0 : 1;
}

bool Ikev2ConfigModel::isOwnCell(const QModelIndex &index, int role) const
{
    // Shared gate for reads and writes: an index from another model, or a role outside the two, is
    // refused.
    return index.isValid() && index.model() == this && index.row() == 0 && index.column() == 0 &&
            !index.parent().isValid() && (role == PortRole || role == CipherRole);
}

QVariant Ikev2ConfigModel::data(const QModelIndex &index, int role) const
{
    if (!isOwnCell(index, role))
        return QVariant();
    return QString();
}

bool Ikev2ConfigModel::setData(const QModelIndex &index, const QVariant &, int role)
{
    if (!isOwnCell(index, role))
        return false;
    // Nothing is stored, so a view that reads the cell again gets the empty text.
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> Ikev2ConfigModel::roleNames() const
{
    return { { PortRole, QByteArrayLiteral("port") }, { CipherRole, QByteArrayLiteral("cipher") } };
}

void Ikev2ConfigModel::updateModel(DockerContainer container,
                                   const Ikev2ProtocolConfig &protocolConfig)
{
    // The assignments sit inside the reset so that views drop their old indexes and read again
    // afterwards.
    beginResetModel();
    m_container = container;
    m_protocolConfig.serverConfig = protocolConfig.serverConfig;
    m_protocolConfig.clientConfig = protocolConfig.clientConfig;
    m_loadedConfig = m_protocolConfig;
    endResetModel();
}

Ikev2ProtocolConfig Ikev2ConfigModel::getProtocolConfig() const
{
    return m_protocolConfig;
}
