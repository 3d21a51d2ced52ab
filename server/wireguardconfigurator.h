#pragma once

#include "configs/configuratorbase.h"
#include "configs/cwgprotocolconfig.h"
#include "configs/wireguardprotocolconfig.h"
#include "server/scriptregistry.h"

#include <QHostAddress>
#include <QList>
#include <QString>

// Issues a client on a WireGuard or CWG container: a fresh key pair made
// here, the next free tunnel address, a peer block appended to the server's
// interface file, a live reload of that file, and the container's client
// template filled. Without a session it only fills the DNS pair of a stored
// profile before a connection or an export.
//
// Everything written into the interface file or the client text is ours or
// checked first: server keys must be 32-byte Base64 keys, template values
// pass the script splicer's field checks.
class WireguardConfigurator : public ConfiguratorBase
{
    Q_OBJECT
public:
    struct ConnectionData
    {
        QString clientPrivKey;
        QString clientPubKey;
        QString clientIP;
        QString serverPubKey;
        QString pskKey;
        QString host;
        QString port;
    };

    WireguardConfigurator(SshSession *session, bool isCwg, QObject *parent = nullptr);

    bool isCwg() const { return m_isCwg; }

    // A fresh X25519 key pair as padded Base64; an empty record when the
    // system's random source fails.
    static ConnectionData genClientKeys();

    // The IPv4 addresses of "AllowedIPs = a.b.c.d" lines, in file order.
    static QList<QHostAddress> getIpsFromConf(const QString &input);

    // The address for a new client: after the highest of `used` inside the
    // subnet (the subnet's first host when none is), skipping addresses that
    // end in .0 or .255. InternalError when the subnet is full or the subnet
    // itself does not parse.
    static QString nextClientIp(const QList<QHostAddress> &used, const QString &subnetAddress,
                                const QString &subnetCidr, corvane::ErrorCode &error);

    // Whether text is a WireGuard key: padded Base64 of exactly 32 bytes.
    static bool isValidKey(const QString &text);

    ConnectionData prepareWireguardConfig(const corvane::ServerCredentials &credentials,
                                          corvane::DockerContainer container,
                                          const corvane::WireGuardServerConfig *wireGuardServer,
                                          const corvane::CwgServerConfig *cwgServer,
                                          const corvane::DnsSettings &dnsSettings,
                                          corvane::ErrorCode &errorCode);

    corvane::ProtocolConfig createConfig(const corvane::ServerCredentials &credentials,
                                         corvane::DockerContainer container,
                                         const corvane::ContainerConfig &containerConfig,
                                         const corvane::DnsSettings &dnsSettings,
                                         corvane::ErrorCode &errorCode) override;
    corvane::ProtocolConfig
    processConfigWithLocalSettings(const corvane::ConnectionSettings &settings,
                                   corvane::ProtocolConfig protocolConfig) override;
    corvane::ProtocolConfig
    processConfigWithExportSettings(const corvane::ExportSettings &settings,
                                    corvane::ProtocolConfig protocolConfig) override;

    // The interface file of container for this configurator.
    QString interfaceFilePath(corvane::DockerContainer container) const;

private:
    bool m_isCwg;
    QString m_serverConfigPath;
    QString m_serverPublicKeyPath;
    QString m_serverPskKeyPath;
    corvane::ProtocolScriptType m_configTemplate;
    QString m_defaultPort;
};
