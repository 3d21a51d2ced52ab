#pragma once

#include "configs/configuratorbase.h"

#include <QString>

// Issues OpenVPN client profiles for the OpenVpn container: the client's key
// and certificate request are made here, the container's easy-rsa signs the
// request, and the container's template is filled with the CA, the issued
// certificate, our key and the tls-auth key. Without a session it only adapts
// a stored profile before a connection or an export.
class OpenVpnConfigurator : public ConfiguratorBase
{
    Q_OBJECT
public:
    // The material of one issued client.
    struct ConnectionData
    {
        QString clientId;
        QString request; // PKCS#10, PEM
        QString privKey; // PKCS#8, PEM, not encrypted
        QString clientCert;
        QString caCert;
        QString taKey;
        QString host;
    };

    explicit OpenVpnConfigurator(SshSession *session, QObject *parent = nullptr);

    // A new client id, an RSA-2048 key and a request for it (CN = the id,
    // SHA-256). Any OpenSSL failure leaves request and privKey empty.
    static ConnectionData createCertRequest();

    corvane::ErrorCode signCert(corvane::DockerContainer container,
                                const corvane::ServerCredentials &credentials,
                                const corvane::DnsSettings &dnsSettings, const QString &clientId);
    ConnectionData prepareOpenVpnConfig(const corvane::ServerCredentials &credentials,
                                        corvane::DockerContainer container,
                                        const corvane::DnsSettings &dnsSettings,
                                        corvane::ErrorCode &error);

    corvane::ProtocolConfig createConfig(const corvane::ServerCredentials &credentials,
                                         corvane::DockerContainer container,
                                         const corvane::ContainerConfig &containerConfig,
                                         const corvane::DnsSettings &dnsSettings,
                                         corvane::ErrorCode &error) override;
    corvane::ProtocolConfig
    processConfigWithLocalSettings(const corvane::ConnectionSettings &settings,
                                   corvane::ProtocolConfig protocolConfig) override;
    corvane::ProtocolConfig
    processConfigWithExportSettings(const corvane::ExportSettings &settings,
                                    corvane::ProtocolConfig protocolConfig) override;

    // The filled template with the client's material in place (the steps
    // after the server has signed the request).
    static QString buildProfile(QString filledTemplate, const ConnectionData &data);

    // The tls-auth key as the profile carries it: comment lines dropped,
    // ending with one line end.
    static QString taKeyForProfile(const QString &taKey);

    // Empties the secondary DNS line when the primary DNS is the DNS
    // container's address. The address is matched whole and literally; an
    // empty secondary address removes nothing.
    static QString removeSecondaryDnsLine(const QString &profile, const corvane::DnsSettings &dns);

    // Test seam: the checked OpenSSL step of createCertRequest that is made to
    // fail (1, 2, ...), or 0 for none. Returns the number of checked steps.
    static int setOpenSslFailureForTesting(int step);
};
