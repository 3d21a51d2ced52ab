#pragma once

#include "app/sortfilter/filter.h"

#include <QList>
#include <QQmlListProperty>

// Keeps a row when one of its enabled filters keeps it. With no enabled
// filter it keeps every row, as an empty filter list of a proxy does. (No
// all-of: a proxy's own filter list already needs every filter.)
class AnyOf : public Filter
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Filter> filters READ filters)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    explicit AnyOf(QObject *parent = nullptr);

    QQmlListProperty<Filter> filters();
    void appendFilter(Filter *filter);
    void clearFilters();
    QList<Filter *> filterList() const;

    bool acceptsRow(const SortFilterProxyModel &proxy, int sourceRow,
                    const QModelIndex &sourceParent) const override;
    QStringList usedRoleNames() const override;

private:
    static void append(QQmlListProperty<Filter> *list, Filter *filter);
    static qsizetype count(QQmlListProperty<Filter> *list);
    static Filter *at(QQmlListProperty<Filter> *list, qsizetype index);
    static void clear(QQmlListProperty<Filter> *list);

    QList<Filter *> m_filters;
};
