#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace corvane {

// The container of a SOCKS5 proxy: its published port and the proxy user's login.
struct Socks5ProxyProtocolConfig
{
    QString port;
    QString userName;
    QString password;

    QJsonObject toJson() const;
    static Socks5ProxyProtocolConfig fromJson(const QJsonObject &json);
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::Socks5ProxyProtocolConfig)
