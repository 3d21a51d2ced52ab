/*
 * Lists server descriptions for QML and keeps the id of the default server beside them. The
 * default mark is not stored in a row; data() derives it by comparing ids, so moving it changes
 * one string and signals the rows concerned. A full update resets the model, while replacing,
 * inserting and removing touch a single row and notify views of just that row. Row numbers are
 * checked before use: reads outside the list give empty results and changes there do nothing.
 */
#include "models/serversmodel.h"

ServersModel::ServersModel(QObject *parent) : QAbstractListModel(parent) { }

int ServersModel::rowCount(const QModelIndex &) const
{
    return int(m_descriptions.size());
}

QVariant ServersModel::data(const QModelIndex &index, int role) const
{
    // The upper bound matters for an index kept from before rows were removed: it still looks
    // valid but may point past the end.
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= m_descriptions.size())
        return {};

    const corvane::ServerDescription &d = m_descriptions.at(index.row());
    switch (role) {
    case NameRole:
        return d.name;
    case ServerDescriptionRole:
        // Self-hosted and native descriptions are empty or end in " | ", so
        // the host follows directly; gateway servers show their text alone.
        return d.configVersion == 0 ? d.description + d.hostName : d.description;
    case HostNameRole:
        return d.hostName;
    case ServerIdRole:
        return d.serverId;
    case CredentialsLoginRole:
        return d.serverCredentials.userName;
    case IsDefaultRole:
        return d.serverId == m_defaultServerId;
    case HasWriteAccessRole:
        return d.hasWriteAccess;
    case DefaultContainerRole:
        // An enum needs fromValue() to be stored in the QVariant under its own type.
        return QVariant::fromValue(d.defaultContainer);
    case HasInstalledContainersRole:
        return d.hasInstalledContainers;
    case IsServerFromGatewayApiRole:
        return d.isServerFromGatewayApi;
    case IsSubscriptionExpiredRole:
        return d.isSubscriptionExpired;
    case IsSubscriptionExpiringSoonRole:
        return d.isSubscriptionExpiringSoon;
    default:
        return {};
    }
}

QVariant ServersModel::data(int row, int role) const
{
    // index() returns an invalid index for a row outside the list, and the other overload answers
    // that with an empty value.
    return data(index(row, 0), role);
}

QHash<int, QByteArray> ServersModel::roleNames() const
{
    return {
        { NameRole, "name" },
        { ServerDescriptionRole, "serverDescription" },
        { HostNameRole, "hostName" },
        { ServerIdRole, "serverId" },
        { CredentialsLoginRole, "credentialsLogin" },
        { IsDefaultRole, "isDefault" },
        { HasWriteAccessRole, "hasWriteAccess" },
        { DefaultContainerRole, "defaultContainer" },
        { HasInstalledContainersRole, "hasInstalledContainers" },
        { IsServerFromGatewayApiRole, "isServerFromGatewayApi" },
        { IsSubscriptionExpiredRole, "isSubscriptionExpired" },
        { IsSubscriptionExpiringSoonRole, "isSubscriptionExpiringSoon" },
    };
}

corvane::ServerCredentials ServersModel::serverCredentials(int row) const
{
    if (row < 0 || row >= m_descriptions.size())
        return {};
    return m_descriptions.at(row).serverCredentials;
}

// The list is taken by value and moved in, so a caller that moves its own list avoids a copy. List
// and default id change inside the same reset, so views never see one without the other.
void ServersModel::updateModel(QList<corvane::ServerDescription> descriptions,
                               const QString &defaultServerId)
{
    beginResetModel();
    m_descriptions = std::move(descriptions);
    m_defaultServerId = defaultServerId;
    endResetModel();
}

void ServersModel::setDefaultServerId(const QString &serverId)
{
    if (serverId == m_defaultServerId)
        return;
    // The old row must be found before the id is overwritten, and the new id stored before the
    // signals, because views read data() in response. Moving the default from row 0 to row 2
    // signals those two rows. An empty or unknown id gives -1 and no signal.
    const int oldRow = m_defaultServerId.isEmpty() ? -1 : rowOf(m_defaultServerId);
    const int newRow = serverId.isEmpty() ? -1 : rowOf(serverId);
    m_defaultServerId = serverId;

    // Only the mark moves: the rows stay, and no other role changes.
    const QList<int> roles{ IsDefaultRole };
    if (oldRow >= 0)
        emit dataChanged(index(oldRow, 0), index(oldRow, 0), roles);
    if (newRow >= 0)
        emit dataChanged(index(newRow, 0), index(newRow, 0), roles);
}

void ServersModel::replaceDescription(int row, const corvane::ServerDescription &description)
{
    if (row < 0 || row >= m_descriptions.size())
        return;
    m_descriptions[row] = description;
    // Without a role list the signal means that any role may have changed, including the default
    // mark if the id is a new one.
    emit dataChanged(index(row, 0), index(row, 0));
}

void ServersModel::insertDescription(int row, const corvane::ServerDescription &description)
{
    // Unlike the other checks, a row equal to the size is allowed: it appends, and it is the only
    // way into an empty list.
    if (row < 0 || row > m_descriptions.size())
        return;
    // Views are told before and after the list changes; the insertion has to stay between the two
    // calls, or their row numbers no longer match.
    beginInsertRows(QModelIndex(), row, row);
    m_descriptions.insert(row, description);
    endInsertRows();
}

void ServersModel::removeDescription(int row)
{
    if (row < 0 || row >= m_descriptions.size())
        return;
    // The default id is left alone here; once its server is gone, rowOf() gives -1 for it.
    beginRemoveRows(QModelIndex(), row, row);
    m_descriptions.removeAt(row);
    endRemoveRows();
}

// A linear search that returns the first match, or -1 when no row has the id.
int ServersModel::rowOf(const QString &serverId) const
{
    for (int row = 0; row < m_descriptions.size(); ++row) {
        if (m_descriptions.at(row).serverId == serverId)
            return row;
    }
    return -1;
}
