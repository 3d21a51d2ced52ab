/*
 * Keeps the saved Xray settings in two parallel forms, records for the view and their JSON for
 * storage, and offers them to QML as a flat list. Creating and importing both end in append(),
 * which, like removeConfig(), changes the JSON array first, has the settings store it, and touches
 * the rows only if that succeeded. Row n of m_snapshots must stay element n of m_stored, because
 * removal uses one index for both. Applying a row only hands its settings to the editor and stores
 * nothing here.
 */
#include "models/xrayconfigsnapshotsmodel.h"

#include "core/protocolconstants.h"
#include "models/xrayconfigmodel.h"
#include "settings/secureappsettingsrepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace x = corvane::protocols::xray;

namespace {

QString newSnapshotId()
{
    // QUuid draws version 4 ids from the system's secure random source.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

XrayConfigSnapshotsModel::XrayConfigSnapshotsModel(SecureAppSettingsRepository *settings,
                                                   XrayConfigModel *editor, QObject *parent)
    : QAbstractListModel(parent), m_settings(settings), m_editor(editor)
{
    // No reset signals are needed here, since no view can be attached during construction.
    loadAll();
}

int XrayConfigSnapshotsModel::rowCount(const QModelIndex &) const
{
    return int(m_snapshots.size());
}

QVariant XrayConfigSnapshotsModel::data(const QModelIndex &index, int role) const
{
    // An index of another model may carry a row number that also exists here, so the owner is
    // checked before the row is looked up.
    if (!index.isValid() || index.model() != this || index.column() != 0 || !isRow(index.row()))
        return {};

    const XrayConfigSnapshot &snapshot = m_snapshots.at(index.row());
    switch (role) {
    case ConfigIdRole:
        return snapshot.id;
    case ConfigNameRole:
        return snapshot.displayName;
    case ConfigDateRole:
        // 5 March 2024, 7:04 shows as "05.03.2024 07:04"; a record without a valid time shows an
        // empty text.
        return snapshot.createdAt.isValid()
                ? snapshot.createdAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> XrayConfigSnapshotsModel::roleNames() const
{
    return {
        { ConfigIdRole, "configId" },
        { ConfigNameRole, "configName" },
        { ConfigDateRole, "configDate" },
    };
}

QString XrayConfigSnapshotsModel::buildDisplayName(const corvane::XrayServerConfig &serverConfig)
{
    // Any transport that matches neither comparison below, an empty one included, keeps this name.
    // XHTTP with Reality gives "XHTTP Reality"; two unmatched values give "RAW (TCP) None".
    QString transport = QStringLiteral("RAW (TCP)");
    if (serverConfig.xrayTransport == x::transportXhttp)
        transport = QStringLiteral("XHTTP");
    else if (serverConfig.xrayTransport == x::transportMkcp)
        transport = QStringLiteral("mKCP");

    QString security = QStringLiteral("None");
    if (serverConfig.xraySecurity == x::securityTls)
        security = QStringLiteral("TLS");
    else if (serverConfig.xraySecurity == x::securityReality)
        security = QStringLiteral("Reality");

    return QStringLiteral("%1 %2").arg(transport, security).trimmed();
}

void XrayConfigSnapshotsModel::reload()
{
    // loadAll() clears and refills the rows without row signals of its own, so it has to run
    // inside the reset.
    beginResetModel();
    loadAll();
    endResetModel();
}

void XrayConfigSnapshotsModel::createFromCurrent(const corvane::XrayServerConfig &serverConfig)
{
    XrayConfigSnapshot snapshot;
    snapshot.id = newSnapshotId();
    snapshot.displayName = buildDisplayName(serverConfig);
    snapshot.createdAt = QDateTime::currentDateTime();
    snapshot.serverConfig = serverConfig;
    append(std::move(snapshot));
}

void XrayConfigSnapshotsModel::createFromCurrentModel()
{
    // m_editor is a QPointer, so this also catches an editor destroyed after this model was built.
    if (!m_editor)
        return;
    createFromCurrent(m_editor->pendingServerConfig(QString()));
}

void XrayConfigSnapshotsModel::applyConfigToCurrentModel(int index)
{
    if (!m_editor || !isRow(index))
        return;
    // Works on a copy, so a port filled in below does not reach the saved record.
    corvane::XrayServerConfig config = m_snapshots.at(index).serverConfig;
    // A copy saved without a port leaves the one being edited alone.
    if (config.port.isEmpty())
        config.port = m_editor->port();
    m_editor->applyServerConfig(config);
    emit configApplied(index);
}

void XrayConfigSnapshotsModel::removeConfig(int index)
{
    if (!isRow(index))
        return;
    // The row goes only once the list without it is stored.
    const QJsonValue removed = m_stored.at(index);
    m_stored.removeAt(index);
    if (!m_settings->setXraySavedConfigs(m_stored)) {
        // Back at its old position, so both lists match row by row again.
        m_stored.insert(index, removed);
        return;
    }
    // Qt needs the begin call before the list changes. The signal comes last, so its receivers
    // already see the shorter list, and its index names the row that is gone.
    beginRemoveRows(QModelIndex(), index, index);
    m_snapshots.removeAt(index);
    endRemoveRows();
    emit configRemoved(index);
}

QString XrayConfigSnapshotsModel::exportToJson(int index) const
{
    if (!isRow(index))
        return {};
    return QString::fromUtf8(
            QJsonDocument(m_snapshots.at(index).toJson()).toJson(QJsonDocument::Indented));
}

bool XrayConfigSnapshotsModel::importFromJson(const QString &jsonString)
{
    // Broken text gives a null document, which is no object; a top-level array is turned away by
    // the same test.
    const QJsonDocument document = QJsonDocument::fromJson(jsonString.toUtf8());
    if (!document.isObject()) {
        emit importFailed(tr("Invalid JSON format"));
        return false;
    }

    XrayConfigSnapshot snapshot = XrayConfigSnapshot::fromJson(document.object());
    if (snapshot.id.isEmpty())
        snapshot.id = newSnapshotId();
    if (snapshot.displayName.isEmpty())
        snapshot.displayName = buildDisplayName(snapshot.serverConfig);
    // The row shows when the copy was imported; a date in the imported text is replaced.
    snapshot.createdAt = QDateTime::currentDateTime();
    return append(std::move(snapshot));
}

void XrayConfigSnapshotsModel::loadAll()
{
    m_snapshots.clear();
    m_stored = QJsonArray();
    // Damaged text reads as the entries that are whole in it; the settings
    // keep a copy of it and tell the user.
    const QJsonArray array = m_settings->xraySavedConfigs();
    m_snapshots.reserve(array.size());
    for (const QJsonValue &element : array) {
        m_snapshots.append(XrayConfigSnapshot::fromJson(element.toObject()));
        // Written anew from the parsed record instead of copied from the element, so both lists
        // grow together even when an element is no object, and the next stored change writes the
        // whole list in the form of toJson().
        m_stored.append(m_snapshots.constLast().toJson());
    }
}

bool XrayConfigSnapshotsModel::append(XrayConfigSnapshot snapshot)
{
    // The row shows only once the list with it is stored.
    m_stored.append(snapshot.toJson());
    if (!m_settings->setXraySavedConfigs(m_stored)) {
        m_stored.removeLast();
        return false;
    }
    // Taken before the insertion: with 3 rows present the new one becomes row 3, which is both the
    // first and the last of the inserted range.
    const int row = int(m_snapshots.size());
    beginInsertRows(QModelIndex(), row, row);
    m_snapshots.append(std::move(snapshot));
    endInsertRows();
    return true;
}
