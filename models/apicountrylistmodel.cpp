/*
 * Turns the country list of a source model into the rows a view shows: section headers and
 * locations, filtered by use case and search, then sorted. Data passes through three stages:
 * reloadLocations copies the source and places the locations in the catalog's region tree,
 * rebuildUseCases works out the filters on offer, and rebuild matches, counts and sorts before
 * buildRows lays out the rows. A stage reads what the one before it left, so the order matters.
 * Rows hold indices into m_locations and go stale when it is reloaded. Collapsing a section skips
 * the matching and goes from buildRows to applyRows.
 */
#include "models/apicountrylistmodel.h"

#include "configs/apiutils.h"
#include "core/logger.h"
#include "models/apicountrymodel.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QStringView>
#include <QVariantMap>

#include <algorithm>

namespace {

Logger &apiCountryListModelLogger()
{
    static Logger instance(QStringLiteral("ApiCountryListModel"));
    return instance;
}

// Ids of the filters that the code itself knows. "all" is offered even for an empty list, which
// makes it the fallback when the active filter disappears; the allowlist comes from the catalog
// but has a visibility rule of its own.
const QString useCaseAll = QStringLiteral("all");
const QString useCaseFavorites = QStringLiteral("favorites");
const QString useCaseCreated = QStringLiteral("created");
const QString useCaseAllowlist = QStringLiteral("allowlist");
const QString fallbackLanguage = QStringLiteral("en");
const QString sectionKeySeparator = QStringLiteral("/");
const QString configFilesListId = QStringLiteral("nativeConfigs");

const QString useCaseIdKey = QStringLiteral("useCaseId");
const QString countKey = QStringLiteral("count");
const QString nameKey = QStringLiteral("name");
const QString fallbackNameKey = QStringLiteral("fallbackName");

constexpr int maxSearchFieldLength = 64;

struct Candidate
{
    int locationIndex;
    int matchLevel;
    int collationRank;
};

// Joins the path down to its first empty level: "a", "b", "" gives "a/b", and "a", "", "c" gives
// "a", since a third level cannot stand without a second. parentSectionKey undoes one level at a
// time, so the ids must not contain the separator themselves.
QString buildSectionKey(const QString &region, const QString &subregion,
                        const QString &subsubregion)
{
    if (subregion.isEmpty())
        return region;
    if (subsubregion.isEmpty())
        return region + sectionKeySeparator + subregion;
    return region + sectionKeySeparator + subregion + sectionKeySeparator + subsubregion;
}

QString withoutSpaces(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

void appendUnique(QStringList &list, const QString &text)
{
    if (!text.isEmpty() && !list.contains(text))
        list.append(text);
}

// Stores a name with and without its inner spaces, so that "newy" finds "new york". The two lists
// drop duplicates separately and may differ in length, so their positions do not correspond.
void appendNormalized(QStringList &nameKeys, QStringList &compactNameKeys, const QString &text)
{
    const QString spaced = ApiCountryListModel::normalizeSpaced(text);
    if (spaced.isEmpty())
        return;
    appendUnique(nameKeys, spaced);
    appendUnique(compactNameKeys, withoutSpaces(spaced));
}

// 1 exact code or alias, 2 prefix of a name or of one of its words, 3 part of
// a name, 0 no match.
int matchLevel(const ApiCountryListModel::Location &location, const QString &spaced,
               const QString &compact)
{
    // An empty search matches everything at one level, so the order falls through to the collation
    // rank. Text that normalizes to nothing, such as "-", lands here too.
    if (compact.isEmpty())
        return 1;
    for (const QString &key : location.codeKeys) {
        if (key == compact)
            return 1;
    }
    for (const QString &key : location.nameKeys) {
        if (key.startsWith(spaced))
            return 2;
        // Word starts looked up in place: no split per keystroke.
        const QStringView view(key);
        for (qsizetype i = 0; i < view.size(); ++i) {
            // Tests the search at each word start: "york" hits "new york" at i = 4, because the
            // character before it is a space.
            if ((i == 0 || view.at(i - 1) == QLatin1Char(' ')) && view.mid(i).startsWith(compact))
                return 2;
        }
    }
    // Catches a search whose spacing differs from the name's: "newyo" and "ne wyork" both compact
    // to a prefix of "newyork".
    for (const QString &key : location.compactNameKeys) {
        if (key.startsWith(compact))
            return 2;
    }
    for (const QString &key : location.nameKeys) {
        if (key.contains(spaced))
            return 3;
    }
    return 0;
}

bool isUnicodeWhiteSpace(QChar c)
{
    return c.unicode() == 0x85 || c.unicode() == 0xa0 || c.isSpace();
}

template <typename List> List sortedByOrder(const List &items)
{
    List sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.order < b.order; });
    return sorted;
}

} // namespace

ApiCountryListModel::ApiCountryListModel(ApiCountryModel *source, const QString &listId,
                                         QObject *parent)
    : ApiCountryListModel(source, listId, countryCatalog::Catalog::bundled(), parent)
{
}

// The list id decides the kind once, at construction: "nativeConfigs" gives kind 1, which offers
// the "created" filter, and any other id gives kind 0, which offers the catalog's use cases.
ApiCountryListModel::ApiCountryListModel(ApiCountryModel *source, const QString &listId,
                                         countryCatalog::Catalog catalog, QObject *parent)
    : QAbstractListModel(parent), m_source(source), m_listId(listId), m_catalog(std::move(catalog)),
      m_listKind(listId == configFilesListId ? 1 : 0), m_activeUseCaseId(useCaseAll)
{
    init();
}

void ApiCountryListModel::init()
{
    if (m_catalog.isEmpty())
        apiCountryListModelLogger().error()
                << "the country catalog is empty, every location will land in the fallback section";
    apiCountryListModelLogger().debug()
            << "list:" << m_listId << "catalog regions:" << int(m_catalog.regions().size())
            << "splitThreshold:" << m_catalog.splitThreshold();

    if (m_source) {
        // The identities are taken before reloadLocations because the old rows point into
        // m_locations by index; afterwards the same indices may name other countries. The two
        // signals bracket the whole refresh, so a listener can note its position before the rows
        // change and restore it after them.
        connect(m_source, &QAbstractItemModel::modelReset, this, [this] {
            emit sourceAboutToRefresh();
            const QStringList rowsBefore = rowIdentities(m_rows);
            reloadLocations();
            rebuildUseCases();
            rebuild(rowsBefore);
            emit sourceRefreshed();
        });
        // The current location is a role of the rows, not a part of the layout.
        connect(m_source, &ApiCountryModel::currentIndexChanged, this,
                &ApiCountryListModel::emitCurrentChanged);
    }

    reloadLocations();
    rebuildUseCases();
    rebuild();
}

int ApiCountryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ApiCountryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= m_rows.size() || role < RowTypeRole || role > IsFavoriteRole)
        return {};

    const Row &row = m_rows.at(index.row());
    if (role == RowTypeRole)
        return row.isSection ? QStringLiteral("section") : QStringLiteral("country");
    if (role == SectionKeyRole)
        return row.sectionKey;

    const bool isLocation =
            !row.isSection && row.locationIndex >= 0 && row.locationIndex < m_locations.size();
    // Section rows, and rows whose index does not fit the list, still answer with the type their
    // role has. This leans on the order of the enum: the roles from IsCurrentRole on are the
    // boolean ones, so a new text role has to go before it.
    if (!isLocation) {
        if (role == SourceIndexRole)
            return -1;
        if (role >= IsCurrentRole)
            return false;
        return QString();
    }

    const Location &location = m_locations.at(row.locationIndex);
    switch (role) {
    case SourceIndexRole:
        return location.sourceIndex;
    case CountryNameRole:
        return location.countryName;
    case SourceCountryNameRole:
        return location.sourceCountryName;
    case CountryCodeRole:
        return location.countryCode;
    case CountryImageCodeRole:
        return location.countryImageCode;
    // Asked from the source at each read rather than stored in the location, so a change of
    // country needs no reload. An empty current code marks no row, not even one whose own code is
    // empty.
    case IsCurrentRole: {
        const QString current = sourceCurrentCountryCode();
        return !current.isEmpty() && current == location.countryCode;
    }
    case IsIssuedRole:
        return isIssued(location);
    case IsWorkerExpiredRole:
        if (!m_source || location.sourceIndex < 0)
            return false;
        return m_source
                ->data(m_source->index(location.sourceIndex, 0),
                       ApiCountryModel::IsWorkerExpiredRole)
                .toBool();
    case IsFavoriteRole:
        return m_favoriteCodes.contains(location.countryCode);
    default:
        return {};
    }
}

QHash<int, QByteArray> ApiCountryListModel::roleNames() const
{
    return {
        { RowTypeRole, "rowType" },
        { SectionKeyRole, "sectionKey" },
        { SourceIndexRole, "sourceIndex" },
        { CountryNameRole, "countryName" },
        { SourceCountryNameRole, "sourceCountryName" },
        { CountryCodeRole, "countryCode" },
        { CountryImageCodeRole, "countryImageCode" },
        { IsCurrentRole, "isCurrent" },
        { IsIssuedRole, "isIssued" },
        { IsWorkerExpiredRole, "isWorkerExpired" },
        { IsFavoriteRole, "isFavorite" },
    };
}

// ---- loading ---------------------------------------------------------------

void ApiCountryListModel::reloadLocations()
{
    // From here until the next rebuild the indices in m_rows refer to the previous list, so a
    // caller must rebuild afterwards. The steps below depend on their order: full catalog paths
    // first, then counts per section, then split states, then the shortened section keys.
    m_locations.clear();
    if (!m_source)
        return;

    const QList<ApiCountryModel::CountryInfo> &countries = m_source->countries();
    m_locations.reserve(countries.size());
    for (qsizetype i = 0; i < countries.size(); ++i) {
        const ApiCountryModel::CountryInfo &country = countries.at(i);
        Location location;
        location.sourceIndex = int(i);
        location.countryName = country.countryName;
        location.sourceCountryName = country.countryName;
        location.countryCode = country.countryCode;
        location.countryImageCode =
                apiUtils::getCountryFlagCode(country.countryCodeL10n, country.countryCode);

        // The pointer refers into m_catalog and is null for a country the catalog does not know;
        // such a location goes to the fallback region and is searchable by its own name and flag
        // code alone.
        const countryCatalog::Entry *entry =
                m_catalog.find(location.countryCode, location.countryImageCode);
        if (entry) {
            location.regionId = entry->region;
            location.subregionId = entry->subregion;
            location.subsubregionId = entry->subsubregion;
        } else {
            location.regionId = countryCatalog::otherRegionId;
        }

        // Keep the deepest level of the path that the region tree has.
        const countryCatalog::Region *region = nullptr;
        for (const countryCatalog::Region &candidate : m_catalog.regions()) {
            if (candidate.id == location.regionId) {
                region = &candidate;
                break;
            }
        }
        // A path the tree cannot follow is cut at the first unknown id: region "a" with an unknown
        // subregion leaves the location directly under "a", and an unknown region moves it to the
        // fallback section.
        if (!region) {
            location.regionId = countryCatalog::otherRegionId;
            location.subregionId.clear();
            location.subsubregionId.clear();
        } else if (location.subregionId.isEmpty()) {
            location.subsubregionId.clear();
        } else {
            const countryCatalog::Subregion *subregion = nullptr;
            for (const countryCatalog::Subregion &candidate : region->subregions) {
                if (candidate.id == location.subregionId) {
                    subregion = &candidate;
                    break;
                }
            }
            if (!subregion) {
                location.subregionId.clear();
                location.subsubregionId.clear();
            } else if (!location.subsubregionId.isEmpty()) {
                const bool known = std::any_of(subregion->subsubregions.cbegin(),
                                               subregion->subsubregions.cend(),
                                               [&](const countryCatalog::Subsubregion &third) {
                                                   return third.id == location.subsubregionId;
                                               });
                if (!known)
                    location.subsubregionId.clear();
            }
        }

        appendNormalized(location.nameKeys, location.compactNameKeys, location.countryName);
        appendNormalized(location.nameKeys, location.compactNameKeys, location.sourceCountryName);
        if (entry) {
            appendNormalized(location.nameKeys, location.compactNameKeys, entry->nameEn);
            appendNormalized(location.nameKeys, location.compactNameKeys, entry->nameRu);
            appendNormalized(location.nameKeys, location.compactNameKeys, entry->city);
            for (const QString &alias : entry->aliases) {
                appendNormalized(location.nameKeys, location.compactNameKeys, alias);
                // An alias is both a name, found by prefix or part, and a code, found by its exact
                // text; the exact hit gives level 1 and sorts the location ahead of prefix hits.
                appendUnique(location.codeKeys, withoutSpaces(normalizeSpaced(alias)));
            }
        }
        appendUnique(location.codeKeys, withoutSpaces(normalizeSpaced(location.countryImageCode)));

        m_locations.append(location);
    }

    // Split states from all locations, whatever the use case or search; the
    // previous state is the hysteresis between the two thresholds.
    QHash<QString, int> counts;
    // Counted with the full catalog path, before any shortening, so a location under "a/b" adds
    // one to "a" and one to "a/b" whether or not "a" is split at present.
    for (const Location &location : std::as_const(m_locations)) {
        ++counts[location.regionId];
        if (!location.subregionId.isEmpty())
            ++counts[location.regionId + sectionKeySeparator + location.subregionId];
    }
    QHash<QString, bool> splitStates;
    for (const countryCatalog::Region &region : m_catalog.regions()) {
        splitStates.insert(region.id,
                           m_catalog.isSplit(region.id, counts.value(region.id),
                                             m_splitStates.value(region.id)));
        for (const countryCatalog::Subregion &subregion : region.subregions) {
            const QString key = region.id + sectionKeySeparator + subregion.id;
            splitStates.insert(key,
                               m_catalog.isSplit(region.id, subregion.id, counts.value(key),
                                                 m_splitStates.value(key)));
        }
    }
    m_splitStates = splitStates;

    QStringList fellBack;
    for (Location &location : m_locations) {
        // Clearing the second level also clears the third through the isEmpty test. For a/b/c with
        // "a" split but "a/b" not, the key becomes "a/b" and the path { "a/b", "a" }; with "a" not
        // split, the key is just "a".
        if (!m_splitStates.value(location.regionId))
            location.subregionId.clear();
        if (location.subregionId.isEmpty() ||
            !m_splitStates.value(location.regionId + sectionKeySeparator + location.subregionId))
            location.subsubregionId.clear();
        location.sectionKey =
                buildSectionKey(location.regionId, location.subregionId, location.subsubregionId);
        location.sectionPath.clear();
        for (QString key = location.sectionKey; !key.isEmpty(); key = parentSectionKey(key))
            location.sectionPath.append(key);
        if (location.regionId == countryCatalog::otherRegionId)
            fellBack.append(location.countryCode);
    }
    if (!fellBack.isEmpty())
        apiCountryListModelLogger().warning()
                << "not in the catalog, fell back to" << countryCatalog::otherRegionId << ":"
                << fellBack.join(QStringLiteral(", "));

    updateCollationRanks();
}

// Gives each location a number for its place in the alphabet, without reordering m_locations,
// because rows refer to positions in it. Names the collator finds equal share a rank: "B", "A",
// "a" get 1, 0, 0, and the order of the last two is then left to locationIndex.
void ApiCountryListModel::updateCollationRanks()
{
    // The collator of the default locale, made once per reload: a keystroke
    // then compares integers instead of collating names again.
    const QLocale locale;
    m_rankLocale = locale.bcp47Name();
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);

    QList<QCollatorSortKey> keys;
    keys.reserve(m_locations.size());
    for (const Location &location : std::as_const(m_locations))
        keys.append(collator.sortKey(location.countryName));

    QList<int> order(m_locations.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys.at(a).compare(keys.at(b)) < 0; });

    int rank = 0;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (i > 0 && keys.at(order.at(i - 1)).compare(keys.at(order.at(i))) != 0)
            ++rank;
        m_locations[order.at(i)].collationRank = rank;
    }
}

// ---- use cases ----------------------------------------------------------------

bool ApiCountryListModel::rebuildUseCases()
{
    // Returns true when the active filter was no longer on offer and has been switched to "all";
    // the rows are then out of date and have to be rebuilt. Counts ignore the search, and a filter
    // that would show nothing is left out, apart from "all".
    QVariantList entries;
    if (!m_locations.isEmpty()) {
        const int favorites = countListedFavorites();
        if (favorites > 0)
            entries.append(
                    QVariantMap{ { useCaseIdKey, useCaseFavorites }, { countKey, favorites } });
    }
    entries.append(
            QVariantMap{ { useCaseIdKey, useCaseAll }, { countKey, int(m_locations.size()) } });

    if (m_listKind == 1) {
        const int issued = int(std::count_if(m_locations.cbegin(), m_locations.cend(),
                                             [this](const Location &l) { return isIssued(l); }));
        if (issued > 0)
            entries.append(QVariantMap{ { useCaseIdKey, useCaseCreated }, { countKey, issued } });
    } else {
        for (const countryCatalog::UseCase &useCase : sortedByOrder(m_catalog.useCases())) {
            if (!isUseCaseVisible(useCase))
                continue;
            QSet<QString> ids;
            // Both sides are lowered, so the comparison does not depend on how the catalog or the
            // source writes a code. rebuild prepares the same kind of set, and the two must agree
            // or the count would not fit the rows.
            for (const QString &id : useCase.locationIds)
                ids.insert(id.toLower());
            const int count = int(
                    std::count_if(m_locations.cbegin(), m_locations.cend(), [&](const Location &l) {
                        return ids.contains(l.countryCode.toLower());
                    }));
            if (count == 0)
                continue;
            entries.append(QVariantMap{
                    { useCaseIdKey, useCase.id },
                    { countKey, count },
                    { nameKey, useCase.nameLocalized.value(m_uiLanguage) },
                    { fallbackNameKey, useCase.nameLocalized.value(fallbackLanguage) },
            });
        }
    }

    if (entries != m_useCases) {
        m_useCases = entries;
        emit useCasesChanged();
    }

    const bool offered =
            std::any_of(m_useCases.cbegin(), m_useCases.cend(), [this](const QVariant &e) {
                return e.toMap().value(useCaseIdKey).toString() == m_activeUseCaseId;
            });
    if (offered)
        return false;
    m_activeUseCaseId = useCaseAll;
    emit activeUseCaseIdChanged();
    emit groupingChanged();
    return true;
}

// A catalog use case needs a name in the interface language or in English, otherwise there would
// be no text to label it with. The allowlist skips the name test and depends on the user's country
// alone, so without a source it stays hidden.
bool ApiCountryListModel::isUseCaseVisible(const countryCatalog::UseCase &useCase) const
{
    if (useCase.id == useCaseAllowlist)
        return m_source && m_source->getUserCountryCode() == QLatin1String("RU");
    return !useCase.nameLocalized.value(m_uiLanguage).isEmpty() ||
            !useCase.nameLocalized.value(fallbackLanguage).isEmpty();
}

const countryCatalog::UseCase *ApiCountryListModel::findUseCase(const QString &id) const
{
    for (const countryCatalog::UseCase &useCase : m_catalog.useCases()) {
        if (useCase.id == id)
            return &useCase;
    }
    return nullptr;
}

bool ApiCountryListModel::isIssued(const Location &location) const
{
    if (!m_source || location.sourceIndex < 0)
        return false;
    return m_source->data(m_source->index(location.sourceIndex, 0), ApiCountryModel::IsIssuedRole)
            .toBool();
}

// The built-in ids are answered first, so useCaseCodes matters just for catalog use cases; it must
// hold lower-case codes.
bool ApiCountryListModel::passesActiveUseCase(const Location &location,
                                              const QSet<QString> &useCaseCodes) const
{
    if (m_activeUseCaseId == useCaseAll)
        return true;
    if (m_activeUseCaseId == useCaseFavorites)
        return m_filterFavorites.contains(location.countryCode);
    if (m_activeUseCaseId == useCaseCreated)
        return isIssued(location);
    return useCaseCodes.contains(location.countryCode.toLower());
}

int ApiCountryListModel::countListedFavorites() const
{
    return int(std::count_if(m_locations.cbegin(), m_locations.cend(), [this](const Location &l) {
        return m_favoriteCodes.contains(l.countryCode);
    }));
}

// An empty id stands for "all", and an id not on offer is ignored. The change signals go out while
// the old rows are still in place; layoutRebuilt marks the moment the new ones can be read.
void ApiCountryListModel::setActiveUseCaseId(const QString &id)
{
    const QString wanted = id.isEmpty() ? useCaseAll : id;
    if (wanted == m_activeUseCaseId)
        return;
    const bool offered =
            std::any_of(m_useCases.cbegin(), m_useCases.cend(), [&](const QVariant &e) {
                return e.toMap().value(useCaseIdKey).toString() == wanted;
            });
    if (!offered)
        return;
    m_activeUseCaseId = wanted;
    emit activeUseCaseIdChanged();
    emit groupingChanged();
    // The result can be ignored, since the rows are rebuilt next in either case. This call may
    // itself fall back to "all", for example when "created" was wanted but no location is issued
    // any more.
    rebuildUseCases();
    rebuild();
}

// ---- favourites, sort mode, language, defaults -------------------------------

bool ApiCountryListModel::toggleFavorite(const QString &code)
{
    // Returns true when the set changed. Removing a code has no condition, while adding one is
    // refused with a signal once the listed favourites reach the limit.
    if (code.isEmpty())
        return false;
    if (m_favoriteCodes.contains(code)) {
        m_favoriteCodes.remove(code);
    } else {
        // Stored codes of locations no longer offered do not use up the limit.
        if (countListedFavorites() >= maxFavorites) {
            emit favoritesLimitExceeded();
            return false;
        }
        m_favoriteCodes.insert(code);
    }

    // Just the mark is refreshed; the rows keep their place. A favourite removed while the
    // favorites filter is active therefore stays listed until the next rebuild, unless it was the
    // last one listed: then the filter disappears, rebuildUseCases returns true and the list goes
    // back to "all".
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        if (row.isSection || row.locationIndex < 0 || row.locationIndex >= m_locations.size() ||
            m_locations.at(row.locationIndex).countryCode != code)
            continue;
        const QModelIndex changed = index(int(i), 0);
        emit dataChanged(changed, changed, { IsFavoriteRole });
    }
    emit favoritesChanged(favorites());
    if (rebuildUseCases())
        rebuild();
    return true;
}

// Replaces the whole set. Unlike toggleFavorite it checks no limit and emits no favoritesChanged;
// empty codes and duplicates vanish.
void ApiCountryListModel::setFavorites(const QStringList &codes)
{
    m_favoriteCodes.clear();
    for (const QString &code : codes) {
        if (!code.isEmpty())
            m_favoriteCodes.insert(code);
    }
    rebuildUseCases();
    rebuild();
}

QString ApiCountryListModel::uiLanguage() const
{
    return m_uiLanguage;
}

QStringList ApiCountryListModel::favorites() const
{
    QStringList codes(m_favoriteCodes.cbegin(), m_favoriteCodes.cend());
    std::sort(codes.begin(), codes.end());
    return codes;
}

void ApiCountryListModel::setSortMode(int mode)
{
    const int wanted = mode == Alphabetical ? Alphabetical : ByRegion;
    if (wanted == m_sortMode)
        return;
    m_sortMode = wanted;
    apiCountryListModelLogger().debug()
            << "sortMode ->" << (wanted == Alphabetical ? "alphabetical" : "byRegion");
    emit sortModeChanged();
    emit groupingChanged();
    rebuild();
}

void ApiCountryListModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    // Collapse state reads differently while a search is active.
    notifyCollapsedChanged();
    rebuild();
}

void ApiCountryListModel::clearSearch()
{
    setSearchText(QString());
}

void ApiCountryListModel::setUiLanguage(const QString &languageCode)
{
    if (languageCode == m_uiLanguage)
        return;
    m_uiLanguage = languageCode;
    if (rebuildUseCases())
        rebuild();
}

// Clears the search and the temporary expansions, then picks a filter. When following the current
// location, favorites is chosen just when that location is one of them, since otherwise the row to
// scroll to would be filtered out.
void ApiCountryListModel::applyDefaultState(bool followCurrentLocation)
{
    clearSearch();
    if (!m_expandedOverrides.isEmpty()) {
        m_expandedOverrides.clear();
        notifyCollapsedChanged();
    }
    const QString current =
            followCurrentLocation && m_source ? m_source->getCurrentCountryCode() : QString();

    const bool favoritesOffered =
            std::any_of(m_useCases.cbegin(), m_useCases.cend(), [](const QVariant &e) {
                return e.toMap().value(useCaseIdKey).toString() == useCaseFavorites;
            });
    QString target = useCaseAll;
    if (favoritesOffered &&
        (!followCurrentLocation || (!current.isEmpty() && m_favoriteCodes.contains(current))))
        target = useCaseFavorites;

    // Both branches end in a rebuild, which the cleared expansions need even when the filter stays
    // the same.
    if (target != m_activeUseCaseId)
        setActiveUseCaseId(target);
    else
        rebuild();

    if (followCurrentLocation && !current.isEmpty()) {
        // The sections must be open before the row is looked up, because locations in a collapsed
        // section have no row. The signal carries -1 when the location is not in the list.
        expandCurrentSection();
        emit positionRequested(rowForCountryCode(current));
    }
}

// ---- search ----------------------------------------------------------------------

QString ApiCountryListModel::normalizeSpaced(const QString &text)
{
    // The common form for names and searches; both must go through it or they would not match.
    // ASCII punctuation is dropped without leaving a gap, runs of white space become one space,
    // and the ends are bare: " St. John's " gives "st johns" and "Guinea-Bissau" gives
    // "guineabissau".
    QString out;
    out.reserve(text.size());
    auto appendSpace = [&out] {
        if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
            out.append(QLatin1Char(' '));
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
                out.append(c);
            else if (u >= u'A' && u <= u'Z')
                out.append(QChar(char16_t(u + (u'a' - u'A'))));
            else if (u == u' ' || (u >= 0x09 && u <= 0x0d))
                appendSpace();
            continue;
        }
        if (c.isLetterOrNumber())
            out.append(c.toLower());
        else if (isUnicodeWhiteSpace(c))
            appendSpace();
    }
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

// Filters typed text without normalizing it: case and a trailing space survive, digits do not. The
// text must start with a letter, and a mark or punctuation needs a fitting character before it. "
// 1St..  Johns" gives "St. Johns": the lead is skipped, the second full stop follows punctuation,
// and the second space follows a space.
QString ApiCountryListModel::sanitizeSearchFieldText(const QString &input) const
{
    static const QString allowedPunctuation = QStringLiteral("'.&\u2019-");
    auto isLetter = [](QChar c) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        return c.isLetter();
    };
    auto isMark = [](QChar c) { return c.isMark(); };

    QString out;
    for (const QChar c : input) {
        if (out.size() >= maxSearchFieldLength)
            break;
        if (isLetter(c)) {
            out.append(c);
            continue;
        }
        if (out.isEmpty())
            continue;
        const QChar last = out.back();
        if (isMark(c)) {
            if (isLetter(last) || isMark(last))
                out.append(c);
        } else if (c == QLatin1Char(' ')) {
            if (last != QLatin1Char(' '))
                out.append(c);
        } else if (allowedPunctuation.contains(c)) {
            if (isLetter(last) || isMark(last) || last == QLatin1Char(' '))
                out.append(c);
        }
    }
    return out;
}

// Uses the same normalization as rebuild, so text of punctuation alone counts as no search in both
// places and sections stay collapsible.
bool ApiCountryListModel::isSearchActive() const
{
    return !withoutSpaces(normalizeSpaced(m_searchText)).isEmpty();
}

// ---- rebuild --------------------------------------------------------------------------

QStringList ApiCountryListModel::sectionOrder() const
{
    // An ungrouped list is a single section with an empty key, which lets rebuild treat both
    // layouts alike.
    if (!isGrouped())
        return { QString() };
    // Parents come before their descendants, as in "a", "a/b", "a/b/c", "a/d". buildRows depends
    // on it to place headers, and applyRows to see a collapse as one continuous run of rows.
    QStringList order;
    for (const countryCatalog::Region &region : sortedByOrder(m_catalog.regions())) {
        if (region.id == countryCatalog::otherRegionId || order.contains(region.id))
            continue;
        order.append(region.id);
        for (const countryCatalog::Subregion &subregion : sortedByOrder(region.subregions)) {
            order.append(buildSectionKey(region.id, subregion.id, QString()));
            for (const countryCatalog::Subsubregion &third : sortedByOrder(subregion.subsubregions))
                order.append(buildSectionKey(region.id, subregion.id, third.id));
        }
    }
    // The fallback section is always last.
    order.append(countryCatalog::otherRegionId);
    return order;
}

void ApiCountryListModel::rebuild()
{
    rebuild(rowIdentities(m_rows));
}

// A section row is its key, a location row its code: the same identities
// after a reload are the same rows, whatever their indices.
QStringList ApiCountryListModel::rowIdentities(const QList<Row> &rows) const
{
    QStringList identities;
    identities.reserve(rows.size());
    for (const Row &row : rows) {
        // The leading slash keeps a section and a location apart when a region id equals a country
        // code.
        if (row.isSection)
            identities.append(QLatin1Char('/') + row.sectionKey);
        else if (row.locationIndex >= 0 && row.locationIndex < m_locations.size())
            identities.append(m_locations.at(row.locationIndex).countryCode);
        else
            identities.append(QString());
    }
    return identities;
}

void ApiCountryListModel::rebuild(const QStringList &rowsBefore)
{
    m_filterFavorites = m_favoriteCodes;
    m_matchedCounts.clear();
    m_sectionCounts.clear();
    m_sectionLocations.clear();

    // The default locale can change without a source reset; the stored ranks would then still
    // follow the old alphabet.
    if (QLocale().bcp47Name() != m_rankLocale)
        updateCollationRanks();

    const QString spaced = normalizeSpaced(m_searchText);
    const QString compact = withoutSpaces(spaced);
    const bool grouped = isGrouped();

    QSet<QString> useCaseCodes;
    if (const countryCatalog::UseCase *useCase = findUseCase(m_activeUseCaseId)) {
        for (const QString &id : useCase->locationIds)
            useCaseCodes.insert(id.toLower());
    }

    QHash<QString, QList<Candidate>> candidates;
    qsizetype candidateTotal = 0;
    const QStringList ungroupedPath{ QString() };
    for (qsizetype i = 0; i < m_locations.size(); ++i) {
        const Location &location = m_locations.at(i);
        if (!passesActiveUseCase(location, useCaseCodes))
            continue;
        // The path holds the key and its ancestors.
        const QStringList &path = grouped ? location.sectionPath : ungroupedPath;
        // Counted before the search is applied, so m_sectionCounts tells how many locations the
        // use case has in a section, while m_matchedCounts tells how many were found.
        for (const QString &key : path)
            ++m_sectionCounts[key];
        const int level = matchLevel(location, spaced, compact);
        if (level == 0)
            continue;
        candidates[path.isEmpty() ? QString() : path.first()].append(
                { int(i), level, location.collationRank });
        ++candidateTotal;
    }

    const QStringList order = sectionOrder();
    for (const QString &key : order) {
        auto it = candidates.find(key);
        if (it == candidates.end())
            continue;
        QList<Candidate> &list = it.value();
        std::sort(list.begin(), list.end(), [](const Candidate &a, const Candidate &b) {
            if (a.matchLevel != b.matchLevel)
                return a.matchLevel < b.matchLevel;
            if (a.collationRank != b.collationRank)
                return a.collationRank < b.collationRank;
            return a.locationIndex < b.locationIndex;
        });
        // Adds the matches to the section and each of its ancestors: 3 found under "a/b" add 3 to
        // "a/b" and 3 to "a". The empty key of an ungrouped list is counted once and ends the
        // loop.
        for (QString ancestor = key;; ancestor = parentSectionKey(ancestor)) {
            m_matchedCounts[ancestor] += int(list.size());
            if (ancestor.isEmpty() || parentSectionKey(ancestor).isEmpty())
                break;
        }
        QList<int> indices;
        indices.reserve(list.size());
        for (const Candidate &candidate : std::as_const(list))
            indices.append(candidate.locationIndex);
        m_sectionLocations.insert(key, indices);
    }

    m_visibleSectionKeys.clear();
    qsizetype placed = 0;
    for (const QString &key : order) {
        const int matched = m_matchedCounts.value(key);
        if (matched <= 0)
            continue;
        m_visibleSectionKeys.append(key);
        // Top-level totals already include their descendants, so adding deeper ones would count
        // them twice. A mismatch below means that a location was filed under a key sectionOrder
        // does not list, and it is then missing from the rows.
        if (parentSectionKey(key).isEmpty())
            placed += matched;
    }
    if (placed != candidateTotal)
        apiCountryListModelLogger().error()
                << "list:" << m_listId << int(candidateTotal) << "locations matched but"
                << int(placed) << "were placed into sections";

    QList<Row> rows = buildRows();
    // rowsBefore was taken from the old locations, while the new identities come from the present
    // ones. The rows are replaced in both branches, because equal identities can hide changed
    // indices. An empty list takes the reset, since it has no index for dataChanged.
    if (!rows.isEmpty() && rowIdentities(rows) == rowsBefore) {
        // Only what the rows show can differ: a reset would make every
        // delegate anew for nothing.
        m_rows = std::move(rows);
        ++m_layoutRevision;
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0));
    } else {
        beginResetModel();
        m_rows = std::move(rows);
        ++m_layoutRevision;
        endResetModel();
    }
    emit layoutRebuilt();
}

// Needs m_visibleSectionKeys and m_sectionLocations from the last rebuild and applies the collapse
// states afresh, so folding a section needs no new search. A collapsed section keeps its header;
// below a collapsed ancestor even the headers go.
QList<ApiCountryListModel::Row> ApiCountryListModel::buildRows() const
{
    QList<Row> rows;
    const bool grouped = isGrouped();
    for (const QString &key : m_visibleSectionKeys) {
        if (grouped) {
            if (isHiddenByParent(key))
                continue;
            rows.append({ true, -1, key });
            if (isSectionCollapsed(key))
                continue;
        }
        for (const int index : m_sectionLocations.value(key))
            rows.append({ false, index, key });
    }
    return rows;
}

// An active search opens everything, then a temporary override opens its section, and after those
// the stored state decides, which defaults to open.
bool ApiCountryListModel::isSectionCollapsed(const QString &key) const
{
    if (isSearchActive() || m_expandedOverrides.contains(key))
        return false;
    return m_collapsedStates.value(key, false);
}

bool ApiCountryListModel::isHiddenByParent(const QString &key) const
{
    for (QString ancestor = parentSectionKey(key); !ancestor.isEmpty();
         ancestor = parentSectionKey(ancestor)) {
        if (isSectionCollapsed(ancestor))
            return true;
    }
    return false;
}

// ---- sections -------------------------------------------------------------------

QString ApiCountryListModel::parentSectionKey(const QString &key) const
{
    // "a/b/c" gives "a/b", and a top-level key gives an empty string, the end condition of the
    // loops that climb the tree.
    const qsizetype slash = key.lastIndexOf(sectionKeySeparator);
    return slash < 0 ? QString() : key.left(slash);
}

QString ApiCountryListModel::sectionRegionId(const QString &key) const
{
    return key.section(sectionKeySeparator, 0, 0);
}

QString ApiCountryListModel::sectionSubregionId(const QString &key) const
{
    return key.section(sectionKeySeparator, 1, 1);
}

QString ApiCountryListModel::sectionSubsubregionId(const QString &key) const
{
    return key.section(sectionKeySeparator, 2, 2);
}

// Includes the locations of subsections and ignores the search. Keys follow the layout of the last
// rebuild: in an ungrouped list just the empty key has a count.
int ApiCountryListModel::sectionCount(const QString &key) const
{
    return m_sectionCounts.value(key, 0);
}

QString ApiCountryListModel::sectionKeyAtRow(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).sectionKey;
}

bool ApiCountryListModel::isSectionHeaderRow(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return false;
    return m_rows.at(row).isSection;
}

int ApiCountryListModel::rowForSectionHeader(const QString &key) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).isSection && m_rows.at(i).sectionKey == key)
            return int(i);
    }
    return -1;
}

// Gives -1 also for a location that exists but is filtered out or sits in a collapsed section;
// with a code listed twice the first row wins.
int ApiCountryListModel::rowForCountryCode(const QString &code) const
{
    if (code.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        if (!row.isSection && row.locationIndex >= 0 && row.locationIndex < m_locations.size() &&
            m_locations.at(row.locationIndex).countryCode == code)
            return int(i);
    }
    return -1;
}

void ApiCountryListModel::toggleSection(const QString &key)
{
    if (key.isEmpty() || isSearchActive())
        return;
    // Read before the override is removed: a stored collapse under an override reads as open, so
    // the toggle must store true again. Removing the override first would read it as collapsed and
    // open what is already open.
    const bool collapsed = isSectionCollapsed(key);
    m_expandedOverrides.remove(key);
    setSectionCollapsed(key, !collapsed);
}

void ApiCountryListModel::setSectionCollapsed(const QString &key, bool collapsed)
{
    if (m_matchedCounts.value(key, 0) == 0)
        return;
    m_collapsedStates.insert(key, collapsed);
    applyRows(buildRows());
    notifyCollapsedChanged();
    emit collapsedSectionsChanged(collapsedSections());
}

// Opens the way to the current location through overrides and leaves the stored states alone, so
// collapsedSections does not change. Ancestors are opened too, as one closed level would hide the
// row. An override lasts until its section is toggled or applyDefaultState clears it.
void ApiCountryListModel::expandCurrentSection()
{
    const QString current = sourceCurrentCountryCode();
    if (current.isEmpty())
        return;
    const auto location = std::find_if(m_locations.cbegin(), m_locations.cend(),
                                       [&](const Location &l) { return l.countryCode == current; });
    if (location == m_locations.cend())
        return;

    bool added = false;
    for (const QString &key : location->sectionPath) {
        if (m_collapsedStates.value(key, false) && !m_expandedOverrides.contains(key)) {
            m_expandedOverrides.insert(key);
            added = true;
        }
    }
    if (!added)
        return;
    if (isGrouped())
        applyRows(buildRows());
    notifyCollapsedChanged();
}

QStringList ApiCountryListModel::collapsedSections() const
{
    QStringList keys;
    for (auto it = m_collapsedStates.cbegin(); it != m_collapsedStates.cend(); ++it) {
        if (it.value())
            keys.append(it.key());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Overrides from expandCurrentSection stay and still win over the new states. Unlike
// setSectionCollapsed, this emits no collapsedSectionsChanged.
void ApiCountryListModel::setCollapsedSections(const QStringList &keys)
{
    m_collapsedStates.clear();
    for (const QString &key : keys) {
        if (!key.isEmpty())
            m_collapsedStates.insert(key, true);
    }
    notifyCollapsedChanged();
    rebuild();
}

// Finds the common start p and common end s of both lists and reports what lies between.
// Collapsing turns { A, x, y, B } into { A, B }: p = 1 and s = 1 make up the whole new list, so
// rows 1 to 4 - 1 - 1 = 2 are removed.
void ApiCountryListModel::applyRows(const QList<Row> &newRows)
{
    const qsizetype n = m_rows.size();
    const qsizetype m = newRows.size();
    const qsizetype k = std::min(n, m);
    qsizetype p = 0;
    while (p < k && m_rows.at(p) == newRows.at(p))
        ++p;
    qsizetype s = 0;
    // Capped at k - p so that no row of the shorter list is counted in both the start and the end.
    while (s < k - p && m_rows.at(n - 1 - s) == newRows.at(m - 1 - s))
        ++s;

    // One removal or one insertion describes a collapse or an expansion. A
    // change that is neither (rows replaced in place) would leave a view
    // showing stale rows, so it resets instead.
    if (m < n && p + s == m) {
        beginRemoveRows(QModelIndex(), int(p), int(n - s - 1));
        m_rows = newRows;
        endRemoveRows();
    } else if (m > n && p + s == n) {
        beginInsertRows(QModelIndex(), int(p), int(m - s - 1));
        m_rows = newRows;
        endInsertRows();
    } else if (p == n && n == m) {
        m_rows = newRows;
    } else {
        beginResetModel();
        m_rows = newRows;
        endResetModel();
    }
    ++m_layoutRevision;
    emit layoutRebuilt();
}

// isSectionCollapsed is a method and announces nothing itself; the growing number tells callers
// that its answers may differ now.
void ApiCountryListModel::notifyCollapsedChanged()
{
    ++m_collapsedRevision;
    emit collapsedRevisionChanged();
}

// Refreshes the whole list, as the previously current location is not known here; the range needs
// at least one row to form valid indexes.
void ApiCountryListModel::emitCurrentChanged()
{
    if (m_rows.isEmpty())
        return;
    emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0), { IsCurrentRole });
}

QString ApiCountryListModel::sourceCurrentCountryCode() const
{
    return m_source ? m_source->getCurrentCountryCode() : QString();
}

// ---- plain accessors ----------------------------------------------------------------

QString ApiCountryListModel::searchText() const
{
    return m_searchText;
}

int ApiCountryListModel::sortMode() const
{
    return m_sortMode;
}

// Collapsed sections keep their headers, so a list folded completely still counts as having
// results.
bool ApiCountryListModel::hasResults() const
{
    return !m_rows.isEmpty();
}

bool ApiCountryListModel::isGrouped() const
{
    return m_sortMode == ByRegion && m_activeUseCaseId != useCaseFavorites;
}

int ApiCountryListModel::collapsedRevision() const
{
    return m_collapsedRevision;
}

int ApiCountryListModel::layoutRevision() const
{
    return m_layoutRevision;
}

QString ApiCountryListModel::activeUseCaseId() const
{
    return m_activeUseCaseId;
}

QVariantList ApiCountryListModel::useCases() const
{
    return m_useCases;
}

int ApiCountryListModel::favoritesLimit() const
{
    return maxFavorites;
}

QString ApiCountryListModel::listId() const
{
    return m_listId;
}

int ApiCountryListModel::catalogVersion() const
{
    return m_catalog.version();
}

// A reference to the live list: the next reload replaces its contents, so neither it nor an index
// into it may be kept across a source reset.
const QList<ApiCountryListModel::Location> &ApiCountryListModel::locations() const
{
    return m_locations;
}
