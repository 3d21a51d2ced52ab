/*
 * Compares two source rows by the value of one role, always in ascending sense; the base class
 * turns the sign for descending order.
 */
#include "app/sortfilter/rolesorter.h"

#include "app/sortfilter/sortfilterproxymodel.h"

#include <QPartialOrdering>

RoleSorter::RoleSorter(QObject *parent) : Sorter(parent) { }

QString RoleSorter::roleName() const
{
    return m_roleName;
}

void RoleSorter::setRoleName(const QString &roleName)
{
    if (m_roleName == roleName)
        return;
    m_roleName = roleName;
    // The cache does not notice a new name by itself; it would go on giving the old role's id.
    m_role.forget();
    emit roleNameChanged();
    emit changed();
}

QStringList RoleSorter::usedRoleNames() const
{
    return { m_roleName };
}

int RoleSorter::compare(const SortFilterProxyModel &proxy, const QModelIndex &left,
                        const QModelIndex &right) const
{
    const int role = m_role.roleFor(proxy, m_roleName);
    // Counts as a tie, so the proxy goes on to its next sorter.
    if (role < 0)
        return 0;
    const QVariant a = left.data(role);
    const QVariant b = right.data(role);
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    // Only pairs without an order of their own get further. A missing value on the left alone
    // gives 0 - 1 = -1 and comes first; two missing ones tie.
    if (order == QPartialOrdering::Equivalent)
        return 0;
    // Different kinds of value (a text beside a number, say): by text, so the
    // order stays total and the sort stable.
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    return a.toString().compare(b.toString());
}
