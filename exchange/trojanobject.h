#pragma once

#include <QString>
#include <QtGlobal>

namespace corvane::serialization {

// One Trojan server as a trojan:// link names it. Only address, port and
// password reach the outbound; the name and the flags travel with the link.
struct TrojanObject
{
    quint16 port = 0;
    QString address;
    QString password;
    QString sni;
    bool allowInsecureCertificate = false;
    bool allowInsecureHostname = false;
    bool sessionTicket = false;
    bool tfo = false;

    bool operator==(const TrojanObject &) const = default;
};

} // namespace corvane::serialization
