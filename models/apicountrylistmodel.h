#pragma once

#include "gateway/countrycatalog.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

class ApiCountryModel;

// The grouped, searchable location picker over the locations of one hosted
// service (ApiCountryModel). Each location gets its place in the country
// catalogue's region tree and its search keys once per reload of the source;
// a search, sort mode, use case or favourite change rebuilds the rows with a
// model reset, while collapsing or expanding a section changes one contiguous
// block of rows so that a view keeps its position. A rebuild that lands on
// the same rows (the account reloaded with the same locations, only their
// files changed) changes their data instead, so that a view keeps its
// delegates. Follows its source by signal. Lives on the GUI thread.
class ApiCountryListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int sortMode READ sortMode WRITE setSortMode NOTIFY sortModeChanged)
    Q_PROPERTY(bool isSearchActive READ isSearchActive NOTIFY searchTextChanged)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY layoutRebuilt)
    Q_PROPERTY(bool isGrouped READ isGrouped NOTIFY groupingChanged)
    Q_PROPERTY(int collapsedRevision READ collapsedRevision NOTIFY collapsedRevisionChanged)
    Q_PROPERTY(int layoutRevision READ layoutRevision NOTIFY layoutRebuilt)
    Q_PROPERTY(QString activeUseCaseId READ activeUseCaseId WRITE setActiveUseCaseId NOTIFY
                       activeUseCaseIdChanged)
    Q_PROPERTY(QVariantList useCases READ useCases NOTIFY useCasesChanged)
    Q_PROPERTY(int favoritesLimit READ favoritesLimit CONSTANT)

public:
    enum SortMode { ByRegion = 0, Alphabetical = 1 };
    Q_ENUM(SortMode)

    enum Roles {
        RowTypeRole = Qt::UserRole + 1,
        SectionKeyRole,
        SourceIndexRole,
        CountryNameRole,
        SourceCountryNameRole,
        CountryCodeRole,
        CountryImageCodeRole,
        IsCurrentRole,
        IsIssuedRole,
        IsWorkerExpiredRole,
        IsFavoriteRole,
    };

    static constexpr int maxFavorites = 15;

    struct Location
    {
        int sourceIndex = -1;
        QString regionId;
        QString subregionId;
        QString subsubregionId;
        QString sectionKey;
        QString countryName;
        QString sourceCountryName;
        QString countryCode;
        QString countryImageCode;
        QStringList codeKeys;
        QStringList nameKeys;
        QStringList compactNameKeys;
        // sectionKey and its ancestors, deepest first: the counts of a
        // rebuild walk it without splitting keys on every keystroke.
        QStringList sectionPath;
        // Position in the collator's order of all names (equal names share
        // one), so a keystroke sorts by integers.
        int collationRank = 0;
    };

    struct Row
    {
        bool isSection = false;
        int locationIndex = -1;
        QString sectionKey;

        bool operator==(const Row &other) const = default;
    };

    // listId "nativeConfigs" makes the configuration-files list; any other id
    // the server-location picker. The catalogue is the compiled-in one.
    ApiCountryListModel(ApiCountryModel *source, const QString &listId, QObject *parent = nullptr);
    // Test and benchmark seam: the same model over a given catalogue instead
    // of the compiled-in one; nothing else differs.
    ApiCountryListModel(ApiCountryModel *source, const QString &listId,
                        countryCatalog::Catalog catalog, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString searchText() const;
    void setSearchText(const QString &text);
    int sortMode() const;
    // Anything but 1 (Alphabetical) is ByRegion.
    void setSortMode(int mode);
    bool isSearchActive() const;
    bool hasResults() const;
    bool isGrouped() const;
    int collapsedRevision() const;
    int layoutRevision() const;
    QString activeUseCaseId() const;
    // An empty id means "all"; an id not offered in useCases is ignored.
    void setActiveUseCaseId(const QString &id);
    QVariantList useCases() const;
    int favoritesLimit() const;

    QString listId() const;
    // Pushed by the application shell: no limit, no favoritesChanged.
    void setFavorites(const QStringList &codes);
    void setUiLanguage(const QString &languageCode);
    QString uiLanguage() const;
    // The favourite codes sorted case-sensitively.
    QStringList favorites() const;
    int catalogVersion() const;

    QString parentSectionKey(const QString &key) const;
    void setSectionCollapsed(const QString &key, bool collapsed);
    QStringList collapsedSections() const;
    void setCollapsedSections(const QStringList &keys);
    // Replaces the rows with one insertion or one removal computed from the
    // common prefix and suffix; any other change resets the model.
    void applyRows(const QList<Row> &newRows);

    const QList<Location> &locations() const;

    Q_INVOKABLE QString sanitizeSearchFieldText(const QString &input) const;
    Q_INVOKABLE QString sectionRegionId(const QString &key) const;
    Q_INVOKABLE QString sectionSubregionId(const QString &key) const;
    Q_INVOKABLE QString sectionSubsubregionId(const QString &key) const;
    Q_INVOKABLE int sectionCount(const QString &key) const;
    Q_INVOKABLE QString sectionKeyAtRow(int row) const;
    Q_INVOKABLE bool isSectionCollapsed(const QString &key) const;
    Q_INVOKABLE void toggleSection(const QString &key);
    Q_INVOKABLE void expandCurrentSection();
    Q_INVOKABLE bool isSectionHeaderRow(int row) const;
    Q_INVOKABLE int rowForSectionHeader(const QString &key) const;
    Q_INVOKABLE int rowForCountryCode(const QString &code) const;
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE bool toggleFavorite(const QString &code);
    Q_INVOKABLE void applyDefaultState(bool followCurrentLocation);

    // Lower case, letters and digits kept, any run of white space one space,
    // everything else dropped, no trailing space.
    static QString normalizeSpaced(const QString &text);

signals:
    void searchTextChanged();
    void sortModeChanged();
    void groupingChanged();
    void layoutRebuilt();
    void collapsedRevisionChanged();
    void activeUseCaseIdChanged();
    void useCasesChanged();
    void favoritesChanged(const QStringList &codes);
    void favoritesLimitExceeded();
    void collapsedSectionsChanged(const QStringList &keys);
    void positionRequested(int row);
    void sourceAboutToRefresh();
    void sourceRefreshed();

private:
    void init();
    void reloadLocations();
    void updateCollationRanks();
    bool rebuildUseCases();
    bool isUseCaseVisible(const countryCatalog::UseCase &useCase) const;
    const countryCatalog::UseCase *findUseCase(const QString &id) const;
    bool isIssued(const Location &location) const;
    bool passesActiveUseCase(const Location &location, const QSet<QString> &useCaseCodes) const;
    int countListedFavorites() const;
    void rebuild();
    // `rowsBefore` are the identities of the rows a view shows, taken before
    // the locations were reloaded.
    void rebuild(const QStringList &rowsBefore);
    QStringList rowIdentities(const QList<Row> &rows) const;
    QList<Row> buildRows() const;
    bool isHiddenByParent(const QString &key) const;
    QStringList sectionOrder() const;
    void notifyCollapsedChanged();
    void emitCurrentChanged();
    QString sourceCurrentCountryCode() const;

    QPointer<ApiCountryModel> m_source;
    QString m_listId;
    countryCatalog::Catalog m_catalog;
    QList<Location> m_locations;
    QList<Row> m_rows;
    QHash<QString, int> m_matchedCounts;
    QHash<QString, int> m_sectionCounts;
    QHash<QString, QList<int>> m_sectionLocations;
    QStringList m_visibleSectionKeys;
    QHash<QString, bool> m_collapsedStates;
    QSet<QString> m_expandedOverrides;
    QHash<QString, bool> m_splitStates;
    QString m_searchText;
    int m_sortMode = ByRegion;
    int m_collapsedRevision = 0;
    int m_layoutRevision = 0;
    int m_listKind = 0;
    QString m_activeUseCaseId;
    QVariantList m_useCases;
    QString m_uiLanguage;
    QSet<QString> m_favoriteCodes;
    QSet<QString> m_filterFavorites;
    // The locale the collation ranks were made in: a change of the default
    // locale makes them anew at the next rebuild.
    QString m_rankLocale;
};
