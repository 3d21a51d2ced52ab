#pragma once

#include "configs/configuratorbase.h"

#include <QByteArray>
#include <QString>

// Issues IKEv2 client certificates in the NSS database of the IPsec
// container and returns the client's profile: host, user name and the
// PKCS#12 bundle (with an empty password) as JSON. The stored profile is
// adapted only by the base's DNS step.
class Ikev2Configurator : public ConfiguratorBase
{
    Q_OBJECT
public:
    struct ConnectionData
    {
        QByteArray clientCert; // the PKCS#12 bundle
        QByteArray caCert; // the CA certificate, Base64 text as the container wrote it
        QString clientId;
        QString password; // of the PKCS#12 export; always empty
        QString host;
    };

    explicit Ikev2Configurator(SshSession *session, QObject *parent = nullptr);

    corvane::ProtocolConfig createConfig(const corvane::ServerCredentials &credentials,
                                         corvane::DockerContainer container,
                                         const corvane::ContainerConfig &containerConfig,
                                         const corvane::DnsSettings &dnsSettings,
                                         corvane::ErrorCode &error) override;

    ConnectionData prepareIkev2Config(const corvane::ServerCredentials &credentials,
                                      corvane::DockerContainer container,
                                      corvane::ErrorCode &error);

    QString genIkev2Config(const ConnectionData &data);
    // Profiles for other devices, from the resource templates of the ipsec
    // folder; an empty text when the template is missing.
    QString genMobileConfig(const ConnectionData &data);
    QString genStrongSwanConfig(const ConnectionData &data);

    // The same fills on a given template text.
    static QString fillMobileConfig(const QString &templateText, const ConnectionData &data);
    static QString fillStrongSwanConfig(const QString &templateText, const ConnectionData &data);

    // The two commands run in the container, for a client id and bundle path.
    static QString certificateCommand(const QString &clientId);
    static QString exportCommand(const QString &password, const QString &clientId,
                                 const QString &bundlePath);
};
