// The sort-and-filter proxy of the pages: which rows its filters keep, in
// which order its sorters put them, how it follows its source, and the QML
// module the pages import. QAbstractItemModelTester watches every proxy.
#include "app/sortfilter/anyof.h"
#include "app/sortfilter/regexpfilter.h"
#include "app/sortfilter/rolesorter.h"
#include "app/sortfilter/sortfilterproxymodel.h"
#include "app/sortfilter/sortfilterqml.h"
#include "app/sortfilter/valuefilter.h"
#include "core/containerutils.h"
#include "models/containersmodel.h"
#include "tests/configs/protocolconfigsamples.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Numbering starts above Qt::UserRole, clear of the roles Qt reserves. Filters and sorters never
// see these numbers: they name a role by the text that fill() assigns to it. The numbers
// themselves serve for writing items and for checking roleForName().
enum Role {
    NameRole = Qt::UserRole + 1,
    GroupRole,
    InstalledRole,
    AllowedRole,
    TagsRole,
};

// The samples are written as plain brace lists, so the field order is part of the format: {
// "Bravo", 1, false, true } is a row of group 1 that is not installed but allowed. Swapping the
// two flags would still compile and quietly change every expected list.
struct Row
{
    QString name;
    int group;
    bool installed;
    bool allowed;
};

// Names in source order; rows of one group keep that order when sorted.
const QList<Row> sampleRows{
    { "alpha", 2, true, true },  { "Bravo", 1, false, true }, { "charlie", 2, false, false },
    { "delta", 1, true, false }, { "echo", 3, false, true },  { "Foxtrot", 2, true, true },
};

// The item has no owner until it is handed to a model through appendRow() or insertRow(), which
// takes it over. A caller that does neither leaks it.
QStandardItem *makeItem(const Row &row)
{
    auto *item = new QStandardItem;
    item->setData(row.name, NameRole);
    item->setData(row.group, GroupRole);
    item->setData(row.installed, InstalledRole);
    item->setData(row.allowed, AllowedRole);
    // The one role that holds a string list instead of a single value, here with one element made
    // from the first letter: "Foxtrot" gives [ "f-tag" ].
    item->setData(QStringList{ row.name.left(1).toLower() + QStringLiteral("-tag") }, TagsRole);
    return item;
}

// May be called on a model that already feeds a proxy. The clear is one model reset, and the rows
// then arrive as ordinary insertions, one at a time; followsReset() counts on exactly one reset
// per call. The role names are in place before the first row arrives.
void fill(QStandardItemModel &model, const QList<Row> &rows)
{
    model.clear();
    model.setItemRoleNames({ { NameRole, "name" },
                             { GroupRole, "group" },
                             { InstalledRole, "installed" },
                             { AllowedRole, "allowed" },
                             { TagsRole, "tags" } });
    for (const Row &row : rows)
        model.appendRow(makeItem(row));
}

// Reads through the proxy's own rows, so a single comparison of the result checks both which rows
// were kept and their order. With no rows kept it is an empty list.
QStringList namesOf(const SortFilterProxyModel &proxy)
{
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names << proxy.get(row, QStringLiteral("name")).toString();
    return names;
}

// The filter belongs to the given owner, not to the proxy it is later appended to. It is fully set
// up before it is returned, so a test that appends it changes the proxy once, with the final
// values.
ValueFilter *valueFilter(QObject *owner, const QString &role, const QVariant &value)
{
    auto *filter = new ValueFilter(owner);
    filter->setRoleName(role);
    filter->setValue(value);
    return filter;
}

// Same ownership as valueFilter(). The pattern is passed on as given, including an empty or
// malformed one, since both are cases in filters_data().
RegExpFilter *patternFilter(QObject *owner, const QString &role, const QString &pattern,
                            Qt::CaseSensitivity cs)
{
    auto *filter = new RegExpFilter(owner);
    filter->setRoleName(role);
    filter->setPattern(pattern);
    filter->setCaseSensitivity(cs);
    return filter;
}

// Same ownership as valueFilter(). The order in which sorters are appended decides which is the
// first key, so a caller with several must append the main key first.
RoleSorter *roleSorter(QObject *owner, const QString &role, Qt::SortOrder order)
{
    auto *sorter = new RoleSorter(owner);
    sorter->setRoleName(role);
    sorter->setSortOrder(order);
    return sorter;
}

// A proxy over the sample rows with its tester.
struct Fixture
{
    // No filter or sorter is attached yet, so a fresh fixture shows all six sample rows in source
    // order. The members, tester included, are built before this body runs, so the tester also
    // watches the source being attached.
    Fixture()
    {
        fill(source, sampleRows);
        proxy.setSourceModel(&source);
    }
    // Declared first and so destroyed last: the tester, the proxy and the source go while the
    // filters and sorters held here still exist.
    QObject owner;
    QStandardItemModel source;
    SortFilterProxyModel proxy;
    // Must stay below the proxy, whose address it takes. In QtTest mode a broken model rule, such
    // as a wrong insertion range, is reported as a failure of the test that is running.
    QAbstractItemModelTester tester{ &proxy,
                                     QAbstractItemModelTester::FailureReportingMode::QtTest };
};

using Setup = std::function<void(SortFilterProxyModel &, QObject *)>;

} // namespace

// Lets a std::function travel as a column of a QTest data table and come back through QFETCH. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class TestSortFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the other slots. The import in qmlModule() needs the types
    // registered before its engine loads the scene.
    void initTestCase() { SortFilterQml::registerTypes(); }

    // QTest calls each private slot as a test, and pairs a slot with the one of the same name
    // ending in _data: the test then runs once for each row of that table.
    void filters_data();
    void filters();
    void sorters_data();
    void sorters();
    void filterAndSorterChangesApply();
    void followsInsertionsAndRemovals();
    void followsDataChanges_data();
    void followsDataChanges();
    void followsReset();
    void sharedFilter();
    void removedFilterAndSorterAreForgotten();
    void rowMappingAndLookup();
    void containersModel();
    void qmlModule();
};

// Each row holds a function that equips a fresh proxy and the names that must remain. No row adds
// a sorter, so the expected names are always in source order.
void TestSortFilterProxyModel::filters_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("expected");

    const auto installed = [](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(valueFilter(o, "installed", true));
    };
    QTest::newRow("none") << Setup([](SortFilterProxyModel &, QObject *) {})
                          << QStringList{ "alpha", "Bravo", "charlie", "delta", "echo", "Foxtrot" };
    QTest::newRow("value true") << Setup(installed) << QStringList{ "alpha", "delta", "Foxtrot" };
    // Filters placed directly on the proxy must all agree. Installed alone leaves alpha, delta and
    // Foxtrot; delta then falls out because its group is 1.
    QTest::newRow("two values are both needed") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(valueFilter(o, "installed", true));
        p.appendFilter(valueFilter(o, "group", 2));
    }) << QStringList{ "alpha", "Foxtrot" };
    // The role holds an int and the filter a double, so a comparison that also demanded equal
    // types would keep nothing.
    QTest::newRow("number compares by value") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(valueFilter(o, "group", 1.0));
    }) << QStringList{ "Bravo", "delta" };
    // No role has this name, and the filter then refuses every row. A mistyped role therefore
    // shows up as an empty list, not as an unfiltered one.
    QTest::newRow("unknown role keeps nothing") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(valueFilter(o, "isInstaled", true));
    }) << QStringList{};
    // Had the disabled filter counted, only delta would remain, as Bravo is not installed.
    QTest::newRow("disabled filter is skipped") << Setup([](SortFilterProxyModel &p, QObject *o) {
        auto *f = valueFilter(o, "installed", true);
        f->setEnabled(false);
        p.appendFilter(f);
        p.appendFilter(valueFilter(o, "group", 1));
    }) << QStringList{ "Bravo", "delta" };
    QTest::newRow("pattern, any case") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(patternFilter(o, "name", ".*o.*", Qt::CaseInsensitive));
    }) << QStringList{ "Bravo", "echo", "Foxtrot" };
    // Bravo and Foxtrot start with capitals and drop out; ignoring case would keep all six.
    QTest::newRow("pattern, case kept") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(patternFilter(o, "name", "^[a-z]", Qt::CaseSensitive));
    }) << QStringList{ "alpha", "charlie", "delta", "echo" };
    // The pattern has to look inside the string list. Only delta carries a tag that begins with
    // "d-", namely "d-tag".
    QTest::newRow("pattern over a list role") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(patternFilter(o, "tags", "^d-", Qt::CaseSensitive));
    }) << QStringList{ "delta" };
    QTest::newRow("empty pattern keeps all") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(patternFilter(o, "name", "", Qt::CaseSensitive));
    }) << QStringList{ "alpha", "Bravo", "charlie", "delta", "echo", "Foxtrot" };
    // An unclosed group is not a valid expression. It keeps no row, in contrast to the empty
    // pattern above, which keeps every row.
    QTest::newRow("broken pattern keeps none") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(patternFilter(o, "name", "(", Qt::CaseInsensitive));
    }) << QStringList{};
    // Delta passes only as installed, Bravo and echo only as allowed, and charlie is neither, so
    // it alone is dropped.
    QTest::newRow("any of installed or allowed") << Setup([](SortFilterProxyModel &p, QObject *o) {
        auto *any = new AnyOf(o);
        any->appendFilter(valueFilter(o, "installed", true));
        any->appendFilter(valueFilter(o, "allowed", true));
        p.appendFilter(any);
    }) << QStringList{ "alpha", "Bravo", "delta", "echo", "Foxtrot" };
    QTest::newRow("any of, with a list filter beside it")
            << Setup([](SortFilterProxyModel &p, QObject *o) {
                   // The group filter leaves Bravo and delta, and each satisfies the inner set
                   // through a different member: Bravo is allowed, delta is installed. The inner
                   // set needs one match, while the proxy still needs both of its own filters.
                   auto *any = new AnyOf(o);
                   any->appendFilter(valueFilter(o, "installed", true));
                   any->appendFilter(valueFilter(o, "allowed", true));
                   p.appendFilter(valueFilter(o, "group", 1));
                   p.appendFilter(any);
               })
            << QStringList{ "Bravo", "delta" };
    // An empty set places no condition on a row, although "at least one matches" read strictly
    // would refuse them all.
    QTest::newRow("any of nothing keeps all")
            << Setup([](SortFilterProxyModel &p, QObject *o) { p.appendFilter(new AnyOf(o)); })
            << QStringList{ "alpha", "Bravo", "charlie", "delta", "echo", "Foxtrot" };
    QTest::newRow("any of skips its disabled filters")
            << Setup([](SortFilterProxyModel &p, QObject *o) {
                   // The disabled member must count neither as a match nor as a refusal. If it
                   // were still applied, alpha, Bravo and Foxtrot would come back beside echo.
                   auto *any = new AnyOf(o);
                   auto *off = valueFilter(o, "allowed", true);
                   off->setEnabled(false);
                   any->appendFilter(off);
                   any->appendFilter(valueFilter(o, "group", 3));
                   p.appendFilter(any);
               })
            << QStringList{ "echo" };
}

// The source is attached before the setup runs, so each filter acts on a proxy that already shows
// rows.
void TestSortFilterProxyModel::filters()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);
    Fixture f;
    setup(f.proxy, &f.owner);
    QCOMPARE(namesOf(f.proxy), expected);
    // namesOf() walks rowCount(); this checks that the separate count the pages bind to agrees
    // with it.
    QCOMPARE(f.proxy.count(), expected.size());
}

// Same table layout as filters_data(), but here the order of the names is what matters.
void TestSortFilterProxyModel::sorters_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("expected");

    // Group 1 gives Bravo and delta, group 2 gives alpha, charlie and Foxtrot, group 3 gives echo.
    // Inside a group the source row decides.
    QTest::newRow("by number, ties in source order")
            << Setup([](SortFilterProxyModel &p, QObject *o) {
                   p.appendSorter(roleSorter(o, "group", Qt::AscendingOrder));
               })
            << QStringList{ "Bravo", "delta", "alpha", "charlie", "Foxtrot", "echo" };
    // Only the groups turn round, not the rows inside them. Reading the ascending result backwards
    // would wrongly put Foxtrot before alpha and delta before Bravo.
    QTest::newRow("descending, ties still in source order")
            << Setup([](SortFilterProxyModel &p, QObject *o) {
                   p.appendSorter(roleSorter(o, "group", Qt::DescendingOrder));
               })
            << QStringList{ "echo", "alpha", "charlie", "Foxtrot", "Bravo", "delta" };
    // True ranks above false, so descending order is what brings the installed rows to the top.
    QTest::newRow("installed first") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendSorter(roleSorter(o, "installed", Qt::DescendingOrder));
    }) << QStringList{ "alpha", "delta", "Foxtrot", "Bravo", "charlie", "echo" };
    // Text is compared with case, and capitals come before small letters, hence Bravo and Foxtrot
    // ahead of alpha.
    QTest::newRow("by text") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendSorter(roleSorter(o, "name", Qt::AscendingOrder));
    }) << QStringList{ "Bravo", "Foxtrot", "alpha", "charlie", "delta", "echo" };
    // The sorter appended first is the main key. In group 1, "delta" is above "Bravo" when
    // descending because small letters rank higher; in group 2 the same rule puts Foxtrot last.
    QTest::newRow("second key breaks ties") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendSorter(roleSorter(o, "group", Qt::AscendingOrder));
        p.appendSorter(roleSorter(o, "name", Qt::DescendingOrder));
    }) << QStringList{ "delta", "Bravo", "charlie", "alpha", "Foxtrot", "echo" };
    QTest::newRow("disabled sorter leaves source order")
            << Setup([](SortFilterProxyModel &p, QObject *o) {
                   auto *s = roleSorter(o, "group", Qt::AscendingOrder);
                   s->setEnabled(false);
                   p.appendSorter(s);
               })
            << QStringList{ "alpha", "Bravo", "charlie", "delta", "echo", "Foxtrot" };
    // No role is called "order", so all rows tie and the source order stands. An unknown role is
    // harmless in a sorter but empties the list in a filter.
    QTest::newRow("unknown role leaves source order")
            << Setup([](SortFilterProxyModel &p, QObject *o) {
                   p.appendSorter(roleSorter(o, "order", Qt::DescendingOrder));
               })
            << QStringList{ "alpha", "Bravo", "charlie", "delta", "echo", "Foxtrot" };
    QTest::newRow("filtered and sorted") << Setup([](SortFilterProxyModel &p, QObject *o) {
        p.appendFilter(valueFilter(o, "allowed", true));
        p.appendSorter(roleSorter(o, "group", Qt::DescendingOrder));
    }) << QStringList{ "echo", "alpha", "Foxtrot", "Bravo" };
}

void TestSortFilterProxyModel::sorters()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);
    Fixture f;
    setup(f.proxy, &f.owner);
    QCOMPARE(namesOf(f.proxy), expected);
}

// A page changes a filter's value or a sorter's order while the list shows.
void TestSortFilterProxyModel::filterAndSorterChangesApply()
{
    Fixture f;
    auto *group = valueFilter(&f.owner, "group", 1);
    auto *sorter = roleSorter(&f.owner, "name", Qt::AscendingOrder);
    f.proxy.appendFilter(group);
    f.proxy.appendSorter(sorter);
    QCOMPARE(namesOf(f.proxy), (QStringList{ "Bravo", "delta" }));

    // Created after the setup, so it counts only what follows.
    QSignalSpy count(&f.proxy, &SortFilterProxyModel::countChanged);
    // Two rows leave and three others take their place, yet the count may be announced only once,
    // for the step from 2 to 3.
    group->setValue(2);
    QCOMPARE(namesOf(f.proxy), (QStringList{ "Foxtrot", "alpha", "charlie" }));
    QCOMPARE(count.size(), 1);

    sorter->setSortOrder(Qt::DescendingOrder);
    QCOMPARE(namesOf(f.proxy), (QStringList{ "charlie", "alpha", "Foxtrot" }));
    // The order set just before stays descending, so installed rows lead. Alpha and Foxtrot tie
    // and fall back to source order, where alpha is first.
    sorter->setRoleName("installed");
    QCOMPARE(namesOf(f.proxy), (QStringList{ "alpha", "Foxtrot", "charlie" }));

    group->setEnabled(false);
    QCOMPARE(f.proxy.count(), sampleRows.size());
    // The second signal belongs to the step from 3 rows to 6. The two sorter changes only moved
    // rows and must not have announced a count.
    QCOMPARE(count.size(), 2);
    f.proxy.clearSorters();
    f.proxy.clearFilters();
    QCOMPARE(namesOf(f.proxy),
             (QStringList{ "alpha", "Bravo", "charlie", "delta", "echo", "Foxtrot" }));
}

void TestSortFilterProxyModel::followsInsertionsAndRemovals()
{
    Fixture f;
    f.proxy.appendFilter(valueFilter(&f.owner, "allowed", true));
    f.proxy.appendSorter(roleSorter(&f.owner, "group", Qt::AscendingOrder));
    QCOMPARE(namesOf(f.proxy), (QStringList{ "Bravo", "alpha", "Foxtrot", "echo" }));
    QSignalSpy count(&f.proxy, &SortFilterProxyModel::countChanged);

    // A row of group 2 inserted at the top of the source goes before the
    // other rows of group 2, where the source puts it.
    f.source.insertRow(0, makeItem({ "golf", 2, false, true }));
    // Golf is now source row 0, so every sample row has moved down by one and the proxy has to
    // shift the source rows it remembers.
    QCOMPARE(namesOf(f.proxy), (QStringList{ "Bravo", "golf", "alpha", "Foxtrot", "echo" }));
    // Last in the source, but still ahead of echo, because the group is compared before the source
    // position.
    f.source.appendRow(makeItem({ "hotel", 2, false, true }));
    QCOMPARE(namesOf(f.proxy),
             (QStringList{ "Bravo", "golf", "alpha", "Foxtrot", "hotel", "echo" }));
    // A row the filter refuses changes nothing.
    f.source.insertRow(3, makeItem({ "india", 0, false, false }));
    QCOMPARE(f.proxy.count(), 6);
    // One signal each for golf and hotel, none for the refused india.
    QCOMPARE(count.size(), 2);

    // The two rows are neighbours in the source but sit at proxy rows 2 and 0, so they cannot
    // leave the proxy as one range. The check below therefore asks only for some further signal,
    // not for an exact number.
    f.source.removeRows(1, 2); // alpha, Bravo
    QCOMPARE(namesOf(f.proxy), (QStringList{ "golf", "Foxtrot", "hotel", "echo" }));
    QCOMPARE(f.proxy.count(), 4);
    QVERIFY(count.size() > 2);
}

// Each row changes one role of one source row and names the list that must follow. The starting
// list is Bravo, alpha, Foxtrot, echo.
void TestSortFilterProxyModel::followsDataChanges_data()
{
    QTest::addColumn<int>("sourceRow");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("expected");

    // Filter: allowed; sorters: group ascending, then name descending.
    QTest::newRow("filtered role drops a row") << 0 << int(AllowedRole) << QVariant(false)
                                               << QStringList{ "Bravo", "Foxtrot", "echo" };
    // Charlie, hidden until now, has to enter at its sorted place: in group 2, and before alpha
    // because names descend.
    QTest::newRow("filtered role brings a row")
            << 2 << int(AllowedRole) << QVariant(true)
            << QStringList{ "Bravo", "charlie", "alpha", "Foxtrot", "echo" };
    // Group 0 is below every other group, so echo goes from the last row to the first.
    QTest::newRow("first key moves a row") << 4 << int(GroupRole) << QVariant(0)
                                           << QStringList{ "echo", "Bravo", "alpha", "Foxtrot" };
    QTest::newRow("second key moves a row") << 0 << int(NameRole) << QVariant("zulu")
                                            << QStringList{ "Bravo", "zulu", "Foxtrot", "echo" };
    // Foxtrot's installed flag is read by neither the filter nor the sorters, so the list stays as
    // it was.
    QTest::newRow("unused role moves nothing")
            << 5 << int(InstalledRole) << QVariant(false)
            << QStringList{ "Bravo", "alpha", "Foxtrot", "echo" };
}

void TestSortFilterProxyModel::followsDataChanges()
{
    QFETCH(int, sourceRow);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QStringList, expected);
    Fixture f;
    f.proxy.appendFilter(valueFilter(&f.owner, "allowed", true));
    f.proxy.appendSorter(roleSorter(&f.owner, "group", Qt::AscendingOrder));
    f.proxy.appendSorter(roleSorter(&f.owner, "name", Qt::DescendingOrder));
    QCOMPARE(namesOf(f.proxy), (QStringList{ "Bravo", "alpha", "Foxtrot", "echo" }));

    // The write goes to the source item, so the proxy can learn of it only through the source
    // model's change signal.
    f.source.item(sourceRow)->setData(value, role);
    QCOMPARE(namesOf(f.proxy), expected);
    QCOMPARE(f.proxy.count(), expected.size());
}

// A reset brings other rows; the proxy filters and sorts them anew.
void TestSortFilterProxyModel::followsReset()
{
    Fixture f;
    f.proxy.appendFilter(valueFilter(&f.owner, "installed", true));
    f.proxy.appendSorter(roleSorter(&f.owner, "group", Qt::DescendingOrder));
    QCOMPARE(namesOf(f.proxy), (QStringList{ "alpha", "Foxtrot", "delta" }));
    QSignalSpy count(&f.proxy, &SortFilterProxyModel::countChanged);
    QSignalSpy reset(&f.proxy, &QAbstractItemModel::modelReset);

    // The clear inside fill() is the single reset counted below; the three rows then come as
    // insertions. Kilo and lima pass, with group 4 ahead of group 1, and mike is refused as not
    // installed.
    fill(f.source,
         { { "kilo", 1, true, true }, { "lima", 4, true, true }, { "mike", 3, false, true } });
    QCOMPARE(reset.size(), 1);
    QCOMPARE(namesOf(f.proxy), (QStringList{ "lima", "kilo" }));
    QVERIFY(!count.isEmpty());

    f.source.clear();
    QCOMPARE(f.proxy.count(), 0);
    QCOMPARE(reset.size(), 2);
}

// One filter object in two proxies over two sources.
void TestSortFilterProxyModel::sharedFilter()
{
    Fixture a;
    QStandardItemModel otherSource;
    fill(otherSource, { { "mike", 1, true, true }, { "november", 1, false, false } });
    // Held by pointer so that it can be destroyed in the middle of the test, while its source and
    // the shared filter live on.
    auto second = std::make_unique<SortFilterProxyModel>();
    QAbstractItemModelTester tester(second.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    second->setSourceModel(&otherSource);

    // Owned by the first fixture and appended to both proxies, so one change of its value has to
    // reach both.
    auto *installed = valueFilter(&a.owner, "installed", true);
    a.proxy.appendFilter(installed);
    second->appendFilter(installed);
    QCOMPARE(namesOf(a.proxy), (QStringList{ "alpha", "delta", "Foxtrot" }));
    QCOMPARE(namesOf(*second), QStringList{ "mike" });

    installed->setValue(false);
    QCOMPARE(namesOf(a.proxy), (QStringList{ "Bravo", "charlie", "echo" }));
    QCOMPARE(namesOf(*second), QStringList{ "november" });

    // The filter outlives one proxy and goes on serving the other.
    second.reset();
    // The filter must have let go of the destroyed proxy by now; notifying it here would touch
    // freed memory, and the first proxy must still be updated.
    installed->setValue(true);
    QCOMPARE(namesOf(a.proxy), (QStringList{ "alpha", "delta", "Foxtrot" }));
}

// Filters and sorters are deleted outright, without being taken out of the proxy first. The proxy
// has to notice each deletion, drop the object and recompute its rows at once.
void TestSortFilterProxyModel::removedFilterAndSorterAreForgotten()
{
    Fixture f;
    auto *installed = valueFilter(&f.owner, "installed", true);
    auto *any = new AnyOf(&f.owner);
    auto *group3 = valueFilter(&f.owner, "group", 3);
    any->appendFilter(group3);
    any->appendFilter(valueFilter(&f.owner, "group", 1));
    f.proxy.appendFilter(installed);
    f.proxy.appendFilter(any);
    auto *sorter = roleSorter(&f.owner, "name", Qt::DescendingOrder);
    f.proxy.appendSorter(sorter);
    QCOMPARE(namesOf(f.proxy), QStringList{ "delta" });

    // Without it, group 1 or 3 is the only condition left: Bravo, delta and echo, shown by name in
    // descending order.
    delete installed;
    QCOMPARE(namesOf(f.proxy), (QStringList{ "echo", "delta", "Bravo" }));
    // This one sits inside the AnyOf, so its loss has to pass through that set to the proxy. Only
    // group 1 then matches, and echo goes.
    delete group3;
    QCOMPARE(namesOf(f.proxy), (QStringList{ "delta", "Bravo" }));
    delete sorter;
    QCOMPARE(namesOf(f.proxy), (QStringList{ "Bravo", "delta" }));
}

void TestSortFilterProxyModel::rowMappingAndLookup()
{
    Fixture f;
    f.proxy.appendFilter(valueFilter(&f.owner, "allowed", true));
    f.proxy.appendSorter(roleSorter(&f.owner, "group", Qt::DescendingOrder));
    // echo, alpha, Foxtrot, Bravo
    QCOMPARE(f.proxy.mapToSource(0), 4);
    // The proxy rows 0 to 3 stand for the source rows 4, 0, 5 and 1.
    QCOMPARE(f.proxy.mapToSource(3), 1);
    QCOMPARE(f.proxy.mapFromSource(5), 2);
    QCOMPARE(f.proxy.mapFromSource(2), -1); // filtered out
    // Just below the range, the first row past the four shown, and far outside. All must give an
    // empty answer rather than read out of bounds.
    for (const int bad : { -1, 4, 100 }) {
        QCOMPARE(f.proxy.mapToSource(bad), -1);
        QVERIFY(!f.proxy.get(bad, "name").isValid());
        QVERIFY(f.proxy.get(bad).isEmpty());
    }
    // The source has rows 0 to 5, so 6 is the first one past its end.
    QCOMPARE(f.proxy.mapFromSource(6), -1);
    QCOMPARE(f.proxy.get(1, "group").toInt(), 2);
    QVERIFY(!f.proxy.get(1, "nosuchrole").isValid());
    // Without a role name, get() returns the whole row as a map keyed by role name, which is how a
    // page reads several values at once.
    const QVariantMap row = f.proxy.get(0);
    QCOMPARE(row.value("name").toString(), QStringLiteral("echo"));
    QCOMPARE(row.value("allowed").toBool(), true);
    QCOMPARE(f.proxy.roleForName("installed"), int(InstalledRole));
    QCOMPARE(f.proxy.roleForName("nosuchrole"), -1);

    // A proxy that never had a source must answer like an empty list.
    SortFilterProxyModel empty;
    QCOMPARE(empty.mapFromSource(0), -1);
    QCOMPARE(empty.count(), 0);
}

// The pages' own filter set over the real model: VPN containers that are
// installed or may be installed, installed ones first.
void TestSortFilterProxyModel::containersModel()
{
    using corvane::ContainerConfig;
    using corvane::DockerContainer;
    ContainersModel model;
    SortFilterProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QObject owner;
    proxy.setSourceModel(&model);
    auto *any = new AnyOf(&owner);
    any->appendFilter(valueFilter(&owner, "isInstalled", true));
    any->appendFilter(valueFilter(&owner, "isInstallationAllowed", true));
    proxy.appendFilter(valueFilter(&owner, "isVpnContainer", true));
    proxy.appendFilter(any);
    proxy.appendSorter(roleSorter(&owner, "isInstalled", Qt::DescendingOrder));

    // Works out the expected count from the source model with the same condition the filters
    // express, then walks the proxy's rows. The argument holds the container numbers that should
    // appear as installed. A failed check inside returns from this lambda only, and the test
    // function goes on.
    const auto check = [&](const QSet<int> &installed) {
        int expected = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const bool vpn = model.data(row, ContainersModel::IsVpnContainerRole).toBool();
            const bool allowed =
                    model.data(row, ContainersModel::IsInstallationAllowedRole).toBool();
            const bool isInstalled = model.data(row, ContainersModel::IsInstalledRole).toBool();
            if (vpn && (allowed || isInstalled))
                ++expected;
        }
        QCOMPARE(proxy.count(), expected);
        // Ensures that some kept rows are not installed; otherwise the order check below would
        // have nothing to compare.
        QVERIFY(expected > installed.size());
        bool seenNotInstalled = false;
        for (int row = 0; row < proxy.count(); ++row) {
            QVERIFY(proxy.get(row, "isVpnContainer").toBool());
            const bool isInstalled = proxy.get(row, "isInstalled").toBool();
            QCOMPARE(isInstalled, installed.contains(proxy.get(row, "dockerContainer").toInt()));
            // Once one row that is not installed has been seen, no installed row may follow.
            QVERIFY2(!(isInstalled && seenNotInstalled), "installed rows come first");
            seenNotInstalled = seenNotInstalled || !isInstalled;
        }
    };

    model.updateModel(
            { { DockerContainer::WireGuard,
                ContainerConfig{ DockerContainer::WireGuard, configtest::wireGuardSample(true) } },
              { DockerContainer::Sftp,
                ContainerConfig{ DockerContainer::Sftp, configtest::sftpSample() } } });
    // Sftp was handed to the model too but is left out here, because the proxy must not show it as
    // a VPN container.
    check({ int(DockerContainer::WireGuard) });
    QCOMPARE(proxy.get(0, "dockerContainer").toInt(), int(DockerContainer::WireGuard));

    // The model resets on every update; the proxy follows.
    model.updateModel(
            { { DockerContainer::OpenVpn,
                ContainerConfig{ DockerContainer::OpenVpn, configtest::openVpnSample(true) } } });
    // This update no longer lists WireGuard, so it must not appear as installed any more.
    check({ int(DockerContainer::OpenVpn) });
    QCOMPARE(proxy.get(0, "dockerContainer").toInt(), int(DockerContainer::OpenVpn));
}

// The module as the pages import it: declared filters and sorters, a list of
// filters handed over as a script array (as the filter singleton returns it),
// and a change of a bound value.
void TestSortFilterProxyModel::qmlModule()
{
    // Declared before the component and the root object, and so destroyed after them.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The scene is compiled from this text; the address given with it only labels error messages
    // and serves as a base for relative paths. A closing bracket directly followed by a double
    // quote inside the scene would end the raw string early.
    component.setData(R"(
import QtQuick
import SortFilterProxyModel 0.2

Item {
    property alias count: proxy.count
    property alias arrayCount: fromArray.count
    property int wanted: 2
    function firstName() { return proxy.count > 0 ? proxy.get(0, "name") : "" }

    ListModel {
        id: source
        ListElement { name: "alpha"; group: 2; installed: true; allowed: true }
        ListElement { name: "bravo"; group: 1; installed: false; allowed: true }
        ListElement { name: "charlie"; group: 2; installed: false; allowed: false }
        ListElement { name: "delta"; group: 2; installed: true; allowed: false }
    }

    ValueFilter { id: installedFilter; roleName: "installed"; value: true }
    ValueFilter { id: allowedFilter; roleName: "allowed"; value: true }
    AnyOf { id: installedOrAllowed; filters: [installedFilter, allowedFilter] }

    function writeAccessFilters() { return [installedOrAllowed] }

    SortFilterProxyModel {
        id: proxy
        objectName: "proxy"
        sourceModel: source
        filters: [
            ValueFilter { roleName: "group"; value: wanted },
            RegExpFilter { roleName: "name"; pattern: ".*A.*"; caseSensitivity: Qt.CaseInsensitive }
        ]
        sorters: RoleSorter { roleName: "name"; sortOrder: Qt.DescendingOrder }
    }

    SortFilterProxyModel {
        id: fromArray
        sourceModel: source
        filters: writeAccessFilters()
    }

    function sourceRowOfFirst() { return proxy.mapToSource(0) }
    function proxyRowOfAlpha() { return proxy.mapFromSource(0) }
}
)",
                      QUrl(QStringLiteral("qrc:/sortfilterscene.qml")));
    // create() returns null when the scene fails to load, for instance on an unknown type, and the
    // next check then prints the reason.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));

    // A QML function without declared types returns a QVariant, so the return argument must be one
    // as well; asking for a QString would not match the method.
    const auto firstName = [&] {
        QVariant name;
        QMetaObject::invokeMethod(root.get(), "firstName", Q_RETURN_ARG(QVariant, name));
        return name.toString();
    };
    // Alpha, charlie and delta are in group 2 and contain an "a" in some case. Descending by name,
    // delta comes first.
    QCOMPARE(root->property("count").toInt(), 3);
    QCOMPARE(firstName(), QStringLiteral("delta"));
    // The filter list came from a script function as an array. Its AnyOf keeps alpha, bravo and
    // delta; charlie is neither installed nor allowed.
    QCOMPARE(root->property("arrayCount").toInt(), 3);
    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(root.get(), "sourceRowOfFirst",
                                      Q_RETURN_ARG(QVariant, result)));
    // Delta is the first proxy row and the fourth element of the source list.
    QCOMPARE(result.toInt(), 3);
    QVERIFY(QMetaObject::invokeMethod(root.get(), "proxyRowOfAlpha",
                                      Q_RETURN_ARG(QVariant, result)));
    // Alpha is source row 0 and, with names descending, the last of the three proxy rows.
    QCOMPARE(result.toInt(), 2);

    // The first filter's value is bound to this property, so setting it must refilter without any
    // further call. Only bravo is in group 1, and it also passes the pattern.
    root->setProperty("wanted", 1);
    QCOMPARE(root->property("count").toInt(), 1);
    QCOMPARE(firstName(), QStringLiteral("bravo"));
}

// Supplies main(). The include after it is needed because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_MAIN(TestSortFilterProxyModel)
#include "tst_sortfilterproxymodel.moc"
