/*
 * Offers a list of DNS server strings to a view, one row each under the single role "ip", and
 * replaces the whole list at once on update.
 */
#include "models/alloweddnsmodel.h"

AllowedDnsModel::AllowedDnsModel(QObject *parent) : QAbstractListModel(parent) { }

int AllowedDnsModel::rowCount(const QModelIndex &) const
{
    return int(m_dnsServers.size());
}

QVariant AllowedDnsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 ||
        index.row() >= m_dnsServers.size() || role != IpRole)
        return {};
    return m_dnsServers.at(index.row());
}

QHash<int, QByteArray> AllowedDnsModel::roleNames() const
{
    return { { IpRole, "ip" } };
}

void AllowedDnsModel::updateModel(const QStringList &dnsServers)
{
    // The reset makes attached views read all rows again.
    beginResetModel();
    m_dnsServers = dnsServers;
    endResetModel();
}
