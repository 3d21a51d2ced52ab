#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

// The installed applications offered for per-application split tunnelling,
// with the rows the user ticked. This platform lists none: applications are
// added by choosing their executable instead, so the list stays empty.
class InstalledAppsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        AppNameRole = Qt::UserRole + 1,
        PackageNameRole,
        AppIconRole,
        IsAppSelectedRole,
    };

    explicit InstalledAppsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateModel();
    // The row is not checked: a tick outside the list simply yields empty texts.
    void selectedStateChanged(int index, bool selected);
    // (application name, package name) per ticked row, in no defined order.
    QList<QPair<QString, QString>> getSelectedAppsInfo();

protected:
    // One object per application: {"name", "package"}. Nothing fills it on
    // this platform; a subclass may (the tests do, to show the roles).
    QJsonArray m_apps;

private:
    QSet<int> m_selectedRows;
};
