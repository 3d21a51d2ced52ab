/*
 * Builds sample entries as plain JSON objects, so tests can feed the server list without a real
 * import. The self-hosted kinds grow from one base entry, and each variant adds or replaces just
 * the keys that set it apart. The gateway kinds are built separately and carry no containers. A
 * test can pass an entry through withId, collect several in an array and turn that into bytes with
 * compact.
 */
#pragma once

#include "configs/serverconfigutils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Stored server entries of every kind, in the JSON form the server list keeps.
// Addresses come from the documentation ranges.
namespace serversamples {

using Kind = serverConfigUtils::ConfigType;

inline QJsonObject wireguardContainer(bool thirdParty = false)
{
    QJsonObject protocol{ { "port", "51820" } };
    // An ordinary container lacks the key entirely; it is not stored as false.
    if (thirdParty)
        protocol.insert("isThirdPartyConfig", true);
    return QJsonObject{ { "container", "corvane-wireguard" }, { "wireguard", protocol } };
}

inline QJsonObject selfHostedUser(const QString &description,
                                  const QString &host = QStringLiteral("192.0.2.10"))
{
    return QJsonObject{ { "format_version", 1 },
                        { "description", description },
                        { "hostName", host },
                        { "containers", QJsonArray{ wireguardContainer() } },
                        { "defaultContainer", "corvane-wireguard" },
                        { "dns1", "1.1.1.1" } };
}

// The user entry plus login data: userName, password and port are the only keys that tell the two
// apart, besides the default host. This port is a number, while the container's is a string.
inline QJsonObject selfHostedAdmin(const QString &description,
                                   const QString &host = QStringLiteral("192.0.2.11"))
{
    QJsonObject entry = selfHostedUser(description, host);
    entry.insert("userName", "root");
    entry.insert("password", "secret");
    entry.insert("port", 2222);
    return entry;
}

inline QJsonObject native(const QString &description,
                          const QString &host = QStringLiteral("198.51.100.20"))
{
    QJsonObject entry = selfHostedUser(description, host);
    // Replaces the whole array of the base entry, so the flagged container is the only one;
    // defaultContainer still names it.
    entry.insert("containers", QJsonArray{ wireguardContainer(true) });
    return entry;
}

// Marked by config_version 2 and the nested api_config, where the legacy form has version 1 and a
// top-level api_endpoint.
inline QJsonObject gateway(const QString &serviceType, const QString &name,
                           const QString &userCountry = QStringLiteral("DE"),
                           const QString &protocol = QStringLiteral("cwg"))
{
    return QJsonObject{ { "format_version", 1 },
                        { "config_version", 2 },
                        { "name", name },
                        { "description", "Gateway service " + name },
                        { "hostName", "203.0.113.5" },
                        { "api_config",
                          QJsonObject{ { "service_type", serviceType },
                                       { "service_protocol", protocol },
                                       { "user_country_code", userCountry } } } };
}

// The premium flag changes nothing but the endpoint, so code that tells the two apart has only
// that to go by.
inline QJsonObject legacyGateway(const QString &description, bool premium = true)
{
    return QJsonObject{ { "config_version", 1 },
                        { "description", description },
                        { "hostName", "203.0.113.9" },
                        { "api_endpoint",
                          premium ? "https://198.51.100.71/v1/" : "https://198.51.100.42/v1/" } };
}

// Changes and returns its own copy, so one sample can be stored under several ids; an id already
// present is replaced.
inline QJsonObject withId(QJsonObject entry, const QString &id)
{
    entry.insert("storageServerId", id);
    return entry;
}

inline QByteArray compact(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace serversamples
