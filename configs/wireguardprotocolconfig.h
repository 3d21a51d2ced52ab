#pragma once

#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// A WireGuard container as installed on the server.
struct WireGuardServerConfig
{
    QString port;
    QString cascadeEndpoint;
    QString cascadePort;
    QString transportProto;
    QString subnetAddress;
    QString subnetMask;
    QString subnetCidr;
    bool isThirdPartyConfig = false;

    QJsonObject toJson() const;
    static WireGuardServerConfig fromJson(const QJsonObject &json);

    // Only the subnet address and the port decide whether issued profiles
    // still match the container.
    bool hasEqualServerSettings(const WireGuardServerConfig &other) const;
};

// The WireGuard profile issued to this client or imported.
struct WireGuardClientConfig
{
    QString config;
    QString hostName;
    int port = 0; // 0 or less: not set
    QString cascadeEndpoint;
    QString cascadePort;
    QString clientIp;
    QString clientPrivKey;
    QString clientPubKey;
    QString serverPubKey;
    QString pskKey;
    QString clientId;
    QStringList allowedIps;
    QString persistentKeepAlive;
    QString mtu;
    // CWG obfuscation parameters the profile carries, under their CWG keys;
    // only non-empty values of the 25 keys of configKey::cwgProtocolKeys().
    QMap<QString, QString> cwgParameters;
    bool isObfuscationEnabled = false;

    QJsonObject toJson() const;
    static WireGuardClientConfig fromJson(const QJsonObject &json);

    // Records the cascade entry server and points the Endpoint line of config
    // at it; two empty texts point it back at hostName and port.
    void setCascade(const QString &endpoint, const QString &port);
};

struct WireGuardProtocolConfig
{
    WireGuardServerConfig serverConfig;
    std::optional<WireGuardClientConfig> clientConfig;

    QJsonObject toJson() const;
    static WireGuardProtocolConfig fromJson(const QJsonObject &json);

    bool hasClientConfig() const { return clientConfig.has_value(); }
    void setClientConfig(const WireGuardClientConfig &config) { clientConfig = config; }
    void clearClientConfig() { clientConfig.reset(); }
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::WireGuardProtocolConfig)
