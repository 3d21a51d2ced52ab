#pragma once

#include "configs/containerconfig.h"
#include "core/containerenum.h"
#include "core/errorcode.h"
#include "vpn/connectionstate.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class SecureAppSettingsRepository;
class SecureServersRepository;
class VpnConnection;

// The GUI-thread gate to the connection object: decides whether a stored
// server can be connected, turns its entry into the VPN configuration, sends
// a gateway server's pre-connection payloads and hands the request to the
// VPN thread. It sets no tunnel state itself; states come back from the
// connection object.
class ConnectionController : public QObject
{
    Q_OBJECT
public:
    ConnectionController(SecureServersRepository *serversRepository,
                         SecureAppSettingsRepository *appSettingsRepository,
                         VpnConnection *vpnConnection, QObject *parent = nullptr);

    corvane::ErrorCode isConnectionSupported(const QString &serverId) const;
    corvane::ErrorCode openConnection(const QString &serverId);
    void closeConnection();
    bool isConnected() const;
    // Whether an attempt is being prepared, started or stopped, or a tunnel
    // runs: the tunnel goes to the default server, which must not change
    // meanwhile.
    bool isBusy() const;
    corvane::ErrorCode lastConnectionError() const;
    // The tunnel program's own words on it, or empty.
    QString lastConnectionErrorDetail() const;
    void setConnectionState(Vpn::ConnectionState state);
    void onKillSwitchModeChanged(bool enabled);
    bool isContainerSupported(corvane::DockerContainer container) const;
    bool isServiceReady() const;

    // Test seam: whether the privileged service runs (by default, whether it
    // answers on its socket). Nothing else changes.
    void setServiceReadyProbeForTesting(std::function<bool()> probe);

signals:
    void connectionStateChanged(Vpn::ConnectionState state);
    void openConnectionRequested(const QString &serverId, corvane::DockerContainer container,
                                 const QJsonObject &vpnConfiguration);
    void closeConnectionRequested();
    void killSwitchModeChangedRequested(bool enabled);

private:
    corvane::ErrorCode defaultContainerForServer(const QString &serverId,
                                                 corvane::DockerContainer &container) const;
    corvane::ErrorCode prepareConnection(const QString &serverId, QJsonObject &vpnConfiguration,
                                         corvane::DockerContainer &container);
    // Fails, leaving `vpnConfiguration` alone, when the container has no
    // configurator to adapt its profile.
    corvane::ErrorCode createConnectionConfiguration(
            const std::pair<QString, QString> &dns, bool isApiConfig, const QString &hostName,
            const QString &description, int configVersion,
            const corvane::ContainerConfig &containerConfig, corvane::DockerContainer container,
            QJsonObject &vpnConfiguration) const;

    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
    VpnConnection *m_vpnConnection;
    // The last state this side was told of (the shell's Preparing included).
    Vpn::ConnectionState m_lastState = Vpn::Disconnected;
    std::function<bool()> m_serviceReadyProbe;
};
