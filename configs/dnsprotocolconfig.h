#pragma once

#include <QJsonObject>

namespace corvane {

// The DNS resolver container has no settings: it is installed or it is not.
struct DnsProtocolConfig
{
    QJsonObject toJson() const { return QJsonObject(); }
    static DnsProtocolConfig fromJson(const QJsonObject &) { return DnsProtocolConfig(); }
};

} // namespace corvane
