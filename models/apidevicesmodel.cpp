/*
 * Turns the gateway's array of issued configurations into list rows, keeping the entries whose
 * source is the gateway account. updateModel replaces the rows and this installation's id together
 * inside one model reset. data then answers a role from the stored record, and formats the
 * download day and compares the ids at that moment. The rows are a copy, so a change at the
 * gateway shows only after the next updateModel.
 */
#include "models/apidevicesmodel.h"

#include "configs/apidefs.h"
#include "models/apidates.h"

#include <QJsonObject>
#include <QJsonValue>

namespace {

const QLatin1String deviceSourceTypeKey("source_type");
const QLatin1String gatewayAccountSource("gateway_account");

} // namespace

ApiDevicesModel::ApiDevicesModel(QObject *parent) : QAbstractListModel(parent) { }

int ApiDevicesModel::rowCount(const QModelIndex &) const
{
    return int(m_issuedConfigs.size());
}

QVariant ApiDevicesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= m_issuedConfigs.size())
        return {};

    const IssuedConfigInfo &device = m_issuedConfigs.at(index.row());
    switch (role) {
    case OsVersionRole:
        return device.osVersion;
    case SupportTagRole:
        return device.installationUuid;
    case CountryCodeRole:
        return device.countryCode;
    case LastUpdateRole:
        // The day is taken in local time: with a clock one hour ahead of UTC, a download at 23:30
        // UTC on 5 March 2026 reads "6 Mar 2026".
        return apiDates::localDayText(device.lastDownloaded);
    case IsCurrentDeviceRole:
        return device.installationUuid == m_currentInstallationUuid;
    default:
        return {};
    }
}

QHash<int, QByteArray> ApiDevicesModel::roleNames() const
{
    return {
        { OsVersionRole, "osVersion" },
        { SupportTagRole, "supportTag" },
        { CountryCodeRole, "countryCode" },
        { LastUpdateRole, "lastUpdate" },
        { IsCurrentDeviceRole, "isCurrentDevice" },
    };
}

void ApiDevicesModel::updateModel(const QJsonArray &issuedConfigs,
                                  const QString &currentInstallationUuid)
{
    beginResetModel();
    // Set inside the reset because IsCurrentDeviceRole is computed from it; changed outside, views
    // would keep the old mark, as nothing would tell them to read it again.
    m_currentInstallationUuid = currentInstallationUuid;
    m_issuedConfigs.clear();
    for (const QJsonValue &value : issuedConfigs) {
        const QJsonObject config = value.toObject();
        // An element that is not an object becomes an empty object, reads an empty source here and
        // is dropped too.
        if (config.value(deviceSourceTypeKey).toString() != gatewayAccountSource)
            continue;
        IssuedConfigInfo device;
        device.installationUuid = config.value(apiDefs::key::installationUuid).toString();
        device.workerLastUpdated = config.value(QLatin1String("worker_last_updated")).toString();
        device.lastDownloaded = config.value(QLatin1String("last_downloaded")).toString();
        device.sourceType = config.value(deviceSourceTypeKey).toString();
        device.osVersion = config.value(apiDefs::key::osVersion).toString();
        device.countryName = config.value(apiDefs::key::serverCountryName).toString();
        device.countryCode = config.value(apiDefs::key::serverCountryCode).toString();
        m_issuedConfigs.append(device);
    }
    endResetModel();
}
