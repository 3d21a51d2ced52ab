#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The program's fixed knowledge of service locations: a region tree with
// display order and split rules, one record per location code, and named
// location groups. Plain values, parsed once by their user and then read.
namespace countryCatalog {

inline const QString otherRegionId = QStringLiteral("other");

enum class SplitRule : int { Auto = 0, Always = 1, Never = 2 };

struct Subsubregion
{
    QString id;
    int order = 0;
};

struct Subregion
{
    QString id;
    int order = 0;
    SplitRule split = SplitRule::Auto;
    QList<Subsubregion> subsubregions;
};

struct Region
{
    QString id;
    int order = 0;
    SplitRule split = SplitRule::Auto;
    QList<Subregion> subregions;
};

struct Entry
{
    QString code; // as written: "DE", or a sub-national code such as "us-east"
    QString iso; // upper-case ISO country code
    QString region;
    QString subregion;
    QString subsubregion;
    QString nameEn;
    QString nameRu;
    QString city;
    QStringList aliases;
};

struct UseCase
{
    QString id;
    int order = 0;
    QHash<QString, QString> nameLocalized;
    QStringList locationIds;
};

class Catalog
{
public:
    static constexpr int defaultSplitThreshold = 15;
    static constexpr int defaultCollapseThreshold = 13;

    // Never fails: a document that is not a JSON object gives an empty
    // catalogue, and malformed elements are skipped or read with defaults.
    static Catalog fromJson(const QByteArray &data);
    // Reads the compiled-in resource on every call; its user keeps the copy.
    static Catalog bundled();

    bool isEmpty() const;
    int splitThreshold() const { return m_splitThreshold; }
    int collapseThreshold() const { return m_collapseThreshold; }
    int version() const { return m_version; }
    const QList<Region> &regions() const { return m_regions; }
    const QList<UseCase> &useCases() const { return m_useCases; }

    bool hasSubregions(const QString &regionId) const;
    // Hysteresis between the thresholds, so a section does not flip back and
    // forth while the number of locations moves by one.
    bool splitByCount(int count, bool wasSplit) const;
    bool isSplit(const QString &regionId, int count, bool wasSplit) const;
    bool isSplit(const QString &regionId, const QString &subregionId, int count,
                 bool wasSplit) const;

    // By code, else by ISO code, both case-insensitive. The pointer lives as
    // long as this catalogue does, unchanged.
    const Entry *find(const QString &code, const QString &isoCode) const;

private:
    bool splitByRule(SplitRule rule, int count, bool wasSplit) const;

    QList<Region> m_regions;
    QList<UseCase> m_useCases;
    QHash<QString, Entry> m_entriesByCode;
    QHash<QString, Entry> m_entriesByIso;
    int m_splitThreshold = defaultSplitThreshold;
    int m_collapseThreshold = defaultCollapseThreshold;
    int m_version = 0;
};

} // namespace countryCatalog
