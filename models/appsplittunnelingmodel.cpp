/*
 * Serves a stored list of applications through a single role, and swaps the list whole inside a
 * model reset so that views read it afresh.
 */
#include "models/appsplittunnelingmodel.h"

AppSplitTunnelingModel::AppSplitTunnelingModel(QObject *parent) : QAbstractListModel(parent) { }

int AppSplitTunnelingModel::rowCount(const QModelIndex &) const
{
    return int(m_apps.size());
}

QVariant AppSplitTunnelingModel::data(const QModelIndex &index, int role) const
{
    // Standard roles such as Qt::DisplayRole get an invalid value, so a view must ask for
    // AppPathRole.
    if (!index.isValid() || index.model() != this || index.column() != 0 ||
        index.row() >= m_apps.size() || role != AppPathRole)
        return {};
    return m_apps.at(index.row()).appName;
}

QHash<int, QByteArray> AppSplitTunnelingModel::roleNames() const
{
    return { { AppPathRole, "appPath" } };
}

void AppSplitTunnelingModel::updateModel(const QList<corvane::InstalledAppInfo> &apps)
{
    beginResetModel();
    m_apps = apps;
    endResetModel();
}
