#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// The CWG interface as installed on the server: the WireGuard settings plus the
// 25 obfuscation parameters, all held as text exactly as stored.
struct CwgServerConfig
{
    QString port;
    QString cascadeEndpoint;
    QString cascadePort;
    QString transportProto;
    // Recorded by the installer only; the version is always derived from the
    // parameters (hasCwg3Params, CwgProtocolConfig::serverProtocolVersion).
    QString protocolVersion;
    QString subnetAddress;
    QString subnetCidr;

    QString junkPacketCount;
    QString junkPacketMinSize;
    QString junkPacketMaxSize;
    QString initPacketJunkSize;
    QString responsePacketJunkSize;
    QString cookieReplyPacketJunkSize;
    QString transportPacketJunkSize;
    QString initPacketMagicHeader;
    QString responsePacketMagicHeader;
    QString underloadPacketMagicHeader;
    QString transportPacketMagicHeader;
    QString specialJunk1;
    QString specialJunk2;
    QString specialJunk3;
    QString specialJunk4;
    QString specialJunk5;
    QString headerProtectionKey;
    QString contentPaddingAddition;
    QString rekeyAfterTime;
    QString rekeyTimeout;
    QString rejectAfterTime;
    QString keepaliveTimeout;
    QString maxHandshakeAttempts;
    QString randomTrailers;
    QString disableCookies;

    bool isThirdPartyConfig = false;

    QJsonObject toJson() const;
    static CwgServerConfig fromJson(const QJsonObject &json);

    // Whether an edit leaves what the server runs unchanged, so that issued
    // profiles stay valid. Cascade, transport, recorded version, prefix length
    // and the import flag take no part.
    bool hasEqualServerSettings(const CwgServerConfig &other) const;
    bool hasCwg3Params() const;
};

// The CWG profile issued to this client, with its own copy of the parameters.
struct CwgClientConfig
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

    QString junkPacketCount;
    QString junkPacketMinSize;
    QString junkPacketMaxSize;
    QString initPacketJunkSize;
    QString responsePacketJunkSize;
    QString cookieReplyPacketJunkSize;
    QString transportPacketJunkSize;
    QString initPacketMagicHeader;
    QString responsePacketMagicHeader;
    QString underloadPacketMagicHeader;
    QString transportPacketMagicHeader;
    QString specialJunk1;
    QString specialJunk2;
    QString specialJunk3;
    QString specialJunk4;
    QString specialJunk5;
    QString headerProtectionKey;
    QString contentPaddingAddition;
    QString rekeyAfterTime;
    QString rekeyTimeout;
    QString rejectAfterTime;
    QString keepaliveTimeout;
    QString maxHandshakeAttempts;
    QString randomTrailers;
    QString disableCookies;

    QJsonObject toJson() const;
    static CwgClientConfig fromJson(const QJsonObject &json);

    // Records the cascade entry server and points the Endpoint line of config
    // at it; two empty texts point it back at hostName and port.
    void setCascade(const QString &endpoint, const QString &port);
};

struct CwgProtocolConfig
{
    CwgServerConfig serverConfig;
    std::optional<CwgClientConfig> clientConfig;

    QJsonObject toJson() const;
    static CwgProtocolConfig fromJson(const QJsonObject &json);

    bool hasClientConfig() const { return clientConfig.has_value(); }
    void setClientConfig(const CwgClientConfig &config) { clientConfig = config; }
    void clearClientConfig() { clientConfig.reset(); }

    // "3.1", "2", "1.5" or empty, told by which parameters are set.
    QString serverProtocolVersion() const;
    QString clientProtocolVersion() const;

    // The display suffix of a version text, beginning with a space; empty for
    // any other text.
    static QString protocolVersionString(const QString &version);
    // An on/off parameter: anything non-blank except a form of "off" is on.
    static bool isToggleEnabled(const QString &value);
    // Whether two or more non-blank magic headers are the same text.
    static bool isHeadersEqual(const QString &h1, const QString &h2, const QString &h3,
                               const QString &h4);
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::CwgProtocolConfig)
