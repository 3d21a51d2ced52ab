// The location picker over a fixture catalogue (fixtures/location_catalog.json,
// handed in through the model's catalogue seam) whose regions sit at the split
// thresholds, plus one run on the compiled-in catalogue. Every model is watched
// by QAbstractItemModelTester; the row notifications are checked exactly.

#include "apimodeltestsupport.h"
#include "core/logger.h"
#include "gateway/countrycatalog.h"
#include "models/apicountrylistmodel.h"
#include "models/apicountrymodel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Model = ApiCountryListModel;

namespace {

// One location as the gateway would describe it, held as UTF-8 literals that countriesOf() turns
// into QStrings. It is a plain aggregate, so a test can also write a short list of its own in
// braces, as the "only unknown locations" layout row does.
struct SourceLocation
{
    const char *code;
    const char *name;
    const char *l10n;
};

// The service's locations in the order the gateway sends them. The first 16
// are the European ones, so the first N of them make a Europe of N.
const QList<SourceLocation> allLocations{
    { "DK", "Denmark", "" },
    { "NO", "Norway", "" },
    { "SE", "Sweden", "" },
    { "FI", "Finland", "" },
    { "EE", "Estonia", "" },
    { "LV", "Latvia", "" },
    { "LT", "Lithuania", "" },
    { "IE", "Ireland", "" },
    { "DE", "Germany", "" },
    { "FR", "France", "" },
    { "NL", "Netherlands", "" },
    { "BE", "Belgium", "" },
    { "GB", "United Kingdom", "" },
    { "XB", "Bad Path", "" },
    { "ES", "Spain", "" },
    { "IT", "Italy", "" },
    { "US", "USA", "us" },
    { "us-east", "New York", "us" },
    { "CA", "Canada", "" },
    { "BR", "Brazil", "" },
    { "JP", "Japan", "" },
    { "KR", "South Korea", "" },
    { "KZ", "kazakhstan", "" },
    { "SG", "Singapore", "" },
    { "AE", "United Arab Emirates", "" },
    { "BD", "Bangladesh", "" },
    { "Z2", "Zone 2", "" },
    { "Z10", "Zone 10", "" },
    { "AU", "Australia", "" },
    { "NZ", "New Zealand", "" },
    { "QQ", "Atlantis", "" },
    { "CI", "C\u00f4te d'Ivoire", "" },
    { "MA", "Mars Base", "" },
    { "AQ", "Antarctica", "" },
};
// Must equal the number of European entries at the head of allLocations. countriesWithEurope()
// skips that many to reach the rest, so a European entry added without raising it would stay in
// the list whatever size of Europe is asked for.
constexpr int europeanCount = 16;

// Builds one entry under the JSON keys that ApiCountryModel::updateModel() is fed in these tests.
QJsonObject countryObject(const QString &code, const QString &name, const QString &l10n)
{
    return QJsonObject{ { "server_country_code", code },
                        { "server_country_name", name },
                        { "server_country_code_l10n", l10n } };
}

// Keeps the order given, which matters because the tests compare source indexes with it: in the
// whole list DE is entry 8, us-east 17 and JP 20.
QJsonArray countriesOf(const QList<SourceLocation> &locations)
{
    QJsonArray out;
    for (const SourceLocation &l : locations)
        out.append(countryObject(QString::fromUtf8(l.code), QString::fromUtf8(l.name),
                                 QString::fromUtf8(l.l10n)));
    return out;
}

// All locations, with only the first europe of the European ones.
QJsonArray countriesWithEurope(int europe)
{
    // Expects europe to be between 0 and europeanCount. With 14 the list loses ES and IT and has
    // 32 entries; with 12 it loses GB and XB as well and has 30. With 17 the US entry would come
    // in twice, once from each half.
    return countriesOf(allLocations.mid(0, europe) + allLocations.mid(europeanCount));
}

// Reads and parses the fixture anew for each call, so two pickers in one test share no catalogue.
countryCatalog::Catalog fixtureCatalog()
{
    // The directory comes from the environment of the test run. If the variable is unset the path
    // begins at /fixtures, the file is not found, and qFatal() ends the whole run instead of
    // letting the tests go on with an empty catalogue and fail one by one for an unclear reason.
    QFile file(qEnvironmentVariable("CORVANE_TEST_SOURCE_DIR") +
               QStringLiteral("/fixtures/location_catalog.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the location catalogue fixture is missing");
    return countryCatalog::Catalog::fromJson(file.readAll());
}

// The rows as text: "§key" for a header, the location code for a location.
QStringList rowsText(const Model &model)
{
    // Goes through index() and data() as a view would, so a test that compares this text checks
    // the roles and the row order together. The section a location sits in shows only by the
    // header above it; the location's own section key is not part of the text.
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (model.data(index, Model::RowTypeRole).toString() == QLatin1String("section"))
            out.append(QStringLiteral("§") + model.data(index, Model::SectionKeyRole).toString());
        else
            out.append(model.data(index, Model::CountryCodeRole).toString());
    }
    return out;
}

// Writes each use case as "id:count", for example "all:34", in the order the model offers them.
// Order and presence are thus compared along with the counts, and a use case that is not offered
// is simply absent from the list.
QStringList useCasesText(const Model &model)
{
    QStringList out;
    for (const QVariant &entry : model.useCases()) {
        const QVariantMap map = entry.toMap();
        out.append(map.value("useCaseId").toString() + ":" +
                   QString::number(map.value("count").toInt()));
    }
    return out;
}

// A source, a picker over it and the tester watching the picker.
struct Picker
{
    // The defaults give the case most tests start from: 34 locations, no current one, a user in
    // DE. The source is filled before the model is built over it, so the first layout comes from
    // the model's constructor and not from a refresh. Tests that count signals attach their spies
    // after this has run.
    explicit Picker(const QJsonArray &countries = countriesWithEurope(europeanCount),
                    const QString &listId = QStringLiteral("picker"),
                    const QString &current = QString(), const QString &user = QStringLiteral("DE"),
                    countryCatalog::Catalog catalog = fixtureCatalog())
    {
        source = std::make_unique<ApiCountryModel>();
        source->updateModel(countries, current, user);
        model = std::make_unique<Model>(source.get(), listId, std::move(catalog));
        // In QtTest mode a broken model contract, such as a row count that disagrees with the
        // announced insertions, is reported as a failure of the running test. It has to be
        // attached before the test changes the model to see those changes.
        tester = std::make_unique<QAbstractItemModelTester>(
                model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // Takes things down in the reverse order of building: the tester before the model it watches,
    // the model before the source it was built over. The source goes last, when the members are
    // destroyed, unless the test has reset it already, as rolesAfterTheSourceIsGone() does.
    ~Picker()
    {
        tester.reset();
        model.reset();
    }

    // Public so that a test can drive the picker from below: updateModel() and
    // updateIssuedConfigsInfo() on it reach the picker through signals. The picker is handed the
    // raw pointer, so ownership stays here.
    std::unique_ptr<ApiCountryModel> source;
    std::unique_ptr<Model> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The rows for all 34 locations, grouped, with nothing collapsed: 45 rows, 11 of them headers.
// Locations directly in a section come before its subsections, as XB does before northern Europe.
// Many tests name rows by number in this list (DK 5, us-east 25, JP 29, the header of "other" 40),
// so a line added here moves the numbers in those tests too.
const QStringList fullLayout{
    "§europe",
    "XB",
    "§europe/northern-europe",
    "IE",
    "§europe/northern-europe/nordic",
    "DK",
    "FI",
    "NO",
    "SE",
    "§europe/northern-europe/baltic",
    "EE",
    "LV",
    "LT",
    "§europe/western-europe",
    "BE",
    "FR",
    "DE",
    "NL",
    "GB",
    "§europe/southern-europe",
    "IT",
    "ES",
    "§americas",
    "BR",
    "CA",
    "us-east",
    "US",
    "§asia",
    "BD",
    "JP",
    "KZ",
    "SG",
    "KR",
    "AE",
    "Z2",
    "Z10",
    "§oceania",
    "§oceania/australia-nz",
    "AU",
    "NZ",
    "§other",
    "AQ",
    "QQ",
    "CI",
    "MA",
};

// The same 34 locations in one run without headers, ordered by name and not by code: us-east is
// New York and so falls between the Netherlands and New Zealand. Lower-case "kazakhstan" still
// follows Japan, Atlantis and its odd code QQ follow Antarctica, and Zone 2 comes before Zone 10.
const QStringList alphabetical{ "AQ", "QQ", "AU", "XB", "BD",      "BE", "BR", "CA", "CI",
                                "DK", "EE", "FI", "FR", "DE",      "IE", "IT", "JP", "KZ",
                                "LV", "LT", "MA", "NL", "us-east", "NZ", "NO", "SG", "KR",
                                "ES", "SE", "AE", "GB", "US",      "Z2", "Z10" };

} // namespace

// Test functions share only the default locale and the log path, both set in initTestCase();
// models are built inside the functions, anew for each data row. A test that changes the default
// locale must therefore put it back itself.
class tst_ApiCountryListModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the others. If a check in it fails, the remaining test
    // functions are not run.
    void initTestCase();

    void rolesOfHeadersAndLocations();
    void rolesAfterTheSourceIsGone();
    void layout_data();
    void layout();
    void splitHysteresis_data();
    void splitHysteresis();
    void fallbackLocationsAreNamedInTheWarning();
    void emptyCatalogueListsEverythingUnderOther();
    void bundledCatalogue();

    void useCases_data();
    void useCases();
    void activeUseCase();
    void favoritesLimit();
    void favoritesSetByTheShell();
    void removingFavoritesWhileFavoritesIsActive();
    void sortMode();
    void applyDefaultState_data();
    void applyDefaultState();

    void normalizeSpaced_data();
    void normalizeSpaced();
    void sanitizeSearchFieldText_data();
    void sanitizeSearchFieldText();
    void search_data();
    void search();
    void collationFollowsTheDefaultLocale();

    void collapseAndExpandAreOneBlock_data();
    void collapseAndExpandAreOneBlock();
    void searchOverridesCollapsing();
    void currentLocationOpensCollapsedSections();
    void sectionQueries_data();
    void sectionQueries();
    void rowQueries();
    void applyRowsResetsWhenNotOneBlock();

    void followsTheSourceBySignal();
    void sourceReloadWithTheSameLocationsKeepsTheRows();

private:
    // Read by fallbackLocationsAreNamedInTheWarning(), which looks for the model's warning in the
    // file the logger writes.
    QString m_logPath;
};

void tst_ApiCountryListModel::initTestCase()
{
    // QCollator() reads the default locale; the environment names the same one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The logger is started before its path is asked for, and before any picker is built, so that
    // warnings from the model's construction reach the file.
    QVERIFY(Logger::init(false));
    m_logPath = Logger::userLogsFilePath();
}

// ---- data and roles ----------------------------------------------------------

void tst_ApiCountryListModel::rolesOfHeadersAndLocations()
{
    // JP is the current location here, so the three location rows below differ in their flags: JP
    // is current and issued, DE is issued and a favourite, us-east has no flag set.
    Picker picker(countriesWithEurope(europeanCount), "picker", "JP");
    Model &model = *picker.model;
    // The two dates decide isWorkerExpired. JP's worker was updated on 2 May, after the download
    // of 1 May, so the file is out of date; DE's was downloaded on 2 May, after the update of 1
    // May, and is not. A location absent from this list, such as us-east, is not issued.
    picker.source->updateIssuedConfigsInfo(apimodeltest::arrayOf(R"([
        {"source_type": "country_config", "server_country_code": "JP",
         "worker_last_updated": "2026-05-02T10:00:00Z", "last_downloaded": "2026-05-01T10:00:00Z"},
        {"source_type": "country_config", "server_country_code": "DE",
         "worker_last_updated": "2026-05-01T10:00:00Z", "last_downloaded": "2026-05-02T10:00:00Z"}
    ])"));
    model.setFavorites({ "DE" });

    // The names are listed in the order of the role numbers. The loops below rely on the same
    // order when they add an offset to RowTypeRole, so a role put in the middle shifts the
    // expected values of the rows as well.
    apimodeltest::checkRoleTable(model,
                                 { "rowType", "sectionKey", "sourceIndex", "countryName",
                                   "sourceCountryName", "countryCode", "countryImageCode",
                                   "isCurrent", "isIssued", "isWorkerExpired", "isFavorite" });

    // A header answers the location roles with neutral values, not with invalid variants: -1 for
    // the source index, empty strings for names and codes, false for the flags. A delegate can
    // thus bind to the same roles on both kinds of row.
    const QModelIndex header = model.index(model.rowForSectionHeader("asia"), 0);
    const QVariantList headerValues{ "section", "asia", -1,    "",    "",   "",
                                     "",        false,  false, false, false };
    for (int i = 0; i < headerValues.size(); ++i)
        QCOMPARE(model.data(header, Model::RowTypeRole + i), headerValues.at(i));

    struct Expected
    {
        const char *code;
        QVariantList values;
    };
    // The third value is the position in the source list, not the row: JP is source entry 20 but
    // sits in row 29. For us-east the code stays as the gateway sent it while the image code is
    // US, so the two roles must not be swapped for one another.
    const QList<Expected> expected{
        { "JP", { "country", "asia", 20, "Japan", "Japan", "JP", "JP", true, true, true, false } },
        { "DE",
          { "country", "europe/western-europe", 8, "Germany", "Germany", "DE", "DE", false, true,
            false, true } },
        { "us-east",
          { "country", "americas", 17, "New York", "New York", "us-east", "US", false, false, false,
            false } },
    };
    // The values are compared with QVERIFY2 and not QCOMPARE so that a failure names the location
    // and the role number; 257 is Qt::UserRole + 1.
    for (const Expected &e : expected) {
        const QModelIndex index = model.index(model.rowForCountryCode(e.code), 0);
        for (int i = 0; i < e.values.size(); ++i)
            QVERIFY2(model.data(index, Model::RowTypeRole + i) == e.values.at(i),
                     qPrintable(QStringLiteral("%1 role %2").arg(e.code).arg(257 + i)));
    }
    // Read through the meta-object, by name, as QML would read it.
    QCOMPARE(model.property("favoritesLimit").toInt(), 15);
    // This is the version number of the fixture catalogue, so a new version there has to be
    // entered here too.
    QCOMPARE(model.catalogVersion(), 7);
    QCOMPARE(model.listId(), QStringLiteral("picker"));
}

void tst_ApiCountryListModel::rolesAfterTheSourceIsGone()
{
    // The picker is given only a raw pointer to a source that somebody else owns. This test
    // destroys the source first and checks that the picker still answers from what it holds.
    Picker picker(countriesWithEurope(europeanCount), "picker", "JP");
    picker.source->updateIssuedConfigsInfo(apimodeltest::arrayOf(R"([
        {"source_type": "country_config", "server_country_code": "JP",
         "worker_last_updated": "2026-05-02T10:00:00Z", "last_downloaded": ""}])"));
    Model &model = *picker.model;
    const int row = model.rowForCountryCode("JP");
    // The flag has to be true while the source lives, or the false expected further down would
    // prove nothing. The empty last_downloaded counts as out of date.
    QVERIFY(model.data(model.index(row, 0), Model::IsWorkerExpiredRole).toBool());

    // The rows stay after this. What the model keeps about a location, such as its code, can still
    // be read, whereas the current, issued and expired flags fall back to a valid false.
    picker.source.reset();
    const QModelIndex index = model.index(row, 0);
    QCOMPARE(model.data(index, Model::CountryCodeRole).toString(), QStringLiteral("JP"));
    for (int role : { Model::IsCurrentRole, Model::IsIssuedRole, Model::IsWorkerExpiredRole })
        QCOMPARE(model.data(index, role), QVariant(false));

    // Operations that need the current location do nothing.
    QSignalSpy position(&model, &Model::positionRequested);
    // Asked to go to the current location, the model has none to ask about, so it requests no
    // position at all. The layout must come through unchanged, with the headers still in place.
    model.applyDefaultState(true);
    QCOMPARE(position.count(), 0);
    QCOMPARE(rowsText(model), fullLayout);
}

void tst_ApiCountryListModel::layout_data()
{
    // Each row starts a fresh picker, so no earlier split of Europe can play a part here;
    // splitHysteresis() covers the cases with a history.
    QTest::addColumn<QJsonArray>("countries");
    QTest::addColumn<int>("sortMode");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("grouped, Europe of 16 split")
            << countriesWithEurope(europeanCount) << int(Model::ByRegion) << fullLayout;
    QTest::newRow("alphabetical, no headers")
            << countriesWithEurope(europeanCount) << int(Model::Alphabetical) << alphabetical;

    // A fresh Europe of 14 has no previous split state: one section.
    QStringList europe14{ "§europe", "XB", "BE", "DK", "EE", "FI", "FR", "DE",
                          "IE",      "LV", "LT", "NL", "NO", "SE", "GB" };
    // Everything from the Americas down is the same whether Europe is split or not, so it is cut
    // from fullLayout at the first header after Europe. Only the 14 European locations in front
    // are written out, as one run by name under a single header.
    QStringList rest = fullLayout.mid(fullLayout.indexOf("§americas"));
    QTest::newRow("grouped, fresh Europe of 14 unsplit")
            << countriesWithEurope(14) << int(Model::ByRegion) << (europe14 + rest);

    // Only locations the catalogue does not place: everything under "other".
    QTest::newRow("only unknown locations")
            << countriesOf({ { "QQ", "Atlantis", "" }, { "zz-north", "Zed North", "" } })
            << int(Model::ByRegion) << QStringList{ "§other", "QQ", "zz-north" };
    // With no locations there is not even an "other" header: a section is listed only if it has
    // something in it.
    QTest::newRow("no locations") << QJsonArray() << int(Model::ByRegion) << QStringList();
}

void tst_ApiCountryListModel::layout()
{
    QFETCH(QJsonArray, countries);
    QFETCH(int, sortMode);
    QFETCH(QStringList, rows);

    // The picker starts in ByRegion, so for the grouped rows the call to setSortMode() changes
    // nothing and the layout checked is the one the constructor made. An empty list still counts
    // as grouped, since isGrouped() follows the mode and not the rows.
    Picker picker(countries);
    picker.model->setSortMode(sortMode);
    QCOMPARE(rowsText(*picker.model), rows);
    QCOMPARE(picker.model->hasResults(), !rows.isEmpty());
    QCOMPARE(picker.model->isGrouped(), sortMode == Model::ByRegion);
}

// Between 13 and 15 locations Europe keeps whatever state it was in; it splits at 16 and folds at
// 12. So 14 gives one section on a fresh model but subregions after a 16, and 15 after a 12 stays
// in one section. Without this memory, a service that adds or drops one location would make the
// whole page change shape.
void tst_ApiCountryListModel::splitHysteresis_data()
{
    QTest::addColumn<QList<int>>("europeSizes");
    QTest::addColumn<QString>("denmarkSection");

    const QString nordic = QStringLiteral("europe/northern-europe/nordic");
    QTest::newRow("16 splits") << QList<int>{ 16 } << nordic;
    QTest::newRow("fresh 14 does not") << QList<int>{ 14 } << "europe";
    QTest::newRow("16 then 14 stays split") << QList<int>{ 16, 14 } << nordic;
    QTest::newRow("16, 14 then 13 stays split") << QList<int>{ 16, 14, 13 } << nordic;
    QTest::newRow("16 then 12 unsplits") << QList<int>{ 16, 12 } << "europe";
    QTest::newRow("16, 12 then 15 stays unsplit") << QList<int>{ 16, 12, 15 } << "europe";
    QTest::newRow("16, 12, 15 then 16 splits again") << QList<int>{ 16, 12, 15, 16 } << nordic;
}

void tst_ApiCountryListModel::splitHysteresis()
{
    QFETCH(QList<int>, europeSizes);
    QFETCH(QString, denmarkSection);

    // The first size goes to the constructor and the later ones through updateModel() on the same
    // source. They must reach the same model, because the previous split state lives there; a new
    // Picker for each size would make them all fresh.
    Picker picker(countriesWithEurope(europeSizes.first()));
    for (int size : europeSizes.mid(1))
        picker.source->updateModel(countriesWithEurope(size), QString(), "DE");
    Model &model = *picker.model;
    // Denmark is the first entry of the list and so is present at any size of Europe. Its section
    // key tells the state in one value: "europe" when folded, the Nordic third level when split.
    QCOMPARE(model.sectionKeyAtRow(model.rowForCountryCode("DK")), denmarkSection);
    // Whatever Europe does, a region with rule "never" keeps its subregion
    // folded in, and one with "always" shows it.
    QCOMPARE(model.sectionKeyAtRow(model.rowForCountryCode("CA")), QStringLiteral("americas"));
    QCOMPARE(model.sectionKeyAtRow(model.rowForCountryCode("AU")),
             QStringLiteral("oceania/australia-nz"));
}

void tst_ApiCountryListModel::fallbackLocationsAreNamedInTheWarning()
{
    // The reading position is put at the end of the log before the picker is built. Earlier tests
    // build pickers on the same fixture and write the same warning, so reading from the start
    // could pass on a line that this model did not write.
    QFile log(m_logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    log.seek(log.size());

    Picker picker;
    const QList<Model::Location> &locations = picker.model->locations();
    // Returns a copy, and for an unknown code an empty Location, whose empty section key and
    // region then fail the comparisons below.
    auto locationOf = [&](const QString &code) {
        for (const Model::Location &l : locations) {
            if (l.countryCode == code)
                return l;
        }
        return Model::Location();
    };
    // A subregion its region lacks keeps the region only; so does a
    // third level under a missing subregion.
    QCOMPARE(locationOf("XB").sectionKey, QStringLiteral("europe"));
    QVERIFY(locationOf("XB").subsubregionId.isEmpty());
    // QQ, CI, MA and AQ all end up in "other". The warning below must name them in the order of
    // the source list, not in the order the rows show them, which is AQ, QQ, CI, MA.
    for (const char *code : { "QQ", "CI", "MA", "AQ" })
        QCOMPARE(locationOf(code).regionId, QStringLiteral("other"));

    // Continues from the position taken above on the same open file, so it returns only what was
    // written since. The warning has to be in the file by the time the picker's constructor
    // returns.
    const QByteArray written = log.readAll();
    QVERIFY2(written.contains("not in the catalog, fell back to other : QQ, CI, MA, AQ"),
             written.constData());
}

void tst_ApiCountryListModel::emptyCatalogueListsEverythingUnderOther()
{
    // A default-made catalogue places nothing and has version 0. The page is still usable then:
    // the locations are listed by the service's own names under one header.
    Picker picker(countriesOf(allLocations.mid(0, 3)), "picker", QString(), "DE",
                  countryCatalog::Catalog());
    QCOMPARE(rowsText(*picker.model), (QStringList{ "§other", "DK", "NO", "SE" }));
    QCOMPARE(picker.model->catalogVersion(), 0);
}

void tst_ApiCountryListModel::bundledCatalogue()
{
    // Built by hand because Picker hands in the fixture; leaving out the catalogue argument is
    // what selects the compiled-in one. The declaration order source, model, tester makes them go
    // in the reverse order at the end.
    ApiCountryModel source;
    source.updateModel(countriesOf({ { "DE", "Germany", "" },
                                     { "JP", "Japan", "" },
                                     { "nowhere-1", "Nowhere", "" },
                                     { "BR", "Brazil", "" },
                                     { "AU", "Australia", "" } }),
                       "DE", "DE");
    Model model(&source, "picker");
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The checks on the compiled-in catalogue are loose on purpose-free details such as its
    // version, which only has to be above zero, so that a new catalogue does not break the test.
    QVERIFY(model.catalogVersion() > 0);
    const QStringList rows = rowsText(model);
    // Five locations and five headers. None of the regions shows a subregion header, so Germany
    // sits directly under Europe, which with one location is far from being split.
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.mid(rows.size() - 2), (QStringList{ "§other", "nowhere-1" }));
    // Asks only that the four real countries are placed somewhere. Nothing is said about which
    // region each belongs to, apart from Germany below.
    for (const Model::Location &location : model.locations()) {
        if (location.countryCode != QLatin1String("nowhere-1"))
            QVERIFY2(location.regionId != QLatin1String("other"), qPrintable(location.countryCode));
    }
    QCOMPARE(model.sectionKeyAtRow(model.rowForCountryCode("DE")), QStringLiteral("europe"));
    model.setSearchText("germ");
    QCOMPARE(rowsText(model), (QStringList{ "§europe", "DE" }));
}

// ---- use cases and favourites ---------------------------------------------------------

void tst_ApiCountryListModel::useCases_data()
{
    // Ids come in a fixed order: favourites first if there are any, then "all", then the rest.
    // Favourites and created files are left out when their count is zero. The catalogue's own use
    // cases depend on the list, the user's country and the language: "allowlist" appears for "ru"
    // in any case but not for "RUS", and "gaming" for the Russian interface but not the English
    // one.
    QTest::addColumn<QString>("listId");
    QTest::addColumn<QString>("userCountry");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("favorites");
    QTest::addColumn<QStringList>("issued");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("picker, user in RU: allowlist, English names only")
            << "picker"
            << "ru"
            << "en" << QStringList() << QStringList()
            << QStringList{ "all:34", "allowlist:2", "streaming:4" };
    QTest::newRow("picker, user not in RU, Russian names")
            << "picker"
            << "DE"
            << "ru" << QStringList() << QStringList()
            << QStringList{ "all:34", "gaming:2", "streaming:4" };
    QTest::newRow("picker, no language falls back to English")
            << "picker"
            << "RUS"
            << "" << QStringList() << QStringList() << QStringList{ "all:34", "streaming:4" };
    // ZZ is a stored favourite that the source does not list, so two are counted, not three. JP is
    // issued as well, yet "created" is not offered, because that use case belongs to the
    // configuration files page.
    QTest::newRow("picker, favourites counted among listed locations only")
            << "picker"
            << "DE"
            << "en" << QStringList{ "JP", "ZZ", "DE" } << QStringList{ "JP" }
            << QStringList{ "favorites:2", "all:34", "streaming:4" };
    QTest::newRow("picker never offers created") << "picker"
                                                 << "DE"
                                                 << "fr" << QStringList() << QStringList{ "DE" }
                                                 << QStringList{ "all:34", "streaming:4" };
    QTest::newRow("configuration files, none issued")
            << "nativeConfigs"
            << "RU"
            << "ru" << QStringList() << QStringList() << QStringList{ "all:34" };
    QTest::newRow("configuration files, two issued, no catalogue use cases")
            << "nativeConfigs"
            << "RU"
            << "ru" << QStringList{ "AU" } << QStringList{ "DE", "JP" }
            << QStringList{ "favorites:1", "all:34", "created:2" };
}

void tst_ApiCountryListModel::useCases()
{
    QFETCH(QString, listId);
    QFETCH(QString, userCountry);
    QFETCH(QString, language);
    QFETCH(QStringList, favorites);
    QFETCH(QStringList, issued);
    QFETCH(QStringList, expected);

    // The user's country goes in through the source and the language through setUiLanguage(), so
    // the two conditions on a use case can be set apart from each other.
    Picker picker(countriesWithEurope(europeanCount), listId, QString(), userCountry);
    QJsonArray configs;
    for (const QString &code : issued)
        configs.append(QJsonObject{ { "source_type", "country_config" },
                                    { "server_country_code", code } });
    picker.source->updateIssuedConfigsInfo(configs);
    picker.model->setUiLanguage(language);
    picker.model->setFavorites(favorites);
    QCOMPARE(useCasesText(*picker.model), expected);

    // A language the catalogue has no name for, and an empty one, leave "name" empty while
    // "fallbackName" stays in English, so the page always has a text to show. The entry "all" has
    // no "name" key at all, which is different from an empty name.
    for (const QVariant &entry : picker.model->useCases()) {
        const QVariantMap map = entry.toMap();
        if (map.value("useCaseId") == QLatin1String("streaming")) {
            QCOMPARE(map.value("fallbackName").toString(), QStringLiteral("Streaming"));
            QCOMPARE(map.value("name").toString(),
                     language == QLatin1String("ru")           ? QStringLiteral("Стриминг")
                             : language == QLatin1String("en") ? QStringLiteral("Streaming")
                                                               : QString());
        } else if (map.value("useCaseId") == QLatin1String("all")) {
            QVERIFY(!map.contains("name"));
        }
    }
}

void tst_ApiCountryListModel::activeUseCase()
{
    Picker picker;
    Model &model = *picker.model;
    QSignalSpy active(&model, &Model::activeUseCaseIdChanged);
    QSignalSpy grouping(&model, &Model::groupingChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // A use case that is not on offer is refused, and an empty id means "all", which is already
    // active. None of the three calls may signal or rebuild.
    model.setActiveUseCaseId("gaming"); // not offered in English
    model.setActiveUseCaseId("all");
    model.setActiveUseCaseId("");
    QCOMPARE(active.count(), 0);
    QCOMPARE(resets.count(), 0);

    // One change of use case gives one signal of each kind and one reset, since the rows left over
    // do not differ from the old ones by a single block.
    model.setActiveUseCaseId("streaming");
    QCOMPARE(model.activeUseCaseId(), QStringLiteral("streaming"));
    QCOMPARE(active.count(), 1);
    QCOMPARE(grouping.count(), 1);
    QCOMPARE(resets.count(), 1);
    QVERIFY(model.isGrouped());
    // Four locations remain, GB, us-east, US and JP. Europe still shows its subregion header for
    // GB alone, so the split is decided on the whole list of 16 and not on what the use case
    // leaves of it. Sections without a match are not listed.
    QCOMPARE(rowsText(model),
             (QStringList{ "§europe", "§europe/western-europe", "GB", "§americas", "us-east", "US",
                           "§asia", "JP" }));
    // Header counts are of the use case, not of the whole list.
    QCOMPARE(model.sectionCount("europe"), 1);
    QCOMPARE(model.sectionCount("americas"), 2);

    // The empty id brings back "all" and is reported back under that name, not as an empty string.
    model.setActiveUseCaseId("");
    QCOMPARE(model.activeUseCaseId(), QStringLiteral("all"));
    QCOMPARE(rowsText(model), fullLayout);
}

// The limit of 15 counts only favourites that the source lists. The stored list may be longer:
// here it holds 17 codes, 14 of them listed, and there is still room for one more.
void tst_ApiCountryListModel::favoritesLimit()
{
    Picker picker;
    Model &model = *picker.model;
    // 14 listed favourites and three codes the service no longer offers.
    QStringList stored{ "gone-1", "gone-2", "gone-3" };
    for (int i = 0; i < 14; ++i)
        stored.append(QString::fromUtf8(allLocations.at(i).code));
    model.setFavorites(stored);

    // Attached after setFavorites(), so the counts below come from the toggles alone.
    QSignalSpy exceeded(&model, &Model::favoritesLimitExceeded);
    QSignalSpy changed(&model, &Model::favoritesChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);

    // Marking a favourite repaints one row with one role. The model must not reset for it, or a
    // view would lose its scroll position when the user taps a star.
    QVERIFY(model.toggleFavorite("JP")); // the 15th listed one
    QCOMPARE(exceeded.count(), 0);
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toModelIndex().row(), model.rowForCountryCode("JP"));
    QCOMPARE(data.at(0).at(1).toModelIndex().row(), model.rowForCountryCode("JP"));
    QCOMPARE(data.at(0).at(2).value<QList<int>>(), QList<int>{ Model::IsFavoriteRole });
    QCOMPARE(changed.count(), 1);
    QVERIFY(changed.at(0).at(0).toStringList().contains("JP"));
    QCOMPARE(changed.at(0).at(0).toStringList(), model.favorites());

    // With 15 listed, KR is refused. So is a code the source does not list, although it would not
    // add to the count that the limit looks at. Both refusals are signalled; the empty code is
    // refused without a signal, which is why the count is still two at the end.
    QVERIFY(!model.toggleFavorite("KR")); // a 16th
    QVERIFY(!model.toggleFavorite("another-gone"));
    QCOMPARE(exceeded.count(), 2);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.favorites().contains("KR"));
    QVERIFY(!model.toggleFavorite(""));

    // Removing gone-1 frees no place, as it was not among the 15. Removing DK brings the count to
    // 14, and KR then makes 15 again, the number the first use case must show.
    QVERIFY(model.toggleFavorite("gone-1")); // removing is always allowed
    QVERIFY(model.toggleFavorite("DK"));
    QVERIFY(model.toggleFavorite("KR"));
    QCOMPARE(exceeded.count(), 2);
    QCOMPARE(model.useCases().first().toMap().value("count").toInt(), 15);
}

// setFavorites() replaces the list as a whole. It drops empty and repeated codes, sorts what is
// left, applies no limit and stays silent, so a shell that saves on favoritesChanged is not called
// back for a list it has just handed in.
void tst_ApiCountryListModel::favoritesSetByTheShell()
{
    Picker picker;
    Model &model = *picker.model;
    QSignalSpy changed(&model, &Model::favoritesChanged);
    QStringList many{ "JP", "", "JP", "DE" };
    for (const SourceLocation &l : allLocations.mid(0, 20))
        many.append(QString::fromUtf8(l.code));
    model.setFavorites(many); // no limit from the shell
    QCOMPARE(changed.count(), 0);
    // The first 20 locations hold DE already but not JP, so the 24 codes come down to 21.
    QCOMPARE(model.favorites().size(), 21);
    QCOMPARE(model.favorites().count("JP"), 1);
    QVERIFY(!model.favorites().contains(""));
    QCOMPARE(useCasesText(model).first(), QStringLiteral("favorites:21"));
    QCOMPARE(model.favorites().first(), QStringLiteral("BE")); // sorted
}

// While the favourites are on show, a location whose star is taken off keeps its row, so the user
// can put the star back. Only when the last one goes does the model leave this use case, since it
// is then no longer offered.
void tst_ApiCountryListModel::removingFavoritesWhileFavoritesIsActive()
{
    Picker picker;
    Model &model = *picker.model;
    model.setFavorites({ "JP", "DE" });
    model.setActiveUseCaseId("favorites");
    // Favourites are shown as one run by name even in ByRegion mode, so DE (Germany) is row 0 and
    // JP row 1.
    QVERIFY(!model.isGrouped());
    QCOMPARE(rowsText(model), (QStringList{ "DE", "JP" }));

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QVERIFY(model.toggleFavorite("JP"));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(rowsText(model), (QStringList{ "DE", "JP" })); // stays, star off
    QCOMPARE(model.data(model.index(1, 0), Model::IsFavoriteRole), QVariant(false));
    QCOMPARE(model.activeUseCaseId(), QStringLiteral("favorites"));

    QSignalSpy active(&model, &Model::activeUseCaseIdChanged);
    // This goes from two rows that are no longer favourites to the full list: one change of use
    // case and one reset. The entry "all" then moves to the front of the use cases.
    QVERIFY(model.toggleFavorite("DE")); // the last one
    QCOMPARE(active.count(), 1);
    QCOMPARE(model.activeUseCaseId(), QStringLiteral("all"));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(rowsText(model), fullLayout);
    QCOMPARE(useCasesText(model).first(), QStringLiteral("all:34"));
}

void tst_ApiCountryListModel::sortMode()
{
    Picker picker;
    Model &model = *picker.model;
    QSignalSpy sort(&model, &Model::sortModeChanged);
    QSignalSpy grouping(&model, &Model::groupingChanged);
    // Values outside the enumeration are read as ByRegion. On a fresh model that is no change and
    // gives no signal; further down the same value 7 leads back from the alphabetical list.
    model.setSortMode(7); // anything else is ByRegion, the current mode
    QCOMPARE(sort.count(), 0);
    model.setSortMode(Model::Alphabetical);
    QCOMPARE(model.sortMode(), int(Model::Alphabetical));
    QCOMPARE(sort.count(), 1);
    QCOMPARE(grouping.count(), 1);
    // In the list without headers the empty key stands for the one run that holds all the
    // locations.
    QCOMPARE(model.sectionCount(""), 34);
    model.setSortMode(7);
    QCOMPARE(model.sortMode(), int(Model::ByRegion));
    QCOMPARE(rowsText(model), fullLayout);
}

// When following, the favourites are opened only if the current location is among them; otherwise
// "all" is, where it can be found. When not following, the favourites are opened whenever they are
// offered, and no position is asked for. Position 29 is JP in fullLayout, 1 is JP after DE in the
// favourites, and -1 is a current location that is not listed.
void tst_ApiCountryListModel::applyDefaultState_data()
{
    QTest::addColumn<QStringList>("favorites");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("follow");
    QTest::addColumn<QString>("useCase");
    QTest::addColumn<int>("position"); // -2: not requested

    QTest::newRow("no favourites, follow") << QStringList() << "JP" << true << "all" << 29;
    QTest::newRow("current among the favourites")
            << QStringList{ "JP", "DE" } << "JP" << true << "favorites" << 1;
    QTest::newRow("current not a favourite") << QStringList{ "DE" } << "JP" << true << "all" << 29;
    QTest::newRow("no current location, follow")
            << QStringList{ "DE" } << "" << true << "all" << -2;
    QTest::newRow("not following, favourites offered")
            << QStringList{ "DE" } << "JP" << false << "favorites" << -2;
    QTest::newRow("not following, favourites not offered")
            << QStringList{ "gone" } << "JP" << false << "all" << -2;
    QTest::newRow("current not listed") << QStringList() << "XX" << true << "all" << -1;
}

void tst_ApiCountryListModel::applyDefaultState()
{
    QFETCH(QStringList, favorites);
    QFETCH(QString, current);
    QFETCH(bool, follow);
    QFETCH(QString, useCase);
    QFETCH(int, position);

    Picker picker(countriesWithEurope(europeanCount), "picker", current);
    Model &model = *picker.model;
    model.setFavorites(favorites);
    // Moves the model away from its opening state, so that the use case and the search text have
    // something to be reset from. The sort mode ends on ByRegion because the expected position is
    // a row of the grouped layout: JP is row 29 there but row 16 in the alphabetical list.
    model.setSortMode(Model::Alphabetical);
    model.setActiveUseCaseId("streaming");
    model.setSearchText("a");
    model.setSortMode(Model::ByRegion);

    QSignalSpy positions(&model, &Model::positionRequested);
    QSignalSpy rebuilt(&model, &Model::layoutRebuilt);
    model.applyDefaultState(follow);
    QCOMPARE(model.activeUseCaseId(), useCase);
    QVERIFY(model.searchText().isEmpty());
    // The number of rebuilds is left open, but there has to be one even if the rows turn out the
    // same, because the page waits for layoutRebuilt.
    QVERIFY(rebuilt.count() >= 1);
    if (position == -2) {
        QCOMPARE(positions.count(), 0);
    } else {
        QCOMPARE(positions.count(), 1);
        QCOMPARE(positions.at(0).at(0).toInt(), position);
    }
}

// ---- search ---------------------------------------------------------------------------------

void tst_ApiCountryListModel::normalizeSpaced_data()
{
    // Punctuation disappears without leaving a gap, so "U.S.A." becomes "usa" and "Zone-10"
    // becomes "zone10". A run of white space becomes one space, and none is left at the ends.
    // Letters are lower-cased but keep their accents, so "côte" and "cote" stay different words.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("accents and apostrophe") << "C\u00f4te d'Ivoire"
                                            << "c\u00f4te divoire";
    QTest::newRow("dots join") << "U.S.A."
                               << "usa";
    QTest::newRow("white space of every kind") << "  New\t\tYork\u00a0City\u2003 \n"
                                               << "new york city";
    QTest::newRow("digits kept") << "Zone-10"
                                 << "zone10";
    QTest::newRow("only punctuation") << " !?-- ."
                                      << "";
    QTest::newRow("Cyrillic lower-cased") << "ФИНЛЯНДИЯ"
                                          << "финляндия";
    QTest::newRow("next-line control is white space") << "a\u0085b"
                                                      << "a b";
}

void tst_ApiCountryListModel::normalizeSpaced()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Model::normalizeSpaced(input), expected);
}

void tst_ApiCountryListModel::sanitizeSearchFieldText_data()
{
    // These rules act on the field while the user types. The text must begin with a letter, and "
    // 1Rio--de  Janeiro!!" loses its leading spaces and digit, the second hyphen, the second space
    // and the exclamation marks. One trailing space stays, or it would be impossible to type a
    // second word.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("leading junk, doubled hyphen and spaces") << "  1Rio--de  Janeiro!!"
                                                             << "Rio-de Janeiro";
    QTest::newRow("70 letters keep 64")
            << QString(70, QLatin1Char('x')) << QString(64, QLatin1Char('x'));
    QTest::newRow("leading apostrophe dropped") << "'abc"
                                                << "abc";
    QTest::newRow("digits dropped everywhere") << "Zone 10"
                                               << "Zone ";
    QTest::newRow("trailing space stays") << "Rome "
                                          << "Rome ";
    QTest::newRow("punctuation after a space") << "a -b"
                                               << "a -b";
    // The apostrophe goes because it follows the dot directly. After a space a punctuation mark is
    // allowed, as the row above shows.
    QTest::newRow("no two punctuation in a row") << "St.'s"
                                                 << "St.s";
    QTest::newRow("all five allowed") << "a'b.c&d\u2019e-f"
                                      << "a'b.c&d\u2019e-f";
    QTest::newRow("tab is not kept") << "a\tb"
                                     << "ab";
    // Combining marks are kept after a letter or another mark, so decomposed text survives. The
    // last mark follows a space and has nothing to combine with, so it is dropped and the space
    // stays.
    QTest::newRow("combining mark after a letter") << "e\u0301e\u0301\u0301 \u0301"
                                                   << "e\u0301e\u0301\u0301 ";
    QTest::newRow("non-ASCII letters, case kept") << "Åland Ö"
                                                  << "Åland Ö";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ApiCountryListModel::sanitizeSearchFieldText()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    Picker picker;
    QCOMPARE(picker.model->sanitizeSearchFieldText(input), expected);
}

void tst_ApiCountryListModel::search_data()
{
    // The column "active" is apart from the query because text can be present without being a
    // search: punctuation alone normalises to nothing, and the full layout is shown.
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("sortMode");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QStringList>("rows");

    const int grouped = Model::ByRegion;
    const int flat = Model::Alphabetical;
    // Exact alias or flag code, then prefix, then substring, each in collator
    // order: Bangladesh before Sweden although Denmark sorts first.
    QTest::newRow("de, one run") << "de" << flat << true << QStringList{ "DE", "DK", "BD", "SE" };
    // Sections keep their own order, and the ranking works inside each of them. Denmark and Sweden
    // are therefore ahead of Germany here, although Germany is the exact match. Northern Europe
    // has no match of its own but is listed as the parent of the Nordic section.
    QTest::newRow("de, per section") << "DE" << grouped << true
                                     << QStringList{ "§europe",
                                                     "§europe/northern-europe",
                                                     "§europe/northern-europe/nordic",
                                                     "DK",
                                                     "SE",
                                                     "§europe/western-europe",
                                                     "DE",
                                                     "§asia",
                                                     "BD" };
    QTest::newRow("word prefix of an alias") << "states" << flat << true << QStringList{ "US" };
    QTest::newRow("space-free prefix of an alias")
            << "unitedst" << flat << true << QStringList{ "US" };
    QTest::newRow("prefix of names and aliases")
            << "United" << flat << true << QStringList{ "AE", "GB", "US" };
    QTest::newRow("alias code") << "uk" << flat << true << QStringList{ "GB" };
    // us-east shares the flag code US, so both are exact matches and go by name, New York before
    // USA. Australia follows because "us" is only inside its name.
    QTest::newRow("flag code shared by a city, then a substring")
            << "us" << flat << true << QStringList{ "us-east", "US", "AU" };
    QTest::newRow("city") << "new york" << flat << true << QStringList{ "us-east" };
    QTest::newRow("Russian catalogue name") << "финл" << flat << true << QStringList{ "FI" };
    QTest::newRow("accent-less is another letter") << "cote" << flat << true << QStringList();
    QTest::newRow("word after an apostrophe") << "divoire" << flat << true << QStringList{ "CI" };
    // sanitizeSearchFieldText() would take these digits out of typed text; setSearchText() itself
    // accepts them.
    QTest::newRow("digits are a search") << "10" << flat << true << QStringList{ "Z10" };
    QTest::newRow("numeric order") << "zone" << flat << true << QStringList{ "Z2", "Z10" };
    QTest::newRow("no match") << "xyzzy" << grouped << true << QStringList();
    QTest::newRow("only punctuation is no search") << " .!- " << grouped << false << fullLayout;
    QTest::newRow("empty") << "" << flat << false << alphabetical;
}

void tst_ApiCountryListModel::search()
{
    QFETCH(QString, query);
    QFETCH(int, sortMode);
    QFETCH(bool, active);
    QFETCH(QStringList, rows);

    Picker picker;
    Model &model = *picker.model;
    model.setSortMode(sortMode);
    // Attached after the sort mode is set, as that may rebuild the layout as well.
    QSignalSpy rebuilt(&model, &Model::layoutRebuilt);
    QSignalSpy collapsed(&model, &Model::collapsedRevisionChanged);
    const int revision = model.layoutRevision();
    model.setSearchText(query);
    QCOMPARE(model.isSearchActive(), active);
    QCOMPARE(rowsText(model), rows);
    QCOMPARE(model.hasResults(), !rows.isEmpty());
    // A new text gives one rebuild even if it holds only punctuation and no search starts. Setting
    // an empty text on a model that has none is no change. The collapsed revision moves along with
    // it, because a search changes which sections read as open.
    QCOMPARE(rebuilt.count(), query.isEmpty() ? 0 : 1);
    QCOMPARE(collapsed.count(), query.isEmpty() ? 0 : 1);
    QCOMPARE(model.layoutRevision(), revision + (query.isEmpty() ? 0 : 1));
    // Header counts are the same with or without a search.
    QCOMPARE(model.sectionCount("europe"), sortMode == Model::ByRegion ? 16 : 0);
}

// The names are chosen to sort differently by language: English treats Ä like A and puts Älvsbyn
// first, Swedish puts it after Zeta.
void tst_ApiCountryListModel::collationFollowsTheDefaultLocale()
{
    Picker picker(countriesOf({ { "q1", "Zeta", "" }, { "q2", "\u00c4lvsbyn", "" } }));
    Model &model = *picker.model;
    model.setSortMode(Model::Alphabetical);
    QCOMPARE(rowsText(model), (QStringList{ "q2", "q1" }));

    // Swedish puts Ä after Z; the next rebuild collates anew.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // Changing the default locale does not itself touch the model, so a search is set and cleared
    // to force a rebuild that ends on the whole list.
    model.setSearchText("l");
    model.clearSearch();
    // The English locale is put back before the comparison. QCOMPARE leaves the function when it
    // fails, and later tests would then sort in Swedish. The rows are already in place, so this
    // does not alter what is compared.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(rowsText(model), (QStringList{ "q1", "q2" }));
}

// ---- sections
// --------------------------------------------------------------------------------------

void tst_ApiCountryListModel::collapseAndExpandAreOneBlock_data()
{
    // First and last are the rows below the header that go away, numbered as in fullLayout. The
    // header itself stays one row above first, so for "europe/northern-europe", with its header in
    // row 2, the block is 3 to 12.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // Europe: its own location and every subregion's header and locations.
    QTest::newRow("region with subregions") << "europe" << 1 << 21;
    QTest::newRow("subregion with third levels") << "europe/northern-europe" << 3 << 12;
    QTest::newRow("third level") << "europe/northern-europe/baltic" << 10 << 12;
    QTest::newRow("region whose locations all sit below") << "oceania" << 37 << 39;
    QTest::newRow("the last section") << "other" << 41 << 44;
}

void tst_ApiCountryListModel::collapseAndExpandAreOneBlock()
{
    QFETCH(QString, key);
    QFETCH(int, first);
    QFETCH(int, last);

    Picker picker;
    Model &model = *picker.model;
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy keys(&model, &Model::collapsedSectionsChanged);
    QSignalSpy collapsedRevision(&model, &Model::collapsedRevisionChanged);
    const int revision = model.layoutRevision();

    // Closing a section must be announced as one removal that covers nested headers too. A view
    // can then animate it and keep its other delegates, which a reset or several small removals
    // would not allow.
    model.toggleSection(key);
    QVERIFY(model.isSectionCollapsed(key));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), first);
    QCOMPARE(removed.at(0).at(2).toInt(), last);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model.layoutRevision(), revision + 1);
    QCOMPARE(collapsedRevision.count(), 1);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toStringList(), QStringList{ key });
    QStringList collapsedLayout = fullLayout;
    // Takes the same rows out of the expected text. For the Baltic section this is 12 - 10 + 1 = 3
    // rows.
    collapsedLayout.remove(first, last - first + 1);
    QCOMPARE(rowsText(model), collapsedLayout);
    // The header stays, with the same count.
    QCOMPARE(model.rowForSectionHeader(key), first - 1);

    // Opening again is the exact mirror: one insertion at the same rows, no further removal and no
    // reset, while the revision goes up once more.
    model.toggleSection(key);
    QVERIFY(!model.isSectionCollapsed(key));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), first);
    QCOMPARE(inserted.at(0).at(2).toInt(), last);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.layoutRevision(), revision + 2);
    QCOMPARE(keys.at(1).at(0).toStringList(), QStringList());
    QCOMPARE(rowsText(model), fullLayout);
}

void tst_ApiCountryListModel::searchOverridesCollapsing()
{
    Picker picker;
    Model &model = *picker.model;
    // The flag set here is stored, but while a search runs every listed section reads as open, or
    // matches would stay hidden under a closed header.
    model.toggleSection("europe");
    model.setSearchText("d");
    QVERIFY(!model.isSectionCollapsed("europe"));
    QVERIFY(model.rowForCountryCode("DK") >= 0);

    QSignalSpy rebuilt(&model, &Model::layoutRebuilt);
    const QStringList during = rowsText(model);
    // A tap on a header during a search does nothing at all. The flags read after clearSearch()
    // are unchanged, so the taps were not stored for later either.
    model.toggleSection("europe/western-europe");
    model.toggleSection("europe");
    QCOMPARE(rebuilt.count(), 0);
    QCOMPARE(rowsText(model), during);

    model.clearSearch();
    QVERIFY(model.isSectionCollapsed("europe"));
    QCOMPARE(model.collapsedSections(), QStringList{ "europe" });
    QCOMPARE(model.rowForCountryCode("DK"), -1); // inside a collapsed section

    // A section that is not listed is not stored.
    model.toggleSection("asia/eastern-asia");
    model.toggleSection("");
    QCOMPARE(model.collapsedSections(), QStringList{ "europe" });

    // The stored flags apply after a rebuild, and can be set as a whole.
    model.setCollapsedSections({ "asia", "", "oceania/australia-nz" });
    QCOMPARE(model.collapsedSections(), (QStringList{ "asia", "oceania/australia-nz" }));
    QCOMPARE(model.rowForCountryCode("DK"), 5);
    QCOMPARE(model.rowForCountryCode("JP"), -1);
    QCOMPARE(model.rowForCountryCode("AU"), -1);
}

void tst_ApiCountryListModel::currentLocationOpensCollapsedSections()
{
    Picker picker(countriesWithEurope(europeanCount), "picker", "DK");
    Model &model = *picker.model;
    const QString nordic = QStringLiteral("europe/northern-europe/nordic");
    // Closes both the section that holds Denmark and the region around it, so that two levels have
    // to be opened to reach the row.
    model.toggleSection(nordic);
    model.toggleSection("europe");
    QCOMPARE(model.rowForCountryCode("DK"), -1);

    QSignalSpy positions(&model, &Model::positionRequested);
    QSignalSpy keys(&model, &Model::collapsedSectionsChanged);
    // Both levels are opened for this visit by an override that lies over the stored flags. The
    // flags stay as the user left them and are not reported as changed, so nothing is saved on
    // account of a page merely being opened. The position asked for is the row after the opening,
    // 5.
    model.applyDefaultState(true);
    QCOMPARE(model.rowForCountryCode("DK"), 5);
    QCOMPARE(positions.count(), 1);
    QCOMPARE(positions.at(0).at(0).toInt(), 5);
    QVERIFY(!model.isSectionCollapsed("europe"));
    QVERIFY(!model.isSectionCollapsed(nordic));
    QCOMPARE(model.collapsedSections(), (QStringList{ "europe", nordic }));
    QCOMPARE(keys.count(), 0);

    // Read as open, the override goes and the stored flag closes it.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.toggleSection(nordic);
    QVERIFY(model.isSectionCollapsed(nordic));
    QVERIFY(!model.isSectionCollapsed("europe"));
    // Only the four Nordic locations, rows 5 to 8, go away. The override on Europe is kept, so the
    // region stays open around the closed section.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 5);
    QCOMPARE(removed.at(0).at(2).toInt(), 8);

    // The next page opening starts from the user's flags again.
    model.applyDefaultState(false);
    QVERIFY(model.isSectionCollapsed("europe"));
    QCOMPARE(model.rowForSectionHeader(nordic), -1);
}

void tst_ApiCountryListModel::sectionQueries_data()
{
    // The region, subregion and third level are read from the key alone, split at the slashes, so
    // they are right for a section that is not listed too. Count and header row come from the
    // layout and are 0 and -1 in that case.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("subregion");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("headerRow");

    QTest::newRow("region") << "europe"
                            << "europe"
                            << ""
                            << ""
                            << "" << 16 << 0;
    // Counts take in the levels below: Ireland, four Nordic and three Baltic locations make 8.
    QTest::newRow("subregion") << "europe/northern-europe"
                               << "europe"
                               << "northern-europe"
                               << ""
                               << "europe" << 8 << 2;
    QTest::newRow("third level") << "europe/northern-europe/nordic"
                                 << "europe"
                                 << "northern-europe"
                                 << "nordic"
                                 << "europe/northern-europe" << 4 << 4;
    QTest::newRow("region with folded subregions") << "americas"
                                                   << "americas"
                                                   << ""
                                                   << ""
                                                   << "" << 4 << 22;
    QTest::newRow("not listed") << "asia/eastern-asia"
                                << "asia"
                                << "eastern-asia"
                                << ""
                                << "asia" << 0 << -1;
    QTest::newRow("empty key") << ""
                               << ""
                               << ""
                               << ""
                               << "" << 0 << -1;
}

void tst_ApiCountryListModel::sectionQueries()
{
    QFETCH(QString, key);
    QFETCH(QString, region);
    QFETCH(QString, subregion);
    QFETCH(QString, third);
    QFETCH(QString, parent);
    QFETCH(int, count);
    QFETCH(int, headerRow);

    Picker picker;
    Model &model = *picker.model;
    QCOMPARE(model.sectionRegionId(key), region);
    QCOMPARE(model.sectionSubregionId(key), subregion);
    QCOMPARE(model.sectionSubsubregionId(key), third);
    QCOMPARE(model.parentSectionKey(key), parent);
    QCOMPARE(model.sectionCount(key), count);
    QCOMPARE(model.rowForSectionHeader(key), headerRow);
    // The count is of the use case, not of the search.
    model.setSearchText("zzz");
    QCOMPARE(model.sectionCount(key), count);
}

void tst_ApiCountryListModel::rowQueries()
{
    Picker picker;
    Model &model = *picker.model;
    const int rows = model.rowCount();
    // One before the first row, one past the last and one well beyond. QML can ask with such rows
    // during a change, and the answer is an empty key or false.
    for (int row : { -1, rows, rows + 5 }) {
        QCOMPARE(model.sectionKeyAtRow(row), QString());
        QVERIFY(!model.isSectionHeaderRow(row));
    }
    QVERIFY(model.isSectionHeaderRow(0));
    QVERIFY(!model.isSectionHeaderRow(1));
    QCOMPARE(model.sectionKeyAtRow(1), QStringLiteral("europe"));
    // An empty code must give -1, not the first header, whose country code is empty as well.
    QCOMPARE(model.rowForCountryCode(""), -1);
    QCOMPARE(model.rowForCountryCode("dk"), -1); // exact
    QCOMPARE(model.rowForCountryCode("us-east"), 25);

    model.setSortMode(Model::Alphabetical);
    // The run without headers has a count under the empty key but no header row, so a caller must
    // not take a count above zero as a sign that there is a header.
    QCOMPARE(model.sectionCount(""), 34);
    QCOMPARE(model.rowForSectionHeader(""), -1);
}

void tst_ApiCountryListModel::applyRowsResetsWhenNotOneBlock()
{
    // Small enough to write the rows by hand. The locations are JP, KR and KZ with the indexes 0,
    // 1 and 2, which is how the rows below refer to them; a header has the index -1.
    Picker picker(countriesOf(allLocations.mid(20, 3)));
    Model &model = *picker.model;
    QCOMPARE(rowsText(model), (QStringList{ "§asia", "JP", "KZ", "KR" }));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy rebuilt(&model, &Model::layoutRebuilt);

    // Same length, other rows: a view would keep stale delegates without a reset.
    model.applyRows({ { true, -1, "asia" },
                      { false, 2, "asia" },
                      { false, 1, "asia" },
                      { false, 0, "asia" } });
    QCOMPARE(resets.count(), 1);
    QCOMPARE(rowsText(model), (QStringList{ "§asia", "KZ", "KR", "JP" }));
    // Rows taken out in two places at once.
    model.applyRows({ { false, 2, "asia" }, { false, 0, "asia" } });
    QCOMPARE(resets.count(), 2);
    // The same rows again: nothing to tell.
    model.applyRows({ { false, 2, "asia" }, { false, 0, "asia" } });
    QCOMPARE(resets.count(), 2);
    // layoutRebuilt comes after all three calls, including the one that changed nothing, so it
    // tells that a layout was applied and not that the rows differ.
    QCOMPARE(rebuilt.count(), 3);
}

// ---- following the source -------------------------------------------------------------------

void tst_ApiCountryListModel::followsTheSourceBySignal()
{
    // Starts from a Europe of 12, which is one section, so the update to 16 both adds locations
    // and splits the region.
    Picker picker(countriesWithEurope(12), "picker", "JP");
    Model &model = *picker.model;
    QStringList order;
    connect(&model, &Model::sourceAboutToRefresh, this, [&] { order << "about to refresh"; });
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [&] { order << "reset"; });
    connect(&model, &Model::sourceRefreshed, this, [&] { order << "refreshed"; });
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);

    picker.source->updateModel(countriesWithEurope(europeanCount), "DK", "DE");
    // The order matters to a page that saves its scroll position: it hears sourceAboutToRefresh
    // while the old rows are still there and sourceRefreshed when the new ones are in place.
    QCOMPARE(order, (QStringList{ "about to refresh", "reset", "refreshed" }));
    QCOMPARE(rowsText(model), fullLayout);
    QVERIFY(model.data(model.index(5, 0), Model::IsCurrentRole).toBool());

    // A change of the current location alone: one dataChanged of isCurrent.
    order.clear();
    data.clear();
    // Emitted by hand, without a change in the source, so that only the model's reaction to this
    // signal is seen. It reports the whole range of rows, but for the one role, since both the old
    // and the new current row have to be read again.
    emit picker.source->currentIndexChanged(3);
    QCOMPARE(order, QStringList());
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(data.at(0).at(1).toModelIndex().row(), model.rowCount() - 1);
    QCOMPARE(data.at(0).at(2).value<QList<int>>(), QList<int>{ Model::IsCurrentRole });

    // Emptied source: no rows, no dataChanged over an empty list.
    picker.source->updateModel(QJsonArray(), QString(), "DE");
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.hasResults());
    data.clear();
    // With no rows there is no valid first or last index to report, so the signal must be left
    // out.
    emit picker.source->currentIndexChanged(-1);
    QCOMPARE(data.count(), 0);
}

// An account reload that brings the same locations, in any order, with other
// issued files: a view keeps its delegates, and every row reads anew. Other
// locations are other rows, which a view must make anew.
void tst_ApiCountryListModel::sourceReloadWithTheSameLocationsKeepsTheRows()
{
    Picker picker(countriesWithEurope(europeanCount), "nativeConfigs", "JP");
    Model &model = *picker.model;
    QStringList order;
    connect(&model, &Model::sourceAboutToRefresh, this, [&] { order << "about to refresh"; });
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [&] { order << "reset"; });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                // An empty role list means in Qt that any role may have changed. The text keeps
                // that apart from a notice limited to some roles, so that one list of strings can
                // check kind, range and order.
                order << QStringLiteral("data %1-%2 %3")
                                 .arg(first.row())
                                 .arg(last.row())
                                 .arg(roles.isEmpty() ? "all" : "some");
            });
    connect(&model, &Model::sourceRefreshed, this, [&] { order << "refreshed"; });
    QSignalSpy rebuilt(&model, &Model::layoutRebuilt);
    const int revision = model.layoutRevision();
    // Worked out before the reload, so it also proves that the row count stays the same. For the
    // 45 rows of the full layout it reads "data 0-44 all".
    const QString everyRow = QStringLiteral("data 0-%1 all").arg(model.rowCount() - 1);

    QJsonArray reversed;
    const QJsonArray countries = countriesWithEurope(europeanCount);
    // The reversed order gives every location another source index while the sorted rows stay
    // equal, so a model that compared indexes instead of codes would reset here.
    for (qsizetype i = countries.size() - 1; i >= 0; --i)
        reversed.append(countries.at(i));
    picker.source->updateModel(reversed, "JP", "DE", apimodeltest::arrayOf(R"([
        {"source_type": "country_config", "server_country_code": "SE"}])"));
    // Then the current location's role, which the source tells apart.
    QCOMPARE(order,
             (QStringList{ "about to refresh", everyRow, "refreshed",
                           QStringLiteral("data 0-%1 some").arg(model.rowCount() - 1) }));
    // The reload counts as a rebuild even though no row moved, so users of the revision read again
    // what they have derived from the rows.
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(model.layoutRevision(), revision + 1);
    QCOMPARE(rowsText(model), fullLayout);
    const QModelIndex sweden = model.index(model.rowForCountryCode("SE"), 0);
    QCOMPARE(sweden.data(Model::IsIssuedRole), QVariant(true));
    QCOMPARE(sweden.data(Model::CountryNameRole).toString(), QStringLiteral("Sweden"));
    // Sweden was entry 2 of 34 and is entry 31 after the reversal. The row is the same, but its
    // link to the source must have been renewed.
    QCOMPARE(sweden.data(Model::SourceIndexRole).toInt(), int(countries.size()) - 1 - 2);

    // Sweden gone: other rows.
    order.clear();
    QJsonArray fewer = countries;
    // Entry 2 is Sweden, as in allLocations.
    fewer.removeAt(2);
    picker.source->updateModel(fewer, "JP", "DE", QJsonArray());
    // Only the first three entries are compared; what may follow them, such as a notice about the
    // current location, is left open.
    QCOMPARE(order.mid(0, 3), (QStringList{ "about to refresh", "reset", "refreshed" }));
    QCOMPARE(model.rowForCountryCode("SE"), -1);

    // A rebuild of the model's own on the same rows reads them anew too.
    order.clear();
    // No use case, search or collapsed section is set, so the rows come out the same. Neither
    // source signal may appear, because the source was not refreshed.
    model.applyDefaultState(false);
    QCOMPARE(order, (QStringList{ QStringLiteral("data 0-%1 all").arg(model.rowCount() - 1) }));
}

// Runs the tests under a QCoreApplication, without a display. The include after it is needed
// because the class with Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_ApiCountryListModel)
#include "tst_apicountrylistmodel.moc"
