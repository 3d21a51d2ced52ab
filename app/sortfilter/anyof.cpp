/*
 * Joins several filters into one that passes a row as soon as an enabled one does. A member's
 * changed() is sent on as this object's own, so whoever listens here need not know the members.
 * The QML list callbacks at the end go through the same append and clear methods as C++ callers,
 * which keeps the list and its connections in step.
 */
#include "app/sortfilter/anyof.h"

AnyOf::AnyOf(QObject *parent) : Filter(parent) { }

QQmlListProperty<Filter> AnyOf::filters()
{
    return QQmlListProperty<Filter>(this, nullptr, &AnyOf::append, &AnyOf::count, &AnyOf::at,
                                    &AnyOf::clear);
}

void AnyOf::appendFilter(Filter *filter)
{
    // Holding itself would make acceptsRow() recurse without end; a duplicate would send changed()
    // twice.
    if (!filter || filter == this || m_filters.contains(filter))
        return;
    m_filters.append(filter);
    connect(filter, &Filter::changed, this, &Filter::changed);
    // A filter that goes away leaves the list instead of dangling in it.
    connect(filter, &QObject::destroyed, this, [this, filter] {
        // The pointer is only compared: the Filter part of the object is already destroyed here.
        m_filters.removeAll(filter);
        emit changed();
    });
    emit changed();
}

void AnyOf::clearFilters()
{
    if (m_filters.isEmpty())
        return;
    // Drops the destroyed handler too. The filters are not deleted.
    for (Filter *filter : std::as_const(m_filters))
        disconnect(filter, nullptr, this, nullptr);
    m_filters.clear();
    emit changed();
}

QList<Filter *> AnyOf::filterList() const
{
    return m_filters;
}

bool AnyOf::acceptsRow(const SortFilterProxyModel &proxy, int sourceRow,
                       const QModelIndex &sourceParent) const
{
    // Tells "none enabled", which passes the row, from "all enabled ones refused", which does not.
    bool anyEnabled = false;
    for (const Filter *filter : m_filters) {
        if (!filter->isEnabled())
            continue;
        anyEnabled = true;
        if (filter->acceptsRow(proxy, sourceRow, sourceParent))
            return true;
    }
    return !anyEnabled;
}

QStringList AnyOf::usedRoleNames() const
{
    // Disabled filters are included, and a name may occur more than once.
    QStringList names;
    for (const Filter *filter : m_filters)
        names += filter->usedRoleNames();
    return names;
}

void AnyOf::append(QQmlListProperty<Filter> *list, Filter *filter)
{
    static_cast<AnyOf *>(list->object)->appendFilter(filter);
}

qsizetype AnyOf::count(QQmlListProperty<Filter> *list)
{
    return static_cast<AnyOf *>(list->object)->m_filters.size();
}

Filter *AnyOf::at(QQmlListProperty<Filter> *list, qsizetype index)
{
    // An index out of range gives null.
    return static_cast<AnyOf *>(list->object)->m_filters.value(index);
}

void AnyOf::clear(QQmlListProperty<Filter> *list)
{
    static_cast<AnyOf *>(list->object)->clearFilters();
}
