#pragma once

#include <QJsonObject>
#include <QString>

namespace corvane {

// The credential that later gateway requests for a service carry.
struct AuthData
{
    QString apiKey;

    // An empty key gives an empty object.
    QJsonObject toJson() const;
    static AuthData fromJson(const QJsonObject &json);
};

} // namespace corvane
