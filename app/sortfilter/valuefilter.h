#pragma once

#include "app/sortfilter/filter.h"
#include "app/sortfilter/rolecache.h"

#include <QJSValue>
#include <QVariant>

// Keeps the rows whose role holds the given value (numbers compare by value,
// so 1 and 1.0 are the same).
class ValueFilter : public Filter
{
    Q_OBJECT
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit ValueFilter(QObject *parent = nullptr);

    QString roleName() const;
    void setRoleName(const QString &roleName);
    QVariant value() const;
    void setValue(const QVariant &value);

    bool acceptsRow(const SortFilterProxyModel &proxy, int sourceRow,
                    const QModelIndex &sourceParent) const override;
    QStringList usedRoleNames() const override;

signals:
    void roleNameChanged();
    void valueChanged();

private:
    QString m_roleName;
    RoleCache m_role;
    QVariant m_value;
};
