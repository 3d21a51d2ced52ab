// The pages' sort-and-filter proxy over 10,000 source rows: two value filters
// and a role sorter. A source reset filtered and sorted again, next to the
// bare work (reading the same roles, a stable sort of the kept rows), and one
// changed row of a filtered or sorted role next to its bare upkeep (the row's
// roles read again, the row taken out of and put into a sorted list).
#include "app/sortfilter/rolesorter.h"
#include "app/sortfilter/sortfilterproxymodel.h"
#include "app/sortfilter/valuefilter.h"
#include "baselinereporter.h"

#include <QAbstractListModel>
#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

enum Role { VpnRole = Qt::UserRole + 1, InstalledRole, OrderRole, NameRole };

struct Item
{
    bool vpn;
    bool installed;
    int order;
    QString name;
};

// A plain list model, as the program's own models are.
class Source : public QAbstractListModel
{
public:
    explicit Source(int rows)
    {
        m_items.reserve(rows);
        for (int i = 0; i < rows; ++i)
            m_items.push_back(
                    { i % 4 != 0, i % 3 != 0, (i * 7919) % 1000, QStringLiteral("row %1").arg(i) });
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Item &item = m_items[size_t(index.row())];
        switch (role) {
        case VpnRole:
            return item.vpn;
        case InstalledRole:
            return item.installed;
        case OrderRole:
            return item.order;
        case NameRole:
            return item.name;
        default:
            return QVariant();
        }
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return { { VpnRole, "isVpn" },
                 { InstalledRole, "isInstalled" },
                 { OrderRole, "order" },
                 { NameRole, "name" } };
    }

    // New data for every row, as a model's update does.
    void reset(int salt)
    {
        beginResetModel();
        for (size_t i = 0; i < m_items.size(); ++i)
            m_items[i].order = int((i * 7919 + size_t(salt)) % 1000);
        endResetModel();
    }

    void set(int row, int role, const QVariant &value)
    {
        Item &item = m_items[size_t(row)];
        if (role == InstalledRole)
            item.installed = value.toBool();
        else if (role == OrderRole)
            item.order = value.toInt();
        const QModelIndex changed = index(row, 0);
        emit dataChanged(changed, changed, { role });
    }

    bool installed(int row) const { return m_items[size_t(row)].installed; }
    int order(int row) const { return m_items[size_t(row)].order; }

private:
    std::vector<Item> m_items;
};

struct Proxy
{
    explicit Proxy(Source *source)
    {
        vpn.setRoleName(QStringLiteral("isVpn"));
        vpn.setValue(true);
        installed.setRoleName(QStringLiteral("isInstalled"));
        installed.setValue(true);
        order.setRoleName(QStringLiteral("order"));
        proxy.setSourceModel(source);
        proxy.appendFilter(&vpn);
        proxy.appendFilter(&installed);
        proxy.appendSorter(&order);
    }
    ValueFilter vpn;
    ValueFilter installed;
    RoleSorter order;
    SortFilterProxyModel proxy;
};

constexpr int rows = 10000;

// The kept rows as (order, row), sorted, with each row's place kept bare.
class BareKept
{
public:
    explicit BareKept(const Source &source) : m_order(rows, -1)
    {
        for (int row = 0; row < rows; ++row)
            rowChanged(source, row);
    }

    void rowChanged(const Source &source, int row)
    {
        if (m_order[size_t(row)] >= 0) {
            const auto at = std::lower_bound(m_kept.begin(), m_kept.end(),
                                             std::make_pair(m_order[size_t(row)], row));
            m_kept.erase(at);
            m_order[size_t(row)] = -1;
        }
        const QModelIndex index = source.index(row, 0);
        if (!index.data(VpnRole).toBool() || !index.data(InstalledRole).toBool())
            return;
        const std::pair<int, int> entry(index.data(OrderRole).toInt(), row);
        m_kept.insert(std::lower_bound(m_kept.begin(), m_kept.end(), entry), entry);
        m_order[size_t(row)] = entry.first;
    }

    int size() const { return int(m_kept.size()); }

private:
    std::vector<std::pair<int, int>> m_kept;
    std::vector<int> m_order;
};

} // namespace

static void BM_ProxySourceReset(benchmark::State &state)
{
    Source source(rows);
    Proxy p(&source);
    int salt = 0;
    for (auto _ : state) {
        source.reset(++salt);
        // The view asks at once; the proxy filters and sorts on that first ask.
        benchmark::DoNotOptimize(p.proxy.rowCount());
        benchmark::DoNotOptimize(p.proxy.index(0, 0).data(OrderRole));
    }
    state.counters["kept"] = p.proxy.rowCount();
}
BENCHMARK(BM_ProxySourceReset)->Unit(benchmark::kMillisecond);

// The same work done bare: read the two filtered roles of every row through
// the model, keep the rows, stable-sort them by the sorted role.
static void BM_BareFilterAndSort(benchmark::State &state)
{
    Source source(rows);
    int salt = 0;
    for (auto _ : state) {
        source.reset(++salt);
        std::vector<std::pair<int, int>> kept;
        kept.reserve(rows);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = source.index(row, 0);
            if (index.data(VpnRole).toBool() && index.data(InstalledRole).toBool())
                kept.emplace_back(index.data(OrderRole).toInt(), row);
        }
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        benchmark::DoNotOptimize(kept.data());
    }
}
BENCHMARK(BM_BareFilterAndSort)->Unit(benchmark::kMillisecond);

// One row of a filtered role flips, leaving or joining the list.
static void BM_ProxyDataChangedFilteredRole(benchmark::State &state)
{
    Source source(rows);
    Proxy p(&source);
    benchmark::DoNotOptimize(p.proxy.rowCount());
    int row = 1;
    for (auto _ : state) {
        row = (row + 7) % rows;
        source.set(row, InstalledRole, !source.installed(row));
    }
    state.counters["kept"] = p.proxy.rowCount();
}
BENCHMARK(BM_ProxyDataChangedFilteredRole)->Unit(benchmark::kMicrosecond);

// One kept row's sorted role changes and the row moves.
static void BM_ProxyDataChangedSortedRole(benchmark::State &state)
{
    Source source(rows);
    Proxy p(&source);
    benchmark::DoNotOptimize(p.proxy.rowCount());
    int row = 1;
    for (auto _ : state) {
        row = 1 + (row - 1 + 12) % 9996; // rows 1, 13, 25...: kept ones
        source.set(row, OrderRole, (source.order(row) + 500) % 1000);
    }
}
BENCHMARK(BM_ProxyDataChangedSortedRole)->Unit(benchmark::kMicrosecond);

// The same two changes with no proxy, upkept bare.
static void BM_BareRowChangedFilteredRole(benchmark::State &state)
{
    Source source(rows);
    BareKept kept(source);
    int row = 1;
    for (auto _ : state) {
        row = (row + 7) % rows;
        source.set(row, InstalledRole, !source.installed(row));
        kept.rowChanged(source, row);
    }
    state.counters["kept"] = kept.size();
}
BENCHMARK(BM_BareRowChangedFilteredRole)->Unit(benchmark::kMicrosecond);

static void BM_BareRowChangedSortedRole(benchmark::State &state)
{
    Source source(rows);
    BareKept kept(source);
    int row = 1;
    for (auto _ : state) {
        row = 1 + (row - 1 + 12) % 9996;
        source.set(row, OrderRole, (source.order(row) + 500) % 1000);
        kept.rowChanged(source, row);
    }
}
BENCHMARK(BM_BareRowChangedSortedRole)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.compare("BM_ProxySourceReset", "BM_BareFilterAndSort");
    reporter.compare("BM_ProxyDataChangedFilteredRole", "BM_BareRowChangedFilteredRole");
    reporter.compare("BM_ProxyDataChangedSortedRole", "BM_BareRowChangedSortedRole");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.limitMissed() ? 1 : 0;
}
