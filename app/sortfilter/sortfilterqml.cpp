/*
 * Makes the proxy model, its filters and its sorter usable as QML types under one module name and
 * version; a static flag lets only the first call register anything.
 */
#include "app/sortfilter/sortfilterqml.h"

#include "app/sortfilter/anyof.h"
#include "app/sortfilter/regexpfilter.h"
#include "app/sortfilter/rolesorter.h"
#include "app/sortfilter/sortfilterproxymodel.h"
#include "app/sortfilter/valuefilter.h"

#include <QQmlEngine>

void SortFilterQml::registerTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const char uri[] = "SortFilterProxyModel";
    qmlRegisterModule(uri, 0, 2);
    qmlRegisterType<SortFilterProxyModel>(uri, 0, 2, "SortFilterProxyModel");
    qmlRegisterType<ValueFilter>(uri, 0, 2, "ValueFilter");
    qmlRegisterType<RegExpFilter>(uri, 0, 2, "RegExpFilter");
    qmlRegisterType<AnyOf>(uri, 0, 2, "AnyOf");
    qmlRegisterType<RoleSorter>(uri, 0, 2, "RoleSorter");
    // The engine reports this text when a page tries to create a bare Filter or Sorter; the names
    // still work as types.
    const QString abstract = QStringLiteral("is the base of the filters and sorters");
    qmlRegisterUncreatableType<Filter>(uri, 0, 2, "Filter", abstract);
    qmlRegisterUncreatableType<Sorter>(uri, 0, 2, "Sorter", abstract);
}
