#pragma once

#include <QHash>
#include <QList>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QVariantMap>

class Filter;
class Sorter;

// The proxy the pages put over a list model: rows kept by every enabled
// filter, ordered by the enabled sorters in list order. Ties keep the
// source's order, also across insertions and changes. Filters and sorters
// are named by role name, looked up in the source's role names.
class SortFilterProxyModel : public QSortFilterProxyModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QQmlListProperty<Filter> filters READ filters)
    Q_PROPERTY(QQmlListProperty<Sorter> sorters READ sorters)

public:
    explicit SortFilterProxyModel(QObject *parent = nullptr);
    ~SortFilterProxyModel() override;

    void setSourceModel(QAbstractItemModel *sourceModel) override;

    int count() const;
    QQmlListProperty<Filter> filters();
    QQmlListProperty<Sorter> sorters();
    void appendFilter(Filter *filter);
    void clearFilters();
    void appendSorter(Sorter *sorter);
    void clearSorters();

    // Row numbers between the proxy and the source (top level); -1 for a row
    // that is not there.
    Q_INVOKABLE int mapToSource(int proxyRow) const;
    Q_INVOKABLE int mapFromSource(int sourceRow) const;
    using QSortFilterProxyModel::mapFromSource;
    using QSortFilterProxyModel::mapToSource;
    // A proxy row's value of a role given by name; undefined when either is
    // not there.
    Q_INVOKABLE QVariant get(int proxyRow, const QString &roleName) const;
    // All the named roles of a proxy row.
    Q_INVOKABLE QVariantMap get(int proxyRow) const;
    // The source's role id of a name, -1 when it has none.
    Q_INVOKABLE int roleForName(const QString &roleName) const;

    // Changes whenever the role ids may have changed (a new source, a reset);
    // never the same in two proxies.
    quint64 roleGeneration() const;

    // What filters and sorters read.
    QVariant sourceData(int sourceRow, const QModelIndex &sourceParent, int role) const;

    void classBegin() override;
    void componentComplete() override;

signals:
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    static void appendFilterTo(QQmlListProperty<Filter> *list, Filter *filter);
    static qsizetype filterCount(QQmlListProperty<Filter> *list);
    static Filter *filterAt(QQmlListProperty<Filter> *list, qsizetype index);
    static void clearFiltersOf(QQmlListProperty<Filter> *list);
    static void appendSorterTo(QQmlListProperty<Sorter> *list, Sorter *sorter);
    static qsizetype sorterCount(QQmlListProperty<Sorter> *list);
    static Sorter *sorterAt(QQmlListProperty<Sorter> *list, qsizetype index);
    static void clearSortersOf(QQmlListProperty<Sorter> *list);

    void refilter();
    bool setUpSort();
    void resort();
    void updateSortRole();
    const Sorter *firstSorter() const;
    void forgetRoles();
    void onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                             const QList<int> &roles);
    void updateCount();

    QList<Filter *> m_filters;
    QList<Sorter *> m_sorters;
    bool m_complete = true;
    int m_lastCount = 0;
    bool m_holdCount = false;
    // Role ids by name, read from the source when first needed after a reset.
    mutable QHash<QString, int> m_roles;
    mutable bool m_rolesKnown = false;
    quint64 m_roleGeneration = 0;
    QList<QMetaObject::Connection> m_sourceConnections;
};
