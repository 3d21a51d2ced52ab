/*
 * Turns the JSON catalogue into lookup tables and answers from them which record stands for a
 * location and whether a region's list is shown divided. Parsing fills a Catalog in one go, and
 * the lookups afterwards only read it. Split questions go from isSplit through the rule to the
 * count, with the caller supplying the previous answer, because the catalogue does not remember
 * it. Both location tables use upper-case keys, and find folds its arguments the same way before
 * looking.
 */
#include "gateway/countrycatalog.h"

#include "core/logger.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace countryCatalog {

namespace {

Logger &countryCatalogLogger()
{
    static Logger instance(QStringLiteral("CountryCatalog"));
    return instance;
}

const QString resourcePath = QStringLiteral(":/countries/regions.json");

// Only the exact lower-case words count; anything else leaves it to the count.
SplitRule parseSplit(const QJsonObject &object)
{
    const QString text = object.value(QLatin1String("split")).toString();
    if (text == QLatin1String("always"))
        return SplitRule::Always;
    if (text == QLatin1String("never"))
        return SplitRule::Never;
    return SplitRule::Auto;
}

QStringList nonEmptyTexts(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue &item : value.toArray()) {
        // The detour through QVariant also accepts numbers, which toString() on the JSON value
        // itself would read as empty.
        const QString text = item.toVariant().toString();
        if (!text.isEmpty())
            out.append(text);
    }
    return out;
}

// The upper-case form of text, written into buffer. Codes are ASCII; any
// other text takes Qt's full case mapping.
const QString &upperInto(QString &buffer, const QString &text)
{
    buffer.resize(text.size());
    QChar *out = buffer.data();
    const QChar *in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i].unicode();
        if (c >= 0x80) {
            // Starts again from the whole text, dropping what was written so far, because the full
            // mapping can change the length: "ß" becomes "SS". In both cases the result is buffer
            // itself, valid until the next call refills it.
            buffer = text.toUpper();
            return buffer;
        }
        out[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c);
    }
    return buffer;
}

QString text(const QJsonObject &object, QLatin1String key)
{
    return object.value(key).toString();
}

int order(const QJsonObject &object)
{
    return object.value(QLatin1String("order")).toInt();
}

} // namespace

Catalog Catalog::fromJson(const QByteArray &data)
{
    Catalog catalog;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        countryCatalogLogger().error()
                << "failed to parse the country catalog:" << error.errorString();
        return catalog;
    }
    const QJsonObject root = document.object();

    catalog.m_version = root.value(QLatin1String("version")).toInt();
    // The current value doubles as the fallback of toInt, so a threshold of the wrong type leaves
    // the default in place.
    if (root.contains(QLatin1String("splitThreshold")))
        catalog.m_splitThreshold =
                root.value(QLatin1String("splitThreshold")).toInt(catalog.m_splitThreshold);
    if (root.contains(QLatin1String("collapseThreshold")))
        catalog.m_collapseThreshold =
                root.value(QLatin1String("collapseThreshold")).toInt(catalog.m_collapseThreshold);

    for (const QJsonValue &regionValue : root.value(QLatin1String("regions")).toArray()) {
        const QJsonObject regionObject = regionValue.toObject();
        Region region;
        region.id = text(regionObject, QLatin1String("id"));
        // Skipping a region drops its whole subtree, while its countries further down are still
        // read and can be found by code.
        if (region.id.isEmpty())
            continue;
        region.order = order(regionObject);
        region.split = parseSplit(regionObject);
        for (const QJsonValue &subValue :
             regionObject.value(QLatin1String("subregions")).toArray()) {
            const QJsonObject subObject = subValue.toObject();
            Subregion subregion;
            subregion.id = text(subObject, QLatin1String("id"));
            if (subregion.id.isEmpty())
                continue;
            subregion.order = order(subObject);
            subregion.split = parseSplit(subObject);
            // The third level has no split rule and no children of its own.
            for (const QJsonValue &thirdValue :
                 subObject.value(QLatin1String("subregions")).toArray()) {
                const QJsonObject thirdObject = thirdValue.toObject();
                Subsubregion third;
                third.id = text(thirdObject, QLatin1String("id"));
                if (third.id.isEmpty())
                    continue;
                third.order = order(thirdObject);
                subregion.subsubregions.append(third);
            }
            // Appended only once its third level is filled: the list takes a copy, so later
            // additions to the local object would be lost. The same holds for the region below.
            region.subregions.append(subregion);
        }
        catalog.m_regions.append(region);
    }

    const QJsonArray countries = root.value(QLatin1String("countries")).toArray();
    // The record count is an upper limit, since records can be skipped or share a key; reserving
    // it avoids rehashing while the tables fill.
    catalog.m_entriesByCode.reserve(countries.size());
    catalog.m_entriesByIso.reserve(countries.size());
    for (const QJsonValue &value : countries) {
        const QJsonObject object = value.toObject();
        Entry entry;
        entry.code = text(object, QLatin1String("code"));
        if (entry.code.isEmpty())
            continue;
        // Without a text under "iso" the record's own code serves, so a plain "DE" needs no second
        // field. The upper case makes it fit the keys that find builds.
        entry.iso = object.value(QLatin1String("iso")).toString(entry.code).toUpper();
        entry.region = text(object, QLatin1String("region"));
        entry.subregion = text(object, QLatin1String("subregion"));
        entry.subsubregion = text(object, QLatin1String("subsubregion"));
        entry.nameEn = text(object, QLatin1String("nameEn"));
        entry.nameRu = text(object, QLatin1String("nameRu"));
        entry.city = text(object, QLatin1String("city"));
        entry.aliases = nonEmptyTexts(object.value(QLatin1String("aliases")));
        // By code the later record wins; by ISO code the first one stays, so
        // a country's first sub-national location stands for the country.
        catalog.m_entriesByCode.insert(entry.code.toUpper(), entry);
        // With us-east and then us-west, both of ISO code US, this table keeps us-east under "US",
        // while the table by code holds both.
        if (!catalog.m_entriesByIso.contains(entry.iso))
            catalog.m_entriesByIso.insert(entry.iso, entry);
    }

    for (const QJsonValue &value : root.value(QLatin1String("useCases")).toArray()) {
        const QJsonObject object = value.toObject();
        UseCase useCase;
        useCase.id = text(object, QLatin1String("id"));
        if (useCase.id.isEmpty())
            continue;
        useCase.order = order(object);
        const QJsonObject names = object.value(QLatin1String("nameLocalized")).toObject();
        // Blank names are left out, so a language present in nameLocalized has text to show.
        for (auto it = names.begin(); it != names.end(); ++it) {
            const QString name = it.value().toString().trimmed();
            if (!name.isEmpty())
                useCase.nameLocalized.insert(it.key(), name);
        }
        // The ids are kept as written and are not checked against the countries, so a reader must
        // be ready for find to return null for one of them.
        useCase.locationIds = nonEmptyTexts(object.value(QLatin1String("locationIds")));
        catalog.m_useCases.append(useCase);
    }

    countryCatalogLogger().info() << "loaded" << int(catalog.m_regions.size()) << "regions and"
                                  << int(catalog.m_entriesByCode.size())
                                  << "locations, catalog version" << catalog.m_version;
    return catalog;
}

// A missing resource gives the same empty catalogue as a malformed document; isEmpty() is how the
// user notices either.
Catalog Catalog::bundled()
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        countryCatalogLogger().error()
                << "the bundled country catalog is missing at" << resourcePath;
        return Catalog();
    }
    return fromJson(file.readAll());
}

// Half a catalogue counts as empty too: regions without locations, or locations without regions.
bool Catalog::isEmpty() const
{
    return m_regions.isEmpty() || m_entriesByCode.isEmpty();
}

bool Catalog::hasSubregions(const QString &regionId) const
{
    for (const Region &region : m_regions) {
        if (region.id == regionId)
            return !region.subregions.isEmpty();
    }
    return false;
}

// Both comparisons are strict. With the default thresholds of 15 and 13, a count of 16 or more
// splits, 12 or less collapses, and 13 to 15 keeps the previous answer. Starting undivided, the
// counts 15, 16, 14, 12 give no, yes, yes, no. The caller must therefore pass back the last answer
// it got for the same section.
bool Catalog::splitByCount(int count, bool wasSplit) const
{
    if (count > m_splitThreshold)
        return true;
    if (count < m_collapseThreshold)
        return false;
    return wasSplit;
}

// Always and Never ignore both the count and the previous answer; Auto alone goes on to the
// thresholds.
bool Catalog::splitByRule(SplitRule rule, int count, bool wasSplit) const
{
    switch (rule) {
    case SplitRule::Never:
        return false;
    case SplitRule::Always:
        return true;
    case SplitRule::Auto:
        break;
    }
    return splitByCount(count, wasSplit);
}

// The first region with this id decides, and an unknown id is never split.
bool Catalog::isSplit(const QString &regionId, int count, bool wasSplit) const
{
    for (const Region &region : m_regions) {
        if (region.id != regionId)
            continue;
        // Nothing to divide into, whatever the rule says.
        if (region.subregions.isEmpty())
            return false;
        return splitByRule(region.split, count, wasSplit);
    }
    return false;
}

// The second level of the same question. The subregion is sought inside the one region, so equal
// subregion ids under different regions do not mix. The region's own rule is not consulted here;
// whether the region itself is split has to be asked through the other overload.
bool Catalog::isSplit(const QString &regionId, const QString &subregionId, int count,
                      bool wasSplit) const
{
    for (const Region &region : m_regions) {
        if (region.id != regionId)
            continue;
        for (const Subregion &subregion : region.subregions) {
            if (subregion.id != subregionId)
                continue;
            if (subregion.subsubregions.isEmpty())
                return false;
            return splitByRule(subregion.split, count, wasSplit);
        }
        return false;
    }
    return false;
}

// A hit by code wins even if isoCode names another country. If "us-west" has no record and isoCode
// is "us", the answer is the first record listed for US.
const Entry *Catalog::find(const QString &code, const QString &isoCode) const
{
    // The picker looks up every offered location on each rebuild; a reused
    // buffer spares an allocation per key.
    thread_local QString key;
    // The iterator does not refer to the key, so the buffer can be refilled for the second lookup.
    // Being one per thread, it lets several threads search an unchanging catalogue at once.
    auto byCode = m_entriesByCode.constFind(upperInto(key, code));
    if (byCode != m_entriesByCode.cend())
        return &byCode.value();
    auto byIso = m_entriesByIso.constFind(upperInto(key, isoCode));
    if (byIso != m_entriesByIso.cend())
        return &byIso.value();
    return nullptr;
}

} // namespace countryCatalog
