#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace corvane {

// An IKEv2 server; only its host is known to the client.
struct Ikev2ServerConfig
{
    QString hostName;
    bool isThirdPartyConfig = false;

    QJsonObject toJson() const;
    static Ikev2ServerConfig fromJson(const QJsonObject &json);
};

// The IKEv2 profile issued to this client: the profile text and the PKCS#12
// certificate bundle (base64) with its password.
struct Ikev2ClientConfig
{
    QString config;
    QString hostName;
    QString userName;
    QString cert;
    QString password;
    QString clientId;

    QJsonObject toJson() const;
    static Ikev2ClientConfig fromJson(const QJsonObject &json);
};

struct Ikev2ProtocolConfig
{
    Ikev2ServerConfig serverConfig;
    std::optional<Ikev2ClientConfig> clientConfig;

    QJsonObject toJson() const;
    static Ikev2ProtocolConfig fromJson(const QJsonObject &json);

    bool hasClientConfig() const { return clientConfig.has_value(); }
    void setClientConfig(const Ikev2ClientConfig &config) { clientConfig = config; }
    void clearClientConfig() { clientConfig.reset(); }
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::Ikev2ProtocolConfig)
