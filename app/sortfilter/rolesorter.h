#pragma once

#include "app/sortfilter/rolecache.h"
#include "app/sortfilter/sorter.h"

// Orders rows by the value of one role: numbers (and booleans, false first)
// by value, dates by time, values of different kinds by their text, and rows
// without a value first. A role the source does not have leaves the order alone.
class RoleSorter : public Sorter
{
    Q_OBJECT
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)

public:
    explicit RoleSorter(QObject *parent = nullptr);

    QString roleName() const;
    void setRoleName(const QString &roleName);

    QStringList usedRoleNames() const override;

signals:
    void roleNameChanged();

protected:
    int compare(const SortFilterProxyModel &proxy, const QModelIndex &left,
                const QModelIndex &right) const override;

private:
    QString m_roleName;
    RoleCache m_role;
};
