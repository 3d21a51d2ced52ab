#pragma once

#include "configs/xrayprotocolconfig.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// One saved copy of Xray server settings, as the snapshots list keeps it.
struct XrayConfigSnapshot
{
    // A random UUID without braces; empty in a default-made record.
    QString id;
    QString displayName;
    // Local time; invalid in a default-made record.
    QDateTime createdAt;
    corvane::XrayServerConfig serverConfig;

    QJsonObject toJson() const;
    // Rejects nothing: what is missing or of the wrong type stays at its
    // default, so every stored element becomes a row the user can remove.
    static XrayConfigSnapshot fromJson(const QJsonObject &json);
};
