#pragma once

#include "core/containerenum.h"
#include "core/errorcode.h"
#include "vpn/connectionstate.h"

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <functional>

class SecureAppSettingsRepository;
class SecureServersRepository;
class VpnProtocol;
class ConnectionNetworkSetup;

// The connection object: owns the active protocol runner on the VPN thread
// and turns connect, reconnect and disconnect requests into runner calls.
// Before it makes a runner it completes the VPN configuration with the
// kill-switch and split-tunnelling settings, so every runner finds them in
// one place. Reached from the GUI thread only through queued signals; the
// state and the last error are kept here so that thread can read them
// safely while this one replaces the runner.
class VpnConnection : public QObject
{
    Q_OBJECT
public:
    using RunnerFactory =
            std::function<VpnProtocol *(corvane::DockerContainer, const QJsonObject &)>;

    explicit VpnConnection(QObject *parent = nullptr);
    ~VpnConnection() override;

    // Safe from any thread.
    Vpn::ConnectionState connectionState() const;
    // The runner's last error, or InternalError when there is no runner. Safe
    // from any thread.
    corvane::ErrorCode lastError() const;
    // The tunnel program's own words on that error, when it gave some and the
    // error is its own; empty otherwise. Safe from any thread.
    QString lastErrorDetail() const;

    // VPN thread only.
    QString remoteAddress() const;
    QSharedPointer<VpnProtocol> vpnProtocol() const;
    QJsonObject vpnConfiguration() const;

    static QString bytesPerSecToText(quint64 bytesPerSec);

    // Test seam: how runners are made (VpnProtocol::factory by default). Set
    // before the first connection; nothing else changes.
    void setRunnerFactoryForTesting(RunnerFactory factory);

signals:
    void bytesChanged(qulonglong receivedBytes, qulonglong sentBytes);
    void connectionStateChanged(Vpn::ConnectionState state);
    void vpnProtocolError(corvane::ErrorCode error);

public slots:
    void setRepositories(SecureServersRepository *serversRepository,
                         SecureAppSettingsRepository *appSettingsRepository);
    void connectToVpn(const QString &serverId, corvane::DockerContainer container,
                      const QJsonObject &vpnConfiguration);
    void reconnectToVpn();
    void disconnectFromVpn();
    void onKillSwitchModeChanged(bool enabled);
    void disconnectSlots();
    // Quit: the same stop and network clean-up as a Disconnect, all its waits
    // on the service sharing one limit, then the runner's signals are cut.
    // Without a tunnel and without a connected service it asks nothing.
    void shutdown();
    // The state the window is told, if the transition table allows it.
    void setConnectionState(Vpn::ConnectionState state);

protected slots:
    void onBytesChanged(qulonglong receivedBytes, qulonglong sentBytes);
    // Network set-up (DNS, routes) on every state change.
    void onConnectionStateChanged(Vpn::ConnectionState state);

private:
    void appendKillSwitchConfig();
    void appendSplitTunnelingConfig();
    // The runner's signals reach this object only while `attempt` is the
    // current one: a replaced or stopped attempt's late reports are dropped.
    void createProtocolConnections(quint64 attempt);
    // Makes and starts the runner of `attempt`, once no earlier teardown is
    // suspended below it.
    void startAttempt(quint64 attempt, corvane::DockerContainer container,
                      const QJsonObject &vpnConfiguration);
    // The code an Error is told with: a call that failed for want of an
    // answer names what did not answer, and only a service this thread saw
    // go is told as stopped.
    static corvane::ErrorCode toldError(corvane::ErrorCode error);
    // The one limit of an attempt's end: its stop and network clean-up.
    static int endLimitMs();
    void onRunnerStateChanged(quint64 attempt, Vpn::ConnectionState state);
    void onServiceLost();
    // Ends the current attempt in Error with `error`, which reaches the window
    // (with `detail`, what more it has to say where no runner says it) unless
    // the attempt is in Error already, then stops its runner.
    void failAttempt(corvane::ErrorCode error, const QString &detail = QString());
    void releaseRunner();

    QSharedPointer<VpnProtocol> m_vpnProtocol;
    // A child, so it moves to the VPN thread with this object.
    ConnectionNetworkSetup *m_networkSetup = nullptr;
    SecureServersRepository *m_serversRepository = nullptr;
    SecureAppSettingsRepository *m_appSettingsRepository = nullptr;
    QJsonObject m_vpnConfiguration;
    QString m_remoteAddress;
    // What the window was told (read from any thread), and the state this
    // thread goes by, which leads it while the network set-up of a change runs.
    std::atomic<int> m_connectionState{ Vpn::Disconnected };
    Vpn::ConnectionState m_state = Vpn::Disconnected;
    std::atomic<int> m_lastError{ corvane::ErrorCode::InternalError };
    mutable QMutex m_detailMutex;
    QString m_lastErrorDetail; // guarded by m_detailMutex
    QString m_failDetail; // the detail of the Error failAttempt is setting
    RunnerFactory m_runnerFactory;
    // Every connect, disconnect and quit starts a new attempt number; a wait
    // that returns to an older number gives up what it was doing.
    quint64 m_attempt = 0;
};
