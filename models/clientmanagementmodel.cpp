#include "models/clientmanagementmodel.h"

#include <QJsonObject>

namespace {

const QString keyClientId = QStringLiteral("clientId");
const QString keyUserData = QStringLiteral("userData");
const QString keyClientName = QStringLiteral("clientName");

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
    return m_rows.at(index.row()).texts[role - ClientIdRole];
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
    // Only texts are shown: a number or anything else reads as empty.
    const QJsonObject client = element.toObject();
    const QJsonObject userData = client.value(keyUserData).toObject();
    return Row{ {
            client.value(keyClientId).toString(),
            userData.value(keyClientName).toString(),
            userData.value(QLatin1String("creationDate")).toString(),
            userData.value(QLatin1String("latestHandshake")).toString(),
            userData.value(QLatin1String("dataReceived")).toString(),
            userData.value(QLatin1String("dataSent")).toString(),
            userData.value(QLatin1String("allowed_ips")).toString(),
    } };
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
