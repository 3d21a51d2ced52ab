#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace corvane::serialization {

// One vmess server with its users: an element of the outbound's "vnext" list.
// Written like the stream settings: only what differs from the defaults.
struct VMessServerObject
{
    struct UserObject
    {
        QString id;
        int alterId = 0;
        QString security = QStringLiteral("auto");
        int level = 0;

        bool operator==(const UserObject &) const = default;
        QJsonObject toJson() const;
    };

    QString address;
    int port = 0;
    QList<UserObject> users;

    bool operator==(const VMessServerObject &) const = default;
    QJsonObject toJson() const;
};

} // namespace corvane::serialization
