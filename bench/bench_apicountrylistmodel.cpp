// The location picker over 1,000 and 5,000 generated locations placed by a
// generated catalogue: the rebuild after one search keystroke, and one
// collapse or expansion of the largest region. The baseline of the keystroke
// is a bare case-insensitive substring filter over the same names; of the
// collapse, the same rows taken out of and put back into a plain list; of
// the full rebuild, the same names sorted bare by name or by region.
#include "baselinereporter.h"
#include "gateway/countrycatalog.h"
#include "models/apicountrylistmodel.h"
#include "models/apicountrymodel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QStringList syllables{ "ma",  "ri", "no", "ka", "sel", "ton", "bur", "vi",  "an",
                             "dor", "le", "qu", "es", "zan", "por", "ti",  "gra", "ol" };
constexpr int regionCount = 6;
constexpr int subregionsPerRegion = 4;
constexpr int thirdLevelsPerSubregion = 2;

QString nameFor(int i)
{
    // Deterministic, varied names of two to four syllables, some with a number.
    QString name;
    unsigned seed = unsigned(i) * 2654435761u;
    const int parts = 2 + int(seed % 3);
    for (int p = 0; p < parts; ++p) {
        seed = seed * 1103515245u + 12345u;
        name += syllables.at(int((seed >> 8) % unsigned(syllables.size())));
    }
    name[0] = name.at(0).toUpper();
    if (i % 7 == 0)
        name += QStringLiteral(" ") + QString::number(i % 40);
    return name;
}

QString codeFor(int i)
{
    return QStringLiteral("L%1").arg(i, 5, 10, QLatin1Char('0'));
}

QByteArray catalogueJson(int locations)
{
    QJsonArray regions;
    for (int r = 0; r < regionCount; ++r) {
        QJsonArray subregions;
        for (int s = 0; s < subregionsPerRegion; ++s) {
            QJsonArray thirds;
            for (int t = 0; t < thirdLevelsPerSubregion; ++t)
                thirds.append(
                        QJsonObject{ { "id", QStringLiteral("t%1").arg(t) }, { "order", t } });
            subregions.append(QJsonObject{ { "id", QStringLiteral("s%1").arg(s) },
                                           { "order", s },
                                           { "subregions", thirds } });
        }
        regions.append(QJsonObject{ { "id", QStringLiteral("r%1").arg(r) },
                                    { "order", r },
                                    { "subregions", subregions } });
    }
    QJsonArray countries;
    for (int i = 0; i < locations; ++i) {
        // Region 0 holds half of all locations: the one collapsed below.
        const int r = i % 2 == 0 ? 0 : 1 + (i / 2) % (regionCount - 1);
        const int s = (i / 3) % subregionsPerRegion;
        const int t = (i / 5) % thirdLevelsPerSubregion;
        countries.append(QJsonObject{ { "code", codeFor(i) },
                                      { "region", QStringLiteral("r%1").arg(r) },
                                      { "subregion", QStringLiteral("s%1").arg(s) },
                                      { "subsubregion", QStringLiteral("t%1").arg(t) },
                                      { "nameEn", nameFor(i) },
                                      { "city", nameFor(i + 100000) },
                                      { "aliases", QJsonArray{ nameFor(i + 200000).toLower() } } });
    }
    return QJsonDocument(QJsonObject{ { "version", 1 },
                                      { "regions", regions },
                                      { "countries", countries } })
            .toJson(QJsonDocument::Compact);
}

struct Setup
{
    explicit Setup(int locations)
    {
        QJsonArray countries;
        for (int i = 0; i < locations; ++i)
            countries.append(QJsonObject{ { "server_country_code", codeFor(i) },
                                          { "server_country_name", nameFor(i) },
                                          { "server_country_code_l10n", "" } });
        source.updateModel(countries, codeFor(0), QStringLiteral("DE"));
        model = std::make_unique<ApiCountryListModel>(
                &source, QStringLiteral("picker"),
                countryCatalog::Catalog::fromJson(catalogueJson(locations)));
    }

    ApiCountryModel source;
    std::unique_ptr<ApiCountryListModel> model;
};

} // namespace

// One keystroke: the search text grows or shrinks by a letter, one rebuild.
static void BM_RebuildAfterKeystroke(benchmark::State &state)
{
    Setup setup(int(state.range(0)));
    ApiCountryListModel &model = *setup.model;
    const QString texts[] = { QStringLiteral("ma"), QStringLiteral("mar") };
    int i = 0;
    for (auto _ : state)
        model.setSearchText(texts[i++ % 2]);
    state.counters["rows"] = double(model.rowCount());
}
BENCHMARK(BM_RebuildAfterKeystroke)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The baseline: a bare case-insensitive substring filter over the same names.
static void BM_BareSubstringFilter(benchmark::State &state)
{
    QStringList names;
    for (int i = 0; i < state.range(0); ++i)
        names.append(nameFor(i));
    const QString texts[] = { QStringLiteral("ma"), QStringLiteral("mar") };
    int i = 0;
    for (auto _ : state) {
        QList<int> matched;
        const QString &text = texts[i++ % 2];
        for (qsizetype n = 0; n < names.size(); ++n) {
            if (names.at(n).contains(text, Qt::CaseInsensitive))
                matched.append(int(n));
        }
        benchmark::DoNotOptimize(matched.data());
    }
}
BENCHMARK(BM_BareSubstringFilter)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Collapsing, then expanding, the region holding half of the locations: each
// iteration is one applyRows with one removal or one insertion.
static void BM_CollapseSection(benchmark::State &state)
{
    Setup setup(int(state.range(0)));
    ApiCountryListModel &model = *setup.model;
    for (auto _ : state)
        model.toggleSection(QStringLiteral("r0"));
    state.counters["rows"] = double(model.rowCount());
}
BENCHMARK(BM_CollapseSection)->Arg(5000)->Unit(benchmark::kMillisecond);

// Region 0's rows (half of them, one run when grouped) out of a plain list of
// the rows' names and codes, then back.
static void BM_BareSectionRows(benchmark::State &state)
{
    const int count = int(state.range(0));
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < count; i += 2)
        rows.emplace_back(nameFor(i), codeFor(i));
    for (int i = 1; i < count; i += 2)
        rows.emplace_back(nameFor(i), codeFor(i));
    const std::vector<std::pair<QString, QString>> section(rows.begin(),
                                                           rows.begin() + (count + 1) / 2);
    bool collapsed = false;
    for (auto _ : state) {
        if (collapsed)
            rows.insert(rows.begin(), section.begin(), section.end());
        else
            rows.erase(rows.begin(), rows.begin() + qsizetype(section.size()));
        collapsed = !collapsed;
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_BareSectionRows)->Arg(5000)->Unit(benchmark::kMillisecond);

// A full rebuild with no search (sort mode or use case change), for scale.
static void BM_FullRebuildNoSearch(benchmark::State &state)
{
    Setup setup(int(state.range(0)));
    ApiCountryListModel &model = *setup.model;
    int i = 0;
    for (auto _ : state)
        model.setSortMode(i++ % 2);
}
BENCHMARK(BM_FullRebuildNoSearch)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same names sorted bare, by name and by region then name in turn.
static void BM_BareSortNames(benchmark::State &state)
{
    struct Row
    {
        int region;
        QString name;
    };
    std::vector<Row> rows;
    for (int i = 0; i < state.range(0); ++i)
        rows.push_back({ i % 2 == 0 ? 0 : 1 + (i / 2) % (regionCount - 1), nameFor(i) });
    int i = 0;
    for (auto _ : state) {
        std::vector<Row> sorted = rows;
        const bool byRegion = i++ % 2 == 0;
        std::sort(sorted.begin(), sorted.end(), [byRegion](const Row &a, const Row &b) {
            if (byRegion && a.region != b.region)
                return a.region < b.region;
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_BareSortNames)->Arg(5000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BaselineReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.compare("BM_RebuildAfterKeystroke/1000", "BM_BareSubstringFilter/1000");
    reporter.compare("BM_RebuildAfterKeystroke/5000", "BM_BareSubstringFilter/5000");
    reporter.compare("BM_CollapseSection/5000", "BM_BareSectionRows/5000");
    reporter.compare("BM_FullRebuildNoSearch/5000", "BM_BareSortNames/5000");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.limitMissed() ? 1 : 0;
}
