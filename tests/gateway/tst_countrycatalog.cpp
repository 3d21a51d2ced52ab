/*
 * Checks the country catalogue from two sides: the JSON compiled in as a resource is compared with
 * tables written out here, and small inline documents pin down how Catalog parses, looks up and
 * decides on splitting. Tests of shipped data read the raw resource text where order or absent
 * keys matter, and Catalog::bundled() where the parsed result matters. Tests of behaviour pass a
 * document to Catalog::fromJson() and inspect what comes back, often through a _data slot that
 * fills the rows for the slot of the same name. The expected tables are shared constants, so a
 * change to the shipped JSON has to be mirrored in them. The one piece of mutable shared state is
 * the registration of the resource, which the last test removes and must put back.
 */
#include "gateway/countrycatalog.h"
#include "tests/support/consolecapture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using countryCatalog::Catalog;
using countryCatalog::Entry;
using countryCatalog::SplitRule;

namespace {

// The tree and the placement of every location as the shipped catalogue
// must have them: node path, then the codes in resource order.
const QList<QPair<QString, QString>> shippedNodes{
    { "europe/northern-europe/nordic-countries", "DK NO SE FI IS FO GL SJ AX" },
    { "europe/northern-europe/baltic-states", "EE LV LT" },
    { "europe/western-europe", "DE NL BE LU FR MC CH LI AT" },
    { "europe/western-europe/uk-and-ireland", "GB IE IM GG JE" },
    { "europe/eastern-europe", "PL CZ SK HU RO BG UA BY MD RU" },
    { "europe/southern-europe/south-western-europe", "PT ES AD GI IT SM VA MT" },
    { "europe/southern-europe/south-eastern-europe", "GR CY SI HR BA RS ME MK AL" },
    { "asia/western-asia/caucasus-and-turkey", "TR GE AM AZ" },
    { "asia/western-asia/arabian-peninsula", "AE SA QA BH KW OM YE" },
    { "asia/western-asia/levant-and-mesopotamia", "IL PS JO LB SY IQ" },
    { "asia/central-asia", "KZ UZ KG TJ TM" },
    { "asia/southern-asia", "IN PK BD LK NP BT MV AF IR" },
    { "asia/eastern-asia", "CN HK MO TW JP KR KP MN" },
    { "asia/south-eastern-asia", "SG MY TH VN ID PH KH LA MM BN TL" },
    { "americas/northern-america", "us-east us-west ca-east ca-west MX BM PM" },
    { "americas/central-america", "GT BZ SV HN NI CR PA" },
    { "americas/caribbean/greater-antilles", "CU JM HT DO PR KY" },
    { "americas/caribbean/lesser-antilles", "AI AG VG DM GD GP MQ MS BL KN LC MF VC SX VI" },
    { "americas/caribbean/bahamas-and-southern-caribbean", "BS TC AW BQ CW TT BB" },
    { "americas/south-america", "CO VE GY SR GF EC PE BR BO PY CL AR UY FK" },
    { "africa/northern-africa", "DZ EG LY MA TN SD EH" },
    { "africa/western-africa/sahel", "BF ML MR NE" },
    { "africa/western-africa/gulf-of-guinea", "BJ CI GH GN LR NG SL TG" },
    { "africa/western-africa/atlantic-west-africa", "CV GM GW SN SH" },
    { "africa/middle-africa", "AO CM CF TD CG CD GQ GA ST" },
    { "africa/eastern-africa/east-africa-mainland", "KE TZ UG RW BI ET ER DJ SO SS" },
    { "africa/eastern-africa/southeast-africa", "MW MZ ZM ZW" },
    { "africa/eastern-africa/indian-ocean-islands", "MG MU SC KM YT RE IO" },
    { "africa/southern-africa", "ZA NA BW LS SZ" },
    { "oceania/australia-nz", "au-sydney au-melbourne au-perth NZ CX CC NF" },
    { "oceania/melanesia", "FJ PG SB VU NC" },
    { "oceania/micronesia", "GU KI MH FM NR MP PW UM" },
    { "oceania/polynesia", "WS AS TO TV CK PF NU PN TK WF" },
    { "special", "AQ BV GS HM TF" },
};

// region → subregions, each with its third-level regions after a colon.
const QList<QPair<QString, QStringList>> shippedTree{
    { "europe",
      { "northern-europe:nordic-countries,baltic-states", "western-europe:uk-and-ireland",
        "eastern-europe:", "southern-europe:south-western-europe,south-eastern-europe" } },
    { "asia",
      { "western-asia:caucasus-and-turkey,arabian-peninsula,levant-and-mesopotamia",
        "central-asia:", "southern-asia:", "eastern-asia:", "south-eastern-asia:" } },
    { "americas",
      { "northern-america:", "central-america:",
        "caribbean:greater-antilles,lesser-antilles,bahamas-and-southern-caribbean",
        "south-america:" } },
    { "africa",
      { "northern-africa:", "western-africa:sahel,gulf-of-guinea,atlantic-west-africa",
        "middle-africa:",
        "eastern-africa:east-africa-mainland,southeast-africa,indian-ocean-islands",
        "southern-africa:" } },
    { "oceania", { "australia-nz:", "melanesia:", "micronesia:", "polynesia:" } },
    { "special", {} },
};

// Expected optional fields of one location. The table below fills it by position, so reordering
// the members would silently swap nameEn and city, which are both strings.
struct Extras
{
    QString nameEn;
    QString city;
    QStringList aliases;
};

// Shared by both halves of the USA, so a search for the country is expected to fit either one.
// Aliases are compared as lists, which makes their order significant too.
const QStringList usa{
    "usa", "us", "сша", "америка", "america", "united states", "соединенные штаты"
};

// Keyed by code exactly as the resource spells it. A code that is absent here is a statement as
// well: shippedExtrasExactly() then demands that the location has no aliases and no city.
const QHash<QString, Extras> shippedExtras{
    { "GB", { "United Kingdom", "", { "uk", "britain", "england", "англия", "британия" } } },
    { "DE", { "Germany", "", { "deutschland", "germaniya" } } },
    { "NL", { "Netherlands", "", { "holland", "голландия" } } },
    { "CZ", { "Czech Republic", "", { "czechia", "чехословакия" } } },
    { "RU", { "Russia", "", { "рф", "russian federation" } } },
    { "BA", { "Bosnia & Herzegovina", "", { "bosnia and herzegovina", "bosnia", "босния" } } },
    { "MK", { "North Macedonia", "", { "macedonia", "македония" } } },
    { "TR", { "Turkey", "", { "turkiye", "türkiye" } } },
    { "AE",
      { "UAE",
        "",
        { "uae", "emirates", "эмираты", "united arab emirates", "объединённые арабские эмираты",
          "оаэ" } } },
    { "HK", { "Hong Kong", "", { "гонконг (сар)" } } },
    { "KR", { "South Korea", "", { "korea", "корея", "республика корея" } } },
    { "KP", { "North Korea", "", { "кндр" } } },
    { "us-east", { "USA East", "", usa } },
    { "us-west", { "USA West", "", usa } },
    { "ca-east", { "Canada East", "Montreal", { "canada", "канада", "montreal", "монреаль" } } },
    { "ca-west", { "Canada West", "", { "canada", "канада" } } },
    { "ZA",
      { "South Africa",
        "Johannesburg",
        { "south africa", "южная африка", "южно-африканская республика" } } },
    { "au-sydney",
      { "Australia Sydney", "Sydney", { "australia", "австралия", "sydney", "сидней" } } },
    { "au-melbourne", { "Australia Melbourne", "Melbourne", { "австралия" } } },
    { "au-perth", { "Australia Perth", "Perth", { "австралия" } } },
};

// Holds only the locations whose code is not itself a country code. Callers use value(code, code),
// so DE expects iso DE while us-east expects US.
const QHash<QString, QString> shippedIso{
    { "us-east", "US" },   { "us-west", "US" },      { "ca-east", "CA" },  { "ca-west", "CA" },
    { "au-sydney", "AU" }, { "au-melbourne", "AU" }, { "au-perth", "AU" },
};

// Gives an empty array when the resource cannot be opened. That parses to an empty object, so the
// callers fail on a comparison instead of stopping here.
QByteArray shippedBytes()
{
    QFile file(QStringLiteral(":/countries/regions.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the literal the type of the "document" column. A bare literal streamed into a test row is
// stored as a QString, which does not match a QByteArray column.
QByteArray doc(const char *json)
{
    return QByteArray(json);
}

// Rebuilds the node path used as key in shippedNodes. Empty levels are left out, so Germany gives
// europe/western-europe and Antarctica just special, with no trailing slash.
QString placement(const Entry &entry)
{
    QStringList parts{ entry.region };
    if (!entry.subregion.isEmpty())
        parts << entry.subregion;
    if (!entry.subsubregion.isEmpty())
        parts << entry.subsubregion;
    return parts.join('/');
}

} // namespace

// Lets a test take the compiled-in catalogue away and give it back; these
// macros only work outside any namespace.
static void removeBundledResource()
{
    // The argument is the name under which the resource was compiled, not a path inside it, and
    // must be the same in the init call below.
    Q_CLEANUP_RESOURCE(corvane_countries);
}
static void restoreBundledResource()
{
    Q_INIT_RESOURCE(corvane_countries);
}

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data is
// not a test of its own: it is called first to fill the rows, and the slot without the suffix then
// runs once per row. Renaming one of a pair therefore means renaming both.
class tst_CountryCatalog : public QObject
{
    Q_OBJECT

private slots:
    void shippedHeader();
    void shippedTreeInOrder();
    void shippedLocationsInOrder();
    void shippedPlacementAndNames();
    void shippedExtrasExactly();
    void shippedWholeRows();
    void shippedUseCase();

    void thresholds_data();
    void thresholds();
    void splitByCount_data();
    void splitByCount();
    void regionSplit_data();
    void regionSplit();
    void subregionSplit_data();
    void subregionSplit();
    void treeSkipsEmptyIds();
    void entries();
    void duplicateCodes();
    void useCases();
    void isEmpty_data();
    void isEmpty();
    void find_data();
    void find();
    void unparsableDocuments_data();
    void unparsableDocuments();
    void missingResource();
};

void tst_CountryCatalog::shippedHeader()
{
    // The raw text is checked as well as the parsed catalogue because 15 is also the default split
    // threshold: the getter alone could not tell a shipped value from a missing key.
    const QJsonObject root = QJsonDocument::fromJson(shippedBytes()).object();
    QCOMPARE(root.value("version").toInt(), 4);
    QCOMPARE(root.value("splitThreshold").toInt(), 15);
    QVERIFY(!root.contains("collapseThreshold"));

    const Catalog catalog = Catalog::bundled();
    QVERIFY(!catalog.isEmpty());
    QCOMPARE(catalog.version(), 4);
    QCOMPARE(catalog.splitThreshold(), 15);
    // With the key absent from the resource, as checked above, this 13 is the built-in default.
    QCOMPARE(catalog.collapseThreshold(), 13);
}

void tst_CountryCatalog::shippedTreeInOrder()
{
    const Catalog catalog = Catalog::bundled();
    // Sizes are compared before any at() in the loops. A failing QCOMPARE returns from the slot,
    // so the indexes below stay in range.
    QCOMPARE(catalog.regions().size(), shippedTree.size());
    int subregions = 0;
    int thirdLevel = 0;
    for (int r = 0; r < shippedTree.size(); ++r) {
        const countryCatalog::Region &region = catalog.regions().at(r);
        QCOMPARE(region.id, shippedTree.at(r).first);
        // The shipped order numbers run from 1 without gaps and agree with the position in the
        // array, so europe has 1 and special has 6.
        QCOMPARE(region.order, r + 1);
        QCOMPARE(region.split, region.id == "special" ? SplitRule::Never : SplitRule::Auto);
        const QStringList &subs = shippedTree.at(r).second;
        QCOMPARE(region.subregions.size(), subs.size());
        for (int s = 0; s < subs.size(); ++s) {
            // The colon is present even when there is no third level, so parts has two elements in
            // each case and at(1) is valid.
            const QStringList parts = subs.at(s).split(':');
            const countryCatalog::Subregion &sub = region.subregions.at(s);
            QCOMPARE(sub.id, parts.at(0));
            // Without SkipEmptyParts, an empty text such as the one after "eastern-europe:" would
            // split into one empty string, and a third-level region would be expected where there
            // is none.
            const QStringList third = parts.at(1).split(',', Qt::SkipEmptyParts);
            QCOMPARE(sub.subsubregions.size(), third.size());
            for (int t = 0; t < third.size(); ++t)
                QCOMPARE(sub.subsubregions.at(t).id, third.at(t));
            ++subregions;
            thirdLevel += int(third.size());
        }
    }
    // The totals guard the table itself. Regions contribute 4 + 5 + 4 + 5 + 4 + 0 subregions, and
    // 5 + 3 + 3 + 6 + 0 + 0 third-level regions.
    QCOMPARE(subregions, 22);
    QCOMPARE(thirdLevel, 17);
}

void tst_CountryCatalog::shippedLocationsInOrder()
{
    // The parsed catalogue keys locations by code, so the order is read from
    // the resource text itself.
    const QJsonArray countries =
            QJsonDocument::fromJson(shippedBytes()).object().value("countries").toArray();
    // Collected as written, before any parsing by Catalog, so a repeated code would still show up
    // twice here.
    QStringList actual;
    for (const QJsonValue &value : countries)
        actual << value.toObject().value("code").toString();
    QStringList expected;
    for (const auto &[node, codes] : shippedNodes)
        expected << codes.split(' ');
    QCOMPARE(actual, expected);
    QCOMPARE(actual.size(), 253);
    // The other seven are the split countries: two locations in the USA, two in Canada and three
    // in Australia, whose codes are lower case with a hyphen.
    QCOMPARE(actual.filter(QRegularExpression("^[A-Z]{2}$")).size(), 246);
    // A set drops repeats, so an equal size proves that each code occurs once. A duplicate made in
    // both the resource and the table would pass the list comparison above and be caught here.
    QCOMPARE(QSet<QString>(actual.cbegin(), actual.cend()).size(), 253);
}

void tst_CountryCatalog::shippedPlacementAndNames()
{
    // The pointers returned by find() are used while this catalogue is alive, so it is kept in a
    // local for the whole loop.
    const Catalog catalog = Catalog::bundled();
    QHash<QString, int> perRegion;
    for (const auto &[node, codes] : shippedNodes) {
        for (const QString &code : codes.split(' ')) {
            // The empty iso leaves only the code to match on. With a real iso, a missing location
            // could be hidden by another one of the same country.
            const Entry *entry = catalog.find(code, QString());
            QVERIFY2(entry, qPrintable(code));
            QCOMPARE(entry->code, code);
            QCOMPARE(placement(*entry), node);
            // The fallback to the code covers ordinary countries. For au-perth the table supplies
            // AU.
            QCOMPARE(entry->iso, shippedIso.value(code, code));
            QVERIFY2(!entry->nameEn.isEmpty() && !entry->nameRu.isEmpty(), qPrintable(code));
            // Russian names are written in Cyrillic, English ones in Latin.
            QVERIFY2(entry->nameRu.contains(QRegularExpression("^[А-Яа-яЁё][А-Яа-яЁё ()—'-]*$")),
                     qPrintable(entry->nameRu));
            // Stated as what must not occur, because English names may hold characters beyond
            // plain letters, such as the ampersand in Bosnia & Herzegovina. A comma is rejected
            // along with Cyrillic.
            QVERIFY2(!entry->nameEn.contains(QRegularExpression("[А-Яа-я,]")),
                     qPrintable(entry->nameEn));
            ++perRegion[entry->region];
        }
    }
    // The six counts add up to 253, the number of codes checked in shippedLocationsInOrder().
    // Comparing whole hashes also fails on a region name that is not listed here.
    const QHash<QString, int> expected{ { "europe", 53 }, { "asia", 50 },    { "americas", 56 },
                                        { "africa", 59 }, { "oceania", 30 }, { "special", 5 } };
    QCOMPARE(perRegion, expected);
}

void tst_CountryCatalog::shippedExtrasExactly()
{
    const Catalog catalog = Catalog::bundled();
    int withExtras = 0;
    int withCity = 0;
    for (const auto &[node, codes] : shippedNodes) {
        for (const QString &code : codes.split(' ')) {
            const Entry *entry = catalog.find(code, QString());
            QVERIFY(entry);
            // An iterator is used rather than value(), since a missing key has to be told apart
            // from an entry with empty fields.
            const auto extras = shippedExtras.constFind(code);
            if (extras == shippedExtras.cend()) {
                // This branch is what makes the test exact: an alias or city added to the resource
                // without a matching table entry fails here.
                QVERIFY2(entry->aliases.isEmpty() && entry->city.isEmpty(), qPrintable(code));
                continue;
            }
            ++withExtras;
            // Locations outside the table were already shown to have no city, so this ends up as
            // the total for the whole catalogue.
            withCity += entry->city.isEmpty() ? 0 : 1;
            QCOMPARE(entry->nameEn, extras->nameEn);
            QCOMPARE(entry->city, extras->city);
            QCOMPARE(entry->aliases, extras->aliases);
        }
    }
    // Equals the size of the table. A key mistyped in shippedExtras would never be looked up, and
    // the count would fall short.
    QCOMPARE(withExtras, 20);
    QCOMPARE(withCity, 5);
}

void tst_CountryCatalog::shippedWholeRows()
{
    const QJsonArray countries =
            QJsonDocument::fromJson(shippedBytes()).object().value("countries").toArray();
    // Object equality ignores the order of keys but not their number, so a row passes only with
    // exactly these fields. Germany thus also proves that an ordinary country carries no iso key.
    const QJsonObject germany = QJsonDocument::fromJson(R"({"code": "DE", "region": "europe",
        "subregion": "western-europe", "nameEn": "Germany", "nameRu": "Германия",
        "aliases": ["deutschland", "germaniya"]})")
                                        .object();
    const QJsonObject sydney = QJsonDocument::fromJson(R"({"code": "au-sydney", "iso": "AU",
        "region": "oceania", "subregion": "australia-nz", "nameEn": "Australia Sydney",
        "nameRu": "Австралия Сидней", "city": "Sydney",
        "aliases": ["australia", "австралия", "sydney", "сидней"]})")
                                       .object();
    // A slip in either literal would parse to an empty object. Checking this first keeps such a
    // slip apart from a real difference in the resource.
    QVERIFY(!germany.isEmpty() && !sydney.isEmpty());
    QVERIFY(countries.contains(germany));
    QVERIFY(countries.contains(sydney));
}

void tst_CountryCatalog::shippedUseCase()
{
    const QJsonArray useCases =
            QJsonDocument::fromJson(shippedBytes()).object().value("useCases").toArray();
    // Comparing the whole array rules out further use cases and further keys, among them
    // nameLocalized, which is why the parsed use case must have no localized names below.
    QCOMPARE(useCases,
             QJsonArray({ QJsonObject{ { "id", "allowlist" },
                                       { "order", 1 },
                                       { "locationIds", QJsonArray{ "GL" } } } }));
    const Catalog catalog = Catalog::bundled();
    QCOMPARE(catalog.useCases().size(), 1);
    QCOMPARE(catalog.useCases().at(0).locationIds, QStringList{ "GL" });
    QVERIFY(catalog.useCases().at(0).nameLocalized.isEmpty());
}

void tst_CountryCatalog::thresholds_data()
{
    // Each row streams its values in the order of these columns and with the same types, so a new
    // column needs a value in each row.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("split");
    QTest::addColumn<int>("collapse");
    QTest::addColumn<int>("version");

    QTest::newRow("neither") << doc(R"({})") << 15 << 13 << 0;
    // Changing one threshold leaves the other alone: a split value of 20 still goes with a
    // collapse value of 13, so neither is derived from the other.
    QTest::newRow("split only") << doc(R"({"splitThreshold": 20})") << 20 << 13 << 0;
    QTest::newRow("collapse only") << doc(R"({"collapseThreshold": 5})") << 15 << 5 << 0;
    QTest::newRow("both, with version")
            << doc(R"({"splitThreshold": 30, "collapseThreshold": 10, "version": 7})") << 30 << 10
            << 7;
    // Numbers written as text are not converted. The key counts as unusable and the default stays,
    // which for the version is 0.
    QTest::newRow("text values keep defaults")
            << doc(R"({"splitThreshold": "20", "collapseThreshold": "5", "version": "4"})") << 15
            << 13 << 0;
    QTest::newRow("null values keep defaults")
            << doc(R"({"splitThreshold": null, "collapseThreshold": null})") << 15 << 13 << 0;
    // Separates a missing key from a zero one: 0 must be taken as given and not replaced by 15 or
    // 13.
    QTest::newRow("zero is a value")
            << doc(R"({"splitThreshold": 0, "collapseThreshold": 0})") << 0 << 0 << 0;
    QTest::newRow("keys are case-sensitive") << doc(R"({"SplitThreshold": 20})") << 15 << 13 << 0;
}

void tst_CountryCatalog::thresholds()
{
    QFETCH(QByteArray, document);
    const Catalog catalog = Catalog::fromJson(document);
    // QTEST compares the value with the named column of the current row, so the name must match
    // the one given to addColumn.
    QTEST(catalog.splitThreshold(), "split");
    QTEST(catalog.collapseThreshold(), "collapse");
    QTEST(catalog.version(), "version");
}

// The two thresholds form a band in which the previous state is kept, so that a list does not flip
// back and forth when its count changes by one. By default more than 15 splits, fewer than 13
// joins, and 13 to 15 returns wasSplit.
void tst_CountryCatalog::splitByCount_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("wasSplit");
    QTest::addColumn<bool>("split");

    const QByteArray defaults = "{}";
    // The rows sit on both sides of each limit. 15 is not yet enough to split and 13 is not yet
    // few enough to join, so both limits belong to the band.
    QTest::newRow("16 splits") << defaults << 16 << false << true;
    QTest::newRow("15 keeps joined") << defaults << 15 << false << false;
    QTest::newRow("15 keeps split") << defaults << 15 << true << true;
    QTest::newRow("13 keeps joined") << defaults << 13 << false << false;
    QTest::newRow("13 keeps split") << defaults << 13 << true << true;
    QTest::newRow("12 joins") << defaults << 12 << true << false;
    QTest::newRow("0 joins") << defaults << 0 << true << false;
    // Moves the band to 18 to 20: 21 splits, 17 joins, and both ends keep the state they had.
    const QByteArray custom = R"({"splitThreshold": 20, "collapseThreshold": 18})";
    QTest::newRow("custom: 20 keeps joined") << custom << 20 << false << false;
    QTest::newRow("custom: 21 splits") << custom << 21 << false << true;
    QTest::newRow("custom: 18 keeps split") << custom << 18 << true << true;
    QTest::newRow("custom: 17 joins") << custom << 17 << true << false;
}

void tst_CountryCatalog::splitByCount()
{
    QFETCH(QByteArray, document);
    QFETCH(int, count);
    QFETCH(bool, wasSplit);
    QTEST(Catalog::fromJson(document).splitByCount(count, wasSplit), "split");
}

namespace {

// One tree for both split tests. It repeats ids such as "auto" and "always" at the region and
// subregion levels, holds two nodes named "twice" with opposite rules at each level, and has nodes
// ruled "always" with nothing below them. Removing or reordering nodes changes what the rows below
// prove.
const QByteArray splitDocument = R"({
  "regions": [
    {"id": "auto", "subregions": [{"id": "a1"}, {"id": "a2"}]},
    {"id": "always", "split": "always", "subregions": [{"id": "b1"}]},
    {"id": "capital", "split": "Always", "subregions": [{"id": "c1"}]},
    {"id": "never", "split": "never", "subregions": [{"id": "d1"}]},
    {"id": "bare", "split": "always"},
    {"id": "odd", "split": 1, "subregions": [{"id": "e1"}]},
    {"id": "twice", "split": "never", "subregions": [{"id": "f1"}]},
    {"id": "twice", "split": "always", "subregions": [{"id": "f2"}]},
    {"id": "tree", "subregions": [
      {"id": "auto", "subregions": [{"id": "x"}, {"id": "y"}]},
      {"id": "always", "split": "always", "subregions": [{"id": "x"}]},
      {"id": "never", "split": "never", "subregions": [{"id": "x"}]},
      {"id": "flat", "split": "always"},
      {"id": "thirdsays", "subregions": [
        {"id": "x", "split": "always", "subregions": [{"id": "deeper"}]}]},
      {"id": "twice", "split": "never", "subregions": [{"id": "x"}]},
      {"id": "twice", "split": "always", "subregions": [{"id": "x"}]}
    ]}
  ],
  "countries": [{"code": "AA", "region": "auto"}]
})";

} // namespace

void tst_CountryCatalog::regionSplit_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("wasSplit");
    QTest::addColumn<bool>("split");

    QTest::newRow("auto, many") << "auto" << 16 << false << true;
    // 14 lies inside the default band of 13 to 15, so the previous state decides.
    QTest::newRow("auto, between, was split") << "auto" << 14 << true << true;
    QTest::newRow("auto, few") << "auto" << 12 << true << false;
    QTest::newRow("always, one location") << "always" << 1 << false << true;
    // The rule is matched with its exact case. "Always" falls back to counting, so 1 location
    // stays joined, while the next row shows that 16 do split and the rule is therefore not
    // "never".
    QTest::newRow("capital Always is auto") << "capital" << 1 << false << false;
    QTest::newRow("capital Always, many") << "capital" << 16 << false << true;
    QTest::newRow("never, many") << "never" << 100 << true << false;
    // A rule cannot split a region that has no parts: even "always" with 100 locations gives
    // false.
    QTest::newRow("always without subregions") << "bare" << 100 << true << false;
    QTest::newRow("number as rule is auto") << "odd" << 16 << false << true;
    // The first "twice" says never and the second always. The result false shows that the first
    // match decides.
    QTest::newRow("first of two with one id") << "twice" << 100 << true << false;
    QTest::newRow("unknown region") << "nowhere" << 100 << true << false;
    // No region has this id, only "always" in lower case, so it is treated like the unknown
    // region.
    QTest::newRow("ids are case-sensitive") << "Always" << 1 << false << false;
}

void tst_CountryCatalog::regionSplit()
{
    QFETCH(QString, region);
    QFETCH(int, count);
    QFETCH(bool, wasSplit);
    const Catalog catalog = Catalog::fromJson(splitDocument);
    QTEST(catalog.isSplit(region, count, wasSplit), "split");
    // The three exceptions are a region without subregions and two ids that are not in the tree.
    // The split rule has no say here: "never" still has subregions.
    QCOMPARE(catalog.hasSubregions(region),
             region != "bare" && region != "nowhere" && region != "Always");
}

void tst_CountryCatalog::subregionSplit_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("subregion");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("wasSplit");
    QTest::addColumn<bool>("split");

    QTest::newRow("auto, many") << "tree"
                                << "auto" << 16 << false << true;
    QTest::newRow("auto, few") << "tree"
                               << "auto" << 3 << true << false;
    // With "always" the count is not consulted at all, so even 0 locations give true.
    QTest::newRow("always") << "tree"
                            << "always" << 0 << false << true;
    QTest::newRow("never") << "tree"
                           << "never" << 50 << true << false;
    // Same principle as for regions: without a third level there is nothing to split into,
    // whatever the rule and count say.
    QTest::newRow("always without third level") << "tree"
                                                << "flat" << 50 << true << false;
    // A third-level "split" is no rule for anyone.
    QTest::newRow("third level's rule ignored") << "tree"
                                                << "thirdsays" << 1 << false << false;
    QTest::newRow("first of two with one id") << "tree"
                                              << "twice" << 50 << true << false;
    QTest::newRow("unknown subregion") << "tree"
                                       << "nowhere" << 50 << true << false;
    QTest::newRow("unknown region") << "nowhere"
                                    << "auto" << 50 << true << false;
    // "always" exists as a subregion of "tree" and as a region, but not below "auto". The lookup
    // must go through the given region and not search the whole tree.
    QTest::newRow("subregion of another region") << "auto"
                                                 << "always" << 50 << true << false;
}

void tst_CountryCatalog::subregionSplit()
{
    QFETCH(QString, region);
    QFETCH(QString, subregion);
    QFETCH(int, count);
    QFETCH(bool, wasSplit);
    // This is the overload that takes a subregion. It is called with a region id in front because
    // subregion ids are only looked up within their region.
    QTEST(Catalog::fromJson(splitDocument).isSplit(region, subregion, count, wasSplit), "split");
}

void tst_CountryCatalog::treeSkipsEmptyIds()
{
    const Catalog catalog = Catalog::fromJson(R"({
      "regions": [
        {"order": 1},
        {"id": "", "order": 2},
        "not an object",
        {"id": "r", "order": 3, "subregions": [
          {"id": ""},
          {"id": "s", "subregions": [{"id": ""}, {"order": 4}, {"id": "t", "order": 5,
                                      "subregions": [{"id": "u"}], "split": "never"}]},
          {"id": "s2", "order": "7", "subregions": "none"}
        ]}
      ],
      "countries": [{"code": "AA", "region": "r"}]
    })");
    // The first two objects have no usable id and the third element is not an object, so only "r"
    // is left. A bad element is skipped without rejecting the rest of the array.
    QCOMPARE(catalog.regions().size(), 1);
    const countryCatalog::Region &region = catalog.regions().at(0);
    QCOMPARE(region.id, QString("r"));
    // The order is the number from the document, not the position: "r" is the first region kept
    // and still has 3.
    QCOMPARE(region.order, 3);
    QCOMPARE(region.subregions.size(), 2);
    QCOMPARE(region.subregions.at(0).id, QString("s"));
    QCOMPARE(region.subregions.at(0).order, 0);
    // Of the three children only "t" has a non-empty id. An order number alone, as in the second
    // child, does not keep a node.
    QCOMPARE(region.subregions.at(0).subsubregions.size(), 1);
    QCOMPARE(region.subregions.at(0).subsubregions.at(0).id, QString("t"));
    QCOMPARE(region.subregions.at(0).subsubregions.at(0).order, 5);
    // Values of the wrong type count as missing: the text "7" gives order 0, and "none" in place
    // of an array gives an empty list. The node itself is kept.
    QCOMPARE(region.subregions.at(1).order, 0);
    QVERIFY(region.subregions.at(1).subsubregions.isEmpty());
}

void tst_CountryCatalog::entries()
{
    const Catalog catalog = Catalog::fromJson(R"({
      "regions": [{"id": "r"}],
      "countries": [
        {"code": "", "region": "r", "nameEn": "No code"},
        {"region": "r", "nameEn": "Missing code"},
        {"code": "us-east", "region": "r"},
        {"code": "fr", "iso": "fr", "region": "r", "subregion": "s", "subsubregion": "t",
         "nameEn": "France", "nameRu": "Франция", "city": "Paris",
         "aliases": ["", "gaul", 7, true, null]},
        {"code": "XX", "region": "r", "aliases": "not a list", "nameEn": 5}
      ]
    })");
    // Lookup ignores the case of the code, while the entry keeps the spelling of the document, as
    // the next checks show.
    const Entry *noIso = catalog.find("US-EAST", QString());
    QVERIFY(noIso);
    QCOMPARE(noIso->code, QString("us-east"));
    // Without an iso key the code in upper case takes its place. For a sub-national code this
    // yields US-EAST, which is why the shipped catalogue gives those locations an explicit iso.
    QCOMPARE(noIso->iso, QString("US-EAST"));
    QVERIFY(noIso->subregion.isEmpty() && noIso->nameEn.isEmpty() && noIso->city.isEmpty());

    const Entry *france = catalog.find("FR", QString());
    QVERIFY(france);
    QCOMPARE(france->code, QString("fr"));
    QCOMPARE(france->iso, QString("FR"));
    QCOMPARE(france->region, QString("r"));
    QCOMPARE(france->subregion, QString("s"));
    QCOMPARE(france->subsubregion, QString("t"));
    QCOMPARE(france->nameEn, QString("France"));
    QCOMPARE(france->nameRu, QString("Франция"));
    QCOMPARE(france->city, QString("Paris"));
    // Empty text and null are dropped, while the number and the boolean are turned into text. The
    // order of the remaining aliases is kept.
    QCOMPARE(france->aliases, QStringList({ "gaul", "7", "true" }));

    const Entry *odd = catalog.find("xx", QString());
    QVERIFY(odd);
    QVERIFY(odd->aliases.isEmpty());
    // Unlike a number inside the alias list, a number given as a name is not converted and leaves
    // the field empty.
    QVERIFY(odd->nameEn.isEmpty());

    // The rows with an empty or a missing code must not have been stored under an empty key, and
    // the next check shows that find() does not match on names.
    QVERIFY(!catalog.find(QString(), QString()));
    QVERIFY(!catalog.find("No code", QString()));
}

void tst_CountryCatalog::duplicateCodes()
{
    const Catalog catalog = Catalog::fromJson(R"({
      "regions": [{"id": "r"}],
      "countries": [
        {"code": "de", "iso": "DE", "region": "r", "nameEn": "first"},
        {"code": "DE", "region": "r", "nameEn": "second"},
        {"code": "de-north", "iso": "de", "region": "r", "nameEn": "third"}
      ]
    })");
    // "de" and "DE" are the same key once case is ignored, and the later row replaces the earlier
    // one.
    QCOMPARE(catalog.find("De", QString())->nameEn, QString("second"));
    // By iso the first row wins instead. All three rows have iso DE, and "first" is still
    // reachable this way although its code now leads to "second".
    QCOMPARE(catalog.find("unknown", "de")->nameEn, QString("first"));
    // A matching code is preferred to the iso: DE alone would have led to "first".
    QCOMPARE(catalog.find("DE-NORTH", "DE")->nameEn, QString("third"));
}

void tst_CountryCatalog::useCases()
{
    const Catalog catalog = Catalog::fromJson(R"({
      "useCases": [
        {"order": 1, "locationIds": ["GL"]},
        {"id": "", "locationIds": ["GL"]},
        {"id": "streaming", "order": 2,
         "nameLocalized": {"en": "  Streaming  ", "ru": "   ", "de": "", "fr": 5},
         "locationIds": ["US", "", "GB", 4]},
        {"id": "bare"}
      ]
    })");
    // The two without a usable id are skipped. "bare" stays, since the id is the only field a use
    // case needs.
    QCOMPARE(catalog.useCases().size(), 2);
    const countryCatalog::UseCase &streaming = catalog.useCases().at(0);
    QCOMPARE(streaming.id, QString("streaming"));
    QCOMPARE(streaming.order, 2);
    // Names are trimmed, and a language is left out when nothing remains or the value is not text.
    // A caller can therefore take a key in this hash as a sign of a usable name.
    QCOMPARE(streaming.nameLocalized, (QHash<QString, QString>{ { "en", "Streaming" } }));
    // The same conversion as for aliases: the empty item goes and 4 becomes text. The document has
    // no countries at all, so the ids are not checked against known locations.
    QCOMPARE(streaming.locationIds, QStringList({ "US", "GB", "4" }));
    const countryCatalog::UseCase &bare = catalog.useCases().at(1);
    QCOMPARE(bare.order, 0);
    QVERIFY(bare.nameLocalized.isEmpty());
    QVERIFY(bare.locationIds.isEmpty());
}

void tst_CountryCatalog::isEmpty_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("empty");

    // A catalogue counts as empty unless it has at least one region and at least one location.
    // Either half alone is reported as empty.
    QTest::newRow("nothing") << doc("{}") << true;
    QTest::newRow("regions only") << doc(R"({"regions": [{"id": "r"}]})") << true;
    QTest::newRow("locations only") << doc(R"({"countries": [{"code": "AA"}]})") << true;
    // Both arrays have an element, but each is skipped for its empty id or code. What counts is
    // what was kept, not what the document listed.
    QTest::newRow("only skipped elements")
            << doc(R"({"regions": [{"id": ""}], "countries": [{"code": ""}]})") << true;
    QTest::newRow("both") << doc(R"({"regions": [{"id": "r"}], "countries": [{"code": "AA"}]})")
                          << false;
}

void tst_CountryCatalog::isEmpty()
{
    QFETCH(QByteArray, document);
    QTEST(Catalog::fromJson(document).isEmpty(), "empty");
}

void tst_CountryCatalog::find_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("found");

    // Rows give the code, the iso and the code of the expected entry. An empty last value means
    // that nothing may be found.
    QTest::newRow("code in lower case") << "de"
                                        << ""
                                        << "DE";
    QTest::newRow("code in mixed case") << "dE"
                                        << ""
                                        << "DE";
    QTest::newRow("sub-national code") << "US-West"
                                       << ""
                                       << "us-west";
    // The iso would lead to Australia, so DE shows that it is only consulted when the code fails.
    QTest::newRow("code wins over iso") << "de"
                                        << "AU"
                                        << "DE";
    // Several locations share one iso here, and the first in resource order is the answer.
    // Reordering the Australian, American or Canadian rows of the resource would change the result
    // of this row and the next two.
    QTest::newRow("unknown code, iso of Australia") << "au-darwin"
                                                    << "au"
                                                    << "au-sydney";
    QTest::newRow("unknown code, iso of the USA") << "us-central"
                                                  << "US"
                                                  << "us-east";
    QTest::newRow("unknown code, iso of Canada") << "ca-north"
                                                 << "ca"
                                                 << "ca-east";
    QTest::newRow("iso of a country") << ""
                                      << "fr"
                                      << "FR";
    // The accented letter must not be folded to a plain one. The code matches nothing, and DE is
    // reached through the iso.
    QTest::newRow("non-ASCII code, then iso") << "dé"
                                              << "de"
                                              << "DE";
    QTest::newRow("unknown both") << "zz"
                                  << "zz"
                                  << "";
    QTest::newRow("empty both") << ""
                                << ""
                                << "";
}

void tst_CountryCatalog::find()
{
    QFETCH(QString, code);
    QFETCH(QString, iso);
    QFETCH(QString, found);
    const Catalog catalog = Catalog::bundled();
    const Entry *entry = catalog.find(code, iso);
    // No entry is turned into an empty string, which compares equal to the empty "found" column,
    // so one comparison serves both outcomes.
    QCOMPARE(entry ? entry->code : QString(), found);
}

void tst_CountryCatalog::unparsableDocuments_data()
{
    QTest::addColumn<QByteArray>("document");

    // Well-formed JSON is not enough: the top level must be an object. The regions inside this
    // array must not be picked up.
    QTest::newRow("array") << doc(R"([{"regions": [{"id": "r"}]}])");
    QTest::newRow("truncated") << doc(R"({"regions": [{"id": "r"})");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << doc(R"("regions")");
}

void tst_CountryCatalog::unparsableDocuments()
{
    QFETCH(QByteArray, document);
    // Set up before the parse so that the message is caught, and restored before the first check,
    // because a failing check returns from the slot at once and has its own output to write.
    ConsoleCapture console;
    const Catalog catalog = Catalog::fromJson(document);
    const QByteArray err = console.err();
    console.restore();
    QVERIFY(catalog.isEmpty());
    QVERIFY(catalog.regions().isEmpty());
    // A failed parse still yields a usable object with the same defaults as an empty document, so
    // callers need no separate case for it.
    QCOMPARE(catalog.splitThreshold(), 15);
    QCOMPARE(catalog.collapseThreshold(), 13);
    QCOMPARE(catalog.version(), 0);
    // Only parts of the message are matched, which leaves room for further detail such as the
    // parser's own explanation. The captured text is printed if the check fails.
    QVERIFY2(err.contains("[ERROR]") && err.contains("CountryCatalog") &&
                     err.contains("failed to parse the country catalog:"),
             err.constData());
}

void tst_CountryCatalog::missingResource()
{
    // Taking the resource away shows that every call reads it afresh.
    QVERIFY(!Catalog::bundled().isEmpty());
    // From here until the restore below there must be no checking macro. An early return would
    // leave the resource unregistered, and any test run afterwards in this process would find no
    // catalogue.
    removeBundledResource();
    ConsoleCapture console;
    const Catalog missing = Catalog::bundled();
    const QByteArray err = console.err();
    console.restore();
    restoreBundledResource();

    QVERIFY(missing.isEmpty());
    // A missing resource gives the same defaults as an unparsable document. The split threshold
    // alone would prove little, since the shipped value is 15 too, but the version would be 4 had
    // the data been read.
    QCOMPARE(missing.splitThreshold(), 15);
    QCOMPARE(missing.collapseThreshold(), 13);
    QCOMPARE(missing.version(), 0);
    QVERIFY2(err.contains("the bundled country catalog is missing at :/countries/regions.json"),
             err.constData());
    // Proves that the resource is registered again and that the earlier failure was not
    // remembered.
    QVERIFY(!Catalog::bundled().isEmpty());
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_CountryCatalog)
#include "tst_countrycatalog.moc"
