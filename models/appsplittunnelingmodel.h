#pragma once

#include "settings/installedappinfo.h"

#include <QAbstractListModel>
#include <QList>

// The applications of per-application split tunnelling.
class AppSplitTunnelingModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        // Named after the path, but the page shows, searches and sorts by
        // the application's name, so that is what it carries.
        AppPathRole = Qt::UserRole + 1,
    };

    explicit AppSplitTunnelingModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateModel(const QList<corvane::InstalledAppInfo> &apps);

private:
    QList<corvane::InstalledAppInfo> m_apps;
};
