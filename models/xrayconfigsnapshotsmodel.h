#pragma once

#include "models/xrayconfigsnapshot.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QPointer>

class SecureAppSettingsRepository;
class XrayConfigModel;

// The saved copies of Xray settings the snapshots page lists. The whole list
// is stored under "Xray/savedConfigs" with every change made here, before the
// change shows (a change the settings refuse shows nothing); applying
// a copy only fills the editor, so an imported copy reaches a server solely
// through the editor's checks and the server layer. Lives on the GUI thread.
class XrayConfigSnapshotsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ConfigIdRole = Qt::UserRole + 1,
        ConfigNameRole,
        ConfigDateRole,
    };

    // The editor may be null: the operations that need it then do nothing.
    XrayConfigSnapshotsModel(SecureAppSettingsRepository *settings, XrayConfigModel *editor,
                             QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "<transport> <security>", from the security as stored, not the
    // effective one, so the name says what the user chose.
    static QString buildDisplayName(const corvane::XrayServerConfig &serverConfig);

    const QList<XrayConfigSnapshot> &snapshots() const { return m_snapshots; }

public slots:
    void reload();
    void createFromCurrent(const corvane::XrayServerConfig &serverConfig);
    void createFromCurrentModel();
    void applyConfigToCurrentModel(int index);
    void removeConfig(int index);
    QString exportToJson(int index) const;
    bool importFromJson(const QString &jsonString);

signals:
    void configApplied(int index);
    void configRemoved(int index);
    void importFailed(const QString &errorMessage);

private:
    void loadAll();
    // Stores the list with the snapshot, then shows it; false, nothing
    // changed, when the settings refused the list.
    bool append(XrayConfigSnapshot snapshot);
    bool isRow(int index) const { return index >= 0 && index < m_snapshots.size(); }

    SecureAppSettingsRepository *m_settings;
    QPointer<XrayConfigModel> m_editor;
    QList<XrayConfigSnapshot> m_snapshots;
    // The JSON form of every row, in row order: a change rewrites the whole
    // stored list, and building each form anew every time is what costs.
    QJsonArray m_stored;
};
