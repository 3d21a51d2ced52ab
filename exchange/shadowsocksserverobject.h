#pragma once

#include <QString>

namespace corvane::serialization {

// One Shadowsocks server as an ss:// link or an ssd:// subscription names it.
struct ShadowSocksServerObject
{
    QString address;
    QString method; // the cipher as the link gives it, not normalised
    QString password;
    int port = 0;

    bool operator==(const ShadowSocksServerObject &) const = default;
};

} // namespace corvane::serialization
