#pragma once

#include "configs/configuratorbase.h"
#include "configs/xrayprotocolconfig.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <chrono>

// Issues VLESS clients of the Xray and SS-Xray containers of a self-hosted
// server and keeps the container's server file (server.json) in step.
//
// Server steps run inside the container over the session; scripts report only
// through marker lines, never through exit statuses. A new server file is
// staged, tested by the engine, swapped in with a backup, and rolled back when
// the engine does not serve after a restart. Client ids are VLESS credentials:
// they are logged as a short hash, never as they are.
//
// Every call blocks the caller for its SSH exchanges and waits; the object
// keeps no state between calls and serves one thread.
class XrayConfigurator : public ConfiguratorBase
{
    Q_OBJECT
public:
    explicit XrayConfigurator(SshSession *session, QObject *parent = nullptr);

    corvane::ProtocolConfig createConfig(const corvane::ServerCredentials &credentials,
                                         corvane::DockerContainer container,
                                         const corvane::ContainerConfig &containerConfig,
                                         const corvane::DnsSettings &dnsSettings,
                                         corvane::ErrorCode &error) override;
    // DNS placeholders filled, then the client document checked and repaired
    // for the engine (which runs as root); no SSH.
    corvane::ProtocolConfig
    processConfigWithLocalSettings(const corvane::ConnectionSettings &settings,
                                   corvane::ProtocolConfig protocolConfig) override;

    // Writes the whole server file from the settings and the container's key
    // files, then issues the administrator's profile into containerConfig.
    // atomicUpload: staged, tested and swapped with roll-back; else written
    // straight over the live file without test or restart (fresh containers,
    // whose start script runs the engine afterwards).
    corvane::ErrorCode writeServerConfigForSetup(const corvane::ServerCredentials &credentials,
                                                 corvane::DockerContainer container,
                                                 corvane::ContainerConfig &containerConfig,
                                                 const corvane::DnsSettings &dnsSettings,
                                                 bool atomicUpload);
    // Registers a client id in the live server file (uploading only when the
    // file changes) and puts the profile into containerConfig.
    corvane::ErrorCode applyServerSettingsToRemote(const corvane::ServerCredentials &credentials,
                                                   corvane::DockerContainer container,
                                                   corvane::ContainerConfig &containerConfig,
                                                   const corvane::DnsSettings &dnsSettings,
                                                   QString &clientId);
    // The client id registered on the server; empty on failure.
    QString prepareServerConfig(const corvane::ServerCredentials &credentials,
                                corvane::DockerContainer container,
                                const corvane::ContainerConfig &containerConfig,
                                const corvane::DnsSettings &dnsSettings, corvane::ErrorCode &error);
    // Keys and fingerprint left empty are read from the server; error is only
    // written when such a read happens.
    corvane::XrayProtocolConfig
    buildClientProtocolConfig(const corvane::ServerCredentials &credentials,
                              corvane::DockerContainer container,
                              const corvane::XrayServerConfig &serverConfig,
                              const QString &clientId, corvane::ErrorCode &error, QString publicKey,
                              QString shortId, QString fingerprint) const;

    // Server file upkeep.
    // One value of a key file (line breaks removed, blanks kept); an empty
    // file is read three times before XrayKeysReadFailed.
    corvane::ErrorCode readContainerKeyFile(corvane::DockerContainer container,
                                            const corvane::ServerCredentials &credentials,
                                            const QString &path, QString &value) const;
    corvane::ErrorCode readRealityKeyFiles(corvane::DockerContainer container,
                                           const corvane::ServerCredentials &credentials,
                                           QString &publicKey, QString &shortId) const;
    // The VLESS clients of the live file with the flow applied, clientId
    // appended when missing; an absent or empty file gives an empty list.
    QJsonArray collectServerClients(const corvane::ServerCredentials &credentials,
                                    corvane::DockerContainer container, const QString &flow,
                                    const QString &clientId, corvane::ErrorCode &error) const;
    // Makes the self-signed certificate unless it exists; its SHA-256.
    corvane::ErrorCode ensureTlsCertificate(const corvane::ServerCredentials &credentials,
                                            corvane::DockerContainer container,
                                            QString &fingerprint) const;
    corvane::ErrorCode uploadServerConfigAtomically(const corvane::ServerCredentials &credentials,
                                                    corvane::DockerContainer container,
                                                    const QJsonObject &serverConfig) const;
    // docker restart read by its marker, then the engine's serving check.
    bool restartAndServe(const corvane::ServerCredentials &credentials,
                         corvane::DockerContainer container) const;

    // The fingerprint of the TLS script's output: the first "corvane_tls_fp="
    // line, colons and blanks removed, lower case, 64 hex digits; else empty.
    static QString fingerprintFromTlsOutput(const QString &output);

    // Test seam: the pause between reads of an empty key file or an unreadable
    // server file (500 ms otherwise). Changes nothing else.
    static void setReadPauseForTests(std::chrono::milliseconds pause);

private:
    // Runs a marker-reporting script in the container; stdout and stderr
    // chunks are appended, each followed by a line feed, to output.
    corvane::ErrorCode runMarkerScript(const corvane::ServerCredentials &credentials,
                                       corvane::DockerContainer container, const QString &script,
                                       QString &output) const;
    corvane::ErrorCode readKeyFile(corvane::DockerContainer container,
                                   const corvane::ServerCredentials &credentials,
                                   const QString &path, QString &value,
                                   const char *operation) const;
};
