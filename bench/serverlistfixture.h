#pragma once

// The server list of the settings benchmarks, as the settings file holds it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace benchfixture {

// A self-hosted admin entry with three containers: WireGuard, CWG with an
// issued client part, and the DNS container.
inline QJsonObject serverEntry(int i)
{
    const QJsonObject client{ { "config", QString(300, QLatin1Char('c')) },
                              { "Jc", "4" },
                              { "S3", "20" },
                              { "client_ip", "10.8.1.2" } };
    const QJsonArray containers{
        QJsonObject{ { "container", "corvane-wireguard" },
                     { "wireguard", QJsonObject{ { "port", "51820" } } } },
        QJsonObject{ { "container", "corvane-cwg" },
                     { "cwg",
                       QJsonObject{ { "port", "55424" },
                                    { "Jc", "4" },
                                    { "H1", "1-100" },
                                    { "last_config",
                                      QString::fromUtf8(QJsonDocument(client).toJson(
                                              QJsonDocument::Compact)) } } } },
        QJsonObject{ { "container", "corvane-dns" } },
    };
    return QJsonObject{ { "format_version", 1 },
                        { "description", QStringLiteral("Server %1").arg(i) },
                        { "hostName", QStringLiteral("192.0.2.%1").arg(i % 250) },
                        { "containers", containers },
                        { "defaultContainer", i % 2 ? "corvane-cwg" : "corvane-wireguard" },
                        { "dns1", "172.29.172.254" },
                        { "userName", "root" },
                        { "password", "secret" },
                        { "port", 22 },
                        { "storageServerId", QStringLiteral("server-%1").arg(i) } };
}

// The server list as the settings file holds it.
inline QByteArray serversListJson(int servers)
{
    QJsonArray list;
    for (int i = 0; i < servers; ++i)
        list.append(serverEntry(i));
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

} // namespace benchfixture
