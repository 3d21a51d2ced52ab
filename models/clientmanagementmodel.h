#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The clients of one container as the client manager read its table from
// the server, for the share page. Mirrors the table and a rename; writes
// nothing anywhere. Lives on the GUI thread.
class ClientManagementModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ClientIdRole = Qt::UserRole + 1,
        ClientNameRole,
        CreationDateRole,
        LatestHandshakeRole,
        DataReceivedRole,
        DataSentRole,
        AllowedIpsRole,
    };

    explicit ClientManagementModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QJsonArray &clients() const { return m_clients; }

public slots:
    void updateModel(const QJsonArray &clients);
    void updateClientName(int row, const QString &newName);

private:
    // The two objects of one row, taken out of the table once per update;
    // their texts are read when a role is asked for, as most rows are never
    // shown.
    struct Row
    {
        QJsonObject client;
        QJsonObject userData;
    };
    static Row readRow(const QJsonValue &element);

    QJsonArray m_clients;
    QList<Row> m_rows;
};
