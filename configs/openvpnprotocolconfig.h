#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace corvane {

// An OpenVPN container as installed on the server.
struct OpenVpnServerConfig
{
    QString port;
    QString transportProto;
    QString subnetAddress;
    QString subnetMask;
    QString subnetCidr;
    QString cipher;
    QString hash;
    bool ncpDisable = false;
    // The only VPN setting that starts switched on: the stored form writes it
    // only when it is off.
    bool tlsAuth = true;
    QString additionalClientConfig;
    QString additionalServerConfig;
    bool isThirdPartyConfig = false;

    QJsonObject toJson() const;
    static OpenVpnServerConfig fromJson(const QJsonObject &json);

    // Whether the server's configuration stays the same; mask, prefix length,
    // client-side extra lines and the import flag take no part.
    bool hasEqualServerSettings(const OpenVpnServerConfig &other) const;
};

// The OpenVPN profile issued to this client or imported.
struct OpenVpnClientConfig
{
    QString config;
    QString clientId;
    bool blockOutsideDns = false;

    QJsonObject toJson() const;
    static OpenVpnClientConfig fromJson(const QJsonObject &json);
};

struct OpenVpnProtocolConfig
{
    OpenVpnServerConfig serverConfig;
    std::optional<OpenVpnClientConfig> clientConfig;

    QJsonObject toJson() const;
    static OpenVpnProtocolConfig fromJson(const QJsonObject &json);

    bool hasClientConfig() const { return clientConfig.has_value(); }
    void setClientConfig(const OpenVpnClientConfig &config) { clientConfig = config; }
    void clearClientConfig() { clientConfig.reset(); }
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::OpenVpnProtocolConfig)
