#include "app/sortfilter/sortfilterproxymodel.h"

#include "app/sortfilter/filter.h"
#include "app/sortfilter/sorter.h"

#include <atomic>

SortFilterProxyModel::SortFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    forgetRoles();
    setDynamicSortFilter(true);
    connect(this, &QAbstractItemModel::rowsInserted, this, &SortFilterProxyModel::updateCount);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SortFilterProxyModel::updateCount);
    connect(this, &QAbstractItemModel::modelReset, this, &SortFilterProxyModel::updateCount);
    connect(this, &QAbstractItemModel::layoutChanged, this, &SortFilterProxyModel::updateCount);
}

SortFilterProxyModel::~SortFilterProxyModel()
{
    // Filters and sorters may outlive the proxy (another proxy holds them).
    for (Filter *filter : std::as_const(m_filters))
        disconnect(filter, nullptr, this, nullptr);
    for (Sorter *sorter : std::as_const(m_sorters))
        disconnect(sorter, nullptr, this, nullptr);
}

void SortFilterProxyModel::setSourceModel(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    forgetRoles();
    if (source) {
        // Connected before the base class, so the role names are read anew
        // before it filters the reset rows.
        m_sourceConnections << connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                                       &SortFilterProxyModel::forgetRoles);
        m_sourceConnections << connect(source, &QAbstractItemModel::modelReset, this,
                                       &SortFilterProxyModel::forgetRoles);
    }
    QSortFilterProxyModel::setSourceModel(source);
    if (source) {
        // After the base class: it has handled the change by then.
        m_sourceConnections << connect(source, &QAbstractItemModel::dataChanged, this,
                                       &SortFilterProxyModel::onSourceDataChanged);
        m_sourceConnections << connect(source, &QAbstractItemModel::modelReset, this,
                                       &SortFilterProxyModel::updateSortRole);
    }
    resort();
    updateCount();
}

int SortFilterProxyModel::count() const
{
    return rowCount();
}

QQmlListProperty<Filter> SortFilterProxyModel::filters()
{
    return QQmlListProperty<Filter>(this, nullptr, &SortFilterProxyModel::appendFilterTo,
                                    &SortFilterProxyModel::filterCount,
                                    &SortFilterProxyModel::filterAt,
                                    &SortFilterProxyModel::clearFiltersOf);
}

QQmlListProperty<Sorter> SortFilterProxyModel::sorters()
{
    return QQmlListProperty<Sorter>(this, nullptr, &SortFilterProxyModel::appendSorterTo,
                                    &SortFilterProxyModel::sorterCount,
                                    &SortFilterProxyModel::sorterAt,
                                    &SortFilterProxyModel::clearSortersOf);
}

void SortFilterProxyModel::appendFilter(Filter *filter)
{
    if (!filter || m_filters.contains(filter))
        return;
    m_filters.append(filter);
    connect(filter, &Filter::changed, this, &SortFilterProxyModel::refilter);
    connect(filter, &QObject::destroyed, this, [this, filter] {
        m_filters.removeAll(filter);
        refilter();
    });
    refilter();
}

void SortFilterProxyModel::clearFilters()
{
    if (m_filters.isEmpty())
        return;
    for (Filter *filter : std::as_const(m_filters))
        disconnect(filter, nullptr, this, nullptr);
    m_filters.clear();
    refilter();
}

void SortFilterProxyModel::appendSorter(Sorter *sorter)
{
    if (!sorter || m_sorters.contains(sorter))
        return;
    m_sorters.append(sorter);
    connect(sorter, &Sorter::changed, this, &SortFilterProxyModel::resort);
    connect(sorter, &QObject::destroyed, this, [this, sorter] {
        m_sorters.removeAll(sorter);
        resort();
    });
    resort();
}

void SortFilterProxyModel::clearSorters()
{
    if (m_sorters.isEmpty())
        return;
    for (Sorter *sorter : std::as_const(m_sorters))
        disconnect(sorter, nullptr, this, nullptr);
    m_sorters.clear();
    resort();
}

int SortFilterProxyModel::mapToSource(int proxyRow) const
{
    const QModelIndex proxyIndex = index(proxyRow, 0);
    return proxyIndex.isValid() ? mapToSource(proxyIndex).row() : -1;
}

int SortFilterProxyModel::mapFromSource(int sourceRow) const
{
    if (!sourceModel())
        return -1;
    const QModelIndex sourceIndex = sourceModel()->index(sourceRow, 0);
    return sourceIndex.isValid() ? mapFromSource(sourceIndex).row() : -1;
}

QVariant SortFilterProxyModel::get(int proxyRow, const QString &roleName) const
{
    const int role = roleForName(roleName);
    const QModelIndex proxyIndex = index(proxyRow, 0);
    if (role < 0 || !proxyIndex.isValid())
        return QVariant();
    return proxyIndex.data(role);
}

QVariantMap SortFilterProxyModel::get(int proxyRow) const
{
    QVariantMap values;
    const QModelIndex proxyIndex = index(proxyRow, 0);
    if (!proxyIndex.isValid())
        return values;
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        values.insert(QString::fromUtf8(it.value()), proxyIndex.data(it.key()));
    return values;
}

int SortFilterProxyModel::roleForName(const QString &roleName) const
{
    if (!m_rolesKnown) {
        m_roles.clear();
        if (sourceModel()) {
            const QHash<int, QByteArray> names = sourceModel()->roleNames();
            for (auto it = names.cbegin(); it != names.cend(); ++it)
                m_roles.insert(QString::fromUtf8(it.value()), it.key());
        }
        m_rolesKnown = true;
    }
    return m_roles.value(roleName, -1);
}

QVariant SortFilterProxyModel::sourceData(int sourceRow, const QModelIndex &sourceParent,
                                          int role) const
{
    return sourceModel()->index(sourceRow, 0, sourceParent).data(role);
}

void SortFilterProxyModel::classBegin()
{
    m_complete = false;
}

void SortFilterProxyModel::componentComplete()
{
    // The sort is set up while the proxy still shows no rows, so that a view
    // over it makes its delegates once: at the one invalidation that follows.
    m_holdCount = true;
    setUpSort();
    m_complete = true;
    invalidate();
    m_holdCount = false;
    updateCount();
}

bool SortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Declared in QML, the proxy shows no row before its filters and sorters
    // are all in: a view beside it would make delegates for rows that the
    // filters have not judged, and make them all again once they have.
    if (!m_complete)
        return false;
    for (const Filter *filter : m_filters) {
        if (filter->isEnabled() && !filter->acceptsRow(*this, sourceRow, sourceParent))
            return false;
    }
    return true;
}

bool SortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    for (const Sorter *sorter : m_sorters) {
        if (!sorter->isEnabled())
            continue;
        const int order = sorter->compareRows(*this, left, right);
        if (order != 0)
            return order < 0;
    }
    // Ties go by source row: the order is total, so rows that tie keep the
    // source's order however they came in.
    return left.row() < right.row();
}

void SortFilterProxyModel::refilter()
{
    if (!m_complete)
        return;
    // The base class removes and inserts rows piece by piece; the count
    // changes once.
    m_holdCount = true;
    invalidateFilter();
    m_holdCount = false;
    updateCount();
}

// The base class sorts by one column; every key is compared in lessThan. Its
// sort role is set to the first key's role, so that a change of that role
// alone moves the row (the base class looks at no other role).
const Sorter *SortFilterProxyModel::firstSorter() const
{
    for (const Sorter *sorter : m_sorters) {
        if (sorter->isEnabled())
            return sorter;
    }
    return nullptr;
}

void SortFilterProxyModel::updateSortRole()
{
    const Sorter *first = firstSorter();
    const int role = first ? roleForName(first->usedRoleNames().value(0)) : -1;
    if (role >= 0 && role != sortRole())
        setSortRole(role);
}

// Sorts by column 0 when a sorter is enabled, else not at all; false when
// the column was already right, and nothing was sorted.
bool SortFilterProxyModel::setUpSort()
{
    updateSortRole();
    const bool sorted = firstSorter() != nullptr;
    if (sorted && sortColumn() != 0) {
        sort(0, Qt::AscendingOrder);
        return true;
    }
    if (!sorted && sortColumn() != -1) {
        sort(-1);
        return true;
    }
    return false;
}

void SortFilterProxyModel::resort()
{
    if (!m_complete)
        return;
    m_holdCount = true;
    if (!setUpSort())
        invalidate();
    m_holdCount = false;
    updateCount();
}

quint64 SortFilterProxyModel::roleGeneration() const
{
    return m_roleGeneration;
}

void SortFilterProxyModel::forgetRoles()
{
    static std::atomic<quint64> generations{ 0 };
    m_rolesKnown = false;
    m_roleGeneration = ++generations;
}

// The base class moves a changed row only for its own sort role; a change of
// a later key's role re-sorts here.
void SortFilterProxyModel::onSourceDataChanged(const QModelIndex &, const QModelIndex &,
                                               const QList<int> &roles)
{
    if (!m_complete || roles.isEmpty() || sortColumn() < 0)
        return;
    for (const Sorter *sorter : std::as_const(m_sorters)) {
        if (!sorter->isEnabled())
            continue;
        const int role = roleForName(sorter->usedRoleNames().value(0));
        if (role >= 0 && role != sortRole() && roles.contains(role)) {
            invalidate();
            return;
        }
    }
}

void SortFilterProxyModel::updateCount()
{
    if (m_holdCount)
        return;
    const int now = rowCount();
    if (now == m_lastCount)
        return;
    m_lastCount = now;
    emit countChanged();
}

void SortFilterProxyModel::appendFilterTo(QQmlListProperty<Filter> *list, Filter *filter)
{
    static_cast<SortFilterProxyModel *>(list->object)->appendFilter(filter);
}

qsizetype SortFilterProxyModel::filterCount(QQmlListProperty<Filter> *list)
{
    return static_cast<SortFilterProxyModel *>(list->object)->m_filters.size();
}

Filter *SortFilterProxyModel::filterAt(QQmlListProperty<Filter> *list, qsizetype index)
{
    return static_cast<SortFilterProxyModel *>(list->object)->m_filters.value(index);
}

void SortFilterProxyModel::clearFiltersOf(QQmlListProperty<Filter> *list)
{
    static_cast<SortFilterProxyModel *>(list->object)->clearFilters();
}

void SortFilterProxyModel::appendSorterTo(QQmlListProperty<Sorter> *list, Sorter *sorter)
{
    static_cast<SortFilterProxyModel *>(list->object)->appendSorter(sorter);
}

qsizetype SortFilterProxyModel::sorterCount(QQmlListProperty<Sorter> *list)
{
    return static_cast<SortFilterProxyModel *>(list->object)->m_sorters.size();
}

Sorter *SortFilterProxyModel::sorterAt(QQmlListProperty<Sorter> *list, qsizetype index)
{
    return static_cast<SortFilterProxyModel *>(list->object)->m_sorters.value(index);
}

void SortFilterProxyModel::clearSortersOf(QQmlListProperty<Sorter> *list)
{
    static_cast<SortFilterProxyModel *>(list->object)->clearSorters();
}
