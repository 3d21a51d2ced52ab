#pragma once

#include "core/containerenum.h"
#include "core/errorcode.h"
#include "vpn/connectionstate.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtGlobal>

class QTimer;

// The base of the protocol runners: one runner per connection attempt owns the
// tunnel of one protocol. It keeps the state machine, the byte counters, the
// last error and the tunnel addresses the connection object routes with.
// Runners live on the VPN thread; every slot runs there.
class VpnProtocol : public QObject
{
    Q_OBJECT
public:
    explicit VpnProtocol(const QJsonObject &configuration, QObject *parent = nullptr);
    ~VpnProtocol() override;

    // A new runner without parent, owned by the caller, or null when no runner
    // exists for the container.
    static VpnProtocol *factory(corvane::DockerContainer container,
                                const QJsonObject &configuration);

    virtual corvane::ErrorCode prepare();
    virtual bool isConnected() const;
    virtual bool isDisconnected() const;
    virtual corvane::ErrorCode start() = 0;
    virtual void stop() = 0;

    corvane::ErrorCode lastError() const;
    // The tunnel program's own words on the last error (OpenVPN's last FATAL
    // or error line), or empty.
    QString lastErrorDetail() const { return m_lastErrorDetail; }
    Vpn::ConnectionState connectionState() const;
    QString textConnectionState() const;
    static QString textConnectionState(Vpn::ConnectionState state);

    QString routeGateway() const;
    QString vpnLocalAddress() const;
    QString vpnGateway() const;

    // How long an armed attempt may take before onTimeout() stops it.
    static constexpr int timeoutMs = 30000;
    // The limit in force (timeoutMs unless a test changed it).
    static int attemptTimeoutMs();
    // Test seam: the attempt limit in ms; a value below 0 restores timeoutMs.
    static void setAttemptTimeoutForTesting(int ms);

    // Arms the attempt limit; reaching Connected, Disconnected or Error disarms
    // it. The connection object arms it before every start.
    void startTimeoutTimer();
    bool timeoutTimerActive() const;

    // The end of the one limit this attempt's end runs under (its stop and
    // the network clean-up after it), counted from its first error or its
    // stop; never while the attempt goes on.
    QDeadlineTimer endDeadline() const { return m_endDeadline; }

    // The privileged service went away. A runner whose processes the service
    // runs can no longer hold a tunnel and ends in Error; the default (a
    // tunnel held by someone else) ignores it.
    virtual void onServiceLost();

signals:
    // Increments since the previous report, not totals.
    void bytesChanged(qulonglong receivedBytes, qulonglong sentBytes);
    void connectionStateChanged(Vpn::ConnectionState state);
    void timeoutTimerEvent();
    void protocolError(corvane::ErrorCode e);
    void tunnelAddressesUpdated(QString gateway, QString localAddress);
    // Every setLastError, so the connection object can keep its own copy that
    // other threads read without touching the runner.
    void lastErrorChanged(corvane::ErrorCode error);

public slots:
    virtual void onTimeout();
    // Takes cumulative totals and emits the increments since the last call.
    void setBytesChanged(qulonglong receivedBytes, qulonglong sentBytes);
    void setConnectionState(Vpn::ConnectionState state);

protected:
    // Stores the code; a non-zero code also moves the runner to Error.
    void setLastError(corvane::ErrorCode error);
    // Returns whether stop() already ran since the last start, and marks it
    // run; the end's limit starts here if no error started it. A stop puts
    // its waits under IpcClient::OverallLimit(endDeadline()).
    bool guardStop();
    void resetStopGuard();
    // Whether stop() ran since the last start: a start that waited on the
    // service checks it before it goes on to build anything.
    bool stopRequested() const { return m_stopGuard; }
    void stopTimeoutTimer();
    // The code an attempt that ran out of time ends with: what it was still
    // waiting for, the service, its process or, waiting on none, the server.
    virtual corvane::ErrorCode timeoutError() const;
    void startEndLimit();

    bool m_stopGuard = false;
    Vpn::ConnectionState m_connectionState = Vpn::Unknown;
    QString m_routeGateway;
    QString m_vpnLocalAddress;
    QString m_vpnGateway;
    QJsonObject m_rawConfig;
    QTimer *m_timeoutTimer = nullptr;
    QDeadlineTimer m_endDeadline{ QDeadlineTimer::Forever };
    corvane::ErrorCode m_lastError = corvane::ErrorCode::NoError;
    QString m_lastErrorDetail;
    quint64 m_receivedBytes = 0;
    quint64 m_sentBytes = 0;
};
