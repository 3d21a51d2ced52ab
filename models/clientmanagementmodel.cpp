#include "models/clientmanagementmodel.h"

#include <QJsonObject>

#include <iterator>

namespace {

const QString keyClientId = QStringLiteral("clientId");
const QString keyUserData = QStringLiteral("userData");
const QString keyClientName = QStringLiteral("clientName");

// The keys of "userData" by role, from the name on; "allowedIps" reads the
// table's "allowed_ips".
const QLatin1String userDataKeys[] = {
    QLatin1String("clientName"),   QLatin1String("creationDate"), QLatin1String("latestHandshake"),
    QLatin1String("dataReceived"), QLatin1String("dataSent"),     QLatin1String("allowed_ips"),
};

static_assert(std::size(userDataKeys) ==
              ClientManagementModel::AllowedIpsRole - ClientManagementModel::ClientNameRole + 1);

} // namespace

ClientManagementModel::ClientManagementModel(QObject *parent) : QAbstractListModel(parent) { }

int ClientManagementModel::rowCount(const QModelIndex &) const
{
    return int(m_rows.size());
}

QVariant ClientManagementModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 ||
        index.row() >= m_rows.size() || role < ClientIdRole || role > AllowedIpsRole)
        return {};
    // Only texts are shown: a number or anything else reads as empty.
    const Row &row = m_rows.at(index.row());
    if (role == ClientIdRole)
        return row.client.value(keyClientId).toString();
    return row.userData.value(userDataKeys[role - ClientNameRole]).toString();
}

QHash<int, QByteArray> ClientManagementModel::roleNames() const
{
    return {
        { ClientIdRole, "clientId" },
        { ClientNameRole, "clientName" },
        { CreationDateRole, "creationDate" },
        { LatestHandshakeRole, "latestHandshake" },
        { DataReceivedRole, "dataReceived" },
        { DataSentRole, "dataSent" },
        // The table's own key is "allowed_ips".
        { AllowedIpsRole, "allowedIps" },
    };
}

ClientManagementModel::Row ClientManagementModel::readRow(const QJsonValue &element)
{
    // What is not an object reads as an empty one.
    QJsonObject client = element.toObject();
    QJsonObject userData = client.value(keyUserData).toObject();
    return Row{ std::move(client), std::move(userData) };
}

void ClientManagementModel::updateModel(const QJsonArray &clients)
{
    QList<Row> rows;
    rows.reserve(clients.size());
    for (const QJsonValue &element : clients)
        rows.append(readRow(element));

    beginResetModel();
    m_clients = clients;
    m_rows = std::move(rows);
    endResetModel();
}

void ClientManagementModel::updateClientName(int row, const QString &newName)
{
    if (row < 0 || row >= m_clients.size())
        return;
    // Only the name changes: every other key of the element stays as read.
    QJsonObject client = m_clients.at(row).toObject();
    QJsonObject userData = client.value(keyUserData).toObject();
    userData.insert(keyClientName, newName);
    client.insert(keyUserData, userData);
    m_clients.replace(row, client);
    m_rows[row] = readRow(client);

    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, { ClientNameRole });
}
