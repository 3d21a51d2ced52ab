/*
 * Serves a list of site and address pairs to views as a flat, read-only model; its rows change
 * only when updateModel swaps in a whole new list.
 */
#include "models/ipsplittunnelingmodel.h"

IpSplitTunnelingModel::IpSplitTunnelingModel(QObject *parent) : QAbstractListModel(parent) { }

int IpSplitTunnelingModel::rowCount(const QModelIndex &) const
{
    return int(m_sites.size());
}

QVariant IpSplitTunnelingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 ||
        index.row() >= m_sites.size())
        return {};
    const Site &site = m_sites.at(index.row());
    switch (role) {
    case UrlRole:
        return site.first;
    case IpRole:
        return site.second.join(QStringLiteral(", "));
    default:
        return {};
    }
}

QHash<int, QByteArray> IpSplitTunnelingModel::roleNames() const
{
    return { { UrlRole, "url" }, { IpRole, "ip" } };
}

void IpSplitTunnelingModel::updateModel(const QList<Site> &sites)
{
    // The reset pair must bracket the assignment, so that attached views drop their old rows and
    // indexes and read the list again.
    beginResetModel();
    m_sites = sites;
    endResetModel();
}
