/*
 * Turns a saved settings record into a JSON object and back, with both directions sharing the same
 * four key constants, so a renamed key would make entries already stored under the old one read as
 * defaults.
 */
#include "models/xrayconfigsnapshot.h"

namespace {

const QString keyId = QStringLiteral("id");
const QString keyDisplayName = QStringLiteral("displayName");
const QString keyCreatedAt = QStringLiteral("createdAt");
const QString keyServerConfig = QStringLiteral("serverConfig");

} // namespace

QJsonObject XrayConfigSnapshot::toJson() const
{
    // Qt::ISODate writes whole seconds, so a record loses its milliseconds on the way through
    // storage.
    return QJsonObject{
        { keyId, id },
        { keyDisplayName, displayName },
        { keyCreatedAt, createdAt.toString(Qt::ISODate) },
        { keyServerConfig, serverConfig.toJson() },
    };
}

XrayConfigSnapshot XrayConfigSnapshot::fromJson(const QJsonObject &json)
{
    XrayConfigSnapshot snapshot;
    snapshot.id = json.value(keyId).toString();
    snapshot.displayName = json.value(keyDisplayName).toString();
    // The text carries its offset; the list shows the user's own clock.
    const QDateTime createdAt =
            QDateTime::fromString(json.value(keyCreatedAt).toString(), Qt::ISODate);
    // Text that does not parse gives an invalid time; createdAt then keeps its default.
    if (createdAt.isValid())
        snapshot.createdAt = createdAt.toLocalTime();
    snapshot.serverConfig =
            corvane::XrayServerConfig::fromJson(json.value(keyServerConfig).toObject());
    return snapshot;
}
