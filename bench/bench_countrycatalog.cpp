#include "baselinereporter.h"
#include "gateway/countrycatalog.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

QByteArray resourceBytes()
{
    QFile file(QStringLiteral(":/countries/regions.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Codes as the gateway and the picker hand them over: any case, some
// sub-national, some known only by their ISO code.
const QList<QPair<QString, QString>> lookups{
    { "de", "" },   { "Us-East", "us" }, { "gb", "GB" }, { "au-darwin", "au" },
    { "jp", "" },   { "BR", "br" },      { "zz", "zz" }, { "Ca-West", "" },
    { "nl", "nl" }, { "sg", "" },        { "xk", "xk" }, { "fr", "" },
};

} // namespace

// Reading and parsing the compiled-in catalogue, as the picker does once.
static void BM_Bundled(benchmark::State &state)
{
    for (auto _ : state) {
        const countryCatalog::Catalog catalog = countryCatalog::Catalog::bundled();
        if (catalog.isEmpty())
            state.SkipWithError("empty catalogue");
    }
}
BENCHMARK(BM_Bundled)->Unit(benchmark::kMillisecond);

// The baseline: Qt's JSON parser alone on the same bytes.
static void BM_ParseResourceJson(benchmark::State &state)
{
    const QByteArray bytes = resourceBytes();
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (!document.isObject())
            state.SkipWithError("not an object");
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ParseResourceJson)->Unit(benchmark::kMillisecond);

// One lookup per iteration, over a mix of cases and misses.
static void BM_FindMixedCase(benchmark::State &state)
{
    const countryCatalog::Catalog catalog = countryCatalog::Catalog::bundled();
    qsizetype i = 0;
    for (auto _ : state) {
        const auto &[code, iso] = lookups.at(i++ % lookups.size());
        benchmark::DoNotOptimize(catalog.find(code, iso));
    }
}
BENCHMARK(BM_FindMixedCase)->Unit(benchmark::kNanosecond);

// The baseline: a plain hash lookup of an already upper-cased code.
static void BM_HashLookupBaseline(benchmark::State &state)
{
    QHash<QString, int> hash;
    for (int n = 0; n < 253; ++n)
        hash.insert(QString::number(n * 7919, 36).toUpper(), n);
    const QStringList keys{ "DE", "US-EAST", "GB", "AU-DARWIN", "JP", "BR",
                            "ZZ", "CA-WEST", "NL", "SG",        "XK", "FR" };
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(hash.constFind(keys.at(i++ % keys.size())));
}
BENCHMARK(BM_HashLookupBaseline)->Unit(benchmark::kNanosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithBaselines(argc, argv,
                            { { "BM_Bundled", "BM_ParseResourceJson" },
                              { "BM_FindMixedCase", "BM_HashLookupBaseline" } });
}
