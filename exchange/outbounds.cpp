/*
 * Builds the JSON objects of an outbound from plain values. The Shadowsocks and Trojan list
 * functions run their one-server function over each element, while the HTTP/SOCKS one starts from
 * a single server and adds the login afterwards. A caller passes the resulting object as
 * `settings` to GenerateOutboundEntry, which wraps it with the tag and protocol. No state is kept
 * between calls, and values are written as given, without a check of ports or texts.
 */
#include "exchange/outbounds.h"

#include "exchange/qjsonio.h"

#include <QJsonArray>

namespace corvane::serialization::outbounds {

QJsonObject GenerateOutboundEntry(const QString &tag, const QString &protocol,
                                  const QJsonObject &settings, const QJsonObject &streamSettings,
                                  const QJsonObject &mux, const QString &sendThrough)
{
    // The protocol text and the shape of `settings` are not compared here, so the caller has to
    // pass a matching pair.
    return QJsonObject{ { QLatin1String("tag"), tag },
                        { QLatin1String("protocol"), protocol },
                        { QLatin1String("settings"), settings },
                        { QLatin1String("streamSettings"), streamSettings },
                        { QLatin1String("mux"), mux },
                        { QLatin1String("sendThrough"), sendThrough } };
}

QJsonObject GenerateShadowSocksServerOUT(const QString &address, int port, const QString &method,
                                         const QString &password)
{
    return QJsonObject{ { QLatin1String("address"), address },
                        { QLatin1String("port"), port },
                        { QLatin1String("method"), method },
                        { QLatin1String("password"), password } };
}

QJsonObject GenerateShadowSocksOUT(const QList<ShadowSocksServerObject> &servers)
{
    // An empty list still gives a "servers" member, holding an empty array.
    QJsonArray list;
    for (const ShadowSocksServerObject &server : servers)
        list.append(GenerateShadowSocksServerOUT(server.address, server.port, server.method,
                                                 server.password));
    return QJsonObject{ { QLatin1String("servers"), list } };
}

QJsonObject GenerateTrojanServerOUT(const QString &address, int port, const QString &password)
{
    return QJsonObject{ { QLatin1String("address"), address },
                        { QLatin1String("port"), port },
                        { QLatin1String("password"), password } };
}

QJsonObject GenerateTrojanOUT(const QList<TrojanObject> &servers)
{
    QJsonArray list;
    for (const TrojanObject &server : servers)
        list.append(GenerateTrojanServerOUT(server.address, server.port, server.password));
    return QJsonObject{ { QLatin1String("servers"), list } };
}

QJsonObject GenerateHTTPSOCKSOut(const QString &address, int port, bool authenticate,
                                 const QString &user, const QString &pass)
{
    QJsonObject server{ { QLatin1String("address"), address }, { QLatin1String("port"), port } };
    QJsonObject out{ { QLatin1String("servers"), QJsonArray{ server } } };
    // Without authentication `user` and `pass` are ignored; with it they are written even when
    // empty.
    if (authenticate) {
        // The path servers/0/users/0 does not exist yet: this call creates the "users" array and
        // its first object, and keeps the server's address and port.
        QJsonIO::SetValue(out, user, QStringLiteral("servers"), 0, QStringLiteral("users"), 0,
                          QStringLiteral("user"));
        // The same indices reach the object just created, so "pass" lands beside "user"; index 1
        // would start a second user.
        QJsonIO::SetValue(out, pass, QStringLiteral("servers"), 0, QStringLiteral("users"), 0,
                          QStringLiteral("pass"));
    }
    return out;
}

QJsonObject GenerateFreedomOUT(const QString &domainStrategy, const QString &redirect)
{
    return QJsonObject{ { QLatin1String("domainStrategy"), domainStrategy },
                        { QLatin1String("redirect"), redirect } };
}

QJsonObject GenerateBlackHoleOUT(bool httpResponse)
{
    const QLatin1String type = httpResponse ? QLatin1String("http") : QLatin1String("none");
    return QJsonObject{ { QLatin1String("response"),
                          QJsonObject{ { QLatin1String("type"), type } } } };
}

} // namespace corvane::serialization::outbounds
