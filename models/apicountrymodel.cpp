/*
 * Keeps a list of countries and a separate table of issued configurations, both parsed from JSON,
 * and joins them by country code when a view asks for a row's data. The public update methods
 * bracket the private setters with a model reset, then emit their signals once the new state is
 * complete. The setters therefore change rows without notifying anyone and rely on their caller
 * for the reset. The issued and expired roles are not stored per row but looked up at each read.
 */
#include "models/apicountrymodel.h"

#include "configs/apidefs.h"
#include "configs/apiutils.h"

#include <QJsonObject>
#include <QJsonValue>

namespace {

const QLatin1String sourceTypeKey("source_type");
const QLatin1String countryConfigSource("country_config");

} // namespace

ApiCountryModel::ApiCountryModel(QObject *parent) : QAbstractListModel(parent) { }

int ApiCountryModel::rowCount(const QModelIndex &) const
{
    return int(m_countries.size());
}

QVariant ApiCountryModel::data(const QModelIndex &index, int role) const
{
    // An index made by another model, such as a proxy, is refused even when its row number would
    // fit here.
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= m_countries.size())
        return {};

    const CountryInfo &country = m_countries.at(index.row());
    switch (role) {
    case CountryNameRole:
        return country.countryName;
    case CountryCodeRole:
        return country.countryCode;
    case CountryImageCodeRole:
        return apiUtils::getCountryFlagCode(country.countryCodeL10n, country.countryCode);
    case IsIssuedRole:
        // The lookup takes the code exactly as the country list spells it, so a difference in case
        // reads as not issued.
        return issuedCountryConfig(country.countryCode) != nullptr;
    case IsWorkerExpiredRole: {
        const IssuedConfigInfo *issued = issuedCountryConfig(country.countryCode);
        return issued != nullptr && isWorkerExpired(*issued);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ApiCountryModel::roleNames() const
{
    return {
        { CountryNameRole, "countryName" },           { CountryCodeRole, "countryCode" },
        { CountryImageCodeRole, "countryImageCode" }, { IsIssuedRole, "isIssued" },
        { IsWorkerExpiredRole, "isWorkerExpired" },
    };
}

const QList<ApiCountryModel::CountryInfo> &ApiCountryModel::countries() const
{
    return m_countries;
}

QString ApiCountryModel::serverId() const
{
    return m_serverId;
}

void ApiCountryModel::setServerId(const QString &serverId)
{
    // Setting the same id again emits nothing.
    if (serverId == m_serverId)
        return;
    m_serverId = serverId;
    emit serverIdChanged(m_serverId);
}

// Expired means the worker changed after the last download. A download at 09:00 and an update at
// 10:00 on the same day compare below zero and give true; equal times give false, and so does a
// missing update time.
bool ApiCountryModel::isWorkerExpired(const IssuedConfigInfo &issuedConfigInfo) const
{
    // ISO 8601 texts of one form sort by time, and an empty download time
    // sorts before any.
    return !issuedConfigInfo.workerLastUpdated.isEmpty() &&
            QString::compare(issuedConfigInfo.lastDownloaded, issuedConfigInfo.workerLastUpdated,
                             Qt::CaseSensitive) < 0;
}

// Leaves the issued configurations as they were, so the new rows are joined with the table from
// the last setIssuedConfigs.
void ApiCountryModel::updateModel(const QJsonArray &countries, const QString &currentCountryCode,
                                  const QString &userCountryCode)
{
    beginResetModel();
    setCountries(countries, currentCountryCode, userCountryCode);
    endResetModel();
    // Emitted after the reset has ended, so that a receiver reads the new rows, and emitted even
    // when the index has the same value as before.
    emit currentIndexChanged(m_currentIndex);
    emit issuedConfigsChanged();
}

void ApiCountryModel::updateIssuedConfigsInfo(const QJsonArray &issuedConfigs)
{
    // A reset although the rows stay: their issued roles change, and the
    // pickers rebuild on it.
    beginResetModel();
    setIssuedConfigs(issuedConfigs);
    endResetModel();
    emit issuedConfigsChanged();
}

// Replaces both parts inside one reset, so that views rebuild once and do not see new countries
// beside old issued configurations.
void ApiCountryModel::updateModel(const QJsonArray &countries, const QString &currentCountryCode,
                                  const QString &userCountryCode, const QJsonArray &issuedConfigs)
{
    beginResetModel();
    setCountries(countries, currentCountryCode, userCountryCode);
    setIssuedConfigs(issuedConfigs);
    endResetModel();
    emit currentIndexChanged(m_currentIndex);
    emit issuedConfigsChanged();
}

void ApiCountryModel::setCountries(const QJsonArray &countries, const QString &currentCountryCode,
                                   const QString &userCountryCode)
{
    m_countries.clear();
    m_countries.reserve(countries.size());
    m_currentCountryCode = currentCountryCode;
    m_userCountryCode = userCountryCode.toUpper();
    // Stays -1 when no country has the current code.
    m_currentIndex = -1;
    for (const QJsonValue &value : countries) {
        const QJsonObject country = value.toObject();
        CountryInfo info;
        info.countryName = country.value(apiDefs::key::serverCountryName).toString();
        info.countryCode = country.value(apiDefs::key::serverCountryCode).toString();
        info.countryCodeL10n = country.value(apiDefs::key::serverCountryCodeL10n).toString();
        // The size before the append is the row this country is about to get: with codes DE, NL,
        // SE and current NL, one country is stored when NL is read, so the index becomes 1. The
        // comparison is case-sensitive, and if a code occurs twice the later row wins.
        if (info.countryCode == m_currentCountryCode)
            m_currentIndex = int(m_countries.size());
        // An entry that is not a JSON object still becomes a row with empty texts, which keeps row
        // numbers equal to positions in the array.
        m_countries.append(info);
    }
}

void ApiCountryModel::setIssuedConfigs(const QJsonArray &issuedConfigs)
{
    m_issuedConfigs.clear();
    for (const QJsonValue &value : issuedConfigs) {
        const QJsonObject config = value.toObject();
        // Entries of other source types are dropped here, so they cannot mark a country as issued.
        if (config.value(sourceTypeKey).toString() != countryConfigSource)
            continue;
        IssuedConfigInfo info;
        info.installationUuid = config.value(apiDefs::key::installationUuid).toString();
        info.workerLastUpdated = config.value(QLatin1String("worker_last_updated")).toString();
        info.lastDownloaded = config.value(QLatin1String("last_downloaded")).toString();
        info.sourceType = config.value(sourceTypeKey).toString();
        info.osVersion = config.value(apiDefs::key::osVersion).toString();
        m_issuedConfigs.insert(config.value(apiDefs::key::serverCountryCode).toString(), info);
    }
}

QString ApiCountryModel::getCurrentCountryCode() const
{
    return m_currentCountryCode;
}

QString ApiCountryModel::getUserCountryCode() const
{
    return m_userCountryCode;
}

int ApiCountryModel::getCurrentIndex() const
{
    return m_currentIndex;
}

bool ApiCountryModel::hasExpiredWorkerConfigs() const
{
    // Walks the listed countries rather than the table, so an expired configuration for a country
    // outside the list does not count.
    for (const CountryInfo &country : m_countries) {
        const IssuedConfigInfo *issued = issuedCountryConfig(country.countryCode);
        if (issued != nullptr && isWorkerExpired(*issued))
            return true;
    }
    return false;
}

// Returns null when nothing was issued for the code. The pointer leads into m_issuedConfigs, so it
// must not be kept across setIssuedConfigs, which clears that table.
const ApiCountryModel::IssuedConfigInfo *
ApiCountryModel::issuedCountryConfig(const QString &countryCode) const
{
    const auto it = m_issuedConfigs.constFind(countryCode);
    if (it == m_issuedConfigs.cend() || it->sourceType != countryConfigSource)
        return nullptr;
    return &it.value();
}
