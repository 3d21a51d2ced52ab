/*
 * Holds a sort key's switch and direction, and applies the direction to the ascending comparison
 * that subclasses supply.
 */
#include "app/sortfilter/sorter.h"

Sorter::Sorter(QObject *parent) : QObject(parent) { }

bool Sorter::isEnabled() const
{
    return m_enabled;
}

void Sorter::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    emit changed();
}

Qt::SortOrder Sorter::sortOrder() const
{
    return m_sortOrder;
}

void Sorter::setSortOrder(Qt::SortOrder sortOrder)
{
    if (m_sortOrder == sortOrder)
        return;
    m_sortOrder = sortOrder;
    emit sortOrderChanged();
    emit changed();
}

int Sorter::compareRows(const SortFilterProxyModel &proxy, const QModelIndex &left,
                        const QModelIndex &right) const
{
    const int result = compare(proxy, left, right);
    // A tie stays 0 either way, so later keys still decide. compare() must not return the smallest
    // int, whose negation overflows.
    return m_sortOrder == Qt::AscendingOrder ? result : -result;
}
